#include "editor/shell/main_frame.h"

#include "base/log/msgbox.h"
#include "base/platform.h"
#include "base/ui/wnd_list.h"
#include "editor/settings/world_map_editor.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/game_launch.h"
#include "editor/shell/stage_editor.h"
#include "editor/shell/stage_load.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "editor/shell/test_play.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"

#include <cstring>
#include <string>

const char EDITOR_CLASS_NAME[] = "Tessaroy4";
const char EDITOR_TITLE[] = "テッサロイ4";

namespace {

// The watch over a test play's Game process.
enum { TIMER_GAME_WATCH = 1, GAME_WATCH_MS = 250 };

}  // namespace

cMainFrame g_MainFrame;

cMainFrame::~cMainFrame()
{
    delete m_lpStageEditor;
    m_lpStageEditor = nullptr;
}

LRESULT CALLBACK cMainFrame::StaticWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return g_MainFrame.WindowProc(hWnd, nMsg, wParam, lParam);
}

LRESULT cMainFrame::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    return WindowProc(hWnd, nMsg, wParam, lParam);
}

bool cMainFrame::Create(HINSTANCE hInstance)
{
    SetGeometry(1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0);
    HWND hWnd = CreateWindowA(EDITOR_CLASS_NAME, EDITOR_TITLE, 0, 9999, 9999, m_WindowSize.cx, m_WindowSize.cy,
                              nullptr, nullptr, hInstance, nullptr);
    if (!hWnd) return false;
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    Attach(hWnd);
    return true;
}

void cMainFrame::Attach(HWND hWnd)
{
    m_hWnd = hWnd;
    m_lpWndProc = reinterpret_cast<void*>(&cMainFrame::StaticWndProc);
    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cMainFrame::StaticWndProc));
    // The system gives a window of style 0 a caption and a border: size it for the style it has.
    const WNDSIZE client = m_InitClient;
    UpdateStyle();
    if (client.cx > 0 && client.cy > 0) SetClientSize(client.cx, client.cy);
}

bool cMainFrame::ConfirmClose(HWND hWnd)
{
    if (!ConfirmExit(hWnd)) return false;
    // An open world map editor's unsaved map is not dropped without its question either.
    if (!ConfirmSaveOpenWorldMap()) return false;
    // The stage editor's own question: unsaved work is never dropped without it.
    return ConfirmSave(m_lpStageEditor && m_lpStageEditor->m_hWnd ? m_lpStageEditor->m_hWnd : hWnd) != 0;
}

LRESULT cMainFrame::WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = cFrameWnd::DefWndProc(hWnd, nMsg, wParam, lParam);
    m_bFirstMessage = 1;
    switch (nMsg) {
    case WM_DESTROY:
        editor_shell::StopStageLoader();
        g_hMainWnd = nullptr;
        PostQuitMessage(0);
        return 0;
    case WM_MOVE:
        return 0;
    case WM_CLOSE:
        if (ConfirmClose(hWnd)) DestroyWindow(hWnd);
        return 0;
    case WM_ACTIVATEAPP: {
        s_bAppActive = static_cast<int32_t>(wParam);
        cStageEditor* lpEditor = m_lpStageEditor;
        if (!lpEditor || !lpEditor->m_hWnd || lParam == 0) return 0;
        if (wParam) {
            RestoreAll();
        } else if (s_nFocusTarget == 0 && lpEditor->m_bMinimized) {
            lpEditor->HideToolWindows();
            lpEditor->m_bMinimized = 1;
            ShowWindow(hWnd, SW_MINIMIZE);
        }
        // The world map editor's own flag (it refuses to be minimised, so it stays clear).
        else if (s_nFocusTarget == 1 && CurrentWorldMapEditor() && CurrentWorldMapEditor()->m_bMinimized) {
            ShowWorldMapWindows(0);
            ShowWindow(hWnd, SW_MINIMIZE);
        }
        return 0;
    }
    case WM_WINDOWPOSCHANGING:
        SendMessageA(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE && m_lpStageEditor && m_lpStageEditor->m_hWnd) RestoreAll();
        return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    case WM_USER:
        RecreateStageEditor(wParam);
        return 0;
    case WM_TIMER:
        if (wParam == TIMER_GAME_WATCH) OnGameWatch();
        return 0;
    }
    return nBase ? 0 : DefWindowProcA(hWnd, nMsg, wParam, lParam);
}

