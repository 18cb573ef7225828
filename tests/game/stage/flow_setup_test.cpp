// Flow instances of a character: their creation with times, speeds, movement set-up and
// animation cues, insertion and deletion, and the animations owned by flows.
#include "game/stage/chara/chara.h"
#include "game/stage/object/int_clamp.h"
#include "tests/game/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Checks how a character's edited flow definitions become run-time flow instances, and how the two
// stay tied together when flows are added or removed. Definitions live in m_Entry.m_FlowList and
// instances in m_vFlows, matched by index, with instances pointing into the definition list. The
// sub-step count must be set before the flows are made, because times, speeds and cue starts are
// worked out at that moment. A command time unit is 1/10 s, or 6 frames, multiplied by the
// sub-steps per frame. The circle, straight and homing tests rebuild one character's flows from a
// single command through Made.
enum { CMD_WAIT = 1, CMD_STRAIGHT = 2, CMD_CIRCLE = 4, CMD_HOMING = 6, CMD_JUMP = 10, CMD_SWORD = 12 };

// The reference that Made returns points into m_vFlows, so it has to be read before the next Made
// call on the same character replaces the instances.
class FlowSetup : public StageFixture {
protected:
    // The first command instance of the character's flows made again from one command.
    const cCommandInstance& Made(cChara& c, const cEdCommand& cmd, int32_t nFacing, int16_t nClone = 0)
    {
        // The definition list is emptied first so that index 0 is the new command and nothing from
        // an earlier case remains.
        c.m_Entry.m_FlowList.clear();
        c.m_Entry.m_FlowList.push_back(Flow({cmd}));
        // The clone index must be in place before CreateFlows, which adds the per-clone amounts to
        // times, angles and radii.
        c.m_nCloneIndex = nClone;
        // With 0 as the third argument the instances are made again from the character's own list;
        // with 1, as in the insertion tests, the passed flows are copied into that list.
        c.CreateFlows(c.m_Entry.m_FlowList, nFacing, 0, -1);
        return c.m_vFlows[0].m_vCommands[0];
    }
};

