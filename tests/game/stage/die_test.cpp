// The death of a character: trigger "死亡した時" and the death flows, the score, the dropped item
// given to player 1, then (unless the stage is ending) every link to and from it cut, dead set and
// the death effect started.
#include "game/stage/scene/requests.h"
#include "game/stage/shot/shot.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One list for both the fired triggers and the flow runs, so that a test can compare their order
// and not just their presence.
std::vector<std::string> s_deathEvents;

// A character that notes its flow runs and whose death flows may end the stage.
class cDying : public cChara {
public:
    int32_t RunFlows(int32_t bDying) override
    {
        s_deathEvents.push_back("flows " + std::to_string(bDying));
        // 0 leaves the scene's request as it was, so a request set before the death survives the
        // flows.
        if (nEndRequestByFlows) StageScene()->m_nEndRequest = nEndRequestByFlows;
        return 0;
    }
    int32_t nEndRequestByFlows = 0;
};

// Replaces the global effect tables and the main request hook for the length of one test. The
// tables are copied in the initializer list, before the body overwrites them, and the destructor
// puts them back so that later tests don't see these entries.
class Death : public DamageFixture {
protected:
    Death() : m_savedA(g_vCharaEffectTableA), m_savedB(g_vCharaEffectTableB)
    {
        s_deathEvents.clear();
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        // Character effects 0..2; the start values tell the normal and the reversed table apart.
        g_vCharaEffectTableA.assign(3, CHARAEFFECTSTATE{});
        g_vCharaEffectTableB.assign(3, CHARAEFFECTSTATE{});
        for (int32_t i = 0; i < 3; i++) {
            // Entry i starts at 10 + i in the normal table and at 20 + i in the reversed one, so a
            // started effect's nFrom shows both its number and its table: 22 is effect 2,
            // reversed.
            g_vCharaEffectTableA[i].v.nFrom = 10 + i;
            g_vCharaEffectTableB[i].v.nFrom = 20 + i;
        }
        Player1().m_Entry.m_nHP = 10;
        Player1().m_nHP = 10;
    }
    ~Death() override
    {
        g_pfnMainRequest = NoMainRequest;
        g_vCharaEffectTableA = m_savedA;
        g_vCharaEffectTableB = m_savedB;
    }

    // A character that carries an item which plays database sound 5 when taken.
    static void CarryItem(cChara& c)
    {
        c.m_CarriedItem.m_nGraphicCell = 1;
        c.m_CarriedItem.m_bActive = 1;
        c.m_CarriedItem.m_Entry.m_nSound = 5;
    }

private:
    EFFECTTABLE m_savedA, m_savedB;
};

// Writes into the same list as cDying::RunFlows, which is what makes the order of trigger and
// flows visible.
void RecordFlowTrigger(const cCharaBase*, int32_t nTrigger)
{
    s_deathEvents.push_back("trigger " + std::to_string(nTrigger));
}

TEST_F(Death, TriggerFlowsScoreThenTheLinksAreCutAndTheDeathEffectStarts)
{
    g_pfnTriggerFired = RecordFlowTrigger;
    g_PlayData.m_nPartScore = 1000;
    cPlayer& player = Player1();
    cDying dying;
    cCharaBase a, b;
    dying.m_Entry.m_nScore = 150;
    dying.m_Entry.m_nDeathEffect = 2;
    dying.m_Entry.m_nDeathEffectRun = EFFECT_RUN_REVERSE;
    // It targets player 1 (listed twice there), two others target it, a shot is aimed at it.
    dying.m_lpTarget = &player;
    // The dying character stands on both sides of another entry, so removing just the first match
    // would leave one behind; the other entry has to stay.
    player.m_vTargetedBy = {&dying, &a, &dying};
    a.m_lpTarget = &dying;
    b.m_lpTarget = &dying;
    dying.m_vTargetedBy = {&a, &b};
    cShot shot;
    shot.m_lpTarget = &dying;
    // The shot is reached through the owned objects and not through m_vTargetedBy, so its target
    // is cleared by a separate list.
    dying.m_vOwnedObjects = {&shot};

    EXPECT_EQ(dying.Die(), 0);
    EXPECT_EQ(s_deathEvents, (std::vector<std::string>{"trigger 3", "flows 1"}));
    // 1000 held before plus the character's score of 150.
    EXPECT_EQ(g_PlayData.m_nPartScore, 1150);
    EXPECT_EQ(dying.m_bDead, 1);
    EXPECT_EQ(a.m_lpTarget, nullptr);
    EXPECT_EQ(b.m_lpTarget, nullptr);
    EXPECT_TRUE(dying.m_vTargetedBy.empty());
    EXPECT_EQ(dying.m_lpTarget, nullptr);
    EXPECT_EQ(player.m_vTargetedBy, (cVector<cCharaBase*>{&a})) << "every occurrence left player 1's list";
    EXPECT_EQ(shot.m_lpTarget, nullptr);
    EXPECT_TRUE(dying.m_vOwnedObjects.empty());
    EXPECT_EQ(dying.m_Effect.nId, 2);
    EXPECT_EQ(dying.m_Effect.nRunType, EFFECT_RUN_REVERSE);
    EXPECT_EQ(dying.m_Effect.v.nFrom, 22) << "the reversed table's entry";
    EXPECT_TRUE(s_requests.empty()) << "an empty carried item gives nothing";
}

