/*
 * Gives a stage its registered members, its built-in defaults and its validation. The constructor
 * registers the members and then calls SetDefault, which leaves the sub-step values underived.
 * CheckData completes a stage after defaults or a load: it clamps the scroll limits, derives the
 * sub-step values through SetHitLevel, pads the stage palette and then validates the entries. That
 * order matters, because the entry checks use palette counts taken after the padding.
 */
#include "model/stage/stage.h"

#include "model/database/database.h"
#include "model/palette/prj_option.h"

#include <algorithm>

namespace {

// Entry 1 of a padded stage palette list: the project's default entry inheriting by the
// project's stage preset (Editor); a default entry (Game).
template <class T>
void PadStageList(cVector<T>& list, const T& projectDefault, int32_t nKind)
{
    // A list that already has two entries is left alone. With one entry, entry 0 is kept and entry
    // 1 is added; an empty list gets both.
    if (list.Count() >= 2) return;
    list.resize(2);
    if (g_nModelSide != MODEL_EDITOR) return;
    list[1] = projectDefault;
    // Must follow the assignment, which would otherwise overwrite the inheritance set here.
    SetInherit(list[1], nKind, g_EdPrjOption.PresetSource(PRESET_STAGE, nKind), 1,
               g_EdPrjOption.PresetFlags(PRESET_STAGE, nKind));
}

// Checks each entry's own data before its palette references. The counts come from the caller, so
// the palette lists must not change size while this runs.
template <class T>
void CheckList(cVector<T>& list, const PALETTECOUNTS& common, const PALETTECOUNTS& stage)
{
    for (T& entry : list) {
        entry.CheckData();
        entry.CheckPaletteRefs(common, stage);
    }
}

}  // namespace

void CalcPitch(int32_t nWidth, int32_t& nPitch, int32_t& nShift)
{
    int32_t nCount = 0;
    // Counts how often width - 1 can be halved before it reaches 0. Starting one below the width
    // keeps exact powers of two from doubling: 32 starts at 31 and takes 5 halvings (pitch 32),
    // while 33 starts at 32 and takes 6 (pitch 64).
    for (uint32_t n = nWidth > 1 ? static_cast<uint32_t>(nWidth - 1) : 0; n != 0; n /= 2) nCount++;
    nPitch = static_cast<int32_t>(1u << nCount);
    nShift = nCount;
}

cEdStage::cEdStage()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

PALETTELISTS cEdStage::PaletteLists() const
{
    PALETTELISTS lists;
    // These point at the list objects, not at their elements, so they survive a resize of a list
    // but not the end of the stage.
    lists.lpBlocks = &m_vPalBlock;
    lists.lpCharas = &m_vPalChara;
    lists.lpItems = &m_vPalItem;
    return lists;
}

