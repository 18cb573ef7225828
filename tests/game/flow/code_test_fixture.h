// A code-execution context bound to plain values: a stage character running the statements, its
// target, a player, the system values, 256 common and stage variables, a scripted random
// generator and recorders of the follow-ups and of the boxes shown.
#pragma once
#include "base/log/log.h"
#include "game/flow/code_context.h"
#include "game/flow/code_eval.h"
#include "game/stage/chara/chara_base.h"
#include "model/flow/code_words.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A character with HP and SP maxima and its eight variables; nKind 0 makes it a player.
inline void SetUpCodeChara(cCharaBase& c, int32_t nKind, int32_t nHP, int32_t nMaxHP)
{
    c.m_nKind = nKind;
    c.m_vVars.assign(CHARA_VARIABLES, 0);
    c.m_nHP = nHP;
    c.m_Entry.m_nHP = nMaxHP;
    c.m_nSP = 20;
    c.m_Entry.m_nSP = 40;
}

class cCodeTest : public ::testing::Test {
public:  // the case tables read the fields through plain functions
    void SetUp() override
    {
        SetUpCodeChara(m_Chara, 1, 95, 100);
        SetUpCodeChara(m_Target, 1, 30, 60);
        SetUpCodeChara(m_Player, 0, 50, 200);
        m_Chara.m_lpTarget = &m_Target;
        m_vCommon.assign(256, 0);
        m_vStage.assign(256, 0);
        m_Ctx.m_lpChara = &m_Chara;
        m_Ctx.m_lpTarget = &m_Target;
        m_Ctx.m_lpPlayer = &m_Player;
        m_Ctx.m_lpTime = &m_nTime;
        m_Ctx.m_lpScrollSpeedX = &m_nScrollX;
        m_Ctx.m_lpScrollSpeedY = &m_nScrollY;
        m_Ctx.m_lpScore = &m_nScore;
        m_Ctx.m_lpLives = &m_nLives;
        m_Ctx.m_lpCommonVars = &m_vCommon;
        m_Ctx.m_lpStageVars = &m_vStage;
        m_Ctx.m_lpHpCheckPending = &m_bHpCheck;
        m_Ctx.m_fnRandom = [this]() {
            const int32_t r = m_vRandom.empty() ? 0 : m_vRandom[m_nDraws % m_vRandom.size()];
            m_nDraws++;
            return r;
        };
        m_Ctx.m_fnSightChanged = [this](cCharaBase& c) { m_vSightCalls.push_back(&c); };
        m_Ctx.m_fnScrollChanged = [this](int32_t nAxis, int32_t nSpeed) { m_vScrollCalls.push_back({nAxis, nSpeed}); };
        // Debug boxes show only while the error log is enabled (nothing writes to it here).
        InitErrorLog(1, "code_test_error_log.txt");
    }
    void TearDown() override { InitErrorLog(0, ""); }

    int32_t Run(const std::string& text) { return RunCode(text.c_str(), m_Ctx); }
    // The texts of the boxes shown so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> v;
        for (const auto& b : m_Hooks.boxes) v.push_back(b.text);
        return v;
    }

    cHookRecorder m_Hooks;
    cCharaBase m_Chara, m_Target, m_Player;
    cVector<int32_t> m_vCommon, m_vStage;
    int32_t m_nTime = 100, m_nScrollX = 0, m_nScrollY = 0, m_nScore = 500, m_nLives = 3;
    int32_t m_bHpCheck = 0;
    std::vector<int32_t> m_vRandom;
    size_t m_nDraws = 0;
    std::vector<cCharaBase*> m_vSightCalls;
    std::vector<std::pair<int32_t, int32_t>> m_vScrollCalls;
    cCodeContext m_Ctx;
};
