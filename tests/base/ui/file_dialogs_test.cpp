// The real open and save dialogs, answered from a second thread as a user would: the name typed
// into the dialog's name box, then OK or Cancel; the dialog's own questions answered too.
#include "base/file_dialog_text.h"
#include "base/fs.h"
#include "base/paths.h"
#include "base/ui/file_dialogs.h"
#include "tests/support/process_support.h"

#include <commctrl.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <vector>

namespace {

// Any single wait of the driver, on a quiet machine (the waits stretch it: test_waits.h); a failing
// test cancels after it.
constexpr DWORD kWaitMs = 20000;

const char kOpenTitle[] = "Open a test stage";
const char kSaveTitle[] = "Save a test stage";
const char kExt[] = "stg4_420";

std::string CurrentFolder()
{
    char sz[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof(sz), sz);
    return sz;
}

// ---- the driver's view of the dialog (runs on the driver thread) ----

struct FINDDLG {
    HWND hOwner;
    const char* lpTitle;  // null: any title
    HWND hFound;
};

// The visible dialog owned by hOwner with that title (any title when lpTitle is null).
HWND FindOwnedDialog(HWND hOwner, const char* lpTitle)
{
    FINDDLG find = {hOwner, lpTitle, nullptr};
    EnumWindows(
        [](HWND h, LPARAM l) -> BOOL {
            FINDDLG* f = reinterpret_cast<FINDDLG*>(l);
            char szClass[32] = "";
            GetClassNameA(h, szClass, sizeof(szClass));
            if (strcmp(szClass, "#32770") != 0 || !IsWindowVisible(h) || GetWindow(h, GW_OWNER) != f->hOwner)
                return TRUE;
            if (f->lpTitle && WindowText(h) != f->lpTitle) return TRUE;
            f->hFound = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

HWND WaitOwnedDialog(HWND hOwner, const char* lpTitle, const char* lpFile = __builtin_FILE(),
                     int nLine = __builtin_LINE())
{
    HWND hFound = nullptr;
    const std::string what = std::string("a dialog titled ") + (lpTitle ? lpTitle : "(any)") + " over its owner";
    WaitFor(what.c_str(), [&] { return (hFound = FindOwnedDialog(hOwner, lpTitle)) != nullptr; }, kWaitMs, lpFile,
            nLine);
    return hFound;
}

// The text of the item selected in the folder browser's tree; "" before it has one.
std::string SelectedFolderText(HWND hDlg)
{
    HWND hTree = nullptr;
    EnumChildWindows(
        hDlg,
        [](HWND h, LPARAM l) -> BOOL {
            char szClass[32] = "";
            GetClassNameA(h, szClass, sizeof szClass);
            if (std::strcmp(szClass, WC_TREEVIEWA) != 0) return TRUE;
            *reinterpret_cast<HWND*>(l) = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&hTree));
    if (!hTree) return "";
    const auto hItem = reinterpret_cast<HTREEITEM>(SendMessageA(hTree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!hItem) return "";
    char szText[MAX_PATH] = "";
    TVITEMA item = {};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = szText;
    item.cchTextMax = sizeof szText;
    SendMessageA(hTree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return szText;
}

// The dialog's file name box: the explorer-style combo box (cmb13) or the plain edit (edt1).
HWND NameBox(HWND hDlg)
{
    HWND h = GetDlgItem(hDlg, cmb13);
    return h ? h : GetDlgItem(hDlg, edt1);
}

std::string NameText(HWND hDlg)
{
    char sz[PATH_BUF] = "";
    SendMessageA(NameBox(hDlg), WM_GETTEXT, sizeof(sz), reinterpret_cast<LPARAM>(sz));
    return sz;
}

void TypeName(HWND hDlg, const char* lpName)
{
    SendMessageA(NameBox(hDlg), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpName));
}

// A button of the dialog as a click on it would.
void Press(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, nId)));
}

bool WaitGone(HWND h, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
{
    return WaitFor("the dialog to close", [&] { return !IsWindow(h) || !IsWindowVisible(h); }, kWaitMs, lpFile, nLine);
}

// Drives one dialog from a second thread: finds it by its title among the owner's windows, runs
// the script on it, and makes sure it closes: a dialog that is still open after the script (or
// one that never showed the title) is cancelled, with its questions, so no test hangs.
class cDialogDriver {
public:
    bool m_bFound = false;     // the dialog with the title was seen
    bool m_bClosed = false;    // it closed by the script's own answer
    std::function<void(HWND)> m_fnScript;

    cDialogDriver(HWND hOwner, const char* lpTitle, std::function<void(HWND)> fnScript)
        : m_fnScript(std::move(fnScript)), m_hOwner(hOwner), m_strTitle(lpTitle)
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~cDialogDriver() { Join(); }
    void Join()
    {
        if (m_thread.joinable()) m_thread.join();
    }

private:
    HWND m_hOwner;
    std::string m_strTitle;
    std::thread m_thread;

    void Run()
    {
        HWND hDlg = WaitOwnedDialog(m_hOwner, m_strTitle.c_str());
        m_bFound = hDlg != nullptr;
        if (hDlg) {
            m_fnScript(hDlg);
            m_bClosed = WaitGone(hDlg);
        }
        // Watchdog: whatever still shows over the owner is cancelled.
        for (int i = 0; i < 20; i++) {
            HWND hLeft = FindOwnedDialog(m_hOwner, nullptr);
            if (!hLeft) break;
            while (HWND hBox = FindOwnedDialog(hLeft, nullptr)) {
                Press(hBox, IDCANCEL);
                Press(hBox, IDOK);
                WaitGone(hBox);
            }
            Press(hLeft, IDCANCEL);
            WaitGone(hLeft);
        }
    }
};

// Confirms the name and answers the question the dialog asks about it (the box it owns) with
// nAnswer; false when no question came.
bool ConfirmAndAnswer(HWND hDlg, int nAnswer)
{
    Press(hDlg, IDOK);
    HWND hBox = WaitOwnedDialog(hDlg, nullptr);
    if (!hBox) return false;
    Press(hBox, nAnswer);
    return WaitGone(hBox);
}

// ---- the fixture: a project folder with a few stages, made the current folder ----

class FileDialogs : public ::testing::Test {
protected:
    std::string m_strOldFolder, m_strProject, m_strStages;
    HWND m_hOwner = nullptr;
    std::string m_strFilter = MakeFileFilter("StageFile ( *.stg4_* )", "*.stg4_*");

    void SetUp() override
    {
        m_strOldFolder = CurrentFolder();
        char szTemp[MAX_PATH] = "";
        GetTempPathA(sizeof(szTemp), szTemp);
        m_strProject = std::string(szTemp) + "ts_file_dialogs_" + std::to_string(GetCurrentProcessId());
        RemoveDirectoryTree(m_strProject);
        ASSERT_TRUE(CreateDirectoryA(m_strProject.c_str(), nullptr));
        ASSERT_TRUE(SetCurrentDirectoryA(m_strProject.c_str()));
        m_strProject = CurrentFolder();  // the platform's spelling of it
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\stg4", nullptr);
        m_strStages = m_strProject + "\\data\\stg4";
        for (const char* lpName : {"a.stg4_420", "b.stg4_420", "my stage.stg4_420"}) WriteStage(lpName, "stage");
        m_hOwner = CreateWindowExA(0, "STATIC", "file dialog owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300,
                                   200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(m_hOwner, nullptr);
    }

    void TearDown() override
    {
        if (m_hOwner) DestroyWindow(m_hOwner);
        SetCurrentDirectoryA(m_strOldFolder.c_str());
        RemoveDirectoryTree(m_strProject);
    }

    void WriteStage(const char* lpName, const char* lpText)
    {
        FILE* f = fopen((m_strStages + "\\" + lpName).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(lpText, f);
        fclose(f);
    }

    std::string Stage(const char* lpName) const { return m_strStages + "\\" + lpName; }

    // The open dialog answered by the script; the result, buffer and list for the checks.
    int Open(char* lpBuffer, DWORD nSize, int bMulti, std::list<std::string>* lpFiles,
             const std::function<void(HWND)>& fnScript, bool* pbClosedByScript = nullptr)
    {
        cDialogDriver driver(m_hOwner, kOpenTitle, fnScript);
        const int nResult =
            OpenFileDialog(m_hOwner, lpBuffer, nSize, "data\\stg4", kOpenTitle, m_strFilter.c_str(), kExt, bMulti,
                           lpFiles);
        driver.Join();
        EXPECT_TRUE(driver.m_bFound) << "the open dialog with its title did not show";
        if (pbClosedByScript) *pbClosedByScript = driver.m_bClosed;
        EXPECT_EQ(CurrentFolder(), m_strProject);  // the dialog leaves the current folder as it was
        return nResult;
    }

    int Save(char* lpBuffer, int bKeepName, const std::function<void(HWND)>& fnScript)
    {
        cDialogDriver driver(m_hOwner, kSaveTitle, fnScript);
        const int nResult =
            SaveFileDialog(m_hOwner, lpBuffer, "data\\stg4\\", kSaveTitle, m_strFilter.c_str(), kExt, bKeepName);
        driver.Join();
        EXPECT_TRUE(driver.m_bFound) << "the save dialog with its title did not show";
        EXPECT_EQ(CurrentFolder(), m_strProject);
        return nResult;
    }
};

TEST_F(FileDialogs, OpenChoosesAnExistingFile)
{
    struct CASE {
        const char* lpTyped;
        const char* lpName;
    } cases[] = {{"a.stg4_420", "a.stg4_420"}, {"my stage.stg4_420", "my stage.stg4_420"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        char szPath[PATH_BUF] = "stale";
        std::list<std::string> files;
        const int nResult = Open(szPath, sizeof(szPath), 0, &files, [&](HWND hDlg) {
            TypeName(hDlg, c.lpTyped);
            Press(hDlg, IDOK);
        });
        ASSERT_EQ(nResult, 1);
        EXPECT_EQ(std::string(szPath), Stage(c.lpName));
        EXPECT_EQ(files, std::list<std::string>{Stage(c.lpName)});
        ASSERT_EQ(MakeRelativePath(szPath), 1);
        EXPECT_EQ(std::string(szPath), std::string(".\\data\\stg4\\") + c.lpName);
    }
}

TEST_F(FileDialogs, OpenCancelledOrRefused)
{
    // Cancelled: 0, the buffer cleared, nothing listed.
    char szPath[PATH_BUF] = "stale";
    std::list<std::string> files;
    EXPECT_EQ(Open(szPath, sizeof(szPath), 0, &files, [](HWND hDlg) { Press(hDlg, IDCANCEL); }), 0);
    EXPECT_STREQ(szPath, "");
    EXPECT_TRUE(files.empty());

    // A missing file is refused with a word from the dialog, which stays open; then cancelled.
    bool bAsked = false, bStayed = false, bClosed = false;
    std::strcpy(szPath, "stale");
    const int nResult = Open(
        szPath, sizeof(szPath), 0, &files,
        [&](HWND hDlg) {
            TypeName(hDlg, "missing.stg4_420");
            bAsked = ConfirmAndAnswer(hDlg, IDOK);
            bStayed = IsWindow(hDlg) && IsWindowVisible(hDlg);
            Press(hDlg, IDCANCEL);
        },
        &bClosed);
    EXPECT_TRUE(bAsked) << "no question about the missing file";
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(bClosed);
    EXPECT_EQ(nResult, 0);
    EXPECT_STREQ(szPath, "");
    EXPECT_TRUE(files.empty());
}

TEST_F(FileDialogs, OpenSeveralFiles)
{
    char szBuffer[4 * PATH_BUF] = "";
    std::list<std::string> files;
    const int nResult = Open(szBuffer, sizeof(szBuffer), 1, &files, [](HWND hDlg) {
        TypeName(hDlg, "\"a.stg4_420\" \"my stage.stg4_420\"");
        Press(hDlg, IDOK);
    });
    ASSERT_EQ(nResult, 1);
    files.sort();
    EXPECT_EQ(files, (std::list<std::string>{Stage("a.stg4_420"), Stage("my stage.stg4_420")}));
    // The answer itself is the folder followed by the names.
    EXPECT_EQ(std::string(szBuffer), m_strStages);
}

TEST_F(FileDialogs, SaveProposesAndCancels)
{
    // Keep-name: the buffer's name is proposed, and a cancel leaves the buffer as it was.
    char szPath[PATH_BUF] = "proposal.stg4_420";
    std::string proposed = "unread";
    EXPECT_EQ(Save(szPath, 1,
                   [&](HWND hDlg) {
                       proposed = NameText(hDlg);
                       Press(hDlg, IDCANCEL);
                   }),
              0);
    EXPECT_EQ(proposed, "proposal.stg4_420");
    EXPECT_STREQ(szPath, "proposal.stg4_420");

    // Without it the name box starts empty and the buffer is cleared.
    proposed = "unread";
    EXPECT_EQ(Save(szPath, 0,
                   [&](HWND hDlg) {
                       proposed = NameText(hDlg);
                       Press(hDlg, IDCANCEL);
                   }),
              0);
    EXPECT_EQ(proposed, "");
    EXPECT_STREQ(szPath, "");
}

TEST_F(FileDialogs, SaveNewNamesGetTheDefaultExtension)
{
    struct CASE {
        const char* lpTyped;
        const char* lpName;
    } cases[] = {{"fresh", "fresh.stg4_420"}, {"my new stage", "my new stage.stg4_420"},
                 {"other.stg4_419", "other.stg4_419"}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpTyped);
        char szPath[PATH_BUF] = "";
        const int nResult = Save(szPath, 1, [&](HWND hDlg) {
            TypeName(hDlg, c.lpTyped);
            Press(hDlg, IDOK);
        });
        ASSERT_EQ(nResult, 1);
        EXPECT_EQ(std::string(szPath), Stage(c.lpName));
    }
}

TEST_F(FileDialogs, SaveOverAnExistingFileAsks)
{
    char szPath[PATH_BUF] = "a.stg4_420";
    bool bFirstAsked = false, bStayed = false, bSecondAsked = false;
    const int nResult = Save(szPath, 1, [&](HWND hDlg) {
        // No: the dialog stays for another name; then Yes replaces.
        bFirstAsked = ConfirmAndAnswer(hDlg, IDNO);
        bStayed = IsWindow(hDlg) && IsWindowVisible(hDlg);
        bSecondAsked = ConfirmAndAnswer(hDlg, IDYES);
    });
    EXPECT_TRUE(bFirstAsked) << "no question before replacing the file";
    EXPECT_TRUE(bStayed);
    EXPECT_TRUE(bSecondAsked);
    ASSERT_EQ(nResult, 1);
    EXPECT_EQ(std::string(szPath), Stage("a.stg4_420"));
}

// The display hook runs around every dialog, confirmed or cancelled, and its answer installs the
// empty hook procedure (the dialog still works with it).
int s_nBefore = 0, s_nAfter = 0;
bool s_bWantHook = false;

TEST_F(FileDialogs, DisplayHookBracketsEachDialog)
{
    const FILEDIALOGDISPLAY saved = g_FileDialogDisplay;
    g_FileDialogDisplay = {[] {
                               s_nBefore++;
                               return s_bWantHook;
                           },
                           [] { s_nAfter++; }};
    for (bool bHook : {false, true}) {
        SCOPED_TRACE(bHook ? "with the hook procedure" : "without");
        s_bWantHook = bHook;
        s_nBefore = s_nAfter = 0;
        char szPath[PATH_BUF] = "";
        EXPECT_EQ(Open(szPath, sizeof(szPath), 0, nullptr,
                       [](HWND hDlg) {
                           TypeName(hDlg, "b.stg4_420");
                           Press(hDlg, IDOK);
                       }),
                  1);
        EXPECT_EQ(std::string(szPath), Stage("b.stg4_420"));
        EXPECT_EQ(Save(szPath, 0, [](HWND hDlg) { Press(hDlg, IDCANCEL); }), 0);
        EXPECT_EQ(s_nBefore, 2);
        EXPECT_EQ(s_nAfter, 2);
    }
    g_FileDialogDisplay = saved;
}

// Lists the folder and each folder above it once. The folder browser walks to its start folder
// matching each folder's entry, last access time included, as read before and as read again; a
// folder written since it was last read gets a new access time on its first listing, so a walk
// over just-made folders misses when that listing falls into a new two-second step.
void ReadFoldersUpFrom(std::string strPath)
{
    for (;;) {
        WIN32_FIND_DATAA data;
        const HANDLE hFind = FindFirstFileA((strPath + (strPath.back() == '\\' ? "*" : "\\*")).c_str(), &data);
        if (hFind != INVALID_HANDLE_VALUE) {
            while (FindNextFileA(hFind, &data)) {
            }
            FindClose(hFind);
        }
        const size_t nCut = strPath.find_last_of('\\');
        if (nCut == std::string::npos || strPath.size() <= 3) return;
        strPath.resize(nCut == 2 ? 3 : nCut);  // from a folder of the drive up to the drive's root
    }
}

// The folder browser opens at the start folder (made a full path) with its title: OK gives that
// folder, Cancel nothing.
TEST_F(FileDialogs, BrowseFolderStartsAtTheFolder)
{
    const char kTitle[] = "Choose the output folder";
    ReadFoldersUpFrom(m_strStages);
    for (const bool bOk : {true, false}) {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        char szPath[PATH_BUF] = "left over";
        bool bFound = false, bTitled = false;
        std::thread driver([&] {
            HWND hDlg = WaitOwnedDialog(m_hOwner, nullptr);
            bFound = hDlg != nullptr;
            if (!hDlg) return;
            // The start folder is selected once the dialog has initialised (later on a loaded machine).
            WaitFor("the folder browser to select stg4", [&] { return SelectedFolderText(hDlg) == "stg4"; }, kWaitMs);
            EnumChildWindows(
                hDlg,
                [](HWND h, LPARAM l) -> BOOL {
                    if (WindowText(h) != "Choose the output folder") return TRUE;
                    *reinterpret_cast<bool*>(l) = true;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&bTitled));
            Press(hDlg, bOk ? IDOK : IDCANCEL);
            WaitGone(hDlg);
        });
        const int nResult = BrowseFolderDialog(m_hOwner, szPath, "data\\stg4", kTitle);
        driver.join();
        EXPECT_TRUE(bFound);
        EXPECT_TRUE(bTitled);
        EXPECT_EQ(nResult, bOk ? 1 : 0);
        EXPECT_EQ(std::string(szPath), bOk ? m_strStages : "");
        EXPECT_EQ(CurrentFolder(), m_strProject);
    }
}

}  // namespace
