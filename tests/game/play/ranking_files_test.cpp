// Ranking files: the bytes of a set, the upgrade of version-180 files, damaged and refused files
// through LoadRanking (nothing shown, the set reset, the file kept aside by the next SaveRanking),
// and the stored seeds of the fuzz target.
#include "game/play/ranking.h"
#include "tests/game/play/ranking_seeds.h"
#include "tests/model/record/record_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Saves the set to memory. Tests compare whole sets through these bytes, so a difference in any
// saved field shows up.
std::string Bytes(cRankingSet& set)
{
    cMemorySink sink;
    EXPECT_EQ(set.SaveTo(sink), 1);
    return sink.Bytes();
}

// One place's stream.
cBytes& Entry(cBytes& b, int32_t bValid, int32_t nValue, const std::string& name)
{
    // With an empty name an entry takes 20 bytes: four 4-byte numbers and the name's 4-byte
    // length.
    return b.I32(2).I32(bValid).I32(nValue).I32(1).Str(name);
}

// A file of the version with the lists' place counts (each place taken, value = its place).
std::string FileWith(int32_t nVersion, std::initializer_list<int32_t> places)
{
    cBytes b;
    // The file head is 16 bytes: the version, two zeros and the number of lists.
    b.I32(nVersion).I32(0).I32(0).I32(static_cast<int64_t>(places.size()));
    for (int32_t n : places) {
        // Each list starts with 16 bytes as well: 1, the higher-is-better flag, 0 and the place
        // count, which therefore sits 12 bytes into the list.
        b.I32(1).I32(1).I32(0).I32(n);
        for (int32_t i = 0; i < n; i++) Entry(b, 1, i, "p");
    }
    return b;
}

TEST(RankingFile, ResetSetBytes)
{
    cRankingSet set;
    const std::string bytes = Bytes(set);
    // 16 bytes of head plus five lists of 16 + 20 * 20 = 416 bytes each: 16 + 2080 = 2096.
    EXPECT_EQ(bytes.size(), 2096u);
    cBytes expect;
    expect.I32(420).I32(0).I32(0).I32(5);
    // The higher-is-better flag of each list. Only list 2, the clear time, ranks lower values
    // first.
    const int32_t flags[] = {1, 1, 0, 1, 1};
    for (int32_t flag : flags) {
        expect.I32(1).I32(flag).I32(0).I32(20);
        for (int i = 0; i < 20; i++) Entry(expect, 0, 0, "");
    }
    EXPECT_EQ(bytes, expect.str());

    cRankingSet again;
    // The entry put in beforehand must vanish: a load replaces the set's contents rather than
    // merging into them.
    again.m_vList[0].Insert("x", 3);
    cMemorySource source(bytes);
    ASSERT_EQ(again.LoadFrom(source), 1);
    EXPECT_EQ(Bytes(again), bytes);
}

TEST(RankingFile, EntriesRoundTrip)
{
    cRankingSet set;
    set.m_vList[0].Insert("abc", 123456);
    set.m_vList[2].Insert("タイム", 8345);
    // A list shorter than the usual 20 places must come back with its own length, not padded.
    set.m_vList[3].m_vEntry.resize(5);
    const std::string bytes = Bytes(set);
    cRankingSet again;
    cMemorySource source(bytes);
    ASSERT_EQ(again.LoadFrom(source), 1);
    EXPECT_EQ(again.m_vList[0].m_vEntry[0].m_strName, "abc");
    EXPECT_EQ(again.m_vList[0].m_vEntry[0].m_nValue, 123456);
    EXPECT_EQ(again.m_vList[2].m_vEntry[0].m_strName, "タイム");
    EXPECT_EQ(again.m_vList[3].m_vEntry.Count(), 5);
    EXPECT_EQ(Bytes(again), bytes);
}

