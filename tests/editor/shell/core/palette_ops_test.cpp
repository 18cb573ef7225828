// The palette windows' entry operations on the project globals: the lists after cut, copy, paste,
// insert, delete and count changes, the clipboard, selection and brush following their entries,
// and the placed cells and stage palette entries that inherit by index.
#include "editor/shell/palette_ops.h"

#include "editor/shell/stage_tools.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/project_fixture.h"
#include "tests/editor/shell/core/palette_lists.h"
#include "tests/support/test_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

class cOpsRecorder : public cPaletteOpsHost {
public:
    void RelayoutPalette(int32_t nSource, int32_t nKind) override { vRelayout.emplace_back(nSource, nKind); }
    void RedrawStage() override { nStageRedraws++; }
    void OpenEntryDataWindow(int32_t nSource, int32_t nKind, int32_t nIndex) override { vOpened.push_back(nIndex); }

    std::vector<std::pair<int32_t, int32_t>> vRelayout;
    int nStageRedraws = 0;
    std::vector<int32_t> vOpened;
};

class PaletteOpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProjectGlobals();
        FillEntries(g_EdCommonPalette.m_vBlock, 8, "c", 10);
        FillEntries(g_EdCommonPalette.m_vChara, 8, "c", 10);
        FillEntries(g_EdCommonPalette.m_vItem, 8, "c", 10);
        FillEntries(g_EdStage.m_vPalBlock, 8, "s", 10);
        FillEntries(g_EdStage.m_vPalChara, 8, "s", 10);
        FillEntries(g_EdStage.m_vPalItem, 8, "s", 10);
        g_EdPrjOption.m_DefBlock.m_strName = "new";
        g_EdPrjOption.m_DefChara.m_strName = "new";
        g_EdPrjOption.m_DefItem.m_strName = "new";
    }
    void TearDown() override { ResetProjectGlobals(); }

    static cPaletteOps Ops(int32_t nSource, int32_t nKind = PALETTE_BLOCK)
    {
        return cPaletteOps(g_StageEditState, g_EdStage, nSource, nKind);
    }
    // The popup of a window on an entry: the entry selected, then the command.
    int Popup(int32_t nSource, int32_t nIndex, int32_t nId, int32_t nKind = PALETTE_BLOCK)
    {
        g_StageEditState.m_nSelSource = nSource;
        g_StageEditState.m_nSelIndex = nIndex;
        return Ops(nSource, nKind).RunCommand(nId, m_host);
    }
    // The placed block at (2, 3): graphic nGraphic, inheriting its name from common entry nParent.
    static cEdBlock& PlaceCommonHeir(int32_t nGraphic, int32_t nParent)
    {
        cEdBlock& cell = g_EdStage.m_vBlock[g_EdStage.CellIndex(2, 3)];
        cell.m_nGraphic = nGraphic;
        cell.m_nInheritSrc = INHERIT_COMMON;
        cell.m_nParent = nParent;
        cell.m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
        cell.m_bbInherit[0] = 1;  // the name
        cell.Inherit();
        return cell;
    }

    cHookRecorder m_hooks;  // a checked access past a list would record a close
    cOpsRecorder m_host;
    cStageEditState& m_state = g_StageEditState;
};

TEST_F(PaletteOpsTest, EntryZeroTakesOnlyTheAppends)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 3, IDM_PALETTE_COPY), 1);
    for (int32_t nId : {IDM_PALETTE_EDIT, IDM_PALETTE_CUT, IDM_PALETTE_COPY, IDM_PALETTE_PASTE,
                        IDM_PALETTE_INSERT_COPIED, IDM_PALETTE_INSERT_NEW, IDM_PALETTE_DELETE}) {
        SCOPED_TRACE(nId);
        EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 0, nId), 0);
    }
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7");
    EXPECT_EQ(m_state.m_nClipIndex, 3);
    EXPECT_TRUE(m_host.vRelayout.empty());

    EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 0, IDM_PALETTE_APPEND_COPIED), 1);
    EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 0, IDM_PALETTE_APPEND_NEW), 1);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7 c3 new");
    EXPECT_EQ(m_state.m_nSelIndex, 0);  // the appends leave the selection and the brush
    EXPECT_EQ(m_host.nStageRedraws, 2);
}

