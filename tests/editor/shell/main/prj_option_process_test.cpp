// The project options window in the real Editor on a fixture project, driven across the process
// boundary and by real clicks: its two tabs over the hidden Editor, the game path's enable rule
// and the sheet's apply button, OK writing data\PrjOption.dat; a box of the inheritance page
// changing its one flag, which the next entry picked from a palette window carries onto the
// stage; the default block edited in its data window (mode 3) making the new entries of a grown
// stage palette and reaching the file at the Editor's orderly exit; the test play starting the
// configured program on the stage's path; an older-version stage file deleted by the save; and a
// restarted Editor showing both records as saved.
#include "editor/settings/prj_general_page.h"
#include "editor/settings/system_page12_rules.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/palette/inherit.h"
#include "model/palette/prj_option.h"
#include "model/record/byte_stream.h"
#include "model/system/system.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"
#include "tests/support/real_input.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const char kSheetCaption[] = "プロジェクトオプション";
const char kSystemCaption[] = "システムの設定";
const char kBlockCaption[] = "ブロックデータ";
const char kSaveCaption[] = "保存先のファイルの選択";
const char kStageBlocks[] = "[ステージ]ブロックパレット";
const char kStageCharas[] = "[ステージ]キャラパレット";
const char kPrjOptionFile[] = "data\\PrjOption.dat";
const char kSystemFile[] = "data\\System.dat";
const char kDefaultBlockName[] = "既定のブロック";
enum {
    IDC_APPLY = 0x3021,             // the property sheet's apply button
    IDC_BLOCK_NAME = 1002,
    IDC_BLOCK_SOURCE = 1268,        // the block window's inheritance source
    IDC_CHARA_ACTION_PUT = 1377,    // character flag 36 "行動" of "ステージ→配置"
    IDC_ITEM_APPEAR_PUT = 1231,     // item flag 1 "出現条件" of "ステージ→配置"
};

// The record's file form, for comparing two records.
std::string BytesOf(cEdPrjOption& option)
{
    cMemorySink sink;
    EXPECT_EQ(option.SaveTo(sink), 1);
    return sink.Bytes();
}

// A real click on a check box: on its box, at the left of the control.
void ClickBox(HWND hTop, HWND hBox)
{
    RECT rc = {};
    GetWindowRect(hBox, &rc);
    EXPECT_TRUE(BringToFront(hTop)) << "\"" << WindowText(hTop) << "\" did not come to the front";
    MouseClickAt(rc.left + 6, (rc.top + rc.bottom) / 2, false);
}

// A flag vector as a string of 0 and 1.
std::string FlagText(const cInheritFlags& flags)
{
    std::string s;
    for (uint8_t b : flags) s += b ? '1' : '0';
    return s;
}

bool Shown(HWND hWnd) { return IsWindowVisible(hWnd) && IsWindowEnabled(hWnd); }

class PrjOptionProcess : public cPlacedCharaFixture {
protected:
    // The project options as the project's file holds them (the defaults when there is none).
    bool SavedOption(cEdPrjOption& option)
    {
        const std::string path = m_project / kPrjOptionFile;
        option.SetDefault();
        return !FileExists(path) || option.Load(path.c_str()) == 1;
    }

    // The Editor started on the fixture and the window opened by the stage editor's command.
    HWND StartAndOpen(cEditorDriver& editor, int nCommand, const char* lpCaption)
    {
        m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor) return nullptr;
        return Open(editor, nCommand, lpCaption);
    }
    HWND Open(cEditorDriver& editor, int nCommand, const char* lpCaption)
    {
        if (!PostCommand(m_hStageEditor, nCommand)) return nullptr;
        return editor.WaitForWindow(lpCaption);
    }

    // A button of a sheet or dialog pressed; true once the window is gone and the stage editor is
    // back, shown and enabled.
    bool CloseWith(HWND hWnd, int nButton)
    {
        return PostClick(FindControl(hWnd, nButton)) && WaitGone(hWnd) &&
               WaitUntil([&] { return Shown(m_hStageEditor); });
    }

    // Escape in the frame answered Yes, as an author ends the Editor: any other box is a failure
    // (answered No, so that nothing more is saved). The exit code.
    int ExitOrderly(cEditorDriver& editor)
    {
        HWND hFrame = FindProcessWindow(editor.Pid(), "Tessaroy4", nullptr);
        EXPECT_NE(hFrame, nullptr);
        PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
        MSGBOXSEEN box = editor.WaitForBox();
        EXPECT_EQ(box.text, "終了しますか？\n");
        if (box.hWnd) cEditorDriver::AnswerBox(box.hWnd, IDYES);
        WaitFor("the Editor to end after Yes", [&] {
            if (!editor.Running()) return true;
            if (HWND hBox = FindMessageBox(editor.Pid())) {
                ADD_FAILURE() << "a further box at the exit: " << WindowText(GetDlgItem(hBox, kBoxTextId));
                AnswerMessageBox(hBox, IDNO);
            }
            return false;
        });
        return editor.WaitExit();
    }

    // The palette windows put in the screen's lower right corner, away from the stage view.
    void MovePalettesAside(cEditorDriver& editor)
    {
        for (const char* lpCaption : {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
                                      kStageBlocks, kStageCharas, "[ステージ]アイテムパレット"}) {
            HWND h = editor.FindWindowByCaption(lpCaption);
            if (!h) continue;
            RECT rc = {};
            GetWindowRect(h, &rc);
            SetWindowPos(h, nullptr, GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left),
                         GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top), 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        PumpFor(300);
    }

    HWND m_hStageEditor = nullptr;
};

