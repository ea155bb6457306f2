; "Bodge's Tea Break": a shuffle in F for the workshop and the quarters. Three steps to a beat.

;; sound music/converterMusic loop 64
t 0 90

; The tune, on the marimba, and at the end on the flute
i "Phrase" 0 16 "Marimba" 0.34 "A4 . C5 . . E5 . . . D5 . C5 | A4 . . F4 . A4 . . . . . . | Bb4 . D5 . . F5 . . . E5 . D5 | C5 . . G4 . Bb4 . . . . . ." 1
i "Phrase" 16 16 "Marimba" 0.34 "C5 . E5 . . G5 . . . E5 . C5 | F#5 . . D5 . A4 . . C5 . . . | Bb4 . D5 G5 . . E5 . . C5 . G4 | F4+A4 . . . . . . . . . . ." 1
i "Phrase" 64 16 "Flute" 0.22 "A4 - C5 - - E5 - - - D5 - C5 | A4 - - F4 - A4 - - - - . . | Bb4 - D5 - - F5 - - - E5 - D5 | C5 - - G4 - Bb4 - - - - . ." 1
i "Phrase" 80 16 "Flute" 0.22 "C5 - E5 - - G5 - - - A5 - G5 | F#5 - - D5 - A4 - - C5 - - . | Bb4 - D5 G5 - - E5 - - C5 - E5 | F5 - - - - - - - . . . ." 1
i "Phrase" 64 32 "Marimba" 0.16 ". . . A5 | . . F5 D5 | . . . Bb5 | . . G5 E5 | . . . C6 | . . A5 F#5 | . . . . | . C5 A4 G4" 1

; The kettle comes to the boil
i "Phrase" 32 16 "Bell" 0.17 "D5 . F5 . . A5 . . . . . . | Db5 . F5 . . G5 . . . . . . | C5 . E5 . . G5 . . E5 C5 . . | B4 . D5 . . F5 . . . . . ." 1
i "Phrase" 48 16 "Bell" 0.17 "Bb4 . D5 . . F5 . . A5 . . . | G5 . E5 . . C5 . . E5 . . . | F5 . D5 . . Bb4 . . D5 . . . | C5 . . E5 . . G5 . . Bb5 . ." 1

; A walking bass
i "Phrase" 0 32 "Bass" 0.27 "F2 A2 C3 E2 | D2 F2 A2 Ab2 | G2 Bb2 D2 Db2 | C2 E2 G2 Bb2 | A2 G2 E2 Eb2 | D2 F#2 A2 F#2 | G2 D2 C2 E2 | F2 C2 F2 A2" 1
i "Phrase" 32 32 "Bass" 0.27 "Bb2 A2 F2 D2 | Bb1 Db2 F2 G2 | A2 G2 E2 C2 | D2 F2 G2 B1 | G2 F2 D2 Bb1 | A1 C2 E2 A2 | G2 F2 D2 Db2 | C2 G2 C2 E2" 1
i "Phrase" 64 32 "Bass" 0.27 "F2 A2 C3 E2 | D2 F2 A2 Ab2 | G2 Bb2 D2 Db2 | C2 E2 G2 Bb2 | A2 G2 E2 Eb2 | D2 F#2 A2 F#2 | G2 D2 C2 E2 | F2 A2 C2 E2" 1

; Chords on the second and fourth beats
{ 2 VERSE
i "Phrase" [$VERSE * 64] 16 "Pluck" 0.08 ". A3+C4+E4 . A3+C4+E4 | . A3+C4+F4 . A3+C4+F4 | . Bb3+D4+F4 . Bb3+D4+F4 | . Bb3+C4+E4 . Bb3+C4+E4" 1
i "Phrase" [$VERSE * 64 + 16] 16 "Pluck" 0.08 ". G3+C4+E4 . G3+C4+E4 | . A3+C4+F#4 . A3+C4+F#4 | . Bb3+D4+F4 . Bb3+C4+E4 | . A3+C4+F4 . A3+D4+F4" 1
}
i "Phrase" 32 32 "Strings" 0.11 "A3+D4+F4 G3+Db4+F4 G3+C4+E4 G3+B3+F4 Bb3+D4+F4 G3+C4+E4 Bb3+D4+F4 Bb3+C4+E4" 1

; Brushes, and something ticking in the pipes
i "Phrase" 0 96 "Shaker" 0.07 "C8 . . G7 . C8" 48
i "Phrase" 0 96 "Drum" 0.16 "A1 . . . . A1 A1 . . . . ." 24
i "Phrase" 32 64 "Snare" 0.04 ". A3" 32
