// The values every placement of a formation starts from: the scroll positions (as reals and
// truncated), the owner's screen rectangle and drawn size, the spawned object's size and halves,
// the row's count and interval, the speed, angle offset, direction and the clone's offsets.
#pragma once
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/spawn/spawn_params.h"
#include "model/flow/shot.h"

#include <cstdint>

struct ORIGINTERMS {
    double SX, SY;    // scroll positions
    int32_t tSX, tSY; // truncated toward zero
    int32_t L, T, R, B, OW, OH;  // the owner's picture on screen (inclusive) and its drawn size
    int32_t w, h, hw, hh;        // the spawned object and its halves
    int32_t n, X, hX;            // count, interval in dots, half the interval
    double s;                    // speed
    int32_t a, d;                // angle offset, resolved direction
    int32_t ox, oy;              // this clone's offsets

    ORIGINTERMS(const SPAWNPARAMS& spawn, const cEdShot& params, const cCharaBase& owner)
    {
        const cStageScene* lpScene = StageScene();
        SX = lpScene->m_ScrollX.m_dPos;
        SY = lpScene->m_ScrollY.m_dPos;
        tSX = TruncToInt32(SX);
        tSY = TruncToInt32(SY);
        L = owner.m_nScreenLeft;
        T = owner.m_nScreenTop;
        R = owner.m_nScreenRight;
        B = owner.m_nScreenBottom;
        OW = owner.m_nDrawWidth;
        OH = owner.m_nDrawHeight;
        w = spawn.nWidth;
        h = spawn.nHeight;
        hw = w >> 1;
        hh = h >> 1;
        n = params.m_nCount;
        X = params.m_nPatternParam[0] * 16;
        hX = params.m_nPatternParam[0] * 8;
        s = spawn.dSpeed;
        a = spawn.nAngle;
        d = spawn.nDirection;
        ox = spawn.nOffsetX;
        oy = spawn.nOffsetY;
    }

    // Aiming is on ("ターゲットを狙って角度を設定").
    static bool Aims(const cEdShot& params) { return params.m_bAimAtTarget != 0; }
    // The origin follows the angle ("角度に応じて発射位置を変更").
    static bool Rotates(const cEdShot& params) { return params.m_bShiftByAngle != 0; }
    // The base angle of a direction code; codes outside the table have none.
    static int32_t BaseAngle(int32_t d) { return d >= 0 && d < SPAWN_DIR_CODES ? DIRECTION_ANGLES[d] : 0; }
};
