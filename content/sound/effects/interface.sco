; Buttons, windows and machines aboard.

;; sound interface/achievement
; A medal.
i "Phrase" 0 0.5 "Bell" 0.4 "D5 F#5 A5 D6 F#6+A6" 1
i "Phrase" 0.1 1.2 "Horn" 0.35 "A3+D4 A3+E4 D4+F#4+A4 - - - -" 1

;; sound interface/clickTap gain -3
; A button.
i "Tone" 0 0.06 0.7 1250 820 0
i "Air" 0 0.02 0.3 4200 3000 0 0.6

;; sound interface/closeTap gain -3
; A window closes.
i "Tone" 0 0.06 0.6 760 640 0
i "Tone" 0.05 0.1 0.6 510 380 0

;; sound interface/dialogStart
; The radio opens.
i "Air" 0 0.09 0.2 2400 2400 0.1 0.5
i "Phrase" 0.05 0.24 "Flute" 0.5 "E5 B5 G#5" 1

;; sound interface/inapp
; The till.
i "Crackle" 0 0.1 0.6 200 2200 0
i "Metal" 0.02 0.08 0.4 620
i "Phrase" 0.1 0.16 "Bell" 0.5 "B5 E6" 1
{ 4 N
i "Metal" [$N * 0.06 + 0.22] 0.12 0.12 3300
}

;; sound interface/jampBoxOpen
; A present springs open.
i "Air" 0 0.16 0.4 1800 3800 0.6 0.8
i "Warble" 0.14 0.35 0.6 190 620 0 21 0.2
i "Phrase" 0.3 0.36 "Bell" 0.3 "G5 B5 D6 G6 B6 D7" 1

;; sound interface/shopDoorOpen
; A sliding door.
i "Air" 0 0.35 0.45 4200 2400 0.08 0.7
i "Buzz" 0.1 0.6 0.25 130 210 0.5
i "Metal" 0.66 0.25 0.5 260

;; sound interface/updateStart
; A ratchet, and a drill.
{ 5 N
i "Metal" [$N * 0.055] 0.05 0.5 1250
}
i "Buzz" 0.3 0.5 0.4 310 930 0.6

;; sound interface/updateFinish
; The work is done.
i "Metal" 0 0.16 0.4 780
i "Phrase" 0.1 0.33 "Bell" 0.5 "F5 A5 C6+F6" 1

;; sound interface/converterStart
; The hatch shuts and the drum spins up.
i "Metal" 0 0.3 0.6 190
i "Tone" 0 0.2 0.6 140 55 0
i "Buzz" 0.15 1.3 0.4 50 300 0.7
{ 6 N
i "Tone" [$N * 0.15 + 0.4] 0.07 0.2 280 760 0.3
}

;; sound interface/converterDamage
; The converter coughs and gives up.
i "Rumble" 0 0.4 0.7 2600 200 0
i "Crackle" 0 0.7 0.5 130 3000 0
i "Phrase" 0.25 0.9 "Horn" 0.5 "Eb3 D3 C#3 - -" 1

;; sound interface/converterSuccess
; Steam, and the bell of a thing well made.
i "Air" 0 0.4 0.3 5200 2600 0.05 0.7
i "Phrase" 0.15 0.4 "Marimba" 0.5 "C5 E5 G5 B5" 1
i "Phrase" 0.55 0.2 "Bell" 0.4 "C6+G6" 1

;; sound interface/runnerUseClaw
; The winch pays out and the claw opens.
i "Metal" 0 0.1 0.6 880
i "Buzz" 0.02 0.5 0.25 620 330 0.15
{ 8 N
i "Metal" [$N * 0.05 + 0.07] 0.04 0.22 1900
}
