/*
 * Holds the table of platform hooks with defaults that need no window system, the main window's
 * handle and the full-screen box binding. Callers go through g_Platform directly, so replacing an
 * entry changes the behaviour for the whole program.
 */
#include "base/platform.h"
#include "base/fs.h"

#include <chrono>
#include <cstdio>

std::atomic<void*> g_hMainWnd{nullptr};
std::atomic<bool> g_bFullScreenDisplay{false};
int (*g_pfnFullScreenMsgBox)(const char*, const char*, unsigned) = nullptr;

namespace {

void DefaultCloseWindow(void*, int) {}

int DefaultMessageBox(void*, const char* lpText, const char* lpCaption, unsigned uType)
{
    std::fprintf(stderr, "[%s] %s\n", lpCaption ? lpCaption : "", lpText ? lpText : "");
    // The low four bits hold the button set: BOX_YESNO with BOX_ICONWARNING is 0x34, which masks
    // to 4. Yes/No questions are answered No, so nothing is confirmed without a user; other types
    // get OK.
    return (uType & 0xF) == BOX_YESNO ? BOX_ANSWER_NO : BOX_ANSWER_OK;
}

void* DefaultGetActiveWindow() { return nullptr; }
void DefaultBeep() {}

void DefaultGetScreenSize(int* pnWidth, int* pnHeight)
{
    if (pnWidth) *pnWidth = 1024;
    if (pnHeight) *pnHeight = 768;
}

uint32_t DefaultGetTime()
{
    using namespace std::chrono;
    // The cast wraps after about 49.7 days, so compare times by unsigned subtraction.
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

constexpr PLATFORMHOOKS kDefaultHooks = {
    DefaultCloseWindow, DefaultMessageBox, DefaultGetActiveWindow, DefaultBeep,
    FsPathExists, FsFindFiles, DefaultGetScreenSize, DefaultGetTime,
};

PLATFORMHOOKS DefaultPlatformHooks() { return kDefaultHooks; }

// Constant-initialised, so that it is usable before any constructor runs.
PLATFORMHOOKS g_Platform = kDefaultHooks;

void CloseMainWindow(int nAction)
{
    // Loaded once, so the handle tested is the handle passed on, even if another thread clears the
    // variable in between.
    void* hWnd = g_hMainWnd.load();
    if (hWnd) g_Platform.pfnCloseWindow(hWnd, nAction);
}
