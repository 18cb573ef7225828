// The character data window in the real Editor on a fixture project, driven across the process
// boundary: opened for the placed character by a real right double click on its cell, its pages
// read, the key-condition dialog opened from the flow page, Cancel writing nothing; opened for a
// common palette entry by a mode-0 right click on its chip, entries renamed while stepping, Cancel
// and OK, Ctrl+S writing the palette the model writes; the page it was left on after a restart; and
// an idle window costing no processor time.
#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/chara_page1.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/editor/edit_config.h"
#include "model/flow/command_kinds.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

const char kStageName[] = "キャラの確認";
const int kKeyAddButton = 1091;  // "挿入" under the flow page's key conditions

class CharaDataProcess : public cPlacedCharaFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        // Common characters 1 and 2 named for the test; the placed computer character inherits
        // the name of common character 2.
        ASSERT_GE(g_EdCommonPalette.m_vChara.size(), 3u);
        g_EdCommonPalette.m_vChara[1].m_strName = "一号";
        g_EdCommonPalette.m_vChara[2].m_strName = "二号";
        ASSERT_TRUE(m_project.SaveCommonPalette());
        LayStage(kStageName);
    }
};

TEST_F(CharaDataProcess, APlacedCharacterOpensWithItsPagesAndCancelWritesNothing)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    const FILESNAPSHOT before = editor.Snapshot();
    HWND hSheet = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hSheet, nullptr);

    ASSERT_EQ(SheetTabCount(hSheet), 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(editor.TabLabel(hSheet, i), std::to_string(i + 1));
    EXPECT_EQ(ControlText(FindControl(hSheet, IDC_CHARA_NAME)), "enemy");
    EXPECT_EQ(ComboRows(FindControl(hSheet, IDC_CHARA_SOURCE)),
              (std::vector<std::string>{"継承しない", "コモンパレット", "ステージパレット"}));
    EXPECT_EQ(ComboRowText(FindControl(hSheet, IDC_CHARA_CONTROL), ComboSelection(FindControl(hSheet, IDC_CHARA_CONTROL))),
              "コンピューター");
    EXPECT_FALSE(IsWindowEnabled(FindControl(hSheet, IDC_CHARA_CONTROL)));
    EXPECT_FALSE(IsWindowVisible(FindControl(hSheet, IDC_ENTRY_NUMBER)));

    // The flow page's key conditions: "挿入" opens the key-condition dialog.
    ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_FLOWS));
    ASSERT_TRUE(PostClick(FindControl(hSheet, kKeyAddButton)));
    HWND hKeys = editor.WaitForWindow("キー条件");
    ASSERT_NE(hKeys, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(hKeys, 1001)));  // "ｷｬﾝｾﾙ"
    EXPECT_TRUE(WaitGone(hKeys));

    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    EXPECT_TRUE(WaitGone(hSheet));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hStageEditor) != FALSE; }));
    EXPECT_EQ(SnapshotDifference(before, editor.Snapshot()), "");
}

// OK writes the name into the placed cell: Ctrl+S saves it; Ctrl+Z then takes the edit back, and
// the next Ctrl+S saves the character as it was.
TEST_F(CharaDataProcess, APlacedCharacterEditedSavedAndUndone)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hSheet = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(SetControlText(FindControl(hSheet, IDC_CHARA_NAME), "ボス"));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));
    auto SavedName = [&] {
        cEdChara saved;
        return SavedPlaced(saved) ? saved.m_strName : std::string("<unreadable>");
    };
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    EXPECT_EQ(SavedName(), "ボス");
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_UNDO));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    EXPECT_EQ(SavedName(), "enemy");
}

TEST_F(CharaDataProcess, TheWindowReopensOnThePageItWasLeftOnAfterARestart)
{
    for (int nRun = 0; nRun < 2; nRun++) {
        SCOPED_TRACE(nRun);
        cEditorDriver editor(m_project.Path());
        HWND hStageEditor = StartEditor(editor);
        ASSERT_NE(hStageEditor, nullptr);
        HWND hSheet = OpenPlaced(editor, hStageEditor);
        ASSERT_NE(hSheet, nullptr);
        if (nRun == 0) {
            ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_3));
        } else {
            const int nShown = static_cast<int>(SendMessageA(SheetTabs(hSheet), TCM_GETCURSEL, 0, 0));
            EXPECT_EQ(nShown, CHARA_PAGE_3);
        }
        ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
        ASSERT_TRUE(WaitGone(hSheet));
        // An orderly end saves the configuration.
        HWND hFrame = editor.FindWindowByCaption("テッサロイ4");
        ASSERT_NE(hFrame, nullptr);
        ASSERT_TRUE(PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0));
        const MSGBOXSEEN box = editor.WaitForBox();
        ASSERT_NE(box.hWnd, nullptr);
        ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDYES));
        EXPECT_EQ(editor.WaitExit(), 0);
    }
}

