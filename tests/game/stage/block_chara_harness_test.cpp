// Block characters in a stage played as the Game plays it: the player falls onto a block
// character placed in the stage, lands on it, rides it while it moves and leaves it when knocked
// upwards; a player squeezed
// between block characters dies ("Dead 6") unless its squeeze guard runs; a computer character
// squeezed between them dies with the enemy death sound.
#include "game/flow/trigger.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/harness/stage_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

const char kBlockCharaStage[] = "data\\stg4\\BlockChara.stg4_420";

// A character of the stage on a cell: a block character that flies through blocks (it stays where
// it is put) or a walking computer character.
cEdChara Placed(int16_t x, int16_t y, bool bBlock)
{
    cEdChara c;
    c.m_strName = bBlock ? "lift" : "enemy";
    c.m_nGraphic = 2;
    c.m_nControl = 1;
    c.m_bBlock = bBlock ? 1 : 0;
    c.m_nFlight = bBlock ? 1 : 0;
    c.m_nActRange = 3;   // "全範囲": acts wherever it is
    c.m_nHeldItem = -1;  // carries nothing
    c.m_nHP = 10;
    c.m_nStopEase = 0;   // nothing brakes its inertia
    c.m_nX = x;
    c.m_nY = y;
    return c;
}

// Puts the object's box top-left on (x, y) in map dots, at rest.
void PutAt(cCharaBase& obj, double x, double y)
{
    obj.m_dX = x;
    obj.m_dY = y;
    obj.m_dVx = obj.m_dVy = 0;
    obj.OnMovedX();
    obj.OnMovedY();
}

// Three block characters around a walking object at rest: one under its feet (its top on the
// object's bottom row) and one beside each side of its lower half.
void Surround(cChara& floor, cChara& left, cChara& right, const cCharaBase& obj)
{
    const double x = obj.m_dX;
    const double y = obj.m_dY;
    const double dLow = y + obj.m_nHeight / 2 + 2;  // below the upper half after a step's fall
    PutAt(floor, x - 8, y + obj.m_nHeight - 1);
    PutAt(left, x - 31, dLow);
    PutAt(right, x + obj.m_nWidth - 1, dLow);
}

class BlockCharaHarness : public ::testing::Test {
protected:
    enum { WIDTH = 20, HEIGHT = 15, BORDER = 10 };

    // The small stage, 20 x 15 cells with its floor, the player on cell (px, py) and the
    // characters; started and played up to its first frame of play.
    cStageScene* Play(int16_t px, int16_t py, const std::vector<cEdChara>& charas)
    {
        cEdStage stage = cStageHarness::SmallStage();
        stage.m_nWidth = WIDTH;
        stage.m_nHeight = HEIGHT;
        ClearEntries(stage.m_vBlock);
        for (int16_t x = 0; x < WIDTH; x++) {
            cEdBlock floor;
            floor.m_nGraphic = 1;
            floor.m_nX = x;
            floor.m_nY = HEIGHT - 1;
            stage.m_vBlock.push_back(floor);
        }
        stage.m_vChara[0].m_nX = px;
        stage.m_vChara[0].m_nY = py;
        for (const cEdChara& c : charas) stage.m_vChara.push_back(c);
        if (h.SaveStage(stage, kBlockCharaStage) != 1 || h.Start(kBlockCharaStage) != 1 || !h.RunToPlay())
            return nullptr;
        return h.Scene();
    }
    // The triggers fired on the object so far, with the frame and sub-step of each.
    std::vector<HARNESSTRIGGER> FiredOn(const cCharaBase& obj, int32_t nTrigger) const
    {
        std::vector<HARNESSTRIGGER> v;
        for (const HARNESSTRIGGER& t : h.triggers)
            if (t.lpObject == &obj && t.nTrigger == nTrigger) v.push_back(t);
        return v;
    }
    int32_t SoundRequests(int32_t nEntry) const
    {
        int32_t n = 0;
        for (const HARNESSREQUEST& r : h.requests)
            n += r.request.nRequest == MAINREQUEST_PLAYSE && r.request.nParam1 == nEntry;
        return n;
    }
    // The line is among the error log's lines from the nFrom-th on.
    bool Logged(const std::string& line, size_t nFrom = 0) const
    {
        const std::vector<std::string> lines = h.ErrorLines();
        return std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(nFrom, lines.size())), lines.end(),
                         line) != lines.end();
    }
    cStageHarness h;
};

