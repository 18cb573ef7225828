/*
 * Turns BMP bytes into a top-down image and changes or masks pixel buffers that the caller owns. A
 * load by path first gathers the whole file in memory; BmpRead then checks headers, colour table
 * and row extent before it allocates and copies rows. The pixel functions keep no state and work
 * on a raw pointer and a stride, so the caller must supply buffers that cover every row. On the
 * same image BmpBuildMask24 has to run before BmpBlackenColor24, because blackening erases the
 * colour that the mask is found by.
 */
#include "base/bitmap.h"

#include "base/fs.h"

#include <algorithm>
#include <cstring>

namespace {

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 128 or more would be
    // shifted into the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

bool ReadWholeFile(const char* lpPath, std::vector<uint8_t>& bytes)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    uint8_t buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    // fread gives 0 both at the end of the file and on an error, so only ferror tells them apart.
    // An empty file counts as read and leaves the vector empty.
    bool bOk = !ferror(fp);
    fclose(fp);
    return bOk;
}

void SwapPixels(uint8_t* a, uint8_t* b, int32_t nBytes)
{
    for (int32_t i = 0; i < nBytes; i++) std::swap(a[i], b[i]);
}

// Mirrors the rectangle (x, y, w, h) left to right and/or top to bottom.
void MirrorRect(uint8_t* lpBits, int32_t nStride, int32_t nBytes, int32_t x, int32_t y, int32_t w, int32_t h,
                bool bHorizontal, bool bVertical)
{
    if (bVertical) {
        // Stopping at half the height keeps rows from being swapped back. With h = 5 rows 0 and 4,
        // then 1 and 3 change places, and row 2 stays.
        for (int32_t r = 0; r < h / 2; r++) {
            uint8_t* top = lpBits + static_cast<size_t>(y + r) * nStride + static_cast<size_t>(x) * nBytes;
            uint8_t* bottom = lpBits + static_cast<size_t>(y + h - 1 - r) * nStride + static_cast<size_t>(x) * nBytes;
            for (int32_t i = 0; i < w * nBytes; i++) std::swap(top[i], bottom[i]);
        }
    }
    if (bHorizontal) {
        for (int32_t r = 0; r < h; r++) {
            uint8_t* row = lpBits + static_cast<size_t>(y + r) * nStride + static_cast<size_t>(x) * nBytes;
            // Whole pixels change places, not single bytes, so the blue, green, red order inside a
            // 24-bit pixel survives.
            for (int32_t c = 0; c < w / 2; c++) SwapPixels(row + c * nBytes, row + (w - 1 - c) * nBytes, nBytes);
        }
    }
}

}  // namespace

int64_t BmpStride(int64_t nWidth, int32_t nBitCount)
{
    if (nWidth <= 0 || nBitCount <= 0) return 0;
    // Rounds the bits up to whole 32-bit units. Width 5 at 24 bits: (120 + 31) / 32 = 4 units, so
    // 16 bytes for 15 bytes of pixels.
    int64_t nStride = (nWidth * nBitCount + 31) / 32 * 4;
    return nStride > INT32_MAX ? 0 : nStride;
}

