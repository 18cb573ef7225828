// A stage scene of plain values for the status tests: player 1, one stage character targeting
// it, the play data's common variables and lives, the play stage's scroll settings and N = 1.
// The globals it touches are put back afterwards.
#pragma once
#include "base/random.h"
#include "game/play/chara_stock.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <gtest/gtest.h>

class StatusFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedStage = g_PlayStage;
        m_nSavedLives = g_PlayData.m_nLives;
        m_nSavedScore = g_PlayData.m_nTotalScore;
        m_vSavedVars = g_PlayData.m_vVar;
        m_nSavedRandom = GetRandomState();

        g_lpStageScene = &scene;
        g_PlayStage.m_nSubSteps = 1;
        g_PlayStage.m_dSubSteps = 1;
        g_PlayStage.m_dSubSteps2 = 1;
        g_PlayStage.m_nScrollModeX = g_PlayStage.m_nScrollModeY = 0;
        g_PlayStage.m_nAutoScrollX = g_PlayStage.m_nAutoScrollY = 0;
        g_PlayData.m_vVar.assign(256, 0);
        g_PlayData.m_nLives = 3;
        g_PlayData.m_nTotalScore = 0;
        SeedRandom(7);

        scene.m_vPlayers.resize(1);
        player().m_nKind = 0;
        player().m_vVars.assign(9, 0);
        player().m_Entry.m_nHP = 200;
        player().m_nHP = 50;
        scene.m_lCharas.emplace_back();
        chara().m_nKind = 1;
        chara().m_vVars.assign(9, 0);
        chara().m_Entry.m_nHP = 100;
        chara().m_nHP = 100;
        chara().m_lpTarget = &player();
    }
    void TearDown() override
    {
        g_lpStageScene = nullptr;
        g_PlayStage = m_savedStage;
        g_PlayData.m_nLives = m_nSavedLives;
        g_PlayData.m_nTotalScore = m_nSavedScore;
        g_PlayData.m_vVar = m_vSavedVars;
        SetRandomState(m_nSavedRandom);
    }

    cPlayer& player() { return scene.m_vPlayers[0]; }
    cChara& chara() { return scene.m_lCharas.back(); }

    cStageScene scene;

private:
    cEdStage m_savedStage;
    int32_t m_nSavedLives = 0;
    int32_t m_nSavedScore = 0;
    cVector<int32_t> m_vSavedVars;
    uint32_t m_nSavedRandom = 0;
};
