/*
 * Turns a graphic number into one rectangle copy from a chip sheet and carries it out on a canvas.
 * The entry functions pass their fields to DrawChip, which has LocateChip choose sheet, source
 * cell and target, and then adds the mark if wanted. Locating is kept apart from drawing:
 * LocateChip and LocateMarkChip only read sheet sizes and fill a CHIPCOPY, and Draw alone calls
 * CopyChip. Every located copy passes through Place, which turns down a source that does not lie
 * wholly on its sheet.
 */
#include "editor/shell/chip_draw.h"

#include "model/database/database.h"
#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

namespace {

enum {
    CELLS_A_COLUMN = 15,       // cells of a sheet column
    SHOT_CELLS_A_COLUMN = 30,  // 16 x 16 cells of a shot sheet column
    CHARA_MIRROR_COLUMN = 20,  // columns from here on lie on the mirrored character surface
    EXC_CELLS_A_ROW = 16,
    EXC_GIANT_MAX = 16,        // a larger cell size leaves no cell on a row
};

// The copy, when its source lies wholly on an existing sheet.
bool Place(const cViewCanvas& canvas, int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx,
           int32_t dy, int32_t dw, int32_t dh, CHIPCOPY& copy)
{
    // Only the source is checked; the target may reach past the canvas. copy is written on success
    // only, so callers read it only after true.
    int32_t nWidth = 0, nHeight = 0;
    if (!canvas.SheetSize(nSheet, nWidth, nHeight)) return false;
    // 64-bit sums: columns come from 16-bit data plus offsets.
    if (sx < 0 || sy < 0 || static_cast<int64_t>(sx) + sw > nWidth || static_cast<int64_t>(sy) + sh > nHeight)
        return false;
    copy = {nSheet, sx, sy, sw, sh, dx, dy, dw, dh};
    return true;
}

// A 32 x 32 source cell drawn full size or shrunk into the upper right quarter.
bool PlaceCell(const cViewCanvas& canvas, int32_t nSheet, int32_t sx, int32_t sy, int32_t nSize, int32_t x, int32_t y,
               bool bHalf, CHIPCOPY& copy)
{
    if (bHalf) return Place(canvas, nSheet, sx, sy, nSize, nSize, x + 16, y, 16, 16, copy);
    return Place(canvas, nSheet, sx, sy, nSize, nSize, x, y, 32, 32, copy);
}

bool LocateCharaExc(const cViewCanvas& canvas, int32_t x, int32_t y, int32_t d, int32_t nCell, int32_t nFacing,
                    bool bHalf, CHIPCOPY& copy)
{
    const cVector<cEdBmp_CharaExc>& list = g_EdDatabase.m_vBmp_CharaExc;
    if (d >= list.Count() || nCell < 0) return false;
    const cEdBmp_CharaExc& bmp = list[d];
    int32_t s = 1;
    if (bmp.m_bGiant) {
        s = bmp.m_nGiantSize;
        // Below 1 the division for nPerRow could be by zero; above 16 nPerRow would be 0 and break
        // the modulo.
        if (s < 1 || s > EXC_GIANT_MAX) return false;
    }
    // At giant size 3 a row holds 16 / 3 = 5 cells of 96 dots, so cell 7 lies at (192, 96) and is
    // scaled to the 32 x 32 target.
    const int32_t nPerRow = EXC_CELLS_A_ROW / s;
    const int32_t nSize = CHIP_CELL * s;
    const int64_t sx = static_cast<int64_t>(nCell % nPerRow) * nSize;
    const int64_t sy = static_cast<int64_t>(nCell / nPerRow) * nSize;
    // nCell can be as large as INT32_MAX / 32, which times a 512-dot cell leaves 32 bits; hence
    // the 64-bit product and this limit before the casts.
    if (sy > INT32_MAX - nSize) return false;
    const int32_t nSheet = CharaExcSheet(2 * d + nFacing);
    return PlaceCell(canvas, nSheet, static_cast<int32_t>(sx), static_cast<int32_t>(sy), nSize, x, y, bHalf, copy);
}

}  // namespace

int32_t CharaColumnOffset(const cEdChara& entry)
{
    const cVector<cEdAnimeSet>& sets = g_EdDatabase.m_vAnimeSet;
    if (entry.m_nAnimeSet < 0 || entry.m_nAnimeSet >= sets.Count()) return 0;
    const cEdAnimeSet& set = sets[entry.m_nAnimeSet];
    int32_t nOffset = 0;
    if (entry.m_nFlight != 0) nOffset += set.m_nFlyOffset;
    if (entry.m_bBlock) nOffset += set.m_nBlockOffset;
    if (entry.m_nInvincible != 0) nOffset += set.m_nInvincibleOffset;
    return nOffset;
}

