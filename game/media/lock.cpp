/*
 * Gives processor code direct access to a surface's pixels under Direct3D or DirectDraw, through
 * one record. DDLockSurface maps the memory and fills the record, DDLockView turns it into the
 * view the effects work on, and DDUnlockSurface ends the access. A non-null surface pointer in the
 * record is what marks a lock as held, so releasing twice or releasing after a failed lock does
 * nothing.
 */
#include "game/media/lock.h"

#include "base/log/msgbox.h"
#include "game/media/palette.h"

#include <algorithm>

DDLOCKDATA::~DDLOCKDATA() { DDUnlockSurface(this); }

namespace {
// Lock and unlock both ask this, so they pick the same surface. The back buffer is locked directly
// even when flagged as a render target.
bool LocksSystemCopy(DDSURFACEDATA* lpSD) { return lpSD->lpDT->bRenderTarget && lpSD != &BackBuffer; }
}  // namespace

bool DDLockSurface(DDLOCKDATA* lpLock, DDSURFACEDATA* lpSD, int nBitCount)
{
    // A record still holding a lock is released first; overwriting it would leave the old surface
    // locked with nothing left to release it.
    DDUnlockSurface(lpLock);
    lpLock->m_nBitCount = nBitCount;
    lpLock->m_nByteCount = nBitCount / 8;
    if (!lpSD || lpLock->m_nByteCount <= 0) return false;
    int nPitchBytes = 0, nLockW = 0, nLockH = 0;
    if (g_lpD3DData) {
        D3DTEXTUREDATA* lpDT = lpSD->lpDT;
        if (!lpDevice || !lpDT || !lpDT->lpSurface) return false;
        IDirect3DSurface9* lpTarget = lpDT->lpSurface;
        if (LocksSystemCopy(lpSD)) {
            if (!lpDT->lpSystemSurface ||
                FAILED(lpDevice->GetRenderTargetData(lpDT->lpSurface, lpDT->lpSystemSurface))) {
                DebugBoxF("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
                return false;
            }
            lpTarget = lpDT->lpSystemSurface;
        }
        D3DLOCKED_RECT lr = {};
        if (FAILED(lpTarget->LockRect(&lr, nullptr, 0))) {
            DebugBoxF("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
            return false;
        }
        D3DSURFACE_DESC desc = {};
        lpTarget->GetDesc(&desc);
        nLockW = static_cast<int>(desc.Width);
        nLockH = static_cast<int>(desc.Height);
        lpLock->m_lpBits = static_cast<uint8_t*>(lr.pBits);
        nPitchBytes = lr.Pitch;
    } else {
        DDSURFACEDESC2 sd = {};
        void* lpBits = nullptr;
        if (!DDLock(lpSD, &sd, &lpBits, nBitCount)) return false;
        if (!lpBits) {
            // The record does not name the surface yet, so DDUnlockSurface would skip it; the lock
            // has to be undone here.
            lpSD->lpDDSD->lpSurface->Unlock(nullptr);
            return false;
        }
        nLockW = static_cast<int>(sd.dwWidth);
        nLockH = static_cast<int>(sd.dwHeight);
        lpLock->m_lpBits = static_cast<uint8_t*>(lpBits);
        nPitchBytes = static_cast<int>(sd.lPitch);
    }
    lpLock->m_lpSD = lpSD;
    // Bytes become pixels: a pitch of 2560 bytes at 32 bits gives 2560 / 4 = 640.
    lpLock->m_nPitch = nPitchBytes / lpLock->m_nByteCount;
    lpLock->m_nLockWidth = nLockW;
    lpLock->m_nLockHeight = nLockH;
    return true;
}

void DDUnlockSurface(DDLOCKDATA* lpLock)
{
    DDSURFACEDATA* lpSD = lpLock->m_lpSD;
    if (!lpSD) return;
    if (g_lpD3DData) {
        D3DTEXTUREDATA* lpDT = lpSD->lpDT;
        if (lpDT) {
            if (!LocksSystemCopy(lpSD)) {
                if (lpDT->lpSurface) lpDT->lpSurface->UnlockRect();
            } else if (lpDT->lpSystemSurface) {
                // UpdateSurface needs its source unlocked, so this comes before the upload.
                lpDT->lpSystemSurface->UnlockRect();
                if (!lpDevice || !lpDT->lpSurface ||
                    FAILED(lpDevice->UpdateSurface(lpDT->lpSystemSurface, nullptr, lpDT->lpSurface, nullptr)))
                    DebugBoxF("FAILED( lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                              "m_lpSD->lpDT->lpSurface, NULL)");
            }
        }
    } else if (lpSD->lpDDSD && lpSD->lpDDSD->lpSurface) {
        lpSD->lpDDSD->lpSurface->Unlock(nullptr);
    }
    lpLock->m_lpSD = nullptr;
    lpLock->m_lpBits = nullptr;
}

DDPIXELVIEW DDLockView(const DDLOCKDATA& lock)
{
    DDPIXELVIEW v;
    v.m_lpBits = lock.m_lpBits;
    v.m_nPitch = lock.m_nPitch;
    // The record's size, never more than the memory that was locked.
    v.m_nWidth = lock.m_lpSD ? std::min(lock.m_lpSD->nWidth, lock.m_nLockWidth) : 0;
    // The smaller height wins: 100 in the record and 128 locked give 100. An empty record gives a
    // view of size 0.
    v.m_nHeight = lock.m_lpSD ? std::min(lock.m_lpSD->nHeight, lock.m_nLockHeight) : 0;
    v.m_nBitCount = lock.m_nBitCount;
    v.m_Format = g_PixelFormat;
    v.m_dwTransColor = g_lpD3DData ? g_lpD3DData->dwTransARGB : g_dwTransColor;
    return v;
}
