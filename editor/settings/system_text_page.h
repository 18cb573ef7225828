// A system settings page with texts that the Game shows (status captions, menu texts, terms): its
// text rows count a double-byte character as one, as the text edits count names, so that a limit
// of n takes n characters of any width. The rows are made with SysText like the page base's; the
// base binds the page's other rows (and its byte-counted texts, such as paths and key names).
#pragma once
#include "editor/settings/system_page.h"

// The rows of such a page: vRows go to the page base; vCharRows are text rows bound here.
struct SYSPAGEROWS {
    std::vector<SYSBINDING> vRows;
    std::vector<SYSBINDING> vCharRows;
};

class cSystemTextPage : public cSystemPage {
public:
    cSystemTextPage(uint16_t nDialogId, SYSPAGEROWS rows, cWnd* lpOwner, cWndList* lpWndList);

protected:
    // Binds the character-counted texts; a page that overrides it calls this first.
    void AttachPageCtrls() override;

private:
    cVector<cCtrlEditTextGroup> m_vCharText;
};

// A list element's member as a field of the record, for the binding rows:
// SysElementMember<&cEdSystem::m_StatusList, 2, &cEdStatusItem::m_bShow>.
template <auto L, int32_t I, auto M>
auto SysElementMember(cEdSystem& sys) -> decltype(&((sys.*L)[I].*M))
{
    return &((sys.*L)[I].*M);
}
