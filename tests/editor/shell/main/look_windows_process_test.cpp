// The block and item data windows in the real Editor on a fixture project, driven across the
// process boundary: opened by a right double click on a placed block or item and from the palette
// windows, their choices by mode, the action, graphic and mark rules on screen, the inheritance
// boxes, OK written into the cell and taken back by Ctrl+Z, palette entries changed while
// stepping, the item's second page and commands, and the clipboards that reach the next window.
#include "editor/entries/chara_page.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/cond_chooser_table.h"
#include "editor/entries/cond_kind_dlg.h"
#include "editor/entries/status_cond_rules.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/item_page1.h"
#include "editor/entries/look_rules.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"
#include "model/editor/edit_config.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"
#include "tests/support/real_input.h"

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
// The window that has the focus in the thread of the window.
HWND FocusOf(HWND hWnd)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(hWnd, nullptr), &info) ? info.hwndFocus : nullptr;
}
// A value entered into an edit: the text put in, then the edit left as the author leaves it (a
// real click into it and Tab), which shows the value inside the edit's range; what it shows once
// the Editor has answered.
std::string Entered(HWND hSheet, int nId, const char* lpText)
{
    HWND hEdit = FindControl(hSheet, nId);
    SetControlText(hEdit, lpText);
    EXPECT_TRUE(BringToFront(hSheet)) << "the window did not come to the front";
    RECT rc = {};
    GetWindowRect(hEdit, &rc);
    MouseClickAt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2, false);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(hEdit) == hEdit; })) << "the click did not reach the edit";
    PressKey(VK_TAB);
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(hEdit) != hEdit; })) << "Tab did not leave the edit";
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
        SetThreeSpecialBitmaps();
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
        EXPECT_TRUE(BringToFront(hStageEditor)) << "the stage editor did not come to the front";
        const POINT pt = CellPoint(hStageEditor, x, y);
        MouseClickAt(pt.x, pt.y, true, true);
        return editor.WaitForWindow(lpCaption);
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
    EXPECT_EQ(Entered(h, IDC_BLOCK_ACTION_X, "30"), "20");
    ASSERT_TRUE(Choose(h, IDC_BLOCK_ACTION, 2));
    EXPECT_FALSE(Enabled(h, IDC_BLOCK_ACTION_X));
    // Graphic kinds.
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 4));  // 専用bmp
    EXPECT_EQ(Entered(h, IDC_LOOK_GRAPHIC, "50"), "2");
    EXPECT_EQ(Entered(h, IDC_LOOK_FRAME, "500"), "239");
    EXPECT_FALSE(Enabled(h, IDC_LOOK_GRAPHIC_LIST));
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 1));  // キャラ
    EXPECT_EQ(Entered(h, IDC_LOOK_FRAME, "500"), "39");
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

// "一覧" opens the graphic chooser; a real click on the third column, fifth row writes 34.
TEST_F(LookWindowsProcess, TheGraphicListChoosesACell)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND h = OpenAt(editor, hStageEditor, 6, 11, kBlockCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(Choose(h, IDC_LOOK_GRAPHIC_KIND, 0));
    ASSERT_TRUE(Click(h, IDC_LOOK_GRAPHIC_LIST));
    HWND hChooser = editor.WaitForWindow("グラフィック");
    ASSERT_NE(hChooser, nullptr);
    POINT pt = {70, 140};
    ClientToScreen(hChooser, &pt);
    EXPECT_TRUE(BringToFront(hChooser)) << "the graphic chooser did not come to the front";
    MouseClickAt(pt.x, pt.y, false);
    ASSERT_TRUE(WaitGone(hChooser));
    EXPECT_TRUE(WaitUntil([&] { return Text(h, IDC_LOOK_GRAPHIC) == "34"; })) << Text(h, IDC_LOOK_GRAPHIC);
    // The mark chooser closed by its close box leaves the mark number.
    ASSERT_TRUE(Choose(h, IDC_LOOK_MARK_SHOW, 1));
    const std::string mark = Text(h, IDC_LOOK_MARK);
    ASSERT_TRUE(Click(h, IDC_LOOK_MARK_LIST));
    hChooser = editor.WaitForWindow("グラフィック");
    ASSERT_NE(hChooser, nullptr);
    ASSERT_TRUE(PostMessageA(hChooser, WM_CLOSE, 0, 0));
    ASSERT_TRUE(WaitGone(hChooser));
    EXPECT_EQ(Text(h, IDC_LOOK_MARK), mark);
    ASSERT_TRUE(Click(h, IDCANCEL));
    EXPECT_TRUE(WaitGone(h));
}

