// The real Editor driven from a test program: Editor.exe started in a project folder, its windows
// awaited by caption with deadlines, its dialogs and property-sheet pages read and changed by the
// messages their controls understand (across processes), clicks and commands posted so that a
// modal window they open does not hold this program, message boxes answered, and the project's
// files compared before and after. On a timeout the failure lists the Editor's windows and its
// report log, and the process is ended; the driver ends whatever it started when it goes.
#pragma once
#include "tests/support/process_support.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// The files under data\ and e_data\ of a project: path relative to the project -> bytes.
using FILESNAPSHOT = std::map<std::string, std::string>;
FILESNAPSHOT SnapshotProjectFiles(const std::string& project);
// One line per file added, removed or changed between the two; "" when none.
std::string SnapshotDifference(const FILESNAPSHOT& before, const FILESNAPSHOT& after);

// Pumps this thread's messages until the condition holds; false when it still does not after nMs.
// (Every nMs here is a quiet machine's, stretched as test_waits.h says; a wait that gives up reports
// the caller's file and line.)
bool WaitUntil(const std::function<bool()>& fnDone, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
               int nLine = __builtin_LINE());
// Until the window is destroyed or hidden; false when it stays.
bool WaitGone(HWND hWnd, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());
// What real input to a window of another process brings (a popup, a window): pumps until fnDone
// holds. A loaded machine may take long to hand the input on and to answer it, so the wait goes on
// while the window's thread is busy (takes more than a quarter of a second to answer a message),
// up to nMaxMs in all; it gives up once the thread has answered promptly for nIdleMs on end without
// fnDone coming true: then what was awaited is missing. *lpWhy says which of the two ended a
// failed wait.
bool WaitForAnswer(HWND hWnd, const std::function<bool()>& fnDone, std::string* lpWhy, DWORD nIdleMs = 15000,
                   DWORD nMaxMs = 5 * kTimeoutMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());
// Makes the window (of another process) the foreground window for the real input that follows,
// as the author's click on it would: asked again while another window holds the front (the Editor
// may bring a tool window forward meanwhile); done once the window's thread has taken what was sent
// to it before (the activation with it) and the window is still in front after a moment's settling.
// False when that does not come within nMs.
bool BringToFront(HWND hWnd, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());

// A file as its folder lists it (whether it exists, its size and last write time), read without
// opening the file. The Editor saves by renaming a new file over the old one, which fails while
// anybody holds the old one open, however briefly; so a test watches a file the Editor is to write
// by its stamp and reads it only after the stamp changed.
struct FILESTAMP {
    bool bExists = false;
    uint64_t nSize = 0;
    uint64_t nWriteTime = 0;
    bool operator==(const FILESTAMP& other) const
    {
        return bExists == other.bExists && nSize == other.nSize && nWriteTime == other.nWriteTime;
    }
};
FILESTAMP StampOf(const std::string& path);
// Pumps until the file's stamp differs from `stamp` (taken before the step that writes it) and
// fnDone, free to read the file then, holds. fnDone is asked after each change and, while it does
// not hold, again every 100 ms: a read in the instant of the rename can find the new file still
// held by the writer and fail, and the stamp shows no later change. `stamp` ends as the last stamp
// seen, ready for the next step. False when no such write comes within nMs.
bool WaitForWrite(const std::string& path, FILESTAMP& stamp, const std::function<bool()>& fnDone,
                  DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());

// ---- controls of another process, read and set by messages ----

// A control of the dialog by id, also on the pages of a property sheet (the current page first).
HWND FindControl(HWND hDlg, int nId);
// A page of a property sheet by index; null when it was never created.
HWND SheetPage(HWND hSheet, int nIndex);
HWND SheetTabs(HWND hSheet);
// Selects the tab and its page (the tab control's selection, then the sheet's); false when the
// sheet does not show that page afterwards.
bool SelectSheetTab(HWND hSheet, int nIndex);
int SheetTabCount(HWND hSheet);

