; Every voice plays into the speakers and, by its own share, into one room.

gaRoomLeft init 0
gaRoomRight init 0

; Place signal, pan (0 left to 1 right), share sent to the room
opcode Place, 0, aii
    aSignal, iPan, iSend xin
    aLeft, aRight pan2 aSignal * linseg:a(0, 0.001, 1, p3 - 0.006, 1, 0.005, 0), iPan
    outs aLeft, aRight
    gaRoomLeft += aLeft * iSend
    gaRoomRight += aRight * iSend
endop

; A swell from 0 to 1 that peaks at a share of the note and then dies away.
opcode Swell, a, i
    iPeak xin
    iRise = max(0.002, p3 * iPeak)
    xout transeg:a(0, iRise, 1, 1, p3 - iRise, -4, 0)
endop

; The note's length, and then a release that rings on after it.
opcode Held, a, iii
    iAttack, iSustain, iRelease xin
    iRise = min(iAttack, p3 * 0.8)
    iLength = p3
    p3 += iRelease
    xout transeg:a(0, iRise, 0, 1, iLength - iRise, -3, iSustain, iRelease, -4, 0)
endop

giSine ftgen 0, 0, 8192, 10, 1

; Its one parameter is the room's size, from 0 to 1.
instr Room
    denorm gaRoomLeft, gaRoomRight
    aLeft, aRight reverbsc gaRoomLeft, gaRoomRight, p4, 6500
    outs aLeft, aRight
    clear gaRoomLeft, gaRoomRight
endin

; The band. Its players take a level and a MIDI note; scores reach them through "Phrase".

; i "Phrase" start length "Player" level "steps" times
;
; The steps are played `times` over, and all share the length equally. A step is a note
; ("C4", "F#3", "Bb2"), a chord ("C4+E4+G4"), "-" to hold the last, or "." for a rest. "|" only
; marks the bars for the eye.
opcode Words, S[]i, SS
    SText, SSeparator xin
    SWords[] init 512
    iCount = 0
    SRest = strcat(SText, SSeparator)
    while strlen(SRest) > 0 do
        iEnd = strindex(SRest, SSeparator)
        if iEnd > 0 then
            SWord = strsub(SRest, 0, iEnd)
            if strcmp(SWord, "|") != 0 then
                SWords[iCount] = SWord
                iCount += 1
            endif
        endif
        if iEnd + 1 < strlen(SRest) then
            SRest = strsub(SRest, iEnd + 1, -1)
        else
            SRest = ""
        endif
    od
    xout SWords, iCount
endop

opcode NoteNumber, i, S
    SName xin
    iLast = strlen(SName) - 1
    iNote = strindex("C.D.EF.G.A.B", strsub(SName, 0, 1))
    iNote += (strindex(SName, "#") == 1 ? 1 : 0) - (strindex(SName, "b") == 1 ? 1 : 0)
    xout iNote + 12 * (strtol(strsub(SName, iLast, iLast + 1)) + 1)
endop

instr Phrase
    iPlayer = nstrnum(strget(p4))
    SSteps[], iSteps Words strget(p6), " "
    iTimes = p7
    iStepLength = p3 / (iSteps * iTimes)
    iAt = 0
    while iAt < iSteps * iTimes do
        iStep = iAt % iSteps
        iHeld = 1
        while iStep + iHeld < iSteps && strcmp(SSteps[iStep + iHeld], "-") == 0 do
            iHeld += 1
        od
        if strcmp(SSteps[iStep], ".") != 0 then
            SNotes[], iNotes Words SSteps[iStep], "+"
            iIndex = 0
            while iIndex < iNotes do
                ; No two notes quite as loud: a player, not a clockwork.
                iLevel = p5 * random(0.88, 1)
                schedule iPlayer, iAt * iStepLength, iHeld * iStepLength, iLevel, NoteNumber(SNotes[iIndex])
                iIndex += 1
            od
        endif
        iAt += iHeld
    od
    turnoff
