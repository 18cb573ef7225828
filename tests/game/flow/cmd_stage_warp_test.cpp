// ワープ on a stage played headless (a floor along the bottom row, a wall of two blocks, a flying
// enemy as the target), and a pausing message while a character's death display ends.
#include "game/flow/cmd_stage.h"
#include "game/flow/execute_command.h"
#include "game/flow/flow_instance.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/nested_loop.h"
#include "model/flow/command_kinds.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const char kWarpStage[] = "data\\stg4\\Warp.stg4_420";

enum { WALL_COLUMN = 6, ENEMY_COLUMN = 12, ROW = 12 };

struct WARP {
    const char* lpWhat;
    int8_t nMode;
    int8_t nDir;
    int16_t nDistance;
    int8_t nBase;
    int16_t nX, nDotX, nY, nDotY;
    bool bTargeted;
    double dx, dy;  // expected movement of the box; 0, 0: refused
};

cEdCommand Warp(const WARP& w)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_WARP;
    cmd.NewMove();
    cEdMove& m = *cmd.m_spMove;
    m.m_nDirMode = w.nMode;
    m.m_nDir = w.nDir;
    m.m_nDistance = w.nDistance;
    m.m_nTargetBase = w.nBase;
    m.m_nTargetX = w.nX;
    m.m_nTargetDotX = w.nDotX;
    m.m_nTargetY = w.nY;
    m.m_nTargetDotY = w.nDotY;
    return cmd;
}

class StageWarp : public ::testing::Test {
protected:
    cStageScene* Play()
    {
        if (!h.Ready()) return nullptr;
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_vBlock.push_back(SolidBlock(WALL_COLUMN, ROW));
        stage.m_vBlock.push_back(SolidBlock(WALL_COLUMN, ROW - 1));
        cEdChara enemy = ComputerChara(ENEMY_COLUMN, ROW - 4);
        enemy.m_nFlight = 2;
        enemy.m_nActRange = 3;
        stage.m_vChara.push_back(enemy);
        if (h.SaveStage(stage, kWarpStage) != 1 || h.Start(kWarpStage) != 1 || !h.RunToPlay()) return nullptr;
        return h.Scene();
    }
    cStageHarness h;
};

// Each warp from the same place: moved where it may go, left where it was when the place is in a
// wall, in the floor or outside the stage, or when it warps from a target it does not have.
TEST_F(StageWarp, WarpMovesOnlyToFreePlacesInsideTheStage)
{
    cStageScene* lpScene = Play();
    ASSERT_NE(lpScene, nullptr) << h.Failure();
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
    cPlayer& p = lpScene->m_vPlayers[0];
    cChara& enemy = lpScene->m_lCharas.front();
    const double x0 = p.m_dX, y0 = p.m_dY;
    const double enemyCx = enemy.m_dX - enemy.m_nPicOffsetX + enemy.m_nDrawWidth / 2;
    const double enemyCy = enemy.m_dY - enemy.m_nPicOffsetY + enemy.m_nDrawHeight / 2;
    const double playerCx = x0 - p.m_nPicOffsetX + p.m_nDrawWidth / 2;
    const double playerCy = y0 - p.m_nPicOffsetY + p.m_nDrawHeight / 2;
    const WARP cases[] = {
        {"right one block", 0, DIR_RIGHT, 2, 0, 0, 0, 0, 0, false, 32, 0},
        {"right into the wall", 0, DIR_RIGHT, 8, 0, 0, 0, 0, 0, false, 0, 0},
        {"left out of the stage", 0, DIR_LEFT, 12, 0, 0, 0, 0, 0, false, 0, 0},
        {"down into the floor", 0, DIR_DOWN, 4, 0, 0, 0, 0, 0, false, 0, 0},
        {"up two blocks", 0, DIR_UP, 4, 0, 0, 0, 0, 0, false, 0, -64},
        {"from a target it does not have", 1, DIR_UP, 2, 0, 0, 0, 0, 0, false, 0, 0},
        {"above its target", 1, DIR_UP, 2, 0, 0, 0, 0, 0, true, enemyCx - playerCx, enemyCy - 32 - playerCy},
        {"relative blocks and dots", 2, 0, 0, 0, 1, 4, -1, 0, false, 36, -32},
        {"relative into the wall", 2, 0, 0, 0, 4, 0, 0, 0, false, 0, 0},
    };
    for (const WARP& w : cases) {
        p.m_dX = x0;
        p.m_dY = y0;
        p.ClampX(3);
        p.ClampY(3);
        p.m_lpTarget = w.bTargeted ? &enemy : nullptr;
        p.m_dVy = 2.5;
        cEdCommand def = Warp(w);
        cCommandInstance cmd;
        cmd.m_lpDef = &def;
        ExecuteCommand(&p, cmd);
        EXPECT_DOUBLE_EQ(p.m_dX - x0, w.dx) << w.lpWhat;
        EXPECT_DOUBLE_EQ(p.m_dY - y0, w.dy) << w.lpWhat;
        EXPECT_DOUBLE_EQ(p.m_dRight, p.m_dX + p.m_nWidth - 1) << w.lpWhat;
        const bool bMoved = w.dx != 0 || w.dy != 0;
        EXPECT_EQ(p.m_dVy, bMoved ? 0.0 : 2.5) << w.lpWhat << ": a walker's fall starts anew after a warp";
    }
    p.m_lpTarget = nullptr;
}

