// The set-up of one attempt at a stage, run on stages built by the tests in the work stage: the
// scroll axes and the block map, the camera on the player, the logic sub-steps and the collision
// steps, the random seed, the placed characters with their copies and carried items, the placed
// items, the flows before the stage starts, and a retry that rebuilds everything from the stage.
#include "base/random.h"
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/block/block_map.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/state_dump.h"
#include "game/stage/start/stage_load.h"
#include "model/system/system.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class SetStageTest : public StageFixture {
protected:
    SetStageTest()
        : m_savedPlay(g_PlayStage),
          m_savedKeep(g_KeepStage),
          m_nSavedStartType(g_SceneManager.m_nStartType),
          m_nSavedFps(g_SceneManager.m_nFps),
          m_bSavedRecording(g_EdSystem.m_bReplaySave),
          m_pfnSavedTrigger(g_pfnTriggerFired),
          m_savedRules(g_PlayRules)
    {
        g_SceneManager.m_nStartType = START_FREE;
        g_EdSystem.m_bReplaySave = 0;
        g_PlayData.ResetPlayData();
        g_PlayStage = Stage(40, 20);
        AddPlayer(5, 10);
    }
    ~SetStageTest() override
    {
        g_PlayStage = m_savedPlay;
        g_KeepStage = m_savedKeep;
        g_SceneManager.m_nStartType = m_nSavedStartType;
        g_SceneManager.m_nFps = m_nSavedFps;
        g_EdSystem.m_bReplaySave = m_bSavedRecording;
        g_pfnTriggerFired = m_pfnSavedTrigger;
        g_PlayRules = m_savedRules;
        g_pfnMainRequest = NoMainRequest;
        g_bFromEditor = 0;
        g_bTestPlay = 0;
        g_vBlockMap.clear();
        s_onTrigger = nullptr;
    }

    // An empty stage of w x h cells at hit-test level 1, with the default ranges: the walking
    // player and enemies stand 16 x 24 on the bottom of their cell (picture offset 8, 8), items
    // are 28 x 28 in the middle of it (picture offset 2, 2).
    static cEdStage Stage(int32_t w, int32_t h)
    {
        cEdStage stage;
        stage.m_nWidth = w;
        stage.m_nHeight = h;
        stage.m_nWidthDots = w * 32;
        stage.m_nHeightDots = h * 32;
        stage.m_nHitLevel = 1;
        stage.m_dGravity = 0.5;
        stage.m_nFrameRate = 60;
        ClearEntries(stage.m_vBlock);
        ClearEntries(stage.m_vChara);
        ClearEntries(stage.m_vItem);
        return stage;
    }
    static cEdChara& AddPlayer(int16_t x, int16_t y)
    {
        cEdChara player;
        player.m_nGraphic = 1;
        player.m_nControl = 0;
        player.m_nX = x;
        player.m_nY = y;
        g_PlayStage.m_vChara.push_back(player);
        return g_PlayStage.m_vChara.back();
    }
    // A computer character carrying nothing (the entry is returned for more settings; it stays
    // valid until the next one is added).
    static cEdChara& AddEnemy(int16_t x, int16_t y)
    {
        cEdChara enemy;
        enemy.m_nGraphic = 2;
        enemy.m_nControl = 1;
        enemy.m_nHeldItem = -1;
        enemy.m_nX = x;
        enemy.m_nY = y;
        g_PlayStage.m_vChara.push_back(enemy);
        return g_PlayStage.m_vChara.back();
    }
    static cEdItem& AddItem(int16_t x, int16_t y, int16_t nGraphic = 3)
    {
        cEdItem item;
        item.m_nGraphic = nGraphic;
        item.m_nX = x;
        item.m_nY = y;
        g_PlayStage.m_vItem.push_back(item);
        return g_PlayStage.m_vItem.back();
    }
    static void AddBlock(int16_t x, int16_t y, int16_t nGraphic = 4)
    {
        cEdBlock block;
        block.m_nGraphic = nGraphic;
        block.m_nX = x;
        block.m_nY = y;
        g_PlayStage.m_vBlock.push_back(block);
    }
    // The keep stage holds the settings of the stage as loaded.
    static void Keep() { CopyStageSettings(g_KeepStage, g_PlayStage); }

    std::vector<const cChara*> Charas() const
    {
        std::vector<const cChara*> v;
        for (const cChara& c : scene.m_lCharas) v.push_back(&c);
        return v;
    }
    std::vector<const cItem*> Items() const
    {
        std::vector<const cItem*> v;
        for (const cItem& i : scene.m_lItems) v.push_back(&i);
        return v;
    }

    // Told of every trigger; the tests make flows' effects with it.
    static std::function<void(cCharaBase&, int32_t)> s_onTrigger;
    static void OnTrigger(const cCharaBase* lpObject, int32_t nTrigger)
    {
        if (s_onTrigger) s_onTrigger(*const_cast<cCharaBase*>(lpObject), nTrigger);
    }

    cHookRecorder hooks;

private:
    cEdStage m_savedPlay;
    cEdStage m_savedKeep;
    int32_t m_nSavedStartType;
    int32_t m_nSavedFps;
    int32_t m_bSavedRecording;
    void (*m_pfnSavedTrigger)(const cCharaBase*, int32_t);
    PLAYRULES m_savedRules;
};

std::function<void(cCharaBase&, int32_t)> SetStageTest::s_onTrigger;

// The map dot where an object of picture offset nOffset starts on stage cell n (the border of 10
// cells added).
double CellDot(int32_t n, int32_t nOffset) { return (n + 10) * 32.0 + nOffset; }

