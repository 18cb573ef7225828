/*
 * Describes how each chip surface is loaded and builds composed sheets over plain pixel rows.
 * ChipSurfaceLoadData copies a row of s_ChipTable and puts in the project's own file name for the
 * two backgrounds; WorldBackLoadData does the same for the world map's from a given path. The
 * Compose functions work out cell positions and leave the copying to CopyPixelRect, which clips to
 * both images, so a source that is too small leaves part of the target as it was.
 */
#include "editor/shell/chip_sheets.h"

#include "base/strings.h"
#include "model/stage/stage.h"
#include "model/worldmap/worldmap.h"

#include <cstring>

namespace {

// Columns: file ("E": an empty surface), bits of an empty surface, masked, mirror cell width and
// height, size of an empty surface. The character sheets fill two surfaces each: as stored, then
// mirrored per 32-dot cell.
const BITMAPLOADDATA s_ChipTable[CHIP_SURFACE_COUNT] = {
    {"bmp\\Back.bmp", 0, 0, 0, 0, 0, 0},            // 0 (the stage's first background layer)
    {"bmp\\Block.bmp", 0, 0, 0, 0, 0, 0},           // 1
    {"bmp\\Character1.bmp", 0, 1, 0, 0, 0, 0},      // 2
    {"bmp\\Character1.bmp", 0, 1, 32, 0, 0, 0},     // 3
    {"bmp\\Character2.bmp", 0, 1, 0, 0, 0, 0},      // 4
    {"bmp\\Character2.bmp", 0, 1, 32, 0, 0, 0},     // 5
    {"bmp\\Character3.bmp", 0, 1, 0, 0, 0, 0},      // 6
    {"bmp\\Character3.bmp", 0, 1, 32, 0, 0, 0},     // 7
    {"bmp\\Character4.bmp", 0, 1, 0, 0, 0, 0},      // 8
    {"bmp\\Character4.bmp", 0, 1, 32, 0, 0, 0},     // 9
    {"bmp\\Character5.bmp", 0, 1, 0, 0, 0, 0},      // 10
    {"bmp\\Character5.bmp", 0, 1, 32, 0, 0, 0},     // 11
    {"bmp\\Character6.bmp", 0, 1, 0, 0, 0, 0},      // 12
    {"bmp\\Character6.bmp", 0, 1, 32, 0, 0, 0},     // 13
    {"bmp\\Character7.bmp", 0, 1, 0, 0, 0, 0},      // 14
    {"bmp\\Character7.bmp", 0, 1, 32, 0, 0, 0},     // 15
    {"bmp\\Character8.bmp", 0, 1, 0, 0, 0, 0},      // 16
    {"bmp\\Character8.bmp", 0, 1, 32, 0, 0, 0},     // 17
    {"bmp\\Item.bmp", 0, 1, 0, 0, 0, 0},            // 18
    {"bmp\\Item_Mini.bmp", 0, 1, 0, 0, 0, 0},       // 19
    {"bmp\\Shot.bmp", 0, 1, 0, 0, 0, 0},            // 20
    {"bmp\\Mark.bmp", 0, 1, 0, 0, 0, 0},            // 21
    {"bmp\\WorldBack.bmp", 0, 0, 0, 0, 0, 0},       // 22 (the world map's background)
    {"bmp\\WorldMapChip.bmp", 0, 1, 0, 0, 0, 0},    // 23
    {"bmp\\WorldEvent.bmp", 0, 1, 0, 0, 0, 0},      // 24
    {"bmp\\Symbol.bmp", 0, 1, 0, 0, 0, 0},          // 25
    {"bmp\\Accessory.bmp", 0, 1, 0, 0, 0, 0},       // 26
    {"E", 8, 1, 0, 0, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT},  // 27 block sheet copy
    {"E", 8, 1, 0, 0, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT},  // 28 character strip
    {"E", 8, 1, 0, 0, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT},  // 29 item strip
    {"E", 8, 1, 0, 0, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT},  // 30 shot cells
    {"E", 8, 1, 0, 0, CHIP_SHEET_WIDTH, CHIP_SHEET_HEIGHT},  // 31 mark sheet copy
};

// The 30 shots of a source column are folded into two target columns of 15, so 4 source columns
// take 4 * 2 * 32 = 256 dots across and 15 * 32 = 480 down, exactly the size of a derived sheet.
enum { SHOT_COLUMNS = 4, SHOT_CELLS = 30, SHOT_CELLS_PER_COLUMN = 15, SHOT_SIZE = 16 };

}  // namespace

const BITMAPLOADDATA& ChipSurfaceTable(int32_t n)
{
    // A number outside the table, such as -1 or 32, gives the last row, so the reference is always
    // valid.
    if (n < 0 || n >= CHIP_SURFACE_COUNT) n = CHIP_SURFACE_COUNT - 1;
    return s_ChipTable[n];
}

bool ChipSurfaceLoadData(int32_t n, const cEdStage& stage, const cEdWorldMap& worldMap, BITMAPLOADDATA& data)
{
    if (n < 0 || n >= CHIP_SURFACE_COUNT) return false;
    data = s_ChipTable[n];
    const std::string* lpName = nullptr;
    static const std::string s_noName;
    // s_noName lets a stage without background layers leave by the same test as an empty file
    // name. lpName stays null for the surfaces that keep their table name.
    if (n == CHIP_BACK) lpName = stage.m_vBack.empty() ? &s_noName : &stage.m_vBack[0].m_strFileName;
    if (n == CHIP_WORLD_BACK) lpName = &worldMap.m_strBackPicture;
    if (!lpName) return true;
    // A name the buffer cannot hold would name another file.
    if (lpName->empty() || lpName->size() >= sizeof data.szPath) return false;
    CopyInto(data.szPath, sizeof data.szPath, lpName->c_str());
    return true;
}

