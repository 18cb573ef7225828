// The replay's two run-length streams: recording, playback, clearing and copying; and the name
// proposed for a stage's replay file.
#include "game/stage/replay/replay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct FRAME {
    uint16_t nDir, nButton;
    bool operator==(const FRAME& o) const { return nDir == o.nDir && nButton == o.nButton; }
};

// Every frame playback produces until it reports the end (at most nLimit).
std::vector<FRAME> PlayAll(cReplay& replay, size_t nLimit = 100000)
{
    std::vector<FRAME> frames;
    FRAME f{0, 0};
    while (frames.size() < nLimit && replay.PlayFrame(f.nDir, f.nButton) == 0) frames.push_back(f);
    return frames;
}

TEST(ReplayStreamTest, UnchangedInputIsOneRunPerStream)
{
    cReplay replay;
    for (int i = 0; i < 300; i++) replay.RecordFrame(0x0004, 0x0010);
    EXPECT_EQ(replay.m_vDirValue, (cVector<uint16_t>{0x0004}));
    EXPECT_EQ(replay.m_vDirRun, (cVector<uint32_t>{300}));
    EXPECT_EQ(replay.m_vButtonValue, (cVector<uint16_t>{0x0010}));
    EXPECT_EQ(replay.m_vButtonRun, (cVector<uint32_t>{300}));
    EXPECT_EQ(replay.FrameCount(), 300);
}

TEST(ReplayStreamTest, ARunNeverWrapsToZero)
{
    // A run at the largest count goes on as a new value with the same word.
    cReplay replay;
    replay.m_vDirValue = {3};
    replay.m_vDirRun = {UINT32_MAX - 1};
    replay.m_vButtonValue = {0};
    replay.m_vButtonRun = {UINT32_MAX - 1};
    replay.RecordFrame(3, 0);
    replay.RecordFrame(3, 1);
    EXPECT_EQ(replay.m_vDirValue, (cVector<uint16_t>{3, 3}));
    EXPECT_EQ(replay.m_vDirRun, (cVector<uint32_t>{UINT32_MAX, 1}));
    EXPECT_EQ(replay.m_vButtonValue, (cVector<uint16_t>{0, 1}));
    EXPECT_EQ(replay.m_vButtonRun, (cVector<uint32_t>{UINT32_MAX, 1}));
    EXPECT_EQ(replay.FrameCount(), int64_t{UINT32_MAX} + 1);
}

