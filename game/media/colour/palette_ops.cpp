/*
 * Computes on 256-entry palette tables and on the pixel values that stand for their colours. Fades
 * and rotations produce new tables; the conversions turn entries or a transparent colour into
 * pixels, and the read-back and index map go from pixels to entries again. The meaning of an
 * entry's three bytes depends on the screen mode, so a table must be used with the mode and
 * channel layout it was filled for. Nothing is kept between calls.
 */
#include "game/media/colour/palette_ops.h"

#include <algorithm>
#include <cstring>

uint8_t DDPaletteFlags(int i) { return (i >= 10 && i <= 245) ? DDPAL_RESERVED : DDPAL_EXPLICIT; }

void DDFadePalette(DDPALENTRY* lpOut, int nFirst, int nLast, int nLevel, uint8_t r, uint8_t g, uint8_t b,
                   const DDPALENTRY* lpSrc)
{
    const int f = std::max(nFirst, 0);
    const int l = std::min(nLast, DDPAL_COUNT - 1);
    // A range wholly outside the table, such as 300 to 400, becomes 300 to 255 here and leaves the
    // output untouched.
    if (l < f) return;
    const int inv = 256 - nLevel;
    for (int i = f; i <= l; i++) {
        const DDPALENTRY s = lpSrc[i];
        lpOut[i].b0 = static_cast<uint8_t>((r * inv + nLevel * s.b0) >> 8);
        lpOut[i].b1 = static_cast<uint8_t>((g * inv + nLevel * s.b1) >> 8);
        lpOut[i].b2 = static_cast<uint8_t>((b * inv + nLevel * s.b2) >> 8);
        // Set for every faded entry, even those that DDPaletteFlags calls explicit.
        lpOut[i].flags = DDPAL_RESERVED;
    }
}

void DDRotatePaletteEntries(DDPALENTRY* lpOut, int nFirst, int nLast, int nSteps, int nDirection,
                            const DDPALENTRY* lpSrc)
{
    DDPALENTRY old[DDPAL_COUNT];
    // The local copy is what allows output and source to be one table: the rotation would
    // otherwise read entries it has already overwritten.
    std::memcpy(old, lpSrc, sizeof(old));
    std::memcpy(lpOut, old, sizeof(old));
    const int f = std::max(nFirst, 0);
    const int l = std::min(nLast, DDPAL_COUNT - 1);
    // Tested after the copy, so a bad range or direction still delivers the unrotated table.
    if (l < f || (nDirection != 0 && nDirection != 1)) return;
    const int len = l - f + 1;
    // The remainder of a negative number is negative in C++, so the length is added and the
    // remainder taken again. For 10 entries and 3 steps down, -3 becomes 7: the first entry goes
    // to place 7 and the bottom three end at the top.
    const int shift = ((nDirection == 0 ? nSteps : -nSteps) % len + len) % len;
    for (int k = 0; k < len; k++) lpOut[f + (k + shift) % len] = old[f + k];
}

uint16_t DDEntryToPixel16(const DDPIXELFORMATDATA& fmt, const DDPALENTRY& e)
{
    // Bytes are masked, not scaled, so they must already be field values: with a maximum of 31, a
    // byte of 200 would become 8.
    const uint32_t v = ((e.b2 & static_cast<uint32_t>(fmt.nBlueMax)) << fmt.nBlueShift) |
                       ((e.b1 & static_cast<uint32_t>(fmt.nGreenMax)) << fmt.nGreenShift) |
                       ((e.b0 & static_cast<uint32_t>(fmt.nRedMax)) << fmt.nRedShift);
    return static_cast<uint16_t>(v);
}

uint32_t DDPaletteNumberToPixel(const DDPALENTRY* lpPalette, uint32_t n, bool bDirect3D, int nBpp,
                                const DDPIXELFORMATDATA& fmt, uint32_t dwTransARGB)
{
    if (n > 255) return 0;
    const DDPALENTRY& e = lpPalette[n];
    // Decided before the depth, so nBpp and fmt have no effect in Direct3D mode.
    if (bDirect3D) {
        if (n == 0) return dwTransARGB;
        return 0xFF000000u | (uint32_t{e.b0} << 16) | (uint32_t{e.b1} << 8) | e.b2;
    }
    switch (nBpp) {
    case 8: return n;
    case 16: return DDEntryToPixel16(fmt, e);
    default: return (uint32_t{e.b2} << 16) | (uint32_t{e.b1} << 8) | e.b0;
    }
}

