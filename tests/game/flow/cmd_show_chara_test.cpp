// The presentation commands that change the running character: graphic, base animation set,
// flow animations and character effects, through the executor table and the item table.
#include "tests/game/flow/cmd_show_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

namespace {

using CmdShowChara = CmdShowFixture;

// The sheet, the number and the shift land in the entry and the number in the drawn cell, of the
// character whose flow runs or of the player who took the item; the other one keeps its graphic.
TEST_F(CmdShowChara, GraphicChangesTheRunnersEntryAndCell)
{
    for (int32_t nPath : {0, 1}) {
        SCOPED_TRACE(nPath);
        for (cCharaBase* c : {static_cast<cCharaBase*>(&Player1()), static_cast<cCharaBase*>(&Chara())}) {
            c->m_Entry.m_nGraphicKind = 1;
            c->m_Entry.m_nGraphic = 4;
            c->m_Entry.m_nGraphicShift = 0;
            c->m_nGraphicCell = 4;
        }
        cCharaBase& runner = RunBy(nPath, Show(CMD_GRAPHIC, {4, 45, 3}));
        cCharaBase& other = &runner == &Player1() ? static_cast<cCharaBase&>(Chara()) : Player1();
        EXPECT_EQ(runner.m_Entry.m_nGraphicKind, 4);
        EXPECT_EQ(runner.m_Entry.m_nGraphic, 45);
        EXPECT_EQ(runner.m_Entry.m_nGraphicShift, 3);
        EXPECT_EQ(runner.m_nGraphicCell, 45);
        EXPECT_EQ(other.m_Entry.m_nGraphic, 4);
        EXPECT_EQ(other.m_nGraphicCell, 4);
    }
}

// A set of the database is taken with its animations; a set outside the database changes nothing
// and is reported as damaged data (the Game is asked to close).
TEST_F(CmdShowChara, AnimSetTakesADatabaseSetOnly)
{
    g_EdDatabase.m_vAnimeSet.resize(2);
    cEdAnimeSet& set = g_EdDatabase.m_vAnimeSet[1];
    set.m_vAnime.resize(3);
    for (cEdAnime& a : set.m_vAnime) {
        a.m_vFrame.clear();
        a.m_vFrame.push_back(cEdAnimeFrame());
    }
    set.m_vAnime[2].m_vFrame[0].m_nFrame = 7;
    for (int32_t nPath : {0, 1}) {
        SCOPED_TRACE(nPath);
        cCharaBase& c = nPath == 0 ? static_cast<cCharaBase&>(Chara()) : Player1();
        c.m_Entry.m_nAnimeSet = 0;
        c.m_Anim.m_vAnimation.clear();
        for (int32_t nBad : {-1, 2, 300}) {
            cHookRecorder hooks;
            RunBy(nPath, Show(CMD_ANIME_SET, {nBad}));
            EXPECT_EQ(c.m_Entry.m_nAnimeSet, 0) << nBad;
            EXPECT_TRUE(c.m_Anim.m_vAnimation.empty()) << nBad;
            EXPECT_EQ(hooks.closes.size(), 1u) << nBad;
        }
        RunBy(nPath, Show(CMD_ANIME_SET, {1}));
        EXPECT_EQ(c.m_Entry.m_nAnimeSet, 1);
        ASSERT_EQ(c.m_Anim.m_vAnimation.Count(), 3);
        EXPECT_EQ(c.m_Anim.m_vAnimation[2][0].nCell, 7);
    }
}

// The animation goes in front of those already running, tagged with the serial of the flow that
// ran the command (0 from an item), started at its first frame; an animation outside the run-time
// table adds nothing.
TEST_F(CmdShowChara, AnimeGoesInFrontTaggedWithTheFlow)
{
    g_vAnimeTable.clear();
    g_vAnimeTable.push_back(cVector<RUNFRAME>());
    g_vAnimeTable.push_back(cVector<RUNFRAME>{{5, 6, 0}, {8, 12, 0}, {-4, 0, 0}});
    const struct {
        int32_t nPath;
        int32_t nSerial;
    } cases[] = {{0, 9}, {1, 0}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nPath);
        cCharaBase& c = t.nPath == 0 ? static_cast<cCharaBase&>(Chara()) : Player1();
        c.m_lFlowEffects.clear();
        cFlowAnim older;
        older.m_nFlowSerial = 3;
        c.m_lFlowEffects.push_back(older);
        for (int32_t nBad : {-1, 2}) {
            cEdCommand bad = Show(CMD_ANIME, {nBad});
            if (t.nPath == 0)
                RunInFlow(c, bad, 9);
            else
                RunAsItem(bad);
            EXPECT_EQ(c.m_lFlowEffects.Count(), 1) << nBad;
        }
        cEdCommand cmd = Show(CMD_ANIME, {1});
        if (t.nPath == 0)
            RunInFlow(c, cmd, 9);
        else
            EXPECT_EQ(RunAsItem(cmd), 0);
        ASSERT_EQ(c.m_lFlowEffects.Count(), 2);
        const cFlowAnim& added = c.m_lFlowEffects.front();
        EXPECT_EQ(added.m_nFlowSerial, t.nSerial);
        EXPECT_EQ(added.m_nPriority, 0);
        EXPECT_EQ(added.m_bEnding, 0);
        EXPECT_EQ(const_cast<cFlowAnim&>(added).m_Anim.GetCell(), 5);
        EXPECT_EQ(c.m_lFlowEffects.back().m_nFlowSerial, 3);
    }
}

// The character effect starts from the normal or the reversed table with its loop flag; an effect
// outside the tables leaves the running one alone.
TEST_F(CmdShowChara, CharaEffectStartsFromItsTable)
{
    g_vCharaEffectTableA.assign(3, CHARAEFFECTSTATE{});
    g_vCharaEffectTableB.assign(3, CHARAEFFECTSTATE{});
    g_vCharaEffectTableA[2].v.nFrom = 10;
    g_vCharaEffectTableB[2].v.nFrom = 20;
    const struct {
        int32_t nPath;
        int32_t nRun;
        int32_t nFrom;
    } cases[] = {{0, 0, 10}, {0, 1, 20}, {1, 0, 10}, {1, 1, 20}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.nPath * 10 + t.nRun);
        cCharaBase& c = t.nPath == 0 ? static_cast<cCharaBase&>(Chara()) : Player1();
        c.m_Effect.Set(1, 0, 0);
        RunBy(t.nPath, Show(CMD_CHARA_EFFECT, {3, t.nRun, 1}));
        RunBy(t.nPath, Show(CMD_CHARA_EFFECT, {-1, t.nRun, 1}));
        EXPECT_EQ(c.m_Effect.nId, 1);
        RunBy(t.nPath, Show(CMD_CHARA_EFFECT, {2, t.nRun, 1}));
        EXPECT_EQ(c.m_Effect.nId, 2);
        EXPECT_EQ(c.m_Effect.bLoop, 1);
        EXPECT_EQ(c.m_Effect.v.nFrom, t.nFrom);
    }
}

}  // namespace
