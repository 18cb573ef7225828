// A keyboard that plays a script: which keys are held in which frames. The Game's test mode puts it
// in place of the platform's keyboard, so that a test drives the Game (menus, play, Space, F1 to
// F3) through the same polling as a player's keys; joysticks read as absent.
//
// Script: parts separated by ';'. A range part is "from-to:keys" or "frame:keys" (frames counted
// from 0, both ends included), keys separated by '+': LEFT, RIGHT, UP, DOWN, SPACE, RETURN,
// ESCAPE, F1 .. F12, a single letter or digit, a virtual-key code as "0x" and hexadecimal digits,
// or one of the test mode's actions DUMP (write the frame's dump) and CLOSE (ask the Game to
// close). A part "wait:S.T" starts a new section: no key is held until scene S runs its state T,
// and the frames of the ranges after it count from 0 from the frame after that. A section begins
// once the ranges of the section before it are over. Example:
// "wait:0.1;10:Z;wait:1.1;0-59:RIGHT;60:DUMP".
#pragma once
#include "game/play/input_device.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// The test mode's actions, as keys of the script.
enum { INPUTKEY_DUMP = 0x1000, INPUTKEY_CLOSE = 0x1001 };

struct INPUTSCRIPTRANGE {
    int32_t nFrom;
    int32_t nTo;
    std::vector<int32_t> keys;
};

// A section: its wait (scene -1: none, the first section) and its ranges.
struct INPUTSCRIPTSECTION {
    int32_t nWaitScene = -1;
    int32_t nWaitState = -1;
    std::vector<INPUTSCRIPTRANGE> ranges;
};

// Parses a script into its sections (at least one); false (and the part in lpError when given)
// for a malformed one, out then empty.
bool ParseInputScript(const std::string& script, std::vector<INPUTSCRIPTSECTION>& out,
                      std::string* lpError = nullptr);

class cScriptInputDevice : public cInputDevice {
public:
    explicit cScriptInputDevice(std::vector<INPUTSCRIPTSECTION> sections);
    // Held when a range of the current section covers the current frame and lists the key; never
    // while the section waits.
    bool KeyHeld(int32_t nVirtualKey) override;
    bool ReadPad(int32_t, PADSTATE&) override { return false; }
    // After each game frame, with the scene that runs and the state it will run next: the next
    // frame of the section, the next section once this one's ranges are over, or the end of a
    // wait.
    void NextFrame(int32_t nScene, int32_t nState);
    // The frame within the current section, the section's index, and whether it still waits.
    int32_t Frame() const { return m_nFrame; }
    int32_t Section() const { return m_nSection; }
    bool Waiting() const { return m_bWaiting; }

private:
    bool WaitMet(int32_t nScene, int32_t nState) const;

    std::vector<INPUTSCRIPTSECTION> m_vSections;
    std::atomic<int32_t> m_nFrame{0};
    std::atomic<int32_t> m_nSection{0};
    std::atomic<bool> m_bWaiting{false};
};
