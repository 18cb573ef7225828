/*
 * Shows which character groups the open stage uses, in a box window beside the stage editor.
 * ReplaceCharaGroupWnd builds it: the constructor ties each box to an element of m_bGroup, Create
 * leads to OnInit, and Redraw then refills the flags from g_EdStage. Redraw does nothing until
 * OnInit has set m_bInitialized, so it has to follow Create. Space and the stage editor's commands
 * go on to the parent, and the placement is stored when the window is destroyed.
 */
#include "editor/shell/chara_group_wnd.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <new>
#include <string>

namespace {

POINT OpeningPos(const cWnd* lpStageEditor)
{
    RECT rc = {};
    if (lpStageEditor && lpStageEditor->m_hWnd) GetWindowRect(lpStageEditor->m_hWnd, &rc);
    POINT pt = {};
    int32_t x = 0, y = 0;
    CharaGroupWndPos(g_EditConfig.m_Place[PLACE_CHARA_GROUP], rc.left, rc.top, x, y);
    pt.x = x;
    pt.y = y;
    return pt;
}

}  // namespace

cCharaGroupWnd::cCharaGroupWnd(cWnd* lpStageEditor, cWndList* lpWndList)
    : cDlgOf(OpeningPos(lpStageEditor).x, OpeningPos(lpStageEditor).y, IDD_CHARA_GROUP, lpStageEditor,
           WNDKIND_MODELESS, lpWndList)
{
    // Sized once before binding; the boxes are tied to elements of m_bGroup, which Redraw
    // overwrites in place, so the addresses stay valid.
    m_vCheck.resize(CHARA_GROUP_COUNT);
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++)
        m_vCheck[static_cast<size_t>(g)].m_Data.Set(CharaGroupBoxId(g), &m_bGroup[static_cast<size_t>(g)]);
}

cCharaGroupWnd::~cCharaGroupWnd()
{
    // Done here, while this class's virtual OnMessage can still run, so that WM_DESTROY can store
    // the placement.
    Destroy();
}

void cCharaGroupWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachCtrls(this, m_vCheck);
    AddAccelerator(m_hWnd, IDR_STAGE_KEYS);
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++)
        SetDlgItemTextA(m_hWnd, CharaGroupBoxId(g), std::to_string(g).c_str());
    UpdateControls();
    m_bInitialized = 1;
}

void cCharaGroupWnd::Redraw()
{
    if (!m_bInitialized) return;
    m_bGroup = FindUsedCharaGroups(g_EdStage.m_vChara);
    UpdateControls();
}

void cCharaGroupWnd::UpdateVisibility()
{
    if (m_hWnd) ShowWindow(m_hWnd, CharaGroupWndVisible(g_StageEditState, g_EditConfig) ? SW_SHOW : SW_HIDE);
}

void cCharaGroupWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    const int nId = LOWORD(wParam);
    // The stage keys registered in OnInit arrive here as commands; the listed ones are passed to
    // the stage editor with the id alone, the notification code cleared.
    for (int nCommand : kStageEditorCommands)
        if (nId == nCommand && m_lpParentClass && m_lpParentClass->m_hWnd)
            SendMessageA(m_lpParentClass->m_hWnd, WM_COMMAND, static_cast<WPARAM>(nId), 0);
}

LRESULT cCharaGroupWnd::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_KEYDOWN:
        // Space steps the stage editor to its next layer.
        if (wParam == VK_SPACE && m_lpParentClass && m_lpParentClass->m_hWnd)
            SendMessageA(m_lpParentClass->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        return 1;
    case WM_CLOSE:
        // The view menu's switch hides it; the close box leaves it open.
        return 1;
    case WM_PAINT:
        Redraw();
        return nBase;
    case WM_DESTROY: {
        RECT rc;
        if (GetWindowRect(hWnd, &rc))
            g_EditConfig.m_Place[PLACE_CHARA_GROUP].SetPlacement(rc.left, rc.top, rc.right - rc.left,
                                                                  rc.bottom - rc.top);
        g_EditConfig.Save(EDIT_CONFIG_PATH);
        return 1;
    }
    default:
        return nBase;
    }
}

void ReplaceCharaGroupWnd(cCharaGroupWnd*& lpHolder, cWnd* lpStageEditor, cWndList* lpWndList)
{
    // The old window goes first: its WM_DESTROY stores the placement that OpeningPos reads for the
    // new one.
    SafeDelete(lpHolder);
    lpHolder = new (std::nothrow) cCharaGroupWnd(lpStageEditor, lpWndList);
    if (!lpHolder) {
        OutOfMemory();
        return;
    }
    lpHolder->Create(0, 0);
    lpHolder->Redraw();
    lpHolder->UpdateVisibility();
}
