// Replay files: what SaveFile writes and from which stage each part comes, what LoadFile reads
// back, the files of version 172 without play data, and the damaged files that LoadFile refuses
// without changing anything.
#include "base/log/log.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/stage_load.h"
#include "tests/game/stage/replay_seeds.h"
#include "tests/support/stage_build.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Little-endian numbers.
std::string I32(int64_t v)
{
    std::string s;
    for (int i = 0; i < 4; i++) s.push_back(static_cast<char>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
    return s;
}
std::string I16(int v) { return I32(v).substr(0, 2); }

// The replay record part of a file, written out by hand.
std::string ReplayPart(int32_t nSeed, const std::vector<int>& dirValues, const std::vector<int>& buttonValues,
                       const std::vector<int64_t>& dirRuns, const std::vector<int64_t>& buttonRuns)
{
    std::string s = I32(1) + I32(nSeed) + I32(0);
    s += I32(static_cast<int64_t>(dirValues.size()));
    for (int v : dirValues) s += I16(v);
    s += I32(static_cast<int64_t>(buttonValues.size()));
    for (int v : buttonValues) s += I16(v);
    s += I32(static_cast<int64_t>(dirRuns.size()));
    for (int64_t v : dirRuns) s += I32(v);
    s += I32(static_cast<int64_t>(buttonRuns.size()));
    for (int64_t v : buttonRuns) s += I32(v);
    return s;
}

class ReplayFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_nSide = g_nModelSide;
        m_rules = g_PlayRules;
        g_nModelSide = MODEL_GAME;
        SetDataVersion(DATA_VERSION_CURRENT, 1);
        g_nLoadVersion = DATA_VERSION_CURRENT;
        SetReplaySeedRules();
        ASSERT_EQ(InitReportLog((dir / "Report_Test.txt").c_str()), 1);

        // The work stage: placed layers and a stage palette entry of its own, settings that the
        // file must not take.
        stage = ReplaySeedStage();
        stage.m_vChara.push_back(ComputerChara(9, 13));
        cEdChara pal;
        pal.m_nGraphic = 4;
        pal.m_strName = "pal chara";
        stage.m_vPalChara.push_back(pal);
        stage.m_nTimeLimit = 5;
        stage.m_strName = "work";
        // The keep stage: the settings the file takes, no entries.
        KeepSettings(keep, stage);
        keep.m_nTimeLimit = 300;
        keep.m_bTimeLimit = 1;
        keep.m_strName = "keep";
        keep.m_vGValInfo[2].m_strName = "v2";

        replay.m_nSeed = -424242;
        const uint16_t aDir[] = {1, 1, 2, 2, 2, 0};
        const uint16_t aButton[] = {0, 16, 16, 16, 16, 16};
        for (int i = 0; i < 6; i++) replay.RecordFrame(aDir[i], aButton[i]);

        snapshot.NewStoryGame();
        snapshot.m_nLives = 3;
        snapshot.m_nWorldScore = 1500;
        snapshot.m_strStageKey = "Stage.";
        snapshot.m_vVar[7] = 70;

        // The targets of a load hold other things.
        toStage = ReplaySeedStage();
        toStage.m_strName = "old";
        toStage.m_strLoadPath = "data\\stg4\\Old.stg4_420";
        KeepSettings(toKeep, toStage);
        toReplay.RecordFrame(9, 9);
        toReplay.m_nSeed = 1;
        toReplay.m_nDirPos = 1;
        toReplay.m_nButtonCount = 2;
        toData.NewStoryGame();
        toData.m_nLives = 9;
        toData.m_nWorldScore = 4;
    }
    void TearDown() override
    {
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        g_nLoadVersion = DATA_VERSION_CURRENT;
        g_nModelSide = m_nSide;
        g_PlayRules = m_rules;
        EXPECT_TRUE(hooks.closes.empty());
    }

    // The whole file the fixture's replay makes (saved through a file).
    std::string SavedFile()
    {
        const std::string path = dir / "Stage_00.rpl4_420";
        EXPECT_EQ(replay.SaveFile(path.c_str(), stage, keep, snapshot), 1);
        return ReadFileBytes(path);
    }
    // The play data part as its own save writes it (without the data version).
    std::string PlayDataPart()
    {
        cPlayData copy(snapshot);
        cMemorySink sink;
        copy.SaveTo(sink);
        return sink.Bytes().substr(4);
    }
    // Loads bytes as a replay file into the targets.
    int32_t LoadBytes(const std::string& bytes)
    {
        const std::string path = dir / "Load.rpl4_420";
        WriteFileBytes(path, bytes);
        return toReplay.LoadFile(path.c_str(), toStage, toKeep, toData);
    }
    std::string TargetBytes() { return ReplayStateBytes(toStage, toKeep, toReplay, toData); }

    cHookRecorder hooks;
    cTempDir dir;
    cEdStage stage, keep, toStage, toKeep;
    cReplay replay, toReplay;
    cPlayData snapshot, toData;

private:
    int32_t m_nSide = 0;
    PLAYRULES m_rules = {};
};

