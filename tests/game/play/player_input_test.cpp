#include "game/play/player_input.h"
#include "tests/game/play/scripted_input.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

KEYCONFIGDATA Defaults()
{
    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    return config;
}

cPlayerInput StartedInput()
{
    cPlayerInput input;
    input.SetRepeat(18, 6);
    input.SetPadButtonMasks();
    input.ResetKeyEvents();
    return input;
}

}  // namespace

TEST(PlayerInputRepeat, HeldDirectionPassesOnPressThenAfterDelayThenEveryInterval)
{
    cPlayerInput input = StartedInput();
    std::vector<int> leftFrames, upFrames;
    for (int frame = 0; frame < 45; frame++) {
        input.m_nDir = DIRKEY_LEFT | (frame >= 5 ? DIRKEY_UP : 0);
        input.RepeatDirection();
        if (input.m_nDir & DIRKEY_LEFT) leftFrames.push_back(frame);
        if (input.m_nDir & DIRKEY_UP) upFrames.push_back(frame);
    }
    // Each axis keeps its own counter: pressing up later does not restart the left repeat.
    EXPECT_EQ(leftFrames, (std::vector<int>{0, 18, 24, 30, 36, 42}));
    EXPECT_EQ(upFrames, (std::vector<int>{5, 23, 29, 35, 41}));
}

TEST(PlayerInputRepeat, ChangeOnAnAxisPassesAtOnceAndReleaseRestarts)
{
    cPlayerInput input = StartedInput();
    const uint16_t script[] = {DIRKEY_LEFT, DIRKEY_LEFT, DIRKEY_RIGHT, DIRKEY_RIGHT, 0, DIRKEY_RIGHT};
    std::vector<uint16_t> out;
    for (uint16_t d : script) {
        input.m_nDir = d;
        input.RepeatDirection();
        out.push_back(input.m_nDir);
    }
    EXPECT_EQ(out, (std::vector<uint16_t>{DIRKEY_LEFT, 0, DIRKEY_RIGHT, 0, 0, DIRKEY_RIGHT}));
}

TEST(PlayerInputTrigger, ButtonsPressedTogetherPassOnceUntilAllReleased)
{
    cPlayerInput input = StartedInput();
    struct {
        uint16_t nHeld, nExpected;
    } frames[] = {
        {0x3, 0x3},  // buttons 1 and 2 on the same frame: both pass
        {0x3, 0x0},  // still held: cleared
        {0x2, 0x0},  // one released, the other still held: the latch stays closed
        {0x0, 0x0},  // none held: the latch opens
        {0x2, 0x2},  // a new press passes
    };
    for (const auto& f : frames) {
        input.m_nButton = f.nHeld;
        input.TriggerButtons(0);
        EXPECT_EQ(input.m_nButton, f.nExpected) << "held " << f.nHeld;
    }
}

TEST(PlayerInputTrigger, ButtonsOutsideTheMaskAreLeftAlone)
{
    cPlayerInput input = StartedInput();
    input.m_nButton = 0x1 | 0x4;
    input.TriggerButtons(0x1);
    EXPECT_EQ(input.m_nButton, 0x5);
    input.m_nButton = 0x1 | 0x4;
    input.TriggerButtons(0x1);
    EXPECT_EQ(input.m_nButton, 0x4);  // button 1 cleared while held, button 3 untouched
}

TEST(PlayerInputEvents, DiagonalCountsOnlyInItsOwnListAndAnyDirectionStaysPressed)
{
    cPlayerInput input = StartedInput();
    input.m_nDir = DIRKEY_LEFT;
    input.RecordKeyEvents();
    input.m_nDir = DIRKEY_LEFT | DIRKEY_UP;
    input.RecordKeyEvents();
    input.RecordKeyEvents();

    const auto& dir = input.m_vDirEvents;
    EXPECT_EQ(dir[5][0].bPressed, 1);  // up-left pressed for two frames
    EXPECT_EQ(dir[5][0].nFrames, 2);
    EXPECT_EQ(dir[1][0].bPressed, 0);  // left released when up was added
    EXPECT_EQ(dir[1][0].nFrames, 2);
    EXPECT_EQ(dir[1][1].bPressed, 1);
    EXPECT_EQ(dir[1][1].nFrames, 1);
    EXPECT_EQ(dir[3][0].bPressed, 0);  // up alone never held
    EXPECT_EQ(dir[3][1].nFrames, 0);
    EXPECT_EQ(dir[9][0].bPressed, 1);  // any direction: one press across the change
    EXPECT_EQ(dir[9][0].nFrames, 3);
    EXPECT_EQ(dir[0][0].bPressed, 0);  // no direction
    for (const auto& list : dir) EXPECT_EQ(list.Count(), KEYEVENT_COUNT);
}

