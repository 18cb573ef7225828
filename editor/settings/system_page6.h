// Tab "6" of the system settings sheet (dialog 272): the names under which the Game reads its six
// start settings in System.ini and the value each takes when System.ini lacks the name. The page
// stores them in the system record only; the Editor never writes System.ini.
#pragma once
#include "editor/settings/system_page.h"

class cSystemPage6 : public cSystemPage {
public:
    // Each key row binds its default by the key's kind in g_EdSystem now (SystemIniBinding).
    cSystemPage6(cWnd* lpOwner, cWndList* lpWndList);
};
