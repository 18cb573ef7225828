// The Game's nested frame loops as a program under Wine: a message window that holds the play
// opens with its growing box and then shows its picture, read back by pixels in both screen back
// ends; a close while a wait holds the play (a message waiting for the decide button without
// end, the extra-life display at the end of a play) ends the Game promptly, with no process left;
// a game wait that the stage's own flow runs holds the play while the pause thread presents its
// frames.
#include "model/flow/command_kinds.h"
#include "model/flow/condition.h"
#include "tests/game/shell/main/game_process_fixture.h"

#include <tlhelp32.h>
#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// The message of the tests: 20 cells of the 16-dot font, so its window is 322 x 18 and sits at
// (159, 231) in the screen's centre.
const char kText[] = "ABCDEFGHIJKLMNOPQRST";
enum {
    WINDOW_X = 159,
    WINDOW_Y = 231,
    WINDOW_W = 322,
    WINDOW_H = 18,
    BOX_COLOUR = 100,    // the window box image
    FRAME_COLOUR = 240,  // the font's frame
    ICON_COLOUR = 150,   // the extra-life icon of the accessory sheet
};

// Game.exe processes still running.
int CountGameProcesses()
{
    HANDLE h = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (h == INVALID_HANDLE_VALUE) return -1;
    PROCESSENTRY32 pe = {};
    pe.dwSize = sizeof(pe);
    int n = 0;
    for (BOOL b = Process32First(h, &pe); b; b = Process32Next(h, &pe)) {
        std::string name = pe.szExeFile;
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name == "game.exe") n++;
    }
    CloseHandle(h);
    return n;
}

class NestedWait : public GameProcess {
protected:
    void SetUp() override
    {
        GameProcess::SetUp();
        WriteTrueColourPalette();
        const std::vector<TESTRGB> colors = Colors();
        WriteBmp8(m_dir / "bmp\\Window.bmp", 640, 480, colors, [](int, int) { return static_cast<uint8_t>(BOX_COLOUR); });
        // The extra-life icon is the 16 x 16 cell at (0, 48).
        WriteBmp8(m_dir / "bmp\\Accessory.bmp", 64, 64, colors, [](int x, int y) {
            return static_cast<uint8_t>(x < 16 && y >= 48 ? ICON_COLOUR : 16);
        });
        // A cleared stage is worth an extra life for every 100 points.
        g_nDataVersion = DATA_VERSION_CURRENT;
        cEdSystem sys;
        sys.m_b1UpOnClear = 1;
        sys.m_n1UpScore = 100;
        ASSERT_EQ(sys.Save((m_dir / "data\\System.dat").c_str()), 1);
        WriteStage("data\\stg4\\Plain.stg4_420");
    }

    void SetBackEnd(int bDirect3D)
    {
        SetIni(std::string("Direct3D=") + (bDirect3D ? "1" : "0") + "\nWindowMode=1\nBpp=0\nVSync=0\nShowFps=0\nExit\n");
    }

    // Frame nFrame of the message window's wait; the Game closes after the dump.
    DUMP MessageFrame(int nFrame)
    {
        GAMEPROC& g = Start("data\\stg4\\Plain.stg4_420", SW_SHOWNORMAL,
                            {{"TS_GAME_TEST_WAIT", "keymessage"},
                             {"TS_GAME_TEST_TEXT", kText},
                             {"TS_GAME_TEST_FRAMES", std::to_string(nFrame)}});
        EXPECT_EQ(WaitExit(g), 0);
        EXPECT_EQ(State()["waitkind"], "1") << "dumped while the message held the play";
        m_strLastDump = File("GameDump.bmp");
        return ReadDump(m_strLastDump);
    }

    // Waits until the test mode has written its dump (the chosen frame has been drawn).
    bool WaitForDump(const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        return WaitFor("the test mode's dump GameDump.bmp.txt", [&] { return FileExists(m_dir / "GameDump.bmp.txt"); },
                       kTimeoutMs, lpFile, nLine);
    }

    // A failing frame is kept beside the test program for a look.
    void KeepDump(const std::string& name) { WriteFileBytes(std::string(m_szOldDir) + "\\" + name, m_strLastDump); }

    std::string m_strLastDump;
};

