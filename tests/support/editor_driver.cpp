/*
 * Drives another process's windows from the test's thread in three layers. File helpers read the
 * project's bytes or a file's stamp, wait loops ask a condition again while pumping messages, and
 * control helpers turn a window message into a value or a success flag. On top of them
 * cEditorDriver holds the process information, and m_bStarted tells whether it may be used, so
 * Start has to succeed before windows can be found or tab labels read. A failed wait for a window
 * first collects its report and then ends the process.
 */
#include "tests/support/editor_driver.h"

#include "tests/support/real_input.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <utility>

namespace {

// A message answered by the other process, with a bound on the wait: a hung Editor fails the read
// instead of holding the test (a loaded machine may keep a working one from answering for a while).
constexpr UINT kSendMs = kTimeoutMs;

// Returns the message's own result. When no answer comes in time the result stays 0, which for
// many messages is also a valid answer, so a caller that must tell the two apart passes
// lpAnswered.
LRESULT SendBounded(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, bool* lpAnswered = nullptr)
{
    DWORD_PTR nResult = 0;
    const LRESULT r = SendMessageTimeoutA(hWnd, nMsg, wParam, lParam, SMTO_NORMAL, ScaledMs(kSendMs), &nResult);
    if (lpAnswered) *lpAnswered = r != 0;
    return static_cast<LRESULT>(nResult);
}

// The same through the wide entry point, for messages that carry text: the receiving side then
// treats the buffer as UTF-16, which ReadText and SetControlText rely on.
LRESULT SendBoundedW(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, bool* lpAnswered = nullptr)
{
    DWORD_PTR nResult = 0;
    const LRESULT r = SendMessageTimeoutW(hWnd, nMsg, wParam, lParam, SMTO_NORMAL, ScaledMs(kSendMs), &nResult);
    if (lpAnswered) *lpAnswered = r != 0;
    return static_cast<LRESULT>(nResult);
}

// Texts cross the process boundary as UTF-16: the system converts ANSI texts of another
// process's list rows only sometimes. The tests compare CP932.
std::string FromWide(const std::wstring& text)
{
    // An empty text returns early because the conversion call fails on a source length of 0. With
    // the explicit length the count n includes no terminator, so a text of two ASCII letters gives
    // n = 2 and a string of exactly two bytes.
    if (text.empty()) return "";
    const int n = WideCharToMultiByte(932, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(932, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring ToWide(const std::string& text)
{
    if (text.empty()) return L"";
    const int n = MultiByteToWideChar(932, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(932, 0, text.c_str(), static_cast<int>(text.size()), out.data(), n);
    return out;
}

// A text read by a message that copies into the buffer (the length from its length message, in
// characters), taken up to its end.
std::string ReadText(HWND hWnd, UINT nMsg, WPARAM wParam, UINT nLengthMsg)
{
    // The length message takes the same wParam as the read, so for a combo or list row it is asked
    // about that row. A row that does not exist answers -1, which becomes "<no row>" here before
    // it could be used as a size.
    const LRESULT nLength = SendBoundedW(hWnd, nLengthMsg, wParam, 0);
    if (nLength < 0) return "<no row>";
    // The 64 spare characters leave room for the terminator and for a text that grows between the
    // two messages.
    std::vector<wchar_t> buf(static_cast<size_t>(nLength) + 64, L'\0');
    // WM_GETTEXT expects the buffer's capacity in wParam, while the row messages expect the row
    // there, so only the former is replaced. A length of 10 gives a buffer of 74 characters and a
    // capacity of 73.
    if (nMsg == WM_GETTEXT) wParam = buf.size() - 1;
    SendBoundedW(hWnd, nMsg, wParam, reinterpret_cast<LPARAM>(buf.data()));
    // Guarantees an end for the conversion below, which reads up to the first zero; if the read
    // went unanswered the buffer is still all zeros and the text comes out empty.
    buf.back() = L'\0';
    return FromWide(buf.data());
}

// Walks the folder depth first and keys each file by its path below root: relative "data" and a
// file "a.bin" give the key "data\a.bin". Keys without root let snapshots of two project folders
// be compared.
void AddFiles(const std::string& root, const std::string& relative, FILESNAPSHOT& snap)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((root + "\\" + relative + "\\*").c_str(), &fd);
    // A folder that cannot be listed adds nothing, so a project without one of the two folders
    // still gives a snapshot.
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = fd.cFileName;
        // These two entries name the folder itself and its parent; following them would make the
        // recursion run without end.
        if (name == "." || name == "..") continue;
        const std::string path = relative + "\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            AddFiles(root, path, snap);
        else
            snap[path] = ReadFileBytes(root + "\\" + path);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}

}  // namespace

FILESNAPSHOT SnapshotProjectFiles(const std::string& project)
{
    FILESNAPSHOT snap;
    AddFiles(project, "data", snap);
    AddFiles(project, "e_data", snap);
    return snap;
}

// Two passes are needed: the first goes over the old files and finds the removed and changed ones,
// the second finds paths that only the new snapshot has. Lines are in path order within each pass,
// with the added files last.
std::string SnapshotDifference(const FILESNAPSHOT& before, const FILESNAPSHOT& after)
{
    std::string diff;
    for (const auto& [path, bytes] : before) {
        auto it = after.find(path);
        if (it == after.end())
            diff += "removed: " + path + "\n";
        else if (it->second != bytes)
            diff += "changed: " + path + "\n";
    }
    for (const auto& entry : after)
        if (!before.count(entry.first)) diff += "added: " + entry.first + "\n";
    return diff;
}

bool WaitUntil(const std::function<bool()>& fnDone, DWORD nMs, const char* lpFile, int nLine)
{
    return WaitFor("the condition", fnDone, nMs, lpFile, nLine);
}

// A handle that is no longer a window counts as gone, so the wait also succeeds when the window
// was destroyed before the call.
bool WaitGone(HWND hWnd, DWORD nMs, const char* lpFile, int nLine)
{
    return WaitFor(
        "the window to be hidden or destroyed", [hWnd] { return !IsWindow(hWnd) || !IsWindowVisible(hWnd); }, nMs,
        lpFile, nLine);
}

bool WaitForAnswer(HWND hWnd, const std::function<bool()>& fnDone, std::string* lpWhy, DWORD nIdleMs, DWORD nMaxMs,
                   const char* lpFile, int nLine)
{
    // The unstretched limits are kept for ReportGaveUp; the loop itself and the texts in *lpWhy
    // use the stretched ones.
    const DWORD nIdleBase = nIdleMs, nMaxBase = nMaxMs;
    nIdleMs = ScaledMs(nIdleMs);
    nMaxMs = ScaledMs(nMaxMs);
    const DWORD nStart = GetTickCount();
    DWORD nPromptSince = nStart, nBusy = 0;
    for (;;) {
        // The condition is asked before either limit is checked, so something that arrived during
        // the last pump still counts as success.
        if (fnDone()) return true;
        const DWORD nAsked = GetTickCount();
        DWORD_PTR nResult = 0;
        // WM_NULL does nothing in the receiver, so the time it takes shows only how busy the
        // window's thread is. A window that no longer exists counts as answering: the idle span
        // then runs on and ends the wait after nIdleMs instead of holding it until nMaxMs.
        const bool bAnswered = SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &nResult) != 0 ||
                               GetLastError() == ERROR_INVALID_WINDOW_HANDLE;
        const DWORD nNow = GetTickCount();
        // A slow round restarts the idle span. With nIdleMs at 15000, an answer that takes 400 ms
        // after 14 quiet seconds adds 400 to nBusy, and another 15 seconds of prompt answers are
        // needed before the wait gives up as "missing".
        if (!bAnswered || nNow - nAsked > 250) {
            nBusy += nNow - nAsked;
            nPromptSince = nNow;
        } else if (nNow - nPromptSince >= nIdleMs) {
            const std::string why = "missing: the window's thread answered promptly for " + std::to_string(nIdleMs) +
                                    " ms on end (busy " + std::to_string(nBusy) + " ms of " +
                                    std::to_string(nNow - nStart) + " ms)";
            ReportGaveUp(("the window's answer (" + why + ")").c_str(), nIdleBase, lpFile, nLine);
            if (lpWhy) *lpWhy = why;
            return false;
        }
        // The overall limit holds however busy the thread is; without it a thread that never
        // becomes prompt would keep the loop going forever.
        if (nNow - nStart >= nMaxMs) {
            const std::string why = "too slow: the window's thread was busy " + std::to_string(nBusy) + " ms of the " +
                                    std::to_string(nMaxMs) + " ms waited";
            ReportGaveUp(("the window's answer (" + why + ")").c_str(), nMaxBase, lpFile, nLine);
            if (lpWhy) *lpWhy = why;
            return false;
        }
        PumpSlice(20);
    }
}

bool BringToFront(HWND hWnd, DWORD nMs, const char* lpFile, int nLine)
{
    const DWORD nBase = nMs;
    nMs = ScaledMs(nMs);
    auto fnGiveUp = [&] {
        ReportGaveUp("the window to come to the front", nBase, lpFile, nLine);
        return false;
    };
    const DWORD nStart = GetTickCount();
    DWORD nAsked = 0;
    bool bAsked = false;
    for (;;) {
        // A window that is destroyed meanwhile ends the wait at once, without a timeout report,
        // since no limit was reached.
        if (!IsWindow(hWnd)) return false;
        // The first request goes out immediately and later ones at least 250 ms apart, and none is
        // made while the window already is in front.
        if (GetForegroundWindow() != hWnd && (!bAsked || GetTickCount() - nAsked >= 250)) {
            SetForegroundWindow(hWnd);
            nAsked = GetTickCount();
            bAsked = true;
        }
        const DWORD nSpent = GetTickCount() - nStart;
        // This check must come before the subtraction below: both values are unsigned, so a spent
        // time above nMs would wrap to a huge timeout. Past it, at least 1 ms is left for the
        // message.
        if (nSpent >= nMs) return fnGiveUp();
        DWORD_PTR nResult = 0;
        if (SendMessageTimeoutA(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, nMs - nSpent, &nResult) &&
            GetForegroundWindow() == hWnd) {
            // The activation settles (the focus inside the window, tool windows the program is
            // still making) before the input that follows; the window must still be in front then.
            PumpFor(300);
            if (GetForegroundWindow() == hWnd) return true;
            // The front was lost while settling, so the next round may ask again without waiting
            // out the 250 ms.
            bAsked = false;
            continue;
        }
        if (GetTickCount() - nStart >= nMs) return fnGiveUp();
        PumpSlice(20);
    }
}

FILESTAMP StampOf(const std::string& path)
{
    FILESTAMP stamp;
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    // A file that is missing or cannot be queried gives the default stamp with bExists false, so
    // its later creation shows as a change.
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return stamp;
    stamp.bExists = true;
    // The high half is widened to 64 bits before the shift, since shifting a 32-bit value by 32 is
    // undefined. A high part of 1 and a low part of 5 give 4294967301.
    stamp.nSize = (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
    stamp.nWriteTime = (uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) | data.ftLastWriteTime.dwLowDateTime;
    return stamp;
}

namespace {

// How often WaitForWrite asks again after a change whose first reading did not hold.
constexpr DWORD kAskAgainMs = 100;

}  // namespace

bool WaitForWrite(const std::string& path, FILESTAMP& stamp, const std::function<bool()>& fnDone, DWORD nMs,
                  const char* lpFile, int nLine)
{
    // Both variables live outside the condition, which runs many times during one wait: they
    // remember that a change was seen and when fnDone was last asked.
    bool bChanged = false;
    DWORD nAskedAt = 0;
    return WaitFor(
        ("a write of " + path).c_str(),
        [&] {
            const FILESTAMP now = StampOf(path);
            // A new stamp leads straight to fnDone. With an unchanged stamp the condition fails
            // until a first change was seen, and afterwards until 100 ms have passed since the
            // last question: asked at 0 ms without success, it is asked again from 100 ms on, not
            // at 20 or 40. A deletion changes the stamp too, so fnDone has to cope with a missing
            // file.
            if (!(now == stamp)) {
                stamp = now;
                bChanged = true;
            } else if (!bChanged || GetTickCount() - nAskedAt < kAskAgainMs) {
                return false;
            }
            nAskedAt = GetTickCount();
            return fnDone();
        },
        nMs, lpFile, nLine);
}

// ---- controls ----

HWND SheetTabs(HWND hSheet) { return reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETTABCONTROL, 0, 0)); }

int SheetTabCount(HWND hSheet)
{
    HWND hTabs = SheetTabs(hSheet);
    return hTabs ? static_cast<int>(SendBounded(hTabs, TCM_GETITEMCOUNT, 0, 0)) : 0;
}

HWND SheetPage(HWND hSheet, int nIndex)
{
    return reinterpret_cast<HWND>(SendBounded(hSheet, PSM_INDEXTOHWND, static_cast<WPARAM>(nIndex), 0));
}

bool SelectSheetTab(HWND hSheet, int nIndex)
{
    HWND hTabs = SheetTabs(hSheet);
    if (!hTabs) return false;
    // TCM_SETCURSEL only moves the tab control's highlight and sends the sheet no notification, so
    // the sheet is told separately to change its page.
    SendBounded(hTabs, TCM_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    SendBounded(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    HWND hPage = SheetPage(hSheet, nIndex);
    // The outcome is read back because a sheet can refuse to leave its current page. The test for
    // a null hPage matters: two null handles would otherwise compare equal and pass for a match.
    return hPage && reinterpret_cast<HWND>(SendBounded(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)) == hPage &&
           SendBounded(hTabs, TCM_GETCURSEL, 0, 0) == nIndex;
}

HWND FindControl(HWND hDlg, int nId)
{
    if (!hDlg) return nullptr;
    // GetDlgItem looks only at direct children, so this finds the sheet's own buttons or a plain
    // dialog's controls; those on a page need the searches below.
    if (HWND h = GetDlgItem(hDlg, nId)) return h;
    // The pages of a sheet: the current one first (pages may share ids).
    if (HWND hPage = reinterpret_cast<HWND>(SendBounded(hDlg, PSM_GETCURRENTPAGEHWND, 0, 0)))
        if (HWND h = GetDlgItem(hPage, nId)) return h;
    for (HWND hPage : ChildDialogs(hDlg))
        if (HWND h = GetDlgItem(hPage, nId)) return h;
    return nullptr;
}

std::string ControlText(HWND hWnd)
{
    if (!hWnd) return "<no control>";
    return ReadText(hWnd, WM_GETTEXT, 0, WM_GETTEXTLENGTH);
}

int ButtonCheck(HWND hWnd) { return static_cast<int>(SendBounded(hWnd, BM_GETCHECK, 0, 0)); }
// Gives -1 when no row is selected, as ListSelection does.
int ComboSelection(HWND hWnd) { return static_cast<int>(SendBounded(hWnd, CB_GETCURSEL, 0, 0)); }
int ComboCount(HWND hWnd) { return static_cast<int>(SendBounded(hWnd, CB_GETCOUNT, 0, 0)); }

std::string ComboRowText(HWND hWnd, int nRow)
{
    return ReadText(hWnd, CB_GETLBTEXT, static_cast<WPARAM>(nRow), CB_GETLBTEXTLEN);
}

std::vector<std::string> ComboRows(HWND hWnd)
{
    std::vector<std::string> v;
    for (int i = 0, n = ComboCount(hWnd); i < n; i++) v.push_back(ComboRowText(hWnd, i));
    return v;
}

int ListCount(HWND hWnd) { return static_cast<int>(SendBounded(hWnd, LB_GETCOUNT, 0, 0)); }
int ListSelection(HWND hWnd) { return static_cast<int>(SendBounded(hWnd, LB_GETCURSEL, 0, 0)); }
// LB_GETSEL answers a positive value for a selected row, 0 for an unselected one and -1 for a row
// that does not exist; comparing with > 0 makes the last one false as well.
bool ListRowSelected(HWND hWnd, int nRow) { return SendBounded(hWnd, LB_GETSEL, static_cast<WPARAM>(nRow), 0) > 0; }

std::string ListRowText(HWND hWnd, int nRow)
{
    return ReadText(hWnd, LB_GETTEXT, static_cast<WPARAM>(nRow), LB_GETTEXTLEN);
}

bool SetControlText(HWND hWnd, const std::string& text)
{
    bool bAnswered = false;
    const std::wstring wide = ToWide(text);
    // The wide string has to outlive the call, which it does because the message is sent and
    // waited for rather than posted.
    const LRESULT r = SendBoundedW(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), &bAnswered);
    return bAnswered && r != 0;
}

namespace {

// Selecting by message does not make the control notify its parent, so the notification is sent
// here by hand, with the control's id in the low word, nCode in the high word and the control's
// handle in lParam, as the control would send it.
bool SelectRow(HWND hWnd, UINT nSelect, int nCode, int nRow)
{
    if (!hWnd) return false;
    bool bAnswered = false;
    const LRESULT r = SendBounded(hWnd, nSelect, static_cast<WPARAM>(nRow), 0, &bAnswered);
    // Both tests are needed: an unanswered message reads as 0, which would look like success for
    // row 0, and an answered one for a row out of range gives -1.
    if (!bAnswered || r != nRow) return false;
    const int nId = GetDlgCtrlID(hWnd);
    SendBounded(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(nId, nCode), reinterpret_cast<LPARAM>(hWnd), &bAnswered);
    return bAnswered;
}

}  // namespace

bool SelectComboRow(HWND hWnd, int nRow) { return SelectRow(hWnd, CB_SETCURSEL, CBN_SELCHANGE, nRow); }

bool SelectListRow(HWND hWnd, int nRow)
{
    if (!hWnd) return false;
    // LB_SETCURSEL works only on single-selection lists, so the style decides which way is taken.
    if (!(GetWindowLongA(hWnd, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)))
        return SelectRow(hWnd, LB_SETCURSEL, LBN_SELCHANGE, nRow);
    // A list of several selections: only that row selected, with the caret on it.
    bool bAnswered = false;
    // Row -1 addresses the whole list, which clears earlier selections before the one row is set.
    SendBounded(hWnd, LB_SETSEL, FALSE, -1, &bAnswered);
    if (!bAnswered || SendBounded(hWnd, LB_SETSEL, TRUE, nRow) == LB_ERR) return false;
    SendBounded(hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), FALSE);
    const int nId = GetDlgCtrlID(hWnd);
    SendBounded(GetParent(hWnd), WM_COMMAND, MAKEWPARAM(nId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hWnd),
                &bAnswered);
    return bAnswered;
}

// The null test keeps the message from going astray: PostMessage with a null window posts to the
// calling thread's own queue and reports success. A true result means only that the message was
// queued, not that the click was handled.
bool PostClick(HWND hButton) { return hButton && PostMessageA(hButton, BM_CLICK, 0, 0); }

bool PostCommand(HWND hWnd, int nId)
{
    // A zero high word and a zero lParam are what a menu choice carries, so the window handles the
    // id like one picked from its menu.
    return hWnd && PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0);
}

