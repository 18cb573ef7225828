/*
 * Steps a fade angle that the caller keeps between calls, and converts angles to an alpha or a
 * blend level.
 */
#include "game/media/draw/fade_steps.h"

#include "game/media/pixels/pixel_view.h"

#include <cmath>

DDFADESTEP DDFadeInStep(double* lpdAngle, double dStep, int bSkip)
{
    DDFADESTEP s = {};
    double& a = *lpdAngle;
    // Taken before the skip flag acts, so a skipped first call reports both snapshot and
    // completion.
    s.bSnapshot = a == 0.0 ? 1 : 0;
    if (bSkip) a = 90.0;
    s.dAngle = a;
    if (a < 90.0) {
        a += dStep;
        // The cut makes sure 90 itself is drawn: a step of 40 draws 0, 40, 80 and 90.
        if (a > 90.0) a = 90.0;
    } else {
        a = 0.0;
        s.bDone = 1;
    }
    return s;
}

DDFADESTEP DDFadeOutStep(double* lpdAngle, double dStep, int bSkip)
{
    DDFADESTEP s = {};
    double& a = *lpdAngle;
    s.bSnapshot = a == 90.0 ? 1 : 0;
    if (bSkip) a = 0.0;
    s.dAngle = a;
    if (a > 0.0) {
        a -= dStep;
        if (a < 0.0) a = 0.0;
    } else {
        a = 90.0;
        s.bDone = 1;
    }
    return s;
}

int DDFadeAlpha(double dAngle) { return 255 - static_cast<int>(255.0 * std::sin(dAngle * kDegToRad)); }

int DDFadeLevel(double dAngle) { return static_cast<int>(256.0 * std::sin(dAngle * kDegToRad)); }
