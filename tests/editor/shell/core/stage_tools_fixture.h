// A stage of empty layers, a stage-edit state with a stage open and a host that records what the
// stage tools ask of the window; entries told apart by their graphic numbers.
#pragma once
#include "editor/shell/stage_tool_host.h"
#include "editor/shell/stage_tools.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/byte_stream.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class cToolRecorder : public cStageToolHost {
public:
    void PushUndo(int32_t nFlags) override
    {
        vUndo.push_back(nFlags);
        if (fnPushUndo) fnPushUndo(nFlags);
    }
    bool IsAllLayersKey() const override { return bShift; }
    void RedrawPalettes() override { nPaletteRedraws++; }
    void SetWaitCursor(bool bWait) override { bWaitShown = bWait; }
    void OnLayerApplied() override { nLayerApplied++; }
    void OpenEntryEditor(int32_t nLayer, int32_t nCell) override { vOpened.emplace_back(nLayer, nCell); }
    void FocusStageEditor() override { nFocus++; }

    bool bShift = false;
    std::vector<int32_t> vUndo;
    std::function<void(int32_t)> fnPushUndo;
    int nPaletteRedraws = 0;
    bool bWaitShown = false;  // the wait cursor was shown last, not the arrow
    int nLayerApplied = 0;
    int nFocus = 0;
    std::vector<std::pair<int32_t, int32_t>> vOpened;
};

// The placed layers as the stage file holds them: per layer the occupied cells, each its index
// and the saved entry.
template <class T>
void SaveOccupied(cMemorySink& sink, const cVector<T>& layer)
{
    for (int32_t n = 0; n < layer.Count(); n++) {
        if (layer[n].m_nGraphic == 0) continue;
        T entry = layer[n];
        sink.WriteI32(n);
        entry.Save(sink);
    }
    sink.WriteI32(-1);
}

inline std::string SavedLayers(const cEdStage& stage)
{
    cMemorySink sink;
    SaveOccupied(sink, stage.m_vBlock);
    SaveOccupied(sink, stage.m_vChara);
    SaveOccupied(sink, stage.m_vItem);
    return sink.Bytes();
}

inline cEdBlock Block(int16_t nGraphic)
{
    cEdBlock b;
    b.m_nGraphic = nGraphic;
    return b;
}
inline cEdChara Chara(int16_t nGraphic, int8_t nControl = 1)
{
    cEdChara c;
    c.m_nGraphic = nGraphic;
    c.m_nControl = nControl;
    return c;
}
inline cEdItem Item(int16_t nGraphic)
{
    cEdItem i;
    i.m_nGraphic = nGraphic;
    return i;
}

class StageToolsTest : public ::testing::Test {
protected:
    // A 640 x 480 view: 20 x 15 cells.
    static constexpr STAGEVIEW VIEW = {640, 480, 0, 0};

    void SetUp() override { MakeStage(20, 15); }

    void MakeStage(int32_t nWidth, int32_t nHeight)
    {
        m_stage.SetDefault();
        ASSERT_EQ(m_stage.SetSize(nWidth, nHeight, 0, 0), 1);
        m_state.Reset();
        m_state.m_bStageOpen = 1;
    }

    // The brush of the current layer: w x h cells of graphics 1, 2, 3, ... row by row.
    void NumberedBrush(int32_t w, int32_t h)
    {
        m_state.m_nBrushWidth = w;
        m_state.m_nBrushHeight = h;
        m_state.m_vBrushBlock.clear();
        m_state.m_vBrushChara.clear();
        m_state.m_vBrushItem.clear();
        for (int16_t n = 1; n <= w * h; n++) {
            m_state.m_vBrushBlock.push_back(Block(n));
            m_state.m_vBrushChara.push_back(Chara(n));
            m_state.m_vBrushItem.push_back(Item(n));
        }
    }

    // A mouse event at the middle of the view cell (cx, cy).
    void Mouse(int32_t nEvent, int32_t cx, int32_t cy, int32_t nButtons = 0, STAGEVIEW view = VIEW)
    {
        OnStageMouse(m_host, m_state, m_stage, nEvent, view, cx * 32 + 16, cy * 32 + 16, nButtons);
    }

    int16_t BlockAt(int32_t x, int32_t y) const { return m_stage.m_vBlock[m_stage.CellIndex(x, y)].m_nGraphic; }
    int16_t CharaAt(int32_t x, int32_t y) const { return m_stage.m_vChara[m_stage.CellIndex(x, y)].m_nGraphic; }
    int16_t ItemAt(int32_t x, int32_t y) const { return m_stage.m_vItem[m_stage.CellIndex(x, y)].m_nGraphic; }

    template <class T>
    static int32_t Occupied(const cVector<T>& layer)
    {
        int32_t n = 0;
        for (const T& entry : layer) n += entry.m_nGraphic != 0;
        return n;
    }

    cHookRecorder m_hooks;  // a checked access past a list would record a close
    cEdStage m_stage;
    cStageEditState m_state;
    cToolRecorder m_host;
};
