// Where the player's input comes from: the keyboard and the joysticks, read through one small
// interface so that the polling logic runs the same over the platform (input_device_win.cpp),
// over states that tests feed frame by frame, and over recorded frames.
#pragma once
#include <cstdint>

// Position and buttons of one joystick.
struct PADSTATE {
    uint32_t nX;        // 0 (left) .. 65535 (right)
    uint32_t nY;        // 0 (up) .. 65535 (down)
    uint32_t nButtons;  // bit i: joystick button i + 1 held
};

// Virtual-key codes of the keys the default polling reads.
enum {
    VKEY_LEFT = 37,
    VKEY_UP = 38,
    VKEY_RIGHT = 39,
    VKEY_DOWN = 40,
};

// The number of joystick ids the platform offers (0 .. PAD_MAX - 1).
enum { PAD_MAX = 16 };

class cInputDevice {
public:
    virtual ~cInputDevice();
    // True while the key (a virtual-key code) is held.
    virtual bool KeyHeld(int32_t nVirtualKey) = 0;
    // Reads joystick nPad; false when it cannot be read (absent, unplugged, an id out of range).
    virtual bool ReadPad(int32_t nPad, PADSTATE& state) = 0;
};
