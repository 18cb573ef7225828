// The new stage dialog on our own template of editor.rc, run modally and driven from a timer
// inside its modal loop: what it shows of the configuration, the palette file's controls
// following the choice, the choosers, the question before the open stage is dropped, and what
// "OK" makes.
#include "base/fs.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/new_stage_dlg.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/reg_wnd.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// No file is written under this path. It only marks the open stage, so a test can tell whether
// m_strStagePath was kept.
const char kOpen[] = "data\\stg4\\open.stg4_420";
// SetUp saves the template under this name. Its version number is 420, which matters where a test
// types a lower one.
const char kTemplate[] = "data\\stg4\\tmpl.stg4_420";

// Returns null both when there is no instance and while m_bInitialized is still unset, so a caller
// polling for the dialog gets no handle too early.
HWND NewStageDlg()
{
    const cNewStageDlg* d = cNewStageDlg::s_lpInstance;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}

// A choice picked in the combo as the author does it (the selection and its notification).
void Pick(HWND hDlg, int nRow)
{
    // CB_SETCURSEL does not make the combo send CBN_SELCHANGE. Without the second message the
    // dialog would not learn of the new row and the file controls would keep their old state.
    SendDlgItemMessageA(hDlg, IDC_NEW_STAGE_PALETTE, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
    SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_NEW_STAGE_PALETTE, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDC_NEW_STAGE_PALETTE)));
}

void SetItemText(HWND hDlg, int nId, const char* lpText) { SetDlgItemTextA(hDlg, nId, lpText); }

// The palette file's edit and chooser: 1 both enabled, 0 both disabled, -1 one of each.
int FileControlsEnabled(HWND hDlg)
{
    // The two are read separately so that a dialog which switches only one of them gives -1 and
    // fails the comparison, whichever one it missed.
    const bool bEdit = Enabled(hDlg, IDC_NEW_STAGE_PALETTE_FILE);
    const bool bButton = Enabled(hDlg, IDC_NEW_STAGE_PALETTE_BROWSE);
    return bEdit == bButton ? (bEdit ? 1 : 0) : -1;
}

// Each test runs inside its own temporary folder with a template stage on disk and a different,
// modified stage open in the globals. A test sets the configuration, queues its steps in a
// cModalDriver and then calls RunNewStageDlg, which blocks until a step closes the dialog.
class NewStageDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        // The old folder must be read before the switch. From here on, the relative paths used by
        // the tests resolve inside the temporary folder.
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        // The parent "data" stands before its subfolders in the list, so it exists when they are
        // created.
        for (const char* lpFolder : {"data", "data\\stg4", "data\\plt4", "data\\work", "e_data"})
            ASSERT_TRUE(FolderCreate(lpFolder));
        // Name and size differ from the open stage set below (25 x 18 against 40 x 30), so one
        // look at g_EdStage tells which of the two it holds.
        cEdStage templ;
        templ.SetDefault();
        templ.SetSize(25, 18, 0, 0);
        templ.m_strName = "template";
        ASSERT_EQ(templ.Save(kTemplate), 1);

        g_EditConfig = cEditConfig();
        g_EdStage.SetDefault();
        g_EdStage.SetSize(40, 30, 0, 0);
        g_EdStage.m_strName = "open";
        g_StageEditState.Reset();
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_strStagePath = kOpen;
        g_StageEditState.m_bStageModified = 1;
        // One step is pushed after the limit is set and the undo rearmed, so a later m_nUndoSteps
        // of 1 means the open stage's undo survived.
        s_nUndoLimit = 2;
        RearmUndo();
        g_StageEditState.PushUndoStep(UNDO_ALL, g_EdStage, false);
        // This window stands for the editor's other windows: a test checks that it is disabled
        // while the dialog runs and enabled again afterwards.
        list.AddWnd(&reg.wnd);
    }
    void TearDown() override
    {
        list.RemoveWnd(&reg.wnd);
        // The entry point deletes its object again.
        EXPECT_EQ(g_lpNewStageDlg, nullptr);
        EXPECT_EQ(cNewStageDlg::s_lpInstance, nullptr);
        g_StageEditState.ClearUndo();
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        g_EditConfig = cEditConfig();
        // Must happen before m_dir is destroyed, because Windows does not remove a folder that is
        // a process's current directory.
        std::filesystem::current_path(m_saved);
    }
    // Changes the configuration in memory only. Call it after SetUp, which resets g_EditConfig,
    // and before RunNewStageDlg, which fills the controls from it.
    static void Choose(const std::string& templ, int32_t nChoice, const std::string& palette)
    {
        g_EditConfig.m_strTemplateStage = templ;
        g_EditConfig.m_nNewStagePalette = nChoice;
        g_EditConfig.m_strPaletteFile = palette;
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    // Records the message boxes and answers them with nBoxAnswer. As a member it outlives a SetUp
    // or TearDown called by hand, so a test that loops has to clear it.
    cHookRecorder hooks;
    cWndList list;
    REGWND reg;
};

