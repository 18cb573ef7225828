// Processor access to the pixels of one surface for the software effects, in both back ends.
#pragma once
#include "game/media/pixels/pixel_view.h"
#include "game/media/surface.h"

// One lock of one surface; released when the record goes out of scope.
struct DDLOCKDATA {
    DDSURFACEDATA* m_lpSD = nullptr;  // the locked surface; null while nothing is locked
    uint8_t* m_lpBits = nullptr;      // first byte of pixel row 0
    int m_nPitch = 0;                 // row length in pixels
    int m_nBitCount = 32;
    int m_nByteCount = 4;
    int m_nLockWidth = 0;             // size of the locked memory in pixels
    int m_nLockHeight = 0;

    DDLOCKDATA() = default;
    ~DDLOCKDATA();
    DDLOCKDATA(const DDLOCKDATA&) = delete;
    DDLOCKDATA& operator=(const DDLOCKDATA&) = delete;
};

// Locks the whole surface for reading and writing; a Direct3D render target is read back into its
// system copy first. False, with nothing locked, when the pixels are not available.
bool DDLockSurface(DDLOCKDATA* lpLock, DDSURFACEDATA* lpSD, int nBitCount);
// Writes back (Direct3D render targets: uploads the system copy) and empties the record; an empty
// record stays empty.
void DDUnlockSurface(DDLOCKDATA* lpLock);

// The locked pixels as the effect functions see them: the surface's size, the screen's field
// layout and the transparent value of the mode.
DDPIXELVIEW DDLockView(const DDLOCKDATA& lock);
