// The world map editor in the real Editor on a fixture project: opened by the stage editor's
// command over its hidden and disabled windows with the chip palette beside it; a chip picked by a
// real click in the palette, a real drag that paints it, Ctrl+Z, Ctrl+Y and Ctrl+S, whose
// data\WorldMap.dat is the map the same edits make natively; an event placed from the event
// palette; a background colour typed key by key into the settings dialog; and the Game, started on
// the saved project, showing the painted chips and the event at their cells on its world map.
#include "editor/shell/editor_ids.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/worldmap/worldmap.h"
#include "tests/editor/shell/main/placed_chara_fixture.h"
#include "tests/game/media/screen/bmp_files.h"
#include "tests/support/game_dump.h"
#include "tests/support/process_support.h"
#include "tests/support/real_input.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <map>
#include <string>
#include <vector>

namespace {

const char kWorldCaption[] = "ワールドマップ";
const char kChipCaption[] = "マップチップパレット";
const char kEventPaletteCaption[] = "イベントパレット";
const char kEventCaption[] = "イベント";
const char kSettingsCaption[] = "ワールドマップの設定";
const char kWorldMapFile[] = "data\\WorldMap.dat";
enum {
    IDC_VIEW = 1006,
    IDM_SETTINGS = 40056,
    IDC_EVENT_OK = 1000,
    IDC_SETTINGS_OK = 1000,
    IDC_SETTINGS_CANCEL = 1001,
    IDC_SETTINGS_BACK_COLOR = 1257,  // 16 to 207
};

// Chip picture n in colour CHIP_COLOUR + n, event picture row r in EVENT_COLOUR + r (both halves).
enum { CHIP_COLOUR = 100, EVENT_COLOUR = 120 };

std::vector<TESTRGB> Colors()
{
    std::vector<TESTRGB> colors(256);
    for (int i = 0; i < 256; i++) colors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i / 2), 40};
    colors[16] = {0, 0, 64};
    return colors;
}
uint32_t Rgb(int n)
{
    const TESTRGB c = Colors()[static_cast<size_t>(n)];
    return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The screen point at a dot of a window's view control.
POINT ViewPoint(HWND hWnd, int x, int y)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hWnd, IDC_VIEW), &rc);
    return POINT{rc.left + x, rc.top + y};
}

// Whether the world map editor's toolbar button is enabled.
bool ButtonEnabled(HWND hWorld, int nId)
{
    HWND hBar = FindWindowExA(hWorld, nullptr, TOOLBARCLASSNAMEA, nullptr);
    return hBar && SendMessageA(hBar, TB_ISBUTTONENABLED, static_cast<WPARAM>(nId), 0) != 0;
}


class WorldMapProcess : public cPlacedCharaFixture {
protected:
    // The stage laid and the project's world map read as the Editor will find it.
    void LayWorld(int32_t nChips = 10)
    {
        LayStage("ワールド");
        if (HasFatalFailure()) return;
        ASSERT_EQ(m_map.Load((m_project / kWorldMapFile).c_str()), 1);
        if (nChips != m_map.m_ChipList.Count()) {
            m_map.m_ChipList.resize(static_cast<size_t>(nChips));
            ASSERT_EQ(m_map.Save((m_project / kWorldMapFile).c_str()), 1);
        }
    }

    // The Editor started and the world map editor opened by the stage editor's command.
    HWND OpenWorldMap(cEditorDriver& editor)
    {
        m_hStageEditor = StartEditor(editor);
        if (!m_hStageEditor || !PostCommand(m_hStageEditor, IDM_WORLD_MAP)) return nullptr;
        return editor.WaitForWindow(kWorldCaption);
    }

    // The bytes the record's save writes for the map.
    std::string Bytes(cEdWorldMap& map)
    {
        const std::string path = m_project / "expected_world.dat";
        EXPECT_EQ(map.Save(path.c_str()), 1);
        std::string bytes = ReadFileBytes(path);
        DeleteFileA(path.c_str());
        return bytes;
    }
    std::string SavedBytes() const { return ReadFileBytes(m_project / kWorldMapFile); }

