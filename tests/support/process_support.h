// Helpers of the tests that start the real programs as processes under Wine: bounded waits that
// keep this thread's messages flowing, folder copies, the windows of another process, and the
// message boxes those processes show (found, read and answered from outside), and the dialogs of
// the test's own thread. Every deadline and pause given here is a quiet machine's: the waits
// stretch it as test_waits.h says, and report where they gave up (the caller's file and line).
#pragma once
#include "tests/support/test_waits.h"

#include <windows.h>

#include <tlhelp32.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

// The usual deadline of a wait, on a quiet machine (the waits stretch it: test_waits.h).
constexpr DWORD kTimeoutMs = 60000;

// A program of the build: the file beside this test program.
inline std::string ProgramBesideTest(const char* lpName)
{
    char sz[MAX_PATH];
    GetModuleFileNameA(nullptr, sz, sizeof(sz));
    std::string path = sz;
    return path.substr(0, path.find_last_of('\\') + 1) + lpName;
}

// Pumps this thread's messages for nMs as they are (the slice of a polling loop).
inline void PumpSlice(DWORD nMs)
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < nMs) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(5);
    }
}

// A pause that pumps this thread's messages: nMs on a quiet machine.
inline void PumpFor(DWORD nMs) { PumpSlice(ScaledMs(nMs)); }

// Pumps this thread's messages until fnDone holds; false when it still does not after nMs (reported
// as a wait for lpWhat, from the caller's line).
template <class FN>
inline bool WaitFor(const char* lpWhat, FN&& fnDone, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                    int nLine = __builtin_LINE())
{
    return WaitInSlices(lpWhat, fnDone, [] { PumpSlice(20); }, nMs, lpFile, nLine);
}

