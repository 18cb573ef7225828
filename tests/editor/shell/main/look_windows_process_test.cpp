// The block and item data windows in the real Editor on a fixture project, driven across the
// process boundary: opened by a right double click on a placed block or item and from the palette
// windows, their choices by mode, the action, graphic and mark rules on screen, the inheritance
// boxes, OK written into the cell and taken back by Ctrl+Z, palette entries changed while
// stepping, the item's second page and commands, and the clipboards that reach the next window.
#include "editor/entries/chara_page.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_page1.h"
#include "editor/entries/look_rules.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

const char kBlockCaption[] = "ブロックデータ";
const char kItemCaption[] = "アイテムデータ";

bool Enabled(HWND hSheet, int nId) { return IsWindowEnabled(FindControl(hSheet, nId)) != FALSE; }
bool Visible(HWND hSheet, int nId) { return IsWindowVisible(FindControl(hSheet, nId)) != FALSE; }
std::string Text(HWND hSheet, int nId) { return ControlText(FindControl(hSheet, nId)); }
int Checked(HWND hSheet, int nId) { return ButtonCheck(FindControl(hSheet, nId)); }
std::vector<std::string> Rows(HWND hSheet, int nId) { return ComboRows(FindControl(hSheet, nId)); }
std::string Shown(HWND hSheet, int nId)
{
    HWND hCombo = FindControl(hSheet, nId);
    return ComboRowText(hCombo, ComboSelection(hCombo));
}
bool Choose(HWND hSheet, int nId, int nRow) { return SelectComboRow(FindControl(hSheet, nId), nRow); }
// A value typed into an edit: what it shows once the Editor has answered.
std::string Typed(HWND hSheet, int nId, const char* lpText)
{
    SetControlText(FindControl(hSheet, nId), lpText);
    return Text(hSheet, nId);
}
std::vector<std::string> ListRows(HWND hList)
{
    std::vector<std::string> v;
    for (int i = 0; i < ListCount(hList); i++) v.push_back(ListRowText(hList, i));
    return v;
}
bool Click(HWND hSheet, int nId) { return PostClick(FindControl(hSheet, nId)); }

cEdCommand ItemCommand(int8_t nKind)
{
    cEdCommand c;
    c.m_nOwner = CMD_OWNER_ITEM;
    c.m_nKind = nKind;
    c.m_ParamList.resize(ItemCmdKindTable[nKind].nParams);
    return c;
}

class LookWindowsProcess : public cPlacedCharaFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        // Three special bitmaps (entry 0 and two more) over bitmaps of the project.
        g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
        for (int i = 1; i < 3; i++) {
            g_EdDatabase.m_vBmp_CharaExc[i].m_strName = "exc" + std::to_string(i);
            g_EdDatabase.m_vBmp_CharaExc[i].m_strPath = "bmp\\Character1.bmp";
        }
        ASSERT_TRUE(m_project.SaveDatabase());
        // Common item 1 with a game wait among its commands.
        ASSERT_GE(g_EdCommonPalette.m_vItem.size(), 3u);
        g_EdCommonPalette.m_vItem[1].m_strName = "親アイテム";
        g_EdCommonPalette.m_vItem[1].m_CmdList.assign(1, ItemCommand(3));
        g_EdCommonPalette.m_vBlock[1].m_strName = "親ブロック";
        ASSERT_TRUE(m_project.SaveCommonPalette());
        LayStage("ブロックとアイテム");
        if (HasFatalFailure()) return;
        // An item at (8, 10) inheriting from common item 1 (nothing inherited yet) with a stage
        // clear; stage palette blocks 1 and 2, the second with action 3 and X 150; the placed
        // block at (6, 11) inheriting its name from stage block 2.
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nGraphicKind = 2;
        item.m_strName = "置いたアイテム";
        item.m_nInheritSrc = INHERIT_COMMON;
        item.m_nParent = 1;
        item.m_bbInherit.assign(cEdItem::INHERIT_GROUPS, 0);
        item.m_CmdList.assign(1, ItemCommand(2));
        m_stage.m_vItem[m_stage.CellIndex(8, 10)] = item;
        if (m_stage.m_vPalBlock.size() < 3) m_stage.m_vPalBlock.resize(3);
        m_stage.m_vPalBlock[1].m_strName = "段1";
        m_stage.m_vPalBlock[1].m_nBlockType = 2;
        m_stage.m_vPalBlock[2].m_strName = "段2";
        m_stage.m_vPalBlock[2].m_nAction = 3;
        m_stage.m_vPalBlock[2].m_nActionX = 150;
        cEdBlock& placed = m_stage.m_vBlock[m_stage.CellIndex(6, 11)];
        placed.m_nInheritSrc = INHERIT_STAGE;
        placed.m_nParent = 2;
        placed.m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
        placed.m_bbInherit[0] = 1;
        placed.m_strName = "段2";
        ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    }

    // The data window of a placed entry opened by a right double click on its cell.
    HWND OpenAt(cEditorDriver& editor, HWND hStageEditor, int x, int y, const char* lpCaption)
    {
        SetForegroundWindow(hStageEditor);
        const POINT pt = CellPoint(hStageEditor, x, y);
        MouseClickAt(pt.x, pt.y, true, true);
        return editor.WaitForWindow(lpCaption, 15000);
    }

    bool Saved(cEdStage& stage) { return m_project.LoadStage(m_stagePath, stage); }
};

