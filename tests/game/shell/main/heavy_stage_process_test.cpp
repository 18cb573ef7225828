// The heavy stage (tests/game/stage/heavy_stage.h) in the Game program under Wine, drawn: a play
// of it recorded with a fixed seed and saved through F1, then its timedemo. The report line's
// figures (drawn frames per second, logic and drawing ms per frame) go to the test log; no time is
// asserted, only that the timedemo played the whole heavy play and measured it.
#include "tests/game/stage/heavy_stage.h"
#include "tests/game/shell/main/game_process_fixture.h"
#include "tests/game/shell/main/timedemo_line.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The play recorded: the player walks right for two seconds and then stands; the frames of the
// two dumps that show the stage in the Game, and F1 at the last frame (the replay's length).
enum { SEED = 5150, DUMP_A = 100, DUMP_B = 160, SAVE_FRAME = 600 };
// Bounds of the whole recording's run and of the timedemo's under Wine (they draw every frame).
constexpr DWORD kRunMs = 300000;

// The horizontal position (its bits) of every character of a stage state dump, by id; and the
// number of shots in it.
struct SCENECOUNT {
    std::map<int, std::string> charaX;
    int nShots = 0;
};

SCENECOUNT CountScene(const std::string& dump)
{
    SCENECOUNT c;
    std::istringstream in(dump);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("shot ", 0) == 0) c.nShots++;
        if (line.rfind("chara ", 0) != 0) continue;
        int nId = -1;
        char szX[32] = "";
        if (std::sscanf(line.c_str(), "chara id=%d x=%31s", &nId, szX) == 2) c.charaX[nId] = szX;
    }
    return c;
}

class HeavyStageProcess : public GameProcess {
protected:
    // Waits for the end of a long run (kRunMs on a quiet machine, stretched by WaitPumping), then
    // as WaitExit.
    int WaitRun(GAMEPROC& g, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        if (g.bRunning && !WaitPumping(g.pi.hProcess, kRunMs, "the Game's long run to end", lpFile, nLine))
            ADD_FAILURE_AT(lpFile, nLine) << "the Game did not end in time (waited " << ScaledMs(kRunMs) / 1000.0
                                          << " s, " << kRunMs << " ms on a quiet machine x" << WaitScale() << ")";
        return WaitExit(g, kTimeoutMs, lpFile, nLine);
    }
};

// At both ends of the hit levels: 10 logic steps a frame and 1.
TEST_F(HeavyStageProcess, TheTimedemoPlaysTheRecordedHeavyPlayAndReportsItsFigures)
{
    for (int32_t nSteps : {10, 1}) {
        SCOPED_TRACE("hit level " + std::to_string(nSteps));
        const std::string name = "Heavy" + std::to_string(nSteps);
        const std::string stagePath = "data\\stg4\\" + name + ".stg4_420";
        const std::string replayPath = "user_data\\rpl4\\" + name + ".rpl4_420";
        const int32_t nSide = g_nModelSide;
        g_nModelSide = MODEL_GAME;
        ASSERT_EQ(heavy::Stage(nSteps).Save((m_dir / stagePath).c_str()), 1);
        g_nModelSide = nSide;
        // Shots in a colour of their own, so that the dumps show them drawn.
        WriteBmp8(m_dir / "bmp\\Shot.bmp", 64, 64, Colors(), [](int, int) { return static_cast<uint8_t>(204); });

        const std::string script = "wait:4.2;0-119:RIGHT;" + std::to_string(DUMP_A) + ":DUMP;" +
                                   std::to_string(DUMP_B) + ":DUMP;" + std::to_string(SAVE_FRAME) + ":F1;" +
                                   std::to_string(SAVE_FRAME + 5) + ":CLOSE";
        GAMEPROC& rec = Start(stagePath, SW_SHOWNORMAL,
                              {{"TS_GAME_TEST_INPUT", script},
                               {"TS_GAME_TEST_SEED", std::to_string(SEED)},
                               {"TS_GAME_TEST_CHOOSE", replayPath},
                               {"TS_GAME_TEST_UNPACED", "1"}});
        EXPECT_EQ(WaitRun(rec), 0);
        ASSERT_NE(GetFileAttributesA((m_dir / replayPath).c_str()), INVALID_FILE_ATTRIBUTES)
            << "the replay was not saved";

        // The Game played the heavy stage: every character there, the air full of shots, and the
        // walkers and platforms (with their riders) moving between the two dumps.
        const SCENECOUNT a = CountScene(File("GameDump_1.bmp.stage.txt"));
        const SCENECOUNT b = CountScene(File("GameDump_2.bmp.stage.txt"));
        const size_t nCharas = heavy::WALKERS + heavy::PLATFORMS * (1 + heavy::RIDERS_EACH);
        EXPECT_EQ(a.charaX.size(), nCharas);
        EXPECT_EQ(b.charaX.size(), nCharas);
        EXPECT_GT(b.nShots, 300);
        int nMoved = 0;
        for (const auto& kv : b.charaX) nMoved += a.charaX.count(kv.first) && a.charaX.at(kv.first) != kv.second;
        EXPECT_GE(nMoved, heavy::WALKERS + heavy::PLATFORMS) << "characters that moved";
        // Drawn: characters (the sheet's colour 203) and shots (204) on the screen.
        const DUMP picture = ScriptDump(2);
        EXPECT_GT(CountColor(picture, 0, 0, picture.w, picture.h, Rgb(203)), 0) << "characters drawn";
        EXPECT_GT(CountColor(picture, 0, 0, picture.w, picture.h, Rgb(204)), 0) << "shots drawn";
        std::cout << "heavy stage, hit level " << nSteps << ", at frame " << DUMP_B << ": " << b.charaX.size()
                  << " characters, " << b.nShots << " shots, " << nMoved << " characters moved since frame "
                  << DUMP_A << "\n";

        DeleteFileA((m_dir / "Report_Game.txt").c_str());
        GAMEPROC& demo = Start("", SW_SHOWNORMAL, {{"TS_GAME_TIMEDEMO", replayPath}});
        EXPECT_EQ(WaitRun(demo), 0);
        const std::string log = File("Report_Game.txt");
        const TIMEDEMOLINE t = ReadTimedemoLine(log);
        ASSERT_TRUE(t.bFound) << log;
        std::cout << "hit level " << nSteps << ": " << t.text << "\n";
        RecordProperty("timedemo_hit_level_" + std::to_string(nSteps), t.text);
        EXPECT_EQ(t.nFrames, SAVE_FRAME);
        EXPECT_EQ(t.nDrawn, SAVE_FRAME);
        EXPECT_GT(t.dSeconds, 0);
        EXPECT_GT(t.dFps, 0);
        EXPECT_GT(t.dLogicMin, 0);
        EXPECT_LE(t.dLogicMin, t.dLogicMedian);
        EXPECT_LE(t.dLogicMedian, t.dLogicP95);
        EXPECT_LE(t.dLogicP95, t.dLogicMax);
        EXPECT_GT(t.dDrawMs, 0);
    }
}

}  // namespace