// A cue starts early enough for the animation to reach its command frame just when the command
// begins. With 5/10 s before the command and a lead of 12 frames, it starts at 30 - 12 = 18. With
// only 6 frames before it, the start is held at 0, 6 frames are skipped and 6 are left to play.
// The hold is the command's own time, so 3/10 s gives 18.
TEST_F(FlowSetup, AnimationCues)
{
    const int16_t nLen2 = AddAnime({1, 1, -4, 2});  // 2/10 s before the frame that runs the command
    // The entries ahead of the first negative one make up the lead: 1 + 1 = 2 tenths for nLen2,
    // none here because the negative entry comes first.
    const int16_t nLen0 = AddAnime({-3, 3});
    struct CASE {
        const char* lpWhat;
        int32_t n;                     // logic sub-steps per frame
        std::vector<cEdCommand> cmds;  // the cue comes from the last command
        ANIMCUE want;
    } cases[] = {
        {"two 1/10 s commands before it: starts at step 0 without skip", 1,
         {Command(CMD_WAIT, 1), Command(CMD_WAIT, 1), Command(CMD_WAIT, 3, 0, nLen2)}, {0, nLen2, 0, 12, 18, 1}},
        {"the same with two sub-steps", 2,
         {Command(CMD_WAIT, 1), Command(CMD_WAIT, 1), Command(CMD_WAIT, 3, 0, nLen2)}, {0, nLen2, 0, 12, 18, 1}},
        {"a long command before it: starts 12 steps before the command", 1,
         {Command(CMD_WAIT, 5), Command(CMD_WAIT, 1, 0, nLen2)}, {18, nLen2, 0, 12, 6, 1}},
        {"the same with three sub-steps", 3,
         {Command(CMD_WAIT, 5), Command(CMD_WAIT, 1, 0, nLen2)}, {54, nLen2, 0, 12, 6, 1}},
        {"one 1/10 s command: the part that does not fit is skipped", 1,
         {Command(CMD_WAIT, 1), Command(CMD_WAIT, 1, 0, nLen2)}, {0, nLen2, 6, 6, 6, 1}},
        {"the skip counts frames, not sub-steps", 2,
         {Command(CMD_WAIT, 1), Command(CMD_WAIT, 1, 0, nLen2)}, {0, nLen2, 6, 6, 6, 1}},
        {"the first command: the whole animation is skipped", 1,
         {Command(CMD_WAIT, 2, 0, nLen2)}, {0, nLen2, 12, 0, 12, 1}},
        {"parallel commands take no time", 1,
         {Command(CMD_WAIT, 9, 1), Command(CMD_WAIT, 1), Command(CMD_WAIT, 4, 1), Command(CMD_WAIT, 1, 0, nLen2)},
         {0, nLen2, 6, 6, 6, 1}},
        {"a sword does not hold its animation", 1,
         {Command(CMD_WAIT, 2), Command(CMD_SWORD, 1, 0, nLen2)}, {0, nLen2, 0, 12, 6, 0}},
        {"an animation that runs the command at once", 1,
         {Command(CMD_WAIT, 2), Command(CMD_WAIT, 1, 0, nLen0)}, {12, nLen0, 0, 0, 6, 1}},
    };
    for (const CASE& c : cases) {
        // Only nStart grows with the sub-steps: at three per frame the start of 18 becomes 54,
        // while skip, length and hold stay in frames.
        SetSubSteps(c.n, 0.4);
        cChara& chara = AddChara(Entry({Flow(c.cmds)}));
        ASSERT_EQ(chara.m_vFlows.Count(), 1) << c.lpWhat;
        ASSERT_EQ(chara.m_vFlows[0].m_vCues.Count(), 1) << c.lpWhat;
        const ANIMCUE& cue = chara.m_vFlows[0].m_vCues[0];
        EXPECT_EQ(cue.nStart, c.want.nStart) << c.lpWhat;
        EXPECT_EQ(cue.nAnime, c.want.nAnime) << c.lpWhat;
        EXPECT_EQ(cue.nSkip, c.want.nSkip) << c.lpWhat;
        EXPECT_EQ(cue.nLength, c.want.nLength) << c.lpWhat;
        EXPECT_EQ(cue.nHold, c.want.nHold) << c.lpWhat;
        EXPECT_EQ(cue.bLoop, c.want.bLoop) << c.lpWhat;
    }
}

TEST_F(FlowSetup, CuesOfSeveralCommandsInOrder)
{
    // The lead here is 1/10 s, or 6 frames.
    const int16_t nAnime = AddAnime({1, -1});
    cChara& chara = AddChara(Entry({Flow({Command(CMD_WAIT, 2, 0, nAnime), Command(CMD_WAIT, 2),
                                          Command(CMD_WAIT, 1, 0, nAnime)})}));
    const cVector<ANIMCUE>& cues = chara.m_vFlows[0].m_vCues;
    ASSERT_EQ(cues.Count(), 2);
    // Nothing runs before the first command, so its whole lead of 6 frames is skipped.
    EXPECT_EQ(cues[0].nSkip, 6);
    // The second cue belongs to the third command, which begins after 2 + 2 tenths, or 24 steps.
    // The command without an animation adds time but makes no cue.
    EXPECT_EQ(cues[1].nStart, 24 - 6);
}

TEST_F(FlowSetup, NoFlowsNoInstancesNoCues)
{
    cChara& empty = AddChara(Entry({}));
    EXPECT_TRUE(empty.m_vFlows.empty());
    // A flow with an empty command list still gets an instance, which keeps the indices of
    // definitions and instances equal.
    cChara& plain = AddChara(Entry({Flow({Command(CMD_WAIT, 3)}), Flow({})}));
    ASSERT_EQ(plain.m_vFlows.Count(), 2);
    EXPECT_TRUE(plain.m_vFlows[0].m_vCues.empty());
    EXPECT_TRUE(plain.m_vFlows[1].m_vCommands.empty());
}

