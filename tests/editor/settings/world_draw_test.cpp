// The world map editor's view and chip palette drawn onto a memory canvas: background colour and
// picture, chips, events with their world numbers, grid and cursor frame, scrolled or not; chips,
// frame and status of the palette; and damaged numbers (cells outside the chip list, images
// beyond the sheets) that draw nothing instead of reaching a checked access.
#include "editor/settings/world_draw.h"

#include "base/draw_colors.h"
#include "editor/settings/world_edit_state.h"
#include "editor/shell/stage_view.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/core/memory_canvas.h"
#include "tests/support/test_support.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sheet colours: chip image n is 0x100000 + n; the event sheet's cell of graphic row r, half h
// (0 left, 1 right) is 0x200000 + 16 r + 4 h in its upper 16 rows and one more in its lower ones;
// the background picture's 32 x 32 cell (x, y) is 0x300000 + 16 y + x.
VIEWCOLOR ChipColor(int32_t n) { return 0x100000u + static_cast<VIEWCOLOR>(n); }
VIEWCOLOR EventColor(int32_t nRow, int32_t nHalf, bool bLower)
{
    return 0x200000u + static_cast<VIEWCOLOR>(16 * nRow + 4 * nHalf + (bLower ? 1 : 0));
}
VIEWCOLOR BackColor(int32_t x, int32_t y) { return 0x300000u + static_cast<VIEWCOLOR>(16 * y + x); }

const VIEWCOLOR kMapColor = 0x010203;      // colour number 40 of the test palette
const VIEWCOLOR kPaletteColor = 0x0A0B0C;  // colour number 53

// A sheet whose index at each pixel is index(x, y) and whose colour of index i is colour(i).
template <class I, class C>
void PaintSheet(cMemorySheet& sheet, I index, C colour)
{
    sheet.Paint([&](int32_t x, int32_t y) { return static_cast<uint8_t>(index(x, y)); });
    for (int32_t i = 1; i < 256; i++) sheet.m_Colors[i] = colour(i);
}

// A memory canvas that counts copies whose source is not wholly inside their sheet: the Editor's
// canvas leaves that to the caller.
class cSheetCheckCanvas : public cMemoryCanvas {
public:
    using cMemoryCanvas::cMemoryCanvas;
    void CopyChip(int32_t nSheet, int32_t sx, int32_t sy, int32_t sw, int32_t sh, int32_t dx, int32_t dy, int32_t dw,
                  int32_t dh) override
    {
        int32_t w = 0, h = 0;
        if (!SheetSize(nSheet, w, h) || sx < 0 || sy < 0 || sw > w - sx || sh > h - sy) m_nOutside++;
        cMemoryCanvas::CopyChip(nSheet, sx, sy, sw, sh, dx, dy, dw, dh);
    }
    int32_t m_nOutside = 0;
};

class WorldDrawTest : public ::testing::Test {
protected:
    explicit WorldDrawTest(int32_t nWidth = 192, int32_t nHeight = 160) : m_Canvas(nWidth, nHeight) {}

    void SetUp() override
    {
        for (int32_t i = 0; i < 256; i++) m_SavedPalette[i] = g_ProjectPalette[i];
        g_ProjectPalette[40] = {0x01, 0x02, 0x03, 0};  // b, g, r
        g_ProjectPalette[53] = {0x0A, 0x0B, 0x0C, 0};
        AddSheets(m_Canvas);
        ResetMap();
    }
    void ResetMap()
    {
        m_Map.SetDefault();  // 20 x 15, ten chips, chip n showing image n
        m_Map.m_nBackColor = 40;
        // Cell (x, y) holds chip (x + y) mod 10, and chip c shows image 9 - c.
        for (int32_t y = 0; y < m_Map.m_nHeight; y++)
            for (int32_t x = 0; x < m_Map.m_nWidth; x++) Cell(x, y) = (x + y) % 10;
        for (int32_t c = 0; c < 10; c++) m_Map.m_ChipList[c].m_nGraphic = 9 - c;
        m_State.m_bRangeMode = 0;
        m_State.m_nBrushWidth = m_State.m_nBrushHeight = 0;  // no cursor frame unless a test asks
    }