TEST_F(PaletteOpsTest, AfterACutPasteIsRefusedAndInsertMovesTheEntry)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 5, IDM_PALETTE_CUT), 1);
    EXPECT_TRUE(m_state.m_bClipValid && m_state.m_bClipCut);
    EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_PASTE), 0);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7");

    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_INSERT_COPIED), 1);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c5 c2 c3 c4 c6 c7");
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_FALSE(m_state.m_bClipCut);
    EXPECT_FALSE(m_state.m_spClipBlock);
    // The brush is the moved entry, placed from the common palette.
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "c5");
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nParent, 2);
    EXPECT_EQ(m_host.vRelayout, (std::vector<std::pair<int32_t, int32_t>>{{PALETTE_SOURCE_COMMON, PALETTE_BLOCK}}));
    EXPECT_EQ(m_state.m_bPaletteModified, 1);
}

// A cut in one window and an insert in its twin move the entry between the palettes, each kind.
template <class T>
void MoveAcross(cVector<T>& common, cVector<T>& stage, int32_t nKind, cOpsRecorder& host)
{
    SCOPED_TRACE(nKind);
    stage[6].m_nInheritSrc = INHERIT_STAGE;  // a stage-palette parent does not survive the move
    stage[6].m_nParent = 1;
    g_StageEditState.m_nSelSource = PALETTE_SOURCE_STAGE;
    g_StageEditState.m_nSelIndex = 6;
    ASSERT_EQ(cPaletteOps(g_StageEditState, g_EdStage, PALETTE_SOURCE_STAGE, nKind).RunCommand(IDM_PALETTE_CUT, host), 1);
    g_StageEditState.m_nSelSource = PALETTE_SOURCE_COMMON;
    g_StageEditState.m_nSelIndex = 1;
    ASSERT_EQ(cPaletteOps(g_StageEditState, g_EdStage, PALETTE_SOURCE_COMMON, nKind).RunCommand(IDM_PALETTE_INSERT_COPIED, host), 1);
    EXPECT_EQ(EntryNames(common), "c0 s6 c1 c2 c3 c4 c5 c6 c7");
    EXPECT_EQ(EntryNames(stage), "s0 s1 s2 s3 s4 s5 s7");
    EXPECT_EQ(common[1].m_nInheritSrc, INHERIT_NONE);
    EXPECT_FALSE(g_StageEditState.m_bClipValid);
    // The twin (the stage window) is fitted to its entries, then the window itself.
    ASSERT_GE(host.vRelayout.size(), 2u);
    EXPECT_EQ(host.vRelayout[host.vRelayout.size() - 2], std::make_pair(int32_t(PALETTE_SOURCE_STAGE), nKind));
    EXPECT_EQ(host.vRelayout.back(), std::make_pair(int32_t(PALETTE_SOURCE_COMMON), nKind));
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
}

TEST_F(PaletteOpsTest, CutAndInsertInTheTwinMovesTheEntryOfEachKind)
{
    MoveAcross(g_EdCommonPalette.m_vBlock, g_EdStage.m_vPalBlock, PALETTE_BLOCK, m_host);
    MoveAcross(g_EdCommonPalette.m_vChara, g_EdStage.m_vPalChara, PALETTE_CHARA, m_host);
    MoveAcross(g_EdCommonPalette.m_vItem, g_EdStage.m_vPalItem, PALETTE_ITEM, m_host);
}

TEST_F(PaletteOpsTest, CommonCutInsertedInTheStageWindowLeavesTheCommonPalette)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 4, IDM_PALETTE_CUT), 1);
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 3, IDM_PALETTE_INSERT_COPIED), 1);
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalBlock), "s0 s1 s2 c4 s3 s4 s5 s6 s7");
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c5 c6 c7");
    EXPECT_FALSE(m_state.m_bClipValid);
}

