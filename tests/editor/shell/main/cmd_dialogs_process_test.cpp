// The shot, message, graphic change and sword commands made in the real Editor, driven across the
// process boundary: through the flow page's picker with their defaults on screen, their summary
// rows, and what the character window's OK and Ctrl+S write; an item's message through item
// page 2 and the item picker.
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/cmd_game_rules.h"
#include "editor/commands/cmd_look_rules.h"
#include "editor/commands/media_rules.h"
#include "editor/commands/status_rules.h"
#include "editor/commands/shot_rules.h"
#include "editor/entries/look_rules.h"
#include "model/flow/param_layout.h"
#include "tests/editor/shell/main/flow_page_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class CmdDialogsProcess : public cFlowPageFixture {
protected:
    static bool HasRow(const std::vector<std::string>& rows, const std::string& row)
    {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    // OK on a kind dialog; true once it is gone.
    static bool Ok(HWND hDlg) { return PostClick(GetDlgItem(hDlg, IDC_CMD_OK)) && WaitGone(hDlg); }

    // An item placed at (8, 10) of the stage, the Editor started, the item's window opened on page 2
    // and 挿入 clicked: the item picker, or null; the sheet in hSheet.
    HWND OpenItemPicker(cEditorDriver& editor, const char* lpStageName, const char* lpItemName, HWND& hSheet)
    {
        LayStage(lpStageName);
        if (HasFatalFailure()) return nullptr;
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nGraphicKind = 2;
        item.m_strName = lpItemName;
        m_stage.m_vItem[m_stage.CellIndex(8, 10)] = item;
        if (m_project.SaveStage(m_stage, "fixture") != m_stagePath) return nullptr;
        m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor) return nullptr;
        EXPECT_TRUE(BringToFront(m_hStageEditor)) << "the stage editor did not come to the front";
        const POINT pt = CellPoint(m_hStageEditor, 8, 10);
        MouseClickAt(pt.x, pt.y, true, true);
        hSheet = editor.WaitForWindow("アイテムデータ");
        if (!hSheet || !SelectSheetTab(hSheet, 1)) return nullptr;
        if (!PostClick(FindControl(hSheet, IDC_ITEM_CMD_INSERT))) return nullptr;
        return editor.WaitForWindow("コマンド");
    }
    // The item at (8, 10) of the saved stage.
    bool SavedItem(cEdItem& item)
    {
        cEdStage saved;
        if (!m_project.LoadStage(m_stagePath, saved)) return false;
        item = saved.m_vItem[saved.CellIndex(8, 10)];
        return true;
    }
};

