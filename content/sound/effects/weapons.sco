; Shots, blows and misses. A weapon names its own in `soundParams`.

;; sound battle/attack_1
; A laser rifle.
i "Buzz" 0 0.28 0.7 2400 260 0
i "Tone" 0 0.2 0.5 3400 500 0
i "Air" 0 0.06 0.5 5000 2000 0 1

;; sound battle/attack_2
; A laser shot that glances off.
i "Buzz" 0 0.16 0.6 2200 380 0
i "Metal" 0.15 0.1 0.4 1900
i "Warble" 0.15 0.45 0.4 3600 1100 0.03 45 0.04

;; sound battle/attack_3
; A ray pistol.
i "Warble" 0 0.22 0.7 1700 330 0 70 0.25
i "Buzz" 0 0.1 0.4 900 300 0

;; sound battle/attack_4
; A heavy cannon.
i "Rumble" 0 0.8 0.8 3500 110 0
i "Tone" 0 0.4 0.9 170 42 0
i "Metal" 0.45 0.18 0.15 520

;; sound battle/attack_5
; A burst from a rotary gun.
i "Buzz" 0 0.7 0.15 150 240 0.3
{ 7 N
i "Rumble" [$N * 0.075] 0.09 0.8 5200 500 0
i "Tone" [$N * 0.075] 0.07 0.6 240 80 0
}

;; sound battle/attack_6
; Bullets that whizz past.
{ 3 N
i "Rumble" [$N * 0.09] 0.08 0.6 5000 600 0
}
i "Air" 0.15 0.25 0.5 5200 1300 0.3 0.08
i "Air" 0.3 0.3 0.5 4300 900 0.3 0.08

;; sound battle/attack_7
; A rocket leaves its rack.
i "Tone" 0 0.14 0.7 220 60 0
i "Air" 0.02 1.05 0.7 500 2600 0.15 0.8
i "Crackle" 0.05 0.9 0.3 300 1200 0.1

;; sound battle/attack_8
; A rail shot: the charge, the crack and its echo.
i "Tone" 0 0.2 0.25 900 5200 0.9
i "Air" 0.18 0.14 1 6000 1400 0 1.2
i "Buzz" 0.18 0.5 0.5 1300 90 0
i "Air" 0.46 0.3 0.16 2200 700 0 1

;; sound battle/attack_9
; A blade cuts.
i "Air" 0 0.18 0.6 1200 5500 0.7 0.5
i "Metal" 0.13 0.45 0.5 2150
i "Air" 0.13 0.12 0.6 4500 1800 0 1

;; sound battle/attack_10
; A swing through empty air.
i "Air" 0 0.22 0.7 350 1500 0.8 0.5
i "Air" 0.17 0.22 0.7 1500 400 0.05 0.5

;; sound battle/attack_11
; A heavy blow.
i "Air" 0 0.14 0.3 400 1100 0.8 0.6
i "Tone" 0.12 0.3 1 190 48 0
i "Rumble" 0.12 0.22 0.8 2600 200 0

;; sound battle/attack_12
; Jaws snap shut.
i "Throat" 0 0.22 0.5 150 210 0.6 900
i "Air" 0.2 0.04 1 2800 1800 0 0.5
i "Crackle" 0.21 0.2 0.8 260 1500 0
i "Tone" 0.2 0.12 0.6 210 70 0

;; sound battle/attack_13
; A roar, and claws.
i "Throat" 0 0.75 0.9 125 72 0.2 760
{ 3 N
i "Air" [$N * 0.05 + 0.35] 0.12 0.45 4200 1500 0.1 0.5
}

;; sound battle/attack_14
; Acid is spat, and sizzles.
i "Tone" 0 0.1 0.6 180 760 0.3
i "Air" 0.03 0.2 0.7 900 3200 0.15 0.5
i "Crackle" 0.2 0.55 0.5 1100 5200 0.15

;; sound battle/attack_15
; A sting flies and sticks.
i "Air" 0 0.2 0.5 2500 6200 0.3 0.12
i "Tone" 0.17 0.06 0.8 650 170 0
i "Warble" 0.18 0.22 0.3 340 300 0 38 0.2

;; sound battle/attack_16
; A pod bursts into spores.
i "Tone" 0 0.09 0.8 130 480 0.2
i "Air" 0.04 0.75 0.6 1500 500 0.08 1
i "Crackle" 0.15 0.6 0.2 70 3800 0.3

;; sound battle/attack_17
; The ship's gun, from orbit.
i "Buzz" 0 0.35 0.4 3000 420 0.8
i "Buzz" 0.28 0.8 0.6 210 55 0
i "Rumble" 0.28 1.15 0.8 4800 90 0
i "Tone" 0.28 0.7 0.8 120 34 0

;; sound battle/attack_18
; An electric arc.
i "Buzz" 0 0.55 0.4 118 104 0.1
i "Crackle" 0 0.62 0.9 520 3600 0.05
{ 3 N
i "Buzz" [$N * 0.13 + 0.02] 0.07 0.4 3100 900 0
}

;; sound battle/attack_19
; A psychic wave.
i "Warble" 0 1 0.5 280 840 0.5 9 0.08
i "Warble" 0 1 0.35 1190 400 0.4 6.5 0.05

;; sound battle/attack_20
; Mending.
i "Air" 0 0.8 0.08 2500 7000 0.5 0.3
i "Phrase" 0 0.4 "Bell" 0.5 "C5 E5 G5 C6 E6" 1

;; sound battle/attack_21
; A shield rises and locks.
i "Buzz" 0 0.45 0.4 110 440 0.85
i "Warble" 0.36 0.45 0.5 880 880 0 16 0.012
i "Metal" 0.36 0.3 0.25 1320

;; sound battle/attack_22
; A pulse that stuns.
i "Tone" 0 0.6 0.8 900 45 0
i "Warble" 0.04 0.8 0.4 1500 190 0.05 28 0.45
i "Crackle" 0.1 0.7 0.3 90 4200 0