TEST(RankingFile, Version180Upgrade)
{
    // Fewer lists than five, a single one, and more than five: every count must end up as
    // RANKING_LISTS. OldRankingFile stores each list with flag 0, so with 7 lists the file's own
    // lists 3 and 4 say lower-is-better and the upgrade still has to turn them to 1.
    for (int nLists : {3, 1, 7}) {
        SCOPED_TRACE(nLists);
        const std::string file = OldRankingFile(nLists);
        cRankingSet set;
        cMemorySource source(file);
        ASSERT_EQ(set.LoadFrom(source), 1);
        ASSERT_EQ(set.m_vList.Count(), RANKING_LISTS);
        EXPECT_EQ(set.m_vList[0].m_vEntry[0].m_strName, "old");
        EXPECT_EQ(set.m_vList[0].m_bHigherBetter, 0);  // as stored
        EXPECT_EQ(set.m_vList[2].m_bHigherBetter, 0);
        for (int32_t k : {3, 4}) {
            EXPECT_EQ(set.m_vList[k].m_bHigherBetter, 1) << k;
            EXPECT_EQ(set.m_vList[k].m_vEntry.Count(), RANKING_PLACES) << k;
            EXPECT_EQ(set.m_vList[k].m_vEntry[0].m_bValid, 0) << k;
        }
        // Lists 3 and 4 now place higher values first.
        set.m_vList[3].Insert("a", 10);
        // The larger value goes in second, so finding 20 in first place proves that the upgraded
        // flag governs the order and not the order of insertion.
        set.m_vList[3].Insert("b", 20);
        EXPECT_EQ(set.m_vList[3].m_vEntry[0].m_nValue, 20);
        // Saved again as a current file of five lists.
        const std::string resaved = Bytes(set);
        cRankingSet again;
        cMemorySource current(resaved);
        ASSERT_EQ(again.LoadFrom(current), 1);
        EXPECT_EQ(Bytes(again), resaved);
    }
    // An older file may also hold a list of fewer places: it keeps them.
    cRankingSet set;
    // Only lists 0 and 1 are in the file, with 3 and 0 places. The missing lists are added with
    // the full 20 places.
    const std::string file = FileWith(180, {3, 0});
    cMemorySource source(file);
    ASSERT_EQ(set.LoadFrom(source), 1);
    EXPECT_EQ(set.m_vList[0].m_vEntry.Count(), 3);
    EXPECT_EQ(set.m_vList[1].m_vEntry.Count(), 0);
    EXPECT_EQ(set.m_vList[2].m_vEntry.Count(), RANKING_PLACES);
    EXPECT_EQ(set.m_vList[2].m_bHigherBetter, 0);  // an added clear-time list stays lower-is-better
}

// A project folder with a report log, current for the life of the fixture; message boxes and
// close requests are recorded.
class RankingFiles : public testing::Test {
protected:
    // Ranking paths are relative, so the working folder moves into the temporary one before
    // anything is saved. The log path is built after that move and so lands in the same folder.
    void SetUp() override
    {
        SetDataVersion(DATA_VERSION_CURRENT, 0);
        m_saved = std::filesystem::current_path();
        std::filesystem::current_path(m_dir.Path());
        ASSERT_EQ(InitReportLog((std::filesystem::current_path() / "Report_Test.txt").c_str()), 1);
    }
    // Leaves the temporary folder while m_dir still exists, since members are destroyed only after
    // TearDown. The two checks hold for every test of the fixture: no ranking operation may show a
    // box or ask to close the window.
    void TearDown() override
    {
        std::filesystem::current_path(m_saved);
        EXPECT_TRUE(m_hooks.boxes.empty());
        EXPECT_TRUE(m_hooks.closes.empty());
    }
    std::string ReportText() const { return ReadFileBytes("Report_Test.txt"); }
    // The log keeps growing within a test, so callers compare the count before and after a step.
    size_t ReportLines() const
    {
        const std::string s = ReportText();
        return static_cast<size_t>(std::count(s.begin(), s.end(), '\n'));
    }

    cTempDir m_dir;
    std::filesystem::path m_saved;
    cHookRecorder m_hooks;
};