TEST_F(PrjOptionProcess, ItsTabsTheGamePathRuleAndOkWritingTheRecordReadBackEqual)
{
    LayStage("プロジェクトオプション");
    if (HasFatalFailure()) return;
    cEdPrjOption expected;
    ASSERT_TRUE(SavedOption(expected));
    ASSERT_EQ(expected.m_bAutoFindGame, 1);

    cEditorDriver editor(m_project.Path());
    HWND hSheet = StartAndOpen(editor, IDM_PROJECT_OPTIONS, kSheetCaption);
    ASSERT_NE(hSheet, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(m_hStageEditor) && !IsWindowEnabled(m_hStageEditor); }));
    ASSERT_EQ(SheetTabCount(hSheet), 2);
    EXPECT_EQ(editor.TabLabel(hSheet, 0), "全般");
    EXPECT_EQ(editor.TabLabel(hSheet, 1), "継承のデフォルト");

    HWND hGeneral = SheetPage(hSheet, 0);
    ASSERT_NE(hGeneral, nullptr);
    HWND hAuto = GetDlgItem(hGeneral, IDC_PRJ_AUTO_GAME), hPath = GetDlgItem(hGeneral, IDC_PRJ_GAME_PATH);
    HWND hApply = GetDlgItem(hSheet, IDC_APPLY);
    EXPECT_FALSE(IsWindowEnabled(hApply)) << "nothing changed yet";
    EXPECT_EQ(ButtonCheck(hAuto), BST_CHECKED);
    EXPECT_FALSE(IsWindowEnabled(hPath));

    // A click clearing "自動で取得" enables the path and the apply button.
    ClickBox(hSheet, hAuto);
    EXPECT_TRUE(WaitUntil([&] { return ButtonCheck(hAuto) == BST_UNCHECKED && IsWindowEnabled(hPath); }));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hApply) != FALSE; })) << "a change enables apply";
    ASSERT_TRUE(SetControlText(hPath, "tools\\game.exe"));
    // Checked again it greys the path, which keeps its text through both clicks.
    ClickBox(hSheet, hAuto);
    EXPECT_TRUE(WaitUntil([&] { return ButtonCheck(hAuto) == BST_CHECKED && !IsWindowEnabled(hPath); }));
    EXPECT_EQ(ControlText(hPath), "tools\\game.exe");
    ClickBox(hSheet, hAuto);
    EXPECT_TRUE(WaitUntil([&] { return ButtonCheck(hAuto) == BST_UNCHECKED && IsWindowEnabled(hPath); }));
    EXPECT_EQ(ControlText(hPath), "tools\\game.exe");

    ASSERT_TRUE(CloseWith(hSheet, IDOK));
    expected.m_bAutoFindGame = 0;
    expected.m_strGamePath = "tools\\game.exe";
    cEdPrjOption saved;
    ASSERT_EQ(saved.Load((m_project / kPrjOptionFile).c_str()), 1);
    EXPECT_EQ(saved.m_bAutoFindGame, 0);
    EXPECT_EQ(saved.m_strGamePath, "tools\\game.exe");
    EXPECT_TRUE(BytesOf(saved) == BytesOf(expected)) << "OK changes what was edited and nothing else";
}

