// The Editor's main frame: a hidden 1 x 1 host window of class "Tessaroy4" titled "テッサロイ4",
// placed outside the desktop. It owns the stage editor and, through it, every tool window; it
// receives the Game's notices of a test play, runs the minimise and restore of the tool windows
// and ends the program.
#pragma once
#include "base/ui/frame_wnd.h"

class cStageEditor;

extern const char EDITOR_CLASS_NAME[];  // "Tessaroy4"
extern const char EDITOR_TITLE[];       // "テッサロイ4"

// Kinds of the Game's WM_COPYDATA notices.
enum { NOTICE_GAME_ENDED = 0, NOTICE_GAME_STARTED = 1 };

class cMainFrame : public cFrameWnd {
public:
    cMainFrame() = default;
    ~cMainFrame() override;

    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override {}

    // The frame's message handling; the window class's procedure calls it.
    LRESULT WindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK StaticWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    // The host window: 1 x 1 client at 9999,9999, style 0, the program's main window, shown and
    // attached. False when it cannot be created.
    bool Create(HINSTANCE hInstance);
    // Binds the object to its window, with StaticWndProc as the window procedure.
    void Attach(HWND hWnd);
    // Replaces the stage editor by a new one on dialog 104, owned by the frame, registered,
    // modeless and shown; s_pStageEditor points to it.
    void CreateStageEditor();
    // Kind 1: a new stage editor for the stage as it is now (path, open flag and the modified
    // flags kept), with its tool windows, focused. Any other kind leaves no stage editor.
    void RecreateStageEditor(WPARAM nKind);
    // Restores the frame, asks the next idle tick to refocus and shows the tool windows that a
    // minimise hid.
    void RestoreAll();
    // A notice of the Game (ignored unless it carries a 4-byte value).
    void OnCopyData(WPARAM wParam, const COPYDATASTRUCT* lpData);
    // Watches the Game of a test play that started: when its process ends without the end
    // notice, the test play ends as the notice would end it.
    void WatchGame();
    void OnGameWatch();
    // The end of a test play (the notice or the process end, whichever comes first; the second
    // does nothing): undo re-armed and shown, the stage editor brought to the front.
    void OnTestPlayEnded();
    // The question before the frame closes: "終了しますか？", then the stage editor's save
    // prompt. True when the program may end.
    bool ConfirmClose(HWND hWnd);

    int32_t m_bFirstMessage = 0;
    cStageEditor* m_lpStageEditor = nullptr;
};

extern cMainFrame g_MainFrame;
