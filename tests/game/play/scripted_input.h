// An input device whose keys and joysticks the test sets frame by frame.
#pragma once
#include "game/play/input_device.h"

#include <map>
#include <set>
#include <vector>

class cScriptedInput : public cInputDevice {
public:
    bool KeyHeld(int32_t nVirtualKey) override { return keys.count(nVirtualKey) != 0; }
    bool ReadPad(int32_t nPad, PADSTATE& state) override
    {
        padReads.push_back(nPad);
        auto it = pads.find(nPad);
        if (it == pads.end()) return false;
        state = it->second;
        return true;
    }

    std::set<int32_t> keys;            // keys held this frame
    std::map<int32_t, PADSTATE> pads;  // joysticks that can be read, with their state
    std::vector<int32_t> padReads;     // every joystick id asked for, in order

    static PADSTATE Centre(uint32_t nButtons = 0) { return PADSTATE{32767, 32767, nButtons}; }
};
