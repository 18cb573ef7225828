// The null backend's scene fades: the kept angles step as on the screen (so a scene's fade ends
// after the same number of frames), and each call is recorded with the level it would draw.
#include "game/media/draw/fade_steps.h"
#include "game/media/fade.h"
#include "game/media/null/null_record.h"
#include "game/media/surface_ops.h"

double g_dD3DFadeInAngle = 0.0, g_dD3DFadeOutAngle = 90.0;
double g_dDDFadeInAngle = 0.0, g_dDDFadeOutAngle = 90.0;

namespace {

uint8_t Fade(const char* lpFunction, const DDFADESTEP& s)
{
    DDNULLCALL call = DDNullCall(lpFunction, &BackBuffer, 0, 0, BackBuffer.nWidth, BackBuffer.nHeight);
    call.nParam = DDFadeLevel(s.dAngle);
    call.nParam2 = s.bDone;
    DDNullRecord(call);
    return static_cast<uint8_t>(s.bDone);
}

}  // namespace

uint8_t DDFadeIn(DDPALENTRY*, int, int, uint8_t, uint8_t, uint8_t, double dStep, const DDPALENTRY*, uint8_t bSkip)
{
    return Fade("DDFadeIn", DDFadeInStep(&g_dDDFadeInAngle, dStep, bSkip));
}

uint8_t DDFadeOut(DDPALENTRY*, int, int, uint8_t, uint8_t, uint8_t, double dStep, const DDPALENTRY*, uint8_t bSkip)
{
    return Fade("DDFadeOut", DDFadeOutStep(&g_dDDFadeOutAngle, dStep, bSkip));
}