// The file name is the key's last part without its final dot, and the folder comes from the game
// mode: in story mode data\stg4\Stage1. gives user_data\story\Stage1.rkg, in challenge mode
// user_data\challenge\Stage1.rkg.
const char kKey[] = "data\\stg4\\Stage1.";
const char kPath[] = "user_data\\story\\Stage1.rkg";

TEST_F(RankingFiles, SaveCreatesFolderAndLoadReadsBack)
{
    cRankingSet set;
    set.m_vList[1].Insert("abc", 99);
    std::string path;
    ASSERT_EQ(SaveRanking(set, GAMEMODE_STORY, kKey, &path), 1);
    EXPECT_EQ(path, kPath);
    EXPECT_EQ(ReadFileBytes(kPath), Bytes(set));

    cRankingSet loaded;
    loaded.m_vList[0].Insert("stale", 1);
    EXPECT_EQ(LoadRanking(loaded, GAMEMODE_STORY, kKey), 1);
    EXPECT_EQ(Bytes(loaded), Bytes(set));
    EXPECT_EQ(loaded.m_strUnreadablePath, "");
    EXPECT_EQ(ReportText(), "");
}

TEST_F(RankingFiles, MissingFileAndReplayMode)
{
    cRankingSet reset;
    cRankingSet set;
    set.m_vList[0].Insert("stale", 1);
    // A path left from an earlier refused load must be cleared when the file is merely missing;
    // otherwise a later save could still act on it.
    set.m_strUnreadablePath = "x";
    EXPECT_EQ(LoadRanking(set, GAMEMODE_FREE, kKey), 0);
    EXPECT_EQ(Bytes(set), Bytes(reset));
    EXPECT_EQ(set.m_strUnreadablePath, "");

    set.m_vList[0].Insert("stale", 1);
    EXPECT_EQ(LoadRanking(set, GAMEMODE_REPLAY, kKey), 0);
    EXPECT_EQ(Bytes(set), Bytes(reset));

    // A replay save returns 0 before it sets the path or creates a folder, and it logs nothing.
    std::string path = "untouched";
    EXPECT_EQ(SaveRanking(set, GAMEMODE_REPLAY, kKey, &path), 0);
    EXPECT_EQ(path, "untouched");
    EXPECT_FALSE(std::filesystem::exists("user_data"));
    EXPECT_EQ(ReportText(), "");
}

TEST_F(RankingFiles, RefusedFilesResetAndAreKeptAside)
{
    std::string truncated = FileWith(420, {20, 20, 20, 20, 20});
    // Every entry is at least 20 bytes long, so cutting 3 bytes ends the file inside the last
    // entry, after nearly everything else has been read.
    truncated.resize(truncated.size() - 3);
    std::string huge = FileWith(420, {20, 20, 20, 20, 20});
    // Offset 28 is the 16-byte file head plus the three numbers in front of list 0's place count.
    huge.replace(16 + 12, 4, cBytes().I32(0x7FFFFFF0).str());  // list 0's place count
    // Version 420 is current, so 421 is too new. Version 181 no longer gets the upgrade that 180
    // gets, so its four lists are refused instead of being filled up to five. The last two rows
    // end before the 16-byte head is complete.
    const struct {
        const char* lpWhat;
        std::string bytes;
    } cases[] = {
        {"newer data version", FileWith(421, {20, 20, 20, 20, 20})},
        {"four lists", FileWith(181, {20, 20, 20, 20})},
        {"six lists", FileWith(420, {20, 20, 20, 20, 20, 20})},
        {"21 places", FileWith(420, {20, 21, 20, 20, 20})},
        {"truncated", truncated},
        {"huge place count", huge},
        {"huge list count", cBytes().I32(180).I32(0).I32(0).I32(-1).str()},
        {"no head", "\x01\x02"},
        {"empty", ""},
    };
    std::filesystem::create_directories("user_data/story");
    cRankingSet reset;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        WriteFileBytes(kPath, c.bytes);
        cRankingSet set;
        // Gives the set contents that a refused load has to wipe, unlike LoadFrom, which leaves
        // the set alone on failure; the reset is LoadRanking's part.
        set.m_vList[0].Insert("stale", 1);
        const size_t nLines = ReportLines();
        EXPECT_EQ(LoadRanking(set, GAMEMODE_STORY, kKey), 0);
        EXPECT_EQ(Bytes(set), Bytes(reset));
        EXPECT_EQ(set.m_strUnreadablePath, kPath);
        EXPECT_EQ(ReportLines(), nLines + 1) << ReportText();
        EXPECT_TRUE(m_hooks.boxes.empty());

        // The save has two jobs after a refused load: it keeps the refused bytes under the
        // .damaged name, then writes the new set to the normal path. Clearing m_strUnreadablePath
        // afterwards stops the next save from putting its own good file aside.
        set.m_vList[2].Insert("new", 500);
        EXPECT_EQ(SaveRanking(set, GAMEMODE_STORY, kKey), 1);
        EXPECT_EQ(ReadFileBytes(std::string(kPath) + ".damaged"), c.bytes);
        EXPECT_EQ(ReadFileBytes(kPath), Bytes(set));
        EXPECT_EQ(set.m_strUnreadablePath, "");
        // The next save replaces the file it wrote.
        EXPECT_EQ(SaveRanking(set, GAMEMODE_STORY, kKey), 1);
        EXPECT_FALSE(std::filesystem::exists("user_data/story/Stage1.rkg.damaged2"));
        // Frees the name for the next case, which expects its own bytes in that same .damaged
        // file.
        std::filesystem::remove("user_data/story/Stage1.rkg.damaged");
    }
}