TEST_F(SetStageTest, TheAxesAndTheBlockMapFollowTheStageSize)
{
    struct CASE {
        int32_t w, h, nStride, nShift;
    } cases[] = {
        {12, 15, 32, 5}, {13, 15, 64, 6}, {1, 2, 32, 5}, {44, 20, 64, 6}, {45, 20, 128, 7}, {512, 3, 1024, 10},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        g_PlayStage = Stage(c.w, c.h);
        AddPlayer(0, 0);
        AddBlock(static_cast<int16_t>(c.w - 1), static_cast<int16_t>(c.h - 1));
        AddBlock(0, 0, 7);
        scene.SetStage(0, 1);

        const cScroll& x = scene.m_ScrollX;
        EXPECT_EQ(x.m_nAxis, 0);
        EXPECT_EQ(x.m_nView, 640);
        EXPECT_EQ(x.m_nMargin, 10);
        EXPECT_EQ(x.m_nStride, c.nStride);
        EXPECT_EQ(x.m_nShift, c.nShift);
        EXPECT_EQ(x.m_nCells, c.w + 20);
        EXPECT_EQ(x.m_nExtent, c.w * 32 + 640);
        EXPECT_EQ(x.m_nBaseMin, 320);
        EXPECT_EQ(x.m_nBaseMax, (c.w + 10) * 32);
        const cScroll& y = scene.m_ScrollY;
        EXPECT_EQ(y.m_nAxis, 1);
        EXPECT_EQ(y.m_nView, 480);
        EXPECT_EQ(y.m_nStride, c.h + 20);
        EXPECT_EQ(y.m_nCells, c.h + 20);
        EXPECT_EQ(y.m_nShift, 0);
        EXPECT_EQ(y.m_nExtent, c.h * 32 + 640);
        EXPECT_EQ(y.m_nBaseMax, (c.h + 10) * 32);

        ASSERT_EQ(g_vBlockMap.Count(), (c.h + 20) * c.nStride);
        // The placed blocks sit in the cells of their stage cells; every other cell is empty and
        // stops nothing.
        const int32_t nLast = ((c.h - 1 + 10) << c.nShift) + c.w - 1 + 10;
        const int32_t nFirst = (10 << c.nShift) + 10;
        EXPECT_EQ(&BlockAt(c.w - 1 + 10, c.h - 1 + 10), &g_vBlockMap[nLast]);
        int32_t nPlaced = 0;
        for (int32_t i = 0; i < g_vBlockMap.Count(); i++) {
            const cEdBlock& cell = g_vBlockMap[i];
            if (i == nLast || i == nFirst) {
                EXPECT_EQ(cell.m_nGraphic, i == nLast ? 4 : 7);
                EXPECT_EQ(cell.GetHitType(1), 1);
                EXPECT_TRUE(cell.m_bbInherit.empty()) << "the map's cells carry no inheritance";
                nPlaced++;
                continue;
            }
            if (cell.m_nGraphic != 0 || cell.GetHitType(1) != 0) ADD_FAILURE() << "cell " << i;
        }
        EXPECT_EQ(nPlaced, 2);
        EXPECT_EQ(g_PlayStage.m_vBlock[0].m_bbInherit.Count(), cEdBlock::INHERIT_GROUPS) << "the stage keeps its own";
        EXPECT_TRUE(hooks.closes.empty());
    }
}

TEST_F(SetStageTest, ScrollLimitsComeFromTheStageSettings)
{
    struct CASE {
        const char* lpName;
        int32_t bFirst, nFirst, bLast, nLast;
        int32_t nMin, nMax;
    } cases[] = {
        {"the whole stage", 0, 7, 0, 20, 320, (40 + 10) * 32},
        {"from a cell", 1, 7, 0, 20, 320 + 7 * 32, (40 + 10) * 32},
        {"up to a cell", 0, 7, 1, 25, 320, 320 + 26 * 32},
        {"between two cells", 1, 3, 1, 25, 320 + 3 * 32, 320 + 26 * 32},
        {"the last before the first", 1, 10, 1, 4, 320 + 10 * 32, 320 + 10 * 32},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_PlayStage.m_bLimitLeft = g_PlayStage.m_bLimitTop = c.bFirst;
        g_PlayStage.m_nLimitLeft = g_PlayStage.m_nLimitTop = c.nFirst;
        g_PlayStage.m_bLimitRight = g_PlayStage.m_bLimitBottom = c.bLast;
        g_PlayStage.m_nLimitRight = g_PlayStage.m_nLimitBottom = c.nLast;
        scene.SetStage(0, 1);
        EXPECT_EQ(scene.m_ScrollX.m_nMin, c.nMin);
        EXPECT_EQ(scene.m_ScrollX.m_nMax, c.nMax);
        EXPECT_EQ(scene.m_ScrollY.m_nMin, c.nMin);
        EXPECT_EQ(scene.m_ScrollY.m_nMax, c.bLast ? c.nMax : (20 + 10) * 32);
    }
}

TEST_F(SetStageTest, ClampHoldsTheViewInsideTheLimits)
{
    struct CASE {
        double dPos;
        int32_t nMin, nMax;
        double dResult;
        int32_t bClamped;
    } cases[] = {
        {400, 320, 1600, 400, 0},    {319.5, 320, 1600, 320, 1}, {959.5, 320, 1600, 959.5, 0},
        {960, 320, 1600, 960, 1},    // reaching the far limit counts, and the position stays
        {1200, 320, 1600, 960, 1},   {500, 320, 700, 320, 1},    // a range narrower than the view
        {100, 640, 640, 640, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dPos << " in " << c.nMin << ".." << c.nMax);
        cScroll s;
        s.m_nView = 640;
        s.m_nMin = c.nMin;
        s.m_nMax = c.nMax;
        s.m_dPos = c.dPos;
        s.m_bClamped = 7;
        s.Clamp();
        EXPECT_EQ(s.m_dPos, c.dResult);
        EXPECT_EQ(s.m_bClamped, c.bClamped);
    }
}