    void TearDown() override
    {
        for (int32_t i = 0; i < 256; i++) g_ProjectPalette[i] = m_SavedPalette[i];
        // Nothing drawn may ever reach a checked access (it closes the Editor), nor copy from
        // beyond a sheet.
        EXPECT_TRUE(m_Hooks.closes.empty());
        EXPECT_EQ(m_Canvas.m_nOutside, 0);
    }

    // The chip sheet holds ten images (two rows of five), the event sheet two graphic rows, the
    // background picture 10 x 8 cells.
    static void AddSheets(cMemoryCanvas& canvas)
    {
        PaintSheet(
            canvas.AddSheet(CHIP_WORLD_CHIP, 160, 64), [](int32_t x, int32_t y) { return 1 + x / 32 + 5 * (y / 32); },
            [](int32_t i) { return ChipColor(i - 1); });
        PaintSheet(
            canvas.AddSheet(CHIP_WORLD_EVENT, 64, 64),
            [](int32_t x, int32_t y) { return 1 + 16 * (y / 32) + 4 * (x / 32) + (y % 32 >= 16 ? 1 : 0); },
            [](int32_t i) { return 0x200000u + static_cast<VIEWCOLOR>(i - 1); });
        PaintSheet(
            canvas.AddSheet(CHIP_WORLD_BACK, 320, 256), [](int32_t x, int32_t y) { return 1 + 16 * (y / 32) + x / 32; },
            [](int32_t i) { return 0x300000u + static_cast<VIEWCOLOR>(i - 1); });
    }

    int32_t& Cell(int32_t x, int32_t y) { return m_Map.m_CellList[x + (y << m_Map.m_nPitchShift)]; }
    void Draw(int32_t nScrollX = 0, int32_t nScrollY = 0, int32_t nCursorX = 0, int32_t nCursorY = 0)
    {
        m_View = {m_Canvas.Width(), m_Canvas.Height(), nScrollX, nScrollY, nCursorX, nCursorY};
        m_Canvas.Fill(0xABCDEF);
        m_Canvas.ForgetTexts();
        DrawWorldMapView(m_Canvas, m_Map, m_State, m_View);
    }
    // A pixel inside the view cell (j, i), clear of the grid, the frames and the event picture.
    VIEWCOLOR CellPixel(int32_t j, int32_t i) const { return m_Canvas.Pixel(32 * j + 8, 32 * i + 22); }
    int32_t Count(VIEWCOLOR color) const
    {
        int32_t n = 0;
        for (int32_t y = 0; y < m_Canvas.Height(); y++)
            for (int32_t x = 0; x < m_Canvas.Width(); x++) n += m_Canvas.Pixel(x, y) == color;
        return n;
    }
    void PlaceEvent(int32_t x, int32_t y, int32_t nType, int32_t nWorldNo, int32_t nGraphic)
    {
        cEdWorldEvent event;
        event.m_PageList[0].m_nType = nType;
        event.m_PageList[0].m_nWorldNo = nWorldNo;
        event.m_PageList[0].m_nGraphic = nGraphic;
        m_Map.PutEvent(event, x, y);
    }

    cHookRecorder m_Hooks;
    BMPCOLOR m_SavedPalette[256];
    cSheetCheckCanvas m_Canvas;
    cEdWorldMap m_Map;
    std::unique_ptr<cWorldMapEditState> m_lpState{new cWorldMapEditState};
    cWorldMapEditState& m_State = *m_lpState;
    WORLDVIEWDRAW m_View{};
};

// Each view cell shows the image of its map cell's chip from the scroll position on; view cells
// beyond the map keep the background colour.
TEST_F(WorldDrawTest, CellsShowTheirChipsImageFromTheScrollPosition)
{
    struct CASE {
        int32_t nScrollX, nScrollY;
    } cases[] = {{0, 0}, {3, 2}, {16, 12}, {19, 14}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll (" << c.nScrollX << ", " << c.nScrollY << ")");
        Draw(c.nScrollX, c.nScrollY);
        for (int32_t i = 0; i < 5; i++) {
            for (int32_t j = 0; j < 6; j++) {
                const int32_t x = c.nScrollX + j, y = c.nScrollY + i;
                const bool bInside = x < m_Map.m_nWidth && y < m_Map.m_nHeight;
                EXPECT_EQ(CellPixel(j, i), bInside ? ChipColor(9 - (x + y) % 10) : kMapColor)
                    << "view cell (" << j << ", " << i << ")";
            }
        }
    }
}

