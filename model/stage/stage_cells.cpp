// The grid of placed entries: resizing, the one-player rule, re-applying inheritance and the
// validation of every entry.
#include "model/stage/stage.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace {

bool IsPlayer(const cEdChara& chara) { return chara.m_nGraphic != 0 && chara.m_nControl == 0; }

// The first offset of the overlap in the old and the new layout along one axis: direction 1
// adds or removes at the start (left or top), direction 0 at the end.
void OverlapStart(int32_t nOld, int32_t nNew, int32_t nDir, int32_t& nFrom, int32_t& nTo)
{
    nFrom = nTo = 0;
    if (nDir != 1) return;
    if (nNew > nOld)
        nTo = nNew - nOld;
    else
        nFrom = nOld - nNew;
}

template <class T>
void CopyOverlap(cVector<T>& to, cVector<T>& from, int32_t nRows, int32_t nColumns, int32_t nFromX,
                 int32_t nFromY, int32_t nOldShift, int32_t nToX, int32_t nToY, int32_t nShift)
{
    for (int32_t y = 0; y < nRows; y++) {
        for (int32_t x = 0; x < nColumns; x++) {
            const int64_t nFrom = (nFromX + x) + (static_cast<int64_t>(nFromY + y) << nOldShift);
            if (nFrom >= from.Count()) continue;  // a layer shorter than its size gives what it holds
            to[(nToX + x) + ((nToY + y) << nShift)] = std::move(from[static_cast<int32_t>(nFrom)]);
        }
    }
}

// Step (1) to (3) of the re-inheritance; bPlacedOnly runs step (3) alone.
template <class T>
void Reinherit(cVector<T>& palette, cVector<T>& layer, bool bPlacedOnly)
{
    if (!bPlacedOnly) {
        for (T& entry : palette)
            if (entry.m_nGraphic != 0 && entry.m_nInheritSrc == INHERIT_COMMON) entry.Inherit();
        for (T& entry : layer)
            if (entry.m_nGraphic != 0 && entry.m_nInheritSrc == INHERIT_COMMON) entry.Inherit();
    }
    for (T& entry : layer)
        if (entry.m_nGraphic != 0 && entry.m_nInheritSrc == INHERIT_STAGE) entry.Inherit();
}

template <class T>
void CheckOwn(cVector<T>& list)
{
    for (T& entry : list) entry.CheckData();
}

template <class T>
void CheckRefs(cVector<T>& list, const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    for (T& entry : list) entry.CheckPaletteRefs(common, stage);
}

}  // namespace

int cEdStage::SetSize(int32_t nWidth, int32_t nHeight, int32_t nDirX, int32_t nDirY)
{
    ErrorLog("SetSize In");
    if (nWidth == 0 || nHeight == 0) {
        DebugBoxF("SetSize()で 0 を指定しました！");
        return 0;
    }
    // A negative size or one beyond the settings' range would give no layer or one too large.
    if (nWidth < 1 || nHeight < 1 || nWidth > STAGE_MAX_WIDTH || nHeight > STAGE_MAX_HEIGHT) {
        DebugBoxF("SetSize()の大きさが範囲外です！（%d x %d）", nWidth, nHeight);
        return 0;
    }
    const int32_t nOldWidth = m_nWidth, nOldHeight = m_nHeight, nOldShift = m_nPitchShift;
    int32_t nFromX, nToX, nFromY, nToY;
    OverlapStart(nOldWidth, nWidth, nDirX, nFromX, nToX);
    OverlapStart(nOldHeight, nHeight, nDirY, nFromY, nToY);
    const int32_t nRows = std::max(0, std::min(nOldHeight, nHeight));
    const int32_t nColumns = std::max(0, std::min(nOldWidth, nWidth));

    // The player survives a resize: when its cell lies outside the kept part (the columns and rows
    // that the direction keeps, on the left and top as well as on the right and bottom) it goes
    // to the new cell (0, 0). The new layers and that copy are made before anything changes: a
    // size that memory cannot hold leaves the stage as it was.
    int32_t nPitch = 0, nShift = 0;
    CalcPitch(nWidth, nPitch, nShift);
    const int32_t nCells = nPitch * nHeight;
    std::unique_ptr<cEdChara> lpPlayer;
    cEdBlockList newBlock;
    cEdCharaList newChara;
    cEdItemList newItem;
    try {
        if (!m_vChara.empty()) {
            int32_t px, py;
            FindPlayer(px, py);
            if (px >= 0 && (px < nFromX || px >= nFromX + nColumns || py < nFromY || py >= nFromY + nRows)) {
                lpPlayer.reset(new cEdChara(m_vChara[CellIndex(px, py)]));
            }
        }
        ResetEntries(newBlock, nCells);
        ResetEntries(newChara, nCells);
        ResetEntries(newItem, nCells);
    } catch (const std::bad_alloc&) {
        ErrorLogF("SetSize: no memory for %d x %d", nWidth, nHeight);
        return 0;
    }
    if (!m_vBlock.empty() && nOldShift >= 0 && nOldShift < 31) {
        CopyOverlap(newBlock, m_vBlock, nRows, nColumns, nFromX, nFromY, nOldShift, nToX, nToY, nShift);
        CopyOverlap(newChara, m_vChara, nRows, nColumns, nFromX, nFromY, nOldShift, nToX, nToY, nShift);
        CopyOverlap(newItem, m_vItem, nRows, nColumns, nFromX, nFromY, nOldShift, nToX, nToY, nShift);
    }
    m_vBlock.swap(newBlock);
    m_vChara.swap(newChara);
    m_vItem.swap(newItem);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nWidthDots = nWidth * STAGE_CELL_DOTS;
    m_nHeightDots = nHeight * STAGE_CELL_DOTS;
    m_nPitch = nPitch;
    m_nPitchShift = nShift;
    if (lpPlayer) m_vChara[0] = std::move(*lpPlayer);
    // The cells need no new registration: a record registers itself whenever it is read or written.
    ClampScrollLimits();
    return 1;
}