TEST_F(CharaDataProcess, AnIdleWindowCostsNoProcessorTime)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hSheet = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hSheet, nullptr);
    WaitInputIdle(editor.Process());
    auto Busy = [&] {
        FILETIME c, e, k, u;
        GetProcessTimes(editor.Process(), &c, &e, &k, &u);
        auto Ticks = [](const FILETIME& t) { return (static_cast<uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
        return Ticks(k) + Ticks(u);
    };
    const uint64_t nBefore = Busy();
    Sleep(3000);
    const uint64_t nUsed = Busy() - nBefore;  // in 100 ns
    EXPECT_LT(nUsed, 3000ull * 10000 / 10) << "more than a tenth of the time busy while idle";
}

// Common character 1 opened by a mode-0 right click on its chip: two entries renamed while
// stepping, dropped by Cancel; then kept by OK, and Ctrl+S writes the palette the model writes
// with the same two names, the placed heir of entry 2 following.
TEST_F(CharaDataProcess, CommonEntriesRenamedWhileSteppingCancelThenOk)
{
    // The placed computer character inherits its name from common character 2.
    cEdChara& heir = m_stage.m_vChara[m_stage.CellIndex(6, 10)];
    heir.m_nInheritSrc = INHERIT_COMMON;
    heir.m_nParent = 2;
    heir.m_bbInherit[0] = 1;
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    cEdPalette expected;
    ASSERT_TRUE(m_project.LoadCommonPalette(expected));
    const std::string original = ProjectFile(m_project, "data\\CommonPalette.cplt4");
    ASSERT_FALSE(original.empty());
    ASSERT_TRUE(m_project.ShowPaletteWindows());

    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    ASSERT_TRUE(PostCommand(hStageEditor, IDM_LAYER_CHARA));
    HWND hPalette = editor.WaitForWindow("[コモン]キャラパレット");
    ASSERT_NE(hPalette, nullptr);
    auto OpenEntry1 = [&] {
        RECT chips = {};
        GetWindowRect(GetDlgItem(hPalette, 1006), &chips);
        EXPECT_TRUE(BringToFront(hPalette)) << "the palette window did not come to the front";
        MouseClickAt(chips.left + 32 + 16, chips.top + 16, true);
        return editor.WaitForWindow(kCharaCaption);
    };
    auto RenameTwo = [&](HWND hSheet, const char* lpFirst, const char* lpSecond) {
        HWND hNumber = FindControl(hSheet, IDC_ENTRY_NUMBER);
        EXPECT_EQ(ControlText(hNumber), "No.1");
        EXPECT_TRUE(SetControlText(FindControl(hSheet, IDC_CHARA_NAME), lpFirst));
        EXPECT_TRUE(PostClick(FindControl(hSheet, IDC_ENTRY_NEXT)));
        EXPECT_TRUE(WaitUntil([&] { return ControlText(hNumber) == "No.2"; }));
        EXPECT_TRUE(SetControlText(FindControl(hSheet, IDC_CHARA_NAME), lpSecond));
    };

    HWND hSheet = OpenEntry1();
    ASSERT_NE(hSheet, nullptr);
    EXPECT_EQ(ComboRows(FindControl(hSheet, IDC_CHARA_SOURCE)), (std::vector<std::string>{"継承しない"}));
    EXPECT_FALSE(IsWindowEnabled(FindControl(hSheet, IDC_CHARA_SOURCE)));
    EXPECT_FALSE(IsWindowEnabled(FindControl(hSheet, IDC_CHARA_PARENT)));
    RenameTwo(hSheet, "甲", "乙");
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    ASSERT_TRUE(WaitGone(hSheet));
    hSheet = OpenEntry1();
    ASSERT_NE(hSheet, nullptr);
    EXPECT_EQ(ControlText(FindControl(hSheet, IDC_CHARA_NAME)), "一号");
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDC_ENTRY_NEXT)));
    EXPECT_TRUE(WaitUntil([&] { return ControlText(FindControl(hSheet, IDC_CHARA_NAME)) == "二号"; }));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    EXPECT_EQ(ProjectFile(m_project, "data\\CommonPalette.cplt4"), original) << "Cancel left the palette";

    hSheet = OpenEntry1();
    ASSERT_NE(hSheet, nullptr);
    RenameTwo(hSheet, "甲", "乙");
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    // The palette the model writes with the same two names.
    expected.m_vChara[1].m_strName = "甲";
    expected.m_vChara[2].m_strName = "乙";
    const std::string expectedPath = m_project / "expected.cplt4";
    ASSERT_EQ(expected.Save(expectedPath.c_str()), 1);
    const std::string want = ReadFileBytes(expectedPath);
    EXPECT_TRUE(ProjectFile(m_project, "data\\CommonPalette.cplt4") == want);
    // The placed heir of entry 2 shows the new name in its own window.
    HWND hHeir = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hHeir, nullptr);
    EXPECT_EQ(ControlText(FindControl(hHeir, IDC_CHARA_NAME)), "乙");
    ASSERT_TRUE(PostClick(FindControl(hHeir, IDCANCEL)));
    ASSERT_TRUE(WaitGone(hHeir));
}

