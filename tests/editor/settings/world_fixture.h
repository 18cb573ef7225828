// A world map, an edit state and a stand-in for the editor window around the paint routine:
// its undo step goes into the state's history as the window's does, its event dialog answers as
// the test says and, like an author who lets go of the button in the dialog, can release the
// left button.
#pragma once
#include "editor/settings/world_edit_state.h"
#include "editor/settings/world_paint.h"
#include "editor/shell/stage_undo.h"
#include "tests/support/test_support.h"

#include <memory>
#include <vector>

class cWorldHostFake : public cWorldPaintHost {
public:
    cWorldHostFake(cWorldMapEditState& state, cEdWorldMap& map) : m_State(state), m_Map(map) {}
    void PushUndo() override
    {
        m_nPushes++;
        m_State.PushUndo(m_Map.m_CellList, m_Map.m_EventList);
    }
    int RunEventDialog(cEdWorldEvent& event) override
    {
        m_Dialogs.push_back(&event);
        if (m_bReleaseInDialog) m_bHeld = 0;
        return m_bDialogOk;
    }
    int IsLeftButtonHeld() override { return m_bHeld; }
    void RedrawPalette() override { m_nRedraws++; }

    cWorldMapEditState& m_State;
    cEdWorldMap& m_Map;
    int m_nPushes = 0;
    int m_nRedraws = 0;
    std::vector<cEdWorldEvent*> m_Dialogs;
    int m_bDialogOk = 1;
    int m_bHeld = 1;
    int m_bReleaseInDialog = 0;
};

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pfnSavedFree = g_pfnFreeMemory;
        s_nFree = UINT64_MAX / 4;
        g_pfnFreeMemory = [] { return s_nFree; };
        m_Map.SetDefault();  // 20 x 15 (pitch 32), ten chips, one template
    }
    void TearDown() override { g_pfnFreeMemory = m_pfnSavedFree; }

    int32_t& Cell(int32_t x, int32_t y) { return m_Map.m_CellList[x + (y << m_Map.m_nPitchShift)]; }
    // A press and release of the left button at the cell.
    void Click(int32_t x, int32_t y)
    {
        PaintWorldMap(m_Host, m_State, m_Map, m_Flags, m_Buffer, x, y, STAGE_LBUTTON_DOWN);
    }
    void PaintChip(int32_t x, int32_t y, int32_t nChip)
    {
        m_State.m_nBrush[0][0] = nChip;
        Click(x, y);
    }
    static cEdWorldEvent WorldEvent(int32_t x, int32_t y, int32_t nWorldNo)
    {
        cEdWorldEvent event;
        event.m_nX = x;
        event.m_nY = y;
        event.m_PageList[0].m_nType = EVENT_WORLD;
        event.m_PageList[0].m_nWorldNo = nWorldNo;
        return event;
    }

    static inline uint64_t s_nFree = 0;
    uint64_t (*m_pfnSavedFree)() = nullptr;
    cEdWorldMap m_Map;
    std::unique_ptr<cWorldMapEditState> m_lpState{new cWorldMapEditState};
    cWorldMapEditState& m_State = *m_lpState;
    cWorldHostFake m_Host{m_State, m_Map};
    WORLDPLACEFLAGS m_Flags = {0, 0, 0};
    cEdWorldEvent m_Buffer;
};