// A message that waits for the decide button opens with the window box growing from its centre:
// in its 5th frame the box is half the window (161 x 9 at (239, 235), its one-dot frame around
// it) over the stage; from the 10th frame on the window's picture is there at (159, 231): the
// frame at its edge, the box inside, the text on it.
TEST_F(NestedWait, MessageWindowZoomsInThenShowsItsPicture)
{
    for (int bDirect3D : {0, 1}) {
        SCOPED_TRACE(bDirect3D ? "Direct3D" : "DirectDraw");
        SetBackEnd(bDirect3D);
        const DUMP zoom = MessageFrame(5);
        ASSERT_EQ(zoom.w, 640);
        ASSERT_EQ(zoom.h, 480);
        const uint32_t nBack = zoom.At(5, 5);
        EXPECT_EQ(CountOther(zoom, 239, 235, 239 + 161, 235 + 9, Rgb(BOX_COLOUR)), 0) << "the box";
        int nFrame = 0, nFrameDots = 0;
        for (int x = 238; x <= 400; x++) {
            for (int y : {234, 244}) nFrame += zoom.At(x, y) == Rgb(FRAME_COLOUR), nFrameDots++;
        }
        for (int y = 235; y < 244; y++) {
            for (int x : {238, 400}) nFrame += zoom.At(x, y) == Rgb(FRAME_COLOUR), nFrameDots++;
        }
        EXPECT_EQ(nFrame, nFrameDots) << "the frame around it";
        EXPECT_EQ(CountOther(zoom, 0, 200, 640, 234, nBack), 0) << "above it the empty stage";
        EXPECT_EQ(CountOther(zoom, 0, 245, 640, 280, nBack), 0) << "below it the empty stage";
        EXPECT_EQ(CountOther(zoom, 100, 234, 238, 245, nBack) + CountOther(zoom, 401, 234, 540, 245, nBack), 0)
            << "beside it the empty stage";
        if (HasFailure()) KeepDump(bDirect3D ? "NestedWaitZoomD3D.bmp" : "NestedWaitZoomDD.bmp");

        const DUMP shown = MessageFrame(12);
        ASSERT_EQ(shown.w, 640);
        int nEdge = 0, nEdgeDots = 0;
        for (int x = WINDOW_X; x < WINDOW_X + WINDOW_W; x++) {
            for (int y : {int{WINDOW_Y}, WINDOW_Y + WINDOW_H - 1}) nEdge += shown.At(x, y) == Rgb(FRAME_COLOUR), nEdgeDots++;
        }
        for (int y = WINDOW_Y; y < WINDOW_Y + WINDOW_H; y++) {
            for (int x : {int{WINDOW_X}, WINDOW_X + WINDOW_W - 1}) nEdge += shown.At(x, y) == Rgb(FRAME_COLOUR), nEdgeDots++;
        }
        EXPECT_EQ(nEdge, nEdgeDots) << "the window's frame at its edge";
        // The letters are smoothed into the box: every dot inside is the box or lies on a letter.
        const int nInside = (WINDOW_W - 2) * (WINDOW_H - 2);
        const int nText = CountOther(shown, WINDOW_X + 1, WINDOW_Y + 1, WINDOW_X + WINDOW_W - 1, WINDOW_Y + WINDOW_H - 1,
                                     Rgb(BOX_COLOUR));
        EXPECT_LT(nText, nInside / 2) << "mostly the box";
        EXPECT_GT(nText, 20 * 10) << "the text, about ten dots a letter at least";
        EXPECT_EQ(CountOther(shown, 0, 200, 640, WINDOW_Y, shown.At(5, 5)), 0) << "above it the empty stage";
        if (HasFailure()) KeepDump(bDirect3D ? "NestedWaitShownD3D.bmp" : "NestedWaitShownDD.bmp");
    }
}