TEST_F(FlowSetup, InstancesWithTimesSpeedsAndLinks)
{
    SetSubSteps(2, 0.4);
    cEdCommand moving = Command(CMD_WAIT, 3);
    moving.m_nTimePerClone = 2;
    moving.NewMove();
    moving.m_spMove->m_nSpeed = 10;
    moving.m_spMove->m_nSpeedPerClone = -1;
    moving.m_spMove->m_nDir = 3;
    moving.m_spMove->m_bInertia = 1;
    moving.m_spMove->m_nMaxSpeed = 40;
    cEdCommand plainMove = Command(CMD_WAIT, 1);
    plainMove.NewMove();
    plainMove.m_spMove->m_nMaxSpeed = 40;  // no inertia: no second speed
    cEdFlow keyed = Flow({moving, plainMove});
    keyed.m_KeyCondList.resize(2);
    // The second argument is the clone index, so each per-clone amount below counts four times.
    cChara& c = AddChara(Entry({Flow({Command(CMD_WAIT, 1)}), keyed}), 4);

    ASSERT_EQ(c.m_vFlows.Count(), 2);
    const cFlowInstance& f = c.m_vFlows[1];
    EXPECT_EQ(f.m_nIndex, 1);
    // Serials are handed out in order of creation and m_nFlowSerial holds the next one, hence 2
    // after two flows.
    EXPECT_EQ(f.m_nSerial, 1);
    EXPECT_EQ(c.m_nFlowSerial, 2);
    EXPECT_EQ(f.m_lpDef, &c.m_Entry.m_FlowList[1]);
    ASSERT_EQ(f.m_vKeyConds.Count(), 2);
    // Key conditions are held as pointers into the definition, not as copies, so they depend on
    // the definition list staying where it is.
    EXPECT_EQ(f.m_vKeyConds[1], &c.m_Entry.m_FlowList[1].m_KeyCondList[1]);
    ASSERT_EQ(f.m_vCommands.Count(), 2);
    EXPECT_EQ(f.m_vCommands[0].m_lpDef, &c.m_Entry.m_FlowList[1].m_CmdList[0]);
    // 3 + 2 x 4 = 11 tenths, times 6 frames and 2 sub-steps, gives 132 steps.
    EXPECT_EQ(f.m_vCommands[0].m_nTotalTime, (2 * 4 + 3) * 2 * 6);
    // Speeds are written in tenths of a dot per frame: 10 - 1 x 4 = 6 becomes 0.6 per frame and
    // 0.3 per sub-step.
    EXPECT_DOUBLE_EQ(f.m_vCommands[0].m_dSpeed, (10 - 4) * 0.1 / 2);
    EXPECT_DOUBLE_EQ(f.m_vCommands[0].m_dSpeed2, 40 * 0.1 / 2);
    EXPECT_EQ(f.m_vCommands[0].m_nTurn, 3);
    EXPECT_EQ(f.m_vCommands[0].m_nRemaining, 0);
    EXPECT_EQ(f.m_vCommands[1].m_dSpeed2, 0.0);
    EXPECT_EQ(f.m_bActive, 0);
}