// A real click on a box of "継承のデフォルト" changes exactly its flag; a stage palette character
// picked afterwards and placed on the stage inherits by the new "ステージ→配置" preset.
TEST_F(PrjOptionProcess, AClickedBoxChangesItsFlagAndAPickedEntryCarriesTheNewPreset)
{
    LayStage("継承のデフォルト");
    if (HasFatalFailure()) return;
    if (m_stage.m_vPalChara.size() < 2) m_stage.m_vPalChara.resize(2);
    m_stage.m_vPalChara[1].m_strName = "段キャラ";
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    ASSERT_TRUE(m_project.ShowPaletteWindows());
    cEdPrjOption expected;
    ASSERT_TRUE(SavedOption(expected));

    cEditorDriver editor(m_project.Path());
    HWND hSheet = StartAndOpen(editor, IDM_PROJECT_OPTIONS, kSheetCaption);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(SelectSheetTab(hSheet, 1));
    HWND hInherit = SheetPage(hSheet, 1);
    ASSERT_NE(hInherit, nullptr);
    for (int nId : {IDC_CHARA_ACTION_PUT, IDC_ITEM_APPEAR_PUT}) {
        SCOPED_TRACE(nId);
        HWND hBox = GetDlgItem(hInherit, nId);
        ASSERT_NE(hBox, nullptr);
        const int nWas = ButtonCheck(hBox);
        ClickBox(hSheet, hBox);
        EXPECT_TRUE(WaitUntil([&] { return ButtonCheck(hBox) != nWas; }));
    }
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hSheet, IDC_APPLY)));
    ASSERT_TRUE(CloseWith(hSheet, IDOK));

    cInheritFlags& charaPut = expected.m_bbInheritStagePut[PALETTE_CHARA];
    cInheritFlags& itemPut = expected.m_bbInheritStagePut[PALETTE_ITEM];
    charaPut[36] = static_cast<uint8_t>(!charaPut[36]);
    itemPut[1] = static_cast<uint8_t>(!itemPut[1]);
    cEdPrjOption saved;
    ASSERT_EQ(saved.Load((m_project / kPrjOptionFile).c_str()), 1);
    EXPECT_TRUE(BytesOf(saved) == BytesOf(expected)) << "the two flags and nothing else";

    // Stage character 1 picked in its palette window and placed on (9, 10).
    ASSERT_TRUE(PostCommand(m_hStageEditor, IDM_LAYER_CHARA));
    HWND hPalette = editor.WaitForWindow(kStageCharas);
    ASSERT_NE(hPalette, nullptr);
    MovePalettesAside(editor);
    RECT chips = {};
    GetWindowRect(GetDlgItem(hPalette, IDC_PALETTE_CHIPS), &chips);
    EXPECT_TRUE(BringToFront(hPalette)) << "the palette window did not come to the front";
    MouseClickAt(chips.left + 32 + 16, chips.top + 16, false);
    EXPECT_TRUE(BringToFront(m_hStageEditor)) << "the stage editor did not come to the front";
    const POINT cell = CellPoint(m_hStageEditor, 9, 10);
    MouseClickAt(cell.x, cell.y, false);
    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_KEY));
    cEdStage stage;
    ASSERT_TRUE(m_project.LoadStage(m_stagePath, stage));
    const cEdChara& placed = stage.m_vChara[stage.CellIndex(9, 10)];
    EXPECT_EQ(placed.m_strName, "段キャラ");
    EXPECT_EQ(placed.m_nInheritSrc, INHERIT_STAGE);
    EXPECT_EQ(placed.m_nParent, 1);
    // The new preset, but for "操作" (flag 1): a placed character keeps its own control.
    cInheritFlags placedFlags = charaPut;
    placedFlags[1] = 0;
    EXPECT_EQ(FlagText(placed.m_bbInherit), FlagText(placedFlags)) << "the placed entry's flags are the new preset";
}