TEST(PlayerInputEvents, ButtonListsAndTheOldestEventDropped)
{
    cPlayerInput input = StartedInput();
    for (int i = 0; i < 40; i++) {
        input.m_nButton = (i % 2) ? 0x80 : 0;
        input.RecordKeyEvents();
    }
    const auto& b8 = input.m_vButtonEvents[8];
    EXPECT_EQ(b8.Count(), KEYEVENT_COUNT);
    EXPECT_EQ(b8[0].bPressed, 1);
    for (int i = 0; i < KEYEVENT_COUNT; i++) EXPECT_EQ(b8[i].nFrames, 1) << i;
    EXPECT_EQ(input.m_vButtonEvents[0][0].bPressed, 0);  // "no button" released while button 8 held
}

TEST(PlayerInputEvents, RecordingBeforeAResetStartsFromReleasedLists)
{
    cPlayerInput input;  // lists empty until ResetKeyEvents
    input.m_nDir = DIRKEY_RIGHT;
    input.RecordKeyEvents();
    EXPECT_EQ(input.m_vDirEvents[2].Count(), KEYEVENT_COUNT);
    EXPECT_EQ(input.m_vDirEvents[2][0].bPressed, 1);
}

TEST(PlayerInputHistory, RunsSaturateAndKeyAtWalksBack)
{
    cPlayerInput input = StartedInput();
    input.ClearHistory();
    const struct {
        uint16_t nDir;
        int nFrames;
    } runs[] = {{DIRKEY_LEFT, 3}, {DIRKEY_UP, 2}, {0, 1}};
    for (const auto& run : runs)
        for (int i = 0; i < run.nFrames; i++) {
            input.m_nDir = run.nDir;
            input.RecordHistory();
        }
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 0), 0);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 1), DIRKEY_UP);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 2), DIRKEY_UP);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 3), DIRKEY_LEFT);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 5), DIRKEY_LEFT);
    EXPECT_EQ(input.KeyAt(HISTORY_BUTTON, 4), 0);

    // A run at the largest count stays there.
    const int nPos = input.m_anHistoryPos[0];
    input.m_aHistory[0][nPos].nFrames = INT32_MAX - 1;
    input.RecordHistory();
    input.RecordHistory();
    EXPECT_EQ(input.m_aHistory[0][nPos].nFrames, INT32_MAX);
    EXPECT_EQ(input.m_anHistoryPos[0], nPos);
    // INT32_MAX frames ago lies just beyond the saturated run: no overflow of frames + 1.
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, INT32_MAX - 1), 0);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, INT32_MAX), DIRKEY_UP);
}

TEST(PlayerInputHistory, MoreFramesThanTheRingHoldsEndsAfterThirtyTwoSteps)
{
    cPlayerInput input = StartedInput();
    input.ClearHistory();
    // 40 runs of one frame each: 0 1 2 3 ... (the ring keeps the last 32).
    for (int i = 1; i <= 40; i++) {
        input.m_nDir = static_cast<uint16_t>(i & 15);
        input.RecordHistory();
    }
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 0), 40 & 15);
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 31), 9 & 15);
    // Every step subtracts one frame: after 32 steps the walk is back at the newest run.
    EXPECT_EQ(input.KeyAt(HISTORY_DIRECTION, 1000), 40 & 15);
}

TEST(PlayerInputEvents, EventFramesSaturate)
{
    cPlayerInput input = StartedInput();
    input.m_vDirEvents[0][0] = KEYEVENT{1, INT32_MAX};
    input.m_nDir = 0;
    input.RecordKeyEvents();
    EXPECT_EQ(input.m_vDirEvents[0][0].nFrames, INT32_MAX);
}

TEST(PlayerInputPoll, DefaultKeysLeftAndRightTogether)
{
    cPlayerInput input = StartedInput();
    cScriptedInput device;
    device.keys = {VKEY_LEFT, VKEY_RIGHT, 'Z', 'F'};
    EXPECT_EQ(input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD | INPUT_FROM_KEYBOARD, 60), 1);
    EXPECT_EQ(input.m_nDir, DIRKEY_LEFT | DIRKEY_RIGHT);
    EXPECT_EQ(input.m_nDirNum, 5);
    EXPECT_EQ(input.m_nButton, 0x81);
}

