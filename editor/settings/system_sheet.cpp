#include "editor/settings/system_sheet.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/settings/system_page.h"
#include "editor/settings/system_page1.h"
#include "editor/settings/system_page2.h"
#include "editor/settings/system_page3.h"
#include "editor/settings/system_page4.h"
#include "editor/settings/system_page5.h"
#include "editor/settings/system_page6.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/settings_sheet.h"
#include "editor/shell/stage_editor_services.h"
#include "model/record/byte_stream.h"
#include "model/record/newer_file.h"
#include "model/system/system.h"

#include <new>

const uint16_t SystemPageDialogs[SYSTAB_COUNT] = {248, 277, 249, 250, 251, 272};

namespace {

cSystemSheet* s_lpSystemSheet = nullptr;

template <class PAGE>
constexpr auto MakeSystemPage = &MakeSheetPage<cSystemPage, PAGE>;

using SYSPAGEMAKER = cSystemPage* (*)(cWnd*, cWndList*);

// One slot per tab; a null slot is a tab without a page yet.
const SYSPAGEMAKER kSystemPageMakers[SYSTAB_COUNT] = {
    MakeSystemPage<cSystemPage1>,  // "1" 248
    MakeSystemPage<cSystemPage2>,  // "2" 277
    MakeSystemPage<cSystemPage3>,  // "3" 249
    MakeSystemPage<cSystemPage4>,  // "4" 250
    MakeSystemPage<cSystemPage5>,  // "5" 251
    MakeSystemPage<cSystemPage6>,  // "6" 272
};

}  // namespace

cSystemSheet::cSystemSheet(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cSystemSheet** lplpOwner)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpOwner) lpWndList->AddSheet(this, lplpOwner);
}

cSystemSheet::~cSystemSheet()
{
    Destroy();
    for (cSystemPage*& lpPage : m_alpPage) SafeDelete(lpPage);
}

bool cSystemSheet::CreatePages()
{
    return MakeSheetPages(*this, m_alpPage, kSystemPageMakers) && CreateTitled("システムの設定");
}

bool cSystemSheet::Apply()
{
    // A page never shown has no window and reads nothing.
    for (cSystemPage* lpPage : m_alpPage)
        if (lpPage && lpPage->m_hWnd) lpPage->ReadPage();
    cMemorySink bytes;
    if (!g_EdSystem.SaveTo(bytes)) {
        ErrorBoxOwnerF(m_hSheetWnd, "%s の保存に失敗しました！", SYSTEM_DATA_PATH);
        return false;
    }
    // The second lead page's answer to the same apply: the file already holds these bytes.
    // (Or the author kept a file of a newer data version in its place for these bytes.)
    if (m_bWritten && bytes.Bytes() == m_strWritten) return true;
    const int nSaved = SaveProjectFile(g_EdSystem, SYSTEM_DATA_PATH);
    if (nSaved == PROJECT_SAVE_FAILED) {
        ErrorBoxOwnerF(m_hSheetWnd, "%s の保存に失敗しました！", SYSTEM_DATA_PATH);
        return false;
    }
    m_strWritten = bytes.Bytes();
    m_bWritten = true;
    if (nSaved == PROJECT_SAVE_WRITTEN) m_nWrites++;
    return true;
}

cSystemSheet* CurrentSystemSheet() { return s_lpSystemSheet; }

void OpenSystemSheet(cWnd* lpStageEditor, cWndList* lpWndList)
{
    OpenSettingsSheet(s_lpSystemSheet, lpStageEditor, lpWndList);
}

void OnSystemSheetClosed()
{
    if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnSystemChanged();
}