// "ブロック" opens the block data window on the project's default block in mode 3; its OK changes
// the default block, from which a stage palette grown by "データ数" makes its new entries; the
// sheet's Cancel writes nothing, and the Editor's orderly exit saves the default block.
TEST_F(PrjOptionProcess, TheDefaultBlockMakesNewStageEntriesAndIsSavedAtTheExit)
{
    LayStage("既定のブロック");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(m_project.ShowPaletteWindows());
    const int32_t nBlocks = m_stage.m_vPalBlock.Count();
    ASSERT_GE(nBlocks, 1);

    cEditorDriver editor(m_project.Path());
    HWND hSheet = StartAndOpen(editor, IDM_PROJECT_OPTIONS, kSheetCaption);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(SheetPage(hSheet, 0), IDC_PRJ_DEFAULT_BLOCK)));
    HWND hBlock = editor.WaitForWindow(kBlockCaption);
    ASSERT_NE(hBlock, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(hSheet); })) << "the sheet waits for the data window";
    for (int nId : {1021, 1022, 1023}) EXPECT_FALSE(IsWindowVisible(FindControl(hBlock, nId))) << nId;
    EXPECT_EQ(ComboRows(FindControl(hBlock, IDC_BLOCK_SOURCE)), std::vector<std::string>{"継承しない"});
    ASSERT_TRUE(SetControlText(FindControl(hBlock, IDC_BLOCK_NAME), kDefaultBlockName));
    ASSERT_TRUE(PostClick(FindControl(hBlock, IDOK)));
    ASSERT_TRUE(WaitGone(hBlock));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hSheet) != FALSE; }));
    ASSERT_TRUE(CloseWith(hSheet, IDCANCEL));
    cEdPrjOption saved;
    ASSERT_TRUE(SavedOption(saved));
    EXPECT_NE(saved.m_DefBlock.m_strName, kDefaultBlockName) << "written before the exit";

    // Two more stage blocks: made from the default block.
    HWND hPalette = editor.WaitForWindow(kStageBlocks);
    ASSERT_NE(hPalette, nullptr);
    ASSERT_TRUE(PostCommand(hPalette, IDM_PALETTE_COUNT));
    HWND hInput = editor.WaitForWindow("データ数");
    ASSERT_NE(hInput, nullptr);
    EXPECT_EQ(ControlText(GetDlgItem(hInput, IDC_INPUT_EDIT)), std::to_string(nBlocks - 1));
    ASSERT_TRUE(SetControlText(GetDlgItem(hInput, IDC_INPUT_EDIT), std::to_string(nBlocks + 1)));
    ASSERT_TRUE(PostClick(GetDlgItem(hInput, IDC_INPUT_OK)));
    ASSERT_TRUE(WaitGone(hInput));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(m_hStageEditor) != FALSE; }));
    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_KEY));
    cEdStage stage;
    ASSERT_TRUE(m_project.LoadStage(m_stagePath, stage));
    ASSERT_EQ(stage.m_vPalBlock.Count(), nBlocks + 2);
    for (int32_t i = 1; i < nBlocks; i++) EXPECT_EQ(stage.m_vPalBlock[i].m_strName, m_stage.m_vPalBlock[i].m_strName) << i;
    for (int32_t i = nBlocks; i < nBlocks + 2; i++) EXPECT_EQ(stage.m_vPalBlock[i].m_strName, kDefaultBlockName) << i;

    EXPECT_EQ(ExitOrderly(editor), 0);
    ASSERT_TRUE(SavedOption(saved));
    EXPECT_EQ(saved.m_DefBlock.m_strName, kDefaultBlockName);
}

