; Flights, landings and probes.

;; sound space/hyperFlyStart
; The ring takes hold, and throws.
i "Buzz" 0 1.7 0.4 45 880 0.9
i "Warble" 0 1.7 0.3 180 2600 0.9 13 0.04
i "Rumble" 1.5 1.4 0.8 4200 110 0
i "Tone" 1.5 1 0.7 170 36 0

;; sound space/hyperFlyEnd
; Out of the jump.
i "Air" 0 0.3 0.5 900 5000 0.9 0.7
i "Tone" 0.25 0.7 0.8 150 38 0
i "Buzz" 0.25 1.5 0.4 1300 50 0
i "Phrase" 0.8 0.3 "Bell" 0.2 "D5 A5" 1

;; sound space/systemFlyStart
; The engines light.
i "Tone" 0 0.2 0.6 130 55 0
i "Rumble" 0 2 0.7 180 1100 0.35
i "Buzz" 0 2 0.25 55 170 0.4

;; sound space/systemFlyEnd
; The engines are cut.
i "Rumble" 0 1.3 0.7 1100 130 0.08
i "Buzz" 0 1.3 0.25 180 48 0.08
i "Air" 0.8 0.55 0.15 4200 2600 0.1 0.6

;; sound space/posadkaStart
; Down through the air on the thrusters.
i "Rumble" 0 4.3 0.8 1300 260 0.3
i "Air" 0 3.8 0.35 2600 600 0.3 0.4
i "Buzz" 0.3 4 0.2 130 62 0.5
i "Crackle" 0.4 3.2 0.25 180 900 0.3

;; sound space/posadkaEnd
; The thrusters push off the ground.
i "Metal" 0 0.35 0.4 170
i "Tone" 0.05 0.4 0.7 110 40 0
i "Rumble" 0.05 2.7 0.8 240 1900 0.3
i "Buzz" 0.1 2.5 0.22 60 330 0.45

;; sound space/probeFlyStart
; A probe is fired.
i "Tone" 0 0.12 0.7 320 90 0
i "Air" 0.02 0.9 0.4 1100 4200 0.1 0.35
{ 3 N
i "Tone" [$N * 0.26 + 0.25] 0.09 0.22 1760 1760 0.05
}

;; sound space/probeFlyFinish
; A probe reports.
i "Phrase" 0 0.36 "Marimba" 0.4 "A5 E6 B5 F#6 C#6 A6" 1
i "Tone" 0.4 0.7 0.5 1320 1310 0