// With the picture switched on the background sheet shows from the scroll position's dots where the
// map leaves the view free, and the colour where the sheet ends; without it only the colour.
TEST_F(WorldDrawTest, BackgroundPictureFollowsTheScrollAndEndsWithItsSheet)
{
    ASSERT_EQ(m_Map.SetSize(2, 2), 1);
    struct CASE {
        int32_t bPicture, nScrollX, nScrollY;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {1, 3, 2}, {1, 7, 6}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "picture " << c.bPicture << " scroll (" << c.nScrollX << ", "
                                        << c.nScrollY << ")");
        m_Map.m_bBackPicture = c.bPicture;
        Draw(c.nScrollX, c.nScrollY);
        for (int32_t i = 0; i < 5; i++) {
            for (int32_t j = 0; j < 6; j++) {
                const int32_t x = c.nScrollX + j, y = c.nScrollY + i;
                if (x < 2 && y < 2) continue;  // a chip
                const bool bOnSheet = c.bPicture && x < 10 && y < 8;
                EXPECT_EQ(CellPixel(j, i), bOnSheet ? BackColor(x, y) : kMapColor)
                    << "view cell (" << j << ", " << i << ")";
            }
        }
    }
}

// An event's first page decides its picture: the left half of its graphic row with a world number,
// the right half without, the whole 32 x 32 cell shrunk to 16 x 16 at (15, 1) of its view cell in a
// yellow frame; a "ワールド" page's number in white, moved left as it grows; a "道" page shows none.
TEST_F(WorldDrawTest, EventsShowTheirGraphicHalfFrameAndWorldNumber)
{
    struct CASE {
        int32_t nType, nWorldNo, nGraphic, nHalf;
        const char* lpText;  // null: no number
        int32_t nTextShift;
    } cases[] = {
        {EVENT_WORLD, 0, 1, 1, nullptr, 0}, {EVENT_WORLD, 5, 0, 0, "5", 4},   {EVENT_WORLD, 7, 1, 0, "7", 4},
        {EVENT_WORLD, 12, 0, 0, "12", 0},   {EVENT_WORLD, 123, 1, 0, "123", -8}, {EVENT_ROAD, 7, 0, 0, nullptr, 0},
        {EVENT_WALL, 0, 1, 1, nullptr, 0},
    };
    struct VIEW {
        int32_t nEventX, nEventY, nScrollX, nScrollY;
    } views[] = {{2, 1, 0, 0}, {5, 4, 3, 2}, {19, 14, 15, 10}};
    for (const VIEW& v : views) {
        for (const CASE& c : cases) {
            SCOPED_TRACE(testing::Message() << "type " << c.nType << " world " << c.nWorldNo << " at (" << v.nEventX
                                            << ", " << v.nEventY << ") scroll (" << v.nScrollX << ", " << v.nScrollY
                                            << ")");
            m_Map.m_EventList.clear();
            PlaceEvent(v.nEventX, v.nEventY, c.nType, c.nWorldNo, c.nGraphic);
            Draw(v.nScrollX, v.nScrollY);
            const int32_t dx = (v.nEventX - v.nScrollX) * 32 + 15, dy = (v.nEventY - v.nScrollY) * 32 + 1;
            // The picture: upper half of the source in its upper 8 rows, lower half below.
            EXPECT_EQ(m_Canvas.Pixel(dx + 3, dy + 3), EventColor(c.nGraphic, c.nHalf, false));
            EXPECT_EQ(m_Canvas.Pixel(dx + 12, dy + 7), EventColor(c.nGraphic, c.nHalf, false));
            EXPECT_EQ(m_Canvas.Pixel(dx + 12, dy + 8), EventColor(c.nGraphic, c.nHalf, true));
            EXPECT_EQ(m_Canvas.Pixel(dx + 3, dy + 14), EventColor(c.nGraphic, c.nHalf, true));
            // The frame covers the picture's 16 x 16 dots and no more; the chip shows around it.
            for (const auto& p : {std::pair<int32_t, int32_t>{0, 0}, {15, 0}, {0, 15}, {15, 15}, {7, 0}, {0, 9}})
                EXPECT_EQ(m_Canvas.Pixel(dx + p.first, dy + p.second), WORLD_EVENT_FRAME_COLOR)
                    << "frame dot (" << p.first << ", " << p.second << ")";
            const VIEWCOLOR chip = ChipColor(9 - (v.nEventX + v.nEventY) % 10);
            EXPECT_EQ(m_Canvas.Pixel(dx + 16, dy + 8), chip);
            EXPECT_EQ(m_Canvas.Pixel(dx + 8, dy + 16), chip);
            EXPECT_EQ(m_Canvas.Pixel(dx - 1, dy + 8), chip);
            const std::vector<MEMORYTEXT>& texts = m_Canvas.Texts();
            if (!c.lpText) {
                EXPECT_TRUE(texts.empty());
                continue;
            }
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, c.lpText);
            EXPECT_EQ(texts[0].x, dx + c.nTextShift);
            EXPECT_EQ(texts[0].y, dy);
            EXPECT_EQ(texts[0].color, WORLD_EVENT_NUMBER_COLOR);
        }
    }
}

