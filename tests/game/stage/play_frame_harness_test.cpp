// Frames of play as the Game plays them: objects falling onto a floor at one and four logic steps
// a frame, the fixed order of the objects in every step, the deaths of player 1 and what stops
// with them, the time limit, deaths before the first frame, lives of characters, a stage that only
// draws, the input after the pause menu, a close request, and the same play twice.
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "game/play/player_input.h"
#include "game/stage/block/block_map.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/state_dump.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/stage_build.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char kPlayFrameStage[] = "data\\stg4\\Play.stg4_420";

cEdChara Enemy(int16_t x, int16_t y)
{
    cEdChara e = ComputerChara(x, y);
    e.m_nHP = 10;
    return e;
}

class PlayFrameHarness : public ::testing::Test {
public:
    enum { WIDTH = 20, HEIGHT = 15, FLOOR = 10, BORDER = 10 };

protected:
    // 20 x 15 cells, a solid floor on row 10 (without the columns in vPits), the player on cell
    // (2, 5), no flows; the start displays off.
    static cEdStage Stage(int32_t nHitLevel, std::vector<int16_t> vPits = {})
    {
        cEdStage stage = cStageHarness::SmallStage("play");
        stage.m_nWidth = WIDTH;
        stage.m_nHeight = HEIGHT;
        stage.m_bShowStageNo = 0;
        stage.m_bShowReady = 0;
        stage.m_nHitLevel = nHitLevel;
        ClearEntries(stage.m_vBlock);
        for (int16_t x = 0; x < WIDTH; x++)
            if (std::find(vPits.begin(), vPits.end(), x) == vPits.end()) stage.m_vBlock.push_back(SolidBlock(x, FLOOR));
        stage.m_vChara[0].m_nX = 2;
        stage.m_vChara[0].m_nY = 5;
        stage.m_vChara[0].m_nHP = 10;
        return stage;
    }
    // Saves and starts the stage and runs to play; the scene or null.
    cStageScene* Play(const cEdStage& stage, const HARNESSSTART& how = HARNESSSTART())
    {
        if (h.SaveStage(stage, kPlayFrameStage) != 1 || h.Start(kPlayFrameStage, how) != 1 || !h.RunToPlay())
            return nullptr;
        h.triggers.clear();
        h.requests.clear();
        return h.Scene();
    }
    std::vector<int32_t> Sounds() const
    {
        std::vector<int32_t> v;
        for (const HARNESSREQUEST& r : h.requests)
            if (r.request.nRequest == MAINREQUEST_PLAYSE) v.push_back(r.request.nParam1);
        return v;
    }
    int32_t Fired(const cCharaBase* lpObject, int32_t nTrigger) const
    {
        int32_t n = 0;
        for (const HARNESSTRIGGER& t : h.triggers) n += t.lpObject == lpObject && t.nTrigger == nTrigger;
        return n;
    }
    bool Logged(const std::string& line) const
    {
        const std::vector<std::string> lines = h.ErrorLines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    cStageHarness h;
};

// Standing objects keep the fraction of their position (landing moves the bottom onto the last dot
// of the row above by whole dots), so gravity takes them into the floor row again now and then and
// they land anew: their whole-dot bottom stays on the floor's top, they are never in the air and
// they land at least once in a few frames.
struct STANDING {
    int32_t nOnFloor = 0;
    int32_t nLanded = 0;
    int32_t nAirborne = 0;
    double dMaxVy = 0;
    void Watch(const cCharaBase& obj)
    {
        nOnFloor += static_cast<int32_t>(obj.m_dY) + obj.m_nHeight ==
                    (PlayFrameHarness::FLOOR + PlayFrameHarness::BORDER) * 32;
        nLanded += obj.m_bContactDown;
        nAirborne += obj.m_bAirborne;
        dMaxVy = std::max(dMaxVy, obj.m_dVy);
    }
};

// The player and a character fall onto the floor and stand on it, at one and at four logic steps.
TEST_F(PlayFrameHarness, ThePlayerAndACharacterLandOnTheFloor)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    for (int32_t n : {1, 4}) {
        SCOPED_TRACE(n);
        cEdStage stage = Stage(n);
        stage.m_vChara.push_back(Enemy(8, 3));
        cStageScene* lpScene = Play(stage);
        ASSERT_NE(lpScene, nullptr);
        ASSERT_EQ(g_PlayStage.m_nSubSteps, n);
        ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
        for (int32_t i = 0; i < 260; i++) h.Step();
        STANDING player, chara;
        for (int32_t i = 0; i < 40; i++) {
            h.Step();
            player.Watch(lpScene->m_vPlayers[0]);
            chara.Watch(lpScene->m_lCharas.front());
        }
        EXPECT_EQ(lpScene->m_nState, STAGE_PLAY);
        EXPECT_EQ(lpScene->m_nSubStepIndex, n);
        EXPECT_EQ(lpScene->m_nPlayFrames, 300);
        for (const STANDING* lpWatched : {&player, &chara}) {
            EXPECT_EQ(lpWatched->nOnFloor, 40);
            EXPECT_GT(lpWatched->nLanded, 0);
            EXPECT_EQ(lpWatched->nAirborne, 0);
            EXPECT_LT(lpWatched->dMaxVy, 1.0);
        }
    }
}