bool SendCommand(HWND hWnd, int nId)
{
    bool bAnswered = false;
    // With a null window nothing is sent and bAnswered keeps its false.
    if (hWnd) SendBounded(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0, &bAnswered);
    return bAnswered;
}

std::string StatusBarText(HANDLE hProcess, HWND hWnd)
{
    HWND hStatus = FindWindowExA(hWnd, nullptr, STATUSCLASSNAMEA, nullptr);
    if (!hStatus) return "<no status bar>";
    void* lpRemote = VirtualAllocEx(hProcess, nullptr, 256, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!lpRemote) return "<no buffer>";
    SendMessageA(hStatus, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(lpRemote));
    char sz[256] = "";
    SIZE_T nRead = 0;
    // Freshly committed memory is zeroed, and at most 255 of the 256 bytes are copied, so sz
    // always ends in a zero even if the read fails.
    ReadProcessMemory(hProcess, lpRemote, sz, sizeof sz - 1, &nRead);
    VirtualFreeEx(hProcess, lpRemote, 0, MEM_RELEASE);
    return sz;
}

void MouseClickAt(int x, int y, bool bRight, bool bDouble)
{
    if (bDouble)
        DoubleClick(x, y, bRight);
    else
        Click(x, y, bRight);
}

// ---- the process ----

