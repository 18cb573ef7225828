/*
 * Builds a database page as a WNDKIND_PAGE dialog and changes a path box only after the file
 * chooser has succeeded.
 */
#include "editor/settings/db_page.h"

#include "base/ui/edit_text.h"
#include "editor/settings/db_file_choice.h"

#include <string>

cDbPage::cDbPage(uint16_t nDialogId, cWnd* lpOwner, cWndList* lpWndList)
    : cDlg(nDialogId, lpOwner, WNDKIND_PAGE, lpWndList)
{
}

bool cDbPage::ChooseFileInto(int32_t nTab, cCtrlEditText& box)
{
    std::string strPath;
    if (!ChooseDbFile(m_hWnd, nTab, strPath)) return false;
    box.SetText(strPath);
    return true;
}
