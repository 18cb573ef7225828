// The comparison of the Game's hashes with the native build's (the Windows tests use it on the
// stored replay): at the first differing frame it names the frame and shows both states, and it
// says what it lacks (the native states file, a frame in it, the Game's state).
#include "tests/game/shell/main/native_compare.h"
#include "tests/game/stage/replay_states.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using native_compare::CompareWithNative;

const char kNativeHashes[] = "0 aaaa\n1 bbbb\n2 cccc\n3 dddd\n";
const char kNativeStates[] = "== frame 0\nstate=2\nchara hp=10\n== frame 1\nstate=2\nchara hp=9\n"
                             "== frame 2\nstate=2\nchara hp=8\n== frame 3\nstate=2\nchara hp=7\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(NativeCompare, NamesTheFirstDifferingFrameWithBothStates)
{
    cTempDir dir;
    const std::string statesPath = dir.Path() + "/Determinism.states";
    std::ofstream(statesPath, std::ios::binary) << kNativeStates;
    struct CASE {
        const char* lpWhat;
        const char* lpGameHashes;
        const char* lpStatesPath;  // null: the file written above
        int32_t nWantFrame;        // -1: equal
        std::vector<std::string> want;
    } cases[] = {
        {"equal", kNativeHashes, nullptr, -1, {}},
        {"frame 2 differs", "0 aaaa\n1 bbbb\n2 cccX\n3 dddX\n", nullptr, 2,
         {"2 cccc | 2 cccX", "line 2:\n  native: chara hp=8\n  Game:   chara hp=80\n",
          "native state of frame 2 ----\nstate=2\nchara hp=8\n", "Game state of frame 2 ----\nstate=2\nchara hp=80\n"}},
        {"the first frame differs", "0 aaaX\n1 bbbb\n2 cccc\n3 dddd\n", nullptr, 0,
         {"0 aaaa | 0 aaaX", "native state of frame 0 ----\nstate=2\nchara hp=10\n"}},
        {"the Game ends early", "0 aaaa\n1 bbbb\n", nullptr, 2, {"2 cccc | (none)"}},
        {"the Game runs on", "0 aaaa\n1 bbbb\n2 cccc\n3 dddd\n4 eeee\n", nullptr, 4,
         {"(none) | 4 eeee", "has no frame 4"}},
        {"no native states", "0 aaaa\n1 bbbX\n", "/nonexistent/Determinism.states", 1,
         {"/nonexistent/Determinism.states is missing", "Game state of frame 1 ----\nstate=2\nchara hp=90\n"}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        std::vector<int32_t> asked;
        const std::string report = CompareWithNative(
            kNativeHashes, c.lpGameHashes, c.lpStatesPath ? c.lpStatesPath : statesPath, [&](int32_t n) {
                asked.push_back(n);
                // The Game's state: the native one with the HP ten times as high.
                std::string state = native_compare::FrameState(kNativeStates, n);
                const size_t nHp = state.find("hp=");
                if (nHp != std::string::npos) state.insert(state.find('\n', nHp), "0");
                return state;
            });
        if (c.nWantFrame < 0) {
            EXPECT_EQ(report, "");
            EXPECT_TRUE(asked.empty()) << "no second run of the Game when equal";
            continue;
        }
        EXPECT_TRUE(Contains(report, "first differing frame " + std::to_string(c.nWantFrame) + " ")) << report;
        EXPECT_EQ(asked, std::vector<int32_t>{c.nWantFrame});
        for (const std::string& part : c.want) EXPECT_TRUE(Contains(report, part)) << part << "\n" << report;
    }
}

TEST(NativeCompare, FrameStateFindsEachFrameOnly)
{
    EXPECT_EQ(native_compare::FrameState(kNativeStates, 0), "state=2\nchara hp=10\n");
    EXPECT_EQ(native_compare::FrameState(kNativeStates, 3), "state=2\nchara hp=7\n");
    EXPECT_EQ(native_compare::FrameState(kNativeStates, 4), "");
    EXPECT_EQ(native_compare::FrameState("== frame 10\nx\n== frame 1\ny\n", 1), "y\n");
    EXPECT_EQ(native_compare::FrameState("== frame 1\n== frame 2\ny\n", 1), "");
}

// On the stored replay's real states: the Game's hashes changed from frame 123 on, its state of
// that frame one line changed; the report shows the frame, the line and both real dumps.
TEST(NativeCompare, OnTheStoredReplaysStates)
{
    std::string hashes, states, failure;
    ASSERT_TRUE(PlayReplayFileStates(std::string(TS_REPLAY_FIXTURE_DIR) + "/Determinism_00.rpl4_420", -1, hashes,
                                     &states, &failure))
        << failure;
    EXPECT_EQ(hashes, ReadFileBytes(std::string(TS_REPLAY_FIXTURE_DIR) + "/Determinism.hashes"))
        << "the states are those of the stored hashes";
    cTempDir dir;
    const std::string statesPath = dir.Path() + "/Determinism.states";
    std::ofstream(statesPath, std::ios::binary) << states;
    EXPECT_EQ(CompareWithNative(hashes, hashes, statesPath, nullptr), "");

    const size_t nAt = hashes.find("\n123 ") + 1;
    std::string game = hashes.substr(0, nAt) + "123 0000000000000000\n";
    const std::string native123 = native_compare::FrameState(states, 123);
    ASSERT_NE(native123, "");
    std::string game123 = native123;
    const size_t nRandom = game123.find("random=");
    game123.replace(nRandom, 15, "random=ffffffff");
    const std::string report =
        CompareWithNative(hashes, game, statesPath, [&](int32_t n) { return n == 123 ? game123 : std::string(); });
    EXPECT_TRUE(Contains(report, "first differing frame 123 ")) << report.substr(0, 400);
    EXPECT_TRUE(Contains(report, "line 2:\n  native: scroll=")) << report.substr(0, 400);
    EXPECT_TRUE(Contains(report, "native state of frame 123 ----\n" + native123));
    EXPECT_TRUE(Contains(report, "Game state of frame 123 ----\n" + game123));
}

}  // namespace
