/*
 * Loads a menu resource and hands out its first popup; both handles are set or both null, and
 * destroying the outer menu takes the popup along.
 */
#include "editor/controls/list_popup_menu.h"

bool cListPopupMenu::Load(HINSTANCE hInstance, uint16_t nMenuId)
{
    Destroy();
    HMENU hMenu = LoadMenuA(hInstance, MAKEINTRESOURCEA(nMenuId));
    if (!hMenu) return false;
    HMENU hPopup = GetSubMenu(hMenu, 0);
    if (!hPopup) {
        DestroyMenu(hMenu);
        return false;
    }
    m_hMenu = hMenu;
    m_hPopup = hPopup;
    return true;
}

void cListPopupMenu::Destroy()
{
    if (m_hMenu) DestroyMenu(m_hMenu);
    m_hMenu = nullptr;
    m_hPopup = nullptr;
}
