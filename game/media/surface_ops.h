// The surface calls of the Game's portable code (the stage runtime, the scenes' logic): the back
// buffer that every frame is drawn into, loading rows of the standard bitmap table, blank surfaces
// in run-time containers, the size check of a bitmap, and release. The screen layer implements
// them (surface.h); the native builds link the null backend (game/media/null) instead.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"

// Each frame is drawn into it.
extern DDSURFACEDATA BackBuffer;

// (Re)creates the record as a blank w x h surface filled with the transparent colour; false when
// it cannot be made.
bool DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, int bColorKey, int nMemType, int bShare,
                     int bRecreate);
// (Re)creates the record from a bitmap file, mirrored cell by cell when nMirrorW is set; a DDLOAD_
// code (colour/setup_codes.h), DDLOAD_OK on success.
int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* lpFile, int bColorKey, int nBpp, int nMemType,
                            int bShare, int bIndexMap, int nMirrorW, int nMirrorH, int bRecreate);
// (Re)creates the surfaces of the given rows of the standard table from their bitmap rows (a blank
// surface for "E"); false at the first row that fails and is not optional.
bool DDLoadSurfaces(DDSURFACEDATA* lpTable, const int* lpRows, int nCount);
// A blank surface added to a container with its descriptor row.
bool DDAddSurface(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, int nWidth, int nHeight,
                  int bColorKey, int nMemType);
bool DDAddSurfaceToList(cList<DDSURFACEDATA>& lSurfaces, cList<BMPLOADDATA>& lRows, int nWidth, int nHeight,
                        int bColorKey, int nMemType);
// The descriptor row of a blank surface in a run-time container.
BMPLOADDATA DDBlankRow(int bColorKey, int nMemType);
// Releases and removes a surface of a list with its row; 0 when it is not in the list.
int DDRemoveSurface(cList<DDSURFACEDATA>& lSurfaces, cList<BMPLOADDATA>& lRows, DDSURFACEDATA* lpSD);
// 1 with *lpbTooLarge telling whether the bitmap is larger than nMaxW x nMaxH; 0 when it cannot be
// read.
int DDCheckBitmapSize(int* lpbTooLarge, const char* lpFile, int nMaxW, int nMaxH);

void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDFreeSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceVector(cVector<DDSURFACEDATA>& vSurfaces);
void DDReleaseSurfaceList(cList<DDSURFACEDATA>& lSurfaces);
