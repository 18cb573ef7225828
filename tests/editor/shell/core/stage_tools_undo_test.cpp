// Random edits through the stage tools with the undo engine behind the host: every edit records
// the step that takes it back, and redo gives the edit again.
#include "editor/shell/stage_undo.h"
#include "tests/editor/shell/core/stage_tools_fixture.h"

#include <deque>
#include <random>
#include <string>

namespace {

class ToolsUndoTest : public StageToolsTest {
protected:
    enum { STEPS = 4, WIDTH = 12, HEIGHT = 9 };

    void SetUp() override
    {
        m_nSavedLimit = s_nUndoLimit;
        m_host.fnPushUndo = [this](int32_t nFlags) { PushUndo(m_state, nFlags, m_stage); };
        Rearm();
    }
    // An empty stage with STEPS undo steps armed.
    void Rearm()
    {
        MakeStage(WIDTH, HEIGHT);
        s_nUndoLimit = STEPS;
        m_state.SetupUndo(STEPS, WIDTH, HEIGHT);
    }
    void TearDown() override { s_nUndoLimit = m_nSavedLimit; }

    int32_t Rand(int32_t n) { return static_cast<int32_t>(m_rng() % static_cast<uint32_t>(n)); }

    // A brush of up to 3 x 2 cells of a few graphics, some empty, characters sometimes the player.
    void RandomBrush()
    {
        const int32_t w = 1 + Rand(3), h = 1 + Rand(2);
        m_state.m_nBrushWidth = w;
        m_state.m_nBrushHeight = h;
        m_state.m_vBrushBlock.clear();
        m_state.m_vBrushChara.clear();
        m_state.m_vBrushItem.clear();
        for (int32_t i = 0; i < w * h; i++) {
            m_state.m_vBrushBlock.push_back(Block(static_cast<int16_t>(Rand(4))));
            m_state.m_vBrushChara.push_back(Chara(static_cast<int16_t>(Rand(4)), static_cast<int8_t>(Rand(3))));
            m_state.m_vBrushChara.back().m_bFaceRight = static_cast<int8_t>(Rand(2));
            m_state.m_vBrushChara.back().m_bbInherit[5] = static_cast<uint8_t>(Rand(2));
            m_state.m_vBrushItem.push_back(Item(static_cast<int16_t>(Rand(4))));
        }
        m_state.m_nSelIndex = 1;
    }

    // One random edit (or pick-up) through the tools, as the window would pass it on.
    void RandomEdit()
    {
        m_host.bShift = Rand(4) == 0;
        const int32_t x0 = Rand(WIDTH), y0 = Rand(HEIGHT), x1 = Rand(WIDTH), y1 = Rand(HEIGHT);
        switch (Rand(6)) {
        case 0:
        case 1:
        case 2: {  // a pen: press, drag, release
            m_state.SetPen(Rand(4));
            Mouse(STAGE_LBUTTON_DOWN, x0, y0, STAGE_BUTTON_LEFT);
            Mouse(STAGE_MOUSE_MOVE, x1, y1, STAGE_BUTTON_LEFT);
            Mouse(STAGE_LBUTTON_UP, x1, y1);
            break;
        }
        case 3: {  // a range key while the range is held, then the release
            static const int32_t s_anKey[] = {'D', 'Q', 'R'};
            Mouse(STAGE_RBUTTON_DOWN, x0, y0, STAGE_BUTTON_RIGHT);
            Mouse(STAGE_MOUSE_MOVE, x1, y1, STAGE_BUTTON_RIGHT);
            OnStageRangeKey(m_host, m_state, m_stage, s_anKey[Rand(3)]);
            Mouse(STAGE_RBUTTON_UP, x1, y1);
            break;
        }
        case 4: {  // a clear command of one layer or all: the step, then empty layers
            const int32_t nFlags = Rand(2) ? LAYER_FLAG_ALL : 1 << Rand(3);
            m_host.PushUndo(nFlags);
            const int32_t nCells = m_stage.m_nPitch * m_stage.m_nHeight;
            if (nFlags & LAYER_FLAG_BLOCK) ResetEntries(m_stage.m_vBlock, nCells);
            if (nFlags & LAYER_FLAG_CHARA) ResetEntries(m_stage.m_vChara, nCells);
            if (nFlags & LAYER_FLAG_ITEM) ResetEntries(m_stage.m_vItem, nCells);
            break;
        }
        default:  // the palette or another layer: no edit
            if (Rand(2))
                RandomBrush();
            else
                m_state.SetLayer(Rand(3), m_host);
            break;
        }
        m_host.bShift = false;
    }

    std::mt19937 m_rng;
    int32_t m_nSavedLimit = 0;
};

TEST_F(ToolsUndoTest, EachUndoGivesBackTheLayersBeforeItsEditAndEachRedoThoseAfter)
{
    struct STEP {
        std::string before, after;
    };
    for (uint32_t nSeed = 1; nSeed <= 12; nSeed++) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        Rearm();
        m_rng.seed(nSeed);
        RandomBrush();
        std::deque<STEP> undo, redo;  // front: the newest
        int32_t nEdits = 0, nUndos = 0, nRedos = 0;
        for (int32_t nOp = 0; nOp < 150; nOp++) {
            const std::string now = SavedLayers(m_stage);
            const int32_t nWhat = Rand(10);
            if (nWhat < 2) {
                const int nDone = m_state.Undo(m_stage);
                ASSERT_EQ(nDone, undo.empty() ? 0 : 1) << "op " << nOp;
                if (!nDone) {
                    ASSERT_EQ(SavedLayers(m_stage), now);
                    continue;
                }
                ASSERT_EQ(SavedLayers(m_stage), undo.front().before) << "undo at op " << nOp;
                redo.push_front(undo.front());
                undo.pop_front();
                nUndos++;
            } else if (nWhat < 4) {
                const int nDone = m_state.Redo(m_stage);
                ASSERT_EQ(nDone, redo.empty() ? 0 : 1) << "op " << nOp;
                if (!nDone) continue;
                ASSERT_EQ(SavedLayers(m_stage), redo.front().after) << "redo at op " << nOp;
                undo.push_front(redo.front());
                redo.pop_front();
                nRedos++;
            } else {
                const size_t nPushes = m_host.vUndo.size();
                RandomEdit();
                const std::string after = SavedLayers(m_stage);
                ASSERT_LE(m_host.vUndo.size(), nPushes + 1) << "one step per edit, op " << nOp;
                if (m_host.vUndo.size() == nPushes) {
                    ASSERT_EQ(after, now) << "a change without its undo step, op " << nOp;
                    continue;
                }
                undo.push_front(STEP{now, after});
                if (undo.size() > STEPS) undo.pop_back();
                redo.clear();
                nEdits++;
                ASSERT_EQ(m_state.m_nRedoSteps, 0);
            }
            ASSERT_EQ(m_state.m_nUndoSteps, static_cast<int32_t>(undo.size()));
            ASSERT_EQ(m_state.m_nRedoSteps, static_cast<int32_t>(redo.size()));
        }
        // The sequences did reach every kind of step.
        EXPECT_GT(nEdits, 20);
        EXPECT_GT(nUndos, 5);
        EXPECT_GT(nRedos, 2);
        EXPECT_TRUE(m_hooks.closes.empty());
    }
}

}  // namespace
