// The map menu and the challenge course list in the real Game under Wine: the course rows with
// their cleared marks read by pixels, the cursor stopping on the last open course, a missing
// course's error box, a course started; saving from the map menu and switching autosave on, read
// back from the slot file.
#include "game/play/chara_stock.h"
#include "tests/game/shell/main/game_process_fixture.h"

#include <functional>

namespace {

// The accessory bitmap of these tests: the 32x32 cursor in colour 230, the 16x16 cursor in 231,
// the chosen-entry mark in 232 and the 32x32 cleared mark in 233; colour 0 elsewhere.
enum { CURSOR_COLOR = 230, SMALL_CURSOR_COLOR = 231, MARK_COLOR = 233 };

class MenusProcess : public GameProcess {
protected:
    void SetUp() override
    {
        GameProcess::SetUp();
        InDir([&] {
            WriteBmp8("bmp\\Accessory.bmp", 128, 32, Colors(), [](int x, int y) {
                if (x < 32) return static_cast<uint8_t>(CURSOR_COLOR);
                if (x >= 64 && x < 80 && y < 16) return static_cast<uint8_t>(SMALL_CURSOR_COLOR);
                if (x >= 80 && x < 96 && y < 16) return static_cast<uint8_t>(232);
                if (x >= 96) return static_cast<uint8_t>(MARK_COLOR);
                return static_cast<uint8_t>(0);
            });
            for (const char* lp : {"bmp\\WorldBack.bmp", "bmp\\WorldMapChip.bmp", "bmp\\WorldEvent.bmp"})
                WriteBmp8(lp, 64, 64, Colors(), [](int, int) { return static_cast<uint8_t>(16); });
            for (const char* lp : {"user_data", "user_data\\story", "user_data\\challenge"}) CreateDirectoryA(lp, nullptr);
        });
    }

    void InDir(const std::function<void()>& fn)
    {
        SetCurrentDirectoryA(m_dir.Path().c_str());
        fn();
        SetCurrentDirectoryA(m_szOldDir);
    }

    // The system data with only the title entry nTitle enabled, changed further by fn.
    void ChangeSystem(int32_t nTitle, const std::function<void(cEdSystem&)>& fn)
    {
        InDir([&] {
            cEdSystem sys;
            for (int32_t i = 0; i < sys.m_TitleMenu.Count(); i++) sys.m_TitleMenu[i].m_bEnable = i == nTitle;
            fn(sys);
            EXPECT_EQ(sys.Save("data\\System.dat"), 1);
        });
    }


    // Pixels of the colour in a rectangle.

    // The text of the message box's child windows joined.
    static std::string BoxText(HWND hDlg)
    {
        std::string text;
        for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            char sz[512] = "";
            GetWindowTextA(h, sz, sizeof(sz));
            text += sz;
            text += "\n";
        }
        return text;
    }
};