// A placed block: the choices of mode 0, the action, graphic and mark rules, the inheritance
// boxes; OK then Ctrl+S writes the cell, Ctrl+Z takes it back.
TEST_F(LookWindowsProcess, APlacedBlocksRulesOkAndUndo)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND h = OpenAt(editor, hStageEditor, 6, 11, kBlockCaption);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Rows(h, IDC_LOOK_SOURCE).size(), 3u);
    EXPECT_EQ(Rows(h, IDC_BLOCK_ITEM_SOURCE), (std::vector<std::string>{"なし", "コモンパレット", "ステージパレット"}));
    for (int nId : {1021, 1022, 1023}) EXPECT_FALSE(Visible(h, nId)) << nId;
    EXPECT_EQ(Text(h, IDC_LOOK_NAME), "段2");
    EXPECT_FALSE(Enabled(h, IDC_LOOK_NAME)) << "the name is inherited";

    // Actions.
    ASSERT_TRUE(Choose(h, IDC_BLOCK_ACTION, 1));
    EXPECT_EQ(Text(h, IDC_BLOCK_ACTION_X), "7");
    EXPECT_EQ(Typed(h, IDC_BLOCK_ACTION_X, "30"), "20");
    ASSERT_TRUE(Choose(h, IDC_BLOCK_ACTION, 2));
    EXPECT_FALSE(Enabled(h, IDC_BLOCK_ACTION_X));
    // Graphic kinds.
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 4));  // 専用bmp
    EXPECT_EQ(Typed(h, IDC_LOOK_GRAPHIC, "50"), "2");
    EXPECT_EQ(Typed(h, IDC_LOOK_FRAME, "500"), "239");
    EXPECT_FALSE(Enabled(h, IDC_LOOK_GRAPHIC_LIST));
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 1));  // キャラ
    EXPECT_EQ(Typed(h, IDC_LOOK_FRAME, "500"), "39");
    EXPECT_TRUE(Enabled(h, IDC_LOOK_GRAPHIC_LIST));
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 0));  // ブロック
    EXPECT_FALSE(Enabled(h, IDC_LOOK_FRAME));
    // Mark.
    ASSERT_TRUE(Choose(h, IDC_LOOK_MARK_SHOW, 1));
    EXPECT_TRUE(Enabled(h, IDC_LOOK_MARK));
    ASSERT_TRUE(Choose(h, IDC_LOOK_MARK_SHOW, 0));
    EXPECT_FALSE(Enabled(h, IDC_LOOK_MARK));
    EXPECT_FALSE(Enabled(h, IDC_LOOK_MARK_LIST));
    // The block type of stage block 2 (0) copied by 1030, kept when unchecked.
    ASSERT_TRUE(Choose(h, IDC_BLOCK_TYPE, 1));
    ASSERT_TRUE(Click(h, 1030));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(h, IDC_BLOCK_TYPE); }));
    EXPECT_EQ(Shown(h, IDC_BLOCK_TYPE), "当たらない");
    ASSERT_TRUE(Click(h, 1030));
    EXPECT_TRUE(WaitUntil([&] { return Enabled(h, IDC_BLOCK_TYPE); }));
    EXPECT_EQ(Shown(h, IDC_BLOCK_TYPE), "当たらない");
    ASSERT_TRUE(Choose(h, IDC_BLOCK_TYPE, 1));

    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    cEdStage saved;
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    ASSERT_TRUE(Saved(saved));
    const cEdBlock& b = saved.m_vBlock[saved.CellIndex(6, 11)];
    EXPECT_EQ(b.m_nAction, 2);
    EXPECT_EQ(b.m_nGraphicKind, 0);
    EXPECT_EQ(b.m_nMarkShow, 0);
    EXPECT_EQ(b.m_nBlockType, 1);
    EXPECT_EQ(b.m_nInheritSrc, INHERIT_STAGE);
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_UNDO));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    ASSERT_TRUE(Saved(saved));
    EXPECT_TRUE(saved.m_vBlock[saved.CellIndex(6, 11)] == m_stage.m_vBlock[m_stage.CellIndex(6, 11)]);
}

