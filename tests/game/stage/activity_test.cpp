// Which objects take part in a logic step: the characters' view test by their action range, the
// judgement types, action groups, walking characters in the air, appearance conditions, and the
// items, shots and player 1 beside them. The view is at (320, 320), 640 x 480 dots.
#include "tests/game/stage/chara_fixture.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

enum { ON_SCREEN, RIGHT_OF_VIEW, BELOW_VIEW, FAR_AWAY };

// A box top-left in each of the places.
void PlaceAt(int32_t nPlace, double& x, double& y)
{
    x = nPlace == RIGHT_OF_VIEW || nPlace == FAR_AWAY ? 1200 : 500;
    y = nPlace == BELOW_VIEW || nPlace == FAR_AWAY ? 1000 : 500;
}

class Activity : public CharaFixture {
protected:
    // A character at one of the places.
    cChara& CharaAt(const cEdChara& entry, int32_t nPlace)
    {
        double x, y;
        PlaceAt(nPlace, x, y);
        return SetUpChara(entry, x, y);
    }
    // A flying character: only the view and the groups decide.
    static cEdChara Flyer(int8_t nActRange = 0, int8_t nActMode = 0) { return CharaEntry(2, nActRange, nActMode); }
    static cEdChara InGroup(cEdChara entry, int16_t nGroup)
    {
        entry.m_bHasGroup = 1;
        entry.m_nGroup = nGroup;
        return entry;
    }
    // Appearance conditions that fail (stage variable 1 is 0, tested for 1).
    static cEdCondition FailingCondition()
    {
        cEdCondition cond;
        cond.m_nKind = COND_STAGE_VAR;
        cond.m_nVar = 1;
        cond.m_nCompare = 0;
        cond.m_nValue = 1;
        return cond;
    }
};

TEST_F(Activity, TheActionRangeDecidesWhichAxesMustBeInView)
{
    struct CASE {
        int8_t nRange;
        int32_t anWant[4];  // acting at ON_SCREEN, RIGHT_OF_VIEW, BELOW_VIEW, FAR_AWAY
    } cases[] = {
        {0, {1, 0, 0, 0}},  // "画面内"
        {1, {1, 0, 1, 0}},  // "X座標のみ画面内"
        {2, {1, 1, 0, 0}},  // "Y座標のみ画面内"
        {3, {1, 1, 1, 1}},  // "全範囲": from the first step, however far away
    };
    for (const CASE& c : cases) {
        for (int32_t nPlace = ON_SCREEN; nPlace <= FAR_AWAY; nPlace++) {
            SCOPED_TRACE(testing::Message() << "range " << int(c.nRange) << ", place " << nPlace);
            scene.m_lCharas.clear();
            cChara& chara = CharaAt(Flyer(c.nRange), nPlace);
            scene.UpdateActivity();
            EXPECT_EQ(chara.m_bActive, 1);
            EXPECT_EQ(chara.m_bInView, c.anWant[nPlace]);
            EXPECT_EQ(chara.m_bActing, c.anWant[nPlace]);
            EXPECT_EQ(chara.m_bWokeOnce, c.anWant[nPlace]);
            // onScreen is the whole view test, whatever the range.
            EXPECT_EQ(chara.m_bOnScreen, nPlace == ON_SCREEN);
        }
    }
}