cEditorDriver::cEditorDriver(std::string project, std::string program)
    : m_project(std::move(project)), m_program(program.empty() ? ProgramBesideTest("Editor.exe") : std::move(program))
{
}

cEditorDriver::~cEditorDriver() { End(); }

bool cEditorDriver::Start()
{
    // An earlier run is ended first, because m_pi holds one process and its handles would be
    // overwritten.
    End();
    m_bStarted = StartProgramIn(m_program, m_project, m_pi);
    return m_bStarted;
}

bool cEditorDriver::Running() const { return m_bStarted && IsRunning(m_pi.hProcess); }

void cEditorDriver::End()
{
    // The flag makes a repeated End harmless, which matters because a failed wait, Start and the
    // destructor all call it.
    if (!m_bStarted) return;
    EndStartedProgram(m_pi);
    m_bStarted = false;
}

int cEditorDriver::WaitExit(DWORD nMs, const char* lpFile, int nLine)
{
    // Gives -1 also when nothing was started, before the handle is touched.
    if (!m_bStarted) return -1;
    return WaitExitCode(m_pi.hProcess, nMs, lpFile, nLine);
}

HWND cEditorDriver::FindWindowByCaption(const std::string& caption) const
{
    if (!m_bStarted) return nullptr;
    for (HWND h : ProcessWindows(Pid(), nullptr))
        if (IsWindowVisible(h) && WindowText(h) == caption) return h;
    return nullptr;
}

