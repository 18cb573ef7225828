// What the Game's portable code asks of the open screen besides drawing: which back end draws,
// its colour depth, and the Direct3D render-target mode in which a screen effect can transform
// the drawn frame. The screen layer answers from its own state (screen_query.cpp); the native
// builds' null backend answers from a mode the tests choose (DDNullSetScreenMode, null_media.h).
#pragma once

// 1 while the screen draws with Direct3D 9; 0 with DirectDraw 7 (and before a screen is open).
int DDIsDirect3D();
// Bits per pixel of the screen: 8, 16 or 32 (always 32 with Direct3D).
int DDScreenBpp();
// Direct3D only: 1 = what is drawn into BackBuffer goes to its render-target texture (while a
// screen effect runs), 0 = normal; leaving 1 copies the texture's contents over. The screen
// layer declares it in screen.h too.
void DDSetRenderTargetMode(int bVirtual);
