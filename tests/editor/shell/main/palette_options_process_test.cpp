// The data move of the common block palette and the stage options in the real Editor, driven
// across the process boundary on a fixture project with ten numbered common blocks, a placed
// block that inherits its name from common block 3 and a stage palette block that inherits its
// name from common block 4: the palette file read back after OK and Ctrl+S with the heir showing
// the entry its number names now, the move followed by closing the Editor asking to save the
// stage it re-inherited, and the undo count saved with the stage and shown again after a
// restart.
#include "editor/shell/palette_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/palette/inherit.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

const char kCommonBlocks[] = "[コモン]ブロックパレット";
const char kDataMoveCaption[] = "データの移動";
const char kStageOptionCaption[] = "ステージオプション";
const char kBlockCaption[] = "ブロックデータ";

class PaletteOptionsProcess : public cPlacedCharaFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        g_EdCommonPalette.m_vBlock.resize(10);
        for (int i = 1; i < 10; i++) g_EdCommonPalette.m_vBlock[i].m_strName = "b" + std::to_string(i);
        ASSERT_TRUE(m_project.SaveCommonPalette());
        LayStage("データの移動");
        if (HasFatalFailure()) return;
        cEdBlock& placed = m_stage.m_vBlock[m_stage.CellIndex(6, 11)];
        placed.m_nInheritSrc = INHERIT_COMMON;
        placed.m_nParent = 3;
        placed.m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
        placed.m_bbInherit[0] = 1;
        placed.m_strName = "b3";
        cEdBlock staged = placed;
        staged.m_nParent = 4;
        staged.m_strName = "b4";
        m_nStaged = m_stage.m_vPalBlock.Count();
        m_stage.m_vPalBlock.push_back(staged);
        ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);
        ASSERT_TRUE(m_project.ShowPaletteWindows());
    }

    std::string CommonBlockNames()
    {
        cEdPalette palette;
        if (!m_project.LoadCommonPalette(palette)) return "<unreadable>";
        std::string names;
        for (size_t i = 1; i < palette.m_vBlock.size(); i++)
            names += (names.empty() ? "" : " ") + palette.m_vBlock[i].m_strName;
        return names;
    }

    // The names the stage file holds for the placed heir and the stage palette heir, as written:
    // read with a common palette that holds no parent, so that nothing is inherited anew.
    std::string SavedHeirNames()
    {
        cEdBlockList common(1);
        common.swap(g_EdCommonPalette.m_vBlock);
        cEdStage saved;
        const bool bLoaded = m_project.LoadStage(m_stagePath, saved);
        common.swap(g_EdCommonPalette.m_vBlock);
        if (!bLoaded || saved.m_vPalBlock.Count() <= m_nStaged) return "<unreadable>";
        return saved.m_vBlock[saved.CellIndex(6, 11)].m_strName + " " + saved.m_vPalBlock[m_nStaged].m_strName;
    }

    // The data move dialog of the common block window run: entries 3 and 4 moved before entry 1.
    void MoveThreeAndFourToOne(cEditorDriver& editor, HWND hPalette)
    {
        ASSERT_TRUE(PostCommand(hPalette, IDM_PALETTE_MOVE));
        HWND hDlg = editor.WaitForWindow(kDataMoveCaption);
        ASSERT_NE(hDlg, nullptr);
        ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1038), "3"));
        ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1004), "4"));
        ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1005), "1"));
        ASSERT_TRUE(PostClick(GetDlgItem(hDlg, 1000)));
        ASSERT_TRUE(WaitGone(hDlg));
    }

    int32_t m_nStaged = 0;  // the stage palette heir's index
};

