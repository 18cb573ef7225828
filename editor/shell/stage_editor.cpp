#include "editor/shell/stage_editor.h"

#include "base/ui/wnd_list.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/stage_save.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"

#include <algorithm>
#include <string>

cStageEditor* s_pStageEditor = nullptr;

namespace {

enum { IDD_STAGE_EDITOR = 104, IDC_STAGE_VIEW = 1006, IDI_EDITOR = 103 };
enum { VIEW_MIN_WIDTH = 384, VIEW_MIN_HEIGHT = 160, VIEW_MAX_WIDTH = 640, VIEW_MAX_HEIGHT = 480 };
constexpr uint32_t kStageEditorStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

const cEdWindowPlace& Placement() { return g_EditConfig.m_Place[PLACE_STAGE_EDITOR]; }

}  // namespace

cStageEditor::cStageEditor(cWnd* lpOwner, cWndList* lpWndList)
    : cDlg(Placement().m_bStored ? Placement().m_nX : 50, Placement().m_bStored ? Placement().m_nY : 50,
           IDD_STAGE_EDITOR, lpOwner, WNDKIND_MODELESS, lpWndList)
{
    s_nFocusTarget = 0;
    const cEdWindowPlace& place = Placement();
    int32_t nWidth = VIEW_MAX_WIDTH, nHeight = VIEW_MAX_HEIGHT;
    if (place.m_bStored && place.m_nWidth > 0 && place.m_nHeight > 0) {
        nWidth = place.m_nWidth;
        nHeight = place.m_nHeight;
    }
    SetGeometry(nWidth, nHeight, VIEW_MIN_WIDTH, VIEW_MIN_HEIGHT, VIEW_MAX_WIDTH, VIEW_MAX_HEIGHT, kStageEditorStyle,
                0, 0, 0, 0, OWNSCROLL_H | OWNSCROLL_V);
    m_DrawData.Set(IDC_STAGE_VIEW, nWidth, nHeight);
}

cStageEditor::~cStageEditor()
{
    if (s_pStageEditor == this) s_pStageEditor = nullptr;
    Destroy();
}

void cStageEditor::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    HICON hIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_EDITOR));
    if (hIcon) SendMessageA(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hIcon));
    UpdateTitle();
    m_DrawCtrl.Attach(this, m_DrawData);
    m_vCtrl.push_back(&m_DrawCtrl);
    // Open on the player: ten cells to its left and seven above, inside the stage.
    const cEdStage& stage = g_EdStage;
    int32_t nPlayerX = -1, nPlayerY = -1;
    if (!stage.m_vBlock.empty()) stage.FindPlayer(nPlayerX, nPlayerY);
    if (nPlayerX >= 0) {
        m_nScrollX = std::max(0, std::min(nPlayerX - 10, stage.m_nWidth - 20));
        m_nScrollY = std::max(0, std::min(nPlayerY - 7, stage.m_nHeight - 15));
    }
    Relayout();
    UpdateControls();
    m_bInitialized = 1;
    m_bInitDone = 1;
}

void cStageEditor::Relayout()
{
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    const cEdStage& stage = g_EdStage;
    const int32_t nViewWidth = m_rcDraw.right - m_rcDraw.left, nViewHeight = m_rcDraw.bottom - m_rcDraw.top;
    if (m_DrawCtrl.m_hWnd && nViewWidth > 0 && nViewHeight > 0) {
        MoveWindow(m_DrawCtrl.m_hWnd, m_rcDraw.left, m_rcDraw.top, nViewWidth, nViewHeight, TRUE);
        BITMAPDATA data;
        data.Set(IDC_STAGE_VIEW, nViewWidth, nViewHeight);
        m_DrawCtrl.Attach(this, data);
    }
    if (m_lpHScroll) {
        m_lpHScroll->SetRange(0, std::max(0, stage.m_nWidth - 1));
        m_lpHScroll->SetPage(nViewWidth / 32);
        m_lpHScroll->SetPos(m_nScrollX);
        m_nScrollX = m_lpHScroll->GetPos();
    }
    if (m_lpVScroll) {
        m_lpVScroll->SetRange(0, std::max(0, stage.m_nHeight - 1));
        m_lpVScroll->SetPage(nViewHeight / 32);
        m_lpVScroll->SetPos(m_nScrollY);
        m_nScrollY = m_lpVScroll->GetPos();
    }
}

void cStageEditor::UpdateTitle()
{
    if (!m_hWnd) return;
    const std::string& path = g_StageEditState.m_strStagePath;
    std::string title = EDITOR_TITLE;
    if (!path.empty()) title += "  " + path;
    SetWindowTextA(m_hWnd, title.c_str());
}

void cStageEditor::ShowToolWindows()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_SHOW);
}

void cStageEditor::HideToolWindows()
{
    if (m_hWnd) ShowWindow(m_hWnd, SW_HIDE);
}

void cStageEditor::MinimizeAll()
{
    m_bMinimized = 1;
    HideToolWindows();
    if (g_MainFrame.m_hWnd) ShowWindow(g_MainFrame.m_hWnd, SW_MINIMIZE);
}

void cStageEditor::OnIdle() {}

void cStageEditor::OnCommand(WPARAM wParam, LPARAM lParam) { cDlg::OnCommand(wParam, lParam); }

void cStageEditor::Redraw()
{
    cGdiSurface& view = m_DrawCtrl.m_gsDraw;
    if (!view.m_hDC || !m_DrawCtrl.m_gsWindow.m_hDC) return;
    view.FillRGB(0, 0, 0);
    BitBlt(m_DrawCtrl.m_gsWindow.m_hDC, 0, 0, view.m_nWidth, view.m_nHeight, view.m_hDC, 0, 0, SRCCOPY);
}

LRESULT cStageEditor::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    switch (nMsg) {
    case WM_DESTROY: {
        RECT rcWindow, rcClient;
        if (GetWindowRect(hWnd, &rcWindow) && ::GetClientRect(hWnd, &rcClient))
            g_EditConfig.m_Place[PLACE_STAGE_EDITOR].SetPlacement(rcWindow.left, rcWindow.top, rcClient.right,
                                                                   rcClient.bottom);
        g_EdPrjOption.Save(PRJ_OPTION_PATH);
        if (s_pStageEditor == this) s_pStageEditor = nullptr;
        return 1;
    }
    case WM_SIZE:
        Relayout();
        break;
    case WM_CLOSE:
        if (ConfirmSave(hWnd)) {
            Close(0);
            if (g_MainFrame.m_hWnd) DestroyWindow(g_MainFrame.m_hWnd);
        }
        return 1;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            MinimizeAll();
            return 1;
        }
        return 0;
    case WM_HSCROLL:
        if (m_lpHScroll) m_nScrollX = m_lpHScroll->GetPos();
        break;
    case WM_VSCROLL:
        if (m_lpVScroll) m_nScrollY = m_lpVScroll->GetPos();
        break;
    case WM_INITDIALOG:
        return nBase;
    default:
        return nBase;
    }
    if (hWnd == m_hWnd) Redraw();
    return 1;
}