TEST_F(FlowSetup, CommandTimesAreHeldToInt32)
{
    // Ten sub-steps make 60 steps per time unit. The first case then needs (32767 + 32767 x 32767)
    // x 60, far above INT_MAX, so the sum has to be worked out in a wider type before it is held.
    // A small negative time is kept: -5 gives -300, not 0.
    SetSubSteps(10, 0.4);
    struct CASE {
        int16_t nTime, nPerClone, nClone;
        int32_t nWant;
    } cases[] = {
        {32767, 32767, 32767, INT_MAX},
        {-32768, 32767, -32768, INT_MIN},
        {32767, 0, 0, 32767 * 60},
        {-5, 0, 0, -300},
    };
    for (const CASE& c : cases) {
        cEdCommand cmd = Command(CMD_WAIT, c.nTime);
        cmd.m_nTimePerClone = c.nPerClone;
        cChara& chara = AddChara(Entry({Flow({cmd})}), c.nClone);
        EXPECT_EQ(chara.m_vFlows[0].m_vCommands[0].m_nTotalTime, c.nWant) << c.nTime << " " << c.nClone;
    }
}

TEST_F(FlowSetup, InsertAppendsAtThePositionOfTheCountOrMinusOne)
{
    cChara& c = AddChara(Entry({Flow({Command(CMD_WAIT, 1)}, 1), Flow({Command(CMD_WAIT, 2)}, 2)}));
    cEdFlowList added;
    added.push_back(Flow({Command(CMD_WAIT, 7)}, 5));

    // The arguments after the list are the facing, the insert switch and the position.
    EXPECT_EQ(c.CreateFlows(added, 0, 1, 2), 1);  // position == count: appended
    ASSERT_EQ(c.m_Entry.m_FlowList.Count(), 3);
    EXPECT_EQ(c.m_Entry.m_FlowList[2].m_nID, 5);
    ASSERT_EQ(c.m_vFlows.Count(), 3);
    EXPECT_EQ(c.m_vFlows[2].m_nSerial, 2);

    EXPECT_EQ(c.CreateFlows(added, 0, 1, 0), 1);  // position 0: inserted in front
    ASSERT_EQ(c.m_vFlows.Count(), 4);
    const int8_t wantIds[] = {5, 1, 2, 5};
    // The flow put in front gets the next serial, 3, while the older ones keep theirs, so a serial
    // identifies a flow even after its index has changed.
    const int32_t wantSerials[] = {3, 0, 1, 2};
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_EQ(c.m_Entry.m_FlowList[i].m_nID, wantIds[i]) << i;
        EXPECT_EQ(c.m_vFlows[i].m_nIndex, i);
        EXPECT_EQ(c.m_vFlows[i].m_nSerial, wantSerials[i]);
        // Inserting moves the definitions, so the pointers of every instance, old ones included,
        // must be set again or they would point at the wrong flow or at freed storage.
        EXPECT_EQ(c.m_vFlows[i].m_lpDef, &c.m_Entry.m_FlowList[i]) << i;
        EXPECT_EQ(c.m_vFlows[i].m_vCommands[0].m_lpDef, &c.m_Entry.m_FlowList[i].m_CmdList[0]) << i;
    }
    // The item's own flows are copied, never pointed at.
    EXPECT_EQ(added.Count(), 1);
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nTotalTime, 42);
}

TEST_F(FlowSetup, DeleteAllThenInsertAtTheEnd)
{
    const int16_t nAnime = AddAnime({1, -1});
    cChara& c = AddChara(Entry({Flow({Command(CMD_WAIT, 1)}, 1, 3), Flow({Command(CMD_WAIT, 2)}, 0)}));
    c.m_vFlows[0].m_bActive = 1;
    c.m_lFlowEffects.resize(3);
    // ID 0 stands for all flows here, whatever their own IDs are; the flow with ID 1 goes as well.
    EXPECT_EQ(c.DeleteFlowsById(0), 0);
    EXPECT_TRUE(c.m_vFlows.empty());
    EXPECT_TRUE(c.m_Entry.m_FlowList.empty());
    EXPECT_TRUE(c.m_lFlowEffects.empty());
    EXPECT_EQ(c.m_vEndedIds[3], 1);  // the running flow was ended first

    cEdFlowList added;
    added.push_back(Flow({Command(CMD_WAIT, 1), Command(CMD_WAIT, 1, 0, nAnime)}, 4));
    // Position -1 appends, which also has to work on a list that has just been emptied.
    EXPECT_EQ(c.CreateFlows(added, 0, 1, -1), 1);
    ASSERT_EQ(c.m_Entry.m_FlowList.Count(), 1);
    ASSERT_EQ(c.m_vFlows.Count(), 1);
    EXPECT_EQ(c.m_vFlows[0].m_lpDef, &c.m_Entry.m_FlowList[0]);
    EXPECT_EQ(c.m_vFlows[0].m_nSerial, 2);  // serials are never reused
    EXPECT_EQ(c.m_vFlows[0].m_vCues.Count(), 1);
}

