// The stage tools when memory runs out: each allocation of an operation in turn fails; the
// operation is cancelled or stops after its undo step, and the tools stay usable.
#include "tests/editor/shell/core/stage_tools_fixture.h"
#include "tests/game/stage/alloc_fault.h"

#include <functional>

namespace {

// Sets up the same full stage and brush before each attempt, because the number of the allocation
// to fail only means something when the operation starts from an identical state.
class ToolsAllocTest : public StageToolsTest {
protected:
    // Puts eight entries on each layer, at columns 0, 3, ... 21 of rows 5, 6 and 7, so pens, fills
    // and ranges have something to meet.
    void Prepare()
    {
        MakeStage(24, 16);
        for (int32_t x = 0; x < 24; x += 3) {
            m_stage.m_vBlock[m_stage.CellIndex(x, 5)] = Block(2);
            m_stage.m_vChara[m_stage.CellIndex(x, 6)] = Chara(3);
            m_stage.m_vItem[m_stage.CellIndex(x, 7)] = Item(4);
        }
        m_state.m_nBrushWidth = 2;
        m_state.m_nBrushHeight = 1;
        m_state.m_vBrushBlock.assign(2, Block(5));
        m_state.m_vBrushChara.assign(1, Chara(6, 0));  // the player
        m_state.m_vBrushChara.push_back(Chara(7));
        m_state.m_vBrushItem.assign(2, Item(8));
        // The fresh recorder drops the undo steps of the last attempt; the reserve must follow,
        // since the assignment replaces the vector.
        m_host = cToolRecorder();
        m_host.vUndo.reserve(16);  // the recorder itself needs no memory while the tools run
    }
};

// Raises n until an operation runs through without a failure: one that allocates three times fails
// at n = 1, 2 and 3 and ends the loop at n = 4.
TEST_F(ToolsAllocTest, AFailedAllocationCancelsOrStopsTheOperationOnly)
{
    struct OP {
        const char* lpName;
        int32_t nLayer, nPen;
        bool bShift;
        std::function<void()> fnRun;
    };
    // The inner lambda copies the coordinates, as it runs long after this call has returned.
    auto pen = [this](int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
        return [=] {
            Mouse(STAGE_LBUTTON_DOWN, x0, y0, STAGE_BUTTON_LEFT);
            Mouse(STAGE_MOUSE_MOVE, x1, y1, STAGE_BUTTON_LEFT);
            Mouse(STAGE_LBUTTON_UP, x1, y1);
        };
    };
    // The dragged area holds entries of all three layers, and the key arrives while the right
    // button is still down; 0 sends no key.
    auto range = [this](int32_t nKey) {
        return [=] {
            Mouse(STAGE_RBUTTON_DOWN, 1, 4, STAGE_BUTTON_RIGHT);
            Mouse(STAGE_MOUSE_MOVE, 10, 8, STAGE_BUTTON_RIGHT);
            if (nKey) OnStageRangeKey(m_host, m_state, m_stage, nKey);
            Mouse(STAGE_RBUTTON_UP, 10, 8);
        };
    };
    const OP ops[] = {
        {"fill blocks", 0, PEN_FILL, false, pen(0, 0, 0, 0)},
        {"fill characters", 1, PEN_FILL, false, pen(1, 1, 1, 1)},
        {"fill items", 2, PEN_FILL, false, pen(0, 7, 0, 7)},
        {"normal pen", 1, PEN_NORMAL, true, pen(2, 6, 9, 6)},
        {"line", 1, PEN_LINE, false, pen(0, 2, 20, 9)},
        {"rectangle", 2, PEN_RECT, true, pen(3, 3, 12, 9)},
        {"pick-up", 1, PEN_NORMAL, true, range(0)},
        {"cut", 1, PEN_NORMAL, true, range('D')},
        {"delete", 0, PEN_NORMAL, true, range('Q')},
        {"turn", 1, PEN_NORMAL, false, range('R')},
    };
    for (const OP& op : ops) {
        int32_t nFailures = 0;
        for (int64_t n = 1;; n++) {
            SCOPED_TRACE(testing::Message() << op.lpName << ", allocation " << n);
            Prepare();
            m_state.m_nLayer = op.nLayer;
            m_state.SetPen(op.nPen);
            m_host.bShift = op.bShift;
            // Taken before the fault is armed, because saving the layers allocates as well.
            const std::string before = SavedLayers(m_stage);
            FailAllocation(n);
            op.fnRun();
            const bool bFailed = AllocationFailed();
            FailAllocation(0);
            // Whatever failed, the tools are idle again and the brush is within its vectors.
            EXPECT_EQ(m_state.m_bDragging, 0);
            EXPECT_NE(m_state.m_nPenMode, PEN_MODE_RANGE);
            EXPECT_FALSE(m_host.bWaitShown);
            const int32_t anBrush[3] = {m_state.m_vBrushBlock.Count(), m_state.m_vBrushChara.Count(),
                                        m_state.m_vBrushItem.Count()};
            // A brush of 2 x 1 needs two entries in the current layer's vector; a size left larger
            // than its vector would send later strokes past the end.
            EXPECT_LE(m_state.m_nBrushWidth * m_state.m_nBrushHeight, anBrush[m_state.m_nLayer]);
            // No change without the undo step that takes it back.
            if (m_host.vUndo.empty()) {
                EXPECT_EQ(SavedLayers(m_stage), before);
            }
            if (!bFailed) break;
            nFailures++;
            // The tools still work after the failure.
            m_state.m_vBrushBlock.assign(1, Block(9));
            m_state.m_nBrushWidth = m_state.m_nBrushHeight = 1;
            m_state.m_nLayer = 0;
            m_state.SetPen(PEN_NORMAL);
            m_host.bShift = false;
            Mouse(STAGE_LBUTTON_DOWN, 18, 14, STAGE_BUTTON_LEFT);
            EXPECT_EQ(BlockAt(18, 14), 9);
        }
        // Without one failure the loop would have tested nothing.
        EXPECT_GT(nFailures, 0) << op.lpName;
        EXPECT_TRUE(m_hooks.closes.empty());
    }
}

}  // namespace