// Events on cells the view does not show draw nothing; an event without pages draws nothing.
TEST_F(WorldDrawTest, EventsOutsideTheViewOrWithoutPagesDrawNothing)
{
    PlaceEvent(1, 1, EVENT_WORLD, 3, 0);  // left of and above the view
    PlaceEvent(9, 3, EVENT_WORLD, 4, 0);  // right of it (six columns from 3)
    PlaceEvent(5, 7, EVENT_WORLD, 5, 0);  // below it (five rows from 2)
    cEdWorldEvent empty;
    empty.m_PageList.clear();
    m_Map.PutEvent(empty, 4, 3);
    Draw(3, 2);
    EXPECT_TRUE(m_Canvas.Texts().empty());
    EXPECT_EQ(Count(WORLD_EVENT_FRAME_COLOR), 0);
}

// White grid lines on every cell edge over the whole view, and on its last column and row.
TEST_F(WorldDrawTest, GridCoversTheView)
{
    Draw(3, 2);
    for (int32_t y : {0, 20, 100, 159}) {
        for (int32_t x : {0, 32, 64, 160, 191}) EXPECT_EQ(m_Canvas.Pixel(x, y), WORLD_GRID_COLOR) << x << ", " << y;
    }
    for (int32_t y : {0, 32, 96, 159}) EXPECT_EQ(m_Canvas.Pixel(70, y), WORLD_GRID_COLOR) << y;
    EXPECT_NE(m_Canvas.Pixel(70, 40), WORLD_GRID_COLOR);
}

// The 2-dot cursor frame: the brush's size at the cursor outside range mode; while a range is
// dragged the rectangle over its start and the cursor, either corner first; nothing in range mode
// without a drag, nor for the 0 x 0 brush of an event mode without template.
TEST_F(WorldDrawTest, CursorFrameByRangeModeAndBrush)
{
    struct CASE {
        const char* lpName;
        int32_t bRangeMode, bDragging, nStartX, nStartY, nBrushW, nBrushH, nCursorX, nCursorY, nScrollX, nScrollY;
        int32_t nLeft, nTop, nRight, nBottom;  // view dots of the frame; nRight < 0: no frame
    } cases[] = {
        {"brush 1 x 1", 0, 0, -1, -1, 1, 1, 2, 1, 0, 0, 64, 32, 96, 64},
        {"brush 2 x 3", 0, 0, -1, -1, 2, 3, 1, 0, 0, 0, 32, 0, 96, 96},
        {"brush scrolled", 0, 0, -1, -1, 1, 1, 10, 8, 8, 6, 64, 64, 96, 96},
        {"brush 0 x 0", 0, 0, -1, -1, 0, 0, 2, 1, 0, 0, 0, 0, -1, -1},
        {"range not dragged", 1, 0, 2, 1, 1, 1, 2, 1, 0, 0, 0, 0, -1, -1},
        {"range down right", 1, 1, 1, 1, 1, 1, 4, 3, 0, 0, 32, 32, 160, 128},
        {"range up left", 1, 1, 4, 3, 1, 1, 1, 1, 0, 0, 32, 32, 160, 128},
        {"range scrolled", 1, 1, 12, 9, 1, 1, 10, 10, 9, 8, 32, 32, 128, 96},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        m_State.m_bRangeMode = c.bRangeMode;
        m_State.m_bRangeDragging = c.bDragging;
        m_State.m_nRangeStartX = c.nStartX;
        m_State.m_nRangeStartY = c.nStartY;
        m_State.m_nBrushWidth = c.nBrushW;
        m_State.m_nBrushHeight = c.nBrushH;
        Draw(c.nScrollX, c.nScrollY, c.nCursorX, c.nCursorY);
        const VIEWCOLOR want = c.bRangeMode ? VIEW_RANGE_COLOR : VIEW_PEN_COLOR;
        EXPECT_EQ(Count(c.bRangeMode ? VIEW_PEN_COLOR : VIEW_RANGE_COLOR), 0);
        if (c.nRight < 0) {
            EXPECT_EQ(Count(want), 0);
            continue;
        }
        // Both corners and the middle of each side, two dots wide (the extra dot before the line).
        const int32_t cx = (c.nLeft + c.nRight) / 2, cy = (c.nTop + c.nBottom) / 2;
        for (int32_t d : {-1, 0}) {
            for (const auto& p : {std::pair<int32_t, int32_t>{c.nLeft, c.nTop}, {c.nRight, c.nBottom}, {cx, c.nTop},
                                  {cx, c.nBottom}, {c.nLeft, cy}, {c.nRight, cy}}) {
                const int32_t x = p.first == cx ? cx : p.first + d, y = p.second == cy ? cy : p.second + d;
                if (x < 0 || y < 0) continue;
                EXPECT_EQ(m_Canvas.Pixel(x, y), want) << "(" << x << ", " << y << ")";
            }
        }
        // Inside the frame the view is untouched by it.
        EXPECT_NE(m_Canvas.Pixel(c.nLeft + 8, c.nTop + 22), want);
    }
}

