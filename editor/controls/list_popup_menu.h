// The right-button menu of a record list: the first popup of a menu resource, held together with
// the menu it belongs to. Loading another menu destroys the one loaded before, and so does the end
// of the holder, so that a list that is set up again, or a page opened again, leaks no menu.
#pragma once
#include <windows.h>

#include <cstdint>

class cListPopupMenu {
public:
    cListPopupMenu() = default;
    // A copy holds no menu: a menu has one owner, and the copies of an unbound list hold none.
    cListPopupMenu(const cListPopupMenu&) {}
    // An assignment keeps this holder's own menu.
    cListPopupMenu& operator=(const cListPopupMenu&) { return *this; }
    ~cListPopupMenu() { Destroy(); }

    // Destroys the menu held, then loads the menu from the module and keeps its first popup
    // (position 0). False, holding nothing, when the module has no such menu or the menu no popup.
    bool Load(HINSTANCE hInstance, uint16_t nMenuId);
    // The popup that the list opens; null while nothing is held.
    HMENU GetPopup() const { return m_hPopup; }
    // The menu that the popup belongs to; null while nothing is held.
    HMENU GetMenu() const { return m_hMenu; }
    // Destroys the menu held, its popup with it.
    void Destroy();

private:
    HMENU m_hMenu = nullptr;
    HMENU m_hPopup = nullptr;
};
