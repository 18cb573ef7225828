// A keyboard that plays a script: which keys are held in which frames. The Game's test mode puts it
// in place of the platform's keyboard, so that a test drives the Game (play, Space, F1 to F3)
// through the same polling as a player's keys; joysticks read as absent.
//
// Script: ranges separated by ';', each "from-to:keys" or "frame:keys" (frames counted from 0,
// both ends included), keys separated by '+': LEFT, RIGHT, UP, DOWN, SPACE, RETURN, ESCAPE, F1 ..
// F12, a single letter or digit, or a virtual-key code as "0x" and hexadecimal digits. Example:
// "0-59:RIGHT;60-65:RIGHT+Z;90:F1".
#pragma once
#include "game/shell/core/input_device.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct INPUTSCRIPTRANGE {
    int32_t nFrom;
    int32_t nTo;
    std::vector<int32_t> keys;
};

// Parses a script; false (and why in lpError when given) for a malformed one, out then empty.
bool ParseInputScript(const std::string& script, std::vector<INPUTSCRIPTRANGE>& out, std::string* lpError = nullptr);

class cScriptInputDevice : public cInputDevice {
public:
    explicit cScriptInputDevice(std::vector<INPUTSCRIPTRANGE> ranges) : m_vRanges(std::move(ranges)) {}
    // Held when a range covering the current frame lists the key.
    bool KeyHeld(int32_t nVirtualKey) override;
    bool ReadPad(int32_t, PADSTATE&) override { return false; }
    // The next frame of the script (called once per game frame).
    void NextFrame() { m_nFrame++; }
    int32_t Frame() const { return m_nFrame; }

private:
    std::vector<INPUTSCRIPTRANGE> m_vRanges;
    std::atomic<int32_t> m_nFrame{0};
};