void cEdStage::FindPlayer(int32_t& x, int32_t& y) const
{
    for (int32_t cy = 0; cy < m_nHeight; cy++) {
        for (int32_t cx = 0; cx < m_nWidth; cx++) {
            const int32_t nCell = CellIndex(cx, cy);
            if (nCell >= m_vChara.Count()) break;
            if (IsPlayer(m_vChara[nCell])) {
                x = cx;
                y = cy;
                return;
            }
        }
    }
    x = y = -1;
}

bool cEdStage::HasPlayer() const
{
    if (g_nModelSide == MODEL_GAME) return FindPlayerEntry() >= 0;
    int32_t x, y;
    FindPlayer(x, y);
    return x >= 0;
}

int32_t cEdStage::FindPlayerEntry() const
{
    for (int32_t i = 0; i < m_vChara.Count(); i++)
        if (IsPlayer(m_vChara[i])) return i;
    return -1;
}

void cEdStage::PutChara(int32_t nCell, cEdChara entry)
{
    // A placed character keeps its own control ("操作": m_nControl and m_nPlayerNo).
    if (entry.m_bbInherit.Count() > 1) entry.m_bbInherit[1] = 0;
    cEdChara& cell = m_vChara[nCell];
    const bool bCellPlayer = IsPlayer(cell), bEntryPlayer = IsPlayer(entry);
    if (!(bCellPlayer && bEntryPlayer)) {
        if (bCellPlayer && !bEntryPlayer) {
            // The player moves to the first free cell in row order (cell 0 when the stage is full).
            int32_t nFree = 0;
            bool bFound = false;
            for (int32_t y = 0; y < m_nHeight && !bFound; y++) {
                for (int32_t x = 0; x < m_nWidth; x++) {
                    const int32_t n = CellIndex(x, y);
                    if (n != nCell && n < m_vChara.Count() && m_vChara[n].m_nGraphic == 0) {
                        nFree = n;
                        bFound = true;
                        break;
                    }
                }
            }
            m_vChara[nFree] = cell;
        }
        if (bEntryPlayer) {
            // The player placed elsewhere becomes the blank entry.
            const cEdChara blank = m_vPalChara.empty() ? cEdChara() : m_vPalChara[0];
            int32_t px, py;
            FindPlayer(px, py);
            if (px >= 0) m_vChara[CellIndex(px, py)] = blank;
        }
    }
    m_vChara[nCell] = std::move(entry);
}

void cEdStage::RemoveExtraPlayers()
{
    cVector<int32_t> players;
    for (int32_t y = 0; y < m_nHeight; y++) {
        for (int32_t x = 0; x < m_nWidth; x++) {
            const int32_t n = CellIndex(x, y);
            if (n < m_vChara.Count() && IsPlayer(m_vChara[n])) players.push_back(n);
        }
    }
    if (players.Count() < 2) return;
    for (int32_t i = 0; i + 1 < players.Count(); i++) m_vChara[players[i]].ClearCell();
}

void cEdStage::ReinheritBlocks()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalBlock, m_vBlock, false);
}

void cEdStage::ReinheritCharas()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalChara, m_vChara, false);
}

void cEdStage::ReinheritItems()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalItem, m_vItem, false);
}

void cEdStage::ReinheritPlacedBlocks()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalBlock, m_vBlock, true);
}

void cEdStage::ReinheritPlacedCharas()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalChara, m_vChara, true);
}

void cEdStage::ReinheritPlacedItems()
{
    cStagePaletteScope scope(PaletteLists());
    Reinherit(m_vPalItem, m_vItem, true);
}

void cEdStage::CheckEntries(int bWithReferences)
{
    cStagePaletteScope scope(PaletteLists());
    CheckOwn(m_vPalBlock);
    CheckOwn(m_vPalChara);
    CheckOwn(m_vPalItem);
    CheckOwn(m_vBlock);
    CheckOwn(m_vChara);
    CheckOwn(m_vItem);
    if (!bWithReferences) return;
    const PALETTECOUNTS common = CommonPaletteCounts();
    const PALETTECOUNTS stage = StagePaletteCounts();
    CheckRefs(m_vPalBlock, common, stage);
    CheckRefs(m_vPalChara, common, stage);
    CheckRefs(m_vPalItem, common, stage);
    CheckRefs(m_vBlock, common, stage);
    CheckRefs(m_vChara, common, stage);
    CheckRefs(m_vItem, common, stage);
}