    // Ctrl and the key in the world map editor.
    static void CtrlKeyIn(HWND hWorld, char cKey)
    {
        EXPECT_TRUE(BringToFront(hWorld)) << "the world map editor did not come to the front";
        CtrlKey(cKey);
    }

    int32_t& Cell(cEdWorldMap& map, int32_t x, int32_t y) { return map.GetCells()[x + (y << map.m_nPitchShift)]; }

    // For a save that did not come as awaited: whether the file was written since the stamp, and
    // the cells in which the saved map differs from the expected one (at most ten).
    std::string SavedAgainst(const FILESTAMP& stamp, cEdWorldMap& expected)
    {
        const std::string path = m_project / kWorldMapFile;
        std::string text = StampOf(path) == stamp ? "WorldMap.dat not written since the paint\n"
                                                  : "WorldMap.dat written since the paint\n";
        cEdWorldMap saved;
        if (saved.Load(path.c_str()) != 1) return text + "and it does not load\n";
        int nShown = 0;
        for (int32_t y = 0; y < expected.m_nHeight && y < saved.m_nHeight; y++)
            for (int32_t x = 0; x < expected.m_nWidth && x < saved.m_nWidth; x++)
                if (Cell(saved, x, y) != Cell(expected, x, y) && nShown++ < 10)
                    text += "cell (" + std::to_string(x) + "," + std::to_string(y) + "): saved " +
                            std::to_string(Cell(saved, x, y)) + ", expected " + std::to_string(Cell(expected, x, y)) +
                            "\n";
        return text + std::to_string(nShown) + " cells differ\n";
    }

    HWND m_hStageEditor = nullptr;
    cEdWorldMap m_map;
};

TEST_F(WorldMapProcess, OpensOverTheHiddenEditorPaintsUndoesAndSavesTheMapMadeNatively)
{
    LayWorld();
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hWorld = OpenWorldMap(editor);
    ASSERT_NE(hWorld, nullptr) << editor.TimeoutReport(kWorldCaption);
    HWND hChips = editor.WaitForWindow(kChipCaption);
    ASSERT_NE(hChips, nullptr);

    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(m_hStageEditor) && !IsWindowEnabled(m_hStageEditor); }));
    EXPECT_FALSE(ButtonEnabled(hWorld, IDM_UNDO));
    RECT world = {}, chips = {};
    GetWindowRect(hWorld, &world);
    GetWindowRect(hChips, &chips);
    EXPECT_GE(chips.left, world.right - 8) << "the palette stands beside the map";

    // Chip 6: the second row's second picture.
    const POINT pick = ViewPoint(hChips, 40, 40);
    MouseClickAt(pick.x, pick.y, false);
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText(editor.Process(), hChips) == "6 : 通行可"; })) << StatusBarText(editor.Process(), hChips);

    // A drag over cells (1, 1) to (3, 1) paints them; the status names the cursor cell.
    const POINT path[] = {ViewPoint(hWorld, 48, 48), ViewPoint(hWorld, 80, 48), ViewPoint(hWorld, 112, 48)};
    EXPECT_TRUE(BringToFront(hWorld)) << "the world map editor did not come to the front";
    Drag(path, 3, false);
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText(editor.Process(), hWorld) == "座標 (3,1)"; })) << StatusBarText(editor.Process(), hWorld);
    EXPECT_TRUE(WaitUntil([&] { return ButtonEnabled(hWorld, IDM_UNDO); }));

    cEdWorldMap painted = m_map;
    for (int32_t x = 1; x <= 3; x++) Cell(painted, x, 1) = 6;
    const std::string before = SavedBytes();
    const std::string mapPath = m_project / kWorldMapFile;
    FILESTAMP stamp = StampOf(mapPath);
    const FILESTAMP paintStamp = stamp;  // WaitForWrite moves stamp on to each write it sees

    // Undone and saved: the map as it was; redone and saved: the painted map.
    CtrlKeyIn(hWorld, 'Z');
    EXPECT_TRUE(WaitUntil([&] { return ButtonEnabled(hWorld, IDM_REDO); }))
        << editor.TimeoutReport("Ctrl+Z undoes the paint: redo becomes possible");
    CtrlKeyIn(hWorld, 'S');
    EXPECT_TRUE(WaitForWrite(mapPath, stamp, [&] { return SavedBytes() == Bytes(m_map); }))
        << "Ctrl+Z restores the cells\n"
        << SavedAgainst(paintStamp, m_map) << editor.TimeoutReport("no save of the undone map");
    CtrlKeyIn(hWorld, 'Y');
    CtrlKeyIn(hWorld, 'S');
    EXPECT_TRUE(WaitForWrite(mapPath, stamp, [&] { return SavedBytes() == Bytes(painted); }))
        << "Ctrl+Y paints them again\n"
        << SavedAgainst(paintStamp, painted);
    EXPECT_NE(SavedBytes(), before);

    // Closing with nothing changed since the save asks nothing and hands the Editor back.
    PostMessageA(hWorld, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitGone(hWorld));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(m_hStageEditor) && IsWindowEnabled(m_hStageEditor); }));
}

