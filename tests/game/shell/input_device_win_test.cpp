/*
 * Runs the Windows input device against the live key state: SendInput injects key events, and the
 * device must then report what GetAsyncKeyState sees. That state is shared with the desktop
 * session, so the tests need a session that accepts injected input, and they release the keys they
 * press.
 */
#include "game/play/player_input.h"
#include "game/shell/input_device_win.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

void SendKey(WORD vk, bool bDown)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.dwFlags = bDown ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &in, sizeof(in));
}

}  // namespace

TEST(WinInputDevice, KeysFollowTheAsynchronousKeyState)
{
    cWinInputDevice device;
    SendKey('Q', true);
    EXPECT_TRUE(device.KeyHeld('Q'));
    // The high bit, 0x8000, tells that the key is down now; the low bit has another meaning and is
    // masked out.
    EXPECT_EQ((GetAsyncKeyState('Q') & 0x8000) != 0, device.KeyHeld('Q'));
    SendKey('Q', false);
    EXPECT_FALSE(device.KeyHeld('Q'));
    EXPECT_FALSE(device.KeyHeld(-1));
    EXPECT_FALSE(device.KeyHeld(256));
}

TEST(WinInputDevice, JoystickIdsOutsideThePlatformsRangeAreNotRead)
{
    cWinInputDevice device;
    // Non-zero values, so that a refused read that still wrote to the state would show.
    PADSTATE state{1, 2, 3};
    EXPECT_FALSE(device.ReadPad(-1, state));
    EXPECT_FALSE(device.ReadPad(PAD_MAX, state));
    EXPECT_EQ(state.nX, 1u);
}

TEST(WinInputDevice, DefaultPollingReadsTheKeyboardThroughTheDevice)
{
    cWinInputDevice device;
    KEYCONFIGDATA config;
    SetKeyConfigDefaults(config);
    cPlayerInput input;
    input.SetPadButtonMasks();
    SendKey(VK_LEFT, true);
    SendKey('X', true);
    input.PollDefault(device, config, 0, INPUT_FROM_KEYBOARD, 60);
    // The poll has already stored its result in input, so the keys can be let go before the
    // checks.
    SendKey(VK_LEFT, false);
    SendKey('X', false);
    EXPECT_EQ(input.m_nDir, DIRKEY_LEFT);
    EXPECT_EQ(input.m_nDirNum, 4);
    EXPECT_EQ(input.m_nButton, 0x2);
}