TEST_F(FlowSetup, DeleteFlowsByIdRemovesEveryFlowWithTheId)
{
    cChara& c = AddChara(Entry({Flow({Command(CMD_WAIT, 1)}, 0), Flow({Command(CMD_WAIT, 2)}, 3, 5),
                                Flow({Command(CMD_WAIT, 3)}, 1), Flow({Command(CMD_WAIT, 4)}, 3)}));
    c.m_vFlows[1].m_bActive = 1;
    // These are flow serials, which at this point equal the indices 0 to 3. Two effects share
    // serial 1 to show that all effects of a removed flow go.
    for (int32_t serial : {0, 1, 3, 1}) {
        c.m_lFlowEffects.push_back(cFlowAnim());
        c.m_lFlowEffects.back().m_nFlowSerial = serial;
    }
    // An ID that no flow has gives -1 and leaves the list alone.
    EXPECT_EQ(c.DeleteFlowsById(2), -1);
    EXPECT_EQ(c.m_vFlows.Count(), 4);

    // Flows 1 and 3 carry the ID. The result 1 matches the index of the first one removed and is
    // not the number removed, which is 2.
    EXPECT_EQ(c.DeleteFlowsById(3), 1);
    ASSERT_EQ(c.m_vFlows.Count(), 2);
    ASSERT_EQ(c.m_Entry.m_FlowList.Count(), 2);
    EXPECT_EQ(c.m_Entry.m_FlowList[0].m_nID, 0);
    EXPECT_EQ(c.m_Entry.m_FlowList[1].m_nID, 1);
    for (int32_t i = 0; i < 2; i++) {
        EXPECT_EQ(c.m_vFlows[i].m_nIndex, i);
        EXPECT_EQ(c.m_vFlows[i].m_lpDef, &c.m_Entry.m_FlowList[i]);
    }
    EXPECT_EQ(c.m_vFlows[1].m_nSerial, 2);
    // 3 tenths x 6 = 18 shows that the former third flow moved up together with its own commands.
    EXPECT_EQ(c.m_vFlows[1].m_vCommands[0].m_nTotalTime, 18);
    EXPECT_EQ(c.m_vEndedIds[5], 1);
    ASSERT_EQ(c.m_lFlowEffects.size(), 1u);  // serials 1 and 3 went with their flows
    EXPECT_EQ(c.m_lFlowEffects.front().m_nFlowSerial, 0);

    // Flows without an ID are not touched by an ID.
    EXPECT_EQ(c.DeleteFlowsById(1), 1);
    EXPECT_EQ(c.m_vFlows.Count(), 1);
    // The flow left over has ID 0, which DeleteFlowsById would take to mean all flows, so it is
    // removed by position.
    c.DeleteFlowAt(0);
    EXPECT_TRUE(c.m_vFlows.empty());
    EXPECT_TRUE(c.m_Entry.m_FlowList.empty());
}

