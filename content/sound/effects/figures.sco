; How figures walk, are hurt and fall. A unit names its own in `soundParams`.

;; sound battle/damage_1
; Armour rings.
i "Metal" 0 0.42 0.8 410
i "Metal" 0 0.2 0.4 1130
i "Air" 0 0.04 0.8 3500 1500 0 1

;; sound battle/damage_2
; A hit on a living body.
i "Tone" 0 0.16 0.9 200 62 0
i "Air" 0 0.1 0.7 1100 350 0 1
i "Throat" 0.04 0.2 0.35 170 110 0.15 620

;; sound battle/damage_3
; Rock or a crate breaks up.
i "Rumble" 0 0.35 0.8 2400 220 0
i "Crackle" 0 0.65 0.9 110 1100 0
i "Crackle" 0.1 0.55 0.4 60 2700 0.1

;; sound battle/death_1
; A machine runs down and falls over.
i "Crackle" 0 0.4 0.5 240 3800 0
i "Buzz" 0 1.1 0.55 720 38 0.03
i "Metal" 0.72 0.4 0.6 230
i "Metal" 0.92 0.35 0.3 370
i "Tone" 0.72 0.22 0.6 130 45 0

;; sound battle/death_2
; A beast's last growl.
i "Throat" 0 1.05 0.9 150 42 0.12 820
i "Tone" 0.8 0.3 0.7 120 40 0
i "Rumble" 0.8 0.3 0.3 700 120 0

;; sound battle/death_3
; Something alien wails and wilts.
i "Warble" 0 1 0.5 1050 210 0.1 11 0.09
i "Throat" 0 0.8 0.35 480 170 0.1 1700
i "Crackle" 0.5 0.5 0.15 300 2400 0.4

;; sound battle/walk_1 gain -3
; A light droid's steps.
{ 2 N
i "Buzz" [$N * 0.35] 0.14 0.16 520 820 0.5
i "Metal" [$N * 0.35 + 0.13] 0.1 0.45 690
i "Tone" [$N * 0.35 + 0.13] 0.08 0.6 190 90 0
}

;; sound battle/walk_2 gain -3
; A heavy droid's tread.
{ 2 N
i "Air" [$N * 0.38] 0.16 0.18 3200 1800 0.4 0.6
i "Tone" [$N * 0.38 + 0.13] 0.24 0.9 125 42 0
i "Metal" [$N * 0.38 + 0.13] 0.24 0.45 205
}

;; sound battle/walk_3 gain -3
; Boots on grit.
{ 2 N
i "Tone" [$N * 0.34 + 0.02] 0.1 0.7 160 70 0
i "Crackle" [$N * 0.34 + 0.03] 0.17 0.5 800 1900 0.1
}

;; sound battle/walk_4 gain -3
; Paws.
{ 2 N
i "Rumble" [$N * 0.33] 0.11 0.7 620 170 0.1
i "Rumble" [$N * 0.33 + 0.11] 0.12 0.5 760 200 0.1
}

;; sound battle/walk_5 gain -3
; Something slithers through leaves.
{ 2 N
i "Air" [$N * 0.32] 0.4 0.4 900 2300 0.5 0.7
}
i "Crackle" 0 0.7 0.3 420 3400 0.5

;; sound battle/walk_6 loop 1.4 gain -3
; The worker's servos and feet, round and round.
{ 4 N
i "Buzz" [$N * 0.35] 0.24 0.2 190 310 0.5
}
{ 2 N
i "Metal" [$N * 0.7 + 0.2] 0.13 0.35 330
i "Metal" [$N * 0.7 + 0.55] 0.13 0.35 290
}
{ 4 N
i "Tone" [$N * 0.35 + 0.2] 0.12 0.6 140 60 0
}

;; sound battle/walk_7 gain -3
; A flier's thrusters.
i "Warble" 0 0.75 0.5 170 240 0.45 24 0.05
i "Air" 0 0.75 0.3 700 1500 0.45 0.6

;; sound battle/walk_8 gain -3
; Many small legs.
{ 5 N
i "Air" [$N * 0.12] 0.03 0.7 2600 1900 0 0.25
i "Air" [$N * 0.12 + 0.05] 0.03 0.5 1700 1300 0 0.25
}
