; The voices that sound effects are layered from. After start and length, each takes its level.
; "peak" is the share of the note at which it is loudest.

; A pure tone that glides: level, from Hz, to Hz, peak
instr Tone
    Place poscil:a(p4 * Swell(p7), expon:a(p5, p3, p6), giSine), 0.5, 0.15
endin

; A buzzing tone that glides, as of a beam or a motor: level, from Hz, to Hz, peak
instr Buzz
    kPitch expon p5, p3, p6
    aBuzz = vco2:a(0.5, kPitch) + vco2:a(0.4, kPitch * 1.012, 10)
    Place butlp(aBuzz, min:k(kPitch * 7, 11000)) * p4 * Swell(p7), 0.5, 0.15
endin

; A gliding tone that trembles: level, from Hz, to Hz, peak, trembles a second, their depth
instr Warble
    aPitch = expon:a(p5, p3, p6) * (1 + poscil:a(p9, p8, giSine))
    aTone = poscil:a(0.7, aPitch, giSine) + poscil:a(0.3, aPitch * 2.01, giSine)
    Place aTone * p4 * Swell(p7), 0.5, 0.3
endin

; A band of noise that glides, as of air or steam: level, from Hz, to Hz, peak, relative width
instr Air
    kCentre expon p5, p3, p6
    aNoise rand 1, 0.37, 1
    Place balance(butbp(aNoise, kCentre, kCentre * p8), aNoise) * p4 * Swell(p7), 0.5, 0.15
endin

; Overdriven noise that darkens, as of a blast or an engine: level, from Hz, to Hz, peak
instr Rumble
    aNoise rand 1, 0.71, 1
    aDark = balance(butlp(aNoise, expon:k(p5, p3, p6)), aNoise)
    Place tanh(aDark * 1.6) * p4 * Swell(p7), 0.5, 0.2
endin

; A struck plate: level, Hz of its lowest mode
instr Metal
    aModes = poscil:a(transeg:a(0.5, p3, -5, 0), p5, giSine)
    aModes += poscil:a(transeg:a(0.4, p3, -6, 0), p5 * 1.59, giSine)
    aModes += poscil:a(transeg:a(0.3, p3, -8, 0), p5 * 2.76, giSine)
    aModes += poscil:a(transeg:a(0.25, p3, -10, 0), p5 * 4.07, giSine)
    aModes += poscil:a(transeg:a(0.2, p3, -14, 0), p5 * 5.93, giSine)
    Place aModes * p4, 0.5, 0.2
endin

; Scattered snaps, as of sparks, gravel or leaves: level, snaps a second, Hz, peak
instr Crackle
    aSnaps = butbp(dust2:a(1, p5), p6, p6 * 0.8)
    Place tanh(aSnaps * 60000 / p6) * p4 * Swell(p7), 0.5, 0.15
endin

; A throat that closes: level, from Hz, to Hz, peak, Hz of its vowel
instr Throat
    aCords vco2 1, expon:k(p5, p3, p6) * (1 + randi:k(0.18, 55))
    aRough = (aCords + rand:a(0.35, 0.2, 1)) * (0.7 + poscil:a(0.3, 31, giSine))
    kVowel expon p8, p3, p8 * 0.55
    aVoice = butbp(aRough, kVowel, 220) + 0.6 * butbp(aRough, kVowel * 2.3, 400)
    Place tanh(aVoice * 9) * p4 * Swell(p7), 0.5, 0.2
endin

alwayson "Room", 0.55