// The palette windows: a stage palette block (mode 1) and a common one (mode 2) opened by a
// mode-0 right click on their chips, with the choices of their modes; stepping shows each entry's
// stored X; two entries renamed while stepping are dropped by Cancel and kept by OK, the placed
// heir following; the common palette's change reaches its file with Ctrl+S, and an item source
// that the common palette does not offer stays with its entry.
TEST_F(LookWindowsProcess, PaletteBlocksSteppedCancelledAndApplied)
{
    // Stage block 1 gives stage palette item 1. Copied into the common palette it keeps that
    // source, which the common palette's combo does not offer.
    if (m_stage.m_vPalItem.size() < 2) m_stage.m_vPalItem.resize(2);
    m_stage.m_vPalBlock[1].m_nItemSrc = INHERIT_STAGE;
    m_stage.m_vPalBlock[1].m_nItem = 1;
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    ASSERT_TRUE(m_project.ShowPaletteWindows());
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    // A click of either button on entry n's chip of the palette window (entries 1 to 7 lie in
    // the first row).
    auto ClickEntry = [&](const char* lpPalette, int nEntry, bool bRight) {
        HWND hPalette = editor.WaitForWindow(lpPalette);
        if (!hPalette) return HWND(nullptr);
        WaitInputIdle(editor.Process());
        RECT chips = {};
        GetWindowRect(GetDlgItem(hPalette, 1006), &chips);
        EXPECT_TRUE(BringToFront(hPalette)) << "\"" << lpPalette << "\" did not come to the front";
        MouseClickAt(chips.left + 32 * nEntry + 16, chips.top + 16, bRight);
        return hPalette;
    };
    auto OpenEntry1 = [&](const char* lpPalette) {
        if (!ClickEntry(lpPalette, 1, true)) return HWND(nullptr);
        return editor.WaitForWindow(kBlockCaption);
    };
    // Entry 1 of the first palette copied over entry nTo of the second.
    auto CopyEntry1 = [&](const char* lpFrom, const char* lpTo, int nTo) {
        HWND hFrom = ClickEntry(lpFrom, 1, false);
        HWND hTo = hFrom && SendCommand(hFrom, IDM_PALETTE_COPY) ? ClickEntry(lpTo, nTo, false) : nullptr;
        return hTo && SendCommand(hTo, IDM_PALETTE_PASTE);
    };
    auto SavedStage = [&] {
        cEdStage saved;
        EXPECT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
        EXPECT_TRUE(Saved(saved));
        return saved;
    };

    HWND h = OpenEntry1("[ステージ]ブロックパレット");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Rows(h, IDC_LOOK_SOURCE), (std::vector<std::string>{"継承しない", "コモンパレット"}));
    EXPECT_EQ(Rows(h, IDC_BLOCK_ITEM_SOURCE).size(), 3u);
    EXPECT_EQ(Text(h, 1023), "No.1");
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "甲"));
    ASSERT_TRUE(Click(h, 1022));
    EXPECT_TRUE(WaitUntil([&] { return Text(h, 1023) == "No.2"; }));
    EXPECT_EQ(Shown(h, IDC_BLOCK_ACTION), "移動速度変更 X=％");
    EXPECT_EQ(Text(h, IDC_BLOCK_ACTION_X), "150");
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "乙"));
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    cEdStage saved = SavedStage();
    EXPECT_EQ(saved.m_vPalBlock[1].m_strName, "段1");
    EXPECT_EQ(saved.m_vPalBlock[2].m_strName, "段2");

    h = OpenEntry1("[ステージ]ブロックパレット");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "甲"));
    ASSERT_TRUE(Click(h, 1022));
    EXPECT_TRUE(WaitUntil([&] { return Text(h, 1023) == "No.2"; }));
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "乙"));
    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    saved = SavedStage();
    EXPECT_EQ(saved.m_vPalBlock[1].m_strName, "甲");
    EXPECT_EQ(saved.m_vPalBlock[2].m_strName, "乙");
    EXPECT_EQ(saved.m_vBlock[saved.CellIndex(6, 11)].m_strName, "乙") << "the placed heir follows";

    ASSERT_TRUE(CopyEntry1("[ステージ]ブロックパレット", "[コモン]ブロックパレット", 1));
    h = OpenEntry1("[コモン]ブロックパレット");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(Rows(h, IDC_LOOK_SOURCE), std::vector<std::string>{"継承しない"});
    EXPECT_FALSE(Enabled(h, IDC_LOOK_SOURCE));
    EXPECT_FALSE(Enabled(h, IDC_LOOK_PARENT));
    EXPECT_EQ(Rows(h, IDC_BLOCK_ITEM_SOURCE), (std::vector<std::string>{"なし", "コモンパレット"}));
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "丙"));
    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    cEdPalette palette;
    ASSERT_TRUE(m_project.LoadCommonPalette(palette));
    EXPECT_EQ(palette.m_vBlock[1].m_strName, "丙");
    // The item source the common window did not offer stayed with the entry: copied back into
    // the stage palette it names stage item 1 again.
    ASSERT_TRUE(CopyEntry1("[コモン]ブロックパレット", "[ステージ]ブロックパレット", 2));
    saved = SavedStage();
    EXPECT_EQ(saved.m_vPalBlock[2].m_strName, "丙");
    EXPECT_EQ(saved.m_vPalBlock[2].m_nItemSrc, INHERIT_STAGE) << "a stored choice without a row is kept";
    EXPECT_EQ(saved.m_vPalBlock[2].m_nItem, 1);
}