TEST_F(SetStageTest, AutoScrollMovesTheViewEachLogicStep)
{
    SetSubSteps(4, 0.4);
    cScroll s;
    s.m_nView = 480;
    s.m_nMin = 320;
    s.m_nMax = 1000;
    s.m_dPos = 400;
    EXPECT_EQ(s.SetAutoScroll(1, -10), 0);
    EXPECT_EQ(s.m_bAutoOn, 1);
    EXPECT_EQ(s.m_dAutoSpeed, -10 * 0.1 / 4.0) << "1/10 dot per frame over N logic steps";
    s.Update();
    EXPECT_EQ(s.m_dPos, 400 - 0.25);
    EXPECT_EQ(s.m_bClamped, 0);
    s.m_dPos = 320.1;
    s.Update();
    EXPECT_EQ(s.m_dPos, 320);
    EXPECT_EQ(s.m_bClamped, 1);

    EXPECT_EQ(s.SetAutoScroll(0, 30), 0);
    EXPECT_EQ(s.m_bAutoOn, 0);
    EXPECT_EQ(s.m_dAutoSpeed, 0);
    s.m_dPos = 500;
    s.Update();
    EXPECT_EQ(s.m_dPos, 500);

    // The set-up switches each axis by the stage's scroll mode.
    g_PlayStage.m_nHitLevel = 12;  // N = 2
    g_PlayStage.m_nScrollModeX = 1;
    g_PlayStage.m_nAutoScrollX = 15;
    g_PlayStage.m_nScrollModeY = 0;
    g_PlayStage.m_nAutoScrollY = 15;
    scene.SetStage(0, 1);
    EXPECT_EQ(scene.m_ScrollX.m_bAutoOn, 1);
    EXPECT_EQ(scene.m_ScrollX.m_dAutoSpeed, 15 * 0.1 / 2.0);
    EXPECT_EQ(scene.m_ScrollY.m_bAutoOn, 0);
    EXPECT_EQ(scene.m_ScrollY.m_dAutoSpeed, 0);
}

// The view starts centred on the player (x - 320 + width / 2, y - 240 + height / 2) and is then
// held inside the scroll limits.
TEST_F(SetStageTest, TheCameraStartsOnThePlayer)
{
    struct CASE {
        const char* lpName;
        int16_t x, y;
        int32_t nWidth;        // the player's box against blocks
        double dPosX, dPosY;
    } cases[] = {
        // 60 x 40 cells: x from 320 to 2240 - 640, y from 320 to 1600 - 480.
        {"in the middle", 30, 20, 16, CellDot(30, 8) + 0.5 - 320 + 8, CellDot(20, 8) - 240 + 12},
        {"an odd width halves toward zero", 30, 20, 21, CellDot(30, 5) + 0.5 - 320 + 10, CellDot(20, 8) - 240 + 12},
        {"at the top left", 2, 1, 16, 320, 320},
        {"at the bottom right", 58, 39, 16, 2240 - 640, 1600 - 480},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_PlayStage = Stage(60, 40);
        g_PlayStage.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][0] = c.nWidth;
        AddPlayer(c.x, c.y);
        scene.SetStage(0, 1);
        const cPlayer& player = Player1();
        EXPECT_EQ(player.m_nWidth, c.nWidth);
        EXPECT_EQ(scene.m_ScrollX.m_dPos, c.dPosX);
        EXPECT_EQ(scene.m_ScrollY.m_dPos, c.dPosY);
        const double dScreenX = player.m_dX - scene.m_ScrollX.m_dPos - player.m_nPicOffsetX;
        EXPECT_EQ(player.m_nScreenLeft, static_cast<int32_t>(dScreenX));
    }
}

TEST_F(SetStageTest, ThePlayerStandsOnItsCellWithItsPlacementOffset)
{
    cEdChara& entry = g_PlayStage.m_vChara[0];
    entry.m_nOffsetX = 6;
    entry.m_nOffsetStepX = 100;  // copies only
    entry.m_nOffsetY = -4;
    entry.m_bFaceRight = 1;
    entry.m_bMirrorX = 1;
    entry.m_nHP = 33;
    scene.SetStage(0, 1);
    ASSERT_EQ(scene.m_vPlayers.Count(), 1);
    EXPECT_EQ(scene.m_nPlayerCount, 1);
    const cPlayer& player = Player1();
    EXPECT_EQ(player.m_nId, 0);
    EXPECT_EQ(scene.m_nNextCharaId, 1);
    EXPECT_EQ(player.m_nHP, 33);
    EXPECT_EQ(player.m_dX, CellDot(5, 8) + 0.5 - 6) << "facing right mirrors the offset";
    EXPECT_EQ(player.m_dRight, player.m_dX + 15);
    EXPECT_EQ(player.m_dY, CellDot(10, 8) - 4);
    EXPECT_EQ(player.m_dBottom, player.m_dY + 23);
    ASSERT_EQ(scene.m_vCharaGroups[player.m_nGroup].Count(), 1);
    EXPECT_EQ(scene.m_vCharaGroups[player.m_nGroup].front(), &player);
}