// "20" typed key by key into the background colour (16 to 207) shows 2, then 20: no keystroke
// brings a part of the number into the range. A real click on OK stores 20, which Ctrl+S writes and
// the dialog shows when it opens again.
TEST_F(WorldMapProcess, AColourTypedKeyByKeyIsStoredAsTyped)
{
    LayWorld();
    if (HasFatalFailure()) return;
    ASSERT_NE(m_map.m_nBackColor, 20);
    cEditorDriver editor(m_project.Path());
    HWND hWorld = OpenWorldMap(editor);
    ASSERT_NE(hWorld, nullptr) << editor.TimeoutReport(kWorldCaption);
    ASSERT_NE(editor.WaitForWindow(kChipCaption), nullptr);
    auto centre = [](HWND hWnd) {
        RECT rc = {};
        GetWindowRect(hWnd, &rc);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    };

    ASSERT_TRUE(PostCommand(hWorld, IDM_SETTINGS));
    HWND hSettings = editor.WaitForWindow(kSettingsCaption);
    ASSERT_NE(hSettings, nullptr);
    HWND hColor = GetDlgItem(hSettings, IDC_SETTINGS_BACK_COLOR);
    EXPECT_EQ(ControlText(hColor), std::to_string(m_map.m_nBackColor));
    EXPECT_TRUE(BringToFront(hSettings)) << "the settings did not come to the front";
    POINT pt = centre(hColor);
    MouseClickAt(pt.x, pt.y, false);
    PressKey(VK_END);
    for (int i = 0; i < 4; i++) PressKey(VK_BACK);
    EXPECT_TRUE(WaitUntil([&] { return ControlText(hColor).empty(); })) << ControlText(hColor);
    TypeText("2");
    EXPECT_TRUE(WaitUntil([&] { return ControlText(hColor) == "2"; })) << ControlText(hColor);
    TypeText("0");
    EXPECT_TRUE(WaitUntil([&] { return ControlText(hColor) == "20"; })) << ControlText(hColor);
    pt = centre(GetDlgItem(hSettings, IDC_SETTINGS_OK));
    MouseClickAt(pt.x, pt.y, false);
    ASSERT_TRUE(WaitGone(hSettings));

    const std::string mapPath = m_project / kWorldMapFile;
    FILESTAMP stamp = StampOf(mapPath);
    CtrlKeyIn(hWorld, 'S');
    cEdWorldMap saved;
    EXPECT_TRUE(WaitForWrite(mapPath, stamp, [&] { return saved.Load(mapPath.c_str()) == 1; }));
    EXPECT_EQ(saved.m_nBackColor, 20);

    ASSERT_TRUE(PostCommand(hWorld, IDM_SETTINGS));
    hSettings = editor.WaitForWindow(kSettingsCaption);
    ASSERT_NE(hSettings, nullptr);
    EXPECT_EQ(ControlText(GetDlgItem(hSettings, IDC_SETTINGS_BACK_COLOR)), "20");
    ASSERT_TRUE(PostClick(GetDlgItem(hSettings, IDC_SETTINGS_CANCEL)));
    ASSERT_TRUE(WaitGone(hSettings));
    PostMessageA(hWorld, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitGone(hWorld));
}