TEST_F(FlowSetup, ClearFrameFlowFlags)
{
    cChara& c = AddChara(Entry({Flow({Command(CMD_WAIT, 1)}), Flow({Command(CMD_WAIT, 1)})}));
    c.m_vFlows[0].m_bStarted = 1;
    c.m_vFlows[1].m_bStarted = 1;
    c.m_vStartedIds[4] = 1;
    c.m_vRunningIds[4] = 1;
    // Only the marks for flows started in this frame are cleared; the running marks must outlast
    // the frame.
    c.ClearFrameFlowFlags();
    EXPECT_EQ(c.m_vFlows[0].m_bStarted, 0);
    EXPECT_EQ(c.m_vFlows[1].m_bStarted, 0);
    EXPECT_EQ(c.m_vStartedIds[4], 0);
    EXPECT_EQ(c.m_vRunningIds[4], 1);
}

// For a right-facing placement, mirroring X turns both angles by 180 degrees, and each mirror flag
// swaps turn senses 0 and 1. With both flags set the two swaps cancel, so the sense stays while
// the angles still move. Angles are stored multiplied by the sub-steps, so 30 degrees at two
// sub-steps is 60.
TEST_F(FlowSetup, CircleMoveMirroredForARightFacingPlacement)
{
    SetSubSteps(2, 0.4);
    struct CASE {
        int32_t nFacing;
        int8_t bMirrorX, bMirrorY;
        int8_t nTurnIn, nWantTurn;
        int32_t nWantStart, nWantEnd;
    } cases[] = {
        {0, 1, 1, 0, 0, 30 * 2, 120 * 2},               // facing left: as written
        {1, 1, 1, 0, 0, (180 + 30) * 2, (180 + 120) * 2}, // both flags: same sense, 180 further
        {1, 1, 0, 0, 1, (180 + 30) * 2, (180 + 120) * 2},
        {1, 0, 1, 1, 0, 30 * 2, 120 * 2},
        {1, 1, 0, 2, 2, (180 + 30) * 2, (180 + 120) * 2}, // senses by facing stay
    };
    cChara& chara = AddChara(Entry({}));
    for (const CASE& c : cases) {
        cEdCommand cmd = Command(CMD_CIRCLE, 3);
        cmd.NewMove();
        cEdMove& m = *cmd.m_spMove;
        m.m_nDir = c.nTurnIn;
        m.m_bMirrorX = c.bMirrorX;
        m.m_bMirrorY = c.bMirrorY;
        m.m_nAngle = 30;
        m.m_nDistance = 120;
        m.m_nExtra = 3;
        m.m_nSpeed = 10;
        m.m_nTimeMode = 0;
        const cCommandInstance& ci = Made(chara, cmd, c.nFacing);
        EXPECT_EQ(ci.m_nTurn, c.nWantTurn) << c.nFacing << int(c.bMirrorX) << int(c.bMirrorY);
        EXPECT_EQ(ci.m_nStartAngle, c.nWantStart);
        EXPECT_EQ(ci.m_nEndAngle, c.nWantEnd);
        // The radius is given in half blocks of 16 dots and is multiplied by the sub-steps like
        // the angles.
        EXPECT_EQ(ci.m_nRadius, 3 * 16 * 2);
        // Time given: the angular speed covers (end - start) in the command's time.
        EXPECT_DOUBLE_EQ(ci.m_dSpeed, 90.0 * 2 / (3 * 2 * 6) / 2);
    }
}

TEST_F(FlowSetup, CircleMoveRadiusAndTimeFromSpeed)
{
    SetSubSteps(1, 0.4);
    cChara& chara = AddChara(Entry({}));
    cEdCommand cmd = Command(CMD_CIRCLE, 3);
    cmd.NewMove();
    cEdMove& m = *cmd.m_spMove;
    m.m_nExtra = 15;
    m.m_nExtraPerClone = 3;
    m.m_nAngle = 200;
    m.m_nDistance = 20;  // the end angle below the start: the span counts downwards
    m.m_nSpeed = 9;      // 0.9 degrees per step
    // In this mode the speed sets the time, so the command's own 3 tenths (18 steps) are replaced
    // by the 200 worked out below.
    m.m_nTimeMode = 1;
    const cCommandInstance& ci = Made(chara, cmd, 0, 2);
    EXPECT_EQ(ci.m_nRadius, 20 * 16);  // 15 + 2 x 3 held to 20 half blocks
    EXPECT_EQ(ci.m_nTotalTime, 200);   // 180 / 0.9
    // m still refers to cmd's movement, so the next Made picks this value up; a negative radius is
    // raised to 0.
    m.m_nExtra = -4;
    EXPECT_EQ(Made(chara, cmd, 0, 0).m_nRadius, 0);
}