// Pumps this thread's messages while waiting for the handle; false on timeout (reported as a wait
// for lpWhat).
inline bool WaitPumping(HANDLE h, DWORD nMs, const char* lpWhat = "an object to be signalled",
                        const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    const DWORD nLimit = ScaledMs(nMs);
    const DWORD nStart = GetTickCount();
    for (;;) {
        const DWORD nSpent = GetTickCount() - nStart;
        if (nSpent >= nLimit) {
            ReportGaveUp(lpWhat, nMs, lpFile, nLine);
            return false;
        }
        const DWORD r = MsgWaitForMultipleObjects(1, &h, FALSE, nLimit - nSpent, QS_ALLINPUT);
        if (r == WAIT_OBJECT_0) return true;
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

// A folder of this machine's file system as Wine shows it (its drive of the whole file system).
inline std::string WinePath(std::string path)
{
    for (char& c : path)
        if (c == '/') c = '\\';
    return "Z:" + path;
}

// Copies a folder tree (files replaced); false when something was not copied.
inline bool CopyTree(const std::string& from, const std::string& to)
{
    CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((from + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool bAll = true;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        const std::string src = from + "\\" + name, dst = to + "\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            bAll = CopyTree(src, dst) && bAll;
        else
            bAll = CopyFileA(src.c_str(), dst.c_str(), FALSE) != 0 && bAll;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return bAll;
}

// Pumps messages until the file exists; false after the timeout.
inline bool WaitForFile(const std::string& path, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < ScaledMs(kTimeoutMs)) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
        PumpSlice(20);
    }
    ReportGaveUp(("the file " + path).c_str(), kTimeoutMs, lpFile, nLine);
    return false;
}

// The window enumeration of ProcessWindows (a named callback: a lambda's function pointer does not
// have the system's calling convention on 32-bit Windows).
struct PROCESSWINDOWSFIND {
    DWORD nPid;
    const char* lpClass;
    std::vector<HWND> v;
};
inline BOOL CALLBACK ProcessWindowsProc(HWND h, LPARAM l)
{
    PROCESSWINDOWSFIND* f = reinterpret_cast<PROCESSWINDOWSFIND*>(l);
    DWORD nPid = 0;
    GetWindowThreadProcessId(h, &nPid);
    if (nPid != f->nPid) return TRUE;
    char szClass[64] = "";
    GetClassNameA(h, szClass, sizeof(szClass));
    if (!f->lpClass || strcmp(szClass, f->lpClass) == 0) f->v.push_back(h);
    return TRUE;
}

// Every top-level window of the process with that class (all when it is null), in z order.
inline std::vector<HWND> ProcessWindows(DWORD nPid, const char* lpClass)
{
    PROCESSWINDOWSFIND find = {nPid, lpClass, {}};
    EnumWindows(ProcessWindowsProc, reinterpret_cast<LPARAM>(&find));
    return find.v;
}

// The window of a class (and title, when given) that belongs to the process.
inline HWND FindProcessWindow(DWORD nPid, const char* lpClass, const char* lpTitle)
{
    for (HWND h : ProcessWindows(nPid, lpClass)) {
        char szTitle[256] = "";
        GetWindowTextA(h, szTitle, sizeof(szTitle));
        if (!lpTitle || strcmp(szTitle, lpTitle) == 0) return h;
    }
    return nullptr;
}

inline HWND WaitForWindow(DWORD nPid, const char* lpClass, const char* lpTitle, bool bVisible,
                          const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < ScaledMs(kTimeoutMs)) {
        HWND h = FindProcessWindow(nPid, lpClass, lpTitle);
        if (h && (!bVisible || IsWindowVisible(h))) return h;
        PumpSlice(20);
    }
    const std::string what = std::string(bVisible ? "a visible" : "a") + " window of class " +
                             (lpClass ? lpClass : "(any)") + " titled " + (lpTitle ? lpTitle : "(any)") +
                             " of process " + std::to_string(nPid);
    ReportGaveUp(what.c_str(), kTimeoutMs, lpFile, nLine);
    return nullptr;
}


inline void RemoveDirectoryTree(const std::string& path)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveDirectoryTree(path + "\\" + name);
            } else {
                DeleteFileA((path + "\\" + name).c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(path.c_str());
}

// ---- message boxes of another process ----

// The id of a message box's text (a static control).
constexpr int kBoxTextId = 0xFFFF;

inline std::string WindowText(HWND h)
{
    char sz[1024] = "";
    if (h) GetWindowTextA(h, sz, sizeof(sz));
    return sz;
}

// A message box: a dialog ("#32770") without a menu that holds the box's text control and at
// least one of the answer buttons. Dialog windows of the program itself (with a menu, or without
// those controls) are not taken for one.
inline bool IsMessageBox(HWND h)
{
    char szClass[64] = "";
    GetClassNameA(h, szClass, sizeof(szClass));
    if (strcmp(szClass, "#32770") != 0 || GetMenu(h)) return false;
    HWND hText = GetDlgItem(h, kBoxTextId);
    if (!hText) return false;
    char szTextClass[64] = "";
    GetClassNameA(hText, szTextClass, sizeof(szTextClass));
    if (_stricmp(szTextClass, "Static") != 0) return false;
    for (int nId : {IDOK, IDCANCEL, IDYES, IDNO})
        if (GetDlgItem(h, nId)) return true;
    return false;
}

// The direct child dialogs of a window (the pages of a sheet).
inline std::vector<HWND> ChildDialogs(HWND hParent)
{
    std::vector<HWND> v;
    char szClass[64];
    for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (GetClassNameA(h, szClass, sizeof(szClass)) && strcmp(szClass, "#32770") == 0) v.push_back(h);
    return v;
}

// The top-level windows of the process and the dialogs inside them, one a line: caption, class,
// visible or hidden; a message box with its text. For the report of a wait that gave up.
inline std::string DescribeProcessWindows(DWORD nPid)
{
    std::string out;
    const std::vector<HWND> v = ProcessWindows(nPid, nullptr);
    if (v.empty()) out += "(no windows)\n";
    auto line = [&out](HWND h) {
        char szClass[64] = "";
        GetClassNameA(h, szClass, sizeof(szClass));
        return "\"" + WindowText(h) + "\" [" + szClass + "] " + (IsWindowVisible(h) ? "visible" : "hidden") + "\n";
    };
    for (HWND h : v) {
        out += line(h);
        if (IsMessageBox(h)) out += "  text: \"" + WindowText(GetDlgItem(h, kBoxTextId)) + "\"\n";
        for (HWND c : ChildDialogs(h)) out += "  " + line(c);
    }
    return out;
}

// Where input goes now, for the report of a wait that gave up: the window in front, and the
// active, focus, capture and menu-owner windows of the thread with the thread's modes.
inline std::string DescribeInputState(DWORD nThreadId)
{
    auto name = [](HWND h) {
        if (!h) return std::string("none");
        char szClass[64] = "";
        GetClassNameA(h, szClass, sizeof(szClass));
        DWORD nPid = 0;
        GetWindowThreadProcessId(h, &nPid);
        return "\"" + WindowText(h) + "\" [" + szClass + "] of process " + std::to_string(nPid);
    };
    std::string out = "in front: " + name(GetForegroundWindow()) + "\n";
    GUITHREADINFO info = {};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(nThreadId, &info)) return out + "(no input state of thread " + std::to_string(nThreadId) + ")\n";
    out += "thread " + std::to_string(nThreadId) + ": active " + name(info.hwndActive) + ", focus " +
           name(info.hwndFocus) + ", capture " + name(info.hwndCapture) + ", menu owner " + name(info.hwndMenuOwner);
    if (info.flags & GUI_INMENUMODE) out += ", in menu mode";
    if (info.flags & GUI_POPUPMENUMODE) out += ", a popup menu open";
    if (info.flags & GUI_INMOVESIZE) out += ", moving or sizing";
    if (info.flags & GUI_SYSTEMMENUMODE) out += ", system menu";
    return out + "\n";
}