std::string ControlText(HWND hWnd);  // WM_GETTEXT
int ButtonCheck(HWND hWnd);          // BM_GETCHECK
int ComboSelection(HWND hWnd);       // CB_GETCURSEL
int ComboCount(HWND hWnd);
std::string ComboRowText(HWND hWnd, int nRow);  // CB_GETLBTEXT
std::vector<std::string> ComboRows(HWND hWnd);
int ListCount(HWND hWnd);
std::string ListRowText(HWND hWnd, int nRow);  // LB_GETTEXT
bool ListRowSelected(HWND hWnd, int nRow);     // LB_GETSEL
int ListSelection(HWND hWnd);                  // LB_GETCURSEL

// WM_SETTEXT (the edit tells its parent itself).
bool SetControlText(HWND hWnd, const std::string& text);
// The row selected and the parent told as a choice by the user would (CBN_SELCHANGE, LBN_SELCHANGE).
// In a list of several selections the row becomes the only selected one.
bool SelectComboRow(HWND hWnd, int nRow);
bool SelectListRow(HWND hWnd, int nRow);
// Posted: a modal window the click or command opens does not block the caller.
bool PostClick(HWND hButton);
bool PostCommand(HWND hWnd, int nId);
// Sent: true once the window has run the command. Only for commands that open no window, such as
// an in-place save: the caller waits for it.
bool SendCommand(HWND hWnd, int nId);

// The text of the status bar of a window of another process (its simple part, read as part 0),
// read through a buffer in that process since the message's pointer is not carried across.
std::string StatusBarText(HANDLE hProcess, HWND hWnd);

// Real input: the pointer to a screen point and a click (double when asked) of either button.
void MouseClickAt(int x, int y, bool bRight, bool bDouble = false);

class cEditorDriver {
public:
    // The project folder the Editor runs in, and the program (Editor.exe beside the test program
    // when empty).
    explicit cEditorDriver(std::string project, std::string program = "");
    ~cEditorDriver();
    cEditorDriver(const cEditorDriver&) = delete;
    cEditorDriver& operator=(const cEditorDriver&) = delete;

    // Starts the program shown normally; false when it did not start. The screen must not be
    // 640x480 (the Editor refuses to start on one).
    bool Start();
    bool Running() const;
    DWORD Pid() const { return m_pi.dwProcessId; }
    HANDLE Process() const { return m_pi.hProcess; }
    const std::string& Project() const { return m_project; }
    // Ends the process by its handle when it still runs and closes the handles.
    void End();
    // Waits for the end (pumping); the exit code, or -1 when it still runs.
    int WaitExit(DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());

    // A visible top-level window of the process with exactly the caption (CP932); null when none.
    HWND FindWindowByCaption(const std::string& caption) const;
    // Waits for it. On a timeout: a test failure with the report, the process ended, null.
    HWND WaitForWindow(const std::string& caption, DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                       int nLine = __builtin_LINE());
    // The same without the failure: the report in *lpReport (the window list and Report_Editor.txt).
    HWND WaitForWindowOrReport(const std::string& caption, DWORD nMs, std::string* lpReport,
                               const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE());
    // What a failure shows: the cause, the Editor's windows and its report log.
    std::string TimeoutReport(const std::string& what) const;

    // The label of a sheet's tab: read through memory allocated in the Editor's process, since
    // TCM_GETITEM carries pointers.
    std::string TabLabel(HWND hSheet, int nIndex) const;
    // The rectangle of a sheet's tab on the screen (read the same way, since TCM_GETITEMRECT writes
    // into a pointer); empty when it cannot be read.
    RECT TabRect(HWND hSheet, int nIndex) const;

    // A visible message box of the process (waited for); hWnd null when none came.
    MSGBOXSEEN WaitForBox(DWORD nMs = kTimeoutMs, const char* lpFile = __builtin_FILE(),
                          int nLine = __builtin_LINE()) const
    {
        return WaitForMessageBox(Pid(), nMs, Process(), lpFile, nLine);
    }
    static bool AnswerBox(HWND hBox, int nButtonId, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        return AnswerMessageBox(hBox, nButtonId, lpFile, nLine);
    }

    FILESNAPSHOT Snapshot() const { return SnapshotProjectFiles(m_project); }

private:
    std::string m_project;
    std::string m_program;
    PROCESS_INFORMATION m_pi = {};
    bool m_bStarted = false;
};
