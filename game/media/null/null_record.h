// The call record of the null backend (shared by its files).
#pragma once
#include "game/media/null/null_media.h"

// Appends a call to the record.
void DDNullRecord(const DDNULLCALL& call);
// A call of the function with its destination and rectangle.
DDNULLCALL DDNullCall(const char* lpFunction, const DDSURFACEDATA* lpDest, int x, int y, int w, int h);
