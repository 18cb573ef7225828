// One player's input: the direction and button words of this frame, read from the keyboard and
// the joysticks (the fixed default keys or the key configuration), the menu filters (auto-repeat
// of directions, one-shot buttons), and what the stage keeps of it: a history of the words as
// runs of frames and, per key, a list of press and release events for the key conditions.
//
// Direction word: bit 0 left, bit 1 right, bit 2 up, bit 3 down. Button word: bit i while button
// i + 1 is held. Direction number: the numeric-keypad number of the direction (5 = neutral).
#pragma once
#include "base/containers.h"
#include "game/play/input_device.h"
#include "game/play/key_config.h"

#include <cstdint>

enum {
    DIRKEY_LEFT = 1,
    DIRKEY_RIGHT = 2,
    DIRKEY_UP = 4,
    DIRKEY_DOWN = 8,
    INPUT_BUTTONS = 8,
    INPUT_HISTORY = 32,     // runs kept per history ring
    KEYEVENT_COUNT = 32,    // events kept per key-event list
    KEYEVENT_DIR_LISTS = 10,
    KEYEVENT_BUTTON_LISTS = 9,
};

// Sources of PollDefault.
enum { INPUT_FROM_PAD = 1, INPUT_FROM_KEYBOARD = 2 };

// History rings of KeyAt.
enum { HISTORY_DIRECTION = 0, HISTORY_BUTTON = 1 };

// One run of a history ring: the word and the frames during which it did not change.
struct KEYHISTORY {
    uint16_t nWord;
    uint16_t nPad;
    int32_t nFrames;
};

// One event of a key-event list: the key went into this state and stayed in it for nFrames.
struct KEYEVENT {
    int32_t bPressed;
    int32_t nFrames;
};

// The numeric-keypad number of a direction word: left beats right, up beats down.
int32_t DirectionNumber(uint16_t nDir);

class cPlayerInput {
public:
    cPlayerInput();

    // ---- set-up ----
    void SetRepeat(uint32_t nDelay, uint32_t nInterval);
    // Joystick button i + 1 means button i + 1.
    void SetPadButtonMasks();

    // ---- polling (once per frame) ----
    // The fixed default keys and joystick nPad. 0 at once when the configuration is in use.
    int32_t PollDefault(cInputDevice& device, const KEYCONFIGDATA& config, int32_t nPad, int32_t nSources,
                        int32_t nRetryPeriod);
    // Through the key configuration. 0 at once when it is not in use.
    int32_t PollConfigured(cInputDevice& device, const KEYCONFIGDATA& config, int32_t nPlayers, int32_t nRetryPeriod);
    // 1 when the joystick position lies in the part of its range that the axis code names.
    static int32_t TestPadAxis(const PADSTATE& pad, uint16_t nAxis);

    // ---- menu filters ----
    // Auto-repeat: a held direction passes on the frame it is pressed, on the delay-th frame after
    // it and then every interval-th frame.
    void RepeatDirection();
    // One-shot buttons: the buttons of the mask (0 = all eight) pass on the first frame any of
    // them is held and are cleared until a frame on which none of them is held.
    void TriggerButtons(uint16_t nMask);

    // ---- stage services ----
    void ResetDirection();
    void ClearButtons();
    void ClearHistory();
    void RecordHistory();
    // The direction word (ring 0) or button word (ring 1) that was current nFramesAgo frames ago.
    uint16_t KeyAt(int32_t nRing, int32_t nFramesAgo) const;
    void ResetKeyEvents();
    void RecordKeyEvents();

    // ---- state, in record order ----
    uint16_t m_nDir = 0;
    uint16_t m_nButton = 0;
    uint16_t m_nRepeatHistory = 0;  // raw direction words of the last frames, 4 bits each, newest low
    KEYHISTORY m_aHistory[2][INPUT_HISTORY] = {};
    int32_t m_anHistoryPos[2] = {};  // newest entry of each ring
    cVector<cVector<KEYEVENT>> m_vDirEvents;     // KEYEVENT_DIR_LISTS lists
    cVector<cVector<KEYEVENT>> m_vButtonEvents;  // KEYEVENT_BUTTON_LISTS lists
    int32_t m_nDirNum = 5;
    int32_t m_nRepeatH = 0;
    int32_t m_nRepeatV = 0;
    uint32_t m_nRepeatDelay = 0;
    uint32_t m_nRepeatInterval = 0;
    int32_t m_bTriggerLatch = 0;
    uint16_t m_anPadMask[INPUT_BUTTONS] = {};
    int32_t m_bPadOk = 0;     // 1 after a successful joystick read
    int32_t m_nPadRetry = 0;  // frames before a failed joystick is read again

private:
    // The state and countdown rule of the joysticks: false when the joystick is skipped this
    // frame or cannot be read.
    bool ReadPadWithRetry(cInputDevice& device, int32_t nPad, int32_t nRetryPeriod, PADSTATE& pad);
};

// The input records of the Game's players (element 0 = player 1).
extern cVector<cPlayerInput> g_vPlayerInput;
