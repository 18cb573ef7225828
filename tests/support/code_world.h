// The plain values a code-execution statement runs over in the fuzz targets: a stage character with
// its target, a player, the system values, 256 common and stage variables and a repeatable random
// generator, bound into one evaluator context.
#pragma once
#include "base/containers.h"
#include "game/flow/code_eval.h"
#include "game/stage/chara/chara_base.h"

#include <cstdint>

struct cCodeWorld {
    cCharaBase chara, target, player;
    cVector<int32_t> common, stage;
    int32_t nTime = 120, nScrollX = 10, nScrollY = -10, nScore = 4000, nLives = 3;
    int32_t bHpCheck = 0;
    uint32_t nRandom = 1;
    cCodeContext ctx;

    cCodeWorld()
    {
        SetUpChara(chara, 1, 95, 100);
        SetUpChara(target, 1, 30, 60);
        SetUpChara(player, 0, 50, 200);
        chara.m_lpTarget = &target;
        common.assign(256, 0);
        stage.assign(256, 0);
        ctx.m_lpChara = &chara;
        ctx.m_lpTarget = &target;
        ctx.m_lpPlayer = &player;
        ctx.m_lpTime = &nTime;
        ctx.m_lpScrollSpeedX = &nScrollX;
        ctx.m_lpScrollSpeedY = &nScrollY;
        ctx.m_lpScore = &nScore;
        ctx.m_lpLives = &nLives;
        ctx.m_lpCommonVars = &common;
        ctx.m_lpStageVars = &stage;
        ctx.m_lpHpCheckPending = &bHpCheck;
        ctx.m_fnRandom = [this]() {
            nRandom = nRandom * 214013u + 2531011u;
            return static_cast<int32_t>((nRandom >> 16) & 0x7FFF);
        };
    }
    cCodeWorld(const cCodeWorld&) = delete;
    cCodeWorld& operator=(const cCodeWorld&) = delete;

private:
    // A character with HP and SP maxima and its eight variables; nKind 0 makes it a player.
    static void SetUpChara(cCharaBase& c, int32_t nKind, int32_t nHP, int32_t nMaxHP)
    {
        c.m_nKind = nKind;
        c.m_vVars.assign(CHARA_VARIABLES, 0);
        c.m_nHP = nHP;
        c.m_Entry.m_nHP = nMaxHP;
        c.m_nSP = 5;
        c.m_Entry.m_nSP = 10;
    }
};
