// The decisions of the keyboard hook: which messages a key event of the active framework dialog
// becomes. Navigation keys go to the dialog as message 2024 so that the platform's dialog
// navigation does not swallow them; a modeless window gets no keys while Control is held, which
// leaves Control shortcuts to the accelerator tables.
#pragma once
#include <cstdint>

// The message that carries a navigation key to a dialog (WM_USER + 1000).
enum { WM_NAVKEY = 2024 };

// What to post to the window (bits).
enum { KEYPOST_NAV = 1, KEYPOST_KEYDOWN = 2, KEYPOST_KEYUP = 4 };

// Virtual keys the route reads.
enum { VKEY_TAB = 0x09, VKEY_RETURN = 0x0D, VKEY_CONTROL = 0x11 };

// Space, the arrows, Delete and F1 to F8.
bool IsNavKey(uint32_t nVirtKey);

// True when the key event needs the input method's composition state (a pressed key other than
// Tab); the route reads bComposing only then.
bool KeyNeedsComposition(uint32_t nVirtKey, bool bReleased);

// The posts for one key event of the active framework window; updates the Control-held flag.
// nMode: 0 modal, 1 modeless.
int KeyRoute(uint32_t nVirtKey, bool bReleased, bool bComposing, int nMode, int32_t& bControlHeld);
