// Fuzz target of the BMP reader: any bytes are decoded without reading outside them, and a decoded
// image goes through the pixel operations of the drawing surfaces (mirrored cells, masks).
#include "base/bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* lpData, size_t nSize)
{
    BMPIMAGE image;
    int nResult = BmpRead(lpData, nSize, image);
    std::string text;
    BmpFailureText(nResult, "fuzz.bmp", text);
    if (nResult != BMPREAD_OK) return 0;
    int32_t nBytes = image.nBitCount / 8;
    // Cell sizes from the first bytes: zero, inside or beyond the image.
    int32_t nCellWidth = nSize > 0 ? lpData[nSize - 1] % 40 : 0;
    int32_t nCellHeight = nSize > 1 ? lpData[nSize - 2] % 40 : 0;
    BmpMirrorCells(image.bits.data(), image.nWidth, image.nHeight, image.nStride, nBytes, nCellWidth, nCellHeight);
    std::vector<uint8_t> mask(image.bits.size());
    if (image.nBitCount == 8)
        BmpBuildMask8(image.bits.data(), mask.data(), image.nWidth, image.nHeight, image.nStride, 0, 15);
    else {
        BmpBuildMask24(image.bits.data(), mask.data(), image.nWidth, image.nHeight, image.nStride, 0, 255, 0);
        BmpBlackenColor24(image.bits.data(), image.nWidth, image.nHeight, image.nStride, 0, 255, 0);
    }
    return 0;
}