int BmpRead(const void* lpData, size_t nSize, BMPIMAGE& image)
{
    // Cleared before any check, so a failure leaves no size or pixels of an earlier image. The
    // colour table may already be filled when a later check fails.
    image = BMPIMAGE();
    const uint8_t* p = static_cast<const uint8_t*>(lpData);
    // This must come before the header fields are read; it also keeps the later subtraction of the
    // header size from wrapping below zero.
    if (!p || nSize < BMP_FILE_HEADER + BMP_INFO_HEADER) return BMPREAD_CANNOT_READ;
    const uint8_t* info = p + BMP_FILE_HEADER;
    // Read as signed, so that a negative height, which marks top-down rows, is caught by the test
    // for values of 0 or less.
    int32_t nWidth = static_cast<int32_t>(Get32(info + 4));
    int32_t nHeight = static_cast<int32_t>(Get32(info + 8));
    uint16_t nBitCount = Get16(info + 14);
    uint32_t nCompression = Get32(info + 16);
    uint32_t nClrUsed = Get32(info + 32);
    if (p[0] != 'B' || p[1] != 'M' || Get32(info) != BMP_INFO_HEADER) return BMPREAD_UNSUPPORTED;
    if (nBitCount != 8 && nBitCount != 24) return BMPREAD_UNSUPPORTED;
    // Only bottom-up rows without compression; an 8-bit file carries exactly 256 colours.
    if (nCompression != 0 || nWidth <= 0 || nHeight <= 0) return BMPREAD_UNSUPPORTED;
    // A count of 0 stands for the full table of 256 entries.
    if (nBitCount == 8 && nClrUsed != 0 && nClrUsed != 256) return BMPREAD_UNSUPPORTED;

    size_t nHeaders = BMP_FILE_HEADER + BMP_INFO_HEADER;
    if (nBitCount == 8) {
        if (nSize - nHeaders < BMP_COLOR_TABLE) return BMPREAD_CANNOT_READ;
        for (int i = 0; i < 256; i++) {
            const uint8_t* c = p + nHeaders + i * 4;
            image.colors[i] = BMPCOLOR{c[0], c[1], c[2], c[3]};
        }
        nHeaders += BMP_COLOR_TABLE;
    }
    // The rows start where the file header says: writers may put a colour table or a gap before
    // them. The offset must not point into the headers or the 8-bit table.
    uint64_t nPos = Get32(p + 10);
    // The smallest offset is 54 for 24 bits and 1078 (54 + 1024) for 8 bits. Refusing offsets past
    // the end keeps nSize - nPos from wrapping in the row check.
    if (nPos < nHeaders || nPos > nSize) return BMPREAD_CANNOT_READ;
    // Stride and height each stay within 31 bits, so their 64-bit product cannot overflow.
    int64_t nStride = BmpStride(nWidth, nBitCount);
    // The rows must all be in the file before anything is allocated for them.
    if (nStride == 0 || static_cast<uint64_t>(nStride) * static_cast<uint64_t>(nHeight) > nSize - nPos)
        return BMPREAD_CANNOT_READ;

    image.nWidth = nWidth;
    image.nHeight = nHeight;
    image.nBitCount = nBitCount;
    image.nStride = static_cast<int32_t>(nStride);
    image.bits.resize(static_cast<size_t>(nStride) * static_cast<size_t>(nHeight));
    // The first file row is the bottom row.
    for (int32_t r = 0; r < nHeight; r++) {
        const uint8_t* src = p + nPos + static_cast<size_t>(r) * static_cast<size_t>(nStride);
        // With a height of 3, file row 0 lands in image row 2 and file row 2 in image row 0.
        uint8_t* dst = image.bits.data() + static_cast<size_t>(nHeight - 1 - r) * static_cast<size_t>(nStride);
        memcpy(dst, src, static_cast<size_t>(nStride));
    }
    return BMPREAD_OK;
}

int BmpReadFile(const char* lpPath, BMPIMAGE& image)
{
    // Needed here as well, since BmpRead is not reached when the file cannot be read.
    image = BMPIMAGE();
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(lpPath, bytes)) return BMPREAD_CANNOT_READ;
    return BmpRead(bytes.data(), bytes.size(), image);
}

// The returned pointer belongs to text and holds only until that string is changed or destroyed. A
// result that is no failure gives an empty text.
const char* BmpFailureText(int nResult, const char* lpPath, std::string& text)
{
    if (nResult == BMPREAD_UNSUPPORTED)
        text = std::string(lpPath) + " の読み込みに失敗しました！\n256色と24bit色以外の形式には対応していません。";
    else if (nResult == BMPREAD_CANNOT_READ)
        text = std::string(lpPath) + " が読み込めません！";
    else
        text.clear();
    return text.c_str();
}

