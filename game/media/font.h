// The Game's fonts: four fonts from the Game shell's font table write menus, messages, numbers and
// text windows. A font lays its characters out in a fixed cell (or proportionally without a cell
// width), can replace the letters a to z by symbol cells from a symbol image, and draws window
// boxes behind texts. DirectDraw draws with a GDI font on the surface's device context, Direct3D
// with a D3DX font through a D3DX sprite into the destination texture. Texts are Shift-JIS.
#pragma once
#include "base/strings.h"
#include "game/media/screen.h"

#include <d3dx9core.h>

#include <cstdint>
#include <vector>

// One row of the font table: the face name and nine ints. The box and symbol images are rows of
// the standard surface table.
struct FONTLOADDATA {
    char szFaceName[256];
    int nCharW;       // character width given to the platform font (0 = natural)
    int nCharH;       // character height in pixels
    int nCellW;       // advance per character; 0 = proportional
    int nLineH;       // advance per line
    int nColorNum;    // palette number of the text
    int nBoxImage;    // row of the window box image
    int nFrameThick;  // frame drawn around boxes
    int nFrameColor;  // palette number of the frame
    int nSymbolImage; // row of the symbol image
};

class cFont {
public:
    int m_nIndex = 0;                      // Direct3D: serial number
    HFONT m_hFont = nullptr;               // DirectDraw
    ID3DXFont* m_lpD3DXFont = nullptr;     // Direct3D
    ID3DXSprite* m_lpSprite = nullptr;     // Direct3D
    const char* m_lpFaceName = nullptr;    // the table row's face name
    int m_nCharW = 0;
    int m_nCharH = 0;
    int m_nCellW = 0;
    int m_nLineH = 0;
    int m_nColorNum = 0;
    uint32_t m_dwColor = 0;                // GDI colour (DirectDraw) or ARGB (Direct3D)
    int m_bCentre = 0;                     // fixed layout: centre each character in its cell
    DDSURFACEDATA* m_lpBoxSD = nullptr;
    int m_nFrameThick = 0;
    int m_nFrameColor = 0;
    DDSURFACEDATA* m_lpSymbolSD = nullptr; // one cell (cell width x line height) per letter a to z
    int m_bSymbols = 0;

    cFont() = default;
    ~cFont();
    cFont(const cFont&) = delete;
    cFont& operator=(const cFont&) = delete;

    void Create(const char* lpFaceName, int nCharW, int nCharH, int nCellW, int nLineH, int nColorNum,
                DDSURFACEDATA* lpBoxSD, int nFrameThick, int nFrameColor, DDSURFACEDATA* lpSymbolSD);
    // Releases the platform objects (D3DX font and sprite, or the GDI font).
    void Release();
    // Direct3D device recovery: before and after the reset.
    void OnLostDevice();
    void OnResetDevice();

    // The text at (x, y); bNoSymbols draws the letters a to z as letters (the symbol cells are
    // drawn over them all the same when symbols are on).
    void DrawText(DDSURFACEDATA* lpDest, int x, int y, const char* lpText, int bNoSymbols = 0);
    // Formatted text of at most 255 characters.
    void DrawTextF(DDSURFACEDATA* lpDest, int x, int y, const char* lpFormat, ...) TS_PRINTF(5, 6);
    // The window box; x or y of 10000 centres it on the box image.
    void DrawBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h);
    // The text in a box; a width or height of 0 is measured from the text.
    void DrawTextInBox(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpText, int nIndent);
    void DrawTextInBoxColor(DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpText, int nIndent);
    // The character pass (hDC: DirectDraw only) and the symbol pass of DrawText.
    void DrawChars(DDSURFACEDATA* lpDest, HDC hDC, int x, int y, const char* lpText, int bSymbols);
    void DrawSymbols(DDSURFACEDATA* lpDest, int x, int y, const char* lpText);

    // Size of the box that DrawTextInBox measures for a text (without the indent).
    void MeasureText(const char* lpText, int* lpnWidth, int* lpnHeight);
    // The two measurements of a message window's text. MeasureGdi: with the font selected into the
    // device context, each line's extent (an empty line adds 20 dots); (0, 0) with Direct3D.
    // MeasureCells: each line's characters (a double-byte character is one cell, at most 511 bytes
    // a line) times the cell width, and the line height per line.
    void MeasureGdi(HDC hDC, const char* lpText, int* lpnWidth, int* lpnHeight);
    void MeasureCells(const char* lpText, int* lpnWidth, int* lpnHeight);
    // True when the symbol image has a surface to draw from.
    bool HasSymbolImage() const;
};

// Formatted text of at most 511 characters in a box, indent 0.
void DrawTextInBoxF(cFont* lpFont, DDSURFACEDATA* lpDest, int x, int y, int w, int h, const char* lpFormat, ...)
    TS_PRINTF(7, 8);

// Creates each font from its row; the images are rows of the standard surface table (a row outside
// the table gives no image). 1.
int CreateFonts(cFont* lpFonts, const FONTLOADDATA* lpRows, int nCount);
// Per font a blank surface ten cells wide and one line high with "0123456789" drawn into it. 1.
int CreateDigitSurfaces(DDSURFACEDATA* lpSurfaces, const BMPLOADDATA* lpRows, int nCount, cFont* lpFonts,
                        const FONTLOADDATA* lpFontRows);
// Clears a digit surface to the transparent colour and draws "0123456789" with the font.
void DrawDigits(DDSURFACEDATA* lpSD, cFont* lpFont);
// Draws the digits again where they were lost: Direct3D surfaces re-created blank by a device
// reset (their contents-lost flag is cleared), DirectDraw video-memory surfaces that were lost
// (restored first). 0 when a lost DirectDraw surface cannot be restored.
int RestoreDigitSurfaces(DDSURFACEDATA* lpSurfaces, int nCount, cFont* lpFonts);

// Every Direct3D font created, told of device loss and reset by the device recovery. The list
// outlives every font (fonts are globals of the Game shell, destroyed in no fixed order).
std::vector<cFont*>& DDFontList();
