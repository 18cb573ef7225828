// The settings of the commands that create something: ショット, ソード, ブロック召喚, キャラ召喚
// and アイテム召喚, and the shot vocabulary (firing patterns and shot movements with the labels
// and ranges of their parameters, block summon modes, palettes, faction sources). Owned by its
// command and saved inside it as an optional record.
#pragma once
#include "model/record/record_list.h"

class cEdShot : public cSaveRecord {
    SAVE_RECORD(cEdShot)

public:
    cEdShot();
    void SetDefault();
    // Members added in later versions only from their version on (158, 197, 211, 213).
    void RegisterMembers(int32_t nVersion) override;
    // The stream, the upgrades of older data, then Clamp.
    void Load(cByteSource& file) override;
    // Clamp, then the stream.
    void Save(cByteSink& file) override;
    // Scale at least 1; an effect that the effect database does not hold becomes 0 (none).
    void Clamp();

    bool operator==(const cEdShot& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdShot& other) const { return !(*this == other); }

    int8_t m_nCount = 0;
    int8_t m_nPattern = 0;
    int16_t m_nPatternParam[3] = {0, 0, 0};
    int8_t m_nDir = 0;
    int8_t m_bAimAtTarget = 0;
    int16_t m_nAngleShift = 0;
    int16_t m_nAngleShiftPerClone = 0;
    int8_t m_bMirrorRotation = 0;
    int16_t m_nSpread = 0;
    int8_t m_bShiftByAngle = 0;
    int8_t m_nClones = 0;
    int16_t m_nShiftX = 0;
    int16_t m_nShiftXPerClone = 0;
    int16_t m_nShiftY = 0;
    int16_t m_nShiftYPerClone = 0;
    int8_t m_bMirrorX = 0;
    int8_t m_bMirrorY = 0;
    int16_t m_nGraphic = 0;
    int8_t m_nZ = 0;
    int8_t m_bTransparent = 0;
    int8_t m_bUserFaction = 0;
    int8_t m_nFaction = 0;
    int8_t m_nReserved1 = 0;
    int8_t m_nScale = 0;
    int8_t m_nReserved2 = 0;
    int8_t m_nMoveType = 0;  // ソード: the sword type
    int16_t m_nMoveParam[3] = {0, 0, 0};
    int8_t m_bScrollSync = 0;
    int16_t m_nSpeed = 0;
    int16_t m_nSpeedPerClone = 0;
    int8_t m_bAccel = 0;
    int16_t m_nAccel = 0;
    int16_t m_nAccelPerClone = 0;
    int16_t m_nRange = 0;
    int8_t m_bRange = 0;
    int16_t m_nRangePerClone = 0;
    int8_t m_bNoVanishAtEnd = 0;
    int8_t m_bLifetime = 0;
    int16_t m_nLifetime = 0;
    int16_t m_nLifetimePerClone = 0;
    int8_t m_bPassBlocks = 0;
    int8_t m_bPassCharas = 0;
    int8_t m_bVanishOnShot = 0;
    int8_t m_nVanishValue = 0;
    int32_t m_nPower = 0;
    int16_t m_nReserved3 = 0;
    int8_t m_nImpact = 0;
    int16_t m_nEffect = 0;
    int8_t m_nDropPalette = 0;
    int16_t m_nDropItem = 0;
    int8_t m_nSummonBlockMode = 0;
    int8_t m_bFailOnPlayer = 0;
    int8_t m_bFailOnEnemy = 0;
    int8_t m_nSummonPalette = 0;
    int16_t m_nSummonEntry = 0;
    int8_t m_nFactionSource = 0;
    int8_t m_bZeroScore = 0;
    int8_t m_bReverseFacing = 0;
};

// The highest shot graphic number that a command may hold.
enum { SHOT_GRAPHIC_MAX = 119 };
// Drop palettes of m_nDropPalette.
enum { DROP_NONE = 0, DROP_COMMON = 1, DROP_STAGE = 2 };
// Summon palettes of m_nSummonPalette.
enum { SUMMON_COMMON = 0, SUMMON_STAGE = 1 };

// One parameter of a firing pattern or a shot movement; an empty label: the parameter is unused.
struct SHOTPARAMLABEL {
    const char* lpLabel;
    int16_t nMin, nMax, nDefault;
};

enum { SHOT_PATTERN_COUNT = 6, SHOT_MOVE_COUNT = 10 };
extern const char* const ShotPatternNames[SHOT_PATTERN_COUNT + 1];
extern const SHOTPARAMLABEL ShotPatternParams[SHOT_PATTERN_COUNT][3];
extern const char* const ShotMoveNames[SHOT_MOVE_COUNT + 1];
extern const SHOTPARAMLABEL ShotMoveParams[SHOT_MOVE_COUNT][3];
// The homing movement types ("誘導"), rows 4 to 7.
bool IsHomingShotMove(int32_t nMoveType);

extern const char* const SummonBlockModeNames[4];
extern const char* const SummonPaletteNames[3];       // "コモンパレット", "ステージパレット"
extern const char* const SummonCommonOnlyNames[2];    // "コモンパレット" (no stage palette at hand)
extern const char* const DropPaletteNames[4];         // "なし", "コモンパレット", "ステージパレット"
extern const char* const FactionSourceNames[4];