// The flow page shows its commands and conditions as lines, page 1 its appearance conditions;
// 挿入 under the commands opens the kind panel, whose close box takes the new command back.
TEST_F(CharaDataProcess, FlowRowsReadAsLinesAndInsertingACommandOpensThePanel)
{
    cEdCondition cond;
    cond.m_nKind = 1;  // common variable 5 ("A") at least 10
    cond.m_nVar = 5;
    cond.m_nValue = 10;
    cond.m_nCompare = 2;
    cEdCommand wait;
    wait.m_nKind = CMD_WAIT;
    wait.m_nTime = 30;
    cEdChara& enemy = m_stage.m_vChara[m_stage.CellIndex(6, 10)];
    enemy.m_CondList.push_back(cond);
    enemy.m_FlowList.resize(1);
    enemy.m_FlowList[0].m_CondList.push_back(cond);
    enemy.m_FlowList[0].m_CmdList.push_back(wait);
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    ASSERT_TRUE(m_project.SaveVariableNames({"", "", "", "", "", "A"}));
    const std::string condText = "コモン変数条件 ： 「005 A」 が 10 以上";

    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hSheet = OpenPlaced(editor, hStageEditor);
    ASSERT_NE(hSheet, nullptr);
    ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_1));
    EXPECT_EQ(ListRowText(FindControl(hSheet, 1044), 0), condText);
    ASSERT_TRUE(SelectSheetTab(hSheet, CHARA_PAGE_FLOWS));
    HWND hFlows = FindControl(hSheet, 1082);
    const std::string flowRow = ListRowText(hFlows, 0);
    EXPECT_EQ(ListRowText(FindControl(hSheet, 1086), 0), condText);
    EXPECT_EQ(ListRowText(FindControl(hSheet, 1095), 0), "30 ◆ ウエイト ◆");

    ASSERT_TRUE(PostClick(FindControl(hSheet, 1068)));
    HWND hPicker = editor.WaitForWindow("コマンド");
    ASSERT_NE(hPicker, nullptr);
    for (int k = 1; k < CMD_PICKER_ENTRIES; k++) {
        HWND hButton = GetDlgItem(hPicker, CmdPickerButtonId(k));
        SCOPED_TRACE(CmdPickerButtonId(k));
        ASSERT_NE(hButton, nullptr);
        EXPECT_EQ(IsWindowVisible(hButton) != FALSE, k <= 36);
        if (k <= 36) {
            EXPECT_EQ(ControlText(hButton), CharaCmdKindTable[k].lpName);
        }
    }
    EXPECT_EQ(ControlText(GetDlgItem(hPicker, 1267)), "ウエイト");
    EXPECT_EQ(ControlText(GetDlgItem(hPicker, 1303)), "コードの実行");
    ASSERT_TRUE(PostMessageA(hPicker, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitGone(hPicker));
    EXPECT_TRUE(WaitUntil([&] { return ListCount(FindControl(hSheet, 1095)) == 2; }))
        << "one command and the empty row behind it";
    EXPECT_EQ(ListRowText(hFlows, 0), flowRow) << "the flow's command count stays";
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    EXPECT_TRUE(WaitGone(hSheet));
}

}  // namespace
