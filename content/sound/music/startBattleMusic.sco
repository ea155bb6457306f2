; "Please Form a Queue": a march in C minor, for the quiet before the first shot.

;; sound music/startBattleMusic loop 64
t 0 120

; Side drum and kettledrums
i "Phrase" 0 128 "Snare" 0.13 "G3 . G3 G3 G3 . . . G3 . G3 G3 G3 . . . | G3 . G3 G3 G3 . G3 . G3 G3 G3 G3 G3 . . ." 16
i "Phrase" 0 128 "Drum" 0.4 "C2 . . . G1 . . . | C2 . . C2 G1 . G1 ." 16

; The tread
i "Phrase" 0 64 "Bass" 0.28 "C2 . C2 C2 . C2 G1 . | C2 . C2 C2 . C2 Eb2 D2 | Ab1 . Ab1 Ab1 . Ab1 Eb2 . | G1 . G1 G1 . G1 B1 D2" 4
i "Phrase" 64 32 "Bass" 0.28 "F2 . F2 F2 . F2 C2 . | C2 . C2 C2 . C2 G1 . | Db2 . Db2 Db2 . Db2 Ab1 . | G1 . G1 G1 . G1 B1 D2" 2
i "Phrase" 96 32 "Bass" 0.28 "C2 . C2 C2 . C2 G1 . | C2 . C2 C2 . C2 Eb2 D2 | Ab1 . Ab1 Ab1 . Ab1 Eb2 . | G1 . G1 G1 . G1 B1 D2" 2

i "Phrase" 0 64 "Strings" 0.13 "G3+C4+Eb4 - Ab3+C4+Eb4 G3+B3+D4" 4
i "Phrase" 64 32 "Strings" 0.15 "Ab3+C4+F4 G3+C4+Eb4 Ab3+Db4+F4 G3+B3+D4" 2
i "Phrase" 96 32 "Strings" 0.15 "G3+C4+Eb4+G4 - Ab3+C4+Eb4+Ab4 G3+B3+D4+G4" 2

; Sentries
i "Phrase" 0 32 "Pluck" 0.17 "G4 . . Ab4 G4 . . . | C5 . . D5 Eb5 . D5 . | C5 . . Bb4 Ab4 . . . | B4 . G4 . D4 . . ." 2

; The challenge
i "Phrase" 32 16 "Horn" 0.3 "C4 - - G3 C4 - D4 - | Eb4 - - D4 C4 - G4 - | Ab4 - - G4 F4 - Eb4 - | D4 - - - - - . ." 1
i "Phrase" 48 16 "Horn" 0.3 "C4 - - G3 C4 - Eb4 - | G4 - - F4 G4 - C5 - | Eb5 - - D5 C5 - Ab4 - | G4 - - - - - . ." 1

; The Conservancy answers, politely
i "Phrase" 64 16 "Flute" 0.24 "C5 - F5 - Ab5 - G5 F5 | G5 - - - Eb5 - - . | F5 - Ab5 - Db6 - C6 Ab5 | B5 - - - G5 - - ." 1
i "Phrase" 80 16 "Flute" 0.24 "Ab5 - G5 F5 C5 - F5 - | Eb5 - G5 - C6 - - . | Db6 - Ab5 - F5 - Db5 - | D5 - - - B4 - - ." 1
i "Phrase" 64 32 "Bell" 0.07 "F5 C6 | Eb5 C6 | F5 Db6 | D5 B5" 2

; The challenge, by everyone
i "Phrase" 96 16 "Horn" 0.22 "G3+C4 - - G3 G3+C4 - D4 - | C4+Eb4 - - D4 C4 - Eb4+G4 - | Eb4+Ab4 - - G4 F4 - C4+Eb4 - | B3+D4 - - - - - . ." 1
i "Phrase" 112 16 "Horn" 0.22 "G3+C4 - - G3 C4 - Eb4 - | Eb4+G4 - - F4 G4 - G4+C5 - | Ab4+Eb5 - - D5 C5 - Ab4 - | D4+G4+B4 - - - - - . ." 1
i "Phrase" 96 32 "Pluck" 0.12 "C5 G4 C5 Eb5 C5 G4 C5 G4 | C5 G4 C5 Eb5 C5 G4 C5 G5 | C5 Ab4 C5 Eb5 C5 Ab4 C5 Ab4 | B4 G4 B4 D5 B4 G4 B4 D5" 2