TEST_F(NewStageDlgTest, TemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_NEW_STAGE);
    // Stops here if the template is missing, since the lines below dereference what Item()
    // returns.
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"ステージの新規作成");
    ExpectDialogItems(t, {
        {1247, L"Edit", L""},        {1248, L"Button", L"参照"}, {1310, L"ComboBox", L""},
        {1311, L"Edit", L""},        {1312, L"Button", L"参照"}, {1000, L"Button", L"OK"},
        {1001, L"Button", L"ｷｬﾝｾﾙ"},
    });
    // The combo type is a value in the two lowest bits, not a set of flags: CBS_DROPDOWNLIST is 3,
    // so an editable CBS_DROPDOWN (2) fails.
    EXPECT_EQ(t.Item(1310)->nStyle & 3u, static_cast<uint32_t>(CBS_DROPDOWNLIST));
    EXPECT_EQ(t.Item(1000)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_DEFPUSHBUTTON));
    std::vector<std::wstring> statics;
    // The labels are collected by class, in template order, so their text is compared without
    // relying on their ids.
    for (const DLGITEMINFO& item : t.items)
        if (_wcsicmp(item.cls.c_str(), L"Static") == 0) statics.push_back(item.title);
    EXPECT_EQ(statics, (std::vector<std::wstring>{
                           L"コピーするステージファイルのパス（テンプレート）\n※実際に読み込まれるファイルは、最も新しいバー"
                           L"ジョン（同名ファイルの中で拡張子の最後の番号が最も大きいもの）になります。",
                           L"ステージパレット", L"ステージパレットファイルのパス"}));
}

