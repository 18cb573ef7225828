// Tab "4" of the system settings sheet (dialog 250): the five fields of the status window, the
// entries of the title, world map and option menus, and the title screen's picture.
#pragma once
#include "editor/settings/system_page.h"

class cSystemPage4 : public cSystemPage {
public:
    cSystemPage4(cWnd* lpOwner, cWndList* lpWndList);

protected:
    SYSCTRLSTATES Rules(const SYSCTRLREAD& read) const override;
};