TEST_F(PaletteOptionsProcess, AMoveRenumbersTheEntriesAndTheHeirFollowsTheNewNumber)
{
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hPalette = editor.WaitForWindow(kCommonBlocks);
    ASSERT_NE(hPalette, nullptr);

    ASSERT_TRUE(PostCommand(hPalette, IDM_PALETTE_MOVE));
    HWND hDlg = editor.WaitForWindow(kDataMoveCaption);
    ASSERT_NE(hDlg, nullptr);
    ASSERT_TRUE(SelectComboRow(GetDlgItem(hDlg, 1040), 2));  // "削除"
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(GetDlgItem(hDlg, 1005)); }));
    ASSERT_TRUE(SelectComboRow(GetDlgItem(hDlg, 1040), 0));  // "移動"
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(hDlg, 1005)) != FALSE; }));
    ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1038), "3"));
    ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1004), "4"));
    ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1005), "1"));
    ASSERT_TRUE(PostClick(GetDlgItem(hDlg, 1000)));
    ASSERT_TRUE(WaitGone(hDlg));

    ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
    EXPECT_EQ(CommonBlockNames(), "b3 b4 b1 b2 b5 b6 b7 b8 b9");
    // The placed heir of number 3 shows the entry that number names now.
    EXPECT_TRUE(BringToFront(hStageEditor)) << "the stage editor did not come to the front";
    const POINT pt = CellPoint(hStageEditor, 6, 11);
    MouseClickAt(pt.x, pt.y, true, true);
    HWND hBlock = editor.WaitForWindow(kBlockCaption);
    ASSERT_NE(hBlock, nullptr);
    EXPECT_EQ(ControlText(FindControl(hBlock, 1002)), "b1");
    ASSERT_TRUE(PostClick(FindControl(hBlock, IDCANCEL)));
    ASSERT_TRUE(WaitGone(hBlock));
}

// The move re-inherits the stage's heirs, so the stage is modified with the palette: closing asks
// for both, and the stage file then holds what the heirs inherit now.
TEST_F(PaletteOptionsProcess, AMoveThenClosingAsksToSaveTheStageItReinherited)
{
    ASSERT_EQ(SavedHeirNames(), "b3 b4");
    cEditorDriver editor(m_project.Path());
    HWND hStageEditor = StartEditor(editor);
    ASSERT_NE(hStageEditor, nullptr);
    HWND hPalette = editor.WaitForWindow(kCommonBlocks);
    ASSERT_NE(hPalette, nullptr);
    MoveThreeAndFourToOne(editor, hPalette);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(PostMessageA(hStageEditor, WM_CLOSE, 0, 0));
    const char* const kAsked[] = {"ステージが変更された可能性があります。\n保存しますか？",
                                  "コモンパレットが変更された可能性があります。\n保存しますか？"};
    for (const char* lpAsked : kAsked) {
        const MSGBOXSEEN box = editor.WaitForBox();
        ASSERT_NE(box.hWnd, nullptr) << "no question: " << lpAsked;
        EXPECT_EQ(box.text, lpAsked);
        EXPECT_EQ(box.caption, "保存確認");
        ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, IDYES));
        if (box.text != lpAsked) break;
    }
    EXPECT_EQ(editor.WaitExit(), 0);
    EXPECT_EQ(CommonBlockNames(), "b3 b4 b1 b2 b5 b6 b7 b8 b9");
    EXPECT_EQ(SavedHeirNames(), "b1 b2") << "the heirs of common blocks 3 and 4 as they inherit now";
}

TEST_F(PaletteOptionsProcess, TheUndoCountIsSavedWithTheStageAndShownAfterARestart)
{
    for (int nRun = 0; nRun < 2; nRun++) {
        SCOPED_TRACE(nRun);
        cEditorDriver editor(m_project.Path());
        HWND hStageEditor = StartEditor(editor);
        ASSERT_NE(hStageEditor, nullptr);
        ASSERT_TRUE(PostCommand(hStageEditor, IDM_STAGE_OPTIONS));
        HWND hDlg = editor.WaitForWindow(kStageOptionCaption);
        ASSERT_NE(hDlg, nullptr);
        if (nRun == 0) {
            ASSERT_TRUE(SetControlText(GetDlgItem(hDlg, 1036), "5"));
            ASSERT_TRUE(PostClick(GetDlgItem(hDlg, 1000)));
            ASSERT_TRUE(WaitGone(hDlg));
            ASSERT_TRUE(SendCommand(hStageEditor, IDM_SAVE_KEY));
            cEdStage saved;
            ASSERT_TRUE(m_project.LoadStage(m_stagePath, saved));
            EXPECT_EQ(saved.m_nUndoCount, 5);
        } else {
            EXPECT_EQ(ControlText(GetDlgItem(hDlg, 1036)), "5");
            ASSERT_TRUE(PostClick(GetDlgItem(hDlg, 1001)));
            ASSERT_TRUE(WaitGone(hDlg));
        }
        editor.End();
    }
}

}  // namespace
