// The Game's surface records and bitmap descriptor rows. Plain records: the Game keeps arrays,
// vectors and lists of them by value; copying a record copies its pointers, so only one copy of a
// created record may be released.
#pragma once
#include <cstdint>

struct D3DTEXTUREDATA;  // Direct3D side of a record (screen layer, Windows only)
struct DDRAWSURFACE;    // DirectDraw side of a record (screen layer, Windows only)

enum { DDNAME_MAX = 260 };

// Memory kinds of a surface.
enum {
    DDMEM_VIDEO = 0,
    DDMEM_SYSTEM = 1,
};

// The file name of a blank surface.
#define DD_BLANK_FILE "E"

struct DDSURFACEDATA {
    D3DTEXTUREDATA* lpDT;             // Direct3D texture data; null in DirectDraw mode
    DDRAWSURFACE* lpDDSD;             // DirectDraw surface holder; null in Direct3D mode
    char szSurfaceType[DDNAME_MAX];   // "BackBuffer", "VirBackBuffer", "WorkSD", "OffScreen", "OffScreenFromFile"
    int32_t nWidth;
    int32_t nHeight;
    char szFileName[DDNAME_MAX];      // bitmap the surface is loaded from; "E" or "" = none
    int32_t nMemType;                 // DDMEM_VIDEO or DDMEM_SYSTEM
    int32_t nMirrorW;                 // mirrored cell width, 0 = none
    int32_t nMirrorH;                 // mirrored cell height, 0 = none
    DDSURFACEDATA* lpShareSD;         // Direct3D: draws with the texture of this record instead

    // Gives the record a zeroed D3DTEXTUREDATA (Direct3D screen) or DDRAWSURFACE (DirectDraw)
    // when it has none.
    void DDAllocSurfaceData();
};

// One row of a bitmap descriptor table.
struct BMPLOADDATA {
    char szFileName[DDNAME_MAX];  // bitmap path relative to the project folder; "E" = blank surface
    int32_t bColorKey;            // 1 = transparent drawing
    int32_t nMemType;             // DDMEM_VIDEO or DDMEM_SYSTEM
    int32_t bShare;               // 1 = no texture of its own (borrows one through lpShareSD)
    int32_t bIndexMap;            // 1 = keep the palette index map (16-bit DirectDraw)
    int32_t bOptional;            // 1 = a failure to create this surface is ignored
    int32_t nMirrorW;
    int32_t nMirrorH;
    int32_t nWidth;               // size of a blank surface
    int32_t nHeight;
};

// True when the name stands for no file (blank surface or never loaded).
inline bool DDIsNoFile(const char* lpName) { return lpName[0] == 0 || (lpName[0] == 'E' && lpName[1] == 0); }