TEST_F(ReplayFileTest, SaveWritesTheFileAndLeavesTheStagesAlone)
{
    const std::string stageBefore = ReplayStateBytes(stage, keep, replay, snapshot);
    const size_t nPalBefore = stage.m_vPalChara.size();
    const std::string file = SavedFile();
    EXPECT_EQ(ReplayStateBytes(stage, keep, replay, snapshot), stageBefore);
    EXPECT_EQ(stage.m_vPalChara.size(), nPalBefore);

    // Data version, the stage ending with its end marker, the replay, the play data.
    const std::string replayPart = ReplayPart(-424242, {1, 2, 0}, {0, 16}, {2, 3, 1}, {1, 5});
    const std::string dataPart = PlayDataPart();
    ASSERT_GT(file.size(), 4 + 4 + replayPart.size() + dataPart.size());
    EXPECT_EQ(file.substr(0, 4), I32(DATA_VERSION_CURRENT));
    EXPECT_EQ(file.substr(file.size() - dataPart.size()), dataPart);
    const size_t nStageEnd = file.size() - dataPart.size() - replayPart.size();
    EXPECT_EQ(file.substr(nStageEnd, replayPart.size()), replayPart);
    EXPECT_EQ(file.substr(nStageEnd - 4, 4), I32(STAGE_END_MARKER));

    // Read by the Editor's rules, every placed entry lands in cell 0: each is preceded by 0.
    g_nModelSide = MODEL_EDITOR;
    cEdStage editor;
    cMemorySource source(file);
    ASSERT_EQ(editor.LoadFrom(source), 1);
    for (int32_t n = 1; n < editor.m_vChara.Count(); n++) {
        ASSERT_EQ(editor.m_vChara[n].m_nGraphic, 0) << n;
        ASSERT_EQ(editor.m_vBlock[n].m_nGraphic, 0) << n;
    }
    // The last of each layer is the one left in cell 0: the enemy and the last block of the row.
    EXPECT_EQ(editor.m_vChara[0].m_strName, "enemy");
    EXPECT_NE(editor.m_vBlock[0].m_nGraphic, 0);
}

TEST_F(ReplayFileTest, LoadReadsBackWhatSaveWrote)
{
    SavedFile();
    ASSERT_EQ(toReplay.LoadFile((dir / "Stage_00.rpl4_420").c_str(), toStage, toKeep, toData), 1);

    // Settings from the keep stage, entries from the work stage.
    EXPECT_EQ(toStage.m_strName, "keep");
    EXPECT_EQ(toStage.m_nTimeLimit, 300);
    EXPECT_EQ(toStage.m_vGValInfo[2].m_strName, "v2");
    ASSERT_EQ(toStage.m_vChara.size(), 2u);
    EXPECT_EQ(toStage.m_vChara[0].m_strName, "player");
    EXPECT_EQ(toStage.m_vChara[1].m_strName, "enemy");
    EXPECT_EQ(toStage.m_vChara[1].m_nX, 9);
    EXPECT_EQ(toStage.m_vBlock.size(), stage.m_vBlock.size());
    ASSERT_GE(toStage.m_vPalChara.size(), 2u);
    EXPECT_EQ(toStage.m_vPalChara.back().m_strName, "pal chara");
    EXPECT_EQ(toStage.m_strLoadPath, "data\\stg4\\Old.stg4_420");
    // The keep stage: the loaded settings, no entries.
    EXPECT_EQ(toKeep.m_strName, "keep");
    EXPECT_EQ(toKeep.m_nTimeLimit, 300);
    EXPECT_TRUE(toKeep.m_vChara.empty() && toKeep.m_vBlock.empty() && toKeep.m_vPalChara.empty());

    // The streams and the seed, the playback position as it was.
    EXPECT_EQ(toReplay.m_nSeed, -424242);
    EXPECT_EQ(toReplay.m_vDirValue, replay.m_vDirValue);
    EXPECT_EQ(toReplay.m_vDirRun, replay.m_vDirRun);
    EXPECT_EQ(toReplay.m_vButtonValue, replay.m_vButtonValue);
    EXPECT_EQ(toReplay.m_vButtonRun, replay.m_vButtonRun);
    EXPECT_EQ(toReplay.m_nDirPos, 1);
    EXPECT_EQ(toReplay.m_nButtonCount, 2);

    // The play data as the stage started.
    EXPECT_EQ(toData.m_nLives, 3);
    EXPECT_EQ(toData.m_nWorldScore, 1500);
    EXPECT_EQ(toData.m_strStageKey, "Stage.");
    EXPECT_EQ(toData.m_vVar[7], 70);

    // Saved again, the same file.
    const std::string first = ReadFileBytes(dir / "Stage_00.rpl4_420");
    const std::string again = dir / "Again.rpl4_420";
    ASSERT_EQ(toReplay.SaveFile(again.c_str(), toStage, toKeep, toData), 1);
    EXPECT_EQ(ReadFileBytes(again), first);
}