bool LocateChip(const cViewCanvas& canvas, int32_t x, int32_t y, int32_t nEntryKind, int32_t nSheetKind,
                int32_t d, int32_t e, const cEdChara* lpChara, bool bHalf, CHIPCOPY& copy)
{
    if (d <= 0 || d > INT16_MAX) return false;  // the data holds 16-bit numbers
    // Graphics run down the sheet, 15 to a column: 47 is column 3, row 2, so r is 64 and a block's
    // source is (96, 64).
    const int32_t nColumn = d / CELLS_A_COLUMN;
    const int32_t r = CHIP_CELL * (d % CELLS_A_COLUMN);
    const bool bChara = nEntryKind == CHIP_ENTRY_CHARA && lpChara;
    const int32_t nFacing = bChara ? lpChara->m_bFaceRight : 0;
    if (nFacing != 0 && nFacing != 1) return false;
    // The cell within a character or exception bitmap, in 64 bits until it is known to fit.
    int64_t nCell = e;
    if (bChara) nCell += CharaColumnOffset(*lpChara);
    // Tested for every sheet kind, even those that do not use the cell; the upper limit keeps
    // CHIP_CELL * nCell within 32 bits.
    if (nCell < 0 || nCell > INT32_MAX / CHIP_CELL) return false;

    switch (nSheetKind) {
    case CHIP_KIND_BLOCK:
        return PlaceCell(canvas, CHIP_BLOCK, CHIP_CELL * nColumn, r, CHIP_CELL, x, y, bHalf, copy);
    case CHIP_KIND_CHARA: {
        if (nColumn >= CHARA_SHEET_COUNT) return false;
        // Sheets come in pairs, stored then mirrored. With a character entry the facing picks one;
        // without it columns from 20 on mean the mirrored sheet, so cell 23 becomes column 3
        // there.
        int32_t nSheet = CHIP_CHARA + 2 * nColumn;
        int32_t sx = CHIP_CELL * static_cast<int32_t>(nCell);
        if (bChara) {
            nSheet += nFacing;
        } else if (nCell >= CHARA_MIRROR_COLUMN) {
            nSheet += 1;
            sx -= CHIP_CELL * CHARA_MIRROR_COLUMN;
        }
        return PlaceCell(canvas, nSheet, sx, r, CHIP_CELL, x, y, bHalf, copy);
    }
    case CHIP_KIND_ITEM:
        if (bHalf)
            return Place(canvas, CHIP_ITEM_MINI, CHIP_CELL * nColumn, 16 * (d % CELLS_A_COLUMN), 16, 16, x + 16, y, 16,
                         16, copy);
        return Place(canvas, CHIP_ITEM, 2 * CHIP_CELL * nColumn, r, CHIP_CELL, CHIP_CELL, x, y, 32, 32, copy);
    case CHIP_KIND_SHOT: {
        // Shots are 16 dots high, 30 to a column, with columns 32 dots apart: 47 gives (32, 272).
        // The picture is centred in its cell, or at half size in the upper right quarter.
        const int32_t sx = CHIP_CELL * (d / SHOT_CELLS_A_COLUMN), sy = 16 * (d % SHOT_CELLS_A_COLUMN);
        if (bHalf) return Place(canvas, CHIP_SHOT, sx, sy, 16, 16, x + 20, y + 4, 8, 8, copy);
        return Place(canvas, CHIP_SHOT, sx, sy, 16, 16, x + 8, y + 8, 16, 16, copy);
    }
    case CHIP_KIND_CHARA_EXC:
        return LocateCharaExc(canvas, x, y, d, static_cast<int32_t>(nCell), nFacing, bHalf, copy);
    default: return false;
    }
}

bool LocateMarkChip(const cViewCanvas& canvas, int32_t x, int32_t y, int32_t nMark, bool bHalf, CHIPCOPY& copy)
{
    // Mark 0 is a real cell, unlike graphic 0.
    if (nMark < 0 || nMark > INT16_MAX) return false;
    return PlaceCell(canvas, CHIP_MARK, CHIP_CELL * (nMark / CELLS_A_COLUMN), CHIP_CELL * (nMark % CELLS_A_COLUMN), CHIP_CELL, x, y,
                     bHalf, copy);
}

namespace {

void Draw(cViewCanvas& canvas, const CHIPCOPY& c)
{
    canvas.CopyChip(c.nSheet, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh);
}

}  // namespace

void DrawMarkChip(cViewCanvas& canvas, int32_t x, int32_t y, int32_t nMark, bool bHalf)
{
    CHIPCOPY copy;
    if (LocateMarkChip(canvas, x, y, nMark, bHalf, copy)) Draw(canvas, copy);
}

void DrawChip(cViewCanvas& canvas, int32_t x, int32_t y, int32_t nEntryKind, int32_t nSheetKind, int32_t nGraphic,
              int32_t nSecond, const cEdChara* lpChara, int32_t bMark, int32_t nMark, bool bHalf)
{
    if (nGraphic <= 0) return;
    CHIPCOPY copy;
    if (LocateChip(canvas, x, y, nEntryKind, nSheetKind, nGraphic, nSecond, lpChara, bHalf, copy)) Draw(canvas, copy);
    // The mark is drawn last, over the chip, and also when LocateChip found nothing to copy.
    if (bMark) DrawMarkChip(canvas, x, y, nMark, bHalf);
}

void DrawBlockChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdBlock& entry, bool bHalf)
{
    // With nullptr no facing or animation offset applies, so m_nFrame alone picks the cell on a
    // character or exception sheet; DrawItemChip does the same.
    DrawChip(canvas, x, y, CHIP_ENTRY_BLOCK, entry.m_nGraphicKind, entry.m_nGraphic, entry.m_nFrame, nullptr,
             entry.m_nMarkShow, entry.m_nMark, bHalf);
}

void DrawCharaChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdChara& entry, bool bHalf)
{
    DrawChip(canvas, x, y, CHIP_ENTRY_CHARA, entry.m_nGraphicKind, entry.m_nGraphic, entry.m_nGraphicShift, &entry,
             entry.m_nMarkShow, entry.m_nMark, bHalf);
}

void DrawItemChip(cViewCanvas& canvas, int32_t x, int32_t y, const cEdItem& entry, bool bHalf)
{
    DrawChip(canvas, x, y, CHIP_ENTRY_ITEM, entry.m_nGraphicKind, entry.m_nGraphic, entry.m_nFrame, nullptr,
             entry.m_nMarkShow, entry.m_nMark, bHalf);
}
