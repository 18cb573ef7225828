// FireTrigger and its gates on a small stage scene: the trigger itself, the run state, the group
// of always-flows, the conditions with their check-once rule, the key sequence in edge and hold
// mode, the pressed-key snapshot, and the stage's current pointers around it. Player 1's key
// events are recorded frame by frame into g_vPlayerInput[0].
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "game/stage/player/player.h"
#include "tests/game/flow/key_test_input.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum { LONG = 300 };

// A flow that stays active once started (one long wait).
cEdFlow GateFlow(int8_t nTrigger, int8_t nGroup = 0)
{
    cEdCommand wait;
    wait.m_nKind = 1;
    wait.m_nTime = LONG;
    cEdFlow flow;
    flow.m_nTrigger = nTrigger;
    flow.m_nGroup = nGroup;
    flow.m_CmdList.push_back(wait);
    return flow;
}

// The flow's conditions: character variable v1 equal to the value.
void WhenVar1Is(cEdFlow& flow, int32_t nValue, int8_t bOnce = 0)
{
    cEdCondition cond;
    cond.m_nKind = COND_CHARA_VAR;
    cond.m_nVar = 1;
    cond.m_nValue = nValue;
    cond.m_nCompare = 0;
    flow.m_CondList.push_back(cond);
    flow.m_bCondOnce = bOnce;
}

// The flow waits for → pressed (any length).
void OnRight(cEdFlow& flow, int8_t bHold = 0)
{
    flow.m_KeyCondList.push_back(KeyCond({{KB_RIGHT, KEY_STATE_PRESSED}}));
    flow.m_nKeyTolerance = 0;
    flow.m_bKeyRepeat = bHold;
}

class TriggerGates : public StageFixture {
protected:
    cChara& CharaWith(std::vector<cEdFlow> flows)
    {
        cChara& chara = AddChara(Entry(flows));
        chara.m_nHP = 10;
        return chara;
    }

    // The flows started (started flag set), as "0 2".
    static std::string Started(const cCharaBase& chara)
    {
        std::string text;
        for (int32_t i = 0; i < chara.m_vFlows.Count(); i++) {
            if (!chara.m_vFlows[i].m_bStarted) continue;
            if (!text.empty()) text += ' ';
            text += std::to_string(i);
        }
        return text;
    }

    // One drawn frame: player 1 holds the direction word, trigger 0 fires for the character, the
    // flows that started are noted; with bEnd every active flow ends (the flows are idle again);
    // then the run's and the frame's clean-up.
    std::string Frame(cCharaBase& chara, uint16_t nDir, bool bEnd = true)
    {
        PlayKeys(g_vPlayerInput[0], {{nDir, 0, 1}}, false);
        FireTrigger(&chara, TRIGGER_ALWAYS);
        const std::string started = Started(chara);
        if (bEnd)
            for (cFlowInstance& flow : chara.m_vFlows) flow.End(chara);
        chara.EndFlowRun();
        chara.ClearFrameFlowFlags();
        return started;
    }

    cPlayerInputGuard m_input;
};

