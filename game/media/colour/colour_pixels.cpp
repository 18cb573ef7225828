/*
 * Blends pixels toward a colour and writes palette indices, working directly on the memory of
 * pixel views row by row. Both functions cut their writes to the view sizes and leave the
 * destination untouched, without any report, when the bit depth does not fit. Neither keeps state
 * between calls.
 */
#include "game/media/colour/colour_pixels.h"

#include <algorithm>

void DDFadePixels(const DDPIXELVIEW& dst, const DDPIXELVIEW& src, int nLevel, uint8_t r, uint8_t g, uint8_t b)
{
    const int w = std::min(dst.m_nWidth, src.m_nWidth);
    const int h = std::min(dst.m_nHeight, src.m_nHeight);
    // The two weights add up to 256, so the shift by 8 is the matching division and levels 0 to
    // 256 keep each channel in 0..255. Level 128, colour 0 and source 200 give 25600 >> 8 = 100.
    const int inv = 256 - nLevel;
    if (dst.m_nBitCount == 32 && src.m_nBitCount == 32) {
        for (int y = 0; y < h; y++) {
            uint8_t* d = reinterpret_cast<uint8_t*>(PixelRow32(dst, y));
            const uint8_t* s = reinterpret_cast<const uint8_t*>(PixelRow32(src, y));
            for (int x = 0; x < w; x++, d += 4, s += 4) {
                d[2] = static_cast<uint8_t>((r * inv + nLevel * s[2]) >> 8);
                d[1] = static_cast<uint8_t>((g * inv + nLevel * s[1]) >> 8);
                d[0] = static_cast<uint8_t>((b * inv + nLevel * s[0]) >> 8);
            }
        }
    } else if (dst.m_nBitCount == 16 && src.m_nBitCount == 16) {
        for (int y = 0; y < h; y++) {
            uint16_t* d = PixelRow16(dst, y);
            const uint16_t* s = PixelRow16(src, y);
            // Scaling a field to 0..255 and back truncates twice and would darken the picture; the
            // full level gives the snapshot itself.
            if (nLevel == 256) {
                // Raw values are copied, so the result is exact only when both views share one
                // field layout.
                for (int x = 0; x < w; x++) d[x] = s[x];
                continue;
            }
            for (int x = 0; x < w; x++) {
                const DDRGB8 c = Unpack16(src.m_Format, s[x]);
                d[x] = Pack16(dst.m_Format, (r * inv + nLevel * c.nRed) >> 8, (g * inv + nLevel * c.nGreen) >> 8,
                              (b * inv + nLevel * c.nBlue) >> 8);
            }
        }
    }
}

void DDCopyIndexedBitmap(const DDPIXELVIEW& dst, const uint8_t* lpBits, int nStride, int nWidth, int nHeight,
                         int nMirrorW, int nMirrorH)
{
    if (dst.m_nBitCount != 8) return;
    for (int y = 0; y < nHeight; y++) {
        const int ty = nMirrorH > 0 ? DDMirrorIndex(y, nMirrorH) : y;
        if (ty >= nHeight) break;
        // Skipped rather than ended: the first row of a mirrored cell lands at the cell's bottom,
        // so later rows may still fall inside the view.
        if (ty >= dst.m_nHeight) continue;
        const uint8_t* s = lpBits + static_cast<intptr_t>(nHeight - 1 - y) * nStride;
        uint8_t* d = PixelRow8(dst, ty);
        for (int x = 0; x < nWidth; x++) {
            // With cells of 4, columns 0 to 3 land on 3 to 0 and column 5 lands on 6.
            const int tx = nMirrorW > 0 ? DDMirrorIndex(x, nMirrorW) : x;
            if (tx >= nWidth) break;
            if (tx < dst.m_nWidth) d[tx] = s[x];
        }
    }
}
