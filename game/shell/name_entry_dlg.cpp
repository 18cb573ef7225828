/*
 * Runs a modal box that edits one string in place. The constructor asks NameEntryTarget for the
 * string and ties it to the edit control, OnInit fills the control, and OK reads the control back
 * before closing, while cancel and WM_CLOSE close without reading. Window messages reach the
 * object through g_lpNameEntryDlg, so that pointer must be set before the window is created.
 * RunNameEntry spans the life of the box and keeps the workers suspended for that time.
 */
#include "game/shell/name_entry_dlg.h"

#include "base/log/msgbox.h"
#include "base/ui/win_platform.h"
#include "base/ui/wnd_list.h"
#include "game/media/msgbox_fullscreen.h"
#include "game/media/screen.h"
#include "game/play/option_data.h"
#include "game/play/scene.h"
#include "game/shell/game_wnd.h"
#include "game/stage/scene/stage_scene.h"

#include <new>

cNameEntryDlg* g_lpNameEntryDlg = nullptr;

namespace {

enum { START_OPTION = 5 };

// A game window with its corner at (100, 50) gives (340, 270); full screen, or a main window that
// is missing or gives no rectangle, leaves the plain offset (240, 220).
POINT NameEntryPos()
{
    POINT pt = {NAMEENTRY_OFFSET_X, NAMEENTRY_OFFSET_Y};
    RECT rc;
    HWND hMain = GetMainWnd();
    if (g_bWindowed && hMain && GetWindowRect(hMain, &rc)) {
        pt.x += rc.left;
        pt.y += rc.top;
    }
    return pt;
}

}  // namespace

std::string* NameEntryTarget()
{
    // Tested first, so a game started from the options edits the registered name even while a
    // stage scene exists.
    if (g_SceneManager.m_nScene == SCENE_OPTION || g_SceneManager.m_nStartType == START_OPTION)
        return &g_OptionData.m_strName;
    if (g_lpStageScene) return &static_cast<cStageScene*>(g_lpStageScene)->m_strRankingName;
    return nullptr;
}

cNameEntryDlg::cNameEntryDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList)
    : cDlg(NameEntryPos().x, NameEntryPos().y, nResourceId, lpOwner, nKind, lpWndList)
{
    g_lpNameEntryDlg = this;
    m_lpWndProc = reinterpret_cast<void*>(&cNameEntryDlg::StaticProc);
    SetCursorPos(m_nRequestX + NAMEENTRY_MOUSE_X, m_nRequestY + NAMEENTRY_MOUSE_Y);
    // With no target the group list stays empty, and OnInit then leaves focus and selection alone.
    if (std::string* lpName = NameEntryTarget()) {
        cCtrlEditTextGroup group{};
        group.m_Data.Set(IDC_NAMEENTRY_EDIT, lpName, 3, 1);
        m_vEditText.push_back(group);
    }
}

cNameEntryDlg::~cNameEntryDlg()
{
    if (m_hWnd) {
        Close(0);
        if (!m_lpWndList || !m_lpWndList->RemoveWnd(this)) ErrorBox("ウインドウの破棄に失敗！");
    }
    m_vEditText.clear();
    m_vCtrl.clear();
    // A newer instance may have taken the pointer over, so it is cleared only while it still names
    // this one.
    if (g_lpNameEntryDlg == this) g_lpNameEntryDlg = nullptr;
}

INT_PTR CALLBACK cNameEntryDlg::StaticProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(g_lpNameEntryDlg, hWnd, nMsg, wParam, lParam);
}

void cNameEntryDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vEditText);
    UpdateControls();
    if (!m_vEditText.empty()) {
        HWND hEdit = GetDlgItem(m_hWnd, IDC_NAMEENTRY_EDIT);
        SetFocus(hEdit);
        // 0 to -1 selects the whole text, so typing replaces the old name; the control must have
        // been filled before this.
        SendMessageA(hEdit, EM_SETSEL, 0, -1);
    }
    m_bInitialized = 1;
}

void cNameEntryDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_NAMEENTRY_OK:
        // The edit control must still exist when it is read, so this comes before Close.
        ReadControls();
        Close(IDOK);
        break;
    case IDC_NAMEENTRY_CANCEL:
        Close(0);
        break;
    }
}

LRESULT cNameEntryDlg::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_INITDIALOG:
        // The focus is set: the dialog manager must not move it (and the selection) again.
        return 0;
    case WM_DESTROY:
        return 1;
    case WM_CLOSE:
        Close(0);
        return 1;
    }
    return nResult ? 1 : 0;
}

void RunNameEntry(cWnd* lpOwner)
{
    PrepareDialogMode(1);
    SuspendWorkerThreads();
    cNameEntryDlg* lpDlg = new (std::nothrow) cNameEntryDlg(IDD_NAMEENTRY, lpOwner, 1, nullptr);
    // Both branches go on to the two calls at the end; returning early here would leave the
    // workers suspended.
    if (!lpDlg) {
        OutOfMemory();
    } else {
        lpDlg->DoModal(0);
        delete lpDlg;
    }
    PrepareDialogMode(0);
    ResumeWorkerThreads();
}
