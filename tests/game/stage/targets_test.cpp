// Choosing a target among the characters of a group list (nearest by the picture centre on
// screen, on screen first, the exclusions) and the point a charge or homing move aims at.
#include "game/stage/chara/chara.h"
#include "game/stage/object/targets.h"
#include "tests/game/stage/geometry_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Targets : public GeometryFixture {
protected:
    // A character whose picture centre lies at the screen point (cx, cy).
    cChara& Add(int32_t cx, int32_t cy, int32_t bOnScreen)
    {
        m_vOwned.push_back(std::make_unique<cChara>());
        cChara& c = *m_vOwned.back();
        c.m_nId = static_cast<int32_t>(m_vOwned.size());
        c.m_bActive = 1;
        c.m_bOnScreen = bOnScreen;
        c.m_nDrawWidth = 32;
        c.m_nDrawHeight = 40;
        c.m_nScreenLeft = cx - 16;
        c.m_nScreenTop = cy - 20;
        list.push_back(&c);
        return c;
    }
    cCharaBase* Find(int32_t nRange) { return FindTarget(0, 0, list, nRange, 0, 0, 0, 0, 0, 0, 0); }

    cList<cCharaBase*> list;

private:
    std::vector<std::unique_ptr<cChara>> m_vOwned;
};

TEST_F(Targets, TiesGoToTheEarlierCandidate)
{
    cChara& a = Add(10, 0, 1);
    cChara& b = Add(0, -10, 1);
    Add(-6, 5, 1);  // 11 away
    for (int32_t nRange : {0, 1, 2}) EXPECT_EQ(Find(nRange), &a) << nRange;
    list.reverse();
    for (int32_t nRange : {0, 1, 2}) EXPECT_EQ(Find(nRange), &b) << nRange;
    // A strictly closer later one wins.
    cChara& c = Add(3, 6, 1);
    EXPECT_EQ(Find(1), &c);
}

TEST_F(Targets, TheRangeDecidesWhetherOffScreenCandidatesCount)
{
    cChara& nearOff = Add(5, 0, 0);
    cChara& farOn = Add(500, 300, 1);
    cChara& nearerOff = Add(0, 3, 0);
    EXPECT_EQ(Find(TARGET_RANGE_ON_SCREEN_FIRST), &farOn);  // far on screen beats near off screen
    EXPECT_EQ(Find(TARGET_RANGE_ALL), &nearerOff);
    EXPECT_EQ(Find(TARGET_RANGE_ON_SCREEN), &farOn);
    EXPECT_EQ(Find(3), nullptr);
    EXPECT_EQ(Find(-1), nullptr);

    // Nobody on screen: the first range falls back to the nearest off screen, the third has none.
    farOn.m_bOnScreen = 0;
    EXPECT_EQ(Find(TARGET_RANGE_ON_SCREEN_FIRST), &nearerOff);
    EXPECT_EQ(Find(TARGET_RANGE_ON_SCREEN), nullptr);
    (void)nearOff;
}

TEST_F(Targets, DistanceIsFromThePictureCentreWithAnIntegerHalf)
{
    // A 33-dot picture from 0 has its centre at 16 (not 16.5): at x 20 both are 4 away and the
    // earlier one wins.
    cChara& right = Add(24, 0, 1);
    cChara& odd = Add(16, 0, 1);
    odd.m_nScreenLeft = 0;
    odd.m_nDrawWidth = 33;
    EXPECT_EQ(FindTarget(20, 0, list, 1, 0, 0, 0, 0, 0, 0, 0), &right);
    // And vertically, from the screen rectangle's top.
    right.m_nScreenTop = 1000;
    odd.m_nScreenTop = -7;
    odd.m_nDrawHeight = 15;  // centre -7 + 7 = 0
    EXPECT_EQ(FindTarget(20, 0, list, 1, 0, 0, 0, 0, 0, 0, 0), &odd);
}