// Damaged numbers draw nothing: a cell outside the chip list, a chip whose image the chip sheet
// does not hold, an event whose graphic row lies beyond the event sheet (its frame and number
// still mark it). No checked access is reached and no copy leaves its sheet (TearDown).
TEST_F(WorldDrawTest, NumbersBeyondTheListsOrSheetsDrawNothing)
{
    struct CASE {
        const char* lpName;
        int32_t nCell, nChipImage;
    } cells[] = {
        {"cell = chip count", 10, 0}, {"cell -1", -1, 0},           {"cell far beyond", INT_MAX, 0},
        {"image 10", 3, 10},          {"image -1", 3, -1},          {"image far beyond", 3, INT_MAX},
    };
    for (const CASE& c : cells) {
        SCOPED_TRACE(c.lpName);
        ResetMap();
        m_Map.m_ChipList[3].m_nGraphic = c.nChipImage;
        Cell(1, 1) = c.nCell;
        Draw();
        EXPECT_EQ(CellPixel(1, 1), kMapColor);
        EXPECT_EQ(CellPixel(0, 1), ChipColor(9 - 1));  // cells of other chips are drawn
        EXPECT_EQ(CellPixel(3, 1), ChipColor(9 - 4));
    }
    for (int32_t nGraphic : {2, -1, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(testing::Message() << "graphic row " << nGraphic);
        ResetMap();
        PlaceEvent(1, 1, EVENT_WORLD, 7, nGraphic);
        Draw();
        const VIEWCOLOR chip = ChipColor(9 - 2);
        EXPECT_EQ(m_Canvas.Pixel(32 + 15 + 3, 32 + 1 + 3), chip);
        EXPECT_EQ(m_Canvas.Pixel(32 + 15 + 12, 32 + 1 + 12), chip);
        EXPECT_EQ(m_Canvas.Pixel(32 + 15, 32 + 1), WORLD_EVENT_FRAME_COLOR);
        ASSERT_EQ(m_Canvas.Texts().size(), 1u);
        EXPECT_EQ(m_Canvas.Texts()[0].text, "7");
    }
}

TEST(WorldCursorStatus, ReadsTheCursorCell)
{
    EXPECT_EQ(WorldCursorStatus(0, 0), "座標 (0,0)");
    EXPECT_EQ(WorldCursorStatus(19, 149), "座標 (19,149)");
}

class ChipPaletteDrawTest : public WorldDrawTest {
protected:
    ChipPaletteDrawTest() : WorldDrawTest(160, 64) {}
    void DrawPalette(int32_t nScrollRow, int32_t nSelected)
    {
        m_Canvas.Fill(0xABCDEF);
        DrawChipPalette(m_Canvas, m_Map, nScrollRow, nSelected);
    }
};

// Two rows of five chips from the scroll row over colour 53, up to the chip count; an image the
// sheet does not hold leaves colour 53.
TEST_F(ChipPaletteDrawTest, ChipsFromTheScrollRowUpToTheChipCount)
{
    struct CASE {
        int32_t nChips, nScrollRow;
    } cases[] = {{10, 0}, {10, 1}, {7, 0}, {7, 1}, {12, 1}, {3, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nChips << " chips, scroll row " << c.nScrollRow);
        m_Map.m_ChipList.resize(static_cast<size_t>(c.nChips));
        for (int32_t n = 0; n < c.nChips; n++) m_Map.m_ChipList[n].m_nGraphic = 9 - n;  // 10, 11: beyond the sheet
        DrawPalette(c.nScrollRow, -1);
        for (int32_t i = 0; i < 2; i++) {
            for (int32_t j = 0; j < 5; j++) {
                const int32_t n = (i + c.nScrollRow) * 5 + j;
                const bool bShown = n < c.nChips && 9 - n >= 0;
                EXPECT_EQ(m_Canvas.Pixel(32 * j + 8, 32 * i + 8), bShown ? ChipColor(9 - n) : kPaletteColor)
                    << "chip " << n;
            }
        }
        EXPECT_EQ(Count(WORLD_PALETTE_FRAME_COLOR), 0);
        EXPECT_EQ(Count(0xABCDEF), 0);  // the whole palette is painted
    }
}

// The selected index is framed in RGB(127, 0, 255), 2 dots wide, where it shows: column s mod 5,
// view row (s div 5) - scroll row; -1 and a chip on a row scrolled away have none.
TEST_F(ChipPaletteDrawTest, SelectedChipIsFramed)
{
    struct CASE {
        int32_t nScroll, s;
    } const cases[] = {{0, 0}, {0, 3}, {0, 6}, {0, 9}, {1, 7}, {1, 9}};
    for (const CASE& c : cases) {
        const int32_t s = c.s;
        SCOPED_TRACE(testing::Message() << "scroll " << c.nScroll << ", selected " << s);
        DrawPalette(c.nScroll, s);
        const int32_t x = s % 5 * 32, y = (s / 5 - c.nScroll) * 32;
        // Both dots of each side that lies inside the palette.
        for (const auto& p : {std::pair<int32_t, int32_t>{x, y + 16}, {x + 32, y + 16}, {x + 16, y}, {x + 16, y + 32},
                              {x - 1, y + 16}, {x + 16, y - 1}}) {
            if (p.first < 0 || p.second < 0 || p.first >= 160 || p.second >= 64) continue;
            EXPECT_EQ(m_Canvas.Pixel(p.first, p.second), WORLD_PALETTE_FRAME_COLOR) << p.first << ", " << p.second;
        }
        EXPECT_EQ(m_Canvas.Pixel(x + 8, y + 8), ChipColor(9 - s));
    }
    for (const CASE& c : {CASE{0, -1}, CASE{1, 3}, CASE{0, 14}}) {
        DrawPalette(c.nScroll, c.s);
        EXPECT_EQ(Count(WORLD_PALETTE_FRAME_COLOR), 0) << "scroll " << c.nScroll << ", selected " << c.s;
    }
}

// "%d : %s" for a chip of the list; an index at or above the chip count (a click below the last
// chip) or -1 gives an empty status.
TEST_F(ChipPaletteDrawTest, StatusNamesAValidChipOnly)
{
    struct CASE {
        int32_t nChips, nSelected;
        const char* lpStatus;
    } cases[] = {
        {10, 6, "6 : 通行可"}, {10, 0, "0 : 通行不可"}, {10, 9, "9 : 通行可"}, {10, 10, ""},
        {10, -1, ""},          {7, 7, ""},              {7, 6, "6 : 通行可"}, {0, 0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nChips << " chips, selected " << c.nSelected);
        m_Map.SetDefault();
        m_Map.m_ChipList.resize(static_cast<size_t>(c.nChips));
        EXPECT_EQ(ChipPaletteStatus(m_Map, c.nSelected), c.lpStatus);
    }
}

}  // namespace
