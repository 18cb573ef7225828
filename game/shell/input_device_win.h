// The platform's keyboard and joysticks as the Game's input device: the asynchronous key state
// and the WinMM joystick position.
#pragma once
#include "game/play/input_device.h"

class cWinInputDevice : public cInputDevice {
public:
    // True while the top bit of the key's asynchronous state is set.
    bool KeyHeld(int32_t nVirtualKey) override;
    // joyGetPos of the joystick id; false when it fails or the id is outside 0 .. PAD_MAX - 1.
    bool ReadPad(int32_t nPad, PADSTATE& state) override;
};

// The platform's device, and the device the Game polls and the stage reads its keys from: the
// platform's, or the test mode's script.
extern cWinInputDevice g_InputDevice;
extern cInputDevice* g_lpInputDevice;