// N logic sub-steps per frame from the hit-test level, and the sub-steps of a frame that test
// characters against shots: M of them, spread from the first.
TEST_F(SetStageTest, CollisionStepsSpreadOverTheFrame)
{
    struct CASE {
        int32_t nLevel, nPrecision;
        std::vector<int32_t> mask;
    } cases[] = {
        {10, 3, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}}, {10, 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {10, 7, {1, 1, 1, 0, 1, 1, 0, 1, 1, 0}}, {10, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {10, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}}, {10, 0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {10, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, {11, 3, {1}},
        {19, 4, {1, 0, 1, 0, 1, 0, 1, 0, 0}},    {4, 5, {1, 1, 1, 1}},
        {3, 2, {1, 1, 0}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << ", M " << c.nPrecision);
        g_PlayStage.m_nHitLevel = c.nLevel;
        g_PlayStage.m_nShotPrecision = c.nPrecision;
        scene.m_vCollisionStepMask.assign(30, 5);
        scene.SetStage(0, 1);
        EXPECT_EQ(g_PlayStage.m_nSubSteps, static_cast<int32_t>(c.mask.size()));
        EXPECT_EQ(std::vector<int32_t>(scene.m_vCollisionStepMask.begin(), scene.m_vCollisionStepMask.end()), c.mask);
    }
    // The speed base of the levels 11 to 19 is 60 whatever N is.
    g_PlayStage.m_nHitLevel = 11;
    scene.SetStage(0, 1);
    EXPECT_EQ(g_PlayStage.m_nSubSteps, 1);
    EXPECT_EQ(g_PlayStage.m_dSpeedLimit, 60.0);
    g_PlayStage.m_nHitLevel = 10;
    scene.SetStage(0, 1);
    EXPECT_EQ(g_PlayStage.m_dSpeedLimit, 60.0);
    EXPECT_EQ(g_PlayStage.m_nSubSteps8, 80);
}

// With replay recording on, every attempt is seeded from the clock, which the new recording keeps;
// without it the seed stays; replay playback takes the replay's seed and plays it from its start.
TEST_F(SetStageTest, TheRandomSeed)
{
    auto After = [](uint32_t nSeed) {
        const uint32_t nState = nSeed * 214013u + 2531011u;
        return static_cast<int32_t>((nState >> 16) & 0x7FFF);
    };
    struct CASE {
        const char* lpName;
        int32_t bRecording, nStartType, bFixed;
        int32_t nSeed;
    } cases[] = {
        {"recording", 1, START_FREE, 0, 12345},
        {"recording with the seed fixed by a test", 1, START_FREE, 1, 999},
        {"not recording", 0, START_FREE, 1, 77},
        {"replay playback", 1, START_REPLAY, 1, 4321},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_EdSystem.m_bReplaySave = c.bRecording;
        g_SceneManager.m_nStartType = c.nStartType;
        hooks.nTime = 12345;
        scene.m_nRandomSeed = 77;
        g_bFixedRecordingSeed = c.bFixed;
        g_nFixedRecordingSeed = 999;
        cReplay& replay = g_aReplay[0].replay;
        replay.Clear();
        replay.RecordFrame(1, 2);
        replay.m_nSeed = 4321;
        replay.m_nDirPos = 1;
        SeedRandom(999);
        scene.SetStage(0, 1);
        EXPECT_EQ(scene.m_nRandomSeed, c.nSeed);
        EXPECT_EQ(NextRandom(), After(static_cast<uint32_t>(c.nSeed)));
        if (c.nStartType == START_REPLAY) {
            EXPECT_EQ(replay.m_nDirPos, 0);
        } else if (c.bRecording) {
            EXPECT_EQ(replay.m_nSeed, c.nSeed) << "the new recording";
            EXPECT_TRUE(replay.Empty());
            EXPECT_EQ(g_aReplay[1].replay.FrameCount(), 1) << "the recording before it";
        }
        g_bFixedRecordingSeed = 0;
    }
}

// "分身数" 2 placed facing right with the X mirror: three characters moved by -X, -(X + stepX) and
// -(X + 2 stepX), with consecutive ids after the player's; facing left nothing is mirrored, and
// the Y offsets follow their own mirror byte.
TEST_F(SetStageTest, CopiesAreMovedByTheirOffsets)
{
    struct CASE {
        const char* lpName;
        int8_t bFaceRight, bMirrorX, bMirrorY;
        int32_t nSignX, nSignY;
    } cases[] = {
        {"facing right, X mirrored", 1, 1, 0, -1, 1},
        {"facing right, both mirrored", 1, 1, 1, -1, -1},
        {"facing left", 0, 1, 1, 1, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_PlayStage = Stage(40, 20);
        AddPlayer(2, 10);
        cEdChara& e = AddEnemy(20, 10);
        e.m_nClones = 2;
        e.m_nOffsetX = 40;
        e.m_nOffsetStepX = 24;
        e.m_nOffsetY = 8;
        e.m_nOffsetStepY = -3;
        e.m_bFaceRight = c.bFaceRight;
        e.m_bMirrorX = c.bMirrorX;
        e.m_bMirrorY = c.bMirrorY;
        e.m_nForce = 3;
        scene.SetStage(0, 1);
        const std::vector<const cChara*> charas = Charas();
        ASSERT_EQ(charas.size(), 3u);
        for (int32_t i = 0; i < 3; i++) {
            SCOPED_TRACE(testing::Message() << "copy " << i);
            const cChara& chara = *charas[i];
            EXPECT_EQ(chara.m_nId, 1 + i);
            EXPECT_EQ(chara.m_nCloneIndex, i);
            EXPECT_EQ(chara.m_nFacing, c.bFaceRight);
            EXPECT_EQ(chara.m_dX, CellDot(20, 8) + 0.5 + c.nSignX * (40 + 24 * i));
            EXPECT_EQ(chara.m_dRight, chara.m_dX + 15);
            EXPECT_EQ(chara.m_dY, CellDot(10, 8) + c.nSignY * (8 - 3 * i));
            EXPECT_EQ(chara.m_dBottom, chara.m_dY + 23);
            EXPECT_EQ(chara.m_lpTarget, &Player1());
        }
        EXPECT_EQ(scene.m_nNextCharaId, 4);
        // Player 1 knows the three as the characters that target it, and they are in their group.
        EXPECT_EQ(Player1().m_vTargetedBy.Count(), 4) << "player 1 targets itself";
        EXPECT_EQ(scene.m_vCharaGroups[3].Count(), 3);
    }
}

// A copy that lies outside the stage is not placed and takes no id: the next character takes it.
TEST_F(SetStageTest, ACopyOutsideTheStageTakesNoId)
{
    cEdChara& e = AddEnemy(2, 10);
    e.m_nClones = 2;
    e.m_nOffsetX = 40;
    e.m_nOffsetStepX = 24;
    e.m_bFaceRight = 1;
    e.m_bMirrorX = 1;
    AddEnemy(30, 19).m_nOffsetY = 40;  // its bottom below the stage
    AddEnemy(35, 10);
    scene.SetStage(0, 1);
    const std::vector<const cChara*> charas = Charas();
    ASSERT_EQ(charas.size(), 3u);
    // Copies 0 and 1 start at 352.5 and 328.5; copy 2 would start at 304.5, left of the stage.
    EXPECT_EQ(charas[0]->m_dX, 352.5);
    EXPECT_EQ(charas[1]->m_dX, 328.5);
    EXPECT_EQ(charas[0]->m_nId, 1);
    EXPECT_EQ(charas[1]->m_nId, 2);
    EXPECT_EQ(charas[2]->m_nId, 3);
    EXPECT_EQ(charas[2]->m_dX, CellDot(35, 8) + 0.5);
    EXPECT_EQ(scene.m_nNextCharaId, 4);
    EXPECT_EQ(Player1().m_vTargetedBy.Count(), 4) << "the dropped copies left no link behind";
    int32_t nInGroups = 0;
    for (const cList<cCharaBase*>& group : scene.m_vCharaGroups) nInGroups += group.Count();
    EXPECT_EQ(nInGroups, 4);
}

// A character carrying placed item k carries a copy of it (its own id, active, never scaled) and
// item k is not placed by itself; the other items are, with the ids that follow.
TEST_F(SetStageTest, ACarriedItemIsNotPlacedByItself)
{
    AddItem(3, 3, 11);
    AddItem(20, 10, 12).m_nGiant = 3;
    AddItem(8, 4, 13);
    cEdChara& carrier = AddEnemy(20, 10);
    carrier.m_nHeldItem = 1;
    carrier.m_nClones = 1;
    carrier.m_nOffsetX = 32;
    AddEnemy(25, 10);
    scene.SetStage(0, 1);

    const std::vector<const cChara*> charas = Charas();
    ASSERT_EQ(charas.size(), 3u);
    for (int32_t i = 0; i < 2; i++) {
        SCOPED_TRACE(testing::Message() << "copy " << i);
        const cItem& carried = charas[i]->m_CarriedItem;
        EXPECT_EQ(carried.m_bCarried, 1);
        EXPECT_EQ(carried.m_bActive, 1);
        EXPECT_EQ(carried.m_nId, 0) << "built before the items are placed";
        EXPECT_EQ(carried.m_Entry.m_nGraphic, 12);
        EXPECT_EQ(carried.m_nWidth, 28) << "a carried item keeps scale 1";
    }
    EXPECT_EQ(charas[2]->m_CarriedItem.m_Entry.m_nGraphic, 0) << "carries nothing";
    const std::vector<const cItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_Entry.m_nGraphic, 11);
    EXPECT_EQ(items[0]->m_nId, 1);
    EXPECT_EQ(items[1]->m_Entry.m_nGraphic, 13);
    EXPECT_EQ(items[1]->m_nId, 2);
    EXPECT_EQ(scene.m_nNextItemId, 3);
}

// A held item beyond the item layer (a damaged file; with no items at all the checked access
// could only throw) is no item: the character carries nothing and nothing is reported.
TEST_F(SetStageTest, AHeldItemOutsideTheLayerIsNoItem)
{
    for (int32_t nItems : {0, 2}) {
        SCOPED_TRACE(testing::Message() << nItems << " items");
        ClearEntries(g_PlayStage.m_vItem);
        ClearEntries(g_PlayStage.m_vChara);
        AddPlayer(5, 10);
        for (int32_t i = 0; i < nItems; i++) AddItem(3 + i, 3, 11);
        AddEnemy(20, 10).m_nHeldItem = nItems;
        hooks.closes.clear();
        scene.SetStage(0, 1);
        const std::vector<const cChara*> charas = Charas();
        ASSERT_EQ(charas.size(), 1u);
        EXPECT_EQ(charas[0]->m_CarriedItem.m_Entry.m_nGraphic, 0);
        EXPECT_EQ(Items().size(), static_cast<size_t>(nItems));
        EXPECT_TRUE(hooks.closes.empty());
    }
}

TEST_F(SetStageTest, ItemsStandOnTheirCells)
{
    AddItem(3, 4).m_nOffsetX = 5;
    AddItem(6, 7).m_nGiant = 2;
    cEdItem& unscaled = AddItem(9, 9);
    unscaled.m_nGiant = 0;
    unscaled.m_nOffsetY = -7;
    AddItem(0, 19).m_nOffsetY = 20;  // below the stage
    AddItem(12, 2);
    g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0] = 20;
    g_PlayStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][1] = 16;
    scene.SetStage(0, 1);

    const std::vector<const cItem*> items = Items();
    ASSERT_EQ(items.size(), 4u);
    // 20 x 16 centred on the cell: picture offset 6, 8.
    const cItem& plain = *items[0];
    EXPECT_EQ(plain.m_nId, 0);
    EXPECT_EQ(plain.m_dX, CellDot(3, 6) + 0.5 + 5);
    EXPECT_EQ(plain.m_dRight, plain.m_dX + 19);
    EXPECT_EQ(plain.m_dY, CellDot(4, 8));
    EXPECT_EQ(plain.m_dBottom, plain.m_dY + 15);
    EXPECT_EQ(plain.m_bCarried, 0);
    EXPECT_EQ(plain.m_nLifeSteps, LIFE_FOREVER);
    EXPECT_EQ(plain.m_nScreenLeft, static_cast<int32_t>(plain.m_dX - 6 - scene.m_ScrollX.m_dPos));
    // Scale 2: twice the box and picture, half the base width to the left, and standing on the
    // cell: up by the base height and picture offset.
    const cItem& large = *items[1];
    EXPECT_EQ(large.m_nWidth, 40);
    EXPECT_EQ(large.m_nHeight, 32);
    EXPECT_EQ(large.m_nDrawWidth, 64);
    EXPECT_EQ(large.m_dX, CellDot(6, 6) + 0.5 - 10);
    EXPECT_EQ(large.m_dY, CellDot(7, 8) - (16 + 8));
    EXPECT_EQ(large.m_dBottom, large.m_dY + 31);
    // Scale 0 counts as 1, and the stage's entry holds 1 afterwards.
    const cItem& unscaledItem = *items[2];
    EXPECT_EQ(unscaledItem.m_nWidth, 20);
    EXPECT_EQ(unscaledItem.m_Entry.m_nGiant, 1);
    EXPECT_EQ(g_PlayStage.m_vItem[2].m_nGiant, 1);
    EXPECT_EQ(unscaledItem.m_dY, CellDot(9, 8) - 7);
    // The item below the stage took no id.
    EXPECT_EQ(items[3]->m_nId, 3);
    EXPECT_EQ(scene.m_nNextItemId, 4);
}

