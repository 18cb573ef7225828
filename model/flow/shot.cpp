/*
 * Defines the firing patterns and shot movements with the labels and ranges of their parameters,
 * and keeps the shot record loadable across data versions. RegisterMembers decides which members a
 * version has, and Load then derives values for those an older file lacks. Load and Save both end
 * up with clamped values, since each calls Clamp on the record itself.
 */
#include "model/flow/shot.h"

#include "model/flow/flow_refs.h"

const char* const ShotPatternNames[SHOT_PATTERN_COUNT + 1] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};

// One row per entry of ShotPatternNames, in the same order, each with label, minimum, maximum and
// default. For 落雷 (row 3) the second parameter is the number of columns, 1 to 50, starting at 1.
const SHOTPARAMLABEL ShotPatternParams[SHOT_PATTERN_COUNT][3] = {
    {{"間隔(hbl)", 0, 40, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"間隔(hbl)", 0, 40, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"角度", 0, 180, 30}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"間隔(hbl)", 0, 40, 0}, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0}},
    {{"", 0, 0, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"距離(hbl)", 0, 40, 6}, {"", 0, 0, 0}, {"", 0, 0, 0}},
};

const char* const ShotMoveNames[SHOT_MOVE_COUNT + 1] = {
    "直進", "主人公を狙う", "近いキャラを狙う", "ターゲットを狙う", "主人公へ誘導",
    "近いキャラへ誘導（対象死亡時、誘導を無効化）", "ターゲットへ誘導", "近いキャラへ誘導（対象死亡時、対象を変更）",
    "ウェーブ", "落下", "",
};

// Rows follow ShotMoveNames. A parameter's slot depends on the movement: 対象勢力 is the second
// parameter in row 2 but the third in rows 5 and 7, so m_nMoveParam can only be read together with
// m_nMoveType.
const SHOTPARAMLABEL ShotMoveParams[SHOT_MOVE_COUNT][3] = {
    {{"", 0, 0, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"軌道変更(hbl)", 0, 40, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"軌道変更(hbl)", 0, 40, 0}, {"対象勢力", 0, 7, 0}, {"", 0, 0, 0}},
    {{"軌道変更(hbl)", 0, 40, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"", 0, 0, 0}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"対象勢力", 0, 7, 0}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"", 0, 0, 0}},
    {{"誘導開始(hbl)", 0, 40, 0}, {"誘導終了(hbl)", 0, 999, 999}, {"対象勢力", 0, 7, 0}},
    {{"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}},
    {{"軌道変更(hbl)", 0, 40, 0}, {"", 0, 0, 0}, {"", 0, 0, 0}},
};

const char* const SummonBlockModeNames[4] = {"ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す", ""};
const char* const SummonPaletteNames[3] = {"コモンパレット", "ステージパレット", ""};
const char* const SummonCommonOnlyNames[2] = {"コモンパレット", ""};
// なし takes row 0 here, so the common palette is 1 and the stage palette 2, while
// SummonPaletteNames starts with the common palette at 0. The two kinds of palette number are not
// interchangeable.
const char* const DropPaletteNames[4] = {"なし", "コモンパレット", "ステージパレット", ""};
const char* const FactionSourceNames[4] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};

// Tied to the row order of ShotMoveNames: rows 1 to 3 only aim (狙う), rows 4 to 7 home (誘導). Load
// relies on it too, so moving rows would also change how older shots are upgraded.
bool IsHomingShotMove(int32_t nMoveType) { return nMoveType >= 4 && nMoveType <= 7; }

cEdShot::cEdShot()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cEdShot::SetDefault()
{
    ClearData();
    m_bUserFaction = 1;
    m_bMirrorRotation = 1;
    m_bMirrorX = 1;
    m_bMirrorY = 0;
    // Matches the lower limit in Clamp, which would otherwise have to raise the cleared 0.
    m_nScale = 1;
}