// Die gives 1 when the end request is 1 after the flows have run, whether it was set before or by
// them; a request of 2 lets the death go on. The trigger, score and item come before that point,
// the cut links, the dead mark and the effect after it.
TEST_F(Death, WhileTheStageEndsNothingMoreIsDone)
{
    struct CASE {
        const char* lpWhat;
        int32_t nEndRequestBefore, nEndRequestByFlows;
        int32_t nResult;
    } cases[] = {
        {"the stage ends already", 1, 0, 1},
        {"the death flows end the stage", 0, 1, 1},
        {"player 1 dies: no end of the stage", 2, 0, 0},
        {"nothing ends", 0, 0, 0},
    };
    for (const CASE& c : cases) {
        // The cases share one fixture, so the fired triggers, end request, score and requests are
        // set anew for each; otherwise the counts below would add up over the cases.
        Fired().clear();
        scene.m_nEndRequest = c.nEndRequestBefore;
        g_PlayData.m_nPartScore = 0;
        cDying dying;
        cCharaBase a;
        dying.m_Entry.m_nScore = 40;
        dying.m_Entry.m_nDeathEffect = 1;
        a.m_lpTarget = &dying;
        dying.m_vTargetedBy = {&a};
        dying.nEndRequestByFlows = c.nEndRequestByFlows;
        CarryItem(dying);
        s_requests.clear();

        EXPECT_EQ(dying.Die(), c.nResult) << c.lpWhat;
        // A stopped death leaves the character as it was: not dead, no effect started, and still
        // targeted from both ends of the link.
        const bool bStopped = c.nResult == 1;
        EXPECT_EQ(FiredOn(dying), std::vector<int32_t>{TRIGGER_DEATH}) << c.lpWhat;
        EXPECT_EQ(g_PlayData.m_nPartScore, 40) << c.lpWhat << ": the score counts in any case";
        EXPECT_EQ(s_requests.size(), 1u) << c.lpWhat << ": the item is given in any case";
        EXPECT_EQ(dying.m_bDead, bStopped ? 0 : 1) << c.lpWhat;
        EXPECT_EQ(dying.m_Effect.nId, bStopped ? 0 : 1) << c.lpWhat;
        EXPECT_EQ(a.m_lpTarget, bStopped ? &dying : nullptr) << c.lpWhat;
        EXPECT_EQ(dying.m_vTargetedBy.size(), bStopped ? 1u : 0u) << c.lpWhat;
    }
}

// The sum is limited, not the score added: 999990 + 20 = 1000010 becomes 999999, and 10 - 50 = -40
// becomes 0, while 500 - 200 = 300 passes unchanged.
TEST_F(Death, TheScoreIsHeldTo0To999999)
{
    struct CASE {
        int32_t nBefore, nScore, nAfter;
    } cases[] = {
        {999990, 20, 999999}, {10, -50, 0}, {500, -200, 300}, {999999, 999999, 999999}, {0, -999999, 0},
    };
    for (const CASE& c : cases) {
        g_PlayData.m_nPartScore = c.nBefore;
        cDying dying;
        dying.m_Entry.m_nScore = c.nScore;
        dying.Die();
        EXPECT_EQ(g_PlayData.m_nPartScore, c.nAfter) << c.nBefore << " + " << c.nScore;
    }
}

TEST_F(Death, TheDroppedItemIsGivenAndOnlyAnEndOfTheStageStopsTheDeath)
{
    cDying dying;
    CarryItem(dying);
    // Replaces the 5 from CarryItem, so the sound asked for below must come from this item's
    // entry.
    dying.m_CarriedItem.m_Entry.m_nSound = 7;
    EXPECT_EQ(dying.Die(), 0);
    ASSERT_EQ(s_requests.size(), 1u);
    EXPECT_EQ(s_requests[0].nRequest, MAINREQUEST_PLAYSE);
    // Database sounds are requested 16 above their number, here as 23.
    EXPECT_EQ(s_requests[0].nParam1, 7 + 16) << "database sound 7";

    // An item that leaves player 1 without HP does not stop the death.
    Player1().m_nHP = 0;
    // A new character, since the first is already dead; player 1 has no HP before this death
    // begins.
    cDying second;
    CarryItem(second);
    EXPECT_EQ(second.Die(), 0);
    EXPECT_EQ(second.m_bDead, 1);
}

}  // namespace