// The configuration is shown; the palette file's edit and chooser follow the choice; cancelling
// keeps the configuration, the open stage and its undo.
TEST_F(NewStageDlgTest, ShowsTheConfigurationAndCancelChangesNothing)
{
    Choose(kTemplate, 3, "data\\plt4\\p.plt4");
    std::string templ, file;
    int nSel = -1;
    std::vector<std::string> rows;
    std::vector<int> enabled;
    bool bOthersDisabled = false;
    // Everything is copied into locals, because the dialog and its controls are gone by the time
    // RunNewStageDlg returns.
    auto fnShown = [&](HWND h) {
        templ = ItemText(h, IDC_NEW_STAGE_TEMPLATE);
        file = ItemText(h, IDC_NEW_STAGE_PALETTE_FILE);
        nSel = static_cast<int>(SendDlgItemMessageA(h, IDC_NEW_STAGE_PALETTE, CB_GETCURSEL, 0, 0));
        rows = ComboRows(h, IDC_NEW_STAGE_PALETTE);
        bOthersDisabled = !IsWindowEnabled(reg.wnd.m_hWnd);
        enabled.push_back(FileControlsEnabled(h));
    };
    auto fnPicked = [&](HWND h) {
        // Only row 3 needs a file. Rows 1, 3 and 0 give 0, 1, 0, and the 1 that fnShown pushed for
        // the configured row 3 comes first: {1, 0, 1, 0}.
        for (int nRow : {1, 3, 0}) {
            Pick(h, nRow);
            enabled.push_back(FileControlsEnabled(h));
        }
        // Leaves an edit that differs from the configuration, so the check after Cancel would
        // notice if it were stored.
        SetItemText(h, IDC_NEW_STAGE_TEMPLATE, "typed");
    };
    // The driver has to exist before the dialog is run, as no test code runs after that call until
    // the dialog has closed.
    cModalDriver drv(NewStageDlg, {fnShown, fnPicked, [](HWND h) { Click(h, IDC_NEW_STAGE_CANCEL); }});
    EXPECT_EQ(RunNewStageDlg(nullptr, &list), 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(templ, kTemplate);
    EXPECT_EQ(file, "data\\plt4\\p.plt4");
    EXPECT_EQ(nSel, 3);
    EXPECT_EQ(rows, (std::vector<std::string>{"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                              "ステージパレットファイルからコピー"}));
    EXPECT_TRUE(bOthersDisabled);
    EXPECT_TRUE(IsWindowEnabled(reg.wnd.m_hWnd));
    EXPECT_EQ(enabled, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(g_EditConfig.m_strTemplateStage, kTemplate);
    EXPECT_EQ(g_EditConfig.m_nNewStagePalette, 3);
    EXPECT_EQ(g_EdStage.m_strName, "open");
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
    // Cancelling asks nothing, even though the open stage is marked modified.
    EXPECT_TRUE(hooks.boxes.empty());
}

// The choosers open in their folders and put the chosen file, relative to the project folder
// (with the leading ".\"), into their edits; a cancelled chooser leaves the edit.
TEST_F(NewStageDlgTest, TheChoosersFillTheirEdits)
{
    Choose("", 3, "");
    cFileChoiceRecorder files;
    // One answer for each click on a chooser, in order. The empty one is a cancelled chooser: it
    // goes to the second palette click, which must leave y.plt4 in the edit.
    files.answers = {m_dir / "data\\stg4\\x.stg4_420", m_dir / "data\\plt4\\y.plt4", ""};
    std::vector<std::string> shown;
    cModalDriver drv(NewStageDlg, {[](HWND h) { Click(h, IDC_NEW_STAGE_TEMPLATE_BROWSE); },
                                   [](HWND h) { Click(h, IDC_NEW_STAGE_PALETTE_BROWSE); },
                                   [](HWND h) { Click(h, IDC_NEW_STAGE_PALETTE_BROWSE); },
                                   [&](HWND h) {
                                       shown.push_back(ItemText(h, IDC_NEW_STAGE_TEMPLATE));
                                       shown.push_back(ItemText(h, IDC_NEW_STAGE_PALETTE_FILE));
                                   },
                                   [](HWND h) { Click(h, IDC_NEW_STAGE_CANCEL); }});
    EXPECT_EQ(RunNewStageDlg(nullptr, &list), 0);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(shown, (std::vector<std::string>{".\\data\\stg4\\x.stg4_420", ".\\data\\plt4\\y.plt4"}));
    // The cancelled chooser counts as asked too. The assertion also guards the indexing below.
    ASSERT_EQ(files.asked.size(), 3u);
    EXPECT_EQ(files.asked[0].folder, "data\\stg4\\");
    EXPECT_EQ(files.asked[0].title, "ステージの選択");
    EXPECT_EQ(files.asked[0].description, "StageFile ( *.stg4_* )");
    EXPECT_EQ(files.asked[1].folder, "data\\plt4\\");
    EXPECT_EQ(files.asked[1].title, "ステージパレットの選択");
    EXPECT_EQ(files.asked[1].description, "PaletteFile ( *.plt4 )");
    // Cancel: the configuration keeps what it had.
    EXPECT_EQ(g_EditConfig.m_strTemplateStage, "");
}

// "OK" with a stage open asks first: No changes nothing, Yes makes the new stage from what the
// controls show, and the settings reach the saved configuration. Without an open stage nothing
// is asked.
TEST_F(NewStageDlgTest, OkAsksBeforeTheOpenStageIsDropped)
{
    // In the last case the answer is No but the result is 1, which is possible only if the
    // question was not asked.
    struct {
        const char* lpWhat;
        int32_t bOpen;
        int nAnswer;
        int nResult;
        const char* lpName;
    } cases[] = {
        {"no", 1, BOX_ANSWER_NO, 0, "open"},
        {"yes", 1, BOX_ANSWER_YES, 1, "template"},
        {"no stage open", 0, BOX_ANSWER_NO, 1, "template"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // The framework has already run SetUp, so each case first undoes the previous one. The
        // calls stay paired, and the framework's own TearDown closes the last case.
        TearDown();
        SetUp();
        // With no file left over, its absence after No shows that nothing was saved, and a
        // successful load after Yes shows that it was.
        std::filesystem::remove(EDIT_CONFIG_PATH);
        g_StageEditState.m_bStageOpen = c.bOpen;
        // Empty settings make sure that a new stage can only come from what the step below puts
        // into the controls.
        Choose("", 0, "");
        hooks.boxes.clear();
        hooks.nBoxAnswer = c.nAnswer;
        cModalDriver drv(NewStageDlg, {[](HWND h) {
                                           // No file with version 100 exists. The stage still
                                           // loads from tmpl.stg4_420, the highest version there
                                           // is, while the configuration keeps the name as typed.
                                           SetItemText(h, IDC_NEW_STAGE_TEMPLATE, "data\\stg4\\tmpl.stg4_100");
                                           Pick(h, 1);
                                       },
                                       [](HWND h) { Click(h, IDC_NEW_STAGE_OK); }});
        EXPECT_EQ(RunNewStageDlg(nullptr, &list), c.nResult);
        EXPECT_FALSE(drv.TimedOut());
        ASSERT_EQ(hooks.boxes.size(), c.bOpen ? 1u : 0u);
        if (c.bOpen) {
            EXPECT_EQ(hooks.boxes[0].text, "現在のステージは破棄されます。\n新規作成しますか？\n");
            EXPECT_EQ(hooks.boxes[0].caption, "新規作成の確認");
            // The low four bits hold the button set. The mask drops the icon and default button
            // flags.
            EXPECT_EQ(hooks.boxes[0].uType & 0xF, static_cast<unsigned>(BOX_YESNO));
        }
        EXPECT_EQ(g_EdStage.m_strName, c.lpName);
        if (c.nResult) {
            EXPECT_EQ(g_EdStage.m_nWidth, 25);
            EXPECT_EQ(g_EdStage.m_vPalBlock.Count(), 2);
            EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
            // The new stage takes over neither the template's path nor that of the stage it
            // replaced.
            EXPECT_EQ(g_StageEditState.m_strStagePath, "");
            // A separate object is loaded, so the values come from the file and not from
            // g_EditConfig in memory.
            cEditConfig saved;
            ASSERT_EQ(saved.Load(EDIT_CONFIG_PATH), 1);
            EXPECT_EQ(saved.m_strTemplateStage, "data\\stg4\\tmpl.stg4_100");
            EXPECT_EQ(saved.m_nNewStagePalette, 1);
        } else {
            // No: the configuration is not read from the controls.
            EXPECT_EQ(g_EditConfig.m_strTemplateStage, "");
            EXPECT_EQ(g_StageEditState.m_strStagePath, kOpen);
            EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
            EXPECT_FALSE(FileExists(EDIT_CONFIG_PATH));
        }
    }
}

// A missing stage palette file: the message, the dialog closed with 0, the open stage kept.
TEST_F(NewStageDlgTest, AMissingPaletteFileChangesNothing)
{
    // SetUp creates the folder but not this file, so only the file is missing.
    Choose(kTemplate, 3, "data\\plt4\\none.plt4");
    // Yes is needed to get past the question and reach the check for the file.
    hooks.nBoxAnswer = BOX_ANSWER_YES;
    cModalDriver drv(NewStageDlg, {[](HWND h) { Click(h, IDC_NEW_STAGE_OK); }});
    EXPECT_EQ(RunNewStageDlg(nullptr, &list), 0);
    EXPECT_FALSE(drv.TimedOut());
    // The first box is the question about the open stage and the second is the error, so the text
    // is read from index 1.
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[1].text, "ステージパレットファイル data\\plt4\\none.plt4 が見つかりません！");
    // Although the user agreed to drop the open stage, its name, path and undo step must all still
    // be there after the failure.
    EXPECT_EQ(g_EdStage.m_strName, "open");
    EXPECT_EQ(g_StageEditState.m_strStagePath, kOpen);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
}

}  // namespace
