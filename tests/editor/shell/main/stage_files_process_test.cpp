// Stage files in the real Editor through its real file dialogs, answered by typing: open, a file
// that does not load, the re-save of an older version's stage, the save prompt with a cancelled
// save dialog, a read-only stage file, and the stage palette files.
#include "editor/shell/editor_ids.h"
#include "model/record/version.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/main/editor_process_fixture.h"
#include "tests/editor/shell/main/file_dialog_input.h"

#include <commctrl.h>

#include <string>

namespace {

const char kDefaultFile[] = "data\\stg4\\Default.stg4_420";
const char kOpenTitle[] = "読み込むファイルの選択";
const char kSaveTitle[] = "保存先のファイルの選択";
enum { IDC_TOOLBAR = 124, IDC_VIEW = 1006 };

std::string StageTitle(const char* lpPath) { return std::string(kTitle) + "  " + lpPath; }

class StageFilesProcess : public EditorProcess {
protected:
    void SetUp() override
    {
        EditorProcess::SetUp();
        MakeData();
        HideToolWindowsInConfig();
        g_nDataVersion = DATA_VERSION_CURRENT;
        g_nModelSide = MODEL_EDITOR;
        ASSERT_EQ(m_stage.Load((m_dir / kDefaultFile).c_str()), 1);
    }

    // A copy of the default stage under another name and title.
    void WriteStage(const char* lpFile, const char* lpName)
    {
        cEdStage stage = m_stage;
        stage.m_strName = lpName;
        ASSERT_EQ(stage.Save((m_dir / lpFile).c_str()), 1);
    }

    static bool UndoEnabled(HWND hEditor)
    {
        const LRESULT n = SendMessageA(GetDlgItem(hEditor, IDC_TOOLBAR), TB_GETSTATE, IDM_UNDO, 0);
        return n != -1 && (n & TBSTATE_ENABLED) != 0;
    }
    // A right click picks up the block of a view cell and a left click paints it one cell to the
    // right: the stage is modified.
    static void Paint(HWND hEditor)
    {
        RECT view;
        GetWindowRect(GetDlgItem(hEditor, IDC_VIEW), &view);
        EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front";
        Click(view.left + 32 * 3 + 16, view.top + 32 * 13 + 16, true);
        Click(view.left + 32 * 4 + 16, view.top + 32 * 13 + 16, false);
    }
    static void CtrlKeyTo(HWND hEditor, char cKey)
    {
        EXPECT_TRUE(BringToFront(hEditor)) << "the stage editor did not come to the front";
        CtrlKey(cKey);
    }

    cEdStage m_stage;
};

TEST_F(StageFilesProcess, OpenByTypingAndAFileThatDoesNotLoad)
{
    WriteStage("data\\stg4\\Other.stg4_420", "other");
    WriteFileBytes(m_dir / "data\\stg4\\bad.stg4_420", "not a stage");
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;

    // A modified stage: Ctrl+O asks first, and Cancel keeps it without a dialog.
    Paint(s.hStageEditor);
    ASSERT_TRUE(WaitUntil([&] { return UndoEnabled(s.hStageEditor); })) << "the paint armed no undo";
    CtrlKeyTo(s.hStageEditor, 'O');
    MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージが変更された可能性があります。\n保存しますか？");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDCANCEL);
    EXPECT_EQ(WaitForFileDialog(e.Pid(), kOpenTitle, 1000), nullptr);
    EXPECT_TRUE(UndoEnabled(s.hStageEditor));

    // No: the open dialog in data\stg4, where the name alone finds the file.
    CtrlKeyTo(s.hStageEditor, 'O');
    box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDNO);
    HWND hDlg = WaitForFileDialog(e.Pid(), kOpenTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(FileTypeText(hDlg), "StageFile ( *.stg4_* )");
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "Other.stg4_420"));
    const std::string otherTitle = StageTitle(".\\data\\stg4\\Other.stg4_420");
    HWND hEditor = WaitForStageEditor(e, s.hFrame, otherTitle.c_str(), s.hStageEditor);
    ASSERT_NE(hEditor, nullptr) << "title: " << WindowText(FindStageEditor(e, s.hFrame));
    EXPECT_FALSE(UndoEnabled(hEditor));
    Paint(hEditor);
    EXPECT_TRUE(WaitUntil([&] { return UndoEnabled(hEditor); })) << "undo is armed for the opened stage";

    // A file that does not load (not a stage: damaged, and its head reads as a newer version): one
    // message, naming the file and the reason; the opened stage stays.
    CtrlKeyTo(hEditor, 'O');
    box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージが変更された可能性があります。\n保存しますか？");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDNO);
    hDlg = WaitForFileDialog(e.Pid(), kOpenTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "bad.stg4_420"));
    box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージファイル .\\data\\stg4\\bad.stg4_420 は破損しています。\n"
                        "バックアップファイルがないため、復旧できません。");
    EXPECT_EQ(box.caption, "エラー");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    box = WaitForMessageBox(e.Pid(), 3000, e.pi.hProcess);
    EXPECT_EQ(box.hWnd, nullptr) << "a second box: " << box.text;
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    EXPECT_TRUE(File("data\\stg4\\bad.stg4_420") == "not a stage");
    PumpFor(500);
    EXPECT_TRUE(IsRunning(e.pi.hProcess));
    EXPECT_EQ(WindowText(hEditor), otherTitle);
    EXPECT_FALSE(UndoEnabled(hEditor)) << "undo re-armed, its history gone";
    Paint(hEditor);
    EXPECT_TRUE(WaitUntil([&] { return UndoEnabled(hEditor); })) << "the paint armed no undo";
    // Still modified: closing asks.
    EXPECT_EQ(ExitByEscapeAsked(e, s.hFrame), 0);
}