void cMainFrame::CreateStageEditor()
{
    delete m_lpStageEditor;
    m_lpStageEditor = new cStageEditor(this, &g_WndList);
    s_pStageEditor = m_lpStageEditor;
    m_lpStageEditor->Create(0, 1);
}

void cMainFrame::RecreateStageEditor(WPARAM nKind)
{
    Sleep(100);
    delete m_lpStageEditor;
    m_lpStageEditor = nullptr;
    s_pStageEditor = nullptr;
    if (nKind != 1) return;
    cStageEditState& state = g_StageEditState;
    const std::string path = state.m_strStagePath;
    const int32_t bOpen = state.m_bStageOpen;
    const int32_t bStageModified = state.m_bStageModified;
    const int32_t bPaletteModified = state.m_bPaletteModified;
    state.Reset();
    state.m_strStagePath = path;
    state.m_bStageOpen = bOpen;
    // A recreation loses no unsaved work: the commands that start afresh clear the stage flag
    // themselves.
    state.m_bStageModified = bStageModified;
    state.m_bPaletteModified = bPaletteModified;
    CreateStageEditor();
    m_lpStageEditor->CreatePaletteWindows();
    if (m_lpStageEditor->m_hWnd) SetFocus(m_lpStageEditor->m_hWnd);
}

void cMainFrame::RestoreAll()
{
    ShowWindow(m_hWnd, SW_RESTORE);
    s_bRefocus = 1;
    cStageEditor* lpEditor = m_lpStageEditor;
    if (s_nFocusTarget == 0 && lpEditor && lpEditor->m_hWnd && lpEditor->m_bMinimized) {
        lpEditor->ShowToolWindows();
        lpEditor->m_bMinimized = 0;
    }
    cWorldMapEditor* lpWorldMap = CurrentWorldMapEditor();
    if (s_nFocusTarget == 1 && lpWorldMap && lpWorldMap->m_hWnd && lpWorldMap->m_bMinimized) {
        ShowWorldMapWindows(1);
        lpWorldMap->m_bMinimized = 0;
    }
}

void cMainFrame::OnCopyData(WPARAM wParam, const COPYDATASTRUCT* lpData)
{
    // Any process may send this message: only a notice that carries its 4-byte value counts.
    if (!lpData || !lpData->lpData || lpData->cbData < sizeof(int32_t)) return;
    int32_t nValue = 0;
    std::memcpy(&nValue, lpData->lpData, sizeof nValue);
    if (lpData->dwData != NOTICE_GAME_ENDED || nValue == 0) return;
    OnTestPlayEnded();
}

void cMainFrame::WatchGame()
{
    if (m_hWnd) SetTimer(m_hWnd, TIMER_GAME_WATCH, GAME_WATCH_MS, nullptr);
}

void cMainFrame::OnGameWatch()
{
    if (s_bTestPlayRunning && !GameProcessEnded()) return;
    // Ended by the notice already, or the process is gone without one (a crash, a kill).
    KillTimer(m_hWnd, TIMER_GAME_WATCH);
    ReleaseGameProcess();
    OnTestPlayEnded();
}

void cMainFrame::OnTestPlayEnded()
{
    // The end of the test play (undo re-armed, the guard cleared): once, whether the notice or
    // the Game's process end comes first.
    if (!EndTestPlay()) return;
    if (m_lpStageEditor && m_lpStageEditor->m_hWnd) {
        m_lpStageEditor->UpdateUndoButtons();
        m_lpStageEditor->UpdateUndoMenu();
        SetForegroundWindow(m_lpStageEditor->m_hWnd);
    }
}