// The order of the calls is the order in the file, so moving or inserting one shifts the members
// after it. A new member needs a version condition, or older files would be read out of step.
void cEdStage::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nWidth);
    AddMember(&m_nPitch);
    AddMember(&m_nPitchShift);
    AddMember(&m_nHeight);
    AddMember(&m_bLimitLeft);
    AddMember(&m_bLimitRight);
    AddMember(&m_bLimitTop);
    AddMember(&m_bLimitBottom);
    AddMember(&m_nLimitLeft);
    AddMember(&m_nLimitRight);
    AddMember(&m_nLimitTop);
    AddMember(&m_nLimitBottom);
    AddMember(&m_nFrameRate);
    AddMember(&m_bTimeLimit);
    AddMember(&m_nTimeLimit);
    AddMember(&m_nWarningTime);
    AddMember(&m_nScrollModeX);
    AddMember(&m_nScrollModeY);
    AddMember(&m_nAutoScrollX);
    AddMember(&m_nAutoScrollY);
    AddMember(&m_dGravity);
    AddMember(&m_nHitLevel);
    AddMember(&m_nShotPrecision);
    AddMember(&m_nBgm);
    if (VersionAtLeast(nVersion, 166)) AddMember(&m_bBgmLoop);
    if (VersionAtLeast(nVersion, 199)) AddMember(&m_bBgmKeep);
    AddMember(&m_bUseZ);
    AddMember(&m_bStockLoad);
    AddMember(&m_bStockSave);
    if (VersionAtLeast(nVersion, 183)) AddMember(&m_bStatusWindow);
    if (VersionAtLeast(nVersion, 184)) AddMember(&m_bNoClearWait);
    AddMember(&m_bShowStageNo);
    if (VersionAtLeast(nVersion, 225)) AddMember(&m_bShowReady);
    AddMember(&m_bShowClear);
    AddMember(&m_bShowGameOver);
    // The player's ranges: against blocks from 200, flying against characters from 155.
    for (int32_t r = 0; r < PLAYER_HIT_COUNT; r++) {
        // Version 160, for example, registers ranges 2 to 5 (8 numbers), and version 154 registers
        // ranges 2, 4 and 5 (6 numbers).
        if ((r == PLAYER_HIT_WALK_BLOCK || r == PLAYER_HIT_FLY_BLOCK) && !VersionAtLeast(nVersion, 200)) continue;
        if (r == PLAYER_HIT_FLY_CHARA && !VersionAtLeast(nVersion, 155)) continue;
        AddMember(&m_anPlayerHit[r][0]);
        AddMember(&m_anPlayerHit[r][1]);
    }
    if (VersionAtLeast(nVersion, 200)) {
        AddMember(&m_anPlayerHitPos[0]);
        AddMember(&m_anPlayerHitPos[1]);
    }
    // Position 2 belongs to walking against characters: its size is in the file at any version,
    // but its position only from 155.
    if (VersionAtLeast(nVersion, 155)) {
        AddMember(&m_anPlayerHitPos[2]);
        AddMember(&m_anPlayerHitPos[3]);
    }
    // All show settings precede all colours in the file, hence two loops instead of one with
    // pairs.
    for (int32_t i = 0; i < HIT_SHOW_COUNT; i++)
        if (i != HIT_SHOW_BLOCK || VersionAtLeast(nVersion, 200)) AddMember(&m_anPlayerHitShow[i]);
    for (int32_t i = 0; i < HIT_SHOW_COUNT; i++)
        if (i != HIT_SHOW_BLOCK || VersionAtLeast(nVersion, 200)) AddMember(&m_anPlayerHitColor[i]);
    for (int32_t r = 0; r < ENEMY_HIT_COUNT; r++) {
        if ((r == ENEMY_HIT_WALK_BLOCK || r == ENEMY_HIT_FLY_BLOCK) && !VersionAtLeast(nVersion, 200)) continue;
        if (r == ENEMY_HIT_FLY_CHARA && !VersionAtLeast(nVersion, 155)) continue;
        AddMember(&m_anEnemyHit[r][0]);
        AddMember(&m_anEnemyHit[r][1]);
    }
    if (VersionAtLeast(nVersion, 200)) {
        AddMember(&m_anEnemyHitPos[0]);
        AddMember(&m_anEnemyHitPos[1]);
    }
    if (VersionAtLeast(nVersion, 155)) {
        AddMember(&m_anEnemyHitPos[2]);
        AddMember(&m_anEnemyHitPos[3]);
    }
    for (int32_t r = 0; r < OTHER_HIT_COUNT; r++) {
        AddMember(&m_anOtherHit[r][0]);
        AddMember(&m_anOtherHit[r][1]);
    }
    AddMember(&m_nUndoCount);
    AddMember(&m_nWidthDots);
    AddMember(&m_nHeightDots);
    // The sub-step values are stored too, but CheckData derives them again from the level and
    // gravity, so an edited value here does not last.
    AddMember(&m_nSubSteps);
    AddMember(&m_dSubSteps);
    AddMember(&m_dSubSteps2);
    AddMember(&m_dSpeedLimit);
    AddMember(&m_dGravityStep);
    AddMember(&m_dSpeedLimitStep);
    AddMember(&m_nSubSteps8);
    AddMember(&m_bNoDamageOffScreen);
    AddMember(&m_nPlayerGuardSame);
    AddMember(&m_nPlayerGuardAny);
    AddMember(&m_nEnemyGuardSame);
    AddMember(&m_nEnemyGuardAny);
    AddString(&m_strName);
}

