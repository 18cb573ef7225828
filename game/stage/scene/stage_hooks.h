// What the stage scene asks of the Game around it besides drawing and the main window's requests:
// the keys held right now (Space pauses, F1 and F2 save a replay, F3 registers a result) and the
// menu texts, which are drawn with the Game's menu font. The Game binds both at start-up; without
// a binding no key is held and no text is drawn (the stage harness binds its own).
#pragma once
#include <atomic>
#include <cstdint>

class cInputDevice;

// Virtual-key codes of the keys the stage scene reads.
enum { VKEY_SPACE = 0x20, VKEY_F1 = 0x70, VKEY_F2 = 0x71, VKEY_F3 = 0x72 };

struct STAGEHOOKS {
    // The keyboard as it is now; null: no key is held.
    cInputDevice* lpLiveKeys;
    // Draws the system texts nFirst .. nFirst + nCount - 1 one per line at (x, y), with a blank
    // cursor column when bCursor; null: nothing is drawn.
    void (*pfnDrawMenuTexts)(int x, int y, int32_t nFirst, int32_t nCount, int bCursor);
};

extern STAGEHOOKS g_StageHooks;

// Set by the main window when it is asked to close while a nested frame loop of the stage runs
// (the loop is asked to end); the next state of the stage scene then asks for the close again.
extern std::atomic<int32_t> g_bStageQuitRequest;

// True while the key is held (through the hook).
bool StageKeyHeld(int32_t nVirtualKey);
