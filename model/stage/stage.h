// A stage: its settings, its stage palette (block, character and item entries only this stage
// uses), three layers of placed entries on a grid of 32 x 32-dot cells, its background layers and
// the names of its 255 stage variables; read from and written to the stage files of the folder
// data\stg4\ (extension "stg4_" and the data version).
//
// The stage file: data version; the record stream (98 members at version 420, then the name);
// the ranking items (int list); the five auto-vanish sets; the stage palette's block, character
// and item lists; the placed blocks, characters and items, each a count and then, per entry, its
// int32 cell index and the entry record; the background layers; the stage variable names; from
// version 173 on the end marker 0x075BCD15 as the last four bytes.
//
// Cells. A layer holds pitch x height entries; the cell (x, y) has the index x + (y << shift),
// the pitch being the smallest power of two that is at least the width (CalcPitch). Cells whose x
// is at least the width are spare and never occupied. A cell is occupied when its entry's graphic
// number is non-zero; the player is the first occupied character cell in row order whose
// m_nControl is 0, and the operations keep one player per stage.
//
// Editor and Game. With g_nModelSide == MODEL_GAME the record follows the Game's rules: Load keeps
// each placed layer as a compact list in file order (the entries' m_nX and m_nY give their cells;
// the cell indices in the file are read and dropped), Save writes cell index 0 before every entry,
// and CheckData pads the stage palette with default entries instead of the project's defaults.
// The cell operations (SetSize, FindPlayer, PutChara, ...) are the Editor's and assume the grid;
// FindPlayerEntry is the Game's, and HasPlayer follows g_nModelSide.
//
// Inheritance. Every operation of a stage that reads, writes or checks entries names the stage's
// own palette as the stage palette (cStagePaletteScope) for its time, so a stage never inherits
// from another stage's palette; the Editor's open stage (g_EdStage) is named between operations.
//
// Damaged files. Load refuses (the source is marked failed, so the load by path changes nothing
// and returns 0) a file whose width or height is outside 1 to 512, whose hit-judgement level is
// outside 1 to 19 or whose frame rate is outside 30 to 120, and a placed entry whose cell index
// lies outside the grid or in a spare column.
#pragma once
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/stage/stage_parts.h"
#include "model/stage/stage_tables.h"

#include <string>

// The pitch of a width: the smallest power of two that is at least the width, and its base-two
// logarithm (width 1 gives 1 and 0, 20 gives 32 and 5, 33 gives 64 and 6). Widths below 1 give 1.
void CalcPitch(int32_t nWidth, int32_t& nPitch, int32_t& nShift);

// Empties a list and fills it with n default entries (one default entry copied: copies carry no
// registration, so a large layer costs no registration per cell).
template <class T, class C>
void ResetEntries(cVector<T, C>& list, int32_t n)
{
    list.assign(static_cast<size_t>(n > 0 ? n : 0), T());
}
// Empties a list and gives its storage back.
template <class T, class C>
void ClearEntries(cVector<T, C>& list)
{
    cVector<T, C>().swap(list);
}

// Player hit ranges (width and height in dots), in file order.
enum {
    PLAYER_HIT_WALK_BLOCK = 0,
    PLAYER_HIT_FLY_BLOCK = 1,
    PLAYER_HIT_WALK_CHARA = 2,
    PLAYER_HIT_FLY_CHARA = 3,
    PLAYER_HIT_SHOT = 4,
    PLAYER_HIT_ITEM = 5,
    PLAYER_HIT_COUNT = 6,
};
// Enemy hit ranges.
enum {
    ENEMY_HIT_WALK_BLOCK = 0,
    ENEMY_HIT_FLY_BLOCK = 1,
    ENEMY_HIT_WALK_CHARA = 2,
    ENEMY_HIT_FLY_CHARA = 3,
    ENEMY_HIT_SHOT = 4,
    ENEMY_HIT_COUNT = 5,
};
// The other hit ranges.
enum {
    OTHER_HIT_ITEM_CHARA = 0,        // item against characters
    OTHER_HIT_PLAYER_SHOT_CHARA = 1, // the player's shot against characters
    OTHER_HIT_PLAYER_SHOT_SHOT = 2,  // the player's shot against shots
    OTHER_HIT_ENEMY_SHOT_CHARA = 3,
    OTHER_HIT_ENEMY_SHOT_SHOT = 4,
    OTHER_HIT_COUNT = 5,
};
// The displays of the player's ranges (show and colour).
enum { HIT_SHOW_BLOCK = 0, HIT_SHOW_CHARA = 1, HIT_SHOW_SHOT = 2, HIT_SHOW_ITEM = 3, HIT_SHOW_COUNT = 4 };