// In every logic step trigger 0 fires on the block characters, then on player 1, then on the other
// characters, each group in list order.
TEST_F(PlayFrameHarness, TheObjectsMoveInTheirFixedOrder)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(4);
    stage.m_vChara.push_back(Enemy(5, 9));
    cEdChara block = Enemy(9, 9);
    block.m_bBlock = 1;
    stage.m_vChara.push_back(block);
    stage.m_vChara.push_back(Enemy(13, 9));
    block.m_nX = 16;
    stage.m_vChara.push_back(block);
    cStageScene* lpScene = Play(stage);
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 4u);
    std::vector<const cCharaBase*> expected;
    for (const cChara& c : lpScene->m_lCharas)
        if (c.m_Entry.m_bBlock) expected.push_back(&c);
    ASSERT_NE(expected.front(), &lpScene->m_lCharas.front()) << "a plain character comes first in the list";
    expected.push_back(&lpScene->m_vPlayers[0]);
    for (const cChara& c : lpScene->m_lCharas)
        if (!c.m_Entry.m_bBlock) expected.push_back(&c);

    h.Step();
    h.Step();
    for (int32_t nStep = 1; nStep <= 4; nStep++) {
        SCOPED_TRACE(nStep);
        std::vector<const cCharaBase*> order;
        for (const HARNESSTRIGGER& t : h.triggers)
            if (t.nFrame == h.Frame() && t.nSubStep == nStep && t.nTrigger == TRIGGER_ALWAYS) order.push_back(t.lpObject);
        EXPECT_EQ(order, expected);
    }
}

