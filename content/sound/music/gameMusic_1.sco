; "Second Class": the title waltz, in D. A small tug, a long way from home. Thirty-two bars.

;; sound music/gameMusic_1 loop 64
t 0 90

; The tune, on the flute
i "Phrase" 0 12 "Flute" 0.3 "A4 - - - D5 E5 | F#5 - - - E5 D5 | B4 - - - D5 - | A4 - - - - ." 1
i "Phrase" 12 12 "Flute" 0.3 "G4 - B4 - E5 - | F#5 - E5 D5 B4 - | E5 - - - D5 - | C#5 - - - . ." 1
i "Phrase" 24 12 "Flute" 0.3 "A4 - - - D5 E5 | F#5 - - - A5 - | B5 - - A5 G5 - | F#5 - - - D5 -" 1
i "Phrase" 36 12 "Flute" 0.3 "E5 - G5 - B4 - | C#5 - - D5 E5 - | D5 - - - - - | - - . . . ." 1

; The horn looks back, by way of B flat
i "Phrase" 48 12 "Horn" 0.26 "F#4 - B4 - C#5 - | C#5 - - - A4 - | B4 - - A4 G4 - | F#4 - - - - ." 1
i "Phrase" 60 12 "Horn" 0.26 "F4 - Bb4 - D5 - | E5 - - - C5 - | D5 - - - E5 - | C#5 - - - . ." 1
i "Phrase" 48 24 "Bell" 0.07 ". D6 F#6 | . C#6 A5 | . B5 D6 | . A5 F#5 | . Bb5 F6 | . G6 E6 | . E6 D6 | . C#6 A5" 1

; Both, homeward
i "Phrase" 72 12 "Flute" 0.3 "A4 - - - D5 E5 | F#5 - - - A5 - | B5 - - A5 G5 - | A5 - - - F#5 -" 1
i "Phrase" 84 12 "Flute" 0.3 "G5 - - F#5 E5 - | D5 - Bb4 - E5 - | D5 - - - - - | - - . . . ." 1
i "Phrase" 72 24 "Horn" 0.17 "F#4 - - | D4 - F#4 | G4 - B4 | A4 - - | B4 - G4 | G4 - - | F#4 - - | E4 - ." 1

; Harmony, one chord to a bar
i "Phrase" 0 24 "Strings" 0.11 "F#3+A3+D4 F#3+B3+D4 G3+B3+D4 F#3+A3+D4 G3+B3+E4 F#3+B3+D4 G#3+B3+E4 A3+C#4+E4" 1
i "Phrase" 24 24 "Strings" 0.11 "F#3+A3+D4 F#3+B3+D4 G3+B3+D4 F#3+A3+D4 G3+B3+E4 G3+A3+C#4 F#3+A3+D4 F#3+A3+E4" 1
i "Phrase" 48 24 "Strings" 0.14 "F#3+B3+D4 F#3+A3+C#4 G3+B3+D4 F#3+A3+D4 F3+Bb3+D4 G3+C4+E4 A3+D4+E4 A3+C#4+E4" 1
i "Phrase" 72 24 "Strings" 0.14 "F#3+A3+D4 F#3+B3+D4 G3+B3+D4 F#3+A3+D4 G3+B3+E4 G3+Bb3+D4 F#3+A3+D4 G3+A3+E4" 1

; The waltz itself: the bass on one, the harp on two and three
i "Phrase" 0 24 "Bass" 0.24 "D2 - . | B1 - . | G2 - . | D2 - . | E2 - . | B1 - . | E2 - . | A2 - G2" 1
i "Phrase" 24 24 "Bass" 0.24 "D2 - . | B1 - . | G2 - . | F#2 - . | E2 - . | A1 - . | D2 - . | D2 - C#2" 1
i "Phrase" 48 24 "Bass" 0.24 "B1 - . | F#2 - . | G2 - . | D2 - . | Bb1 - . | C2 - . | A1 - . | A2 - G2" 1
i "Phrase" 72 24 "Bass" 0.24 "D2 - . | B1 - . | G2 - . | F#2 - . | E2 - . | G2 - . | D2 - . | A1 - C#2" 1
i "Phrase" 0 24 "Pluck" 0.13 ". A3 F#4 | . B3 F#4 | . B3 G4 | . A3 F#4 | . B3 G4 | . B3 F#4 | . B3 G#4 | . C#4 A4" 1
i "Phrase" 24 24 "Pluck" 0.13 ". A3 F#4 | . B3 F#4 | . B3 G4 | . A3 F#4 | . B3 G4 | . C#4 G4 | . A3 F#4 | A4 F#4 E4" 1
i "Phrase" 48 24 "Pluck" 0.13 ". B3 D4 | . A3 C#4 | . B3 D4 | . A3 D4 | . Bb3 D4 | . C4 G4 | . D4 A4 | . C#4 A4" 1
i "Phrase" 72 24 "Pluck" 0.13 ". A3 F#4 | . B3 F#4 | . B3 G4 | . A3 F#4 | . B3 G4 | . Bb3 G4 | . A3 F#4 | . C#4 G4" 1
i "Phrase" 24 72 "Shaker" 0.05 ". C8 D8" 24