TEST_F(Targets, CandidatesAreActiveLivingAndNotExcluded)
{
    // The near character carries one property; the far one none. Each row: what the near one
    // gets, the flags of the search, and whether the near one is still chosen.
    struct CASE {
        const char* lpWhat;
        int32_t bActive, bDead, nCid, nInvincible, bBlock;
        int32_t bIdFilter, nCid2, bExSelf, bExInvHit, bExInvPass, bExBlock, nSelfIdOfNear;
        bool bNearChosen;
    } cases[] = {
        {"plain", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true},
        {"inactive", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"dead", 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, false},
        {"other ID", 1, 0, 3, 0, 0, 1, 7, 0, 0, 0, 0, 0, false},
        {"the ID", 1, 0, 7, 0, 0, 1, 7, 0, 0, 0, 0, 0, true},
        {"ID unfiltered", 1, 0, 3, 0, 0, 0, 7, 0, 0, 0, 0, 0, true},
        {"self", 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, false},
        {"self kept", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, true},
        {"shots hit", 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, false},
        {"shots hit, other", 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, true},
        {"shots pass", 1, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, false},
        {"shots pass, other", 1, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 0, true},
        {"block", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, false},
        {"block kept", 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, true},
    };
    for (const CASE& c : cases) {
        list.clear();
        cChara& nearOne = Add(2, 2, 1);
        cChara& farOne = Add(100, 100, 1);
        nearOne.m_bActive = c.bActive;
        nearOne.m_bDead = c.bDead;
        nearOne.m_Entry.m_nCharaID = static_cast<int8_t>(c.nCid);
        nearOne.m_Entry.m_nInvincible = static_cast<int8_t>(c.nInvincible);
        nearOne.m_Entry.m_bBlock = static_cast<int8_t>(c.bBlock);
        farOne.m_Entry.m_nCharaID = static_cast<int8_t>(c.nCid2);
        const int32_t nSelf = c.nSelfIdOfNear ? nearOne.m_nId : farOne.m_nId + 100;
        for (int32_t nRange : {0, 1, 2}) {
            cCharaBase* lpFound = FindTarget(0, 0, list, nRange, c.bIdFilter, c.nCid2, c.bExSelf, c.bExInvHit,
                                             c.bExInvPass, c.bExBlock, nSelf);
            EXPECT_EQ(lpFound, c.bNearChosen ? static_cast<cCharaBase*>(&nearOne) : &farOne)
                << c.lpWhat << " range " << nRange;
        }
    }
}

TEST_F(Targets, FindNearestSkipsWhatShotsPassThroughAndHonoursTheOffScreenSetting)
{
    cChara& passes = Add(1, 0, 1);
    passes.m_Entry.m_nInvincible = 2;
    cChara& hitInvincible = Add(2, 0, 0);
    hitInvincible.m_Entry.m_nInvincible = 1;
    hitInvincible.m_Entry.m_bBlock = 1;
    hitInvincible.m_Entry.m_nCharaID = 9;
    cChara& onScreen = Add(50, 0, 1);

    g_PlayStage.m_bNoDamageOffScreen = 0;
    EXPECT_EQ(FindNearest(0, 0, list), &onScreen);  // on screen first
    onScreen.m_bOnScreen = 0;
    EXPECT_EQ(FindNearest(0, 0, list), &hitInvincible);

    g_PlayStage.m_bNoDamageOffScreen = 1;
    EXPECT_EQ(FindNearest(0, 0, list), nullptr);  // only on screen
    onScreen.m_bOnScreen = 1;
    EXPECT_EQ(FindNearest(0, 0, list), &onScreen);

    // From an object's picture centre.
    g_PlayStage.m_bNoDamageOffScreen = 0;
    hitInvincible.m_bOnScreen = 1;
    cObject shot;
    shot.m_nScreenLeft = 40;
    shot.m_nDrawWidth = 17;  // centre 48
    shot.m_nScreenTop = -4;
    shot.m_nDrawHeight = 9;  // centre 0
    EXPECT_EQ(shot.FindNearestChara(list), &onScreen);
    shot.m_nScreenLeft = 10;  // centre 18: 16 from the invincible one, 32 from the other
    EXPECT_EQ(shot.FindNearestChara(list), &hitInvincible);
}

// A snapshot of a list answers every search as FindNearest on the list does: many lists of
// characters in every state (inactive, dead, invincible both ways, on and off screen, ties on
// purpose through a coarse grid), searched from many points and objects, in both off-screen
// settings.
TEST_F(Targets, ASnapshotFindsWhatFindNearestFinds)
{
    uint32_t nSeed = 12345;
    auto Next = [&nSeed](uint32_t n) {
        nSeed = nSeed * 1103515245u + 12345u;
        return (nSeed >> 16) % n;
    };
    int nFound = 0, nNone = 0;
    for (int nList = 0; nList < 60; nList++) {
        list.clear();
        const uint32_t nCount = Next(12);
        for (uint32_t i = 0; i < nCount; i++) {
            cChara& c = Add(static_cast<int32_t>(Next(9)) * 20 - 80, static_cast<int32_t>(Next(9)) * 20 - 80,
                            static_cast<int32_t>(Next(2)));
            c.m_bActive = Next(6) != 0;
            c.m_bDead = Next(6) == 0;
            c.m_Entry.m_nInvincible = static_cast<int8_t>(Next(4) == 0 ? 1 + Next(2) : 0);
        }
        for (int32_t bNoDamageOffScreen : {0, 1}) {
            g_PlayStage.m_bNoDamageOffScreen = bNoDamageOffScreen;
            cNearestSnapshot snapshot;
            snapshot.Take(list);
            for (int nPoint = 0; nPoint < 20; nPoint++) {
                const int32_t x = static_cast<int32_t>(Next(400)) - 200, y = static_cast<int32_t>(Next(400)) - 200;
                cCharaBase* lpExpected = FindNearest(x, y, list);
                EXPECT_EQ(snapshot.Find(x, y), lpExpected) << nList << " " << x << "," << y;
                lpExpected ? nFound++ : nNone++;
                cObject from;
                from.m_nScreenLeft = x;
                from.m_nScreenTop = y;
                from.m_nDrawWidth = static_cast<int32_t>(Next(40));
                from.m_nDrawHeight = static_cast<int32_t>(Next(40));
                EXPECT_EQ(snapshot.FindFrom(from), from.FindNearestChara(list));
            }
        }
    }
    // Both answers came up many times.
    EXPECT_GT(nFound, 500);
    EXPECT_GT(nNone, 50);
    g_PlayStage.m_bNoDamageOffScreen = 0;
}