// Over a pit the player falls out of the stage: "Dead 2", one death sound, the death trigger, and
// that frame is not drawn. From then on the characters' lives, flows and the item block stop,
// while invincibility and the clearing of contacts go on.
TEST_F(PlayFrameHarness, ThePlayerFallsIntoAPit)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(1, {1, 2, 3});
    stage.m_vChara.push_back(Enemy(12, 9));
    cStageScene* lpScene = Play(stage);
    ASSERT_NE(lpScene, nullptr);
    cPlayer& p = lpScene->m_vPlayers[0];
    int32_t nFrames = 0;
    while (!p.m_bDead && nFrames < 300) {
        h.Step();
        nFrames++;
        if (!p.m_bDead) {
            ASSERT_FALSE(h.Draws().empty()) << "a frame of play is drawn";
        }
    }
    ASSERT_EQ(p.m_bDead, 1);
    EXPECT_TRUE(h.Draws().empty()) << "the frame of the death is not drawn";
    EXPECT_TRUE(Logged("Dead 2"));
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_PLAYER_DEATH}));
    EXPECT_EQ(Fired(&p, TRIGGER_DEATH), 1);

    cChara& c = lpScene->m_lCharas.front();
    c.m_nLifeSteps = 5;
    c.m_nInvincibleSteps = 3;
    p.m_nInvincibleSteps = 3;
    c.m_bContactLeft = 1;
    p.m_bContactUp = 1;
    h.triggers.clear();
    h.Step();
    h.Step();
    EXPECT_EQ(c.m_nLifeSteps, 5) << "lives stop";
    EXPECT_EQ(Fired(&c, TRIGGER_ALWAYS) + Fired(&p, TRIGGER_ALWAYS), 0) << "flows stop";
    EXPECT_EQ(c.m_nInvincibleSteps, 1) << "invincibility counts on";
    EXPECT_EQ(p.m_nInvincibleSteps, 1);
    EXPECT_EQ(c.m_bContactLeft, 0) << "contacts are cleared";
    EXPECT_EQ(p.m_bContactUp, 0);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_PLAYER_DEATH})) << "one death";
}

// Player 1 between a ceiling and the floor, touching both in one step: without a squeeze guard the
// contact flags go to the error log, the player goes back to where the step began and dies
// ("Dead SP"); with the guard it lives where it stands.
TEST_F(PlayFrameHarness, ThePlayerSqueezedBetweenBlocks)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    for (int32_t nGuard : {0, 2}) {
        SCOPED_TRACE(nGuard);
        // A player taller than a row standing in the row over the floor, a ceiling in the row
        // over that: gravity presses the feet on the floor while the head is in a block.
        cEdStage stage = Stage(1);
        stage.m_vChara[0].m_nGiant = 2;
        stage.m_vChara[0].m_nY = FLOOR - 1;
        for (int16_t x = 1; x <= 4; x++) stage.m_vBlock.push_back(SolidBlock(x, FLOOR - 2));
        cStageScene* lpScene = Play(stage);
        ASSERT_NE(lpScene, nullptr);
        cPlayer& p = lpScene->m_vPlayers[0];
        ASSERT_GT(p.m_nHeight, 32);
        // The head is pushed down out of the ceiling into the floor, the feet back up into the
        // ceiling: within a few frames both happen in one step.
        double dY = 0;
        int32_t nSqueezed = 0;
        for (int32_t i = 0; i < 10 && !p.m_bDead; i++) {
            p.m_nSqueezeGuard = nGuard;  // as a command renews it
            dY = p.m_dY;
            h.Step();
            nSqueezed += p.m_bContactUp && p.m_bContactDown;
        }
        if (nGuard == 0) {
            ASSERT_EQ(p.m_bDead, 1);
            EXPECT_TRUE(Logged("Dead SP"));
            const std::vector<std::string> lines = h.ErrorLines();
            const auto lrud = std::find_if(lines.begin(), lines.end(),
                                           [](const std::string& l) { return l.rfind("Player[P1].LRUD = ", 0) == 0; });
            ASSERT_NE(lrud, lines.end());
            int32_t l = 0, r = 0, u = 0, d = 0;
            ASSERT_EQ(std::sscanf(lrud->c_str(), "Player[P1].LRUD = %d,%d,%d,%d", &l, &r, &u, &d), 4);
            EXPECT_TRUE((l && r) || (u && d)) << *lrud;
            EXPECT_EQ(std::next(lrud) != lines.end() ? *std::next(lrud) : "", "Dead SP");
            EXPECT_EQ(p.m_dY, dY) << "back where the step began";
        } else {
            EXPECT_EQ(p.m_bDead, 0);
            EXPECT_GT(nSqueezed, 0);
        }
    }
}

