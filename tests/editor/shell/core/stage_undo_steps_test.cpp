// Undo and redo steps between the stage and the two stacks: random edit sequences checked against
// a model of the stacks, the undo count and the test-play guard, steps of one layer, inheritance
// re-applied after an undo, and cells emptied by an undo.
#include "tests/editor/shell/core/stage_undo_fixture.h"

#include <deque>
#include <random>

namespace {

using UndoStepTest = UndoStageTest;

// The stacks as the edits, undos and redos should leave them: the layers before each kept edit
// (undo) and after each undone one (redo), newest first.
struct STACKMODEL {
    std::deque<LAYERS> undo, redo;
    size_t nLimit = 0;
    void Push(std::deque<LAYERS>& stack, LAYERS layers)
    {
        if (nLimit == 0) return;
        stack.push_front(std::move(layers));
        if (stack.size() > nLimit) stack.pop_back();
    }
};

class RandomEdits {
public:
    RandomEdits(cEdStage& stage, uint32_t nSeed) : m_stage(stage), m_rng(nSeed) {}

    int32_t Pick(int32_t n) { return static_cast<int32_t>(m_rng() % static_cast<uint32_t>(n)); }

    // Flags of one, two or all three layers.
    int32_t Flags()
    {
        static const int32_t kFlags[] = {UNDO_BLOCK, UNDO_CHARA, UNDO_ITEM, 3, 5, 6, UNDO_ALL};
        return kFlags[Pick(7)];
    }

    // An edit that touches only the layers of nFlags: palette entries placed (characters through
    // PutChara, players among them), cells emptied, or a whole layer emptied.
    void Edit(int32_t nFlags)
    {
        const int32_t nKind = Pick(10);
        if (nFlags & UNDO_BLOCK) EditLayer(m_stage.m_vBlock, nKind);
        if (nFlags & UNDO_CHARA) {
            if (nKind < 6) {
                for (int32_t i = 1 + Pick(4); i > 0; i--) {
                    cEdChara chara = UndoStageTest::PaletteCell<cEdChara>(1 + Pick(3));
                    if (Pick(4) == 0) chara.m_nControl = 0;
                    m_stage.PutChara(RandomCell(), chara);
                }
            } else {
                EditLayer(m_stage.m_vChara, nKind);
            }
        }
        if (nFlags & UNDO_ITEM) EditLayer(m_stage.m_vItem, nKind);
    }

private:
    int32_t RandomCell() { return m_stage.CellIndex(Pick(m_stage.m_nWidth), Pick(m_stage.m_nHeight)); }

    template <class T>
    void EditLayer(cVector<T>& layer, int32_t nKind)
    {
        if (nKind < 6) {
            for (int32_t i = 1 + Pick(4); i > 0; i--) layer[RandomCell()] = UndoStageTest::PaletteCell<T>(1 + Pick(3));
        } else if (nKind < 9) {
            for (int32_t i = 1 + Pick(3); i > 0; i--) layer[RandomCell()] = T();
        } else {
            ResetEntries(layer, m_stage.m_nPitch * m_stage.m_nHeight);
        }
    }

