// The stage file: reading (with the upgrade of older files) and writing, in the Editor's grid
// form and in the Game's compact form of the placed layers.
#include "model/stage/stage.h"

#include <algorithm>

namespace {

const char kBadSize[] = "ステージの大きさが不正です";
const char kBadHitLevel[] = "当たり判定レベルが不正です";
const char kBadFrameRate[] = "フレームレートが不正です";
const char kBadCell[] = "セルの位置が不正です";

// A placed entry takes its cell index and at least an empty record stream.
constexpr uint32_t PLACED_MIN_BYTES = 4 + RECORD_MIN_BYTES;

// Entry 0 of a stage palette list is the blank entry, whatever the file holds.
template <class T>
void ResetBlankEntry(cVector<T>& list)
{
    if (!list.empty()) list[0] = T();
}

// The Editor's layer: every entry is read into the cell its index names. An index outside the
// grid, or in a spare column (x at least the width), is damaged data and refuses the file.
template <class T>
void LoadGridLayer(cVector<T>& layer, cByteSource& file, int32_t nWidth, int32_t nPitch)
{
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, PLACED_MIN_BYTES)) return;
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) {
        int32_t nCell = 0;
        if (!file.ReadI32(nCell)) return;
        if (nCell < 0 || nCell >= layer.Count() || (nCell & (nPitch - 1)) >= nWidth) {
            file.Fail(kBadCell);
            return;
        }
        layer[nCell].Load(file);
    }
}

// The Game's layer: the entries in file order; their cell indices are read and dropped.
template <class T>
void LoadCompactLayer(cVector<T>& layer, cByteSource& file)
{
    layer.clear();
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, PLACED_MIN_BYTES)) return;
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) {
        int32_t nCell = 0;
        if (!file.ReadI32(nCell)) return;
        layer.emplace_back();
        layer.back().Load(file);
    }
}

// The occupied cells of a layer that a save writes, in row order: inheritance is applied to
// every occupied cell first, and only the cells still occupied afterwards are listed, so the
// count written is always the number of entries written. Spare columns are never written.
template <class T>
cVector<int32_t> PrepareLayer(cVector<T>& layer, int32_t nWidth, int32_t nHeight, int32_t nShift)
{
    cVector<int32_t> cells;
    for (int32_t y = 0; y < nHeight; y++) {
        for (int32_t x = 0; x < nWidth; x++) {
            const int32_t n = x + (y << nShift);
            if (n >= layer.Count()) continue;
            T& entry = layer[n];
            if (entry.m_nGraphic == 0) continue;
            entry.Inherit();
            if (entry.m_nGraphic != 0) cells.push_back(n);
        }
    }
    return cells;
}

template <class T>
void SaveGridLayer(cVector<T>& layer, const cVector<int32_t>& cells, int32_t nPitch, int32_t nShift,
                   cByteSink& file)
{
    file.WriteI32(cells.Count());
    for (int32_t n : cells) {
        T& entry = layer[n];
        entry.m_nX = static_cast<int16_t>(n & (nPitch - 1));
        entry.m_nY = static_cast<int16_t>(n >> nShift);
        file.WriteI32(n);
        entry.Save(file);
    }
}

template <class T>
void SaveCompactLayer(cVector<T>& layer, cByteSink& file)
{
    file.WriteI32(layer.Count());
    for (T& entry : layer) {
        file.WriteI32(0);
        entry.Save(file);
    }
}

}  // namespace

const char* cEdStage::UnusableSettings() const
{
    // Before anything is derived from them: no empty layers, no pitch beyond the largest stage,
    // no division by a level of zero sub-steps or a frame rate of zero.
    if (m_nWidth < 1 || m_nWidth > STAGE_MAX_WIDTH || m_nHeight < 1 || m_nHeight > STAGE_MAX_HEIGHT) return kBadSize;
    if (m_nHitLevel < STAGE_HIT_LEVEL_MIN || m_nHitLevel > STAGE_HIT_LEVEL_MAX) return kBadHitLevel;
    if (m_nFrameRate < STAGE_FPS_MIN || m_nFrameRate > STAGE_FPS_MAX) return kBadFrameRate;
    return nullptr;
}

void cEdStage::Load(cByteSource& file)
{
    // Placed entries that inherit from the stage palette take it from this stage.
    cStagePaletteScope scope(PaletteLists());
    cSaveRecord::Load(file);
    if (!file.IsGood()) return;
    if (const char* lpReason = UnusableSettings()) {
        file.Fail(lpReason);
        return;
    }
    LoadIntList(m_vRanking, file);
    for (cEdDirSet& set : m_DirSet) set.Load(file);
    LoadBlockList(m_vPalBlock, file);
    LoadCharaList(m_vPalChara, file);
    LoadItemList(m_vPalItem, file);
    ResetBlankEntry(m_vPalBlock);
    ResetBlankEntry(m_vPalChara);
    ResetBlankEntry(m_vPalItem);
    if (!file.IsGood()) return;

    if (g_nModelSide == MODEL_GAME) {
        CalcPitch(m_nWidth, m_nPitch, m_nPitchShift);
        m_nWidthDots = m_nWidth * STAGE_CELL_DOTS;
        m_nHeightDots = m_nHeight * STAGE_CELL_DOTS;
        LoadCompactLayer(m_vBlock, file);
        LoadCompactLayer(m_vChara, file);
        LoadCompactLayer(m_vItem, file);
    } else {
        ClearEntries(m_vBlock);
        ClearEntries(m_vChara);
        ClearEntries(m_vItem);
        SetSize(m_nWidth, m_nHeight, 0, 0);
        LoadGridLayer(m_vBlock, file, m_nWidth, m_nPitch);
        LoadGridLayer(m_vChara, file, m_nWidth, m_nPitch);
        LoadGridLayer(m_vItem, file, m_nWidth, m_nPitch);
    }
    LoadListFresh(m_vBack, file);
    LoadListFresh(m_vGValInfo, file);
    if (g_nLoadVersion >= STAGE_MARKER_VERSION) {
        int32_t nMarker = 0;  // its value is the repair's business (RecoverStageFile)
        file.ReadI32(nMarker);
    }
    if (!file.IsGood()) return;
    if (g_nLoadVersion < DATA_VERSION_CURRENT) Upgrade();
    CheckData();
}