uint32_t DDTransColor16(const DDPIXELFORMATDATA& fmt, uint8_t r, uint8_t g, uint8_t b)
{
    // Multiplying before dividing keeps the precision: 128 x 31 / 255 is 15, while dividing first
    // would give 0 for every channel below 255.
    const uint32_t v = (static_cast<uint32_t>(r * fmt.nRedMax / 255) << fmt.nRedShift) |
                       (static_cast<uint32_t>(g * fmt.nGreenMax / 255) << fmt.nGreenShift) |
                       (static_cast<uint32_t>(b * fmt.nBlueMax / 255) << fmt.nBlueShift);
    return v & 0xFFFFu;
}

uint32_t DDTransColor32(uint8_t r, uint8_t g, uint8_t b)
{
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
}

uint32_t DDTransOpaque(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | DDTransColor32(r, g, b); }

void DDReadPaletteFromPixels(DDPALENTRY* lpTable, const DDPIXELVIEW& view, bool bDirect3D)
{
    if (view.m_nBitCount != 16 && view.m_nBitCount != 32) return;
    for (int r = 0; r < 16; r++) {
        for (int c = 0; c < 16; c++) {
            // Tested per pixel, so a view that is too small still fills the entries it covers.
            if (!PixelInside(view, c, 8 + r)) continue;
            const uint32_t px = ReadPixel(view, c, 8 + r);
            DDPALENTRY& e = lpTable[16 * r + c];
            if (view.m_nBitCount == 16) {
                const DDPIXELFORMATDATA& f = view.m_Format;
                // The unscaled field is stored, which is the form DDEntryToPixel16 expects.
                e.b0 = static_cast<uint8_t>((px >> f.nRedShift) & static_cast<uint32_t>(f.nRedMax));
                e.b1 = static_cast<uint8_t>((px >> f.nGreenShift) & static_cast<uint32_t>(f.nGreenMax));
                e.b2 = static_cast<uint8_t>((px >> f.nBlueShift) & static_cast<uint32_t>(f.nBlueMax));
            } else if (bDirect3D) {
                e.b0 = static_cast<uint8_t>(px >> 16);
                e.b1 = static_cast<uint8_t>(px >> 8);
                e.b2 = static_cast<uint8_t>(px);
            } else {
                e.b0 = static_cast<uint8_t>(px);
                e.b1 = static_cast<uint8_t>(px >> 8);
                e.b2 = static_cast<uint8_t>(px >> 16);
            }
        }
    }
}

void DDBuildIndexMap16(uint8_t* lpMap, const DDPIXELVIEW& view, const DDPALENTRY* lpPalette,
                       const DDPIXELFORMATDATA& fmt)
{
    uint16_t values[DDPAL_COUNT];
    // Packed once up front, so the search for each pixel only compares ready values.
    for (int i = 0; i < DDPAL_COUNT; i++) values[i] = DDEntryToPixel16(fmt, lpPalette[i]);
    for (int y = 0; y < view.m_nHeight; y++) {
        const uint16_t* row = PixelRow16(view, y);
        // The map shares the view's row pitch, so it needs m_nPitch x height bytes, and bytes
        // beyond the width are not written.
        uint8_t* out = lpMap + static_cast<intptr_t>(y) * view.m_nPitch;
        for (int x = 0; x < view.m_nWidth; x++) {
            uint8_t index = 0;
            for (int i = 0; i < DDPAL_COUNT; i++) {
                // The lowest entry wins among duplicates. An index of 0 can mean either a match
                // with entry 0 or no match.
                if (values[i] == row[x]) {
                    index = static_cast<uint8_t>(i);
                    break;
                }
            }
            out[x] = index;
        }
    }
}

namespace {
void ChannelFromMask(uint32_t dwMask, int nBitCount, int& nShift, int& nMax)
{
    int n = 0;
    // Capped at 32 because shifting a 32-bit value by 32 or more is undefined; an empty mask would
    // otherwise run past that.
    const int limit = std::min(nBitCount, 32);
    while (n < limit && !(dwMask & (1u << n))) n++;
    nShift = n;
    // Mask 0x07E0 gives shift 5 and maximum 63. An empty mask gives the bit count as shift and
    // maximum 0.
    nMax = n < 32 ? static_cast<int>(dwMask >> n) : 0;
}
}  // namespace

DDPIXELFORMATDATA DDPixelFormatFromMasks(uint32_t dwRed, uint32_t dwGreen, uint32_t dwBlue, int nBitCount)
{
    DDPIXELFORMATDATA f = {};
    ChannelFromMask(dwRed, nBitCount, f.nRedShift, f.nRedMax);
    ChannelFromMask(dwGreen, nBitCount, f.nGreenShift, f.nGreenMax);
    ChannelFromMask(dwBlue, nBitCount, f.nBlueShift, f.nBlueMax);
    return f;
}