TEST_F(BlockCharaHarness, ThePlayerLandsOnAStillBlockCharacterAndRidesIt)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene = Play(4, 4, {Placed(4, 10, true)});
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 1u);
    cPlayer& p = lpScene->m_vPlayers[0];
    cChara& lift = lpScene->m_lCharas.front();
    const double dLiftTop = lift.m_dY;

    int32_t nFrames = 0;
    while (!p.m_bOnBlockChara && nFrames < 200) {
        h.Step();
        nFrames++;
    }
    ASSERT_EQ(p.m_bOnBlockChara, 1) << "landed";
    EXPECT_EQ(p.m_dBottom, dLiftTop - 1);
    EXPECT_EQ(p.m_nMoveState20, lift.m_nId);
    EXPECT_EQ(p.m_bDead, 0);
    // The landing frame: the lift hears it once.
    const std::vector<HARNESSTRIGGER> ridden = FiredOn(lift, TRIGGER_RIDDEN_BY_PLAYER);
    ASSERT_EQ(ridden.size(), 1u);
    EXPECT_EQ(ridden[0].nFrame, h.Frame());
    EXPECT_EQ(FiredOn(lift, TRIGGER_RIDDEN).size(), 1u);

    // The lift drifts right and up (its inertia, nothing brakes it); the player goes along every
    // frame.
    ASSERT_EQ(lift.m_dBraking, 0);
    lift.m_dInertiaX = 1;
    lift.m_dInertiaY = -0.5;
    const double dOffset = p.m_dX - lift.m_dX;
    for (int32_t i = 0; i < 10; i++) {
        const double dLiftX = lift.m_dX;
        const double dLiftY = lift.m_dY;
        h.triggers.clear();
        h.Step();
        ASSERT_EQ(lift.m_dX, dLiftX + 1) << "the lift moved";
        ASSERT_EQ(lift.m_dY, dLiftY - 0.5);
        EXPECT_EQ(p.m_bOnBlockChara, 1);
        EXPECT_EQ(p.m_dX - lift.m_dX, dOffset);
        EXPECT_EQ(p.m_dBottom, lift.m_dY - 1);
        EXPECT_EQ(FiredOn(lift, TRIGGER_RIDDEN_BY_PLAYER).size(), 1u) << "FollowRide, once a step";
        EXPECT_EQ(FiredOn(p, TRIGGER_ON_BLOCK_CHARA).size(), 1u);
    }

    // Knocked upwards, the player leaves the lift.
    p.m_dKnockY = -3;
    h.triggers.clear();
    h.Step();
    EXPECT_EQ(p.m_bOnBlockChara, 0);
    EXPECT_LT(p.m_dBottom, lift.m_dY - 1) << "rising off it";
    h.triggers.clear();
    h.Step();
    EXPECT_TRUE(FiredOn(lift, TRIGGER_RIDDEN_BY_PLAYER).empty()) << "no longer ridden";
}

// Landing while block characters press on both sides squeezes the player: "Dead 6" and its
// death, unless its squeeze guard runs.
TEST_F(BlockCharaHarness, APlayerSqueezedWhileLandingDies)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    for (int32_t nGuard : {0, 100}) {
        SCOPED_TRACE(nGuard ? "guarded" : "not guarded");
        cStageScene* lpScene = Play(2, 4, {Placed(10, 2, true), Placed(12, 2, true), Placed(14, 2, true)});
        ASSERT_NE(lpScene, nullptr);
        ASSERT_EQ(lpScene->m_lCharas.size(), 3u);
        cPlayer& p = lpScene->m_vPlayers[0];
        PutAt(p, (BORDER + 8) * 32, (BORDER + 6) * 32);
        p.m_nSqueezeGuard = nGuard;
        auto it = lpScene->m_lCharas.begin();
        cChara& floor = *it++;
        cChara& left = *it++;
        cChara& right = *it;
        Surround(floor, left, right, p);
        h.requests.clear();
        const size_t nLines = h.ErrorLines().size();
        h.Step();
        EXPECT_EQ(Logged("Dead 6", nLines), nGuard == 0);
        EXPECT_EQ(SoundRequests(SE_PLAYER_DEATH), nGuard == 0 ? 1 : 0);
        EXPECT_EQ(p.m_bDead, nGuard == 0 ? 1 : 0);
        if (nGuard) {
            EXPECT_EQ(p.m_bContactLeft + p.m_bContactRight, 2) << "squeezed, and alive";
            EXPECT_EQ(p.m_bOnBlockChara, 0);
        }
    }
}

// A computer character squeezed the same way dies, with the enemy death sound.
TEST_F(BlockCharaHarness, AComputerCharacterSqueezedDies)
{
    ASSERT_TRUE(h.Ready()) << h.Failure();
    cStageScene* lpScene =
        Play(2, 4, {Placed(10, 2, true), Placed(12, 2, true), Placed(14, 2, true), Placed(6, 4, false)});
    ASSERT_NE(lpScene, nullptr);
    ASSERT_EQ(lpScene->m_lCharas.size(), 4u);
    auto it = lpScene->m_lCharas.begin();
    cChara& floor = *it++;
    cChara& left = *it++;
    cChara& right = *it++;
    cChara& enemy = *it;
    PutAt(enemy, (BORDER + 8) * 32, (BORDER + 6) * 32);
    Surround(floor, left, right, enemy);
    h.requests.clear();
    const int32_t nEnemyId = enemy.m_nId;
    h.Step();
    // It died, and without a death effect its death display ended in the frame's own drawing,
    // which took it off the stage.
    EXPECT_EQ(SoundRequests(SE_ENEMY_DEATH), 1);
    EXPECT_EQ(lpScene->FindObjectById(nEnemyId), nullptr);
    EXPECT_EQ(lpScene->m_lCharas.size(), 3u);
    EXPECT_EQ(lpScene->m_vPlayers[0].m_bDead, 0);
}

}  // namespace