// With "自動で取得" off, F5 starts the configured program (a recorder of its command line) on the
// stage's path; "旧バージョンのステージファイルを削除" makes the save of a stage opened from an
// older-version file delete that file; the title set in "システムの設定" and the project options
// are what a restarted Editor shows.
TEST_F(PrjOptionProcess, TheGameProgramTheOldFileDeletionAndARestart)
{
    LayStage("旧版");
    if (HasFatalFailure()) return;
    ASSERT_EQ(m_stage.Save((m_project / "data\\stg4\\a.stg4_419").c_str()), 1);
    m_stagePath = ".\\data\\stg4\\a.stg4_419";
    ASSERT_TRUE(m_project.RememberStage(m_stagePath));
    ASSERT_TRUE(CreateDirectoryA((m_project / "testplay").c_str(), nullptr));
    const std::string recorder = "testplay\\cmdline_recorder.exe";
    ASSERT_TRUE(CopyFileA(ProgramBesideTest("cmdline_recorder.exe").c_str(), (m_project / recorder).c_str(), FALSE));
    const std::string record = m_project / (recorder + ".txt");
    const std::string title = "再起動の題";

    {
        cEditorDriver editor(m_project.Path());
        HWND hSheet = StartAndOpen(editor, IDM_PROJECT_OPTIONS, kSheetCaption);
        ASSERT_NE(hSheet, nullptr);
        HWND hGeneral = SheetPage(hSheet, 0);
        ASSERT_TRUE(PostClick(GetDlgItem(hGeneral, IDC_PRJ_AUTO_GAME)));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(hGeneral, IDC_PRJ_GAME_PATH)) != FALSE; }));
        ASSERT_TRUE(SetControlText(GetDlgItem(hGeneral, IDC_PRJ_GAME_PATH), recorder));
        HWND hOld = GetDlgItem(hGeneral, IDC_PRJ_OLD_STAGE);
        EXPECT_EQ(ComboRowText(hOld, OLD_STAGE_DELETE), "旧バージョンのステージファイルを削除");
        ASSERT_TRUE(SelectComboRow(hOld, OLD_STAGE_DELETE));
        ASSERT_TRUE(CloseWith(hSheet, IDOK));

        HWND hSystem = Open(editor, IDM_SYSTEM, kSystemCaption);
        ASSERT_NE(hSystem, nullptr);
        ASSERT_TRUE(SetControlText(FindControl(hSystem, IDC_SYS1_TITLE), title));
        ASSERT_TRUE(CloseWith(hSystem, IDOK));

        // Ctrl+S: the save dialog on the current version's name; Enter writes it and deletes the
        // older file.
        EXPECT_TRUE(BringToFront(m_hStageEditor)) << "the stage editor did not come to the front";
        CtrlKey('S');
        HWND hSave = editor.WaitForWindow(kSaveCaption);
        ASSERT_NE(hSave, nullptr);
        EXPECT_TRUE(BringToFront(hSave)) << "the save dialog did not come to the front";
        PressKey(VK_RETURN);
        const std::string newTitle = std::string("テッサロイ4  .\\data\\stg4\\a.stg4_420");
        EXPECT_TRUE(WaitUntil([&] { return WindowText(m_hStageEditor) == newTitle; })) << WindowText(m_hStageEditor);
        EXPECT_TRUE(FileExists(m_project / "data\\stg4\\a.stg4_420"));
        EXPECT_FALSE(FileExists(m_project / "data\\stg4\\a.stg4_419"));
        EXPECT_FALSE(FileExists(m_project / "data\\stg4\\old_ver\\a.stg4_419"));

        // F5: the configured program on the stage's path, as the Game takes it.
        EXPECT_TRUE(BringToFront(m_hStageEditor)) << "the stage editor did not come to the front";
        PressKey(VK_F5);
        EXPECT_TRUE(WaitUntil([&] { return ReadFileBytes(record) == ".\\data\\stg4\\a.stg4_420"; }))
            << "recorded: \"" << ReadFileBytes(record) << "\"";
        EXPECT_EQ(FindMessageBox(editor.Pid()), nullptr);
        PumpFor(1000);
        EXPECT_EQ(ExitOrderly(editor), 0);
    }

    cEdPrjOption option;
    ASSERT_EQ(option.Load((m_project / kPrjOptionFile).c_str()), 1);
    EXPECT_EQ(option.m_bAutoFindGame, 0);
    EXPECT_EQ(option.m_strGamePath, recorder);
    EXPECT_EQ(option.m_nOldStageMode, OLD_STAGE_DELETE);
    cEdSystem system;
    ASSERT_EQ(system.Load((m_project / kSystemFile).c_str()), 1);
    EXPECT_EQ(system.m_strTitle, title);

    // Restarted on the saved stage: both windows show what was saved.
    m_stagePath = ".\\data\\stg4\\a.stg4_420";
    cEditorDriver editor(m_project.Path());
    HWND hSheet = StartAndOpen(editor, IDM_PROJECT_OPTIONS, kSheetCaption);
    ASSERT_NE(hSheet, nullptr);
    HWND hGeneral = SheetPage(hSheet, 0);
    EXPECT_EQ(ButtonCheck(GetDlgItem(hGeneral, IDC_PRJ_AUTO_GAME)), BST_UNCHECKED);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hGeneral, IDC_PRJ_GAME_PATH)));
    EXPECT_EQ(ControlText(GetDlgItem(hGeneral, IDC_PRJ_GAME_PATH)), recorder);
    EXPECT_EQ(ComboSelection(GetDlgItem(hGeneral, IDC_PRJ_OLD_STAGE)), OLD_STAGE_DELETE);
    ASSERT_TRUE(CloseWith(hSheet, IDCANCEL));
    HWND hSystem = Open(editor, IDM_SYSTEM, kSystemCaption);
    ASSERT_NE(hSystem, nullptr);
    EXPECT_EQ(ControlText(FindControl(hSystem, IDC_SYS1_TITLE)), title);
    ASSERT_TRUE(CloseWith(hSystem, IDCANCEL));
}

}  // namespace
