// The title scene in the Game program: the title picture with the menu box at (192, 240) and the
// cursor on its first entry, the picture menu, the entries' decisions driven with the keys, and
// the slot list of "continue"; checked by the state files and by pixels against the project's
// bitmaps.
#include "tests/game/shell/main/game_process_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

enum {
    TITLE_COLOUR = 50,
    BOX_COLOUR = 60,
    CURSOR_COLOUR = 70,
    SMALL_CURSOR_COLOUR = 80,
    FRAME_COLOUR = 240,
    PICTURE_COLOUR = 100,  // strip of type t in colour 100 + t
    PICTURE_W = 200,
};

class TitleProcess : public GameProcess {
protected:
    void SetUp() override
    {
        GameProcess::SetUp();
        WriteTrueColourPalette();
        const std::vector<TESTRGB> colors = Colors();
        WriteBmp8(m_dir / "bmp\\Title.bmp", 640, 480, colors, [](int, int) { return static_cast<uint8_t>(TITLE_COLOUR); });
        WriteBmp8(m_dir / "bmp\\Window.bmp", 640, 480, colors, [](int, int) { return static_cast<uint8_t>(BOX_COLOUR); });
        // The 32 x 32 cursor at (0, 0), the 16 x 16 one at (64, 0).
        WriteBmp8(m_dir / "bmp\\Accessory.bmp", 96, 32, colors, [](int x, int y) {
            if (x < 32) return static_cast<uint8_t>(CURSOR_COLOUR);
            if (x >= 64 && x < 80 && y < 16) return static_cast<uint8_t>(SMALL_CURSOR_COLOUR);
            return static_cast<uint8_t>(16);
        });
        WriteBmp8(m_dir / "bmp\\GameMode.bmp", PICTURE_W, 224, colors,
                  [](int, int y) { return static_cast<uint8_t>(PICTURE_COLOUR + y / 32); });
        // The world map's sheets, for the new story game.
        for (const char* lp : {"bmp\\WorldBack.bmp", "bmp\\WorldMapChip.bmp", "bmp\\WorldEvent.bmp"})
            WriteBmp8(m_dir / lp, 640, 480, colors, [](int, int) { return static_cast<uint8_t>(16); });
        SetIni("Direct3D=0\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
        m_sys.m_LivesList[0] = 3;
        m_sys.m_InfiniteLivesList[0] = 0;
        m_sys.m_bTitlePicture = 0;
    }

    void SaveSystem()
    {
        g_nDataVersion = DATA_VERSION_CURRENT;
        ASSERT_EQ(m_sys.Save((m_dir / "data\\System.dat").c_str()), 1);
    }

    // Runs the script to its end (the script closes the Game).
    void Run(const std::string& script)
    {
        SaveSystem();
        GAMEPROC& g = Start("", SW_SHOWNORMAL, {{"TS_GAME_TEST_INPUT", script}});
        ASSERT_EQ(WaitExit(g), 0);
    }


    cEdSystem m_sys;
};

// The text menu: the box 32 x 6 + 34 by 32 x 7 + 2 at (192, 240) with its frame, the cursor on the
// first entry and after two moves on the third; everything else is the title picture.
TEST_F(TitleProcess, TextMenuWithTheCursor)
{
    Run("wait:0.1;5:DUMP;10:DOWN;20:DOWN;30:DUMP;31:CLOSE");
    const int w = 32 * 6 + 34, h = 32 * 7 + 2;
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        const std::map<std::string, std::string> state = ScriptState(k);
        EXPECT_EQ(state.at("scene"), "0");
        EXPECT_EQ(state.at("state"), "1");
        EXPECT_EQ(state.at("cursor"), k == 1 ? "0,0" : "0,2");
        const DUMP d = ScriptDump(k);
        ASSERT_EQ(d.w, 640);
        const int nCursorY = 240 + (k == 1 ? 0 : 64);
        EXPECT_EQ(CountOther(d, 192, nCursorY, 224, nCursorY + 32, Rgb(CURSOR_COLOUR)), 0) << "the cursor";
        EXPECT_EQ(CountOther(d, 0, 0, 640, 239, Rgb(TITLE_COLOUR)), 0) << "above the menu";
        EXPECT_EQ(CountOther(d, 0, 240, 191, 480, Rgb(TITLE_COLOUR)), 0) << "left of the menu";
        EXPECT_EQ(CountOther(d, 192 + w, 240, 640, 480, Rgb(TITLE_COLOUR)), 0) << "right of the menu";
        EXPECT_EQ(CountOther(d, 192, 240 + h, 640, 480, Rgb(TITLE_COLOUR)), 0) << "below the menu";
        EXPECT_EQ(CountOther(d, 192 + w - 1, 240, 192 + w, 240 + h, Rgb(FRAME_COLOUR)), 0) << "the right frame";
        EXPECT_EQ(CountOther(d, 224, 240 + h - 1, 192 + w, 240 + h, Rgb(FRAME_COLOUR)), 0) << "the bottom frame";
        // The cursor column below the cursor is the box; the labels are drawn beside it.
        EXPECT_EQ(CountOther(d, 194, 240 + 96, 222, 240 + h - 2, Rgb(BOX_COLOUR)), 0) << "the box";
        EXPECT_GT(CountOther(d, 224, 240 + 32, 192 + w - 2, 240 + 64, Rgb(BOX_COLOUR)), 30) << "the second label";
    }
}