// A placed item applied with OK and taken back by Ctrl+Z on the item layer.
TEST_F(LookWindowsProcess, APlacedItemUndoneOnTheItemLayer)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND h = OpenAt(editor, hStageEditor, 8, 10, kItemCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_1));
    ASSERT_TRUE(SetControlText(FindControl(h, IDC_LOOK_NAME), "新しい名前"));
    EXPECT_EQ(Entered(h, IDC_ITEM_OFFSET_X, "700"), "640");
    EXPECT_EQ(Entered(h, IDC_ITEM_Z, "9"), "7");
    ASSERT_TRUE(Click(h, IDOK));
    ASSERT_TRUE(WaitGone(h));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    cEdStage saved;
    ASSERT_TRUE(Saved(saved));
    EXPECT_EQ(saved.m_vItem[saved.CellIndex(8, 10)].m_strName, "新しい名前");
    EXPECT_EQ(saved.m_vItem[saved.CellIndex(8, 10)].m_nOffsetX, 640);
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_UNDO));
    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    ASSERT_TRUE(Saved(saved));
    EXPECT_EQ(saved.m_vItem[saved.CellIndex(8, 10)].m_strName, "置いたアイテム");
}

// Clipboards between windows: a distance condition copied on character page 1 is refused by the
// block page's paste (key and popup) with the error box; a common-variable condition copied in a
// block window pastes into the item window opened next; item commands copied in one item window
// paste into the next one and not into a character's flow page.
TEST_F(LookWindowsProcess, ClipboardsReachTheNextWindowOfTheirKind)
{
    cEdCondition distance;
    distance.m_nKind = COND_DISTANCE;
    distance.m_nValue = 5;
    cEdCondition common;
    common.m_nKind = COND_COMMON_VAR;
    common.m_nVar = 1;
    m_stage.m_vChara[m_stage.CellIndex(6, 10)].m_CondList.assign(1, distance);
    m_stage.m_vBlock[m_stage.CellIndex(6, 11)].m_CondList.assign(1, common);
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    const int kPopupPaste = 40040;
    // The keys go to the list with the focus, as the author's would: a real click on its first
    // row, then Ctrl+C or Ctrl+V.
    auto KeyOnList = [](HWND hSheet, HWND hList, char cKey) {
        RECT rc = {};
        GetWindowRect(hList, &rc);
        EXPECT_TRUE(BringToFront(hSheet)) << "\"" << WindowText(hSheet) << "\" did not come to the front";
        MouseClickAt(rc.left + 20, rc.top + 6, false);
        CtrlKey(cKey);
    };

    // The distance condition copied on character page 1.
    HWND h = OpenAt(editor, hStageEditor, 6, 10, kCharaCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, CHARA_PAGE_1));
    KeyOnList(h, FindControl(h, IDC_CHARA_CONDS), 'C');
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    // Refused in the block window, by key and by popup; then the block's own condition copied.
    h = OpenAt(editor, hStageEditor, 6, 11, kBlockCaption);
    ASSERT_NE(h, nullptr);
    HWND hConds = FindControl(h, IDC_LOOK_CONDS);
    const std::vector<std::string> rows = ListRows(hConds);
    for (int nWay = 0; nWay < 2; nWay++) {
        if (nWay == 0)
            KeyOnList(h, hConds, 'V');
        else
            ASSERT_TRUE(PostCommand(SheetPage(h, 0), kPopupPaste));
        const MSGBOXSEEN box = editor.WaitForBox();
        ASSERT_NE(box.hWnd, nullptr) << nWay;
        EXPECT_EQ(box.text, "「距離条件」の貼り付けはできません！");
        ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDOK));
        EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(h) != FALSE; }));
        EXPECT_EQ(ListRows(hConds), rows);
    }
    KeyOnList(h, hConds, 'C');
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    // Pasted into the item window; its command copied.
    h = OpenAt(editor, hStageEditor, 8, 10, kItemCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_1));
    HWND hItemConds = FindControl(h, IDC_LOOK_CONDS);
    const int nConds = ListCount(hItemConds);
    KeyOnList(h, hItemConds, 'V');
    EXPECT_TRUE(WaitUntil([&] { return ListCount(hItemConds) == nConds + 1; }));
    EXPECT_NE(ListRowText(hItemConds, 0).find("コモン変数条件"), std::string::npos) << ListRowText(hItemConds, 0);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_2));
    KeyOnList(h, FindControl(h, IDC_ITEM_CMDS), 'C');
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    // The next item window takes the command.
    h = OpenAt(editor, hStageEditor, 8, 10, kItemCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, ITEM_PAGE_2));
    HWND hCmds = FindControl(h, IDC_ITEM_CMDS);
    const int nCmds = ListCount(hCmds);
    KeyOnList(h, hCmds, 'V');
    EXPECT_TRUE(WaitUntil([&] { return ListCount(hCmds) == nCmds + 1; }));
    ASSERT_TRUE(Click(h, IDCANCEL));
    ASSERT_TRUE(WaitGone(h));
    // The character's flow page has a clipboard of its own: its paste brings nothing.
    h = OpenAt(editor, hStageEditor, 6, 10, kCharaCaption);
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(SelectSheetTab(h, CHARA_PAGE_FLOWS));
    HWND hFlowCmds = FindControl(h, IDC_FLOW_CMD_LIST);
    const std::vector<std::string> flowRows = ListRows(hFlowCmds);
    KeyOnList(h, hFlowCmds, 'V');
    PumpFor(500);
    EXPECT_EQ(ListRows(hFlowCmds), flowRows);
    ASSERT_TRUE(Click(h, IDCANCEL));
    EXPECT_TRUE(WaitGone(h));
}