TEST_F(Targets, FindCharaByGroupTakesTheFirstLivingMatchWhereverItIs)
{
    cChara& dead = Add(0, 0, 1);
    dead.m_bDead = 1;
    dead.m_Entry.m_nCharaID = 4;
    cChara& idle = Add(900, 900, 0);
    idle.m_bActive = 0;  // not acting: still found
    idle.m_Entry.m_nCharaID = 5;
    cChara& blockChara = Add(1, 1, 1);
    blockChara.m_Entry.m_nCharaID = 4;
    blockChara.m_Entry.m_bBlock = 1;

    EXPECT_EQ(FindCharaByGroup(list, 0, 0, 0, 0, 0, 0, 0), &idle);
    EXPECT_EQ(FindCharaByGroup(list, 1, 4, 0, 0, 0, 0, 0), &blockChara);
    EXPECT_EQ(FindCharaByGroup(list, 1, 4, 0, 0, 0, 1, 0), nullptr);
    EXPECT_EQ(FindCharaByGroup(list, 0, 0, 1, 0, 0, 0, idle.m_nId), &blockChara);
    idle.m_Entry.m_nInvincible = 1;
    EXPECT_EQ(FindCharaByGroup(list, 0, 0, 0, 1, 0, 0, 0), &blockChara);
    EXPECT_EQ(FindCharaByGroup(list, 0, 0, 0, 0, 1, 0, 0), &idle);
    idle.m_Entry.m_nInvincible = 2;
    EXPECT_EQ(FindCharaByGroup(list, 0, 0, 0, 0, 1, 0, 0), &blockChara);
    EXPECT_EQ(FindCharaByGroup(cList<cCharaBase*>(), 0, 0, 0, 0, 0, 0, 0), nullptr);
}

TEST_F(Targets, MoveTargetIsThePictureCentrePlusTheOffsetOnTheAxesThatMove)
{
    cChara target;
    target.m_nScreenLeft = 100;
    target.m_nDrawWidth = 33;  // centre 116
    target.m_nScreenTop = 50;
    target.m_nDrawHeight = 48;  // centre 74
    cEdCommand def;
    def.m_spMove.reset(new cEdMove());
    cCommandInstance move;
    move.m_lpDef = &def;
    move.m_nTargetX = 5;
    move.m_nTargetY = -7;

    struct CASE {
        int8_t bNoMoveX, bNoMoveY;
        double dWantX, dWantY;  // -1: not written
    } cases[] = {
        {0, 0, 121, 67},
        {1, 0, -1, 67},   // horizontal movement disabled: only y
        {0, 1, 121, -1},  // vertical disabled: only x
        {1, 1, 121, -1},  // both disabled: x all the same
    };
    for (const CASE& c : cases) {
        def.m_spMove->m_bNoMoveX = c.bNoMoveX;
        def.m_spMove->m_bNoMoveY = c.bNoMoveY;
        double tx = -1, ty = -1;
        target.GetMoveTarget(tx, ty, move);
        EXPECT_EQ(tx, c.dWantX) << int(c.bNoMoveX) << int(c.bNoMoveY);
        EXPECT_EQ(ty, c.dWantY) << int(c.bNoMoveX) << int(c.bNoMoveY);
    }
    // A command without movement settings aims on both axes.
    cEdCommand bare;
    move.m_lpDef = &bare;
    double tx = -1, ty = -1;
    target.GetMoveTarget(tx, ty, move);
    EXPECT_EQ(tx, 121);
    EXPECT_EQ(ty, 67);
}

}  // namespace