class cEdStage : public cSaveRecord {
    SAVE_RECORD(cEdStage)

public:
    cEdStage();

    // ---- record (stage.cpp) ----
    // The built-in stage: 20 x 15 cells, empty layers, one blank entry per palette list, one
    // background layer filled with a colour, every ranking item on, 255 empty variable names.
    // The derived members stay 0 until CheckData.
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    // Scroll limits kept to the size, SetHitLevel, the music index kept to the music list, the
    // stage palette padded to two entries per list, every entry's own and reference validation.
    void CheckData();
    // Stores the hit-judgement level and derives the sub-step values from it.
    void SetHitLevel(int32_t nLevel);
    // The stage palette as the inheritance of other entries sees it.
    PALETTELISTS PaletteLists() const;

    // ---- file (stage_file.cpp) ----
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    // A copy without the placed layers: a load that succeeds makes them anew (the Editor's grid
    // at the file's size, the Game's lists from the file), so a large stage open before a load
    // is not copied cell by cell.
    std::unique_ptr<cSaveRecord> LoadScratch() override;

    // ---- cells (stage_cells.cpp) ----
    // Resizes the layers (dirX, dirY: rows of ExtendDirXNames / ExtendDirYNames); 1 done, 0
    // refused (a size outside 1 to 512; nothing changes). The cells of the overlap stay; a player
    // whose cell is dropped is put into the new cell (0, 0).
    int SetSize(int32_t nWidth, int32_t nHeight, int32_t nDirX, int32_t nDirY);
    // The index of the cell (x, y).
    int32_t CellIndex(int32_t x, int32_t y) const { return x + (y << m_nPitchShift); }
    // The player's cell, or (-1, -1).
    void FindPlayer(int32_t& x, int32_t& y) const;
    // Whether a player is placed: the Editor looks through the grid (FindPlayer), the Game
    // through its compact layer (FindPlayerEntry).
    bool HasPlayer() const;
    // The Game's player: the position in the character layer, read as a list in its order, of
    // the first occupied entry whose m_nControl is 0; -1 when there is none.
    int32_t FindPlayerEntry() const;
    // Places a character, keeping one player (see the file).
    void PutChara(int32_t nCell, cEdChara entry);
    // Clears every player but the last one in row order.
    void RemoveExtraPlayers();
    // Re-applies inheritance after the common palette changed: the stage palette's entries of
    // source 1, then the placed cells of source 1, then those of source 2.
    void ReinheritBlocks();
    void ReinheritCharas();
    void ReinheritItems();
    // After the stage palette changed: the placed cells of source 2.
    void ReinheritPlacedBlocks();
    void ReinheritPlacedCharas();
    void ReinheritPlacedItems();
    // Own validation of every stage palette entry, then of every placed cell; with
    // bWithReferences the reference validations in the same order afterwards.
    void CheckEntries(int bWithReferences);

    // ---- stage palette file (stage_palette_file.cpp) ----
    // The three lists of a "*.plt4" file replace the stage palette (entry 0 not reset, nothing
    // padded), then the placed cells of source 2 re-inherit. 0: the file cannot be opened or is
    // damaged (the palette unchanged).
    int LoadPalette(const char* lpPath);
    // Writes the stage palette as a "*.plt4" file; 0 when it cannot be written (the previous file
    // unchanged).
    int SavePalette(const char* lpPath);

