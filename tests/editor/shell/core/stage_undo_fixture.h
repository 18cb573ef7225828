// The undo step tests' fixture: a small stage (6 x 4 cells, pitch 8), common and stage palettes
// of four named entries per kind, an edit state of its own and the undo settings put back after
// each test.
#pragma once
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "tests/editor/shell/core/palette_cell.h"
#include "tests/model/stage/stage_fixture.h"

#include <string>

class UndoStageTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        m_nSavedLimit = s_nUndoLimit;
        m_bSavedTestPlay = s_bTestPlayRunning;
        s_bTestPlayRunning = 0;
        ASSERT_EQ(m_stage.SetSize(6, 4, 0, 0), 1);
        FillPalettes();
    }
    void TearDown() override
    {
        m_state.ClearUndo();
        s_nUndoLimit = m_nSavedLimit;
        s_bTestPlayRunning = m_bSavedTestPlay;
        StageTest::TearDown();
    }

public:
    // Undo count n, armed for the stage (n <= 0: no undo storage).
    void Arm(int32_t n)
    {
        s_nUndoLimit = n;
        m_state.SetupUndo(n, m_stage.m_nWidth, m_stage.m_nHeight);
    }

    // Entries 1 to 3 of each list of both palettes are named and have graphics 11 to 13.
    void FillPalettes()
    {
        FillList(g_EdCommonPalette.m_vBlock, "common block ");
        FillList(g_EdCommonPalette.m_vChara, "common character ");
        FillList(g_EdCommonPalette.m_vItem, "common item ");
        FillList(m_stage.m_vPalBlock, "stage block ");
        FillList(m_stage.m_vPalChara, "stage character ");
        FillList(m_stage.m_vPalItem, "stage item ");
    }

    // A cell placed from entry nParent of the common palette.
    template <class T>
    static T PaletteCell(int32_t nParent)
    {
        return ::PaletteCell<T>(nParent);
    }

    cEdStage m_stage;
    cStageEditState m_state;

private:
    template <class T>
    static void FillList(cVector<T>& list, const std::string& name)
    {
        list.assign(4, T());
        for (int32_t i = 1; i < 4; i++) {
            list[i].m_nGraphic = static_cast<int16_t>(10 + i);
            // Long enough to live outside the string object.
            list[i].m_strName = name + "number " + std::to_string(i);
        }
    }

    int32_t m_nSavedLimit = 0;
    int32_t m_bSavedTestPlay = 0;
};

// The stage's three layers at one moment.
struct LAYERS {
    cEdBlockList vBlock;
    cEdCharaList vChara;
    cEdItemList vItem;
};

inline LAYERS Layers(const cEdStage& stage) { return {stage.m_vBlock, stage.m_vChara, stage.m_vItem}; }

// How many cells of the stage differ between a layer and a recorded one (two cells agree when both
// are empty, or both occupied and equal with the same source, parent and name).
template <class T>
int32_t DifferentCells(const cEdStage& stage, const cVector<T>& now, const cVector<T>& then)
{
    int32_t nDiff = 0;
    for (int32_t y = 0; y < stage.m_nHeight; y++) {
        for (int32_t x = 0; x < stage.m_nWidth; x++) {
            const T& a = now[stage.CellIndex(x, y)];
            const T& b = then[stage.CellIndex(x, y)];
            if (a.m_nGraphic != b.m_nGraphic) {
                nDiff++;
            } else if (a.m_nGraphic != 0 && (!(a == b) || a.m_nInheritSrc != b.m_nInheritSrc ||
                                             a.m_nParent != b.m_nParent || a.m_strName != b.m_strName)) {
                nDiff++;
            }
        }
    }
    return nDiff;
}

inline int32_t DifferentCells(const cEdStage& stage, const LAYERS& then)
{
    return DifferentCells(stage, stage.m_vBlock, then.vBlock) + DifferentCells(stage, stage.m_vChara, then.vChara) +
           DifferentCells(stage, stage.m_vItem, then.vItem);
}