TEST_F(MenusProcess, ChallengeRowsShowClearedMarksAndAMissingCourseKeepsTheList)
{
    ChangeSystem(2, [](cEdSystem& sys) {
        sys.m_bChallengeAllWorlds = 0;
        sys.m_nChallengeWorlds = 5;
        sys.m_bChallengeHighScore = 1;
        sys.m_RankingList[GAMEMODE_CHALLENGE].m_bRanking = 0;
        sys.m_LivesList[GAMEMODE_CHALLENGE] = 4;
        sys.m_InfiniteLivesList[GAMEMODE_CHALLENGE] = 0;
    });
    // Three open courses, the first and the third cleared; course 1 has stage versions 0 and 2.
    InDir([] {
        PLAYRULES rules{};
        rules.nMapWidth = rules.nMapHeight = 20;
        rules.nChallengeWorlds = 5;
        g_PlayRules = rules;
        cPlayData data;
        data.ResetPlayData();
        data.m_vChallenge.resize(5);
        data.m_nChallengeOpen = 3;
        data.m_vChallenge[0].m_bCleared = 1;
        data.m_vChallenge[0].m_nBest = 500;
        data.m_vChallenge[2].m_bCleared = 1;
        EXPECT_EQ(data.SaveChallenge(), 1);
    });
    WriteStage("data\\stg4\\c01-1.stg4_000");
    WriteStage("data\\stg4\\c01-1.stg4_002");

    // Dump 1: the list. Down four times stops on the third course (dump 2); deciding it finds no
    // stage file: the error box, then the list again (dump 3). Up twice and decide: course 1 plays.
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", "wait:0.1;5:Z;wait:3.1;5:DUMP;10:DOWN;15:DOWN;20:DOWN;25:DOWN;30:DUMP;"
                                                "35:Z;40:DUMP;45:UP;50:UP;55:Z;wait:4.1;5:DUMP;10:CLOSE"}});
    HWND hBox = WaitForWindow(g.pi.dwProcessId, "#32770", nullptr, true);
    ASSERT_NE(hBox, nullptr);
    EXPECT_NE(BoxText(hBox).find("ステージファイル data\\stg4\\c03-1.stg4 が読み込めません！"), std::string::npos)
        << BoxText(hBox);
    PostMessageA(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(WaitExit(g), 0);

    std::map<std::string, std::string> s1 = ScriptState(1), s2 = ScriptState(2), s3 = ScriptState(3), s4 = ScriptState(4);
    EXPECT_EQ(s1["scene"], "3");
    EXPECT_EQ(s1["cursor"], "0,0");
    EXPECT_EQ(s2["cursor"], "0,2") << "the cursor stops on the third course";
    EXPECT_EQ(s3["scene"], "3") << "the list stays after the missing course";
    EXPECT_EQ(s3["state"], "1");
    EXPECT_EQ(s3["cursor"], "0,2");
    EXPECT_EQ(s4["scene"], "4");
    EXPECT_EQ(s4["gamemode"], "1");
    EXPECT_EQ(s4["stagekey"], "data\\stg4\\c01.");
    EXPECT_EQ(s4["lives"], "3");

    const DUMP d1 = ScriptDump(1), d2 = ScriptDump(2);
    ASSERT_EQ(d1.w, 640);
    ASSERT_EQ(d2.w, 640);
    const uint32_t back = d1.At(600, 400);
    // Three course rows with their names; nothing below them.
    for (int row = 0; row < 3; row++) EXPECT_GT(CountOther(d1, 64, 164 + 32 * row, 192, 188 + 32 * row, back), 0) << row;
    EXPECT_EQ(CountOther(d1, 64, 164 + 96, 192, 188 + 96, back), 0);
    // The cleared marks at x 256 on the first and third rows only.
    const uint32_t mark = Rgb(MARK_COLOR);
    EXPECT_GT(CountColor(d1, 256, 164, 288, 196, mark), 500);
    EXPECT_EQ(CountColor(d1, 256, 196, 288, 228, mark), 0);
    EXPECT_GT(CountColor(d1, 256, 228, 288, 260, mark), 500);
    EXPECT_EQ(CountColor(d1, 0, 260, 640, 480, mark), 0);
    // The cursor: on the first row at first, on the third after the moves.
    const uint32_t cursor = Rgb(CURSOR_COLOR);
    EXPECT_GT(CountColor(d1, 32, 160, 64, 192, cursor), 500);
    EXPECT_GT(CountColor(d2, 32, 224, 64, 256, cursor), 500);
    EXPECT_EQ(CountColor(d2, 32, 160, 64, 192, cursor), 0);
}