// A new appearance condition of a placed block and of a placed item: the chosen kind's dialog opens
// beside the condition list with "主人公" as the first subject (these conditions are not a
// character's), and its Cancel takes the new row back; then OK keeps one.
TEST_F(LookWindowsProcess, ANewAppearanceConditionOfABlockOrAnItemOpensItsKindDialog)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    struct CASE {
        int x, y;
        const char* lpCaption;
    };
    for (const CASE& c : {CASE{6, 11, kBlockCaption}, CASE{8, 10, kItemCaption}}) {
        SCOPED_TRACE(c.lpCaption);
        HWND h = OpenAt(editor, hStageEditor, c.x, c.y, c.lpCaption);
        ASSERT_NE(h, nullptr);
        ASSERT_TRUE(SelectSheetTab(h, 0));
        HWND hConds = FindControl(h, IDC_LOOK_CONDS);
        const std::vector<std::string> rows = ListRows(hConds);
        for (int nPass = 0; nPass < 2; nPass++) {
            ASSERT_TRUE(Click(h, IDC_LOOK_COND_INSERT));
            HWND hChooser = editor.WaitForWindow("条件");
            ASSERT_NE(hChooser, nullptr);
            ASSERT_TRUE(PostClick(GetDlgItem(hChooser, IDC_COND_CHOOSER_FIRST + COND_STATUS - 1)));
            HWND hStatus = editor.WaitForWindow("ステータス条件");
            ASSERT_NE(hStatus, nullptr) << "no kind dialog; the rows: " << ::testing::PrintToString(ListRows(hConds));
            EXPECT_EQ(ComboRowText(GetDlgItem(hStatus, IDC_SCOND_LEFT_SUBJECT), 0), "主人公");
            ASSERT_TRUE(PostClick(GetDlgItem(hStatus, nPass == 0 ? IDC_COND_KIND_CANCEL : IDC_COND_KIND_OK)));
            ASSERT_TRUE(WaitGone(hStatus));
            EXPECT_TRUE(WaitGone(hChooser));
            if (nPass == 0) {
                EXPECT_TRUE(WaitUntil([&] { return ListRows(hConds) == rows; }))
                    << ::testing::PrintToString(ListRows(hConds));
            } else {
                EXPECT_TRUE(WaitUntil([&] { return ListRows(hConds).size() == rows.size() + 1; }))
                    << ::testing::PrintToString(ListRows(hConds));
            }
        }
        ASSERT_TRUE(Click(h, IDCANCEL));
        ASSERT_TRUE(WaitGone(h));
    }
}

}  // namespace