// The picture menu: entries 1 and 4 off; the strips of the listed types at x 288 - 100 + 32.
TEST_F(TitleProcess, PictureMenuOfTheListedEntries)
{
    m_sys.m_bTitlePicture = 1;
    m_sys.m_TitleMenu[1].m_bEnable = 0;
    m_sys.m_TitleMenu[4].m_bEnable = 0;
    Run("wait:0.1;5:DUMP;6:CLOSE");
    const DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    const int x = 288 - PICTURE_W / 2;
    EXPECT_EQ(CountOther(d, x, 240, x + 32, 272, Rgb(CURSOR_COLOUR)), 0) << "the cursor";
    EXPECT_EQ(CountOther(d, x, 272, x + 32, 240 + 5 * 32, Rgb(TITLE_COLOUR)), 0) << "the transparent column";
    const int types[] = {0, 2, 3, 5, 6};
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(CountOther(d, x + 32, 240 + 32 * i, x + 32 + PICTURE_W, 272 + 32 * i, Rgb(PICTURE_COLOUR + types[i])), 0)
            << "row " << i;
    EXPECT_EQ(CountOther(d, 0, 240 + 5 * 32 + 2, 640, 480, Rgb(TITLE_COLOUR)), 0) << "below the menu";
}

// New story: the world map with the story lives; only "exit" enabled: deciding closes the Game
// while the title stays.
TEST_F(TitleProcess, NewStoryAndExit)
{
    Run("wait:0.1;5:Z;wait:1.0;0:DUMP;1:CLOSE");
    std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("scene"), "1");
    EXPECT_EQ(state.at("starttype"), "0");
    EXPECT_EQ(state.at("gamemode"), "0");
    EXPECT_EQ(state.at("lives"), "2");
    EXPECT_EQ(state.at("slot"), "-1");

    for (int i = 0; i < 6; i++) m_sys.m_TitleMenu[i].m_bEnable = 0;
    Run("wait:0.1;5:DUMP;10:Z");  // no CLOSE: the decision closes the Game
    state = ScriptState(1);
    EXPECT_EQ(state.at("scene"), "0");
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "0,0");
}

// "continue": the slot list with the small cursor at (152, 160); a page right puts the cursor on
// row 9; deciding an unused slot keeps the list; cancelling returns to the menu on "continue".
TEST_F(TitleProcess, SlotListOfContinue)
{
    Run("wait:0.1;5:DOWN;15:Z;wait:0.2;5:DUMP;10:RIGHT;20:DUMP;25:Z;35:DUMP;40:X;wait:0.1;5:DUMP;6:CLOSE");
    std::map<std::string, std::string> state = ScriptState(1);
    EXPECT_EQ(state.at("state"), "2");
    EXPECT_EQ(state.at("cursor"), "0,0");
    const DUMP d = ScriptDump(1);
    ASSERT_EQ(d.w, 640);
    EXPECT_EQ(CountOther(d, 152, 160, 168, 176, Rgb(SMALL_CURSOR_COLOUR)), 0) << "the small cursor";
    // The list box is 320 x 160 with its one-dot frame around it.
    EXPECT_EQ(CountOther(d, 0, 0, 640, 159, Rgb(TITLE_COLOUR)), 0) << "above the list";
    EXPECT_EQ(CountOther(d, 0, 160 + 161, 640, 480, Rgb(TITLE_COLOUR)), 0) << "below the list";
    EXPECT_EQ(CountOther(d, 0, 160, 151, 320, Rgb(TITLE_COLOUR)), 0) << "left of the list";
    EXPECT_EQ(CountOther(d, 152 + 321, 160, 640, 320, Rgb(TITLE_COLOUR)), 0) << "right of the list";
    EXPECT_GT(CountOther(d, 168, 160, 472, 320, Rgb(TITLE_COLOUR)), 1000) << "the list box";
    EXPECT_EQ(ScriptState(2).at("cursor"), "0,9");
    EXPECT_EQ(CountOther(ScriptDump(2), 152, 160, 168, 176, Rgb(SMALL_CURSOR_COLOUR)), 0) << "the cursor on the page's top";
    state = ScriptState(3);
    EXPECT_EQ(state.at("state"), "2") << "an unused slot keeps the list";
    EXPECT_EQ(state.at("scene"), "0");
    state = ScriptState(4);
    EXPECT_EQ(state.at("state"), "1");
    EXPECT_EQ(state.at("cursor"), "0,1");
}

}  // namespace
