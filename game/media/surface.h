// Surfaces of the Game: creation blank or from a bitmap (with mirrored cells), the standard table
// and run-time containers, release, and recovery after lost surfaces or a lost Direct3D device.
#pragma once
#include "base/containers.h"
#include "game/media/screen.h"
#include "game/media/surface_ops.h"

#include <vector>

// Direct3D side of a record (owned by it).
struct D3DTEXTUREDATA {
    int nIndex;                            // serial number; BackBuffer has 0
    IDirect3DSurface9* lpSurface;          // level 0 of the texture: the render-target surface
    IDirect3DSurface9* lpSystemSurface;    // system-memory copy for read-back, locking and upload
    IDirect3DVertexBuffer9* lpVertexBuffer;  // the record's quad (4 vertices of 28 bytes)
    IDirect3DTexture9* lpTexture;
    D3DSURFACE_DESC Desc;
    int bColorKey;
    int bContentsLost;                     // set by the device reset for blank textures
    int bRenderTarget;                     // 1 once the texture side is set up
    // What the device reset needs to re-create the texture: a copy of the owning record's
    // description, kept here because the record itself may move when its table grows.
    DDSURFACEDATA Restore;
};

// DirectDraw side of a record (owned by it).
struct DDRAWSURFACE {
    IDirectDrawSurface7* lpSurface;
    uint8_t* lpIndexMap;  // 16-bit screens: one palette index per pixel, pitch / 2 bytes per row
    int bRestored;        // a blank surface restored after a loss: its owner draws its picture again
};

// DDCreateSurface and DDCreateSurfaceFromFile: surface_ops.h.
bool DDCopyBitmapToSurface(DDSURFACEDATA* lpSD, const char* lpFile, int nBpp, int bIndexMap, int nMirrorW,
                           int nMirrorH);
bool CreateMirrorSurface(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, int nCellW, int nCellH);

// Loading the standard table, the run-time containers, the bitmap size check and release:
// surface_ops.h.
void DDResolveShare(DDSURFACEDATA** lplpSD);

bool DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* lpDesc, void** lplpBits, int nBpp);

// DirectDraw: restores lost surfaces of the screen and the standard table (every frame).
bool DDRestore();
bool DDReloadSurface(DDSURFACEDATA* lpSD, int nBpp);
// DirectDraw: one record of a run-time list after a loss. A lost surface is restored; one made
// from a bitmap is reloaded from it, a blank one is marked bRestored for its owner to draw again.
// False when the restore or the reload failed.
bool DDRestoreRecord(DDSURFACEDATA* lpSD);
// Direct3D: releases and re-creates every texture after a lost device (main thread).
int DDRestoreSurface();

// The device-lost list: the texture data of every record whose texture was made from scratch,
// in creation order. Texture data never moves, so the list survives growth of the tables that
// hold the records.
extern std::vector<D3DTEXTUREDATA*> g_vDeviceLostList;
