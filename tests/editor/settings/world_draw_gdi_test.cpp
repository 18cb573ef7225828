// The world map view and the chip palette drawn through the Editor's canvas on real GDI surfaces
// and through the memory canvas of the native tests from the same sheets: the pictures agree pixel
// for pixel (the filled background included), and a world number is written as glyphs where the
// memory canvas records it.
#include "editor/settings/world_draw.h"

#include "editor/settings/world_edit_state.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/gdi_sheet_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// Sheet pixels: transparent dots here and there, otherwise varied within each 16-dot block. The
// event sheet, shown at half size, is made of 2 x 2 blocks: which dot of a block a shrinking copy
// keeps is the platform's choice (Wine keeps the second, the memory canvas the first).
uint8_t WorldSheetIndex(int nSheet, int x, int y)
{
    if (nSheet == CHIP_WORLD_EVENT) {
        x = x / 2 * 2;
        y = y / 2 * 2;
    }
    if ((x + y) % 11 == 0) return 0;
    return static_cast<uint8_t>(1 + (nSheet * 29 + x / 16 * 7 + y / 16 * 3 + x % 5 + y % 3) % 250);
}

class WorldDrawGdiTest : public GdiSheetTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(GdiSheetTest::SetUp());
        // The sheets as the Editor loads them: chips and events masked, the background picture not.
        struct {
            int nSheet, w, h, bMask;
        } const sheets[] = {{CHIP_WORLD_BACK, 320, 256, 0}, {CHIP_WORLD_CHIP, 160, 64, 1}, {CHIP_WORLD_EVENT, 64, 64, 1}};
        for (const auto& s : sheets) {
            const int nSheet = s.nSheet;
            const auto index = [nSheet](int x, int y) { return WorldSheetIndex(nSheet, x, y); };
            ASSERT_NO_FATAL_FAILURE(LoadChipSheet(nSheet, s.w, s.h, s.bMask != 0, index));
            for (cMemoryCanvas* lpMemory : {&m_Memory, &m_PaletteMemory}) {
                // Unmasked, index 0 is black like any other colour.
                PaintMemorySheet(*lpMemory, nSheet, s.w, s.h, index).m_nTransparent = s.bMask ? 0 : 255;
            }
        }
        ASSERT_TRUE(m_Target.Create(320, 224, 32, 0));
        ASSERT_TRUE(m_PaletteTarget.Create(160, 64, 32, 0));
        m_Map.SetDefault();
        m_Map.m_nBackColor = 77;
        for (int32_t y = 0; y < m_Map.m_nHeight; y++)
            for (int32_t x = 0; x < m_Map.m_nWidth; x++) m_Map.m_CellList[x + (y << m_Map.m_nPitchShift)] = (3 * x + y) % 10;
        m_State.m_nBrushWidth = 2;
        m_State.m_nBrushHeight = 1;
    }

    // Both canvases draw the view; the pixels that differ outside the box, described (at most ten).
    std::vector<std::string> ViewDifferences(const WORLDVIEWDRAW& view, RECT skip = {0, 0, 0, 0})
    {
        {
            cGdiCanvas canvas(m_Target, m_Chips, m_vNoExc);
            DrawWorldMapView(canvas, m_Map, m_State, view);
        }
        GdiFlush();
        m_Memory.ForgetTexts();
        DrawWorldMapView(m_Memory, m_Map, m_State, view);
        return PixelDifferences(m_Target, m_Memory, 320, 224, skip);
    }
    void PlaceEvent(int32_t x, int32_t y, int32_t nType, int32_t nWorldNo, int32_t nGraphic)
    {
        cEdWorldEvent event;
        event.m_PageList[0].m_nType = nType;
        event.m_PageList[0].m_nWorldNo = nWorldNo;
        event.m_PageList[0].m_nGraphic = nGraphic;
        m_Map.PutEvent(event, x, y);
    }

    cGdiSurface m_Target;
    cGdiSurface m_PaletteTarget;
    cMemoryCanvas m_Memory{320, 224};
    cMemoryCanvas m_PaletteMemory{160, 64};
    cEdWorldMap m_Map;
    std::unique_ptr<cWorldMapEditState> m_lpState{new cWorldMapEditState};
    cWorldMapEditState& m_State = *m_lpState;
};

