// The movement settings of a command that moves its character (直線移動 to 移動の無効化 and ワープ),
// and the option lists that movement fields and a few command parameters index. Owned by its
// command and saved inside it as an optional record.
#pragma once
#include "model/record/record_list.h"

class cEdMove : public cSaveRecord {
    SAVE_RECORD(cEdMove)

public:
    cEdMove();
    void SetDefault();
    // Members added in later versions only from their version on (158, 159, 162).
    void RegisterMembers(int32_t nVersion) override;
    // A member that an older file lacks takes 0, not its default.
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    bool operator==(const cEdMove& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdMove& other) const { return !(*this == other); }

    int8_t m_nDirMode = 0;
    int8_t m_nDir = 0;
    int16_t m_nAngle = 0;
    int16_t m_nAnglePerClone = 0;
    int8_t m_bMirrorRotation = 0;
    int8_t m_bTargetX = 0;
    int8_t m_bTargetY = 0;
    int16_t m_nTargetX = 0;
    int16_t m_nTargetY = 0;
    int16_t m_nTargetDotX = 0;
    int16_t m_nTargetDotY = 0;
    int8_t m_nTargetBase = 0;
    int8_t m_bStopAtTarget = 0;
    int8_t m_bNoMoveX = 0;
    int8_t m_bNoMoveY = 0;
    int8_t m_bMirrorX = 0;
    int8_t m_bMirrorY = 0;
    int8_t m_bReverseOnTurn = 0;
    int8_t m_bSmooth = 0;
    int8_t m_bKeepFacing = 0;
    int8_t m_nTimeMode = 0;
    int16_t m_nSpeed = 0;
    int16_t m_nSpeedPerClone = 0;
    int16_t m_nDistance = 0;
    int16_t m_nDistancePerClone = 0;
    int8_t m_nDistanceUnit = 0;
    int16_t m_nExtra = 0;
    int16_t m_nExtraPerClone = 0;
    int8_t m_bInertia = 0;
    int16_t m_nMaxSpeed = 0;
    double m_dTurnBrake = 0.0;
    int8_t m_bNoMoveAnime = 0;
};

// Option lists of the movement settings (each closed by an empty text).
extern const char* const MoveDirModeNames[3];      // m_nDirMode of 直線移動
extern const char* const WarpModeNames[4];         // m_nDirMode of ワープ
extern const char* const DirectionNames[14];       // m_nDir; also the shot direction
extern const char* const MoveBaseNames[5];         // m_nTargetBase of 直線移動
extern const char* const WarpBaseNames[4];         // m_nTargetBase of ワープ
extern const char* const RotationNames[5];         // m_nDir of 円移動
extern const char* const FacingNames[7];           // parameter 0 of 向き変更
extern const char* const TimeSpeedDistNames[4];    // m_nTimeMode
extern const char* const TimeOrSpeedNames[3];      // m_nTimeMode of 円移動
extern const char* const JumpTypeNames[4];         // parameter 0 of ジャンプ
extern const char* const DistanceUnitNames[3];     // m_nDistanceUnit

// Direction codes of the direction list that name a fixed direction.
enum {
    DIR_FRONT = 0, DIR_BACK = 1, DIR_LEFT = 2, DIR_RIGHT = 3, DIR_FRONT_Y = 4, DIR_BACK_Y = 5,
    DIR_UP = 6, DIR_DOWN = 7, DIR_UP_LEFT = 8, DIR_DOWN_LEFT = 9, DIR_UP_RIGHT = 10, DIR_DOWN_RIGHT = 11,
    DIR_INPUT = 12
};

// The direction code of a key-input direction (0 no direction key, 1 to 8 left, right, up, down,
// up-left, down-left, up-right, down-right): no key gives the facing. An input outside 0 to 8 is
// treated as no key.
int32_t DirectionOfInput(int32_t nInput, int32_t bFacingRight);