TEST_F(PaletteOpsTest, TheClipboardFollowsItsEntryThroughInsertsAndDeletes)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 3, IDM_PALETTE_COPY), 1);
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 1, IDM_PALETTE_INSERT_NEW), 1);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 new c1 c2 c3 c4 c5 c6 c7");
    EXPECT_EQ(m_state.m_nClipIndex, 4);  // the dotted frame stays on c3
    EXPECT_TRUE(m_state.m_bClipValid);
    // An insert behind it, or in the other palette, leaves it where it is.
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 6, IDM_PALETTE_INSERT_NEW), 1);
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 1, IDM_PALETTE_INSERT_NEW), 1);
    EXPECT_EQ(m_state.m_nClipIndex, 4);

    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 7, IDM_PALETTE_PASTE), 1);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock[7].m_strName, "c3");
    EXPECT_TRUE(m_state.m_bClipValid);  // a paste keeps the copy

    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_DELETE), 1);
    EXPECT_EQ(m_state.m_nClipIndex, 3);
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 3, IDM_PALETTE_DELETE), 1);  // the held entry
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_FALSE(m_state.m_spClipBlock);
    EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_PASTE), 0);
    EXPECT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_INSERT_COPIED), 0);
}

TEST_F(PaletteOpsTest, DeletingTheSelectionSelectsEntryZero)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 5, IDM_PALETTE_DELETE), 1);
    EXPECT_EQ(m_state.m_nSelIndex, 0);
    EXPECT_EQ(m_state.m_nSelSource, PALETTE_SOURCE_COMMON);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "c0");
    EXPECT_EQ(m_state.m_nBrushWidth, 1);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c6 c7");
}

TEST_F(PaletteOpsTest, DeletingBeforeTheSelectionKeepsItsEntry)
{
    m_state.m_nSelSource = PALETTE_SOURCE_STAGE;
    m_state.m_nSelIndex = 5;
    m_state.m_nBrushWidth = 3;
    Ops(PALETTE_SOURCE_STAGE).DeleteAt(2);
    EXPECT_EQ(m_state.m_nSelIndex, 4);
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_strName, "s5");
    EXPECT_EQ(m_state.m_vBrushBlock[0].m_nInheritSrc, INHERIT_STAGE);  // placed from the stage palette
    EXPECT_EQ(m_state.m_nBrushWidth, 1);
    // A delete in the other palette, behind the selection, or of entry 0 leaves it.
    Ops(PALETTE_SOURCE_COMMON).DeleteAt(1);
    Ops(PALETTE_SOURCE_STAGE).DeleteAt(6);
    Ops(PALETTE_SOURCE_STAGE).DeleteAt(0);
    EXPECT_EQ(m_state.m_nSelIndex, 4);
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalBlock), "s0 s1 s3 s4 s5 s6");
}

TEST_F(PaletteOpsTest, PlacedCellsFollowTheIndexTheyInheritFrom)
{
    cEdBlock& cell = PlaceCommonHeir(1, 6);
    ASSERT_EQ(cell.m_strName, "c6");

    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 3, IDM_PALETTE_DELETE), 1);
    EXPECT_EQ(cell.m_strName, "c7");
    EXPECT_EQ(cell.m_nParent, 6);
    EXPECT_EQ(cell.m_nInheritSrc, INHERIT_COMMON);

    ASSERT_EQ(Ops(PALETTE_SOURCE_COMMON).ChangeCount(4, m_host), 1);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock.Count(), 5);
    EXPECT_EQ(cell.m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(cell.m_strName, "c7");  // what it inherited last stays
    EXPECT_EQ(m_state.m_bPaletteModified, 1);
}

TEST_F(PaletteOpsTest, StagePaletteGrownByCountInheritsByTheStageDefaults)
{
    FillEntries(g_EdStage.m_vPalBlock, 10, "s", 10);
    FillEntries(g_EdCommonPalette.m_vBlock, 11, "c", 10);
    g_EdPrjOption.m_nSrcStage[PALETTE_BLOCK] = INHERIT_COMMON;
    g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK][0] = 1;  // the name
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 4, IDM_PALETTE_COPY), 1);
    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE).CountValue(), 9);

    ASSERT_EQ(Ops(PALETTE_SOURCE_STAGE).ChangeCount(11, m_host), 1);
    const cEdBlockList& list = g_EdStage.m_vPalBlock;
    ASSERT_EQ(list.Count(), 12);
    EXPECT_EQ(list[9].m_strName, "s9");
    EXPECT_EQ(list[10].m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(list[10].m_nParent, 10);
    EXPECT_EQ(list[10].m_strName, "c10");
    EXPECT_EQ(list[10].m_bbInherit, g_EdPrjOption.PresetFlags(PRESET_STAGE, PALETTE_BLOCK));
    EXPECT_EQ(list[11].m_nInheritSrc, INHERIT_NONE);
    EXPECT_EQ(list[11].m_nParent, 0);
    EXPECT_EQ(list[11].m_strName, "new");
    for (uint8_t flag : list[11].m_bbInherit) EXPECT_EQ(flag, 0);
    EXPECT_EQ(m_state.m_bStageModified, 1);
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_EQ(m_host.vRelayout.back(), std::make_pair(int32_t(PALETTE_SOURCE_STAGE), int32_t(PALETTE_BLOCK)));
}