TEST_F(StageFilesProcess, AnOlderVersionIsSavedUnderItsNameAndMovedAside)
{
    WriteStage("data\\stg4\\a.stg4_419", "old version");
    const std::string oldBytes = File("data\\stg4\\a.stg4_419");
    RememberStage(".\\data\\stg4\\a.stg4_419");
    STARTED s = StartToStageEditor(StageTitle(".\\data\\stg4\\a.stg4_419").c_str());
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    Paint(s.hStageEditor);

    // Closing: Yes to the stage's question, then the save dialog cancelled: the Editor stays.
    PostMessageA(s.hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "終了しますか？\n");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDYES);
    box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージが変更された可能性があります。\n保存しますか？");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDYES);
    HWND hDlg = WaitForFileDialog(e.Pid(), kSaveTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_TRUE(CancelFileDialog(hDlg));
    PumpFor(500);
    EXPECT_TRUE(IsRunning(e.pi.hProcess));
    EXPECT_FALSE(FileExists(m_dir / "data\\stg4\\a.stg4_420"));

    // Ctrl+S: the save dialog proposes the same name in the current version; Enter writes it and
    // moves the older file to data\stg4\old_ver\.
    CtrlKeyTo(s.hStageEditor, 'S');
    hDlg = WaitForFileDialog(e.Pid(), kSaveTitle);
    ASSERT_NE(hDlg, nullptr);
    const std::string proposed = FileNameText(hDlg);
    EXPECT_EQ(FileTypeText(hDlg), "StageFile ( *.stg4_420 )");
    EXPECT_EQ(proposed, "a.stg4_420");
    EXPECT_TRUE(BringToFront(hDlg)) << "the save dialog did not come to the front";
    PressKey(VK_RETURN);
    const std::string newTitle = StageTitle(".\\data\\stg4\\a.stg4_420");
    WaitUntil([&] { return WindowText(s.hStageEditor) == newTitle; });
    EXPECT_EQ(WindowText(s.hStageEditor), newTitle);
    cEdStage saved;
    EXPECT_EQ(saved.Load((m_dir / "data\\stg4\\a.stg4_420").c_str()), 1);
    EXPECT_FALSE(FileExists(m_dir / "data\\stg4\\a.stg4_419"));
    EXPECT_TRUE(File("data\\stg4\\old_ver\\a.stg4_419") == oldBytes);
    // Saved: the exit asks nothing more.
    EXPECT_EQ(ExitByEscape(e, s.hFrame), 0);
}