// The visible message box of the process, null when none is shown.
inline HWND FindMessageBox(DWORD nPid)
{
    for (HWND h : ProcessWindows(nPid, "#32770"))
        if (IsWindowVisible(h) && IsMessageBox(h)) return h;
    return nullptr;
}

// The text of a message box: the box may be found a moment before its text is set, so an empty
// text is waited out while the box stands.
inline std::string MessageBoxText(HWND hBox)
{
    const DWORD nStart = GetTickCount();
    while (IsWindow(hBox) && WindowText(GetDlgItem(hBox, kBoxTextId)).empty() &&
           GetTickCount() - nStart < ScaledMs(kTimeoutMs))
        PumpSlice(20);
    return WindowText(GetDlgItem(hBox, kBoxTextId));
}

struct MSGBOXSEEN {
    HWND hWnd = nullptr;
    std::string text, caption;
};

// Waits up to nMs for a visible message box of the process and reads its text and caption (the
// text waited for as MessageBoxText does); hWnd null when none came. hProcess, when given, ends the
// wait early once the process has ended.
inline MSGBOXSEEN WaitForMessageBox(DWORD nPid, DWORD nMs = kTimeoutMs, HANDLE hProcess = nullptr,
                                    const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    MSGBOXSEEN seen;
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < ScaledMs(nMs)) {
        HWND h = FindMessageBox(nPid);
        if (h) {
            seen.hWnd = h;
            seen.text = MessageBoxText(h);
            seen.caption = WindowText(h);
            return seen;
        }
        if (hProcess && WaitForSingleObject(hProcess, 0) == WAIT_OBJECT_0) return seen;
        PumpSlice(20);
    }
    ReportGaveUp(("a message box of process " + std::to_string(nPid)).c_str(), nMs, lpFile, nLine);
    return seen;
}

// Answers the box as a click on the button would (IDOK, IDCANCEL, IDYES, IDNO); then waits until
// the box is gone. False when it stays.
inline bool AnswerMessageBox(HWND hBox, int nAnswer, const char* lpFile = __builtin_FILE(),
                             int nLine = __builtin_LINE())
{
    if (!hBox || !PostMessageA(hBox, WM_COMMAND, static_cast<WPARAM>(nAnswer), 0)) return false;
    const DWORD nStart = GetTickCount();
    while (GetTickCount() - nStart < ScaledMs(kTimeoutMs)) {
        if (!IsWindow(hBox) || !IsWindowVisible(hBox)) return true;
        PumpSlice(20);
    }
    ReportGaveUp("the answered message box to go", kTimeoutMs, lpFile, nLine);
    return false;
}

