// The stage settings' size change of the open stage as the Editor makes it (the history emptied,
// the size checked and set, the stage checked, the undo storage re-armed for the new size): every
// cell of the result field by field, and the undo storage it leaves.
#include "editor/shell/stage_settings_calc.h"
#include "model/record/record_list.h"
#include "tests/editor/shell/core/stage_undo_fixture.h"

#include <string>

namespace {

// Every field of a cell: the registered members and strings, the position, the inheritance flags
// and the lists (a copy is written: an entry's own Save would check it first).
void WriteParts(cEdBlock& entry, cMemorySink& sink)
{
    SaveList(entry.m_CondList, sink);
}
void WriteParts(cEdItem& entry, cMemorySink& sink)
{
    SaveList(entry.m_CondList, sink);
}
void WriteParts(cEdChara& entry, cMemorySink& sink)
{
    sink.WriteElements(&entry.m_nHeldItem, 1, 4);
    SaveList(entry.m_CondList, sink);
    SaveList(entry.m_FlowList, sink);
}

template <class T>
std::string CellBytes(const T& cell)
{
    T copy = cell;
    cMemorySink sink;
    copy.cSaveRecord::Save(sink);
    sink.WriteElements(&copy.m_nX, 1, 2);
    sink.WriteElements(&copy.m_nY, 1, 2);
    SaveByteList(copy.m_bbInherit, sink);
    WriteParts(copy, sink);
    return sink.Bytes();
}

// The cells of a layer that differ from the wanted ones (cells past either list count too).
template <class T>
int32_t WrongCells(const cVector<T>& layer, const cVector<T>& want)
{
    int32_t nWrong = 0;
    for (size_t n = 0; n < std::max(layer.size(), want.size()); n++) {
        if (n >= layer.size() || n >= want.size() || CellBytes(layer[n]) != CellBytes(want[n])) nWrong++;
    }
    return nWrong;
}

class StageResizeTest : public UndoStageTest {
protected:
    static constexpr int32_t STEPS = 3;
    static constexpr int32_t OLD_W = 24, OLD_H = 17;  // pitch 32
    static constexpr int32_t PLAYER_X = 21, PLAYER_Y = 15;

    // The 24 x 17 stage with every cell of each layer occupied by an entry of its own: inheriting
    // from the common or the stage palette with flags that differ from cell to cell, or standing
    // alone with its own name and its position; the player at (21, 15). Undo armed with two steps
    // held.
    void OpenStage()
    {
        m_state.ClearUndo();
        ASSERT_EQ(m_stage.SetSize(OLD_W, OLD_H, 0, 0), 1);
        cStagePaletteScope scope(m_stage.PaletteLists());
        for (int32_t y = 0; y < OLD_H; y++) {
            for (int32_t x = 0; x < OLD_W; x++) {
                const int32_t n = m_stage.CellIndex(x, y);
                m_stage.m_vBlock[n] = Cell<cEdBlock>(x, y, 0);
                m_stage.m_vChara[n] = Cell<cEdChara>(x, y, 1);
                m_stage.m_vItem[n] = Cell<cEdItem>(x, y, 2);
            }
        }
        cEdChara& player = m_stage.m_vChara[m_stage.CellIndex(PLAYER_X, PLAYER_Y)];
        player.m_nControl = 0;
        player.m_nHeldItem = 5;
        // Checked, as the open stage always is.
        m_stage.CheckData();
        Arm(STEPS);
        PushUndo(m_state, UNDO_ALL, m_stage);
        PushUndo(m_state, UNDO_BLOCK, m_stage);
        ASSERT_EQ(m_state.m_nUndoSteps, 2);
    }

    // The entry of the cell (x, y) of the layer nLayer.
    template <class T>
    static T Cell(int32_t x, int32_t y, int32_t nLayer)
    {
        const int32_t nKind = (x + 2 * y + nLayer) % 3;
        T cell;
        cell.m_nGraphic = static_cast<int16_t>(20 + x + 10 * y + 100 * nLayer);
        if (nKind == 2) {
            cell.m_nInheritSrc = INHERIT_NONE;
            cell.m_strName = "cell " + std::to_string(x) + "," + std::to_string(y);
            cell.m_nX = static_cast<int16_t>(x);
            cell.m_nY = static_cast<int16_t>(y);
        } else {
            cell.m_nInheritSrc = static_cast<int8_t>(nKind == 0 ? INHERIT_COMMON : INHERIT_STAGE);
            cell.m_nParent = static_cast<int16_t>(1 + (x + y) % 3);
            cell.m_bbInherit[0] = 1;
            cell.m_bbInherit[(x + y) % cell.m_bbInherit.Count()] = 1;
            cell.Inherit();
        }
        return cell;
    }

    // A new cell of the stage: an empty entry as the stage's check leaves it.
    template <class T>
    T CheckedEmpty() const
    {
        cStagePaletteScope scope(m_stage.PaletteLists());
        T cell;
        cell.CheckData();
        cell.CheckPaletteRefs(CommonPaletteCounts(), StagePaletteCounts());
        return cell;
    }

