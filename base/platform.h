// The few platform services that portable code needs, as one table of hooks.
// The Windows programs bind them to Win32 at start-up (BindWindowsPlatform); tests bind
// recorders; the defaults work without any window system (native build).
#pragma once
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

// How the main window is asked to close.
enum {
    CLOSE_POST = 0,     // post WM_CLOSE (any thread)
    CLOSE_DESTROY = 1,  // destroy it at once (only the thread that owns it may; others post)
};

// Message box types and answers, with the platform's values.
enum {
    BOX_OK = 0x0,
    BOX_OKCANCEL = 0x1,
    BOX_YESNOCANCEL = 0x3,
    BOX_YESNO = 0x4,
    BOX_ICONERROR = 0x10,
    BOX_ICONQUESTION = 0x20,
    BOX_ICONWARNING = 0x30,
    BOX_ICONINFORMATION = 0x40,
    BOX_ANSWER_OK = 1,
    BOX_ANSWER_CANCEL = 2,
    BOX_ANSWER_YES = 6,
    BOX_ANSWER_NO = 7,
};

struct PLATFORMHOOKS {
    // Closes the given main window by the action above.
    void (*pfnCloseWindow)(void* hWnd, int nAction);
    // Shows a message box; returns the answer. hOwner may be null.
    int (*pfnMessageBox)(void* hOwner, const char* lpText, const char* lpCaption, unsigned uType);
    // The currently active window (owner of boxes without an owner); null when none.
    void* (*pfnGetActiveWindow)();
    // A default beep.
    void (*pfnBeep)();
    // True when a file or folder of that name exists.
    bool (*pfnPathExists)(const char* lpPath);
    // Appends the names (without folder) that match "*.ext" in a folder, in the platform's order.
    bool (*pfnFindFiles)(const char* lpFolder, const char* lpExt, std::vector<std::string>& names);
    // Size of the primary screen in pixels.
    void (*pfnGetScreenSize)(int* pnWidth, int* pnHeight);
    // Milliseconds of a steady clock (the multimedia timer in the programs).
    uint32_t (*pfnGetTime)();
};

extern PLATFORMHOOKS g_Platform;

// The platform's defaults for every hook (what g_Platform starts with).
PLATFORMHOOKS DefaultPlatformHooks();

// The program's main window (the Editor's frame window, the Game's screen window).
// Set by each program's start-up, cleared when the window is destroyed; read from any thread.
extern std::atomic<void*> g_hMainWnd;

// Asks the main window to close by the given action; nothing when there is none.
void CloseMainWindow(int nAction);

// True when the full-screen display of the Game is active (message boxes then go to it).
extern std::atomic<bool> g_bFullScreenDisplay;
// The full-screen message box; bound by the Game's screen layer.
extern int (*g_pfnFullScreenMsgBox)(const char* lpText, const char* lpCaption, unsigned uType);
