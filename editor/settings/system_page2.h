// Tab "2" of the system settings sheet (dialog 277): lives, world map, pause menu, score displays,
// common variables and ranking items of the story, challenge and free modes, and the common
// variables of a single-stage test play.
#pragma once
#include "editor/settings/system_page.h"

class cSystemPage2 : public cSystemPage {
public:
    cSystemPage2(cWnd* lpOwner, cWndList* lpWndList);

protected:
    SYSCTRLSTATES Rules(const SYSCTRLREAD& read) const override;
    bool LeadsSheet() const override { return true; }
};