// "ステージ開始前" fires for player 1, then for every character in order; one that vanished in
// its flows leaves quietly, one whose HP ran out dies; neither is left in a group.
TEST_F(SetStageTest, TheFlowsBeforeTheStageStarts)
{
    AddEnemy(10, 10).m_nCharaID = 1;
    AddEnemy(12, 10).m_nCharaID = 2;
    AddEnemy(14, 10).m_nCharaID = 3;
    AddEnemy(16, 10).m_nHP = 0;  // dead from the start
    std::vector<std::pair<const cCharaBase*, int32_t>> fired;
    g_pfnTriggerFired = OnTrigger;
    s_onTrigger = [&](cCharaBase& object, int32_t nTrigger) {
        fired.push_back({&object, nTrigger});
        if (object.m_Entry.m_nCharaID == 1) object.m_bEraseQuietly = 1;
        if (object.m_Entry.m_nCharaID == 3) object.m_nHP = 0;
    };
    scene.SetStage(0, 1);

    // The two at HP 0 die: "死亡した時" right after their "ステージ開始前".
    ASSERT_EQ(fired.size(), 7u);
    EXPECT_EQ(fired[0].first, &Player1());
    const int32_t kTriggers[] = {TRIGGER_STAGE_START, TRIGGER_STAGE_START, TRIGGER_STAGE_START, TRIGGER_STAGE_START,
                                 TRIGGER_DEATH,       TRIGGER_STAGE_START, TRIGGER_DEATH};
    for (size_t i = 0; i < fired.size(); i++) EXPECT_EQ(fired[i].second, kTriggers[i]) << i;
    EXPECT_EQ(fired[3].first, fired[4].first);
    EXPECT_EQ(fired[5].first, fired[6].first);
    const std::vector<const cChara*> charas = Charas();
    ASSERT_EQ(charas.size(), 1u);
    EXPECT_EQ(charas[0]->m_Entry.m_nCharaID, 2);
    EXPECT_EQ(fired[2].first, charas[0]) << "in list order";
    int32_t nInGroups = 0;
    for (const cList<cCharaBase*>& group : scene.m_vCharaGroups) nInGroups += group.Count();
    EXPECT_EQ(nInGroups, 2);
    EXPECT_EQ(Player1().m_vTargetedBy.Count(), 2);
    // The activity update ran: player 1 takes part and is on screen.
    EXPECT_EQ(Player1().m_bActive, 1);
    EXPECT_EQ(Player1().m_bOnScreen, 1);
}

