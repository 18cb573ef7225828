/*
 * Builds the stage's property sheet from three pages and carries its changes to the stage.
 * OpenStageSettings hands the file-wide pointer to the shared opener, CreatePages fills the sheet,
 * and CurrentStageSettings reads that same pointer. Apply works through the pages while they
 * exist, and OnStageSettingsClosed passes control back to the stage editor.
 */
#include "editor/shell/stage_settings_wnd.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/stage_advanced2_page.h"
#include "editor/shell/stage_advanced_page.h"
#include "editor/shell/stage_basic_page.h"
#include "editor/shell/settings_sheet.h"
#include "editor/shell/stage_editor.h"

#include <new>

namespace {

cStageSettingsWnd* s_lpSettings = nullptr;

}  // namespace

cStageSettingsWnd::cStageSettingsWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cStageSettingsWnd** lplpOwner)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpOwner) lpWndList->AddSheet(this, lplpOwner);
}

cStageSettingsWnd::~cStageSettingsWnd()
{
    // The sheet is destroyed while its page objects still exist, because m_vPages holds the same
    // raw pointers that are deleted next.
    Destroy();
    delete m_lpBasic;
    delete m_lpAdvanced;
    delete m_lpAdvanced2;
}

bool cStageSettingsWnd::CreatePages()
{
    m_lpBasic = new (std::nothrow) cStageBasicPage(nullptr, m_lpWndList);
    m_lpAdvanced = new (std::nothrow) cStageAdvancedPage(nullptr, m_lpWndList);
    m_lpAdvanced2 = new (std::nothrow) cStageAdvanced2Page(nullptr, m_lpWndList);
    // Pages made before a failed one stay in their members, and the destructor deletes them;
    // deleting the null ones does nothing.
    if (!m_lpBasic || !m_lpAdvanced || !m_lpAdvanced2) {
        OutOfMemory();
        return false;
    }
    m_vPages.push_back(m_lpBasic);
    m_vPages.push_back(m_lpAdvanced);
    m_vPages.push_back(m_lpAdvanced2);
    return CreateTitled("ステージの設定");
}

void cStageSettingsWnd::Apply()
{
    if (m_lpBasic) m_lpBasic->ResizeStage();
    // A page never shown has no bound controls and writes nothing.
    if (m_lpAdvanced) m_lpAdvanced->ReadControls();
    if (m_lpAdvanced2) m_lpAdvanced2->ReadControls();
}

cStageSettingsWnd* CurrentStageSettings() { return s_lpSettings; }

void OpenStageSettings(cWnd* lpStageEditor, cWndList* lpWndList)
{
    OpenSettingsSheet(s_lpSettings, lpStageEditor, lpWndList);
}

void OnStageSettingsClosed()
{
    if (s_pStageEditor) s_pStageEditor->OnStageSettingsApplied();
}