    // The Editor's size change on the fixture's stage and edit state (RearmUndo arms the open
    // stage's own).
    void Resize(int32_t nWidth, int32_t nHeight, int32_t nDirX, int32_t nDirY)
    {
        m_state.ClearUndo();
        ASSERT_EQ(CheckStageSize(m_stage, nWidth, nHeight, UINT64_MAX), STAGESIZE_CHANGE);
        ASSERT_EQ(m_stage.SetSize(nWidth, nHeight, nDirX, nDirY), 1);
        m_stage.CheckData();
        m_state.SetupUndo(s_nUndoLimit, m_stage.m_nPitch, m_stage.m_nHeight);
    }
};

TEST_F(StageResizeTest, TheCellsStayWhereTheyWereAndTheUndoIsArmedAnew)
{
    struct CASE {
        int32_t nWidth, nHeight, nDirX, nDirY;
        int32_t nShiftX, nShiftY;  // new x = old x + shift
        bool bPlayerDropped;       // the player then stands at (0, 0)
    } cases[] = {
        {40, 20, 0, 0, 0, 0, false},    // grow at the right and the bottom, past the pitch
        {41, 18, 1, 1, 17, 1, false},   // grow at the left and the top
        {20, 15, 0, 0, 0, 0, true},     // shrink at the right and the bottom: the player dropped
        {20, 15, 1, 1, -4, -2, false},  // shrink at the left and the top: the player kept, moved
        {70, 15, 1, 1, 46, -2, false},  // grow at the left across two pitches, shrink at the top
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nWidth << " x " << c.nHeight << " dir " << c.nDirX << "," << c.nDirY);
        OpenStage();
        const LAYERS before = Layers(m_stage);
        const cEdStage old = m_stage;

        Resize(c.nWidth, c.nHeight, c.nDirX, c.nDirY);

        ASSERT_EQ(m_stage.m_nWidth, c.nWidth);
        ASSERT_EQ(m_stage.m_nHeight, c.nHeight);
        int32_t nPitch = 0, nShift = 0;
        CalcPitch(c.nWidth, nPitch, nShift);
        ASSERT_EQ(m_stage.m_nPitch, nPitch);
        const size_t nCells = static_cast<size_t>(nPitch * c.nHeight);
        // The wanted layers: the old cell where one lands, else a new empty cell (the spare
        // columns included); the player at (0, 0) when its cell was dropped.
        LAYERS want{cEdBlockList(nCells, CheckedEmpty<cEdBlock>()), cEdCharaList(nCells, CheckedEmpty<cEdChara>()),
                    cEdItemList(nCells, CheckedEmpty<cEdItem>())};
        for (int32_t y = 0; y < c.nHeight; y++) {
            for (int32_t x = 0; x < c.nWidth; x++) {
                const int32_t ox = x - c.nShiftX, oy = y - c.nShiftY;
                if (ox < 0 || oy < 0 || ox >= OLD_W || oy >= OLD_H) continue;
                const int32_t n = x + y * nPitch, o = old.CellIndex(ox, oy);
                want.vBlock[n] = before.vBlock[o];
                want.vChara[n] = before.vChara[o];
                want.vItem[n] = before.vItem[o];
            }
        }
        if (c.bPlayerDropped) want.vChara[0] = before.vChara[old.CellIndex(PLAYER_X, PLAYER_Y)];
        EXPECT_EQ(WrongCells(m_stage.m_vBlock, want.vBlock), 0);
        EXPECT_EQ(WrongCells(m_stage.m_vChara, want.vChara), 0);
        EXPECT_EQ(WrongCells(m_stage.m_vItem, want.vItem), 0);
        int32_t px = -1, py = -1;
        m_stage.FindPlayer(px, py);
        EXPECT_EQ(px, c.bPlayerDropped ? 0 : PLAYER_X + c.nShiftX);
        EXPECT_EQ(py, c.bPlayerDropped ? 0 : PLAYER_Y + c.nShiftY);

        // The undo storage: the same count, no step held, and no slot holding a cell of the old
        // size (each takes its layers with its first step) ...
        EXPECT_EQ(s_nUndoLimit, STEPS);
        EXPECT_EQ(m_state.m_nUndoSteps, 0);
        EXPECT_EQ(m_state.m_nRedoSteps, 0);
        for (const cVector<int32_t>* lpFlags : {&m_state.m_vUndoFlags, &m_state.m_vRedoFlags})
            EXPECT_EQ(*lpFlags, std::vector<int32_t>(STEPS, 0));
        for (const size_t nSlots : {m_state.m_vUndoBlock.size(), m_state.m_vRedoBlock.size(), m_state.m_vUndoChara.size(),
                                    m_state.m_vRedoChara.size(), m_state.m_vUndoItem.size(), m_state.m_vRedoItem.size()})
            EXPECT_EQ(nSlots, size_t(STEPS));
        EXPECT_EQ(UndoStorageBytes(m_state), 0u);

        // ... and it records the new size: an edit undone gives the resized stage's cells back.
        PushUndo(m_state, UNDO_ALL, m_stage);
        const int32_t nLast = m_stage.CellIndex(c.nWidth - 1, c.nHeight - 1);
        m_stage.m_vBlock[nLast] = PaletteCell<cEdBlock>(3);
        m_stage.m_vItem[0] = cEdItem();
        // (The edited layers: an undo re-inherits the characters, whose inherited flows come back
        // as the one empty flow that the stage's check removes.)
        const auto EditedDiff = [&] {
            return DifferentCells(m_stage, m_stage.m_vBlock, want.vBlock) + DifferentCells(m_stage, m_stage.m_vItem, want.vItem);
        };
        ASSERT_GT(EditedDiff(), 0);
        ASSERT_EQ(m_state.Undo(m_stage), 1);
        EXPECT_EQ(EditedDiff(), 0);
    }
}

}  // namespace