// Closing the window while a message waits for the decide button without end ends the Game within
// about 2.5 s, and no Game process is left.
TEST_F(NestedWait, CloseDuringAnEndlessKeyWaitEndsTheGame)
{
    SetBackEnd(0);
    GAMEPROC& g = Start("data\\stg4\\Plain.stg4_420", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_WAIT", "keymessage"},
                         {"TS_GAME_TEST_TEXT", kText},
                         {"TS_GAME_TEST_FRAMES", "30"},
                         {"TS_GAME_TEST_AFTER", "run"},
                         {"TS_GAME_TEST_ERRORLOG", "1"}});
    HWND hWnd = WaitForWindow(g.pi.dwProcessId, "Tessaroy4", nullptr, true);
    ASSERT_NE(hWnd, nullptr);
    ASSERT_TRUE(WaitForDump());
    EXPECT_EQ(State()["waitkind"], "1");
    // The wait goes on: nobody presses decide.
    PumpFor(300);
    ASSERT_EQ(WaitForSingleObject(g.pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "still waiting";
    const DWORD nStart = GetTickCount();
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    const bool bEnded = WaitPumping(g.pi.hProcess, 2500, "the Game to end after the close");
    const DWORD nTaken = GetTickCount() - nStart;
    EXPECT_TRUE(bEnded) << "the Game still ran after " << ScaledMs(2500) / 1000.0 << " s";
    EXPECT_EQ(WaitExit(g), 0);
    EXPECT_LT(nTaken, ScaledMs(2500));
    EXPECT_NE(File("EC_Game.txt").find("WM_CLOSE thPause.m_hThread"), std::string::npos)
        << "the close found the loop running";
    EXPECT_EQ(CountGameProcesses(), 0);
}

// The end of a play that earns an extra life shows the extra-life display: its icon above the
// player in its first frames. A close during it (the test mode closes in its 3rd frame) closes
// the Game.
TEST_F(NestedWait, CloseDuringTheExtraLifeDisplayClosesTheGame)
{
    SetBackEnd(0);
    GAMEPROC& g = Start("data\\stg4\\Plain.stg4_420", SW_SHOWNORMAL,
                        {{"TS_GAME_TEST_WAIT", "extralife"}, {"TS_GAME_TEST_FRAMES", "3"}});
    EXPECT_EQ(WaitExit(g), 0);
    EXPECT_EQ(State()["waitkind"], "4") << "dumped during the extra-life display";
    const DUMP d = ReadDump(File("GameDump.bmp"));
    ASSERT_EQ(d.w, 640);
    // The player stands at (64, 352); the icon 16 x 16 over its middle, right above it.
    EXPECT_EQ(CountOther(d, 72, 336, 88, 352, Rgb(ICON_COLOUR)), 0) << "the icon";
    EXPECT_EQ(CountOther(d, 72, 320, 88, 336, d.At(5, 5)), 0) << "nothing above the icon yet";
    EXPECT_EQ(CountGameProcesses(), 0);
}

// The play's frames as the stage's state gives them ("frames=" of its first line).
int PlayFrames(const std::string& stage)
{
    const size_t nAt = stage.find(" frames=");
    return nAt == std::string::npos ? -1 : std::atoi(stage.c_str() + nAt + 8);
}

// The player's flow runs once (while stage variable 1 is 0): it sets the variable, then waits
// 10 tenths of a second (60 frames). While the pause thread presents those frames, the play's
// frame count stands still; afterwards play goes on, and no other wait comes. A close during the
// wait ends the Game.
TEST_F(NestedWait, AGameWaitOfTheStageHoldsThePlay)
{
    WriteStage("data\\stg4\\Wait.stg4_420", [](cEdChara& player) {
        cEdFlow flow;
        flow.m_nTrigger = 0;
        cEdCondition once;
        once.m_nKind = COND_STAGE_VAR;
        once.m_nVar = 1;
        once.m_nValue = 0;
        once.m_nCompare = 0;
        flow.m_CondList.push_back(once);
        cEdCommand mark;
        mark.m_nKind = CMD_CODE;
        mark.m_strText = "S1 = 1";
        flow.m_CmdList.push_back(mark);
        cEdCommand wait;
        wait.m_nKind = CMD_GAME_WAIT;
        wait.m_ParamList.clear();
        wait.m_ParamList.push_back(10);
        flow.m_CmdList.push_back(wait);
        player.m_FlowList.push_back(flow);
    });
    SetBackEnd(0);
    // The first and the last frame of the wait (the test mode closes the Game from the loop).
    int anFrames[2] = {-1, -2};
    const char* const lpNested[2] = {"1", "60"};
    for (int i = 0; i < 2; i++) {
        GAMEPROC& g = Start("data\\stg4\\Wait.stg4_420", SW_SHOWNORMAL,
                            {{"TS_GAME_TEST_COUNT", "nested"}, {"TS_GAME_TEST_FRAMES", lpNested[i]}});
        EXPECT_EQ(WaitExit(g), 0) << "closed during the wait";
        EXPECT_EQ(State()["nested"], lpNested[i]);
        const std::string stage = File("GameDump.bmp.stage.txt");
        EXPECT_EQ(stage.rfind("state=2 ", 0), 0u) << "playing";
        anFrames[i] = PlayFrames(stage);
        DeleteFileA((m_dir / "GameDump.bmp.txt").c_str());
    }
    EXPECT_GT(anFrames[0], 0);
    EXPECT_EQ(anFrames[1], anFrames[0]) << "the play's frames stand still during the wait";

    // Well after the wait: play went on, and the loop presented exactly the wait's 60 frames.
    GAMEPROC& g = Start("data\\stg4\\Wait.stg4_420", SW_SHOWNORMAL, {{"TS_GAME_TEST_FRAMES", "400"}});
    EXPECT_EQ(WaitExit(g), 0);
    EXPECT_EQ(State()["nested"], "60");
    const std::string stage = File("GameDump.bmp.stage.txt");
    EXPECT_EQ(stage.rfind("state=2 ", 0), 0u) << "playing";
    EXPECT_GT(PlayFrames(stage), anFrames[0] + 100);
}

}  // namespace