TEST(PlayerInputPoll, JoystickHidesTheKeyboardPartItGives)
{
    struct CASE {
        PADSTATE pad;
        std::set<int32_t> keys;
        uint16_t nDir, nButton;
        int32_t nNum;
    } cases[] = {
        // joystick left, right arrow held: only left
        {{0, 32767, 0}, {VKEY_RIGHT, 'X'}, DIRKEY_LEFT, 0x2, 4},
        // joystick button 1 hides the keyboard's buttons, the arrows still count
        {{32767, 32767, 1}, {VKEY_DOWN, 'X'}, DIRKEY_DOWN, 0x1, 8},
        // joystick centred without buttons: the keyboard alone
        {{32767, 32767, 0}, {VKEY_UP, 'C'}, DIRKEY_UP, 0x4, 2},
        // joystick up-right and button 2
        {{65535, 0, 2}, {VKEY_LEFT, 'Z'}, DIRKEY_RIGHT | DIRKEY_UP, 0x2, 3},
    };
    for (const CASE& c : cases) {
        cPlayerInput input = StartedInput();
        cScriptedInput device;
        device.pads[0] = c.pad;
        device.keys = c.keys;
        input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD | INPUT_FROM_KEYBOARD, 60);
        EXPECT_EQ(input.m_nDir, c.nDir);
        EXPECT_EQ(input.m_nButton, c.nButton);
        EXPECT_EQ(input.m_nDirNum, c.nNum);
    }
}

TEST(PlayerInputPoll, AxisThresholds)
{
    const struct {
        uint32_t nX;
        uint16_t nDir;
    } cases[] = {{10000, DIRKEY_LEFT}, {10001, 0}, {55534, 0}, {55535, DIRKEY_RIGHT}};
    for (const auto& c : cases) {
        cPlayerInput input = StartedInput();
        cScriptedInput device;
        device.pads[0] = PADSTATE{c.nX, c.nX, 0};
        input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD, 60);
        const uint16_t nVertical = c.nDir == DIRKEY_LEFT ? DIRKEY_UP : c.nDir == DIRKEY_RIGHT ? DIRKEY_DOWN : 0;
        EXPECT_EQ(input.m_nDir, c.nDir | nVertical) << c.nX;
        EXPECT_EQ(cPlayerInput::TestPadAxis(PADSTATE{c.nX, 0, 0}, PADAXIS_X_LOW), c.nDir == DIRKEY_LEFT);
        EXPECT_EQ(cPlayerInput::TestPadAxis(PADSTATE{c.nX, 0, 0}, PADAXIS_X_HIGH), c.nDir == DIRKEY_RIGHT);
        EXPECT_EQ(cPlayerInput::TestPadAxis(PADSTATE{0, c.nX, 0}, PADAXIS_Y_LOW), c.nDir == DIRKEY_LEFT);
        EXPECT_EQ(cPlayerInput::TestPadAxis(PADSTATE{0, c.nX, 0}, PADAXIS_Y_HIGH), c.nDir == DIRKEY_RIGHT);
    }
    EXPECT_EQ(cPlayerInput::TestPadAxis(PADSTATE{0, 0, 0}, 3), 0);
}

TEST(PlayerInputPoll, FailedJoystickIsAskedAgainOnlyAfterTwiceTheRetryPeriod)
{
    cPlayerInput input = StartedInput();
    cScriptedInput device;  // no joystick
    device.keys = {VKEY_DOWN};
    std::vector<int> readCalls;
    for (int call = 1; call <= 250; call++) {
        const size_t nBefore = device.padReads.size();
        input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD | INPUT_FROM_KEYBOARD, 60);
        if (device.padReads.size() > nBefore) readCalls.push_back(call);
        EXPECT_EQ(input.m_nDir, DIRKEY_DOWN);  // the keyboard drives meanwhile
    }
    // The 121st call after a failure asks again.
    EXPECT_EQ(readCalls, (std::vector<int>{1, 122, 243}));
    EXPECT_EQ(input.m_bPadOk, 0);

    // Once it reads, it is asked every frame.
    device.pads[0] = cScriptedInput::Centre();
    for (int i = 0; i < 120; i++) input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD, 60);
    const size_t nBefore = device.padReads.size();
    input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD, 60);
    input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD, 60);
    EXPECT_EQ(device.padReads.size(), nBefore + 2);
    EXPECT_EQ(input.m_bPadOk, 1);
}