TEST_F(CmdDialogsProcess, NewCharacterCommandsOpenOnTheirDefaultsAndAreSaved)
{
    LayFlow({}, "ショットとメッセージ");
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenFlowPage(editor);
    ASSERT_NE(hSheet, nullptr);
    HWND hCmds = FindControl(hSheet, IDC_FLOW_CMD_LIST);

    // A shot of three.
    HWND h = InsertCommand(editor, hSheet, CMD_SHOT, "ショット");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(ButtonCheck(GetDlgItem(h, IDC_SHOT_PASS_BLOCKS)), BST_CHECKED);
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_SHOT_COUNT), "3"));
    ASSERT_TRUE(Ok(h));
    EXPECT_TRUE(WaitUntil([&] { return HasRow(ListRows(hCmds), "1 ◆ ショット ◆ 直進A 数3(0) 前 速20 威1 直進"); }))
        << ::testing::PrintToString(ListRows(hCmds));

    // A message.
    h = InsertCommand(editor, hSheet, CMD_MESSAGE, "メッセージ");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Text(h, IDC_MSG_TEXT), "");
    EXPECT_FALSE(Enabled(h, IDC_MSG_X));
    EXPECT_FALSE(Enabled(h, IDC_MSG_Y));
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_MSG_TEXT), "やあ"));
    ASSERT_TRUE(Ok(h));

    // A graphic change: "キャラ" 1, its offset within -19..19.
    h = InsertCommand(editor, hSheet, CMD_GRAPHIC, "グラフィックの変更");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(ComboShown(h, IDC_GRAPHIC_CMD_KIND), "キャラ");
    EXPECT_EQ(Text(h, IDC_GRAPHIC_CMD_NUMBER), "1");
    EXPECT_TRUE(Enabled(h, IDC_GRAPHIC_CMD_LIST));
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_GRAPHIC_CMD_SHIFT), "30"));
    ASSERT_TRUE(Ok(h));

    cEdChara saved;
    ASSERT_TRUE(OkAndSave(hSheet, saved));
    const std::vector<cEdCommand> shots = SavedOfKind(saved, CMD_SHOT);
    ASSERT_EQ(shots.size(), 1u);
    ASSERT_TRUE(shots[0].m_spShot);
    EXPECT_EQ(shots[0].m_spShot->m_nCount, 3);
    const std::vector<cEdCommand> messages = SavedOfKind(saved, CMD_MESSAGE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].m_strText, "やあ");
    EXPECT_EQ(messages[0].m_bParallel, 0);
    const std::vector<cEdCommand> graphics = SavedOfKind(saved, CMD_GRAPHIC);
    ASSERT_EQ(graphics.size(), 1u);
    ASSERT_GE(graphics[0].m_ParamList.Count(), 3);
    EXPECT_EQ(graphics[0].m_ParamList[PARAM_GRAPHIC_SHEET], 1);
    EXPECT_EQ(graphics[0].m_ParamList[PARAM_GRAPHIC_NUMBER], 1);
    EXPECT_EQ(graphics[0].m_ParamList[PARAM_GRAPHIC_SHIFT], 19);
    EXPECT_EQ(graphics[0].m_nTime, 0);
    EXPECT_EQ(graphics[0].m_bParallel, 1);
}

// An item's message: item page 2's 挿入, the item picker, the message dialog; the row and the
// saved command.
TEST_F(CmdDialogsProcess, AnItemsMessageThroughItemPageTwo)
{
    cEditorDriver editor(m_project.Path());
    HWND hSheet = nullptr;
    HWND hPicker = OpenItemPicker(editor, "アイテムのメッセージ", "看板", hSheet);
    if (HasFatalFailure()) return;
    ASSERT_NE(hPicker, nullptr);
    HWND hCmds = FindControl(hSheet, IDC_ITEM_CMDS);
    ASSERT_TRUE(PostClick(GetDlgItem(hPicker, CmdPickerButtonId(4))));
    HWND h = editor.WaitForWindow("メッセージ");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_MSG_TEXT), "やあ"));
    ASSERT_TRUE(Ok(h));
    EXPECT_TRUE(WaitUntil([&] { return HasRow(ListRows(hCmds), "? ◆ メッセージ ◆ やあ"); }))
        << ::testing::PrintToString(ListRows(hCmds));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_KEY));
    cEdItem savedItem;
    ASSERT_TRUE(SavedItem(savedItem));
    ASSERT_EQ(savedItem.m_CmdList.Count(), 1);
    EXPECT_EQ(savedItem.m_CmdList[0].m_nKind, 4);
    EXPECT_EQ(savedItem.m_CmdList[0].m_strText, "やあ");
    EXPECT_EQ(savedItem.m_CmdList[0].m_ParamList.Count(), 10);
}