// "継承しない" unchecks and disables the eleven boxes; Cancel writes nothing.
TEST_F(LookWindowsProcess, SourceNoneClearsTheBlocksBoxes)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    const FILESNAPSHOT before = editor.Snapshot();
    HWND h = OpenAt(editor, hStageEditor, 6, 11, kBlockCaption);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Checked(h, 1024), BST_CHECKED);
    ASSERT_TRUE(Choose(h, IDC_LOOK_SOURCE, 0));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(h, 1024); }));
    for (int nId = 1024; nId <= 1034; nId++) {
        EXPECT_FALSE(Enabled(h, nId)) << nId;
        EXPECT_EQ(Checked(h, nId), BST_UNCHECKED) << nId;
    }
    EXPECT_FALSE(Enabled(h, IDC_LOOK_PARENT));
    EXPECT_TRUE(Enabled(h, IDC_LOOK_NAME));
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    EXPECT_EQ(SnapshotDifference(before, editor.Snapshot()), "");
}

// A placed item: page 2's boxes follow page 1's source; "継承↓" copies the parent's commands and
// locks the list; the size stores its row plus one; the stage clear reads as its line; a picker
// closed at once takes its row back.
TEST_F(LookWindowsProcess, APlacedItemsTwoPagesAndCommands)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND h = OpenAt(editor, hStageEditor, 8, 10, kItemCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(SheetTabCount(h), 2);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_2));
    for (int nId = 1024; nId <= 1028; nId++) EXPECT_TRUE(Enabled(h, nId)) << nId;
    HWND hCmds = FindControl(h, IDC_ITEM_CMDS);
    EXPECT_EQ(ListRowText(hCmds, 0), "0 ◆ ステージクリア ◆");
    // 挿入 opens the item picker; its close box takes the row back.
    const std::vector<std::string> rows = ListRows(hCmds);
    ASSERT_TRUE(Click(h, IDC_ITEM_CMD_INSERT));
    HWND hPicker = editor.WaitForWindow("コマンド");
    ASSERT_NE(hPicker, nullptr);
    ASSERT_TRUE(PostMessageA(hPicker, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitGone(hPicker));
    EXPECT_TRUE(WaitUntil([&] { return ListRows(hCmds) == rows; }));
    // 継承↓: the parent's game wait, the list and its buttons locked.
    ASSERT_TRUE(Click(h, 1028));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(h, IDC_ITEM_CMDS); }));
    EXPECT_EQ(ListRowText(hCmds, 0).find("ゲームウエイト") != std::string::npos, true) << ListRowText(hCmds, 0);
    for (int nId : {IDC_ITEM_CMD_INSERT, IDC_ITEM_CMD_EDIT, IDC_ITEM_CMD_DELETE}) EXPECT_FALSE(Enabled(h, nId)) << nId;
    ASSERT_TRUE(Click(h, 1028));
    EXPECT_TRUE(WaitUntil([&] { return Enabled(h, IDC_ITEM_CMDS); }));
    ASSERT_TRUE(Choose(h, IDC_ITEM_GIANT, 9));
    // Back on page 1, "継承しない": page 2's boxes unchecked and disabled.
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_1));
    ASSERT_TRUE(Choose(h, IDC_LOOK_SOURCE, 0));
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_2));
    EXPECT_TRUE(WaitUntil([&] { return !Enabled(h, 1024); }));
    for (int nId = 1024; nId <= 1028; nId++) {
        EXPECT_FALSE(Enabled(h, nId)) << nId;
        EXPECT_EQ(Checked(h, nId), BST_UNCHECKED) << nId;
    }
    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    cEdStage saved;
    ASSERT_TRUE(Saved(saved));
    const cEdItem& item = saved.m_vItem[saved.CellIndex(8, 10)];
    EXPECT_EQ(item.m_nGiant, 10);
    EXPECT_EQ(item.m_nInheritSrc, INHERIT_NONE);
    ASSERT_EQ(item.m_CmdList.Count(), 1);
    EXPECT_EQ(item.m_CmdList[0].m_nKind, 3) << "the parent's commands, copied while 継承↓ was checked";

    // "しない" stores 1.
    h = OpenAt(editor, hStageEditor, 8, 10, kItemCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_2));
    ASSERT_TRUE(Choose(h, IDC_ITEM_GIANT, 0));
    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    ASSERT_TRUE(Saved(saved));
    EXPECT_EQ(saved.m_vItem[saved.CellIndex(8, 10)].m_nGiant, 1);
}

}  // namespace