TEST_F(MenusProcess, MapMenuSavesToASlotAndSwitchesAutosaveOn)
{
    ChangeSystem(0, [](cEdSystem& sys) {
        for (int32_t i = 0; i < sys.m_MapMenu.Count(); i++) sys.m_MapMenu[i].m_bEnable = 1;
    });
    // New story, cancel on the map: the menu (dump 1). Save: the list on slot 1, the confirmation
    // moved up to "save" and decided (dump 2: the list again). Cancel, then autosave: its choice
    // starts on "off"; up and decide switches it on (dump 3: the menu).
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", "wait:0.1;5:Z;wait:1.1;5:X;wait:2.1;5:DUMP;10:Z;15:Z;20:UP;25:Z;30:DUMP;"
                                                "35:X;40:DOWN;45:Z;50:UP;55:Z;60:DUMP;65:CLOSE"}});
    EXPECT_EQ(WaitExit(g), 0);

    std::map<std::string, std::string> s1 = ScriptState(1), s2 = ScriptState(2), s3 = ScriptState(3);
    EXPECT_EQ(s1["scene"], "2");
    EXPECT_EQ(s1["state"], "1");
    EXPECT_EQ(s1["slot"], "-1");
    EXPECT_EQ(s2["state"], "2") << "the list stays open after the save";
    EXPECT_EQ(s2["substate"], "1");
    EXPECT_EQ(s2["cursor"], "0,0") << "on the saved slot";
    EXPECT_EQ(s2["slot"], "0");
    EXPECT_EQ(s3["state"], "1");
    EXPECT_EQ(s3["cursor"], "0,1");

    const DUMP d1 = ScriptDump(1), d2 = ScriptDump(2);
    ASSERT_EQ(d1.w, 640);
    const uint32_t back = d1.At(600, 400);
    // The menu box at 264, 192; no total-score line while the total is 0.
    EXPECT_GT(CountOther(d1, 280, 192, 400, 256, back), 0);
    EXPECT_EQ(CountOther(d1, 0, 258, 640, 460, back), 0);
    // The slot list at 152, 160 with the small cursor on its first row.
    EXPECT_GT(CountColor(d2, 152, 160, 168, 176, Rgb(SMALL_CURSOR_COLOR)), 100);

    // The slot file holds the save time of the last save (switching autosave on saved again).
    InDir([] {
        cPlayData read;
        read.m_SaveTime = SAVETIME{};
        read.LoadStorySlot(0);
        EXPECT_GE(read.m_SaveTime.wYear, 2020);
        EXPECT_EQ(read.m_nSlot, 0);
    });
}

TEST_F(MenusProcess, AutosaveWithoutASlotShowsTheNoticeAndChangesNothing)
{
    ChangeSystem(0, [](cEdSystem& sys) {
        for (int32_t i = 0; i < sys.m_MapMenu.Count(); i++) sys.m_MapMenu[i].m_bEnable = i == 1;
    });
    // New story (no slot yet), cancel on the map, the autosave entry: the notice (dump 1); decide
    // goes back to the menu (dump 2).
    GAMEPROC& g = Start("", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_INPUT", "wait:0.1;5:Z;wait:1.1;5:X;wait:2.1;5:Z;10:DUMP;15:Z;20:DUMP;25:CLOSE"}});
    EXPECT_EQ(WaitExit(g), 0);
    std::map<std::string, std::string> s1 = ScriptState(1), s2 = ScriptState(2);
    EXPECT_EQ(s1["scene"], "2");
    EXPECT_EQ(s1["state"], "3");
    EXPECT_EQ(s1["substate"], "2");
    EXPECT_EQ(s2["state"], "1");
    EXPECT_EQ(s2["slot"], "-1");
    const DUMP d1 = ScriptDump(1);
    ASSERT_EQ(d1.w, 640);
    const uint32_t back = d1.At(600, 400);
    // The notice's line at y 232, centred on 320; nothing else but the frame rate.
    EXPECT_GT(CountOther(d1, 0, 232, 640, 248, back), 0);
    EXPECT_EQ(CountOther(d1, 0, 0, 640, 230, back), 0);
    EXPECT_EQ(CountOther(d1, 0, 250, 640, 460, back), 0);
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((m_dir / "user_data\\story\\*.dat").c_str(), &fd);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "no slot file written";
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

}  // namespace