endin

; Vibrato that sets in once the note has begun.
opcode Sung, k, i
    iNote xin
    xout cpsmidinn(iNote) * (1 + poscil:k(linseg:k(0, 0.25, 0, 0.4, 0.006), 5.2, giSine))
endop

instr Strings
    aLevel = p4 * Held(0.6, 0.8, 1.1)
    iPitch = cpsmidinn(p5)
    kBright = 1300 + poscil:k(350, 0.21, giSine)
    Place butlp(vco2:a(0.3, iPitch * 0.996) + vco2:a(0.2, iPitch * 1.002), kBright) * aLevel, 0.15, 0.5
    Place butlp(vco2:a(0.3, iPitch * 1.005) + vco2:a(0.2, iPitch * 0.999), kBright) * aLevel, 0.85, 0.5
endin

instr Flute
    aLevel = p4 * Held(0.05, 0.75, 0.25)
    kPitch = Sung(p5)
    aBody = vco2:a(0.8, kPitch, 12) + poscil:a(0.15, kPitch * 2, giSine)
    Place (aBody + butbp(rand:a(0.12), kPitch * 2, 500)) * aLevel, 0.45, 0.45
endin

instr Horn
    aLevel = p4 * Held(0.04, 0.7, 0.2)
    kPitch = Sung(p5)
    kOpen = kPitch * linseg:k(1.5, 0.07, 5, 0.3, 3.2)
    Place butlp(vco2:a(0.5, kPitch) + vco2:a(0.4, kPitch * 1.004), kOpen) * aLevel, 0.55, 0.35
endin

instr Bell
    p3 = max(p3, 1.2)
    aRing foscili transeg:k(p4, p3, -6, 0), cpsmidinn(p5), 1, 3.5, expon:k(1.3, p3, 0.02), giSine
    Place aRing, random(0.3, 0.7), 0.45
endin

instr Marimba
    p3 = 0.6
    aBar = poscil:a(transeg:a(p4, p3, -7, 0), cpsmidinn(p5), giSine)
    aBar += poscil:a(transeg:a(p4 * 0.35, p3, -30, 0), cpsmidinn(p5) * 3.98, giSine)
    Place aBar, 0.62, 0.25
endin

instr Pluck
    p3 = max(p3, 0.45)
    iPitch = cpsmidinn(p5)
    aString = butlp(vco2:a(0.8, iPitch, 2, 0.35), expseg:k(iPitch * 9, 0.18, iPitch * 1.6, 9, iPitch))
    Place aString * transeg:a(p4, p3, -4, 0), random(0.2, 0.5), 0.35
endin

instr Bass
    aLevel = p4 * Held(0.006, 0.5, 0.08)
    iPitch = cpsmidinn(p5)
    aEdge = butlp(vco2:a(0.55, iPitch), expseg:k(1100, 0.15, 380, 9, 250))
    Place (aEdge + poscil:a(0.5, iPitch, giSine)) * aLevel, 0.5, 0.04
endin

instr Drum
    p3 = 0.5
    iPitch = cpsmidinn(p5)
    aSkin = poscil:a(transeg:a(1, p3, -7, 0), expseg:a(iPitch * 2.6, 0.04, iPitch, 1, iPitch * 0.8), giSine)
    Place (aSkin + butlp(rand:a(transeg:a(0.6, p3, -40, 0)), 1800)) * p4, 0.5, 0.12
endin

instr Snare
    p3 = 0.22
    aWires = butbp(rand:a(transeg:a(1.6, p3, -6, 0), random(0.1, 0.9)), 3200, 4200)
    Place (aWires + poscil:a(transeg:a(0.5, p3, -12, 0), cpsmidinn(p5), giSine)) * p4, 0.56, 0.2
endin

instr Shaker
    p3 = 0.07
    Place buthp(rand:a(p4 * Swell(0.1), random(0.1, 0.9)), cpsmidinn(p5)), 0.7, 0.1
endin