// The erase areas of characters, block characters and items are in use when any side of theirs is.
TEST_F(SetStageTest, EraseAreasInUse)
{
    g_PlayStage.m_DirSet[0].Set(0, 0, 0, 1, 0, 0, 0, 2);
    g_PlayStage.m_DirSet[1].Set(0, 0, 0, 0, 5, 5, 5, 5);
    g_PlayStage.m_DirSet[2].Set(1, 0, 0, 0, 0, 0, 0, 0);
    scene.m_bEraseBlockCharas = 1;
    scene.SetStage(0, 1);
    EXPECT_EQ(scene.m_bEraseCharas, 1);
    EXPECT_EQ(scene.m_bEraseBlockCharas, 0);
    EXPECT_EQ(scene.m_bEraseItems, 1);
}

// With the stage's carry-over on, the stock of the play data goes into the player's entry and the
// stage's time limit and music before they are used, and its HP and SP into the player built.
TEST_F(SetStageTest, TheCarriedOverStatus)
{
    g_PlayRules = PLAYRULES{};
    for (int f : {STOCK_MAX_HP, STOCK_HP, STOCK_SP, STOCK_TIME, STOCK_BGM}) g_PlayRules.abStock[f] = 1;
    std::vector<MAINREQUEST> music;
    static std::vector<MAINREQUEST>* s_lpMusic;
    s_lpMusic = &music;
    g_pfnMainRequest = [](const MAINREQUEST& r) {
        if (r.nRequest == MAINREQUEST_BGM) s_lpMusic->push_back(r);
        return 1;
    };
    for (int32_t bStockLoad : {1, 0}) {
        SCOPED_TRACE(testing::Message() << "carry-over " << bStockLoad);
        g_PlayStage = Stage(40, 20);
        cEdChara& entry = AddPlayer(5, 10);
        entry.m_nHP = 20;
        g_PlayStage.m_bStockLoad = bStockLoad;
        g_PlayStage.m_bTimeLimit = 1;
        g_PlayStage.m_nTimeLimit = 300;
        g_PlayStage.m_nBgm = 2;
        g_PlayData.m_bStockPresent = 1;
        g_PlayData.m_vStock[0].m_Entry.m_nHP = 90;
        g_PlayData.m_vStock[0].m_nHP = 45;
        g_PlayData.m_vStock[0].m_nSP = 6;
        g_PlayData.m_vStock[0].m_nTime = 77;
        g_PlayData.m_vStock[0].m_nBgm = 4;
        music.clear();
        scene.SetStage(0, 1);
        EXPECT_EQ(g_PlayStage.m_vChara[0].m_nHP, bStockLoad ? 90 : 20);
        EXPECT_EQ(Player1().m_nHP, bStockLoad ? 45 : 20);
        EXPECT_EQ(Player1().m_nSP, bStockLoad ? 6 : 0);
        EXPECT_EQ(scene.m_nTimeLimit, bStockLoad ? 77 : 300);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music[0].nParam2, bStockLoad ? 4 : 2);
    }
}