// A read-only stage file: Ctrl+S is refused with one message that names it, the file stays as it
// was on the disk (nothing left in data\work\ either), and the edit stays: closing asks.
TEST_F(StageFilesProcess, AReadOnlyStageFileIsRefusedWithOneMessage)
{
    WriteStage("data\\stg4\\ro.stg4_420", "read-only");
    const std::string path = m_dir / "data\\stg4\\ro.stg4_420";
    const std::string before = File("data\\stg4\\ro.stg4_420");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    RememberStage(".\\data\\stg4\\ro.stg4_420");
    STARTED s = StartToStageEditor(StageTitle(".\\data\\stg4\\ro.stg4_420").c_str());
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    Paint(s.hStageEditor);
    ASSERT_TRUE(WaitUntil([&] { return UndoEnabled(s.hStageEditor); })) << "the paint armed no undo";

    CtrlKeyTo(s.hStageEditor, 'S');
    MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージファイル .\\data\\stg4\\ro.stg4_420 の保存に失敗しました！");
    EXPECT_EQ(box.caption, "エラー");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    box = WaitForMessageBox(e.Pid(), 3000, e.pi.hProcess);
    EXPECT_EQ(box.hWnd, nullptr) << "a second box: " << box.text;
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    EXPECT_TRUE(File("data\\stg4\\ro.stg4_420") == before);
    EXPECT_NE(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA((m_dir / "data\\work\\*.stg4_*").c_str(), &fd);
    EXPECT_EQ(hFind, INVALID_HANDLE_VALUE) << "left in data\\work\\: " << fd.cFileName;
    if (hFind != INVALID_HANDLE_VALUE) FindClose(hFind);
    EXPECT_EQ(ExitByEscapeAsked(e, s.hFrame), 0);
    EXPECT_TRUE(File("data\\stg4\\ro.stg4_420") == before);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(StageFilesProcess, StagePaletteFiles)
{
    STARTED s = StartToStageEditor(kDefaultStageTitle);
    ASSERT_NE(s.hStageEditor, nullptr);
    EDITORPROC& e = *s.lpProc;
    // Saved under a name typed without its extension.
    PostMessageA(s.hStageEditor, WM_COMMAND, IDM_SAVE_STAGE_PALETTE, 0);
    HWND hDlg = WaitForFileDialog(e.Pid(), kSaveTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(FileTypeText(hDlg), "StagePaletteFile ( *.plt4 )");
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "mine"));
    ASSERT_TRUE(WaitForFile(m_dir / "data\\plt4\\mine.plt4"));
    cEdStage loaded = m_stage;
    loaded.m_vPalBlock.clear();
    ASSERT_EQ(loaded.LoadPalette((m_dir / "data\\plt4\\mine.plt4").c_str()), 1);
    EXPECT_TRUE(loaded.m_vPalBlock == m_stage.m_vPalBlock);
    EXPECT_TRUE(loaded.m_vPalChara == m_stage.m_vPalChara);
    EXPECT_TRUE(loaded.m_vPalItem == m_stage.m_vPalItem);

    // Loaded back: the stage editor comes again, the stage modified.
    PostMessageA(s.hStageEditor, WM_COMMAND, IDM_LOAD_STAGE_PALETTE, 0);
    hDlg = WaitForFileDialog(e.Pid(), kOpenTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "mine.plt4"));
    HWND hEditor = WaitForStageEditor(e, s.hFrame, kDefaultStageTitle, s.hStageEditor);
    ASSERT_NE(hEditor, nullptr);

    // A damaged file: a message, and the Editor runs on.
    const std::string bytes = File("data\\plt4\\mine.plt4");
    WriteFileBytes(m_dir / "data\\plt4\\cut.plt4", bytes.substr(0, bytes.size() / 2));
    PostMessageA(hEditor, WM_COMMAND, IDM_LOAD_STAGE_PALETTE, 0);
    hDlg = WaitForFileDialog(e.Pid(), kOpenTitle);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_TRUE(TypeIntoFileDialog(hDlg, "cut.plt4"));
    MSGBOXSEEN box = WaitForMessageBox(e.Pid(), kTimeoutMs, e.pi.hProcess);
    EXPECT_EQ(box.text, "ステージパレットファイル .\\data\\plt4\\cut.plt4 の読み込みに失敗しました！");
    if (box.hWnd) AnswerMessageBox(box.hWnd, IDOK);
    PumpFor(500);
    EXPECT_TRUE(IsRunning(e.pi.hProcess));
    EXPECT_EQ(FindStageEditor(e, s.hFrame), hEditor);
    // The loaded palette left the stage modified: the exit asks.
    EXPECT_EQ(ExitByEscapeAsked(e, s.hFrame), 0);
}

}  // namespace
