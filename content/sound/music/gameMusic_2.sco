; "Ten Postmarks": under way, in E dorian. Steady enough for the map, tense enough for a fight.

;; sound music/gameMusic_2 loop 71.111
t 0 108

; The engine: an arpeggio that never stops
i "Phrase" 0 64 "Pluck" 0.15 "E3 B3 E4 G4 B3 E4 F#4 B3 | E3 B3 E4 G4 B3 E4 A4 G4 | E3 A3 C#4 E4 A3 C#4 F#4 E4 | E3 A3 C#4 E4 A3 C#4 A4 E4 | C3 G3 E4 G4 G3 E4 B4 G4 | D3 A3 D4 F#4 A3 D4 A4 F#4 | E3 B3 E4 G4 B3 E4 F#4 B3 | B2 F#3 B3 D4 F#3 B3 F#4 D4" 2
i "Phrase" 64 32 "Pluck" 0.15 "C3 G3 C4 E4 G3 C4 G4 E4 | G3 B3 D4 G4 B3 D4 B4 G4 | A2 E3 A3 C4 E3 A3 E4 C4 | E3 B3 E4 G4 B3 E4 B4 G4 | C3 G3 C4 E4 G3 C4 G4 E4 | D3 A3 D4 F#4 A3 D4 A4 F#4 | B2 F#3 B3 E4 F#3 B3 F#4 E4 | B2 F#3 B3 D#4 F#3 B3 F#4 D#4" 1
i "Phrase" 96 32 "Pluck" 0.15 "E3 B3 E4 G4 B3 E4 F#4 B3 | E3 B3 E4 G4 B3 E4 A4 G4 | E3 A3 C#4 E4 A3 C#4 F#4 E4 | E3 A3 C#4 E4 A3 C#4 A4 E4 | C3 G3 E4 G4 G3 E4 B4 G4 | D3 A3 D4 F#4 A3 D4 A4 F#4 | E3 B3 E4 G4 B3 E4 F#4 B3 | B2 F#3 B3 D4 F#3 B3 F#4 D4" 1

i "Phrase" 0 64 "Strings" 0.11 "G3+B3+E4 - A3+C#4+E4 - G3+C4+E4 A3+D4+F#4 G3+B3+E4 F#3+B3+D4" 2
i "Phrase" 64 32 "Strings" 0.14 "G3+C4+E4 G3+B3+D4 A3+C4+E4 G3+B3+E4 G3+C4+E4 A3+D4+F#4 B3+E4+F#4 B3+D#4+F#4" 1
i "Phrase" 96 32 "Strings" 0.13 "G3+B3+E4 - A3+C#4+E4 - G3+C4+E4 A3+D4+F#4 G3+B3+E4 F#3+B3+D4" 1

i "Phrase" 0 64 "Bass" 0.26 "E2 - . E2 | E2 - . G2 | A1 - . A1 | A1 - . B1 | C2 - . C2 | D2 - . D2 | E2 - . E2 | B1 - . D2" 2
i "Phrase" 64 32 "Bass" 0.26 "C2 - . C2 | G2 - . G2 | A1 - . A1 | E2 - . D2 | C2 - . C2 | D2 - . D2 | B1 - . B1 | B1 - C#2 D#2" 1
i "Phrase" 96 32 "Bass" 0.26 "E2 - . E2 | E2 - . G2 | A1 - . A1 | A1 - . B1 | C2 - . C2 | D2 - . D2 | E2 - . E2 | B1 - . D2" 1

; Far stars, then the tune
i "Phrase" 0 32 "Bell" 0.11 "B5 . . G5 | . . F#5 . | E5 . . C#6 | . . A5 . | G5 . . B5 | A5 . . F#5 | E5 . . . | . . F#5 ." 1
i "Phrase" 32 16 "Flute" 0.27 "B4 - - - E5 - F#5 - | G5 - - F#5 E5 - D5 - | C#5 - - - E5 - - - | A4 - - - - - . ." 1
i "Phrase" 48 16 "Flute" 0.27 "G4 - B4 - E5 - G5 - | F#5 - - E5 D5 - A4 - | B4 - - - - - - - | - - . . D5 - F#5 -" 1

; The horizon opens
i "Phrase" 64 16 "Horn" 0.26 "E4 - G4 - C5 - - B4 | B4 - - - D5 - - - | C5 - - B4 A4 - E4 - | G4 - - - - - . ." 1
i "Phrase" 80 16 "Horn" 0.26 "E4 - G4 - C5 - E5 - | D5 - - C5 A4 - D5 - | E5 - - - - - B4 - | D#5 - - - - - . ." 1

; The tune again, with the horn beneath it
i "Phrase" 96 16 "Flute" 0.27 "B4 - - - E5 - F#5 - | G5 - - A5 B5 - G5 - | A5 - - - E5 - - - | C#5 - - - - - . ." 1
i "Phrase" 112 16 "Flute" 0.27 "E5 - G5 - B5 - G5 - | A5 - - G5 F#5 - D5 - | E5 - - - - - - - | - - - - . . . ." 1
i "Phrase" 96 32 "Horn" 0.16 "G4 - | B4 - | C#5 A4 | E4 - | G4 E4 | F#4 A4 | G4 - | F#4 ." 1

i "Phrase" 0 128 "Drum" 0.3 "A1 . . A1 . . A1 . | A1 . . A1 . . E2 D2" 16
i "Phrase" 0 128 "Shaker" 0.06 ". C8 . C8 . C8 G8 C8" 32
i "Phrase" 64 64 "Snare" 0.1 ". . G3 . . . G3 . | . . G3 . . . G3 G3" 8