bool IsOptionalChipSurface(int32_t n) { return n == CHIP_BACK || n == CHIP_WORLD_BACK; }

// Defined after s_ChipTable in the same file, so the table is initialised before it is read here.
std::string g_strWorldBackPath = s_ChipTable[CHIP_WORLD_BACK].szPath;

bool WorldBackLoadData(const std::string& path, BITMAPLOADDATA& data)
{
    // A name the buffer cannot hold would name another file.
    if (path.empty() || path.size() >= sizeof data.szPath) return false;
    data = s_ChipTable[CHIP_WORLD_BACK];
    CopyInto(data.szPath, sizeof data.szPath, path.c_str());
    return true;
}

void FillPixelRows(PIXELROWS& dst, uint8_t nValue)
{
    if (!dst.lpBits || dst.nWidth <= 0) return;
    // Only the pixels are set; padding bytes up to nStride keep their values. With 3 bytes a pixel
    // every channel gets nValue.
    const size_t nRow = static_cast<size_t>(dst.nWidth) * static_cast<size_t>(dst.nBytes);
    for (int32_t y = 0; y < dst.nHeight; y++)
        std::memset(dst.lpBits + static_cast<size_t>(y) * static_cast<size_t>(dst.nStride), nValue, nRow);
}

void CopyPixelRect(PIXELROWS& dst, int32_t dx, int32_t dy, const PIXELROWS& src, int32_t sx, int32_t sy, int32_t w,
                   int32_t h)
{
    if (!dst.lpBits || !src.lpBits || dst.nBytes != src.nBytes) return;
    // Clip the left and top edges of both images, then the right and bottom ones.
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    // Each cut shortens the size and moves the other image's start by the same amount: dx = -8, sx
    // = 0, w = 32 has become dx = 0, sx = 8, w = 24. Cutting the source only raises dx, so it
    // stays at 0 or more.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    if (dx >= dst.nWidth || sx >= src.nWidth || dy >= dst.nHeight || sy >= src.nHeight) return;
    if (w > dst.nWidth - dx) w = dst.nWidth - dx;
    if (w > src.nWidth - sx) w = src.nWidth - sx;
    if (h > dst.nHeight - dy) h = dst.nHeight - dy;
    if (h > src.nHeight - sy) h = src.nHeight - sy;
    if (w <= 0 || h <= 0) return;
    const size_t nBytes = static_cast<size_t>(dst.nBytes);
    for (int32_t y = 0; y < h; y++) {
        uint8_t* lpTo = dst.lpBits + static_cast<size_t>(dy + y) * static_cast<size_t>(dst.nStride) +
                        static_cast<size_t>(dx) * nBytes;
        const uint8_t* lpFrom = src.lpBits + static_cast<size_t>(sy + y) * static_cast<size_t>(src.nStride) +
                                static_cast<size_t>(sx) * nBytes;
        // memmove allows source and target to overlap within a row when both are the same image.
        std::memmove(lpTo, lpFrom, static_cast<size_t>(w) * nBytes);
    }
}

void ComposeCharaStrip(PIXELROWS& dst, const PIXELROWS* const lpCharas[CHARA_SHEET_COUNT])
{
    // The eight 32-dot columns fill 256 dots; the height asked for is the target's and is cut to
    // the sheet's.
    for (int32_t j = 0; j < CHARA_SHEET_COUNT; j++)
        if (lpCharas[j]) CopyPixelRect(dst, CHIP_CELL * j, 0, *lpCharas[j], 0, 0, CHIP_CELL, dst.nHeight);
}

void ComposeItemStrip(PIXELROWS& dst, const PIXELROWS& item)
{
    for (int32_t j = 0; j < CHARA_SHEET_COUNT; j++)
        CopyPixelRect(dst, CHIP_CELL * j, 0, item, 2 * CHIP_CELL * j, 0, CHIP_CELL, dst.nHeight);
}

void ComposeShotCells(PIXELROWS& dst, const PIXELROWS& shot)
{
    // The inset is (32 - 16) / 2 = 8: j = 1, k = 17 goes from (32, 272) to (104, 72).
    const int32_t nInset = (CHIP_CELL - SHOT_SIZE) / 2;
    for (int32_t j = 0; j < SHOT_COLUMNS; j++)
        for (int32_t k = 0; k < SHOT_CELLS; k++)
            CopyPixelRect(dst, CHIP_CELL * (k / SHOT_CELLS_PER_COLUMN) + 2 * CHIP_CELL * j + nInset,
                          CHIP_CELL * (k % SHOT_CELLS_PER_COLUMN) + nInset, shot, CHIP_CELL * j, SHOT_SIZE * k,
                          SHOT_SIZE, SHOT_SIZE);
}

int32_t CharaExcMirrorWidth(const cEdBmp_CharaExc& entry)
{
    // A giant flag with a size below 1 falls back to 32 dots; size 3 gives 96.
    if (!entry.m_bGiant || entry.m_nGiantSize < 1) return CHIP_CELL;
    return entry.m_nGiantSize * CHIP_CELL;
}