// A line of code on the placed character's flow page: a text the Game could not run is refused with
// the checker's box and the dialog stays; the corrected line reads as its row, and the sheet's
// Apply with Ctrl+S puts it in the stage file.
TEST_F(CmdDialogsProcess, ACodeLineIsCheckedAppliedAndSaved)
{
    LayFlow({}, "コードの実行");
    cEditorDriver editor(m_project.Path());
    HWND hSheet = OpenFlowPage(editor);
    ASSERT_NE(hSheet, nullptr);
    HWND hCmds = FindControl(hSheet, IDC_FLOW_CMD_LIST);

    HWND h = InsertCommand(editor, hSheet, CMD_CODE, "コードの実行");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_CODE_TEXT), "hp=hp+10"));
    ASSERT_TRUE(PostClick(GetDlgItem(h, IDC_CMD_OK)));
    const MSGBOXSEEN box = editor.WaitForBox();
    ASSERT_NE(box.hWnd, nullptr);
    EXPECT_EQ(box.text, "定数 \"hp=hp+10\" が認識できません！");
    ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDOK));
    EXPECT_TRUE(WaitGone(box.hWnd));
    ASSERT_TRUE(IsWindow(h)) << "a refused line keeps the dialog open";

    ASSERT_TRUE(SetControlText(GetDlgItem(h, IDC_CODE_TEXT), "hp = hp + 10"));
    ASSERT_TRUE(Ok(h));
    EXPECT_TRUE(WaitUntil([&] { return HasRow(ListRows(hCmds), "P-0 ◆ コードの実行 ◆ hp = hp + 10"); }))
        << ::testing::PrintToString(ListRows(hCmds));

    const int kApplyButton = 0x3021;  // the sheet's "適用"
    ASSERT_TRUE(PostClick(GetDlgItem(hSheet, kApplyButton)));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(GetDlgItem(hSheet, kApplyButton)); }));
    FILESTAMP stamp = StampOf(m_project / m_stagePath);
    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_KEY));
    cEdChara saved;
    ASSERT_TRUE(WaitForWrite(m_project / m_stagePath, stamp,
                             [&] { return SavedPlaced(saved) && SavedOfKind(saved, CMD_CODE).size() == 1; }));
    const std::vector<cEdCommand> code = SavedOfKind(saved, CMD_CODE);
    EXPECT_EQ(code[0].m_strText, "hp = hp + 10");
    EXPECT_EQ(code[0].m_nTime, 0);
    EXPECT_EQ(code[0].m_bParallel, 1);
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    EXPECT_TRUE(WaitGone(hSheet));
}

// A new status operation on item page 2 through the item picker: its row and what Ctrl+S writes.
TEST_F(CmdDialogsProcess, AnItemsNewStatusOperationThroughItemPageTwo)
{
    cEditorDriver editor(m_project.Path());
    HWND hSheet = nullptr;
    HWND hPicker = OpenItemPicker(editor, "アイテムのステータス", "薬", hSheet);
    if (HasFatalFailure()) return;
    ASSERT_NE(hPicker, nullptr);
    HWND hCmds = FindControl(hSheet, IDC_ITEM_CMDS);
    ASSERT_TRUE(PostClick(GetDlgItem(hPicker, CmdPickerButtonId(7))));
    HWND h = editor.WaitForWindow("ステータスの操作");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(ComboShown(h, IDC_STATUS_LEFT_VAR), "1 キャラ変数-1");
    EXPECT_FALSE(Enabled(h, IDC_STATUS_BAR));
    EXPECT_EQ(ButtonCheck(GetDlgItem(h, IDC_STATUS_BAR)), BST_CHECKED);
    ASSERT_TRUE(Ok(h));
    EXPECT_TRUE(WaitUntil([&] {
        return HasRow(ListRows(hCmds), "P-0 ◆ ステータスの操作 ◆ 自分 の 「1 キャラ変数-1」を ＝ 0");
    })) << ::testing::PrintToString(ListRows(hCmds));
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDOK)));
    ASSERT_TRUE(WaitGone(hSheet));
    ASSERT_TRUE(SendCommand(m_hStageEditor, IDM_SAVE_KEY));
    cEdItem savedItem;
    ASSERT_TRUE(SavedItem(savedItem));
    ASSERT_EQ(savedItem.m_CmdList.Count(), 1);
    const cEdCommand& c = savedItem.m_CmdList[0];
    EXPECT_EQ(c.m_nKind, 7);
    ASSERT_EQ(c.m_ParamList.Count(), 18);
    EXPECT_EQ(c.m_ParamList[2], 1);
    EXPECT_EQ(c.m_ParamList[11], 1);
    EXPECT_EQ(c.m_ParamList[16], 1);
    EXPECT_EQ(c.m_nTime, 0);
    EXPECT_EQ(c.m_bParallel, 1);
}

}  // namespace
