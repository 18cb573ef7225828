// The textured quad with which the Direct3D paths draw: four vertices of the surface vertex
// format, written into a record's own vertex buffer and drawn as one triangle strip.
#pragma once
#include "game/media/surface.h"

#include <cstdint>

// Position (x, y, z, rhw), diffuse colour, texture u, v: 28 bytes, format 0x144.
struct D3DQUADVERTEX {
    float x, y, z, rhw;
    uint32_t dwColor;
    float u, v;
};
enum { D3DQUAD_FVF = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1, D3DQUAD_BYTES = 4 * sizeof(D3DQUADVERTEX) };

// The four vertices of the axis-aligned quad (x, y, w, h) in strip order (top-left, bottom-left,
// top-right, bottom-right), positions 0.5 to the upper left, texture (u0, v0)-(u1, v1).
void D3DMakeQuad(D3DQUADVERTEX v[4], float x, float y, float w, float h, float u0, float v0, float u1, float v1,
                 uint32_t dwColor);

// Creates the 112-byte write-only managed vertex buffer of a record's quad; false on failure.
bool D3DCreateQuadBuffer(IDirect3DVertexBuffer9** lplpVB);

// Copies the quad into the vertex buffer of lpOwner, opens the frame's scene, draws into the
// render-target surface of lpDest and restores the resting target. The texture stage states are the
// caller's. False (nothing drawn) when the destination has no surface or the buffer cannot be locked.
bool D3DDrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpOwner, const D3DQUADVERTEX v[4]);

// Draws the source rectangle (sx, sy, sw, sh) of lpSrc's texture onto (x, y, w, h) of lpDest as the
// blits do: blend state of D3DDATA on stage 0, a negative source width or height mirrors. No
// redirection and no share resolution: the caller passes the records to use.
bool D3DTextureBlt(DDSURFACEDATA* lpDest, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int sw,
                   int sh);