// A time limit of 3 seconds runs out on the 180th frame of play and kills the player.
TEST_F(PlayFrameHarness, TheTimeLimitRunsOut)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(1);
    stage.m_bTimeLimit = 1;
    stage.m_nTimeLimit = 3;
    cStageScene* lpScene = Play(stage);
    ASSERT_NE(lpScene, nullptr);
    cPlayer& p = lpScene->m_vPlayers[0];
    int32_t nFrames = 0;
    while (!p.m_bDead && nFrames < 400) {
        h.Step();
        nFrames++;
    }
    EXPECT_EQ(nFrames, 180);
    EXPECT_EQ(lpScene->m_nTimeLimit, 0);
    EXPECT_TRUE(h.Draws().empty());
    // Under the stage's warning threshold (20 seconds) the counted seconds 2 and 1 sounded the
    // warning as they were drawn; the frame that reached 0 was not drawn.
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_WARNING, SE_WARNING, SE_PLAYER_DEATH}));
}

// A character that has no HP after "ステージ開始前" dies before the first frame: its death trigger,
// its score, and it is gone.
TEST_F(PlayFrameHarness, ACharacterWithoutHpDiesBeforeTheFirstFrame)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(1);
    cEdChara dying = Enemy(8, 9);
    dying.m_nHP = 0;
    dying.m_nScore = 70;
    stage.m_vChara.push_back(dying);
    stage.m_vChara.push_back(Enemy(12, 9));
    ASSERT_EQ(h.SaveStage(stage, kPlayFrameStage), 1);
    ASSERT_EQ(h.Start(kPlayFrameStage), 1);
    h.Step();
    cStageScene* lpScene = h.Scene();
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
    EXPECT_EQ(lpScene->m_lCharas.front().m_Entry.m_nHP, 10);
    int32_t nDeaths = 0;
    for (const HARNESSTRIGGER& t : h.triggers) nDeaths += t.nTrigger == TRIGGER_DEATH;
    EXPECT_EQ(nDeaths, 1);
    EXPECT_EQ(g_PlayData.m_nPartScore, 70);
}

// lifeSteps: 2147483647 never runs out; 0 is gone in the next step; a positive count runs out after
// that many steps and one more.
TEST_F(PlayFrameHarness, CharactersLeaveWhenTheirLifeRunsOut)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(2);
    for (int16_t x : {6, 9, 12}) stage.m_vChara.push_back(Enemy(x, 9));
    cStageScene* lpScene = Play(stage);
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 3u);
    auto it = lpScene->m_lCharas.begin();
    const int32_t nForever = (it++)->m_nId;
    it->m_nLifeSteps = 0;
    const int32_t nZero = (it++)->m_nId;
    it->m_nLifeSteps = 5;
    const int32_t nFive = it->m_nId;
    lpScene->m_lCharas.front().m_nLifeSteps = LIFE_FOREVER;
    auto Ids = [&] {
        std::vector<int32_t> v;
        for (const cChara& c : lpScene->m_lCharas) v.push_back(c.m_nId);
        return v;
    };
    EXPECT_EQ(Ids(), (std::vector<int32_t>{nForever, nZero, nFive}));
    h.Step();  // steps 1 and 2
    EXPECT_EQ(Ids(), (std::vector<int32_t>{nForever, nFive}));
    h.Step();
    h.Step();  // steps 5 and 6: 5 -> -1 in step 6
    EXPECT_EQ(Ids(), (std::vector<int32_t>{nForever}));
    for (int32_t i = 0; i < 100; i++) h.Step();
    EXPECT_EQ(Ids(), (std::vector<int32_t>{nForever}));
    EXPECT_EQ(lpScene->m_lCharas.front().m_nLifeSteps, LIFE_FOREVER);
}