    // ---- settings (members 1 to 98 of the file, in file order) ----
    int32_t m_nWidth = 0;        // cells
    int32_t m_nPitch = 0;
    int32_t m_nPitchShift = 0;
    int32_t m_nHeight = 0;       // cells
    int32_t m_bLimitLeft = 0;    // use the scroll limits
    int32_t m_bLimitRight = 0;
    int32_t m_bLimitTop = 0;
    int32_t m_bLimitBottom = 0;
    int32_t m_nLimitLeft = 0;    // cells: left edge 0 to 492, right 19 to 511
    int32_t m_nLimitRight = 0;
    int32_t m_nLimitTop = 0;     // top edge 0 to 497, bottom 14 to 511
    int32_t m_nLimitBottom = 0;
    int32_t m_nFrameRate = 0;    // frames per second, 30 to 120
    int32_t m_bTimeLimit = 0;
    int32_t m_nTimeLimit = 0;    // 1 to 999
    int32_t m_nWarningTime = 0;  // 0 to 999
    int32_t m_nScrollModeX = 0;  // ScrollModeNames
    int32_t m_nScrollModeY = 0;
    int32_t m_nAutoScrollX = 0;  // -480 to 480
    int32_t m_nAutoScrollY = 0;
    double m_dGravity = 0;       // 0.1 to 1.0
    int32_t m_nHitLevel = 0;     // 1 to 19 (HitLevelNames row + 1)
    int32_t m_nShotPrecision = 0;  // ShotPrecisionNames
    int32_t m_nBgm = 0;          // row of the music database
    int32_t m_bBgmLoop = 0;      // (166)
    int32_t m_bBgmKeep = 0;      // no restart when the previous stage played the same (199)
    int32_t m_bUseZ = 0;
    int32_t m_bStockLoad = 0;    // statuses from the stock before the stage
    int32_t m_bStockSave = 0;    // statuses into the stock after a clear
    int32_t m_bStatusWindow = 0; // (183)
    int32_t m_bNoClearWait = 0;  // change scene after a clear without the decide key (184)
    int32_t m_bShowStageNo = 0;  // "STAGE X"
    int32_t m_bShowReady = 0;    // "READY" (225)
    int32_t m_bShowClear = 0;    // "CLEAR！"
    int32_t m_bShowGameOver = 0; // "GAMEOVER"
    int32_t m_anPlayerHit[PLAYER_HIT_COUNT][2] = {};   // width, height in dots
    int32_t m_anPlayerHitPos[4] = {};                  // HitRangePosNames of the first four ranges
    int32_t m_anPlayerHitShow[HIT_SHOW_COUNT] = {};    // HitRangeShowNames
    int32_t m_anPlayerHitColor[HIT_SHOW_COUNT] = {};   // HitRangeColorNames
    int32_t m_anEnemyHit[ENEMY_HIT_COUNT][2] = {};
    int32_t m_anEnemyHitPos[4] = {};
    int32_t m_anOtherHit[OTHER_HIT_COUNT][2] = {};
    int32_t m_nUndoCount = 0;    // 0 to 9
    int32_t m_nWidthDots = 0;    // width x 32
    int32_t m_nHeightDots = 0;   // height x 32
    // Derived by SetHitLevel from the level b (b = level - 10 for 11 to 19, else the level).
    int32_t m_nSubSteps = 0;         // b
    double m_dSubSteps = 0;          // b
    double m_dSubSteps2 = 0;         // b x b
    double m_dSpeedLimit = 0;        // 60.0 for levels 11 to 19, else 6.0 x b
    double m_dGravityStep = 0;       // gravity / (b x b)
    double m_dSpeedLimitStep = 0;    // speed limit / b
    int32_t m_nSubSteps8 = 0;        // 8 x b
    int32_t m_bNoDamageOffScreen = 0;
    int32_t m_nPlayerGuardSame = 0;  // frames without damage after a hit from the same character
    int32_t m_nPlayerGuardAny = 0;   // frames without damage after any hit
    int32_t m_nEnemyGuardSame = 0;
    int32_t m_nEnemyGuardAny = 0;
    std::string m_strName;           // up to 30 characters

    // ---- lists ----
    cVector<int32_t> m_vRanking;     // RANKING_ITEM_COUNT flags
    cEdDirSet m_DirSet[DIRSET_COUNT];
    cEdBlockList m_vPalBlock;        // the stage palette
    cEdCharaList m_vPalChara;
    cEdItemList m_vPalItem;
    cEdBlockList m_vBlock;           // the placed layers
    cEdCharaList m_vChara;
    cEdItemList m_vItem;
    cVector<cEdStageBack> m_vBack;
    cVector<cEdGValInfo> m_vGValInfo;  // STAGE_VARIABLE_COUNT names

    // ---- not saved ----
    int32_t m_nWheelDir = 0;         // WheelDirNames
    std::string m_strLoadPath;       // the file being loaded
    int32_t m_bRelativePath = 0;     // 0 in the Editor
    int32_t m_bLoaded = 0;           // set by the loader when the load succeeded
    int32_t m_nRunSteps = 0;         // 6 x b

private:
    // The checks of a file's settings before they are used; null when usable, else the reason.
    const char* UnusableSettings() const;
    void Upgrade();
    // The Editor's placed layers (the occupied cells of the grid).
    void SaveLayers(cByteSink& file);
    // Scroll limits at most width - 20, width - 1, height - 15, height - 1 (never below 0).
    void ClampScrollLimits();
};

// The Editor's open stage; named as the stage palette (source 2) between operations.
extern cEdStage g_EdStage;