bool BmpReadPalette(const char* lpPath, BMPCOLOR palette[256])
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    uint8_t buf[BMP_FILE_HEADER + BMP_INFO_HEADER + BMP_COLOR_TABLE];
    size_t n = fread(buf, 1, sizeof buf, fp);
    fclose(fp);
    // The palette is written only after all 1078 bytes have arrived, so a failure leaves the
    // caller's entries untouched.
    if (n != sizeof buf) return false;
    for (int i = 0; i < 256; i++) {
        const uint8_t* c = buf + BMP_FILE_HEADER + BMP_INFO_HEADER + i * 4;
        palette[i] = BMPCOLOR{c[0], c[1], c[2], c[3]};
    }
    return true;
}

void BmpMirrorCells(uint8_t* lpBits, int32_t nWidth, int32_t nHeight, int32_t nStride, int32_t nBytes,
                    int32_t nCellWidth, int32_t nCellHeight)
{
    if (!lpBits || nWidth <= 0 || nHeight <= 0) return;
    if (nCellWidth > 0 && nCellHeight > 0) {
        // The division drops partial cells: a width of 100 with cells of 32 gives 3 columns, and
        // pixels 96 to 99 are left alone. A cell larger than the image gives none.
        for (int32_t cy = 0; cy < nHeight / nCellHeight; cy++)
            for (int32_t cx = 0; cx < nWidth / nCellWidth; cx++)
                MirrorRect(lpBits, nStride, nBytes, cx * nCellWidth, cy * nCellHeight, nCellWidth, nCellHeight, true,
                           true);
    } else if (nCellWidth > 0) {
        // The full image height serves as the cell height, so each column is mirrored in one call.
        for (int32_t cx = 0; cx < nWidth / nCellWidth; cx++)
            MirrorRect(lpBits, nStride, nBytes, cx * nCellWidth, 0, nCellWidth, nHeight, true, false);
    } else if (nCellHeight > 0) {
        for (int32_t cy = 0; cy < nHeight / nCellHeight; cy++)
            MirrorRect(lpBits, nStride, nBytes, 0, cy * nCellHeight, nWidth, nCellHeight, false, true);
    }
}

void BmpBuildMask8(const uint8_t* lpImage, uint8_t* lpMask, int32_t nWidth, int32_t nHeight, int32_t nStride,
                   uint8_t nTransparentIndex, uint8_t nMaskIndex)
{
    for (int32_t y = 0; y < nHeight; y++) {
        const uint8_t* src = lpImage + static_cast<size_t>(y) * nStride;
        uint8_t* dst = lpMask + static_cast<size_t>(y) * nStride;
        // Image and mask share one stride. Only the nWidth pixels are written, so the mask's
        // padding bytes keep their old content.
        for (int32_t x = 0; x < nWidth; x++) dst[x] = src[x] == nTransparentIndex ? 255 : nMaskIndex;
    }
}

void BmpBuildMask24(const uint8_t* lpImage, uint8_t* lpMask, int32_t nWidth, int32_t nHeight, int32_t nStride,
                    uint8_t r, uint8_t g, uint8_t b)
{
    for (int32_t y = 0; y < nHeight; y++) {
        const uint8_t* src = lpImage + static_cast<size_t>(y) * nStride;
        uint8_t* dst = lpMask + static_cast<size_t>(y) * nStride;
        for (int32_t x = 0; x < nWidth; x++) {
            // The bytes lie as blue, green, red, the reverse of the parameter order. The match is
            // exact in all three.
            bool bClear = src[x * 3] == b && src[x * 3 + 1] == g && src[x * 3 + 2] == r;
            memset(dst + x * 3, bClear ? 0xFF : 0x00, 3);
        }
    }
}

void BmpBlackenColor24(uint8_t* lpImage, int32_t nWidth, int32_t nHeight, int32_t nStride, uint8_t r, uint8_t g,
                       uint8_t b)
{
    // Works in place and leaves row padding alone.
    for (int32_t y = 0; y < nHeight; y++) {
        uint8_t* row = lpImage + static_cast<size_t>(y) * nStride;
        for (int32_t x = 0; x < nWidth; x++)
            if (row[x * 3] == b && row[x * 3 + 1] == g && row[x * 3 + 2] == r) memset(row + x * 3, 0, 3);
    }
}