TEST_F(RankingFiles, WriteFailureKeepsThePreviousFile)
{
    cRankingSet set;
    ASSERT_EQ(SaveRanking(set, GAMEMODE_CHALLENGE, kKey), 1);
    const std::string before = ReadFileBytes("user_data\\challenge\\Stage1.rkg");
    ASSERT_EQ(before.size(), 2096u);
    // A folder where the temporary file would go makes the write fail.
    std::filesystem::create_directories("user_data/challenge/~Stage1_rkg.tmp");
    set.m_vList[0].Insert("new", 1);
    std::string path;
    // The path is filled in even though the write fails, unlike in replay mode, so the caller can
    // tell which file was not saved.
    EXPECT_EQ(SaveRanking(set, GAMEMODE_CHALLENGE, kKey, &path), 0);
    EXPECT_EQ(path, "user_data\\challenge\\Stage1.rkg");
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(RankingFiles, UnreadableFileOfAnotherKeyStaysInPlace)
{
    std::filesystem::create_directories("user_data/story");
    // Four bytes cannot hold the 16-byte head, so the load is refused and the set remembers this
    // path.
    WriteFileBytes(kPath, "bad!");
    cRankingSet set;
    EXPECT_EQ(LoadRanking(set, GAMEMODE_STORY, kKey), 0);
    // The remembered path belongs to Stage1, so saving under the Stage2 key must neither move that
    // file nor overwrite it.
    EXPECT_EQ(SaveRanking(set, GAMEMODE_STORY, "data\\stg4\\Stage2."), 1);
    EXPECT_EQ(ReadFileBytes(kPath), "bad!");
    EXPECT_FALSE(std::filesystem::exists("user_data/story/Stage1.rkg.damaged"));
}

TEST(RankingSeeds, StoredSeedsAreWhatTheCodeWritesAndLoad)
{
    const std::vector<RANKINGSEED> seeds = RankingSeedFiles();
    ASSERT_EQ(seeds.size(), 3u);
    for (const RANKINGSEED& seed : seeds) {
        SCOPED_TRACE(seed.name);
        ExpectStoredSeed(TS_RANKING_CORPUS_DIR, "make_ranking_seeds", seed);
        cRankingSet set;
        cMemorySource source(seed.bytes);
        ASSERT_EQ(set.LoadFrom(source), 1);
        // This covers the version-180 seed too: it stores three lists and must load as five.
        EXPECT_EQ(set.m_vList.Count(), RANKING_LISTS);
    }
}

}  // namespace
