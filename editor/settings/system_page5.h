// Tab "5" of the system settings sheet (dialog 251): the 28 terms the Game shows, each typed
// behind its standard text.
#pragma once
#include "editor/settings/system_page.h"

class cSystemPage5 : public cSystemPage {
public:
    cSystemPage5(cWnd* lpOwner, cWndList* lpWndList);
};