HWND cEditorDriver::WaitForWindowOrReport(const std::string& caption, DWORD nMs, std::string* lpReport,
                                          const char* lpFile, int nLine)
{
    const DWORD nStart = GetTickCount();
    for (;;) {
        if (HWND h = FindWindowByCaption(caption)) return h;
        // Ends early when the process is gone, since no window can appear any more. The window is
        // looked for before this check, so it gets at least one look even with nMs at 0.
        if (!Running() || GetTickCount() - nStart >= ScaledMs(nMs)) break;
        PumpSlice(20);
    }
    if (Running()) ReportGaveUp(("the window \"" + caption + "\"").c_str(), nMs, lpFile, nLine);
    const std::string what = Running() ? "no window \"" + caption + "\" in time"
                                       : "the Editor is not running while waiting for \"" + caption + "\"";
    // The report must be made before End, which clears m_bStarted and takes away the windows that
    // the report lists.
    if (lpReport) *lpReport = TimeoutReport(what);
    End();
    return nullptr;
}

HWND cEditorDriver::WaitForWindow(const std::string& caption, DWORD nMs, const char* lpFile, int nLine)
{
    std::string report;
    HWND h = WaitForWindowOrReport(caption, nMs, &report, lpFile, nLine);
    if (!h) ADD_FAILURE() << report;
    return h;
}