TEST_F(PaletteOpsTest, CountOutsideItsRangeChangesNothing)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 4, IDM_PALETTE_COPY), 1);
    for (int32_t nValue : {0, -1, 1000}) {
        SCOPED_TRACE(nValue);
        EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE).ChangeCount(nValue, m_host), 0);
    }
    EXPECT_EQ(g_EdStage.m_vPalBlock.Count(), 8);
    EXPECT_TRUE(m_state.m_bClipValid);
    EXPECT_EQ(m_state.m_bStageModified, 0);
    EXPECT_TRUE(m_host.vRelayout.empty());
}

TEST_F(PaletteOpsTest, ShrinkingPastTheSelectionSelectsEntryZero)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 6, IDM_PALETTE_COPY, PALETTE_ITEM), 1);
    ASSERT_EQ(Ops(PALETTE_SOURCE_STAGE, PALETTE_ITEM).ChangeCount(3, m_host), 1);
    EXPECT_EQ(EntryNames(g_EdStage.m_vPalItem), "s0 s1 s2 s3");
    EXPECT_EQ(m_state.m_nSelIndex, 0);
    EXPECT_EQ(m_state.m_vBrushItem[0].m_strName, "s0");
    // Up again: the new entries are default entries.
    ASSERT_EQ(Ops(PALETTE_SOURCE_COMMON, PALETTE_ITEM).ChangeCount(9, m_host), 1);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vItem), "c0 c1 c2 c3 c4 c5 c6 c7 new new");
}

TEST_F(PaletteOpsTest, PasteDropsTheSourcesTheTargetPaletteCannotHold)
{
    struct CASE {
        int32_t nSource;  // the window pasted into
        int8_t nClipSrc;  // the copied entry's inheritance source
        int8_t nExpected;
    };
    const CASE cases[] = {
        {PALETTE_SOURCE_COMMON, INHERIT_COMMON, INHERIT_NONE},
        {PALETTE_SOURCE_COMMON, INHERIT_STAGE, INHERIT_NONE},
        {PALETTE_SOURCE_STAGE, INHERIT_COMMON, INHERIT_COMMON},
        {PALETTE_SOURCE_STAGE, INHERIT_STAGE, INHERIT_NONE},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSource << " " << int(c.nClipSrc));
        g_EdStage.m_vPalBlock[2].m_nInheritSrc = c.nClipSrc;
        g_EdStage.m_vPalBlock[2].m_nParent = 1;
        g_EdStage.m_vPalBlock[2].m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
        ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 2, IDM_PALETTE_COPY), 1);
        ASSERT_EQ(Popup(c.nSource, 5, IDM_PALETTE_PASTE), 1);
        const cEdBlockList& list = c.nSource == PALETTE_SOURCE_COMMON ? g_EdCommonPalette.m_vBlock : g_EdStage.m_vPalBlock;
        EXPECT_EQ(list[5].m_strName, "s2");
        EXPECT_EQ(list[5].m_nInheritSrc, c.nExpected);
    }
}