TEST_F(TriggerGates, EdgeModeStartsOnceAPressAndHoldModeWheneverIdleWhileHeld)
{
    const uint16_t R = DIRKEY_RIGHT;
    struct CASE {
        const char* lpWhat;
        int8_t bHold;
        bool bEnd;  // the flow ends in every frame
        std::vector<std::string> want;
    } cases[] = {
        {"edge", 0, true, {"", "0", "", "", "", "0", ""}},
        {"hold", 1, true, {"", "0", "0", "0", "", "0", "0"}},
        {"hold, still running", 1, false, {"", "0", "", "", "", "", ""}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cEdFlow flow = GateFlow(TRIGGER_ALWAYS);
        OnRight(flow, c.bHold);
        cChara& chara = CharaWith({flow});
        g_vPlayerInput[0].ResetKeyEvents();
        const uint16_t script[] = {0, R, R, R, 0, R, R};
        for (size_t f = 0; f < c.want.size(); f++) EXPECT_EQ(Frame(chara, script[f], c.bEnd), c.want[f]) << f;
    }
}

TEST_F(TriggerGates, OnlyIdleFlowsOfTheFiredTriggerStart)
{
    struct CASE {
        const char* lpWhat;
        int8_t nFlowTrigger;
        int32_t nFired;
        std::function<void(cChara&, cFlowInstance&)> prepare;
        bool bStarts;
    } cases[] = {
        {"idle, same trigger", TRIGGER_DAMAGE, TRIGGER_DAMAGE, [](cChara&, cFlowInstance&) {}, true},
        {"another trigger", TRIGGER_DAMAGE, TRIGGER_IMPACT, [](cChara&, cFlowInstance&) {}, false},
        {"trigger 19 fired", TRIGGER_NEVER, TRIGGER_NEVER, [](cChara&, cFlowInstance&) {}, false},
        {"active", TRIGGER_ITEM_HIT, TRIGGER_ITEM_HIT, [](cChara&, cFlowInstance& f) { f.m_bActive = 1; }, false},
        {"paused", TRIGGER_ITEM_HIT, TRIGGER_ITEM_HIT, [](cChara&, cFlowInstance& f) { f.Pause(); }, false},
        {"stopped", TRIGGER_ALWAYS, TRIGGER_ALWAYS, [](cChara& c, cFlowInstance& f) { f.Stop(c); }, false},
        {"ended after a start this frame", TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_HIT,
         [](cChara& c, cFlowInstance& f) {
             f.m_bStarted = 1;
             f.End(c);
         },
         false},
        // The group gate holds for always-flows only.
        {"another trigger, its group running", TRIGGER_BLOCK_HIT, TRIGGER_BLOCK_HIT,
         [](cChara& c, cFlowInstance&) { c.m_vRunningIds[2] = c.m_vStartedIds[2] = 1; }, true},
        {"always, its group running", TRIGGER_ALWAYS, TRIGGER_ALWAYS,
         [](cChara& c, cFlowInstance&) { c.m_vRunningIds[2] = 1; }, false},
        {"always, its group started this frame", TRIGGER_ALWAYS, TRIGGER_ALWAYS,
         [](cChara& c, cFlowInstance&) { c.m_vStartedIds[2] = 1; }, false},
        {"always, another group running", TRIGGER_ALWAYS, TRIGGER_ALWAYS,
         [](cChara& c, cFlowInstance&) { c.m_vRunningIds[3] = c.m_vStartedIds[3] = 1; }, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        cChara& chara = CharaWith({GateFlow(c.nFlowTrigger, 2)});
        cFlowInstance& flow = chara.m_vFlows[0];
        c.prepare(chara, flow);
        const int32_t bWasActive = flow.m_bActive;
        EXPECT_EQ(FireTrigger(&chara, c.nFired), c.bStarts ? 1 : 0);
        EXPECT_EQ(flow.m_bActive, c.bStarts || bWasActive ? 1 : 0);
    }
    // A stopped flow stays stopped over later frames too.
    scene.m_lCharas.clear();
    cChara& chara = CharaWith({GateFlow(TRIGGER_ALWAYS)});
    chara.m_vFlows[0].Stop(chara);
    for (int32_t f = 0; f < 3; f++) EXPECT_EQ(Frame(chara, 0), "");
}

TEST_F(TriggerGates, AtMostOneAlwaysFlowOfAGroupStartsAndNoneWhileOneRuns)
{
    // Flow 0 (group a) starts when v1 is 1; flow 1 (group a) always could; flow 2 has no group.
    cEdFlow first = GateFlow(TRIGGER_ALWAYS, 1);
    WhenVar1Is(first, 1);
    cChara& chara = CharaWith({first, GateFlow(TRIGGER_ALWAYS, 1), GateFlow(TRIGGER_ALWAYS)});
    chara.m_vVars[1] = 1;
    EXPECT_EQ(Frame(chara, 0, false), "0 2");
    // Flow 0 runs: flow 1 waits.
    EXPECT_EQ(Frame(chara, 0, false), "");
    // A drawn frame of two logic steps: flow 0 ends at the end of the previous one, starts again in
    // the first step and ends within it; in the second step flow 1 still waits, the group having
    // started in this frame.
    chara.m_vFlows[0].End(chara);
    chara.EndFlowRun();
    FireTrigger(&chara, TRIGGER_ALWAYS);
    EXPECT_EQ(Started(chara), "0");
    chara.m_vFlows[0].End(chara);
    chara.EndFlowRun();
    EXPECT_EQ(chara.m_vRunningIds[1], 0);
    chara.m_vVars[1] = 0;
    FireTrigger(&chara, TRIGGER_ALWAYS);
    EXPECT_EQ(Started(chara), "0");
    chara.ClearFrameFlowFlags();
    // The next frame.
    EXPECT_EQ(Frame(chara, 0, false), "1");
    EXPECT_EQ(chara.m_vRunningIds[1], 1);
}

TEST_F(TriggerGates, ASequenceStillHeldInEdgeModeHoldsBackTheLaterFlowsOfItsGroup)
{
    const uint16_t R = DIRKEY_RIGHT;
    struct CASE {
        const char* lpWhat;
        int8_t nKeyedGroup;
        std::vector<std::string> want;  // frames: →, → held, released
        bool bMarked;                   // the held frame marked group a running and ended
    } cases[] = {
        {"both in group a", 1, {"0", "", "1"}, true},
        {"the keyed flow without a group", 0, {"0 1", "1", "1"}, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        g_vPlayerInput[0].ResetKeyEvents();
        cEdFlow keyed = GateFlow(TRIGGER_ALWAYS, c.nKeyedGroup);
        OnRight(keyed);
        cChara& chara = CharaWith({keyed, GateFlow(TRIGGER_ALWAYS, 1)});
        EXPECT_EQ(Frame(chara, R), c.want[0]);
        PlayKeys(g_vPlayerInput[0], {{R, 0, 1}}, false);
        FireTrigger(&chara, TRIGGER_ALWAYS);
        EXPECT_EQ(Started(chara), c.want[1]);
        EXPECT_EQ(chara.m_vRunningIds[1], c.bMarked || !c.want[1].empty() ? 1 : 0);
        EXPECT_EQ(chara.m_vEndedIds[1], c.bMarked ? 1 : 0);
        EXPECT_EQ(chara.m_bFlowEnded, c.bMarked ? 1 : 0);
        for (cFlowInstance& flow : chara.m_vFlows) flow.End(chara);
        chara.EndFlowRun();
        chara.ClearFrameFlowFlags();
        EXPECT_EQ(chara.m_vRunningIds[1], 0);
        EXPECT_EQ(Frame(chara, 0), c.want[2]);
    }
}

TEST_F(TriggerGates, ACheckOnceFlowPassesForeverOnceItsConditionsHeld)
{
    for (int8_t bOnce : {1, 0}) {
        SCOPED_TRACE(static_cast<int>(bOnce));
        scene.m_lCharas.clear();
        cEdFlow flow = GateFlow(TRIGGER_ALWAYS);
        WhenVar1Is(flow, 1, bOnce);
        cChara& chara = CharaWith({flow});
        EXPECT_EQ(Frame(chara, 0), "");
        chara.m_vVars[1] = 1;
        EXPECT_EQ(Frame(chara, 0), "0");
        chara.m_vVars[1] = 0;
        for (int32_t f = 0; f < 3; f++) EXPECT_EQ(Frame(chara, 0), bOnce ? "0" : "");
    }
}

TEST_F(TriggerGates, TheKeyGateIsTestedOnlyAfterTheConditionsPass)
{
    // → goes down while the conditions fail: the key edge is not taken, so the flow starts when
    // the conditions hold later with → still held.
    cEdFlow flow = GateFlow(TRIGGER_ALWAYS);
    WhenVar1Is(flow, 1);
    OnRight(flow);
    cChara& chara = CharaWith({flow});
    EXPECT_EQ(Frame(chara, DIRKEY_RIGHT), "");
    EXPECT_EQ(chara.m_vFlows[0].m_bKeyEdge, 0);
    chara.m_vVars[1] = 1;
    EXPECT_EQ(Frame(chara, DIRKEY_RIGHT), "0");
    EXPECT_EQ(chara.m_vFlows[0].m_bKeyEdge, 1);
    EXPECT_EQ(Frame(chara, DIRKEY_RIGHT), "");
}

TEST_F(TriggerGates, TheSnapshotIsTheDirectionHeldByTheOwnersPlayer)
{
    // Player 1 holds ←↓ (list 6), player 2 holds → (list 2).
    PlayKeys(g_vPlayerInput[0], {{DIRKEY_LEFT | DIRKEY_DOWN, 0, 2}});
    PlayKeys(g_vPlayerInput[1], {{0, 0, 3}, {DIRKEY_RIGHT, 0, 2}});
    cChara& chara = CharaWith({GateFlow(TRIGGER_DAMAGE)});
    chara.m_nInputIndex = 1;  // a stage character reads player 1 whatever its number
    FireTrigger(&chara, TRIGGER_DAMAGE);
    EXPECT_EQ(chara.m_vFlows[0].m_nKeySnapshot, 6);

    struct CASE {
        const char* lpWhat;
        int8_t nPlayerNo;
        cPlayerInput* lpBound;
        int32_t nSnapshot;
    } cases[] = {
        {"player 1", 0, nullptr, 6},
        {"player 2", 1, nullptr, 2},
        {"player 2 bound to its record", 0, &g_vPlayerInput[1], 2},
        {"a player number without a record", 5, nullptr, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cPlayer& player = Player1();
        player.m_Entry = Entry({GateFlow(TRIGGER_DAMAGE)});
        player.m_Entry.m_nPlayerNo = c.nPlayerNo;
        player.CreateFlows(player.m_Entry.m_FlowList, 0, 0, -1);
        player.m_lpInput = c.lpBound;
        player.m_vFlows[0].m_nKeySnapshot = -1;
        EXPECT_EQ(FireTrigger(&player, TRIGGER_DAMAGE), 1);
        EXPECT_EQ(player.m_vFlows[0].m_nKeySnapshot, c.nSnapshot);
    }
}

TEST_F(TriggerGates, TheObjectIsCurrentWhileItsFlowsStartAndNothingIsAfterwards)
{
    cChara& chara = CharaWith({GateFlow(TRIGGER_ALWAYS, 4), GateFlow(TRIGGER_DAMAGE)});
    cChara& other = CharaWith({GateFlow(TRIGGER_ALWAYS)});
    cFlowInstance* lpSomeFlow = &other.m_vFlows[0];
    cCommandInstance* lpSomeCommand = &other.m_vFlows[0].m_vCommands[0];
    scene.m_lpRunningObject = &other;
    scene.m_lpFlowContext = lpSomeFlow;
    scene.m_lpRunningCommand = lpSomeCommand;
    EXPECT_EQ(FireTrigger(&chara, TRIGGER_ALWAYS), 1);
    // Start marked the group in the character it took as the current one.
    EXPECT_EQ(chara.m_vRunningIds[4], 1);
    EXPECT_EQ(other.m_vRunningIds[4], 0);
    EXPECT_EQ(scene.m_lpRunningObject, nullptr);
    EXPECT_EQ(scene.m_lpFlowContext, nullptr);
    EXPECT_EQ(scene.m_lpRunningCommand, nullptr);
    EXPECT_EQ(FireTrigger(nullptr, TRIGGER_ALWAYS), 0);
}

}  // namespace