TEST(PlayerInputPoll, WithoutTheKeyboardSourceAFailedJoystickKeepsLastWords)
{
    cPlayerInput input = StartedInput();
    input.m_nDir = DIRKEY_UP;
    input.m_nButton = 0x10;
    cScriptedInput device;
    device.keys = {VKEY_LEFT};
    input.PollDefault(device, Defaults(), 0, INPUT_FROM_PAD, 60);
    EXPECT_EQ(input.m_nDir, DIRKEY_UP);
    EXPECT_EQ(input.m_nButton, 0x10);
}

TEST(PlayerInputPoll, EachPollingModeAnswersOnlyForItsUseFlag)
{
    cPlayerInput input = StartedInput();
    cScriptedInput device;
    KEYCONFIGDATA config = Defaults();
    EXPECT_EQ(input.PollConfigured(device, config, 1, 60), 0);
    config.bUse = 1;
    EXPECT_EQ(input.PollDefault(device, config, 0, 3, 60), 0);
    EXPECT_TRUE(device.padReads.empty());
    EXPECT_EQ(input.PollConfigured(device, config, 1, 60), 1);
}

TEST(PlayerInputPoll, ConfiguredEntriesFromKeyboardAndJoysticks)
{
    KEYCONFIGDATA config = Defaults();
    config.bUse = 1;
    config.nPads = 2;
    config.aEntry[0] = {1, PADAXIS_X_LOW, 0};  // left: joystick 1 pushed left
    config.aEntry[2] = {0, 0x4, 0};            // up: joystick 0 button 3
    config.aEntry[4] = {0, 0x1, 0};            // button 1: joystick 0 button 1
    config.aEntry[5] = {1, PADAXIS_X_LOW, 0};  // button 2: an axis code counts only as a button mask
    config.aEntry[6] = {5, 0x1, 0};            // button 3: a joystick that is not polled
    config.aEntry[7] = {-3, 0x1, 0};           // button 4: no such device

    cScriptedInput device;
    device.pads[0] = cScriptedInput::Centre(0x1 | 0x4);
    device.pads[1] = PADSTATE{0, 32767, 0};
    device.pads[5] = cScriptedInput::Centre(0x1);
    device.keys = {VKEY_RIGHT, VKEY_DOWN, 'Z'};

    cPlayerInput input = StartedInput();
    ASSERT_EQ(input.PollConfigured(device, config, 1, 60), 1);
    EXPECT_EQ(device.padReads, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(input.m_nDir, DIRKEY_LEFT | DIRKEY_UP);  // left beats right, up beats down
    EXPECT_EQ(input.m_nDirNum, 1);
    EXPECT_EQ(input.m_nButton, 0x1);

    // Only the entries used count: with 5, only button 1 is read.
    config.nEntries = 5;
    device.keys = {'X'};
    config.aEntry[5] = {KEYCONFIG_KEYBOARD, 'X', 0};
    input.PollConfigured(device, config, 1, 60);
    EXPECT_EQ(input.m_nButton, 0x1);
}

TEST(PlayerInputPoll, CountsFromTheFileNeverReachPastTheBlock)
{
    KEYCONFIGDATA config = Defaults();
    config.bUse = 1;
    config.nPads = 100000;
    config.nEntries = 400;
    cScriptedInput device;
    device.keys = {'F'};
    cPlayerInput input = StartedInput();
    input.PollConfigured(device, config, 7, 60);
    EXPECT_EQ(device.padReads.size(), 1u);  // the first fails, the rest are skipped by the countdown
    EXPECT_EQ(input.m_nButton, 0x80);
}

TEST(PlayerInputPoll, DirectionNumbers)
{
    const struct {
        uint16_t nDir;
        int32_t nNum;
    } cases[] = {{0, 5}, {1, 4}, {2, 6}, {3, 4}, {4, 2}, {8, 8}, {12, 2}, {5, 1}, {10, 9}, {15, 1}};
    for (const auto& c : cases) EXPECT_EQ(DirectionNumber(c.nDir), c.nNum) << c.nDir;
}