TEST_F(PaletteOpsTest, NewStageEntriesInheritFromTheSameCommonIndex)
{
    g_EdPrjOption.m_nSrcStage[PALETTE_CHARA] = INHERIT_COMMON;
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 3, IDM_PALETTE_INSERT_NEW, PALETTE_CHARA), 1);
    const cEdCharaList& list = g_EdStage.m_vPalChara;
    EXPECT_EQ(list[3].m_nInheritSrc, INHERIT_COMMON);
    EXPECT_EQ(list[3].m_nParent, 3);
    EXPECT_EQ(list[4].m_strName, "s3");
    // The brush is the selected index, now the new entry.
    EXPECT_EQ(m_state.m_vBrushChara[0].m_nParent, 3);
    EXPECT_EQ(m_state.m_vBrushChara[0].m_nInheritSrc, INHERIT_STAGE);
    // Appended at the end, with the parent of its own index.
    ASSERT_EQ(Popup(PALETTE_SOURCE_STAGE, 3, IDM_PALETTE_APPEND_NEW, PALETTE_CHARA), 1);
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list[9].m_nInheritSrc, INHERIT_NONE);  // the common palette has 8 entries
}

TEST_F(PaletteOpsTest, AppendReachesTheEndOfAFullList)
{
    ASSERT_EQ(Ops(PALETTE_SOURCE_COMMON).ChangeCount(PLT_COUNT_MAX, m_host), 1);
    ASSERT_EQ(g_EdCommonPalette.m_vBlock.Count(), 1000);
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 5, IDM_PALETTE_COPY), 1);
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 5, IDM_PALETTE_APPEND_COPIED), 1);
    ASSERT_EQ(g_EdCommonPalette.m_vBlock.Count(), 1001);
    EXPECT_EQ(g_EdCommonPalette.m_vBlock[1000].m_strName, "c5");
    EXPECT_EQ(g_EdCommonPalette.m_vBlock[999].m_strName, "new");
}

TEST_F(PaletteOpsTest, EditPreparesTheEntryAndEmptiesTheClipboard)
{
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_COPY, PALETTE_ITEM), 1);
    m_state.m_nBrushHeight = 2;
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 6, IDM_PALETTE_EDIT, PALETTE_ITEM), 1);
    EXPECT_EQ(m_host.vOpened, std::vector<int32_t>{6});
    EXPECT_EQ(m_state.m_nOpenFrom, 2);
    EXPECT_EQ(m_state.m_nEditItem, 6);
    EXPECT_EQ(m_state.m_vBrushItem[0].m_strName, "c6");
    EXPECT_EQ(m_state.m_vBrushItem[0].m_nInheritSrc, INHERIT_NONE);  // a plain copy
    EXPECT_EQ(m_state.m_nBrushHeight, 1);
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_EQ(m_host.nStageRedraws, 1);

    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE, PALETTE_ITEM).PrepareEntryEdit(8), 0);
    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE, PALETTE_ITEM).PrepareEntryEdit(7), 1);
    EXPECT_EQ(m_state.m_nOpenFrom, 1);
    EXPECT_EQ(m_state.m_nSelSource, PALETTE_SOURCE_STAGE);
}

TEST_F(PaletteOpsTest, CommandsNeedASelectionInTheirOwnWindow)
{
    m_state.m_nSelSource = PALETTE_SOURCE_STAGE;
    m_state.m_nSelIndex = 3;
    EXPECT_EQ(Ops(PALETTE_SOURCE_COMMON).RunCommand(IDM_PALETTE_DELETE, m_host), 0);
    m_state.m_nSelIndex = -1;  // after a range pick-up
    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE).RunCommand(IDM_PALETTE_CUT, m_host), 0);
    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE).RunCommand(IDM_PALETTE_COUNT, m_host), 0);
    EXPECT_EQ(EntryNames(g_EdCommonPalette.m_vBlock), "c0 c1 c2 c3 c4 c5 c6 c7");
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_EQ(Ops(PALETTE_SOURCE_STAGE).RunCommand(IDM_PALETTE_APPEND_NEW, m_host), 1);
    EXPECT_EQ(g_EdStage.m_vPalBlock.Count(), 9);
    EXPECT_EQ(m_state.m_nSelIndex, -1);
}