TEST_F(ReplayFileTest, FileOfVersion172HasNoPlayData)
{
    const std::string path = dir / "Old.rpl4_172";
    SetDataVersion(172, 1);
    ASSERT_EQ(replay.SaveFile(path.c_str(), stage, keep, snapshot), 1);
    SetDataVersion(DATA_VERSION_CURRENT, 1);
    const std::string file = ReadFileBytes(path);
    // The file ends with the replay part.
    const std::string replayPart = ReplayPart(-424242, {1, 2, 0}, {0, 16}, {2, 3, 1}, {1, 5});
    EXPECT_EQ(file.substr(file.size() - replayPart.size()), replayPart);

    cPlayData dataBefore(toData);
    const std::string before = ReplayStateBytes(toStage, toKeep, toReplay, dataBefore);
    ASSERT_EQ(toReplay.LoadFile(path.c_str(), toStage, toKeep, toData), 1);
    EXPECT_EQ(toStage.m_strName, "keep");
    EXPECT_EQ(toReplay.m_nSeed, -424242);
    EXPECT_EQ(toData.m_nLives, 9);
    EXPECT_EQ(toData.m_nWorldScore, 4);
    // Only the stages and the replay changed.
    const std::string after = TargetBytes();
    cPlayData dataAfter(toData);
    cMemorySink a, b;
    dataAfter.SaveTo(a);
    dataBefore.SaveTo(b);
    EXPECT_EQ(a.Bytes(), b.Bytes());
    EXPECT_NE(after, before);
}

TEST_F(ReplayFileTest, DamagedFilesChangeNothing)
{
    const std::string file = SavedFile();
    const std::string dataPart = PlayDataPart();
    const std::string replayPart = ReplayPart(-424242, {1, 2, 0}, {0, 16}, {2, 3, 1}, {1, 5});
    const std::string stagePart = file.substr(0, file.size() - dataPart.size() - replayPart.size());
    auto with = [&](const std::string& replayBytes) { return stagePart + replayBytes + dataPart; };

    // A stage without a player, in an otherwise whole file.
    cEdStage noPlayer(stage);
    noPlayer.m_vChara.erase(noPlayer.m_vChara.begin());
    cMemorySink noPlayerFile;
    ASSERT_EQ(replay.SaveTo(noPlayerFile, noPlayer, keep, snapshot), 1);
    std::string newer = file;
    newer.replace(0, 4, I32(DATA_VERSION_CURRENT + 1));

    struct CASE {
        const char* lpName;
        std::string bytes;
    };
    const CASE cases[] = {
        {"more direction values than runs", with(ReplayPart(1, {1, 2, 0}, {0, 16}, {2, 3}, {1, 5}))},
        {"more button runs than values", with(ReplayPart(1, {1}, {0}, {2}, {1, 1}))},
        {"a run of 0", with(ReplayPart(1, {1, 2}, {0}, {2, 0}, {2}))},
        {"a button run of 0", with(ReplayPart(1, {1}, {0}, {2}, {0}))},
        {"huge value count", with(I32(1) + I32(1) + I32(0) + I32(0x7FFFFFFF) + I16(1))},
        {"huge run count", with(ReplayPart(1, {}, {}, {}, {}).substr(0, 20) + I32(0x40000000) + I32(1))},
        {"negative count", with(I32(1) + I32(1) + I32(0) + I32(-1))},
        {"member count too large", with(I32(2) + ReplayPart(1, {}, {}, {}, {}).substr(4))},
        {"no play data", stagePart + replayPart},
        {"stage without a player", noPlayerFile.Bytes()},
        {"newer data version", newer},
        {"empty file", ""},
        {"head only", file.substr(0, 4)},
    };
    const std::string before = TargetBytes();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EXPECT_EQ(LoadBytes(c.bytes), 0);
        EXPECT_EQ(TargetBytes(), before);
    }
    // The newer file was refused with the box the data files show.
    EXPECT_EQ(hooks.boxes.size(), 1u);
}

TEST_F(ReplayFileTest, TruncatedFilesChangeNothing)
{
    const std::string file = SavedFile();
    const std::string before = TargetBytes();
    // Cuts through every part of the file, the last byte included.
    for (size_t n = 1; n < file.size(); n += (n < 64 || n + 64 > file.size()) ? 1 : 37) {
        ASSERT_EQ(LoadBytes(file.substr(0, n)), 0) << n;
        ASSERT_EQ(TargetBytes(), before) << n;
    }
    EXPECT_EQ(LoadBytes(file), 1);
}

TEST_F(ReplayFileTest, FilesThatCannotBeOpenedOrCreated)
{
    const std::string missing = dir / "none\\x.rpl4_420";
    const std::string before = TargetBytes();
    EXPECT_EQ(toReplay.LoadFile(missing.c_str(), toStage, toKeep, toData), 0);
    EXPECT_EQ(TargetBytes(), before);
    EXPECT_EQ(replay.SaveFile(missing.c_str(), stage, keep, snapshot), 0);
    EXPECT_FALSE(FileExists(missing));
}

}  // namespace
