/*
 * Turns one key event into post bits; the caller carries bControlHeld from event to event.
 */
#include "base/key_route.h"

bool IsNavKey(uint32_t nVirtKey)
{
    return nVirtKey == 0x20 || (nVirtKey >= 0x25 && nVirtKey <= 0x28) || nVirtKey == 0x2E ||
           (nVirtKey >= 0x70 && nVirtKey <= 0x77);
}

bool KeyNeedsComposition(uint32_t nVirtKey, bool bReleased) { return !bReleased && nVirtKey != VKEY_TAB; }

int KeyRoute(uint32_t nVirtKey, bool bReleased, bool bComposing, int nMode, int32_t& bControlHeld)
{
    if (bReleased) {
        // Cleared before the test, so a modeless window does get the release of Control itself,
        // though not its press.
        if (nVirtKey == VKEY_CONTROL) bControlHeld = 0;
        return (nMode == 0 || !bControlHeld) ? KEYPOST_KEYUP : 0;
    }
    if (nVirtKey == VKEY_RETURN) {
        // The input method takes the Return that ends a composition.
        if (bComposing) return 0;
    } else if (nVirtKey == VKEY_TAB) {
        return 0;  // the dialog navigation handles it
    } else {
        // This comes before the Control test, so navigation keys pass even while Control is held.
        if (!bComposing && IsNavKey(nVirtKey)) return KEYPOST_NAV;
        if (nVirtKey == VKEY_CONTROL) bControlHeld = 1;
    }
    return (nMode == 0 || !bControlHeld) ? KEYPOST_KEYDOWN : 0;
}
