// The angle arithmetic of the screen fades: a quarter sine wave run through by a fixed step per
// call. A fade-in angle starts at 0 and rises to 90; a fade-out angle starts at 90 and falls to 0.
// Each call draws the state of the angle it finds (after the skip flag) and then steps it; the
// call that finds the angle at its end returns 1 and sets it back to its start for the next fade.
#pragma once

struct DDFADESTEP {
    double dAngle;   // the angle this call draws
    int bSnapshot;   // DirectDraw 16/32 bits: this call first copies the screen as the fade's snapshot
    int bDone;       // 1: the fade completed on this call
};

// One fade-in call on the kept angle.
DDFADESTEP DDFadeInStep(double* lpdAngle, double dStep, int bSkip);
// One fade-out call on the kept angle.
DDFADESTEP DDFadeOutStep(double* lpdAngle, double dStep, int bSkip);

// Direct3D: alpha of the black quad, 255 - (int)(255 x sin(angle)).
int DDFadeAlpha(double dAngle);
// DirectDraw: level of the palette fade or of the screen blend, (int)(256 x sin(angle)).
int DDFadeLevel(double dAngle);
