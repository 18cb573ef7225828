// The fixture of the stage-load tests: the stage tests' project folder with the Game's rules, a
// fresh work stage and keep stage, the loader's default hooks, and a small playable stage written
// by the stage record's own Save in the Game's form.
#pragma once
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "tests/model/stage/stage_fixture.h"

#include <string>

class StageLoadFixture : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        g_nModelSide = MODEL_GAME;
        g_PlayStage = cEdStage();
        g_PlayStage.m_strName = "before";
        g_KeepStage = cEdStage();
        g_StageLoaderHooks = DefaultStageLoaderHooks();
    }
    void TearDown() override
    {
        g_StageLoaderHooks = DefaultStageLoaderHooks();
        g_PlayStage = cEdStage();
        g_KeepStage = cEdStage();
        g_nModelSide = MODEL_EDITOR;
        // The close requests were checked by the tests that expect them.
        hooks.closes.clear();
        StageFolderTest::TearDown();
    }

public:
    // A stage in the Game's compact form: a floor block, an enemy, optionally the player after
    // it, a coin, a stage palette block, a second background layer, a variable name, an
    // auto-vanish set and a ranking item switched off.
    static cEdStage PlayableStage(const std::string& name, bool bPlayer = true)
    {
        cEdStage stage;
        stage.m_strName = name;
        stage.m_nBgm = 2;
        stage.m_dGravity = 0.6;
        stage.m_nHitLevel = 12;
        stage.m_nTimeLimit = 300;
        stage.m_vRanking[1] = 0;
        stage.m_DirSet[DIRSET_ENEMY_SHOT].Set(1, 1, 0, 0, 3, 4, 0, 0);
        stage.m_vPalBlock.push_back(Entry<cEdBlock>(6, "岩"));
        stage.m_vBack.push_back(cEdStageBack());
        stage.m_vBack[1].m_strFileName = "bmp\\back\\cloud.bmp";
        stage.m_vGValInfo[3].m_strName = "扉";
        ClearEntries(stage.m_vBlock);
        ClearEntries(stage.m_vChara);
        ClearEntries(stage.m_vItem);
        stage.m_vBlock.push_back(Placed(Entry<cEdBlock>(4, "床"), 0, 14));
        stage.m_vChara.push_back(Placed(Enemy(), 8, 13));
        if (bPlayer) stage.m_vChara.push_back(Placed(Player(), 2, 13));
        stage.m_vItem.push_back(Placed(Entry<cEdItem>(2, "コイン"), 5, 12));
        return stage;
    }
    template <class T>
    static T Placed(T entry, int16_t x, int16_t y)
    {
        entry.m_nX = x;
        entry.m_nY = y;
        return entry;
    }
    static void SaveStage(cEdStage stage, const std::string& path) { ASSERT_EQ(stage.Save(path.c_str()), 1); }
};
