// The stored replay of the builds' comparison is still what the stage runtime records and plays:
// the replay file byte for byte and the state hash of every play frame of its playback. When the
// runtime changes on purpose, make_replay_fixtures writes them again (see determinism_replay.h).
#include "tests/game/stage/determinism_replay.h"

#include "game/stage/shot/shot.h"
#include "tests/game/stage/determinism_fixture.h"
#include "tests/game/stage/harness/stage_harness.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// The first line where two texts differ, as "line n: a | b".
std::string FirstDifference(const std::string& a, const std::string& b)
{
    size_t nA = 0, nB = 0;
    for (int nLine = 1;; nLine++) {
        const size_t nEndA = a.find('\n', nA), nEndB = b.find('\n', nB);
        const std::string lineA = a.substr(nA, nEndA == std::string::npos ? std::string::npos : nEndA - nA);
        const std::string lineB = b.substr(nB, nEndB == std::string::npos ? std::string::npos : nEndB - nB);
        if (lineA != lineB) return "line " + std::to_string(nLine) + ": " + lineA + " | " + lineB;
        if (nEndA == std::string::npos || nEndB == std::string::npos) return "";
        nA = nEndA + 1;
        nB = nEndB + 1;
    }
}

// The stage does what the comparison needs: spread, homing and wave shots in the air, shots that hit
// (with their hit effects), `rand` drawn in the code (the character's v1 changes), random operands
// drawn in status operations (the SP they set varies within its bounds).
TEST(StoredReplay, TheStageDrawsRandomNumbersAndTurnsAngles)
{
    cStageHarness h;
    ASSERT_TRUE(h.Ready()) << h.Failure();
    ASSERT_EQ(h.SaveStage(determinism::Stage(), "data\\stg4\\Determinism.stg4_420"), 1);
    ASSERT_EQ(h.Start("data\\stg4\\Determinism.stg4_420"), 1);
    ASSERT_TRUE(h.RunToPlay());
    std::set<int32_t> moves, randoms, randomSp;
    bool bSpInBounds = true;
    for (const determinism::INPUTFRAME& f : determinism::Script(200)) {
        h.Step(f.nDir, f.nButtons);
        for (const cShot& shot : h.Scene()->m_lShots) moves.insert(shot.m_Params.m_nMoveType);
        for (const cChara& chara : h.Scene()->m_lCharas) {
            if (chara.m_vVars.Count() > 1) randoms.insert(chara.m_vVars[1]);
            if (chara.m_Entry.m_nSP != determinism::RANDOM_STATUS_MAX_SP) continue;
            randomSp.insert(chara.m_nSP);
            bSpInBounds = bSpInBounds && chara.m_nSP >= 0 && chara.m_nSP <= determinism::RANDOM_STATUS_MAX_SP;
        }
    }
    EXPECT_TRUE(moves.count(0) && moves.count(determinism::SHOT_HOMING_PLAYER) && moves.count(determinism::SHOT_WAVE));
    // Shots hit both sides (each hit places its hit effect at a random offset).
    EXPECT_LT(h.Scene()->m_vPlayers[0].m_nHP, 100000);
    EXPECT_TRUE(std::any_of(h.Scene()->m_lCharas.begin(), h.Scene()->m_lCharas.end(),
                            [](const cChara& c) { return c.m_nHP < 100000; }));
    EXPECT_GT(randoms.size(), 20u) << "rand in the code";
    EXPECT_GT(randomSp.size(), 10u) << "random operands of the status operation";
    EXPECT_TRUE(bSpInBounds);
}

TEST(StoredReplay, TheRuntimeRecordsAndPlaysTheStoredReplayAsStored)
{
    std::string failure;
    const std::vector<REPLAYFIXTURE> files = DeterminismReplayFiles(&failure);
    ASSERT_EQ(files.size(), 2u) << failure;
    for (const REPLAYFIXTURE& file : files) {
        SCOPED_TRACE(file.name);
        const std::string stored = ReadFileBytes(std::string(TS_REPLAY_FIXTURE_DIR) + "/" + file.name);
        ASSERT_FALSE(stored.empty()) << "make_replay_fixtures writes it";
        if (file.name.find(".hashes") != std::string::npos)
            EXPECT_EQ(stored, file.bytes) << "stored | played now, " << FirstDifference(stored, file.bytes);
        else
            EXPECT_TRUE(stored == file.bytes) << "the replay file differs (" << stored.size() << " and "
                                              << file.bytes.size() << " bytes)";
    }
}

}  // namespace