std::unique_ptr<cSaveRecord> cEdStage::LoadScratch()
{
    // The layers step aside while the rest is copied, and come back whatever happens.
    struct cLayersAside {
        explicit cLayersAside(cEdStage& stage) : m_Stage(stage) { Swap(); }
        ~cLayersAside() { Swap(); }
        void Swap() noexcept
        {
            m_vBlock.swap(m_Stage.m_vBlock);
            m_vChara.swap(m_Stage.m_vChara);
            m_vItem.swap(m_Stage.m_vItem);
        }
        cEdStage& m_Stage;
        cEdBlockList m_vBlock;
        cEdCharaList m_vChara;
        cEdItemList m_vItem;
    } aside(*this);
    return CloneRecord();
}

void cEdStage::Upgrade()
{
    const int32_t v = g_nLoadVersion;
    if (v < 155) {
        std::copy(m_anPlayerHit[PLAYER_HIT_WALK_CHARA], m_anPlayerHit[PLAYER_HIT_WALK_CHARA] + 2,
                  m_anPlayerHit[PLAYER_HIT_FLY_CHARA]);
        std::copy(m_anEnemyHit[ENEMY_HIT_WALK_CHARA], m_anEnemyHit[ENEMY_HIT_WALK_CHARA] + 2,
                  m_anEnemyHit[ENEMY_HIT_FLY_CHARA]);
        m_anPlayerHitPos[2] = m_anPlayerHitPos[3] = 0;
        m_anEnemyHitPos[2] = m_anEnemyHitPos[3] = 0;
    }
    if (v < 166) m_bBgmLoop = 1;
    if (v < 181) {
        m_vRanking.resize(RANKING_ITEM_COUNT, 0);
        m_vRanking[3] = 0;
        m_vRanking[4] = 0;
    }
    if (v < 183) m_bStatusWindow = 1;
    if (v < 184) m_bNoClearWait = 0;
    if (v < 199) m_bBgmKeep = 0;
    if (v < 200) {
        m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][0] = 16;
        m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1] = 24;
        m_anPlayerHit[PLAYER_HIT_FLY_BLOCK][0] = 16;
        m_anPlayerHit[PLAYER_HIT_FLY_BLOCK][1] = 16;
        m_anPlayerHitPos[0] = 1;
        m_anPlayerHitPos[1] = 0;
        m_anPlayerHitShow[HIT_SHOW_BLOCK] = 0;
        m_anPlayerHitColor[HIT_SHOW_BLOCK] = 5;
        m_anEnemyHit[ENEMY_HIT_WALK_BLOCK][0] = 16;
        m_anEnemyHit[ENEMY_HIT_WALK_BLOCK][1] = 30;
        m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][0] = 16;
        m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][1] = 30;
        m_anEnemyHitPos[0] = 1;
        m_anEnemyHitPos[1] = 1;
    }
    if (v < 208) m_nWheelDir = 0;
    if (v < 225) m_bShowReady = 0;
}

void cEdStage::Save(cByteSink& file)
{
    cStagePaletteScope scope(PaletteLists());
    CheckData();
    cSaveRecord::Save(file);
    SaveIntList(m_vRanking, file);
    for (cEdDirSet& set : m_DirSet) set.Save(file);
    SaveBlockList(m_vPalBlock, file);
    SaveCharaList(m_vPalChara, file);
    SaveItemList(m_vPalItem, file);
    if (g_nModelSide == MODEL_GAME) {
        SaveCompactLayer(m_vBlock, file);
        SaveCompactLayer(m_vChara, file);
        SaveCompactLayer(m_vItem, file);
    } else {
        SaveLayers(file);
    }
    SaveList(m_vBack, file);
    SaveList(m_vGValInfo, file);
    if (VersionAtLeast(g_nDataVersion, STAGE_MARKER_VERSION)) file.WriteI32(STAGE_END_MARKER);
}

void cEdStage::SaveLayers(cByteSink& file)
{
    // Inheritance first on all three layers, so that the items a character holds are counted
    // among exactly the items written.
    const cVector<int32_t> blocks = PrepareLayer(m_vBlock, m_nWidth, m_nHeight, m_nPitchShift);
    const cVector<int32_t> charas = PrepareLayer(m_vChara, m_nWidth, m_nHeight, m_nPitchShift);
    const cVector<int32_t> items = PrepareLayer(m_vItem, m_nWidth, m_nHeight, m_nPitchShift);

    SaveGridLayer(m_vBlock, blocks, m_nPitch, m_nPitchShift, file);
    // A computer character that holds the item on its cell keeps that item's position among the
    // items written (they are written in cell order).
    for (int32_t n : charas) {
        cEdChara& chara = m_vChara[n];
        chara.m_nHeldItem = -1;
        if (chara.m_nControl != 1 || !chara.m_bHoldItem) continue;
        auto it = std::lower_bound(items.begin(), items.end(), n);
        if (it != items.end() && *it == n) chara.m_nHeldItem = static_cast<int32_t>(it - items.begin());
    }
    SaveGridLayer(m_vChara, charas, m_nPitch, m_nPitchShift, file);
    SaveGridLayer(m_vItem, items, m_nPitch, m_nPitchShift, file);
}