// The counters of an attempt: the time limit (999 and off without one), the frame rate, the part
// score, and the five ranking values, which replay playback and the Editor's test play clear.
TEST_F(SetStageTest, TheCountersAndThePlayData)
{
    struct CASE {
        const char* lpName;
        int32_t nStartType, bFromEditor, bTestPlay, bTimeLimit;
        bool bClearsRanking;
    } cases[] = {
        {"free play", START_FREE, 0, 0, 1, false},
        {"replay playback", START_REPLAY, 0, 0, 0, true},
        {"test play from the Editor", START_FREE, 1, 1, 0, true},
        {"test play started by hand", START_FREE, 0, 1, 1, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_SceneManager.m_nStartType = c.nStartType;
        g_bFromEditor = c.bFromEditor;
        g_bTestPlay = c.bTestPlay;
        g_PlayStage.m_bTimeLimit = c.bTimeLimit;
        g_PlayStage.m_nTimeLimit = 150;
        g_PlayStage.m_nFrameRate = 45;
        g_PlayData.m_nPartScore = 10;
        g_PlayData.m_nWorldScore = g_PlayData.m_nRestTime = g_PlayData.m_nClearTime = 20;
        g_PlayData.m_nRestHP = g_PlayData.m_nRestSP = 20;
        g_PlayData.m_nLives = 4;
        scene.SetStage(0, 1);
        EXPECT_EQ(scene.m_nTimeLimit, c.bTimeLimit ? 150 : 999);
        EXPECT_EQ(scene.m_bTimeLimitOff, c.bTimeLimit ? 0 : 1);
        EXPECT_EQ(g_SceneManager.m_nFps, 45);
        EXPECT_EQ(g_PlayData.m_nPartScore, 0);
        const int32_t n = c.bClearsRanking ? 0 : 20;
        EXPECT_EQ(g_PlayData.m_nWorldScore, n);
        EXPECT_EQ(g_PlayData.m_nRestTime, n);
        EXPECT_EQ(g_PlayData.m_nClearTime, n);
        EXPECT_EQ(g_PlayData.m_nRestHP, n);
        EXPECT_EQ(g_PlayData.m_nRestSP, n);
        EXPECT_EQ(g_PlayData.m_nStartLives, 4) << "the start of the stage is kept";
    }
}

// The background layers scroll by themselves from their start again.
TEST_F(SetStageTest, TheBackgroundsScrollFromTheirStart)
{
    g_PlayStage.m_vBack.resize(3);
    for (cEdStageBack& back : g_PlayStage.m_vBack) back.m_dExtra[0] = back.m_dExtra[1] = 12.5;
    scene.SetStage(0, 1);
    for (const cEdStageBack& back : g_PlayStage.m_vBack) {
        EXPECT_EQ(back.m_dExtra[0], 0);
        EXPECT_EQ(back.m_dExtra[1], 0);
    }
}

// What an attempt leaves behind, as text: the state dump and what it does not show.
std::string AttemptText(const cStageScene& scene)
{
    std::string text = StageStateText(scene);
    auto add = [&](const char* lpName, double v) { text += std::string(lpName) + "=" + std::to_string(v) + "\n"; };
    add("charaId", scene.m_nNextCharaId);
    add("itemId", scene.m_nNextItemId);
    add("shotId", scene.m_nNextShotId);
    add("players", scene.m_nPlayerCount);
    for (int32_t v : scene.m_vStageVars) add("var", v);
    for (int32_t v : scene.m_vCollisionStepMask) add("mask", v);
    for (uint8_t v : scene.m_vActivityFlags) add("activity", v);
    for (const cList<cCharaBase*>& group : scene.m_vCharaGroups) add("group", group.Count());
    for (const cList<cShot*>& group : scene.m_vShotGroups) add("shots", group.Count());
    add("messages", scene.m_lMessages.Count());
    add("effects", scene.m_lEffects.Count());
    add("pictures", scene.m_lPictures.Count());
    add("erase", scene.m_bEraseCharas * 4 + scene.m_bEraseBlockCharas * 2 + scene.m_bEraseItems);
    add("timeOff", scene.m_bTimeLimitOff);
    add("next", scene.m_nNextStage);
    add("sub", scene.m_nSubStepIndex);
    add("alpha", scene.m_ScreenColor.nPrevAlpha);
    for (const cScroll* a : {&scene.m_ScrollX, &scene.m_ScrollY}) {
        add("min", a->m_nMin);
        add("max", a->m_nMax);
        add("auto", a->m_dAutoSpeed);
    }
    add("stageLimit", g_PlayStage.m_nTimeLimit);
    add("stageScroll", g_PlayStage.m_nAutoScrollX);
    for (const cChara& c : scene.m_lCharas) {
        add("carried", c.m_CarriedItem.m_nId);
        add("targets", c.m_vTargetedBy.Count());
    }
    add("targetedBy", scene.m_vPlayers.empty() ? -1 : scene.m_vPlayers[0].m_vTargetedBy.Count());
    add("mapCells", g_vBlockMap.Count());
    for (int32_t i = 0; i < g_vBlockMap.Count(); i++) {
        const cEdBlock& b = g_vBlockMap[i];
        if (b.m_nGraphic == 0 && b.m_nBlockType == 0 && b.m_bCondMet == 0) continue;
        add(("cell" + std::to_string(i)).c_str(), b.m_nGraphic * 100 + b.m_nBlockType * 10 + b.m_bCondMet);
    }
    return text;
}

// A retry (and a restart after a death) rebuilds the objects, the block map and the counters from
// the stage: nothing of the previous attempt survives, and the settings come from the keep stage.
TEST_F(SetStageTest, ARetryRebuildsEverythingFromTheStage)
{
    for (int16_t x = 0; x < 40; x++) AddBlock(x, 19);
    AddBlock(7, 15, 9);
    cEdChara& e = AddEnemy(12, 18);
    e.m_nClones = 1;
    e.m_nOffsetX = 32;
    e.m_nHeldItem = 0;
    AddEnemy(20, 18);
    AddItem(12, 18);
    AddItem(25, 17);
    g_PlayStage.m_bTimeLimit = 1;
    g_PlayStage.m_nTimeLimit = 120;
    g_PlayStage.m_nScrollModeX = 1;
    g_PlayStage.m_nAutoScrollX = 8;
    g_PlayStage.m_bLimitRight = 1;
    g_PlayStage.m_nLimitRight = 30;
    g_PlayStage.m_DirSet[2].Set(0, 1, 0, 0, 0, 2, 0, 0);
    g_PlayStage.m_nShotPrecision = 2;
    g_PlayStage.m_nHitLevel = 4;
    Keep();
    scene.SetStage(0, 1);
    const std::string first = AttemptText(scene);
    ASSERT_EQ(scene.m_lCharas.size(), 3u);
    ASSERT_EQ(scene.m_lItems.size(), 1u);

    // The attempt plays: objects move, die, appear; blocks are summoned and erased; counters run;
    // commands change stage settings.
    scene.m_lCharas.front().m_dX += 100;
    scene.m_lCharas.front().m_nHP = 1;
    scene.m_lCharas.pop_back();
    scene.m_lCharas.push_back(cChara());
    scene.m_lItems.clear();
    scene.m_lShots.push_back(cShot());
    scene.m_vShotGroups[2].push_back(&scene.m_lShots.back());
    scene.m_vCharaGroups[5].push_back(&Player1());
    Player1().m_dX += 64;
    Player1().m_nHP = 1;
    Player1().m_vTargetedBy.push_back(nullptr);
    BlockAt(15, 20).m_nGraphic = 9;
    BlockAt(15, 20).m_nBlockType = 2;
    BlockAt(17, 25).m_bCondMet = 1;
    BlockAt(10 + 7, 10 + 15) = cEdBlock();
    scene.m_vStageVars[4] = 9;
    scene.m_vActivityFlags[3] = 1;
    scene.m_nNextCharaId = 50;
    scene.m_nNextItemId = 51;
    scene.m_nNextShotId = 52;
    scene.m_nEndRequest = 2;
    scene.m_nLogicStepCount = 999;
    scene.m_nPlayFrames = 77;
    scene.m_nPlayTime = 1280;
    scene.m_nTimeLimit = 3;
    scene.m_nSubStepIndex = 2;
    scene.m_nNextStage = 3;
    scene.m_nReadyCounter = scene.m_nReadyCounter2 = 40;
    scene.m_lMessages.emplace_back();
    scene.m_lEffects.emplace_back();
    scene.m_lPictures.emplace_back();
    scene.m_ScreenColor.nPrevAlpha = 0;
    scene.m_ScrollX.m_dPos += 300;
    scene.m_ScrollY.SetAutoScroll(1, 5);
    g_PlayStage.m_nTimeLimit = 5;
    g_PlayStage.m_nAutoScrollX = -20;
    scene.m_vCollisionStepMask.assign(2, 0);
    NextRandom();

    scene.SetStage(1, 0);
    EXPECT_EQ(AttemptText(scene), first);
}

}  // namespace