std::string cEditorDriver::TimeoutReport(const std::string& what) const
{
    std::string report = what + "\nthe Editor's windows:\n";
    // Without a started process there is no process or thread id to describe, but the log is still
    // added if the project has one.
    report += m_bStarted ? DescribeProcessWindows(Pid()) + DescribeInputState(m_pi.dwThreadId) : "(not started)\n";
    const std::string log = m_project + "\\Report_Editor.txt";
    report += FileExists(log) ? "Report_Editor.txt:\n" + ReadFileBytes(log) : "no Report_Editor.txt\n";
    return report;
}

std::string cEditorDriver::TabLabel(HWND hSheet, int nIndex) const
{
    HWND hTabs = SheetTabs(hSheet);
    if (!hTabs || !m_bStarted) return "<no tabs>";
    constexpr size_t kText = 256;
    // One block in the Editor: the item followed by its text buffer.
    char* lpRemote = static_cast<char*>(
        VirtualAllocEx(m_pi.hProcess, nullptr, sizeof(TCITEMA) + kText, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    if (!lpRemote) return "<no memory>";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    // The pointer is an address in the Editor's process, valid there and never followed here. The
    // item is copied byte for byte, so both programs must share the same TCITEMA layout and
    // pointer size.
    item.pszText = lpRemote + sizeof(TCITEMA);
    item.cchTextMax = static_cast<int>(kText);
    std::string label = "<unread>";
    SIZE_T n = 0;
    const char zero = 0;
    // Each step depends on the one before, and the label stays "<unread>" unless all of them
    // succeed, so a failure cannot be mistaken for an empty label.
    if (WriteProcessMemory(m_pi.hProcess, lpRemote, &item, sizeof item, &n) &&
        WriteProcessMemory(m_pi.hProcess, item.pszText, &zero, 1, &n) &&
        SendBounded(hTabs, TCM_GETITEMA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRemote))) {
        // The control may answer with a pointer of its own in the item instead of copying.
        TCITEMA got = {};
        char sz[kText] = "";
        // The item is read back first, and its pszText, wherever it points now, gives the address
        // of the text. Reading one byte less than sz holds keeps the final zero.
        if (ReadProcessMemory(m_pi.hProcess, lpRemote, &got, sizeof got, &n) &&
            ReadProcessMemory(m_pi.hProcess, got.pszText, sz, sizeof sz - 1, &n))
            label = sz;
    }
    VirtualFreeEx(m_pi.hProcess, lpRemote, 0, MEM_RELEASE);
    return label;
}

RECT cEditorDriver::TabRect(HWND hSheet, int nIndex) const
{
    RECT rc = {};
    HWND hTabs = SheetTabs(hSheet);
    if (!hTabs || !m_bStarted) return rc;
    void* lpRemote = VirtualAllocEx(m_pi.hProcess, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!lpRemote) return rc;
    SIZE_T n = 0;
    RECT got = {};
    if (SendBounded(hTabs, TCM_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRemote)) &&
        ReadProcessMemory(m_pi.hProcess, lpRemote, &got, sizeof got, &n) && n == sizeof got) {
        // The control gives the rectangle in its own client coordinates. Passing it as two points
        // with a null target turns both corners into screen coordinates, which real mouse input
        // needs.
        MapWindowPoints(hTabs, nullptr, reinterpret_cast<POINT*>(&got), 2);
        rc = got;
    }
    VirtualFreeEx(m_pi.hProcess, lpRemote, 0, MEM_RELEASE);
    return rc;
}