TEST(ReplayStreamTest, StreamsRunIndependently)
{
    // The direction alternates every frame, the buttons change once.
    cReplay replay;
    for (int i = 0; i < 6; i++) replay.RecordFrame(static_cast<uint16_t>(i % 2 ? 8 : 2), static_cast<uint16_t>(i < 4 ? 0 : 1));
    EXPECT_EQ(replay.m_vDirValue, (cVector<uint16_t>{2, 8, 2, 8, 2, 8}));
    EXPECT_EQ(replay.m_vDirRun, (cVector<uint32_t>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(replay.m_vButtonValue, (cVector<uint16_t>{0, 1}));
    EXPECT_EQ(replay.m_vButtonRun, (cVector<uint32_t>{4, 2}));
}

TEST(ReplayStreamTest, PlaybackGivesBackARecordedScript)
{
    // Runs of different lengths in both streams, ending at different frames, and repeated values
    // after a change.
    std::vector<FRAME> script;
    for (int i = 0; i < 97; i++)
        script.push_back({static_cast<uint16_t>((i / 7) % 3 == 0 ? 0 : 1u << (i / 13 % 4)),
                          static_cast<uint16_t>((i * i / 11) % 4 == 0 ? 0x20 : 0x20 | (i / 5 % 2))});
    cReplay replay;
    for (const FRAME& f : script) replay.RecordFrame(f.nDir, f.nButton);
    EXPECT_EQ(replay.FrameCount(), 97);
    EXPECT_EQ(PlayAll(replay), script);
    // Once ended it stays ended; a rewind plays it all again.
    uint16_t nDir = 0xAAAA, nButton = 0xBBBB;
    EXPECT_EQ(replay.PlayFrame(nDir, nButton), 1);
    replay.Rewind();
    EXPECT_EQ(PlayAll(replay), script);
}

TEST(ReplayStreamTest, PlaybackEndsWithTheFirstExhaustedStream)
{
    struct CASE {
        const char* lpName;
        cVector<uint32_t> dirRuns, buttonRuns;
        size_t nFrames;
    };
    const CASE cases[] = {
        {"direction shorter", {2, 1}, {5}, 3},
        {"buttons shorter", {4, 4}, {1, 1}, 2},
        {"equal", {3}, {1, 2}, 3},
        {"no buttons", {3}, {}, 0},
        {"nothing", {}, {}, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cReplay replay;
        replay.m_vDirRun = c.dirRuns;
        replay.m_vDirValue.assign(c.dirRuns.size(), 5);
        replay.m_vButtonRun = c.buttonRuns;
        replay.m_vButtonValue.assign(c.buttonRuns.size(), 6);
        EXPECT_EQ(replay.FrameCount(), static_cast<int64_t>(c.nFrames));
        EXPECT_EQ(PlayAll(replay).size(), c.nFrames);
        // The end writes nothing.
        uint16_t nDir = 0xAAAA, nButton = 0xBBBB;
        EXPECT_EQ(replay.PlayFrame(nDir, nButton), 1);
        EXPECT_EQ(nDir, 0xAAAA);
        EXPECT_EQ(nButton, 0xBBBB);
    }
}

TEST(ReplayStreamTest, ClearAndAssign)
{
    cReplay a;
    a.m_nSeed = 77;
    for (int i = 0; i < 5; i++) a.RecordFrame(static_cast<uint16_t>(i), 1);
    uint16_t nDir, nButton;
    a.PlayFrame(nDir, nButton);
    a.PlayFrame(nDir, nButton);

    cReplay b;
    b.m_nDirPos = 1;
    b.m_nButtonCount = 1;
    b.Assign(a);
    EXPECT_EQ(b.m_nSeed, 77);
    EXPECT_EQ(b.m_vDirValue, a.m_vDirValue);
    EXPECT_EQ(b.m_vDirRun, a.m_vDirRun);
    EXPECT_EQ(b.m_vButtonValue, a.m_vButtonValue);
    EXPECT_EQ(b.m_vButtonRun, a.m_vButtonRun);
    // Its own position stays: the next frame is the one after the first.
    EXPECT_EQ(b.m_nDirPos, 1);
    EXPECT_EQ(b.m_nButtonCount, 1);
    EXPECT_EQ(b.PlayFrame(nDir, nButton), 0);
    EXPECT_EQ(nDir, 1);

    a.Clear();
    EXPECT_EQ(a.m_nSeed, 0);
    EXPECT_TRUE(a.Empty());
    EXPECT_TRUE(a.m_vDirRun.empty() && a.m_vButtonValue.empty() && a.m_vButtonRun.empty());
    EXPECT_EQ(a.m_nDirPos + a.m_nButtonPos + a.m_nDirCount + a.m_nButtonCount, 0);
    EXPECT_EQ(a.PlayFrame(nDir, nButton), 1);
    // The copy is a copy: clearing the source left it whole.
    EXPECT_EQ(b.m_vDirValue.size(), 5u);
}

TEST(ReplayStreamTest, ClearReplaysEmptiesBothBuffers)
{
    for (REPLAYBUFFER& buffer : g_aReplay) {
        buffer.replay.RecordFrame(1, 2);
        buffer.replay.m_nSeed = 5;
        buffer.start.m_nLives = 4;
    }
    ClearReplays();
    for (REPLAYBUFFER& buffer : g_aReplay) {
        EXPECT_TRUE(buffer.replay.Empty());
        EXPECT_EQ(buffer.replay.m_nSeed, 0);
        EXPECT_EQ(buffer.start.m_nLives, 4);  // the snapshots are the stage set-up's business
    }
}

// ---- proposed names ----

std::set<std::string> s_existing;

bool Exists(const char* lpPath) { return s_existing.count(lpPath) != 0; }

std::set<std::string> Candidates(int nCount)
{
    std::set<std::string> names;
    for (int n = 0; n < nCount; n++)
        names.insert("user_data\\rpl4\\Stage_" + std::to_string(n / 9) + std::to_string(n % 9) + ".rpl4_420");
    return names;
}

TEST(ReplayNameTest, ProposesTheFirstFreeName)
{
    EXPECT_EQ(ReplayExtension(), "rpl4_420");
    struct CASE {
        const char* lpStagePath;
        int nExisting;  // the first n candidates, i fastest-changing last (j = 0..8 within each i)
        const char* lpExpected;
    };
    const CASE cases[] = {
        {"Stage.stg4_420", 0, "Stage_00.rpl4_420"},
        {"Stage.stg4_420", 1, "Stage_01.rpl4_420"},
        {"Stage.stg4_420", 9, "Stage_10.rpl4_420"},
        {"Stage.stg4_420", 80, "Stage_88.rpl4_420"},
        {"Stage.stg4_420", 81, "Stage_88.rpl4_420"},
        {"data\\stg4\\Stage.stg4_420", 0, "Stage_00.rpl4_420"},
        {"data\\stg4\\Stage.stg4_420", 2, "Stage_02.rpl4_420"},
        {"", 0, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::string(c.lpStagePath) + " with " + std::to_string(c.nExisting));
        s_existing = Candidates(c.nExisting);
        EXPECT_EQ(ProposeReplayName(c.lpStagePath, Exists), c.lpExpected);
    }
    s_existing.clear();
}

TEST(ReplayNameTest, NumbersTheLastDotOfTheFileName)
{
    // Only the file name counts, and only its last extension is replaced.
    s_existing.clear();
    EXPECT_EQ(ProposeReplayName("data\\my.stages\\c01-1.stg4_420", Exists), "c01-1_00.rpl4_420");
    EXPECT_EQ(ProposeReplayName("a.b.stg4_420", Exists), "a.b_00.rpl4_420");
    EXPECT_EQ(ProposeReplayName("data\\NoExtension", Exists), "NoExtension_00.rpl4_420");
}

}  // namespace
