#include "editor/settings/db_page.h"

#include "base/paths.h"
#include "base/ui/edit_text.h"
#include "editor/shell/file_choice.h"

#include <string>

cDbPage::cDbPage(uint16_t nDialogId, cWnd* lpOwner, cWndList* lpWndList)
    : cDlg(nDialogId, lpOwner, WNDKIND_PAGE, lpWndList)
{
}

bool cDbPage::ChooseFileInto(const DBFILECHOOSER& chooser, cCtrlEditText& box)
{
    const FILECHOICE choice = {chooser.lpFolder, chooser.lpTitle, chooser.lpFilterCaption, chooser.lpPattern,
                               chooser.lpDefExt};
    std::string strPath;
    if (!g_FileChoice.pfnOpen || !g_FileChoice.pfnOpen(m_hWnd, choice, strPath)) return false;
    if (!MakeRelativePathStr(strPath)) return false;
    box.SetText(strPath);
    return true;
}
