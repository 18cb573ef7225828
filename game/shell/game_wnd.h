// The game window and the worker threads. The main thread runs only the window procedure (and the
// dialogs and file choosers it opens); thGame runs the game loop, thPause the nested frame loops,
// thSave the key wait after a ranking registration, thLoad a stage file load. Work that needs the
// window's thread is requested by the workers as window messages (below).
//
// Request protocol: the worker clears the request's done flag, sends the message and waits for
// the done flag; the main thread sets the result before the done flag. A request that arrives
// while the Game is closing is answered at once as cancelled (done 1, result 0), so a worker that
// is blocked in a request is always released by the main thread, never ended by force.
#pragma once
#include "base/thread.h"
#include "base/ui/frame_wnd.h"
#include "game/stage/scene/stage_hooks.h"

#include <atomic>
#include <cstdint>

enum {
    WMU_NAMEENTRY = WM_USER + 1,    // 1025 ranking name entry; done: g_bNameEntered
    WMU_OPENSTAGE = WM_USER + 2,    // 1026 choose and start a stage file
    WMU_OPENREPLAY = WM_USER + 3,   // 1027 choose and load a replay
    WMU_SAVEREPLAY = WM_USER + 4,   // 1028 save replay buffer wParam
    WMU_PLAYSE = WM_USER + 5,       // 1029 play entry wParam of the sound table
    WMU_BGM = WM_USER + 6,          // 1030 music: 0..3 system music, 4 database music lParam
    WMU_RESETDEVICE = WM_USER + 100,  // 1124 Direct3D device recovery
};
// 1031 the music switch of the options: wParam 0 stops and releases the music player (later music
// requests then do nothing, as after a start with music off); 1 stops the music and initialises the
// player when it is not.
enum { WMU_BGMSWITCH = WM_USER + 7 };

class cGameWnd : public cFrameWnd {
public:
    cGameWnd() = default;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The window procedure of the game window.
    LRESULT GameWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

    int32_t m_bAttached = 0;
    int32_t m_bCreated = 0;
    // Modal loops (dialogs, file choosers) that the window procedure runs now.
    int32_t m_nNested = 0;
    // A close request that came during a modal loop; handled when the loop has ended.
    int32_t m_bCloseKept = 0;
    // Set once WM_CLOSE has begun to end the threads: requests are cancelled from then on.
    std::atomic<int32_t> m_bClosing{0};

private:
    void OnClose(HWND hWnd);
    // Runs a modal part of a request; a close request during it is kept and the dialog asked to close.
    void BeginNested() { m_nNested++; }
    void EndNested(HWND hWnd);
    void OnOpenFile(HWND hWnd, bool bReplay);
    void OnSaveReplay(HWND hWnd, WPARAM wParam);
    void OnBgm(WPARAM wParam, LPARAM lParam);
};

extern cGameWnd g_GameWnd;
extern cThread thGame, thPause, thSave, thLoad;

// Hand-over flags of the requests (written by the main thread, polled by the workers).
extern std::atomic<int32_t> g_bMsgDone, g_bMsgResult, g_bNameEntered;
// Frames run only while the Game is the active application (written by the main thread).
extern std::atomic<int32_t> g_bActive;
// The stage music number last requested.
extern std::atomic<int32_t> g_nStageBgm;
// The loop flag that the stage's music request stored.
extern std::atomic<int32_t> g_bStageBgmLoop;

LRESULT CALLBACK GameWndProcEntry(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

void SuspendWorkerThreads();
void ResumeWorkerThreads();
// Asks the main window to close (posts WM_CLOSE; any thread).
void RequestGameClose();
// WM_COPYDATA to the Editor's window (class "Tessaroy4", title "テッサロイ4"): kind 1 at start,
// kind 0 at exit, the value as a 4-byte payload. Nothing when there is no such window.
void NotifyEditorStart(int32_t nValue);
void NotifyEditorExit(int32_t nValue);

// A worker's request to the main thread: sends it and, for the requests with a done flag, waits
// for it (or for its own stop request). The result flag (0 cancelled) for those, else 0.
int32_t RequestMainThread(UINT nMsg, WPARAM wParam, LPARAM lParam, std::atomic<int32_t>* lpDone);

// Main thread: ends a worker cooperatively. It is asked to quit; while it ends, requests it sends
// are answered (cancelled), so that it cannot stay blocked in one.
void StopWorker(cThread& thread);