// Colour, picture, chips, shrunk events with their frames, grid and both cursor frames, scrolled
// so that the picture and the map end inside the view.
TEST_F(WorldDrawGdiTest, ViewMatchesTheMemoryCanvas)
{
    PlaceEvent(9, 8, EVENT_WORLD, 0, 1);
    PlaceEvent(11, 9, EVENT_ROAD, 4, 0);
    PlaceEvent(13, 10, EVENT_WALL, 0, 5);  // a graphic row beyond the sheet: frame only
    m_Map.m_CellList[12 + (9 << m_Map.m_nPitchShift)] = 40;  // outside the chip list
    m_Map.m_ChipList[6].m_nGraphic = 12;                      // beyond the chip sheet
    for (int32_t bPicture : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "picture " << bPicture);
        m_Map.m_bBackPicture = bPicture;
        EXPECT_EQ(ViewDifferences({320, 224, 8, 7, 10, 9}), std::vector<std::string>());
        ASSERT_EQ(m_Map.SetSize(12, 10), 1);  // the map ends inside the view
        EXPECT_EQ(ViewDifferences({320, 224, 5, 4, 6, 5}), std::vector<std::string>());
        ASSERT_EQ(m_Map.SetSize(20, 15), 1);
    }
    m_State.m_bRangeMode = 1;
    m_State.m_bRangeDragging = 1;
    m_State.m_nRangeStartX = 14;
    m_State.m_nRangeStartY = 12;
    EXPECT_EQ(ViewDifferences({320, 224, 8, 7, 10, 9}), std::vector<std::string>());
}

// A world number is drawn as white glyphs at the place the memory canvas records; the rest of the
// view is the same on both.
TEST_F(WorldDrawGdiTest, WorldNumberIsWrittenWhereRecorded)
{
    PlaceEvent(2, 1, EVENT_WORLD, 23, 0);
    const RECT text = {2 * 32 + 15 - 8, 32 + 1, 3 * 32, 32 + 1 + 20};
    EXPECT_EQ(ViewDifferences({320, 224, 0, 0, 0, 0}, text), std::vector<std::string>());
    ASSERT_EQ(m_Memory.Texts().size(), 1u);
    EXPECT_EQ(m_Memory.Texts()[0].x, 2 * 32 + 15);
    int32_t nGlyphDots = 0;
    for (int y = text.top; y < text.bottom; y++)
        for (int x = text.left; x < text.right; x++)
            nGlyphDots += GdiPixel(m_Target, x, y) == 0xFFFFFF && m_Memory.Pixel(x, y) != 0xFFFFFF;
    EXPECT_GT(nGlyphDots, 0);
}

// Colour 53, the chips from the scroll row and the selection frame.
TEST_F(WorldDrawGdiTest, ChipPaletteMatchesTheMemoryCanvas)
{
    m_Map.m_ChipList.resize(8);
    m_Map.m_ChipList[2].m_nGraphic = 11;  // beyond the sheet
    for (int32_t nScrollRow : {0, 1}) {
        for (int32_t nSelected : {-1, 0, 7}) {
            SCOPED_TRACE(testing::Message() << "scroll row " << nScrollRow << " selected " << nSelected);
            {
                cGdiCanvas canvas(m_PaletteTarget, m_Chips, m_vNoExc);
                DrawChipPalette(canvas, m_Map, nScrollRow, nSelected);
            }
            GdiFlush();
            DrawChipPalette(m_PaletteMemory, m_Map, nScrollRow, nSelected);
            EXPECT_EQ(PixelDifferences(m_PaletteTarget, m_PaletteMemory, 160, 64), std::vector<std::string>());
        }
    }
}

}  // namespace
