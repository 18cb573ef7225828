#include "editor/settings/prj_option_wnd.h"

#include "base/helpers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/settings/prj_general_page.h"
#include "editor/settings/prj_inherit_page.h"
#include "editor/shell/settings_sheet.h"
#include "editor/shell/stage_editor_services.h"
#include "model/palette/prj_option.h"
#include "model/record/newer_file.h"

#include <new>

namespace {

cPrjOptionWnd* s_lpPrjOptionWnd = nullptr;

}  // namespace

cPrjOptionWnd::cPrjOptionWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cPrjOptionWnd** lplpOwner)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpOwner) lpWndList->AddSheet(this, lplpOwner);
}

cPrjOptionWnd::~cPrjOptionWnd()
{
    Destroy();
    delete m_lpGeneral;
    delete m_lpInherit;
}

bool cPrjOptionWnd::CreatePages()
{
    m_lpGeneral = new (std::nothrow) cPrjOptionGeneralPage(m_lpOwner, m_lpWndList);
    if (m_lpGeneral) m_lpInherit = new (std::nothrow) cPrjOptionInheritPage(m_lpOwner, m_lpWndList);
    if (!m_lpGeneral || !m_lpInherit) {
        OutOfMemory();
        return false;
    }
    m_vPages.push_back(m_lpGeneral);
    m_vPages.push_back(m_lpInherit);
    return CreateTitled("プロジェクトオプション");
}

bool cPrjOptionWnd::Apply(const cDlg* lpFrom)
{
    // The sheet asks its pages in page order and stops at the first that refuses: the first live
    // page starts the press, a later one answers with the press's result.
    const cDlg* lpFirst = nullptr;
    for (cDlg* lpPage : m_vPages)
        if (lpPage && lpPage->m_hWnd) {
            lpFirst = lpPage;
            break;
        }
    if (lpFrom && lpFirst && lpFrom != lpFirst) return m_bSaved;
    if (m_lpGeneral) m_lpGeneral->Apply();
    if (m_lpInherit) m_lpInherit->Apply();
    m_nWrites++;
    // Over a file of a newer data version only when the author says so; one kept is no failure.
    m_bSaved = SaveProjectFile(g_EdPrjOption, PRJ_OPTION_PATH) != PROJECT_SAVE_FAILED;
    if (!m_bSaved) {
        ReportLog("プロジェクトオプションの保存に失敗しました :%s", PRJ_OPTION_PATH);
        ErrorBoxF("プロジェクトオプションの保存に失敗しました！\n%s", PRJ_OPTION_PATH);
    }
    return m_bSaved;
}

cPrjOptionWnd* CurrentPrjOptionWnd() { return s_lpPrjOptionWnd; }

void OpenPrjOptionWnd(cWnd* lpStageEditor, cWndList* lpWndList)
{
    OpenSettingsSheet(s_lpPrjOptionWnd, lpStageEditor, lpWndList);
}

void OnPrjOptionWndClosed()
{
    if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnProjectOptionChanged();
}
