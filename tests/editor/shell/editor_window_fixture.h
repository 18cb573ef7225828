// The Editor's main frame and stage editor in the test's own process: a temporary project
// folder as the current folder, the frame window of class "Tessaroy4" and a first stage editor on
// a 40 x 20 stage, and the message pump the windows need.
#pragma once
#include "base/ui/wnd_list.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/stage_editor.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"
#include "tests/support/test_waits.h"

#include <windows.h>

#include <string>

// Pumps this thread's messages for nMs as they are (the slice of a polling loop), and destroys the
// property sheets that ended meanwhile.
inline void PumpWindowSlice(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        while (g_WndList.DestroyEndedSheet()) {
        }
        Sleep(5);
    } while (GetTickCount() - nStart < nMs);
}

// A pause that pumps as PumpWindowSlice does: nMs on a quiet machine (test_waits.h stretches it).
inline void Pump(DWORD nMs = 50) { PumpWindowSlice(ScaledMs(nMs)); }

// The Editor's message loop for nMs as they are: the window list sees every message first
// (accelerators, dialog navigation, and a closed property sheet goes there).
inline void PumpEditorSlice(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            if (g_WndList.PreTranslateMessage(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        while (g_WndList.DestroyEndedSheet()) {
        }
        Sleep(5);
    } while (GetTickCount() - nStart < nMs);
}

// A pause in the Editor's message loop: nMs on a quiet machine.
inline void PumpLikeTheEditor(DWORD nMs = 50) { PumpEditorSlice(ScaledMs(nMs)); }

// Pumps as Pump does, in slices of 50 ms, until fnDone holds (as WaitInSlices).
template <class DONE>
inline bool PumpUntilDone(const char* lpWhat, DONE&& fnDone, DWORD nMs, const char* lpFile = __builtin_FILE(),
                          int nLine = __builtin_LINE())
{
    return WaitInSlices(lpWhat, fnDone, [] { PumpWindowSlice(50); }, nMs, lpFile, nLine);
}

inline std::string TitleOf(HWND hWnd)
{
    char sz[512] = "";
    GetWindowTextA(hWnd, sz, sizeof sz);
    return sz;
}

class cEditorWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        SetDlgScrollBarIds(1008, 1009);  // as the Editor's start does
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &cMainFrame::StaticWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = EDITOR_CLASS_NAME;
        RegisterClassA(&wc);
    }

    void SetUp() override
    {
        GetCurrentDirectoryA(sizeof m_szOldDir, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_dir.Path().c_str()));
        CreateDirectoryA("data", nullptr);
        g_EdStage.SetDefault();
        g_EdStage.SetSize(40, 20, 0, 0);
        g_StageEditState.Reset();
        g_StageEditState.ClearUndo();
        s_bTestPlayRunning = 0;
        s_nUndoLimit = 2;
        s_nFocusTarget = 0;
        ASSERT_TRUE(g_MainFrame.Create(GetModuleHandleA(nullptr)));
        m_hFrame = g_MainFrame.m_hWnd;
        g_MainFrame.CreateStageEditor();
        Pump();
    }

    void TearDown() override
    {
        delete g_MainFrame.m_lpStageEditor;
        g_MainFrame.m_lpStageEditor = nullptr;
        s_pStageEditor = nullptr;
        if (IsWindow(m_hFrame)) DestroyWindow(m_hFrame);
        Pump(20);
        g_StageEditState.Reset();
        g_StageEditState.ClearUndo();
        g_EdStage.SetDefault();
        SetCurrentDirectoryA(m_szOldDir);
    }

    HWND Editor() const { return s_pStageEditor ? s_pStageEditor->m_hWnd : nullptr; }

    cTempDir m_dir;
    char m_szOldDir[MAX_PATH] = "";
    HWND m_hFrame = nullptr;
};