// After a data move the entries are named by their new numbers: a placed cell and a stage palette
// entry with the common parent 3 inherit from the entry now numbered 3; the clipboard, whose index
// may name another entry now, is emptied; the range is forgotten while its cells stay.
TEST_F(PaletteOpsTest, DataMoveReinheritsByNumberAndForgetsClipboardAndRange)
{
    cEdBlock& cell = g_EdStage.m_vBlock[g_EdStage.CellIndex(2, 3)];
    cEdBlock& staged = g_EdStage.m_vPalBlock[5];
    for (cEdBlock* lpEntry : {&cell, &staged}) {
        lpEntry->m_nInheritSrc = INHERIT_COMMON;
        lpEntry->m_nParent = 3;
        lpEntry->m_bbInherit.assign(cEdBlock::INHERIT_GROUPS, 0);
        lpEntry->m_bbInherit[0] = 1;  // the name
        lpEntry->Inherit();
    }
    cell.m_nGraphic = 4;
    ASSERT_EQ(cell.m_strName, "c3");
    ASSERT_EQ(Popup(PALETTE_SOURCE_COMMON, 2, IDM_PALETTE_COPY), 1);
    m_state.m_nPenMode = PEN_MODE_RANGE;
    m_state.m_nRangeStartX = 1;
    m_state.m_nRangeStartY = 2;
    m_state.m_nCursorX = 3;
    m_state.m_nCursorY = 4;
    m_state.m_nRangePrevWidth = 1;
    m_state.m_nRangePrevHeight = 1;
    m_state.m_nBrushWidth = 3;
    m_state.m_nBrushHeight = 3;

    // entries 1 and 2 moved to the end, as the dialog leaves the list
    cEdBlockList& list = g_EdCommonPalette.m_vBlock;
    std::rotate(list.begin() + 1, list.begin() + 3, list.end());
    ASSERT_EQ(EntryNames(list), "c0 c3 c4 c5 c6 c7 c1 c2");
    Ops(PALETTE_SOURCE_COMMON).FinishDataMove(m_host);

    EXPECT_EQ(cell.m_strName, "c5");
    EXPECT_EQ(cell.m_nParent, 3);
    EXPECT_EQ(staged.m_strName, "c5");
    EXPECT_EQ(cell.m_nGraphic, 4);  // the range's cells are not emptied
    EXPECT_FALSE(m_state.m_bClipValid);
    EXPECT_FALSE(m_state.m_spClipBlock);
    EXPECT_EQ(m_state.m_nRangeStartX, -1);
    EXPECT_EQ(m_state.m_nRangeStartY, -1);
    EXPECT_NE(m_state.m_nPenMode, PEN_MODE_RANGE);
    EXPECT_EQ(m_state.m_nBrushWidth, 1);
    EXPECT_EQ(m_state.m_bPaletteModified, 1);
    EXPECT_EQ(m_host.vRelayout.back(), std::make_pair(int32_t(PALETTE_SOURCE_COMMON), int32_t(PALETTE_BLOCK)));
    EXPECT_EQ(m_host.nStageRedraws, 1);
    // the popup's paste is grey now
    PALETTEPOPUPITEM items[PALETTE_POPUP_ITEMS];
    PalettePopupStates(m_state, 2, items);
    for (const PALETTEPOPUPITEM& item : items) {
        if (item.nId == IDM_PALETTE_PASTE) {
            EXPECT_FALSE(item.bEnabled);
        }
    }
}

