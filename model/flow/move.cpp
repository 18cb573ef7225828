/*
 * Holds the option texts that movement fields index by row, and the defaults, member registration
 * and version upgrades of a movement record. The constructor registers the current members and
 * then sets defaults. Load lets the base record read the data, then sets the members that the
 * file's version lacks. DirectionOfInput stands apart and turns a key input into a direction code.
 */
#include "model/flow/move.h"

const char* const MoveDirModeNames[3] = {"方向で指定", "目標座標で指定", ""};
// The same m_nDirMode field indexes this list for ワープ and the previous one for 直線移動, so a row
// number means nothing without the command kind: 目標座標で指定 is row 2 here but row 1 there.
const char* const WarpModeNames[4] = {"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定", ""};
const char* const DirectionNames[14] = {"前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向", ""};
const char* const MoveBaseNames[5] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};
const char* const WarpBaseNames[4] = {"相対座標", "絶対座標", "画面座標", ""};
const char* const RotationNames[5] = {"右回り", "左回り", "左向きなら右回り、右向きなら左回り", "左向きなら左回り、右向きなら右回り", ""};
const char* const FacingNames[7] = {"左を向く", "右を向く", "ターゲットがいる方を向く", "ターゲットがいる方の逆を向く",
                                    "最後にブロックが当たった方を向く", "最後にブロックが当たった方の逆を向く", ""};
const char* const TimeSpeedDistNames[4] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};
const char* const TimeOrSpeedNames[3] = {"時間を指定", "速度を指定", ""};
const char* const JumpTypeNames[4] = {"高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
                                      "慣性移動速度に応じて高さを決定(主人公のみ有効)", ""};
const char* const DistanceUnitNames[3] = {"(hbl)で指定", "(dot)で指定", ""};

cEdMove::cEdMove()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

// ClearData has to come first, because it would wipe the non-zero defaults assigned after it.
void cEdMove::SetDefault()
{
    ClearData();
    m_nSpeed = 10;
    m_bTargetX = 1;
    m_bTargetY = 1;
    m_bStopAtTarget = 1;
    m_bMirrorRotation = 1;
    m_bMirrorX = 1;
    m_bMirrorY = 0;
    m_dTurnBrake = 1.0;
    m_bReverseOnTurn = 1;
}

// Starts from an empty list, so it can run again for another version without registering a member
// twice. A member added later needs a version check at its place, or older records no longer match
// the list.
void cEdMove::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nDirMode);
    AddMember(&m_nDir);
    AddMember(&m_nAngle);
    AddMember(&m_nAnglePerClone);
    if (VersionAtLeast(nVersion, 158)) AddMember(&m_bMirrorRotation);
    AddMember(&m_bTargetX);
    AddMember(&m_bTargetY);
    AddMember(&m_nTargetX);
    AddMember(&m_nTargetY);
    AddMember(&m_nTargetDotX);
    AddMember(&m_nTargetDotY);
    AddMember(&m_nTargetBase);
    AddMember(&m_bStopAtTarget);
    AddMember(&m_bNoMoveX);
    AddMember(&m_bNoMoveY);
    AddMember(&m_bMirrorX);
    AddMember(&m_bMirrorY);
    AddMember(&m_bReverseOnTurn);
    AddMember(&m_bSmooth);
    if (VersionAtLeast(nVersion, 162)) AddMember(&m_bKeepFacing);
    AddMember(&m_nTimeMode);
    AddMember(&m_nSpeed);
    AddMember(&m_nSpeedPerClone);
    AddMember(&m_nDistance);
    AddMember(&m_nDistancePerClone);
    if (VersionAtLeast(nVersion, 159)) AddMember(&m_nDistanceUnit);
    AddMember(&m_nExtra);
    AddMember(&m_nExtraPerClone);
    AddMember(&m_bInertia);
    AddMember(&m_nMaxSpeed);
    AddMember(&m_dTurnBrake);
    if (VersionAtLeast(nVersion, 162)) AddMember(&m_bNoMoveAnime);
}

void cEdMove::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    if (g_nLoadVersion < DATA_VERSION_CURRENT) {
        // SetDefault turns this flag on, but a record from before version 158 must end up with it
        // off.
        if (g_nLoadVersion < 158) m_bMirrorRotation = 0;
        if (g_nLoadVersion < 159) m_nDistanceUnit = 0;
        if (g_nLoadVersion < 162) {
            m_bKeepFacing = 0;
            m_bNoMoveAnime = 0;
        }
    }
}

void cEdMove::Save(cByteSink& file) { cSaveRecord::Save(file); }

int32_t DirectionOfInput(int32_t nInput, int32_t bFacingRight)
{
    static const int32_t kCodes[8] = {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN, DIR_UP_LEFT, DIR_DOWN_LEFT, DIR_UP_RIGHT, DIR_DOWN_RIGHT};
    // Input numbers and direction codes are ordered differently, hence the table. Input 5 reads
    // kCodes[4], which is DIR_UP_LEFT (8); input 1 gives DIR_LEFT (2).
    if (nInput >= 1 && nInput <= 8) return kCodes[nInput - 1];
    return bFacingRight ? DIR_RIGHT : DIR_LEFT;
}