// Until the process waits for input (WaitForInputIdle); false when it did not within nMs (a quiet
// machine's, stretched) or cannot be asked.
inline bool WaitInputIdle(HANDLE hProcess, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                          int nLine = __builtin_LINE())
{
    const DWORD nResult = WaitForInputIdle(hProcess, ScaledMs(nMs));
    if (nResult == WAIT_TIMEOUT) ReportGaveUp("the program to wait for input", nMs, lpFile, nLine);
    return nResult == 0;
}

// ---- process ends ----

// Waits (pumping) up to nMs for the process to end; its exit code, or -1 when it still runs.
inline int WaitExitCode(HANDLE hProcess, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                        int nLine = __builtin_LINE())
{
    if (!WaitPumping(hProcess, nMs, "the process to end", lpFile, nLine)) return -1;
    DWORD n = 0;
    GetExitCodeProcess(hProcess, &n);
    return static_cast<int>(n);
}

inline bool IsRunning(HANDLE hProcess) { return WaitForSingleObject(hProcess, 0) == WAIT_TIMEOUT; }

// Starts the program, shown normally, with the folder as its current folder; false when it did not
// start.
inline bool StartProgramIn(const std::string& program, const std::string& folder, PROCESS_INFORMATION& pi)
{
    std::string cmd = "\"" + program + "\"";
    std::vector<char> buf(cmd.begin(), cmd.end());
    buf.push_back(0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = SW_SHOWNORMAL;
    pi = {};
    return CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi) != 0;
}

// Ends a started process by its handle when it still runs, and closes its handles (the ids stay).
inline void EndStartedProgram(PROCESS_INFORMATION& pi)
{
    if (IsRunning(pi.hProcess)) {
        TerminateProcess(pi.hProcess, 99);
        WaitForSingleObject(pi.hProcess, ScaledMs(5000));
    }
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
    pi.hProcess = pi.hThread = nullptr;
}

// Runs the program in the folder with the environment variables set around its start (its
// children inherit them); its exit code, or -1 when it did not start or end in time.
inline int RunProgram(const std::string& program, const std::string& folder,
                      const std::map<std::string, std::string>& env)
{
    for (const auto& kv : env) SetEnvironmentVariableA(kv.first.c_str(), kv.second.c_str());
    PROCESS_INFORMATION pi = {};
    const bool bStarted = StartProgramIn(program, folder, pi);
    for (const auto& kv : env) SetEnvironmentVariableA(kv.first.c_str(), nullptr);
    if (!bStarted) return -1;
    const int nCode = WaitExitCode(pi.hProcess);
    EndStartedProgram(pi);
    return nCode;
}

// The running processes of the program (by file name, "Game.exe") that the process started.
inline std::vector<DWORD> ChildProcesses(DWORD nParentPid, const char* lpExeName)
{
    std::vector<DWORD> children;
    HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (hSnap == INVALID_HANDLE_VALUE) return children;
    PROCESSENTRY32 pe = {};
    pe.dwSize = sizeof pe;
    for (BOOL b = Process32First(hSnap, &pe); b; b = Process32Next(hSnap, &pe))
        if (pe.th32ParentProcessID == nParentPid && lstrcmpiA(pe.szExeFile, lpExeName) == 0)
            children.push_back(pe.th32ProcessID);
    CloseHandle(hSnap);
    return children;
}
// Ends a process by its id, when it still runs.
inline void EndProcessById(DWORD nPid)
{
    HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, nPid);
    if (!h) return;
    TerminateProcess(h, 9);
    WaitForSingleObject(h, ScaledMs(5000));
    CloseHandle(h);
}
// The Game processes that the Editor started.
inline std::vector<DWORD> GamesOf(DWORD nEditorPid) { return ChildProcesses(nEditorPid, "Game.exe"); }

inline BOOL CALLBACK CountThreadDialogsProc(HWND hWnd, LPARAM lParam)
{
    char cls[16] = "";
    GetClassNameA(hWnd, cls, sizeof cls);
    if (IsWindowVisible(hWnd) && strcmp(cls, "#32770") == 0) (*reinterpret_cast<int*>(lParam))++;
    return TRUE;
}

// Visible dialog windows (class "#32770") of this thread.
inline int CountThreadDialogs()
{
    int n = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountThreadDialogsProc, reinterpret_cast<LPARAM>(&n));
    return n;
}