// Every change of the common palette re-inherits the open stage's entries from it and checks them,
// so the stage is modified with it: its file would keep the old inherited values until it was
// saved for another reason (and a test play or a closed Editor would lose them). A change of the
// stage palette marks the stage alone; what changes no list marks nothing.
TEST_F(PaletteOpsTest, AChangeOfTheCommonPaletteMarksTheOpenStageModified)
{
    struct CASE {
        const char* lpName;
        int32_t nSource;
        std::function<int(cPaletteOps&, cOpsRecorder&)> fnRun;  // 1 when the operation ran
        const char* lpCell;  // the name of the placed heir of common entry 3 afterwards
        int32_t bWantPalette;
        int32_t bWantStage, bWantStageClosed;  // with the stage open, and with none open
    };
    auto Command = [this](int32_t nSource, int32_t nIndex, int32_t nId) {
        return [=](cPaletteOps&, cOpsRecorder&) { return Popup(nSource, nIndex, nId); };
    };
    auto Count = [](cPaletteOps& ops, cOpsRecorder& host) { return ops.ChangeCount(4, host); };
    auto Move = [](cPaletteOps& ops, cOpsRecorder& host) {
        cEdBlockList& list = g_EdCommonPalette.m_vBlock;
        std::rotate(list.begin() + 1, list.begin() + 3, list.begin() + 4);  // 3 moved before 1
        ops.FinishDataMove(host);
        return 1;
    };
    const int32_t COMMON = PALETTE_SOURCE_COMMON, STAGE = PALETTE_SOURCE_STAGE;
    // Run after a copy of common entry 5.
    const CASE cases[] = {
        {"paste", COMMON, Command(COMMON, 3, IDM_PALETTE_PASTE), "c5", 1, 1, 0},
        {"insert the copy", COMMON, Command(COMMON, 2, IDM_PALETTE_INSERT_COPIED), "c2", 1, 1, 0},
        {"append the copy", COMMON, Command(COMMON, 2, IDM_PALETTE_APPEND_COPIED), "c3", 1, 1, 0},
        {"insert new", COMMON, Command(COMMON, 2, IDM_PALETTE_INSERT_NEW), "c2", 1, 1, 0},
        {"append new", COMMON, Command(COMMON, 2, IDM_PALETTE_APPEND_NEW), "c3", 1, 1, 0},
        {"delete", COMMON, Command(COMMON, 2, IDM_PALETTE_DELETE), "c4", 1, 1, 0},
        {"count", COMMON, Count, "c3", 1, 1, 0},
        {"data move", COMMON, Move, "c2", 1, 1, 0},
        {"copy", COMMON, Command(COMMON, 2, IDM_PALETTE_COPY), "c3", 0, 0, 0},
        {"stage count", STAGE, Count, "c3", 0, 1, 1},
        {"stage delete", STAGE, Command(STAGE, 2, IDM_PALETTE_DELETE), "c3", 0, 1, 1},
    };
    for (int32_t bStageOpen : {1, 0}) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << c.lpName << (bStageOpen ? ", stage open" : ", no stage open"));
            SetUp();
            m_state.m_bStageOpen = bStageOpen;
            cEdBlock& cell = PlaceCommonHeir(4, 3);
            ASSERT_EQ(Popup(COMMON, 5, IDM_PALETTE_COPY), 1);
            ASSERT_EQ(m_state.m_bPaletteModified + m_state.m_bStageModified, 0);
            cPaletteOps ops = Ops(c.nSource);
            ASSERT_EQ(c.fnRun(ops, m_host), 1);
            EXPECT_EQ(cell.m_strName, c.lpCell);
            EXPECT_EQ(m_state.m_bPaletteModified, c.bWantPalette);
            EXPECT_EQ(m_state.m_bStageModified, bStageOpen ? c.bWantStage : c.bWantStageClosed);
        }
    }
}

// The edited index of the kind and a selection of the shrunk list are lowered to its last entry;
// a selection of the other palette or one still inside stays, and the brush follows the selection.
TEST_F(PaletteOpsTest, DataMoveLowersTheEditedIndexAndTheSelectionOfItsList)
{
    struct CASE {
        int32_t nSelSource, nSelIndex, nEdit;
        int32_t nWantSel, nWantEdit;
        const char* lpBrush;
    };
    const CASE kCases[] = {
        {PALETTE_SOURCE_STAGE, 7, 7, 4, 4, "s4"},
        {PALETTE_SOURCE_STAGE, 2, 3, 2, 3, "s2"},
        {PALETTE_SOURCE_COMMON, 7, 6, 7, 4, "c7"},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(std::to_string(c.nSelSource) + " " + std::to_string(c.nSelIndex));
        FillEntries(g_EdStage.m_vPalItem, 8, "s", 10);
        m_state.m_nSelSource = c.nSelSource;
        m_state.m_nSelIndex = c.nSelIndex;
        m_state.m_nEditItem = c.nEdit;
        m_state.m_bStageModified = 0;
        g_EdStage.m_vPalItem.resize(5);  // entries 5 to 7 deleted
        Ops(PALETTE_SOURCE_STAGE, PALETTE_ITEM).FinishDataMove(m_host);
        EXPECT_EQ(m_state.m_nSelIndex, c.nWantSel);
        EXPECT_EQ(m_state.m_nEditItem, c.nWantEdit);
        EXPECT_EQ(m_state.m_vBrushItem[0].m_strName, c.lpBrush);
        EXPECT_EQ(m_state.m_bStageModified, 1);
        EXPECT_EQ(m_state.m_bPaletteModified, 0);
    }
}

}  // namespace