int32_t s_nDeadAfterFirstDraw = -1;
cStageScene* s_lpScene = nullptr;
void LoopInline(cStageScene* lpScene) { PauseLoop(*lpScene); }
void NoteDeathsAtPresent()
{
    if (s_nDeadAfterFirstDraw < 0 && s_lpScene) s_nDeadAfterFirstDraw = s_lpScene->m_vEndedCharaIds.Count();
}

// A character whose death display ends while a pausing message holds the play stays in the lists
// that the play frame walks; the frame's own draw takes it out afterwards.
TEST_F(StageWarp, DeathDisplayEndingDuringAPausingMessageLeavesTheListsForThePlayFrame)
{
    cStageScene* lpScene = Play();
    ASSERT_NE(lpScene, nullptr) << h.Failure();
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
    const ENDPLAYHOOKS savedHooks = g_EndPlayHooks;
    const NESTEDLOOPHOOKS savedLoop = g_NestedLoopHooks;
    g_EndPlayHooks.pfnPauseLoop = LoopInline;
    g_NestedLoopHooks.pfnPresentFrame = NoteDeathsAtPresent;
    s_lpScene = lpScene;
    s_nDeadAfterFirstDraw = -1;
    cChara& enemy = lpScene->m_lCharas.front();
    const int32_t nEnemyId = enemy.m_nId;
    enemy.m_bDead = 1;  // no death effect: its display ends at its next draw
    cEdCommand def;
    def.m_nKind = CMD_MESSAGE;
    def.m_strText = "wait";
    def.m_ParamList.assign(10, 0);
    def.m_ParamList[PARAM_MESSAGE_SHOW] = SHOW_FOR_TIME;
    def.m_ParamList[PARAM_MESSAGE_TIME] = 1;
    def.m_ParamList[PARAM_MESSAGE_PAUSE] = 1;
    cCommandInstance cmd;
    cmd.m_lpDef = &def;
    ExecuteCommand(&lpScene->m_vPlayers[0], cmd);
    g_EndPlayHooks = savedHooks;
    g_NestedLoopHooks = savedLoop;
    s_lpScene = nullptr;
    EXPECT_EQ(s_nDeadAfterFirstDraw, 1);
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u) << "still listed after the wait";
    EXPECT_EQ(&lpScene->m_lCharas.front(), &enemy);
    EXPECT_EQ(lpScene->m_lMessages.Count(), 0);
    h.Step();
    ASSERT_EQ(h.Scene(), lpScene);
    EXPECT_TRUE(lpScene->m_lCharas.empty());
    for (const cList<cCharaBase*>& g : lpScene->m_vCharaGroups)
        for (const cCharaBase* c : g) EXPECT_NE(c->m_nId, nEnemyId);
}

}  // namespace
