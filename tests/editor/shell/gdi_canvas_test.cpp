// The stage view drawn through the Editor's canvas on real GDI surfaces and through the memory
// canvas of the native tests from the same sheets: the two pictures agree pixel for pixel, so
// the native view tests read what the Editor shows.
#include "editor/shell/gdi_canvas.h"

#include "editor/shell/stage_view.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/gdi_sheet_fixture.h"
#include "tests/editor/shell/sheet_pattern.h"

#include <string>
#include <vector>

namespace {

class GdiCanvasTest : public GdiSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GdiSheetTest::SetUp());
        struct {
            int nSheet, w, h, bMask;
        } const sheets[] = {{CHIP_BLOCK, 256, 480, 0}, {CHIP_ITEM_MINI, 256, 240, 1}, {CHIP_MARK, 256, 480, 1}};
        for (const auto& s : sheets) {
            const int nSheet = s.nSheet;
            const auto index = [nSheet](int x, int y) { return SheetIndex(nSheet, x, y); };
            ASSERT_NO_FATAL_FAILURE(LoadChipSheet(nSheet, s.w, s.h, s.bMask != 0, index));
            PaintMemorySheet(m_Memory, nSheet, s.w, s.h, index);
        }
        ASSERT_TRUE(m_Target.Create(640, 480, 32, 0));
        m_Stage.SetDefault();
        ASSERT_EQ(m_Stage.SetSize(40, 30, 0, 0), 1);
        m_State.Reset();
        m_State.m_bStageOpen = 1;
    }
    void TearDown() override
    {
        g_EdDatabase.m_vBmp_CharaExc = m_vSavedExc;
        GdiSheetTest::TearDown();
    }

    // Both canvases draw the view; the pixels that differ, described (at most ten).
    std::vector<std::string> Differences(const STAGEVIEWDRAW& draw)
    {
        {
            cGdiCanvas canvas(m_Target, m_Chips, m_vNoExc);
            DrawStageView(canvas, draw);
        }
        GdiFlush();
        DrawStageView(m_Memory, draw);
        return PixelDifferences(m_Target, m_Memory, 640, 480);
    }

    cGdiSurface m_Target;
    cMemoryCanvas m_Memory{640, 480};
    cEdStage m_Stage;
    cStageEditState m_State;
    cVector<cEdBmp_CharaExc> m_vSavedExc = g_EdDatabase.m_vBmp_CharaExc;
};

TEST_F(GdiCanvasTest, LayersLinesAndGridMatchTheMemoryCanvas)
{
    for (int y = 0; y < 30; y++)
        for (int x = 0; x < 40; x++) {
            cEdBlock& block = m_Stage.m_vBlock[m_Stage.CellIndex(x, y)];
            block.m_nGraphic = static_cast<int16_t>((x * 3 + y) % 120);
            block.m_nMarkShow = (x + y) % 3 == 0;
            block.m_nMark = static_cast<int16_t>(x % 7);
            cEdItem& item = m_Stage.m_vItem[m_Stage.CellIndex(x, y)];
            item.m_nGraphicKind = 2;
            item.m_nGraphic = static_cast<int16_t>((x + y) % 5 == 0 ? 1 + x : 0);
        }
    m_Stage.m_bLimitLeft = m_Stage.m_bLimitTop = 1;
    m_Stage.m_nLimitLeft = 3;
    m_Stage.m_nLimitTop = 4;
    m_State.m_nCursorX = 39;  // the tool outline off the view
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 2, 1}, false}), std::vector<std::string>());
}

TEST_F(GdiCanvasTest, ToolOutlinesMatchTheMemoryCanvas)
{
    m_State.m_nCursorX = 5;
    m_State.m_nCursorY = 4;
    m_State.m_nPenMode = PEN_NORMAL;
    m_State.m_nBrushWidth = 2;
    m_State.m_nBrushHeight = 3;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 1, 1}, false}), std::vector<std::string>());
    m_State.m_nPenMode = PEN_MODE_RANGE;
    m_State.m_bDragging = 1;
    m_State.m_nRangeStartX = 9;
    m_State.m_nRangeStartY = 1;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 1, 1}, false}), std::vector<std::string>());
}

TEST_F(GdiCanvasTest, CharacterExceptionSurfacesMatchTheMemoryCanvas)
{
    // Entry 1 loaded (stored and mirrored surfaces), entry 2 without a bitmap.
    g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
    WriteBmp8("Exc.bmp", 512, 64, m_Colors, [](int x, int y) { return SheetIndex(40, x, y); });
    for (int i = 0; i < 6; i++) m_vNoExc.emplace_back(new cGdiSurface);
    for (int k : {2, 3}) {
        BITMAPLOADDATA data = {};
        CopyInto(data.szPath, sizeof data.szPath, "Exc.bmp");
        data.nBitCount = 8;
        data.nMask = 1;
        data.nMirrorWidth = k == 3 ? 32 : 0;
        ASSERT_TRUE(m_vNoExc[k]->LoadBmp(data));
        // The mirrored surface turns each 32-dot cell around.
        PaintMemorySheet(m_Memory, CharaExcSheet(k), 512, 64,
                         [k](int x, int y) { return SheetIndex(40, k == 3 ? x / 32 * 32 + 31 - x % 32 : x, y); });
    }
    for (int x = 0; x < 8; x++) {
        cEdChara& chara = m_Stage.m_vChara[m_Stage.CellIndex(x, 1)];
        chara.m_nGraphicKind = 4;
        chara.m_nGraphic = static_cast<int16_t>(x < 6 ? 1 : 2);
        chara.m_nGraphicShift = static_cast<int16_t>(x % 3 + 17);  // cells 17 .. 19, on the second row
        chara.m_bFaceRight = static_cast<int8_t>(x % 2);
    }
    m_State.m_nCursorX = 39;
    EXPECT_EQ(Differences({&m_Stage, &m_State, {640, 480, 0, 0}, false}), std::vector<std::string>());
    // Both facings drew something; the entry without a bitmap nothing.
    EXPECT_NE(GdiPixel(m_Target, 8, 32 + 22), 0u);
    EXPECT_NE(GdiPixel(m_Target, 32 + 8, 32 + 22), 0u);
    EXPECT_EQ(GdiPixel(m_Target, 6 * 32 + 8, 32 + 22), 0u);
}

}  // namespace
