// The fades with which every scene enters (from black) and leaves (to black). Called once a frame
// after the frame is drawn; 1 on the call at which the fade has completed.
#pragma once
#include "game/media/colour/palette_ops.h"

#include <cstdint>

// lpOut: the palette that receives the faded colours (8-bit DirectDraw), entries nFirst to nLast;
// (r, g, b): the fade colour (DirectDraw); dStep: degrees per call; lpSrc: the palette faded from;
// bSkip: 1 ends the fade on this call.
uint8_t DDFadeIn(DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b, double dStep,
                 const DDPALENTRY* lpSrc, uint8_t bSkip);
uint8_t DDFadeOut(DDPALENTRY* lpOut, int nFirst, int nLast, uint8_t r, uint8_t g, uint8_t b, double dStep,
                  const DDPALENTRY* lpSrc, uint8_t bSkip);

// The kept angles (degrees): Direct3D and DirectDraw each have a fade-in angle (starts at 0) and a
// fade-out angle (starts at 90).
extern double g_dD3DFadeInAngle, g_dD3DFadeOutAngle, g_dDDFadeInAngle, g_dDDFadeOutAngle;