    cEdStage& m_stage;
    std::mt19937 m_rng;
};

TEST_F(UndoStepTest, RandomEditsUndoAndRedoToTheLayersAroundEachEdit)
{
    for (uint32_t nSeed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        m_state.ClearUndo();
        ResetEntries(m_stage.m_vBlock, m_stage.m_nPitch * m_stage.m_nHeight);
        ResetEntries(m_stage.m_vChara, m_stage.m_nPitch * m_stage.m_nHeight);
        ResetEntries(m_stage.m_vItem, m_stage.m_nPitch * m_stage.m_nHeight);
        Arm(4);
        STACKMODEL model;
        model.nLimit = 4;
        RandomEdits edits(m_stage, nSeed);
        int nUndos = 0, nRedos = 0, nEmptyTries = 0;
        for (int nStep = 0; nStep < 400 && !HasFailure(); nStep++) {
            SCOPED_TRACE(testing::Message() << "step " << nStep);
            const int32_t nAction = edits.Pick(10);
            if (nAction < 5) {
                const int32_t nFlags = edits.Flags();
                LAYERS before = Layers(m_stage);
                PushUndo(m_state, nFlags, m_stage);
                EXPECT_EQ(DifferentCells(m_stage, before), 0) << "a push leaves the stage as it is";
                edits.Edit(nFlags);
                model.Push(model.undo, std::move(before));
                model.redo.clear();
            } else {
                const bool bUndo = nAction < 8;
                std::deque<LAYERS>& from = bUndo ? model.undo : model.redo;
                std::deque<LAYERS>& to = bUndo ? model.redo : model.undo;
                LAYERS now = Layers(m_stage);
                const int nTaken = bUndo ? m_state.Undo(m_stage) : m_state.Redo(m_stage);
                if (from.empty()) {
                    EXPECT_EQ(nTaken, 0);
                    EXPECT_EQ(DifferentCells(m_stage, now), 0);
                    nEmptyTries++;
                } else {
                    EXPECT_EQ(nTaken, 1);
                    EXPECT_EQ(DifferentCells(m_stage, from.front()), 0) << (bUndo ? "undo" : "redo");
                    from.pop_front();
                    model.Push(to, std::move(now));
                    (bUndo ? nUndos : nRedos)++;
                }
            }
            EXPECT_EQ(m_state.m_nUndoSteps, static_cast<int32_t>(model.undo.size()));
            EXPECT_EQ(m_state.m_nRedoSteps, static_cast<int32_t>(model.redo.size()));
            int32_t px, py;
            m_stage.FindPlayer(px, py);
            m_stage.RemoveExtraPlayers();
            int32_t qx, qy;
            m_stage.FindPlayer(qx, qy);
            EXPECT_EQ(px, qx);  // never two players
        }
        // The sequence did reach every case.
        EXPECT_GT(nUndos, 20);
        EXPECT_GT(nRedos, 10);
        EXPECT_GT(nEmptyTries, 0);
    }
}

TEST_F(UndoStepTest, AFullStackDropsItsOldestStep)
{
    Arm(3);
    std::vector<LAYERS> states{Layers(m_stage)};
    for (int32_t i = 0; i < 4; i++) {
        PushUndo(m_state, UNDO_BLOCK, m_stage);
        m_stage.m_vBlock[m_stage.CellIndex(i, 1)] = PaletteCell<cEdBlock>(1 + i % 3);
        states.push_back(Layers(m_stage));
    }
    EXPECT_EQ(m_state.m_nUndoSteps, 3);
    for (int32_t i = 3; i >= 1; i--) {
        ASSERT_EQ(m_state.Undo(m_stage), 1);
        EXPECT_EQ(DifferentCells(m_stage, states[static_cast<size_t>(i)]), 0) << "undo back to state " << i;
    }
    // The first edit's step fell off.
    EXPECT_EQ(m_state.Undo(m_stage), 0);
    EXPECT_EQ(DifferentCells(m_stage, states[1]), 0);
    EXPECT_EQ(m_state.m_nRedoSteps, 3);
    for (int32_t i = 2; i <= 4; i++) {
        ASSERT_EQ(m_state.Redo(m_stage), 1);
        EXPECT_EQ(DifferentCells(m_stage, states[static_cast<size_t>(i)]), 0) << "redo to state " << i;
    }
    EXPECT_EQ(m_state.Redo(m_stage), 0);
    EXPECT_EQ(m_state.m_nUndoSteps, 3);

    // An edit after an undo empties redo.
    ASSERT_EQ(m_state.Undo(m_stage), 1);
    EXPECT_EQ(m_state.m_nRedoSteps, 1);
    PushUndo(m_state, UNDO_ITEM, m_stage);
    EXPECT_EQ(m_state.m_nRedoSteps, 0);
    EXPECT_EQ(m_state.Redo(m_stage), 0);
    EXPECT_EQ(DifferentCells(m_stage, states[3]), 0);
}

TEST_F(UndoStepTest, WithoutAnUndoCountOrDuringATestPlayNothingIsRecorded)
{
    struct CASE {
        const char* lpWhat;
        int32_t nArmed;       // steps armed
        int32_t nLimit;       // the undo count when the edit comes
        int32_t bTestPlay;
    } const cases[] = {
        {"undo count 0", 0, 0, 0},
        {"undo count lowered to 0 after arming", 3, 0, 0},
        {"test play running", 3, 3, 1},
        {"storage emptied for the test play", -1, 3, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        Arm(c.nArmed);
        if (c.nArmed < 0) m_state.ClearUndo();
        s_nUndoLimit = c.nLimit;
        s_bTestPlayRunning = c.bTestPlay;
        m_state.m_nRedoSteps = c.nArmed > 0 ? 1 : 0;  // a redo step left from before
        const int32_t nCell = m_stage.CellIndex(2, 2);
        PushUndo(m_state, UNDO_ALL, m_stage);
        m_stage.m_vBlock[nCell] = PaletteCell<cEdBlock>(2);  // the edit happens all the same
        EXPECT_EQ(m_state.m_nUndoSteps, 0);
        EXPECT_EQ(m_state.m_nRedoSteps, 0);
        EXPECT_EQ(m_state.Undo(m_stage), 0);
        EXPECT_EQ(m_stage.m_vBlock[nCell].m_nGraphic, PaletteCell<cEdBlock>(2).m_nGraphic);
        s_bTestPlayRunning = 0;
        m_stage.m_vBlock[nCell] = cEdBlock();
    }
    // After the test play, undo starts afresh.
    Arm(3);
    PushUndo(m_state, UNDO_BLOCK, m_stage);
    EXPECT_EQ(m_state.m_nUndoSteps, 1);
}

TEST_F(UndoStepTest, UndoingACharacterPlacementRestoresOnlyTheCharacters)
{
    Arm(3);
    const int32_t nChara = m_stage.CellIndex(1, 1), nBlock = m_stage.CellIndex(3, 2);
    m_stage.m_vItem[nChara] = PaletteCell<cEdItem>(1);
    PushUndo(m_state, UNDO_CHARA, m_stage);
    m_stage.PutChara(nChara, PaletteCell<cEdChara>(2));
    // Blocks and items placed since (recorded by no step of their own) stay.
    m_stage.m_vBlock[nBlock] = PaletteCell<cEdBlock>(3);
    m_stage.m_vItem[nChara] = cEdItem();
    const LAYERS after = Layers(m_stage);

    ASSERT_EQ(m_state.Undo(m_stage), 1);
    EXPECT_EQ(m_stage.m_vChara[nChara].m_nGraphic, 0);
    EXPECT_EQ(m_stage.m_vBlock[nBlock].m_nGraphic, PaletteCell<cEdBlock>(3).m_nGraphic);
    EXPECT_EQ(m_stage.m_vItem[nChara].m_nGraphic, 0);
    EXPECT_EQ(m_state.m_vRedoFlags[0], UNDO_CHARA);

    ASSERT_EQ(m_state.Redo(m_stage), 1);
    EXPECT_EQ(DifferentCells(m_stage, after), 0);
    EXPECT_EQ(m_state.m_vUndoFlags[0], UNDO_CHARA);
}

// An undone cell takes its palette entry's fields as they are at the time of the undo, from the
// common palette or from the stage's own palette.
template <class T>
void CheckUndoneCellInherits(UndoStageTest& test, cVector<T>& layer, int32_t nFlags, cVector<T>& palette,
                             int32_t nSource)
{
    cEdStage& stage = test.m_stage;
    const int32_t nCell = stage.CellIndex(4, 0);
    T cell = UndoStageTest::PaletteCell<T>(2);
    cell.m_nInheritSrc = static_cast<int8_t>(nSource);
    {
        cStagePaletteScope scope(stage.PaletteLists());
        cell.Inherit();
    }
    ASSERT_EQ(cell.m_strName, palette[2].m_strName);
    layer[nCell] = cell;
    PushUndo(test.m_state, nFlags, stage);
    layer[nCell] = T();
    palette[2].m_strName = "renamed since";
    ASSERT_EQ(test.m_state.Undo(stage), 1);
    EXPECT_EQ(layer[nCell].m_nGraphic, cell.m_nGraphic);
    EXPECT_EQ(layer[nCell].m_strName, "renamed since");
}

TEST_F(UndoStepTest, AnUndoneCellShowsItsPaletteEntryAsItIsNow)
{
    for (int32_t nSource : {INHERIT_COMMON, INHERIT_STAGE}) {
        SCOPED_TRACE(testing::Message() << "source " << nSource);
        FillPalettes();
        Arm(2);
        cEdPalette& common = g_EdCommonPalette;
        const bool bCommon = nSource == INHERIT_COMMON;
        CheckUndoneCellInherits(*this, m_stage.m_vBlock, UNDO_BLOCK, bCommon ? common.m_vBlock : m_stage.m_vPalBlock,
                                nSource);
        CheckUndoneCellInherits(*this, m_stage.m_vChara, UNDO_CHARA, bCommon ? common.m_vChara : m_stage.m_vPalChara,
                                nSource);
        CheckUndoneCellInherits(*this, m_stage.m_vItem, UNDO_ITEM, bCommon ? common.m_vItem : m_stage.m_vPalItem,
                                nSource);
    }
}

// An empty default cell: no graphic, no name, no parent.
template <class T>
void ExpectEmptyDefault(const T& cell, const char* lpLayer)
{
    const T empty;
    EXPECT_EQ(cell.m_nGraphic, 0) << lpLayer;
    EXPECT_EQ(cell.m_nParent, empty.m_nParent) << lpLayer;
    EXPECT_EQ(cell.m_nInheritSrc, empty.m_nInheritSrc) << lpLayer;
    EXPECT_EQ(cell.m_strName, empty.m_strName) << lpLayer;
    EXPECT_EQ(cell.m_bbInherit, empty.m_bbInherit) << lpLayer;
}

TEST_F(UndoStepTest, UndoingAPlacementIntoAnEmptyCellLeavesAnEmptyDefaultCell)
{
    const int32_t nCell = m_stage.CellIndex(5, 3);
    const std::string empty = StageTest::StageFile(m_stage);
    Arm(1);
    // Fresh slots, then a slot that held an occupied cell there from an earlier step.
    for (int nRound = 0; nRound < 2; nRound++) {
        SCOPED_TRACE(nRound ? "reused slot" : "fresh slot");
        PushUndo(m_state, UNDO_ALL, m_stage);
        m_stage.m_vBlock[nCell] = PaletteCell<cEdBlock>(3);
        m_stage.PutChara(nCell, PaletteCell<cEdChara>(3));
        m_stage.m_vItem[nCell] = PaletteCell<cEdItem>(3);
        if (nRound == 0) {
            // Recorded with the cell occupied, then emptied without a step of its own.
            PushUndo(m_state, UNDO_ALL, m_stage);
            m_stage.m_vBlock[nCell] = cEdBlock();
            m_stage.m_vChara[nCell] = cEdChara();
            m_stage.m_vItem[nCell] = cEdItem();
            continue;
        }
        ASSERT_EQ(m_state.Undo(m_stage), 1);
        ExpectEmptyDefault(m_stage.m_vBlock[nCell], "block");
        ExpectEmptyDefault(m_stage.m_vChara[nCell], "character");
        ExpectEmptyDefault(m_stage.m_vItem[nCell], "item");
        EXPECT_EQ(StageTest::StageFile(m_stage), empty);
    }
}

TEST_F(UndoStepTest, CopyLayerSnapshotCopiesOccupiedCellsAndEmptiesTheRest)
{
    // 3 x 2 cells in a pitch of 4; the spare column is left alone.
    const int32_t nPitch = 4;
    cEdItemList source(8), dest(8);
    source[0] = PaletteCell<cEdItem>(1);
    source[5] = PaletteCell<cEdItem>(2);
    dest[1] = PaletteCell<cEdItem>(3);  // emptied
    dest[5] = PaletteCell<cEdItem>(1);  // overwritten
    dest[3] = PaletteCell<cEdItem>(3);  // spare column
    source[7] = PaletteCell<cEdItem>(2);  // spare column
    CopyLayerSnapshot(dest, source, 3, 2, nPitch);
    EXPECT_EQ(dest[0].m_strName, source[0].m_strName);
    EXPECT_EQ(dest[0].m_nParent, 1);
    ExpectEmptyDefault(dest[1], "emptied");
    EXPECT_EQ(dest[5].m_nParent, 2);
    EXPECT_EQ(dest[3].m_nParent, 3);
    EXPECT_EQ(dest[7].m_nGraphic, 0);
    // Lists shorter than the stage: only the cells both hold.
    cEdItemList shortList(3);
    CopyLayerSnapshot(shortList, source, 3, 2, nPitch);
    EXPECT_EQ(shortList[0].m_nParent, 1);
    EXPECT_EQ(shortList.size(), 3u);
}

TEST_F(UndoStepTest, StepsOfAnotherStageSizeAreNotTaken)
{
    Arm(2);
    PushUndo(m_state, UNDO_BLOCK, m_stage);
    ASSERT_EQ(m_state.m_nUndoSteps, 1);
    // The stage grows past its pitch before undo is armed again.
    ASSERT_EQ(m_stage.SetSize(20, 4, 0, 0), 1);
    m_stage.m_vBlock[m_stage.CellIndex(19, 3)] = PaletteCell<cEdBlock>(1);
    EXPECT_EQ(m_state.Undo(m_stage), 0);
    EXPECT_EQ(m_stage.m_vBlock.Count(), m_stage.m_nPitch * m_stage.m_nHeight);
    // A step at the new size is recorded and taken; the one of the old size below it still is not.
    const LAYERS grown = Layers(m_stage);
    PushUndo(m_state, UNDO_BLOCK, m_stage);
    EXPECT_EQ(m_state.m_nUndoSteps, 2);
    m_stage.m_vBlock[m_stage.CellIndex(18, 3)] = PaletteCell<cEdBlock>(2);
    EXPECT_EQ(m_state.Undo(m_stage), 1);
    EXPECT_EQ(DifferentCells(m_stage, grown), 0);
    EXPECT_EQ(m_state.Undo(m_stage), 0);
    EXPECT_EQ(m_stage.m_vBlock.Count(), m_stage.m_nPitch * m_stage.m_nHeight);
}

// The arming names the slots and fills none: a slot takes the layers of its first step (only
// those the step names), the other stack's slot those an undo hands it, and a slot used again
// keeps its size.
TEST_F(UndoStepTest, ASlotTakesItsLayersWithItsFirstStep)
{
    Arm(3);
    EXPECT_EQ(UndoStorageBytes(m_state), 0u);
    const size_t nCells = static_cast<size_t>(m_stage.m_nPitch * m_stage.m_nHeight);
    m_stage.m_vChara[m_stage.CellIndex(1, 1)] = PaletteCell<cEdChara>(1);
    PushUndo(m_state, UNDO_CHARA, m_stage);
    EXPECT_EQ(m_state.m_vUndoChara[0].size(), nCells);
    EXPECT_TRUE(m_state.m_vUndoBlock[0].empty());
    EXPECT_TRUE(m_state.m_vUndoItem[0].empty());
    for (size_t i = 1; i < 3; i++) EXPECT_TRUE(m_state.m_vUndoChara[i].empty()) << i;

    m_stage.m_vChara[m_stage.CellIndex(1, 1)] = cEdChara();
    ASSERT_EQ(m_state.Undo(m_stage), 1);
    EXPECT_EQ(m_stage.m_vChara[m_stage.CellIndex(1, 1)].m_nParent, 1);
    EXPECT_EQ(m_state.m_vRedoChara[0].size(), nCells);
    ASSERT_EQ(m_state.Redo(m_stage), 1);
    EXPECT_EQ(m_stage.m_vChara[m_stage.CellIndex(1, 1)].m_nGraphic, 0);
    EXPECT_EQ(m_stage.m_vChara.size(), nCells);
}

}  // namespace