// On a map of seven chips a click on the second row's fourth picture (index 8) picks no chip.
TEST_F(WorldMapProcess, AClickPastTheLastChipEmptiesTheStatus)
{
    LayWorld(7);
    if (HasFatalFailure()) return;
    cEditorDriver editor(m_project.Path());
    HWND hWorld = OpenWorldMap(editor);
    ASSERT_NE(hWorld, nullptr) << editor.TimeoutReport(kWorldCaption);
    HWND hChips = editor.WaitForWindow(kChipCaption);
    ASSERT_NE(hChips, nullptr);
    POINT pt = ViewPoint(hChips, 40, 40);
    MouseClickAt(pt.x, pt.y, false);
    ASSERT_TRUE(WaitUntil([&] { return StatusBarText(editor.Process(), hChips) == "6 : 通行可"; })) << StatusBarText(editor.Process(), hChips);
    pt = ViewPoint(hChips, 100, 40);
    MouseClickAt(pt.x, pt.y, false);
    EXPECT_TRUE(WaitUntil([&] { return StatusBarText(editor.Process(), hChips).empty(); })) << StatusBarText(editor.Process(), hChips);
}

// The Game on the project the Editor saved: its world map shows the painted chips and the placed
// event at their cells.
TEST_F(WorldMapProcess, TheGameShowsThePaintedChipsAndThePlacedEvent)
{
    LayWorld();
    if (HasFatalFailure()) return;
    // Pictures the dump tells apart: the project palette as true colours, chip picture n in colour
    // 100 + n, event rows in 120 + r.
    const std::vector<TESTRGB> colors = Colors();
    WriteBmp8(m_project / "bmp\\plt\\Palette.bmp", 16, 24, colors,
              [](int x, int y) { return static_cast<uint8_t>(y < 8 ? 0 : 16 * (y - 8) + x); });
    WriteBmp8(m_project / "bmp\\WorldMapChip.bmp", 160, 64, colors,
              [](int x, int y) { return static_cast<uint8_t>(CHIP_COLOUR + x / 32 + 5 * (y / 32)); });
    WriteBmp8(m_project / "bmp\\WorldEvent.bmp", 64, 128, colors,
              [](int, int y) { return static_cast<uint8_t>(EVENT_COLOUR + y / 32); });
    for (int32_t i = 0; i < m_map.m_ChipList.Count(); i++) m_map.m_ChipList[i].m_nGraphic = i;
    ASSERT_EQ(m_map.Save((m_project / kWorldMapFile).c_str()), 1);

    cEditorDriver editor(m_project.Path());
    HWND hWorld = OpenWorldMap(editor);
    ASSERT_NE(hWorld, nullptr) << editor.TimeoutReport(kWorldCaption);
    HWND hChips = editor.WaitForWindow(kChipCaption);
    ASSERT_NE(hChips, nullptr);
    // Chip 7 on cells (2, 2) and (3, 2).
    const POINT pick = ViewPoint(hChips, 80, 40);
    MouseClickAt(pick.x, pick.y, false);
    ASSERT_TRUE(WaitUntil([&] { return StatusBarText(editor.Process(), hChips).rfind("7 : ", 0) == 0; })) << StatusBarText(editor.Process(), hChips);
    const POINT path[] = {ViewPoint(hWorld, 80, 80), ViewPoint(hWorld, 112, 80)};
    EXPECT_TRUE(BringToFront(hWorld)) << "the world map editor did not come to the front";
    Drag(path, 2, false);

    // The event palette's template, edited before it is placed ("配置直前に編集" by default): a
    // press on cell (5, 4) dragged on over (6, 4) and (7, 4) opens one dialog, whose OK places it
    // on (5, 4); a move afterwards, the button up, opens and places nothing.
    EXPECT_TRUE(BringToFront(hWorld)) << "the world map editor did not come to the front";
    PressKey(VK_SPACE);
    HWND hEvents = editor.WaitForWindow(kEventPaletteCaption);
    ASSERT_NE(hEvents, nullptr);
    const POINT drag[] = {ViewPoint(hWorld, 5 * 32 + 16, 4 * 32 + 16), ViewPoint(hWorld, 6 * 32 + 16, 4 * 32 + 16),
                          ViewPoint(hWorld, 7 * 32 + 16, 4 * 32 + 16)};
    EXPECT_TRUE(BringToFront(hWorld)) << "the world map editor did not come to the front";
    Drag(drag, 3, false);
    HWND hEvent = editor.WaitForWindow(kEventCaption);
    ASSERT_NE(hEvent, nullptr);
    ASSERT_TRUE(PostClick(GetDlgItem(hEvent, IDC_EVENT_OK)));
    ASSERT_TRUE(WaitGone(hEvent));
    const POINT after = ViewPoint(hWorld, 8 * 32 + 16, 5 * 32 + 16);
    MoveTo(after.x, after.y);
    PumpFor(600);
    EXPECT_EQ(editor.FindWindowByCaption(kEventCaption), nullptr) << "a second event dialog";
    const std::string mapPath = m_project / kWorldMapFile;
    FILESTAMP stamp = StampOf(mapPath);
    CtrlKeyIn(hWorld, 'S');

    cEdWorldMap saved;
    ASSERT_TRUE(WaitForWrite(mapPath, stamp, [&] { return saved.Load(mapPath.c_str()) == 1 && saved.GetEventAt(5, 4); }));
    for (int32_t x : {6, 7, 8}) EXPECT_EQ(saved.GetEventAt(x, 4 + (x == 8)), nullptr) << "an event placed on " << x;
    EXPECT_EQ(Cell(saved, 2, 2), 7);
    EXPECT_EQ(Cell(saved, 3, 2), 7);
    PostMessageA(hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitGone(hWorld));
    editor.End();

    // The Game in its test mode: a new story from the title, the world map dumped.
    WriteFileBytes(m_project / "System.ini", "Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
    const std::string dump = m_project / "GameDump_1.bmp";
    DeleteFileA(dump.c_str());
    ASSERT_EQ(RunProgram(ProgramBesideTest("Game.exe"), m_project.Path(),
                         {{"TS_GAME_TEST_INPUT", "wait:0.1;5:Z;wait:1.1;5:DUMP;8:CLOSE"}}),
              0);
    const std::string bytes = ReadFileBytes(dump);
    ASSERT_GT(bytes.size(), 54u) << "no world map dump";
    // The map as the Game scrolls it: the start cell at (288, 224).
    const int32_t nScrollX = saved.m_nStartX - 9, nScrollY = saved.m_nStartY - 7;
    auto cellColourCount = [&](int32_t x, int32_t y, uint32_t rgb) {
        return CountDumpColour(bytes, 32 * (x - nScrollX), 32 * (y - nScrollY), 32, 32, rgb);
    };
    EXPECT_EQ(cellColourCount(2, 2, Rgb(CHIP_COLOUR + 7)), 32 * 32) << "a painted chip";
    EXPECT_EQ(cellColourCount(3, 2, Rgb(CHIP_COLOUR + 7)), 32 * 32) << "a painted chip";
    EXPECT_EQ(cellColourCount(4, 2, Rgb(CHIP_COLOUR + 7)), 0) << "a cell left as it was";
    EXPECT_GT(cellColourCount(5, 4, Rgb(EVENT_COLOUR)), 100) << "the placed event";
}

}  // namespace
