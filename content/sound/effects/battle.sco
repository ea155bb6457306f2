; The sounds of the battle itself.

;; sound battle/bang
; An explosion.
i "Rumble" 0 1.4 0.9 5200 70 0
i "Tone" 0 0.7 0.9 130 30 0
i "Crackle" 0.15 1.1 0.3 70 1500 0.1

;; sound battle/robAlarm
; The storeroom's alarm.
{ 3 N
i "Buzz" [$N * 0.55] 0.52 0.6 480 960 0.8
i "Tone" [$N * 0.55] 0.52 0.3 720 1440 0.8
}

;; sound battle/finishBattle
; The battle is over.
i "Phrase" 0 1.6 "Horn" 0.5 "G3+D4 . G3+D4 G3+D4 C4+G4 - D4+A4 - G3+D4+G4+B4 - - - - -" 1
i "Phrase" 0 1.6 "Drum" 0.6 "G2 . G2 G2 C3 . D3 . G2 . . . . ." 1

;; sound battle/tapUnit gain -3
; A unit answers.
i "Tone" 0 0.07 0.6 740 740 0.05
i "Tone" 0.06 0.12 0.6 1110 1110 0.05