TEST_F(Activity, OnlyJudgementTypeOneKeepsActingAfterLeavingTheView)
{
    struct CASE {
        int8_t nMode;
        int32_t nWantOff;  // acting once off screen
    } cases[] = {
        {0, 0},  // "範囲かグループが真なら成立"
        {1, 1},  // "一度範囲かグループが真になると、以後無条件で成立"
        {2, 0},  // "範囲とグループが偽なら成立" acts as type 0
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.nMode));
        scene.m_lCharas.clear();
        cChara& chara = CharaAt(Flyer(0, c.nMode), ON_SCREEN);
        scene.UpdateActivity();
        EXPECT_EQ(chara.m_bActing, 1);
        PutAt(chara, 1200, 1000);
        scene.UpdateActivity();
        EXPECT_EQ(chara.m_bActing, c.nWantOff);
        EXPECT_EQ(chara.m_bIgnoreViewX, c.nWantOff);
        EXPECT_EQ(chara.m_bIgnoreViewY, c.nWantOff);
        scene.UpdateActivity();
        EXPECT_EQ(chara.m_bActing, c.nWantOff);
        PutAt(chara, 500, 500);
        scene.UpdateActivity();
        EXPECT_EQ(chara.m_bActing, 1);
    }

    // Never in view: type 1 does not wake by itself.
    scene.m_lCharas.clear();
    cChara& never = CharaAt(Flyer(0, 1), FAR_AWAY);
    scene.UpdateActivity();
    EXPECT_EQ(never.m_bActing, 0);
    EXPECT_EQ(never.m_bIgnoreViewX, 0);
}

TEST_F(Activity, OneCharacterInViewWakesItsWholeActionGroup)
{
    // The one off screen comes first in the list: every character is marked before any is tested.
    cChara& away = CharaAt(InGroup(Flyer(), 5), FAR_AWAY);
    cChara& seen = CharaAt(InGroup(Flyer(), 5), ON_SCREEN);
    cChara& otherGroup = CharaAt(InGroup(Flyer(), 6), FAR_AWAY);
    cEdChara noFlag = Flyer();
    noFlag.m_nGroup = 5;  // the number without "グループあり"
    cChara& ungrouped = CharaAt(noFlag, FAR_AWAY);
    // A flag left from an earlier step counts for nothing.
    scene.m_vActivityFlags.assign(ACTIVITY_FLAGS, 0);
    scene.m_vActivityFlags[6] = 1;

    scene.UpdateActivity();
    EXPECT_EQ(away.m_bActing, 1);
    EXPECT_EQ(away.m_bInView, 0);
    EXPECT_EQ(seen.m_bActing, 1);
    EXPECT_EQ(otherGroup.m_bActing, 0);
    EXPECT_EQ(ungrouped.m_bActing, 0);
    ASSERT_EQ(scene.m_vActivityFlags.Count(), ACTIVITY_FLAGS);
    EXPECT_EQ(scene.m_vActivityFlags[5], 1);
    EXPECT_EQ(scene.m_vActivityFlags[6], 0);

    // When the seen one leaves the view, the group sleeps again.
    PutAt(seen, 1200, 500);
    scene.UpdateActivity();
    EXPECT_EQ(away.m_bActing, 0);
    EXPECT_EQ(seen.m_bActing, 0);
    EXPECT_EQ(scene.m_vActivityFlags[5], 0);
}

