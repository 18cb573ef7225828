/*
 * Splits a page's rows: vRows is moved to the base, while the text rows in vCharRows become the
 * edit groups that AttachPageCtrls attaches.
 */
#include "editor/settings/system_text_page.h"

cSystemTextPage::cSystemTextPage(uint16_t nDialogId, SYSPAGEROWS rows, cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(nDialogId, std::move(rows.vRows), lpOwner, lpWndList)
{
    for (const SYSBINDING& row : rows.vCharRows)
        if (row.nKind == SYSBIND_TEXT && row.pfnStr) AddCtrlGroup(m_vCharText).Set(row.nId, row.pfnStr(g_EdSystem), row.nMax, 1);
}

void cSystemTextPage::AttachPageCtrls() { AttachCtrls(this, m_vCharText); }