// With no logic steps a frame only draws: nothing moves and no flow runs, the play time counts.
TEST_F(PlayFrameHarness, AFrameWithoutLogicStepsOnlyDraws)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cEdStage stage = Stage(1);
    stage.m_vChara.push_back(Enemy(8, 3));
    cStageScene* lpScene = Play(stage);
    ASSERT_NE(lpScene, nullptr);
    g_PlayStage.m_nSubSteps = 0;
    const std::string before = StageStateText(*lpScene);
    const cPlayer& p = lpScene->m_vPlayers[0];
    const double dPlayerY = p.m_dY;
    const double dCharaY = lpScene->m_lCharas.front().m_dY;
    for (int32_t i = 0; i < 10; i++) {
        h.Step();
        EXPECT_FALSE(h.Draws().empty());
    }
    EXPECT_EQ(p.m_dY, dPlayerY);
    EXPECT_EQ(lpScene->m_lCharas.front().m_dY, dCharaY);
    EXPECT_TRUE(h.triggers.empty());
    EXPECT_EQ(lpScene->m_nPlayFrames, 10);
    EXPECT_EQ(lpScene->m_nLogicStepCount, 0);
    EXPECT_NE(StageStateText(*lpScene), before);
}

// Buttons held while the pause menu closes are ignored until every button is released.
TEST_F(PlayFrameHarness, ButtonsHeldFromThePauseMenuWaitForARelease)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene = Play(Stage(1));
    ASSERT_NE(lpScene, nullptr);
    cPlayerInput& input = g_vPlayerInput[0];
    h.Step(0, 0, {VKEY_SPACE});
    ASSERT_EQ(lpScene->m_nState, STAGE_PAUSE);
    h.Step(0, 1);  // decide on "resume"
    ASSERT_EQ(lpScene->m_nState, STAGE_PLAY);
    EXPECT_EQ(lpScene->m_bInputLatch, 1);
    const uint16_t held[] = {1, 3, 2};
    for (uint16_t nButtons : held) {
        h.Step(0, nButtons);
        EXPECT_EQ(input.m_nButton, 0) << nButtons;
    }
    h.Step(0, 0);
    EXPECT_EQ(lpScene->m_bInputLatch, 0);
    h.Step(0, 2);
    EXPECT_EQ(input.m_nButton, 2);
}

// A close asked for while playing: the close request, and the frame is not drawn.
TEST_F(PlayFrameHarness, AQuitRequestClosesWithoutDrawing)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene = Play(Stage(1));
    ASSERT_NE(lpScene, nullptr);
    const size_t nCloses = h.hooks.closes.size();
    lpScene->m_bQuitRequested = 1;
    h.Step();
    EXPECT_EQ(h.hooks.closes.size(), nCloses + 1);
    EXPECT_TRUE(h.Draws().empty());
    EXPECT_EQ(lpScene->m_nPlayFrames, 0);
}

// The same stage, seed and input twice: the same state after 600 frames.
TEST_F(PlayFrameHarness, TwoRunsOfTheSamePlayEndAlike)
{
    auto Run = []() {
        cStageHarness h;
        if (!h.Ready()) return std::string("not ready");
        cEdStage stage = Stage(3, {7, 8});
        stage.m_bTimeLimit = 1;
        stage.m_nTimeLimit = 20;
        for (int16_t x = 4; x < 18; x += 3) stage.m_vChara.push_back(Enemy(x, static_cast<int16_t>(x % 5)));
        if (h.SaveStage(stage, kPlayFrameStage) != 1 || h.Start(kPlayFrameStage) != 1 || !h.RunToPlay())
            return std::string("no play");
        int32_t i = 0;
        for (cChara& c : h.Scene()->m_lCharas) c.m_dVx = (i++ % 2) ? 0.7 : -0.4;
        for (int32_t f = 0; f < 600; f++) h.Step(static_cast<uint16_t>(f / 40 % 2 ? DIRKEY_RIGHT : 0), static_cast<uint16_t>(f % 7 == 0));
        return h.Dump();
    };
    const std::string first = Run();
    ASSERT_GT(first.size(), 100u) << first;
    EXPECT_EQ(Run(), first);
}

}  // namespace