TEST_F(FlowSetup, StraightMoveAngleAndTargetMirrored)
{
    struct CASE {
        int32_t nFacing;
        int16_t nAngle, nPerClone, nClone;
        int8_t bMirrorRotation;
        int32_t nWantAngle, nWantX, nWantY;
    } cases[] = {
        {0, 30, 0, 0, 1, 30, 70, -36},
        {1, 30, 0, 0, 1, 330, -70, -36},  // mirrored rotation and target X
        {1, 30, 0, 0, 0, 30, -70, -36},
        {0, 100, 150, 2, 0, 40, 70, -36},     // 400: 360 taken off
        {0, 100, 2000, 5, 0, 20, 70, -36},    // 10100: reduced below 360
        {1, 400, 0, 0, 1, -40, -70, -36},     // 360 - 400 stays negative
    };
    cChara& chara = AddChara(Entry({}));
    for (const CASE& c : cases) {
        cEdCommand cmd = Command(CMD_STRAIGHT, 3);
        cmd.NewMove();
        cEdMove& m = *cmd.m_spMove;
        m.m_nAngle = c.nAngle;
        m.m_nAnglePerClone = c.nPerClone;
        m.m_bMirrorRotation = c.bMirrorRotation;
        m.m_nDirMode = 1;
        m.m_nTargetX = 2;
        m.m_nTargetDotX = 6;
        m.m_nTargetY = -1;
        m.m_nTargetDotY = -4;
        m.m_bMirrorX = 1;
        m.m_bMirrorY = 0;
        // The angle is base plus per-clone amount times clone index: 100 + 150 x 2 = 400, reduced
        // to 40. Mirroring comes before the reduction, which is why 400 becomes 360 - 400 = -40
        // and not 320. The target is blocks x 32 plus dots: 2 x 32 + 6 = 70 and -32 - 4 = -36.
        const cCommandInstance& ci = Made(chara, cmd, c.nFacing, c.nClone);
        EXPECT_EQ(ci.m_nAngle, c.nWantAngle) << c.nAngle << " " << c.nFacing;
        EXPECT_EQ(ci.m_nTargetX, c.nWantX);
        EXPECT_EQ(ci.m_nTargetY, c.nWantY);
    }
}

TEST_F(FlowSetup, StraightMoveWithADistanceComputesItsSpeed)
{
    SetSubSteps(2, 0.4);
    cChara& chara = AddChara(Entry({}));
    cEdCommand cmd = Command(CMD_STRAIGHT, 2);
    cmd.NewMove();
    cmd.m_spMove->m_nTimeMode = 1;  // time and distance
    cmd.m_spMove->m_nDistance = 3;
    const cCommandInstance& ci = Made(chara, cmd, 0);
    // 3 half blocks are 48 dots, covered in 2 x 6 x 2 = 24 steps, so 2 dots per step.
    EXPECT_DOUBLE_EQ(ci.m_dSpeed, 48.0 / 24);
}