// Rebuilds the list for the given version. The version checks stand in the middle of the list
// because later members were inserted among older ones, so their position matters as much as their
// condition.
void cEdShot::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nCount);
    AddMember(&m_nPattern);
    AddMember(m_nPatternParam, 3);
    AddMember(&m_nDir);
    AddMember(&m_bAimAtTarget);
    AddMember(&m_nAngleShift);
    AddMember(&m_nAngleShiftPerClone);
    if (VersionAtLeast(nVersion, 158)) AddMember(&m_bMirrorRotation);
    AddMember(&m_nSpread);
    AddMember(&m_bShiftByAngle);
    AddMember(&m_nClones);
    AddMember(&m_nShiftX);
    AddMember(&m_nShiftXPerClone);
    AddMember(&m_nShiftY);
    AddMember(&m_nShiftYPerClone);
    AddMember(&m_bMirrorX);
    AddMember(&m_bMirrorY);
    AddMember(&m_nGraphic);
    AddMember(&m_nZ);
    AddMember(&m_bTransparent);
    AddMember(&m_bUserFaction);
    AddMember(&m_nFaction);
    AddMember(&m_nReserved1);
    AddMember(&m_nScale);
    AddMember(&m_nReserved2);
    AddMember(&m_nMoveType);
    AddMember(m_nMoveParam, 3);
    if (VersionAtLeast(nVersion, 211)) AddMember(&m_bScrollSync);
    AddMember(&m_nSpeed);
    AddMember(&m_nSpeedPerClone);
    if (VersionAtLeast(nVersion, 213)) {
        AddMember(&m_bAccel);
        AddMember(&m_nAccel);
        AddMember(&m_nAccelPerClone);
    }
    AddMember(&m_nRange);
    AddMember(&m_bRange);
    AddMember(&m_nRangePerClone);
    AddMember(&m_bNoVanishAtEnd);
    AddMember(&m_bLifetime);
    AddMember(&m_nLifetime);
    AddMember(&m_nLifetimePerClone);
    AddMember(&m_bPassBlocks);
    AddMember(&m_bPassCharas);
    AddMember(&m_bVanishOnShot);
    AddMember(&m_nVanishValue);
    AddMember(&m_nPower);
    AddMember(&m_nReserved3);
    AddMember(&m_nImpact);
    AddMember(&m_nEffect);
    AddMember(&m_nDropPalette);
    AddMember(&m_nDropItem);
    AddMember(&m_nSummonBlockMode);
    AddMember(&m_bFailOnPlayer);
    if (VersionAtLeast(nVersion, 197)) AddMember(&m_bFailOnEnemy);
    AddMember(&m_nSummonPalette);
    AddMember(&m_nSummonEntry);
    AddMember(&m_nFactionSource);
    AddMember(&m_bZeroScore);
    AddMember(&m_bReverseFacing);
}

void cEdShot::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    if (g_nLoadVersion < DATA_VERSION_CURRENT) {
        if (g_nLoadVersion < 158) m_bMirrorRotation = 0;
        // Before version 197 one flag was stored, so the enemy flag takes the player flag's value:
        // a record with m_bFailOnPlayer 1 gets 1 in both.
        if (g_nLoadVersion < 197) m_bFailOnEnemy = m_bFailOnPlayer;
        // Homing shots kept the auto-scroll speed before the flag existed.
        if (g_nLoadVersion < 212) m_bScrollSync = IsHomingShotMove(m_nMoveType) ? 1 : 0;
        if (g_nLoadVersion < 213) {
            m_bAccel = 0;
            m_nAccel = 0;
            m_nAccelPerClone = 0;
        }
    }
    // Runs after the upgrades so that the final record is what gets checked.
    Clamp();
}

void cEdShot::Save(cByteSink& file)
{
    // Changes the record in memory as well as the written data, so saving can alter a shot.
    Clamp();
    cSaveRecord::Save(file);
}

void cEdShot::Clamp()
{
    // Only a lower limit: 0 or -3 becomes 1, while 5 stays 5.
    if (m_nScale <= 0) m_nScale = 1;
    // The count is taken at the moment of the call, so the effect database must be in place before
    // shots are loaded or saved; otherwise valid effect numbers are lost.
    if (!IndexInRange(m_nEffect, FlowDatabaseRefs().nEffects)) m_nEffect = 0;
}
