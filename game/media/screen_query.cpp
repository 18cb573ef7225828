/*
 * Answers from g_lpD3DData, whose presence alone marks Direct3D as active.
 */
#include "game/media/screen_query.h"

#include "game/media/screen.h"

int DDIsDirect3D() { return g_lpD3DData ? 1 : 0; }

int DDScreenBpp() { return g_lpD3DData ? 32 : g_nBpp; }
