// The project's BMP reader and the pixel operations that the drawing surfaces apply to loaded
// images (mirrored cells, transparency masks). Only uncompressed bottom-up bitmaps with a 40-byte
// information header are read: 8 bits per pixel with a 256-entry colour table, or 24 bits.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One colour-table entry as stored in the file (blue, green, red, reserved).
struct BMPCOLOR {
    uint8_t b, g, r, reserved;
};

// Description of a bitmap to load; the Editor keeps its standard bitmaps in a table of these.
struct BITMAPLOADDATA {
    char szPath[260];        // the file; "E" means no file: an empty surface of the size below
    int32_t nBitCount;       // bits per pixel of an empty surface
    int32_t nMask;           // build a mask for transparent copies
    int32_t nMirrorWidth;    // mirror cell width, 0 = none
    int32_t nMirrorHeight;   // mirror cell height, 0 = none
    int32_t nWidth;          // size of an empty surface
    int32_t nHeight;
};

// A decoded image: rows from top to bottom, each nStride bytes (padded to a multiple of 4).
struct BMPIMAGE {
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nBitCount = 0;      // 8 or 24
    int32_t nStride = 0;
    BMPCOLOR colors[256] = {};  // the file's colour table (8 bits only)
    std::vector<uint8_t> bits;
};

// Results of the reader.
enum {
    BMPREAD_OK = 0,
    BMPREAD_CANNOT_READ = 1,  // missing file, or a file cut short
    BMPREAD_UNSUPPORTED = 2,  // not an 8-bit or 24-bit uncompressed bottom-up bitmap
};

enum { BMP_FILE_HEADER = 14, BMP_INFO_HEADER = 40, BMP_COLOR_TABLE = 256 * 4 };

// Bytes of one row of pixels, padded to a multiple of 4; 0 when it would not fit in 32 bits.
int64_t BmpStride(int64_t nWidth, int32_t nBitCount);

// Decodes a whole file image. The rows are read from the offset that the file header gives (it
// may leave a colour table or a gap before them); an offset inside the headers (or the 8-bit
// colour table) or rows that do not all fit after it make the file unreadable. Never reads
// outside the given bytes.
int BmpRead(const void* lpData, size_t nSize, BMPIMAGE& image);
// Reads the file (a project path) and decodes it.
int BmpReadFile(const char* lpPath, BMPIMAGE& image);
// The text the programs show for a failed read of the path.
const char* BmpFailureText(int nResult, const char* lpPath, std::string& text);

// Reads the 256-entry colour table that follows the two headers of a BMP file; false when the
// file cannot be opened or is too short to hold one.
bool BmpReadPalette(const char* lpPath, BMPCOLOR palette[256]);

// Mirrors the pixels cell by cell in place (rows top to bottom, nStride bytes each, nBytes per
// pixel): with both cell sizes every cell left to right and top to bottom; with only a width every
// column of cells left to right; with only a height every row of cells top to bottom. Pixels
// beyond the last whole cell stay as they are.
void BmpMirrorCells(uint8_t* lpBits, int32_t nWidth, int32_t nHeight, int32_t nStride, int32_t nBytes,
                    int32_t nCellWidth, int32_t nCellHeight);

// 8-bit mask: 255 where the image holds the transparent index, the mask index elsewhere.
void BmpBuildMask8(const uint8_t* lpImage, uint8_t* lpMask, int32_t nWidth, int32_t nHeight, int32_t nStride,
                   uint8_t nTransparentIndex, uint8_t nMaskIndex);
// 24-bit mask: white where the pixel has the transparent colour, black elsewhere.
void BmpBuildMask24(const uint8_t* lpImage, uint8_t* lpMask, int32_t nWidth, int32_t nHeight, int32_t nStride,
                    uint8_t r, uint8_t g, uint8_t b);
// 24 bits: pixels of the transparent colour become black, so that an AND-then-OR copy leaves the
// background visible there.
void BmpBlackenColor24(uint8_t* lpImage, int32_t nWidth, int32_t nHeight, int32_t nStride, uint8_t r, uint8_t g,
                       uint8_t b);