TEST_F(Activity, AWalkingCharacterOutOfViewActsWhileJumpingOrFallingOnceWoken)
{
    struct CASE {
        const char* lpWhat;
        int8_t nFlight;
        int32_t bJumping, bAirborne, bWoke;
        int32_t nWant;
    } cases[] = {
        {"walking, jumping", 0, 1, 0, 0, 1},
        {"walking, in the air after waking", 0, 0, 1, 1, 1},
        {"walking, in the air, never woken", 0, 0, 1, 0, 0},
        {"walking, woken, on the ground", 0, 0, 0, 1, 0},
        {"flying, jumping", 2, 1, 0, 0, 0},
        {"flying, in the air after waking", 2, 0, 1, 1, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = CharaAt(CharaEntry(c.nFlight), FAR_AWAY);
        chara.m_bJumping = c.bJumping;
        chara.m_bAirborne = c.bAirborne;
        chara.m_bWokeOnce = c.bWoke;
        scene.UpdateActivity();
        EXPECT_EQ(chara.m_bActing, c.nWant);
        EXPECT_EQ(chara.m_bWokeOnce, c.bWoke || c.nWant);
    }
}

TEST_F(Activity, ACharacterWhoseConditionsFailTakesNoPart)
{
    cEdChara entry = InGroup(CharaEntry(), 4);
    entry.m_CondList.push_back(FailingCondition());
    cChara& hidden = CharaAt(entry, ON_SCREEN);
    hidden.m_bJumping = 1;
    cChara& mate = CharaAt(InGroup(Flyer(), 4), FAR_AWAY);
    scene.m_vStageVars[1] = 0;

    scene.UpdateActivity();
    EXPECT_EQ(hidden.m_bActive, 0);
    EXPECT_EQ(hidden.m_bOnScreen, 0);
    EXPECT_EQ(hidden.m_bActing, 0);
    EXPECT_EQ(hidden.m_bWokeOnce, 0);  // not tested at all
    EXPECT_EQ(mate.m_bActing, 0);      // its group was not marked

    scene.m_vStageVars[1] = 1;
    scene.UpdateActivity();
    EXPECT_EQ(hidden.m_bActive, 1);
    EXPECT_EQ(hidden.m_bOnScreen, 1);
    EXPECT_EQ(hidden.m_bActing, 1);
    EXPECT_EQ(mate.m_bActing, 1);
}

TEST_F(Activity, AnActingCharacterHasItsScreenRectangle)
{
    cChara& acting = CharaAt(Flyer(), ON_SCREEN);
    PutAt(acting, 500.75, 610.5);
    cChara& idle = CharaAt(Flyer(), FAR_AWAY);
    idle.m_nScreenLeft = -77;
    scene.UpdateActivity();
    // The picture is 8 dots left of and 1 dot above the flying box.
    EXPECT_EQ(acting.m_nScreenLeft, 500 - 8 - 320);
    EXPECT_EQ(acting.m_nScreenTop, 610 - 1 - 320);
    EXPECT_EQ(acting.m_nScreenRight, acting.m_nScreenLeft + 31);
    EXPECT_EQ(idle.m_nScreenLeft, -77);
}

TEST_F(Activity, ItemsByTheirConditionsShotsAlwaysAndPlayerOneAlwaysOnScreen)
{
    auto putBox = [](cObject& o, double x, double y) {
        o.m_dX = x;
        o.m_dY = y;
        o.m_dRight = x + 19;
        o.m_dBottom = y + 19;
    };
    scene.m_vStageVars[1] = 0;
    scene.m_lItems.resize(3);
    cItem& seenItem = scene.m_lItems.front();
    cItem& awayItem = *std::next(scene.m_lItems.begin());
    cItem& hiddenItem = scene.m_lItems.back();
    putBox(seenItem, 500, 500);
    putBox(awayItem, 1200, 500);
    putBox(hiddenItem, 500, 500);
    hiddenItem.m_Entry.m_CondList.push_back(FailingCondition());
    hiddenItem.m_bOnScreen = 1;

    scene.m_lShots.resize(2);
    putBox(scene.m_lShots.front(), 500, 500);
    putBox(scene.m_lShots.back(), 500, 1000);

    putBox(Player1(), 3000, 3000);

    scene.UpdateActivity();
    EXPECT_EQ(seenItem.m_bActive, 1);
    EXPECT_EQ(seenItem.m_bOnScreen, 1);
    EXPECT_EQ(awayItem.m_bActive, 1);
    EXPECT_EQ(awayItem.m_bOnScreen, 0);
    EXPECT_EQ(hiddenItem.m_bActive, 0);
    EXPECT_EQ(hiddenItem.m_bOnScreen, 0);
    EXPECT_EQ(scene.m_lShots.front().m_bActive, 1);
    EXPECT_EQ(scene.m_lShots.front().m_bOnScreen, 1);
    EXPECT_EQ(scene.m_lShots.back().m_bActive, 1);
    EXPECT_EQ(scene.m_lShots.back().m_bOnScreen, 0);
    EXPECT_EQ(Player1().m_bActive, 1);
    EXPECT_EQ(Player1().m_bOnScreen, 1);
}

}  // namespace