TEST_F(FlowSetup, HomingMoveDelayInSteps)
{
    SetSubSteps(3, 0.4);
    cChara& chara = AddChara(Entry({}));
    cEdCommand cmd = Command(CMD_HOMING, 2);
    cmd.NewMove();
    cmd.m_spMove->m_nExtra = 4;
    cmd.m_spMove->m_nExtraPerClone = 1;
    cmd.m_spMove->m_nTargetY = 1;
    cmd.m_spMove->m_bMirrorY = 1;
    const cCommandInstance& ci = Made(chara, cmd, 1, 2);
    // A homing move keeps its delay in m_nRadius. The delay is written in frames, so it is
    // multiplied by the sub-steps but not by 6: (4 + 1 x 2) x 3 = 18.
    EXPECT_EQ(ci.m_nRadius, (4 + 2) * 3);
    EXPECT_EQ(ci.m_nTargetY, -32);
}

TEST_F(FlowSetup, JumpTimeRecomputedAtEveryCreation)
{
    SetSubSteps(1, 1.0);
    // The time of 99 is a value that must not survive: creation works out the jump's time from its
    // height and the gravity and writes it into the definition.
    cEdCommand jump = Command(CMD_JUMP, 99, 1);
    jump.m_ParamList.assign({0, 100, 4, 0, 4});
    cChara& c = AddChara(Entry({Flow({jump})}));
    const cCommandInstance& ci = c.m_vFlows[0].m_vCommands[0];
    EXPECT_EQ(c.m_Entry.m_FlowList[0].m_CmdList[0].m_nTime, 3);
    EXPECT_EQ(ci.m_nTotalTime, 3 * 6);
    EXPECT_DOUBLE_EQ(ci.m_dSpeed, c.JumpSpeedForHbl(4));

    // Lighter gravity: a longer jump, written over the stored time again.
    SetSubSteps(2, 0.1);
    // Making the flows again replaces the instances, so ci must not be used after this call.
    c.CreateFlows(c.m_Entry.m_FlowList, 0, 0, -1);
    const int32_t nWant = c.JumpTimeForHbl(4);
    EXPECT_GT(nWant, 3);
    EXPECT_EQ(c.m_Entry.m_FlowList[0].m_CmdList[0].m_nTime, nWant);
    EXPECT_EQ(c.m_vFlows[0].m_vCommands[0].m_nTotalTime, nWant * 2 * 6);
}

TEST_F(FlowSetup, FlowEffectsOfOneSerial)
{
    cChara c;
    struct ANIM {
        int32_t nSerial, nHold, nRemaining;
    } anims[] = {{1, 0, 0}, {2, 0, 0}, {1, 0, 1}, {1, 3, -2}, {1, 2, -2}};
    for (const ANIM& a : anims) {
        c.m_lFlowEffects.push_back(cFlowAnim());
        c.m_lFlowEffects.back().m_nFlowSerial = a.nSerial;
        c.m_lFlowEffects.back().m_nHold = a.nHold;
        c.m_lFlowEffects.back().m_nRemaining = a.nRemaining;
    }
    // Pausing: those whose hold and remaining time have run out go at once.
    c.EndFlowEffects(1);
    ASSERT_EQ(c.m_lFlowEffects.size(), 3u);
    auto it = c.m_lFlowEffects.begin();
    EXPECT_EQ(it->m_nFlowSerial, 2);
    EXPECT_EQ(it->m_bEnding, 0);
    EXPECT_EQ((++it)->m_nRemaining, 1);
    EXPECT_EQ(it->m_bEnding, 1);
    EXPECT_EQ((++it)->m_nHold, 3);
    EXPECT_EQ(it->m_bEnding, 1);

    // Resuming only takes the ending mark off; effects already removed by the pause do not come
    // back.
    c.ResumeFlowEffects(1);
    for (const cFlowAnim& a : c.m_lFlowEffects) EXPECT_EQ(a.m_bEnding, 0);

    // Unlike EndFlowEffects, this drops the serial's effects at once, even those with hold or time
    // left.
    c.RemoveFlowEffects(1);
    ASSERT_EQ(c.m_lFlowEffects.size(), 1u);
    EXPECT_EQ(c.m_lFlowEffects.front().m_nFlowSerial, 2);
}

}  // namespace