void cEdStage::SetDefault()
{
    // Comes first, as it would undo the defaults set below.
    ClearData();
    // The old layers are dropped so that SetSize below finds no cells to carry over.
    ClearEntries(m_vBlock);
    ClearEntries(m_vChara);
    ClearEntries(m_vItem);
    m_vPalBlock.assign(1, cEdBlock());
    m_vPalChara.assign(1, cEdChara());
    m_vPalItem.assign(1, cEdItem());

    m_nFrameRate = 60;
    m_nTimeLimit = 200;
    m_nWarningTime = 20;
    m_dGravity = 0.4;
    m_nHitLevel = 10;
    m_bUseZ = 1;
    m_bStatusWindow = 1;
    m_bShowReady = 1;
    m_bShowClear = 1;
    m_bShowGameOver = 1;
    static const int32_t s_anPlayerHit[PLAYER_HIT_COUNT][2] = {{16, 24}, {16, 16}, {16, 24},
                                                               {16, 16}, {12, 8},  {16, 16}};
    static const int32_t s_anEnemyHit[ENEMY_HIT_COUNT][2] = {{16, 24}, {16, 16}, {12, 24}, {12, 16}, {30, 30}};
    // Copies each table as one flat run of width and height pairs, so the rows must follow the
    // order of the range enums.
    std::copy(&s_anPlayerHit[0][0], &s_anPlayerHit[0][0] + 2 * PLAYER_HIT_COUNT, &m_anPlayerHit[0][0]);
    std::copy(&s_anEnemyHit[0][0], &s_anEnemyHit[0][0] + 2 * ENEMY_HIT_COUNT, &m_anEnemyHit[0][0]);
    for (int32_t r = 0; r < OTHER_HIT_COUNT; r++) {
        m_anOtherHit[r][0] = r == OTHER_HIT_ITEM_CHARA ? 28 : 16;
        m_anOtherHit[r][1] = r == OTHER_HIT_ITEM_CHARA ? 28 : 16;
    }
    // Walking ranges sit at the bottom, flying ones in the middle.
    const int32_t anPos[4] = {1, 0, 1, 0};
    std::copy(anPos, anPos + 4, m_anPlayerHitPos);
    std::copy(anPos, anPos + 4, m_anEnemyHitPos);
    m_nUndoCount = 1;
    m_bNoDamageOffScreen = 1;
    m_nPlayerGuardSame = 30;
    m_nPlayerGuardAny = 0;
    m_nEnemyGuardSame = 30;
    m_nEnemyGuardAny = 0;

    m_vBack.assign(1, cEdStageBack());
    m_vBack[0].m_bFillColor = 1;
    m_vRanking.assign(RANKING_ITEM_COUNT, 1);
    for (int32_t i = 0; i < DIRSET_PLAYER_SHOT; i++) m_DirSet[i].Set(0, 0, 0, 0, 0, 0, 0, 0);
    m_DirSet[DIRSET_PLAYER_SHOT].Set(1, 1, 1, 1, 0, 0, 0, 0);
    m_DirSet[DIRSET_ENEMY_SHOT].Set(1, 1, 1, 1, 10, 10, 10, 10);
    // Cannot be refused, since 20 and 15 lie within the accepted sizes.
    SetSize(20, 15, 0, 0);
    m_vGValInfo.assign(STAGE_VARIABLE_COUNT, cEdGValInfo());
}

// The margins of 20 and 15 cells are one screen. A width of 30 allows a left limit up to 10 and a
// right limit up to 29; a width of 10 holds the left limit at 0.
void cEdStage::ClampScrollLimits()
{
    // A bound below 0 (a stage narrower than the screen) is held at 0: a limit never goes negative.
    m_nLimitLeft = std::min(m_nLimitLeft, std::max(0, m_nWidth - 20));
    m_nLimitRight = std::min(m_nLimitRight, std::max(0, m_nWidth - 1));
    m_nLimitTop = std::min(m_nLimitTop, std::max(0, m_nHeight - 15));
    m_nLimitBottom = std::min(m_nLimitBottom, std::max(0, m_nHeight - 1));
}

void cEdStage::SetHitLevel(int32_t nLevel)
{
    m_nHitLevel = nLevel;
    // Levels 11 to 19 reuse the sub-step counts 1 to 9 with a fixed speed limit. Level 5 gives b =
    // 5, limit 30 and 6 per sub-step; level 15 also gives b = 5, but limit 60 and 12 per sub-step.
    const bool bHigh = nLevel >= 11 && nLevel <= 19;
    int32_t b = bHigh ? nLevel - 10 : nLevel;
    // Files are checked before their level is used; a level below 1 from elsewhere counts as 1
    // rather than dividing by zero.
    if (b < 1) b = 1;
    m_nSubSteps = b;
    m_dSubSteps = b;
    m_dSubSteps2 = static_cast<double>(b) * b;
    m_dSpeedLimit = bHigh ? 60.0 : 6.0 * b;
    // Reads the gravity as it is now, so a change of gravity needs another call. Gravity 0.4 at
    // level 10 gives 0.4 / 100 = 0.004.
    m_dGravityStep = m_dGravity / m_dSubSteps2;
    m_dSpeedLimitStep = m_dSpeedLimit / b;
    m_nSubSteps8 = 8 * b;
    m_nRunSteps = 6 * b;
}

void cEdStage::CheckData()
{
    // Stays in force until the function returns, so the padding and checks below see this stage's
    // own palette.
    cStagePaletteScope scope(PaletteLists());
    ClampScrollLimits();
    SetHitLevel(m_nHitLevel);
    // The music database must be filled before this runs, or a valid index is reset to 0.
    if (!IndexInRange(m_nBgm, g_EdDatabase.m_vBgm.Count())) m_nBgm = 0;

    PadStageList(m_vPalBlock, g_EdPrjOption.m_DefBlock, PALETTE_BLOCK);
    PadStageList(m_vPalChara, g_EdPrjOption.m_DefChara, PALETTE_CHARA);
    PadStageList(m_vPalItem, g_EdPrjOption.m_DefItem, PALETTE_ITEM);

    const PALETTECOUNTS common = CommonPaletteCounts();
    // Counted after the padding, so that references to the added entry 1 are within range.
    const PALETTECOUNTS stage = StagePaletteCounts();
    CheckList(m_vPalBlock, common, stage);
    CheckList(m_vPalChara, common, stage);
    CheckList(m_vPalItem, common, stage);
    // Placed entries come after the palette entries they may inherit from.
    CheckList(m_vBlock, common, stage);
    CheckList(m_vChara, common, stage);
    CheckList(m_vItem, common, stage);
}
