// Loading a stage file for play: the end-marker check, the newest version of a name, the player
// check, the keep stage, the loader hooks (inline run, stop, give-up) and paths too long to be
// cut.
#include "tests/game/stage/stage_load_fixture.h"

#include <vector>

namespace {

const char kFile[] = "data\\stg4\\A.stg4_420";

class StageLoadTest : public StageLoadFixture {
protected:
    void ExpectNothingLoaded()
    {
        EXPECT_EQ(g_PlayStage.m_strName, "before");
        EXPECT_EQ(g_PlayStage.m_bLoaded, 0);
    }
    void ExpectOneBox(const std::string& text)
    {
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, text);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
    }
    void ExpectOneClose()
    {
        ASSERT_EQ(hooks.closes.size(), 1u);
        EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);
    }
};

TEST_F(StageLoadTest, AStageFileLoadsIntoTheWorkStageAndItsSettingsIntoTheKeepStage)
{
    SaveStage(PlayableStage("ステージＡ"), kFile);
    const std::string bytes = ReadFileBytes(kFile);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\x15\xCD\x5B\x07", 4));

    // The keep stage had entries and settings of an earlier stage.
    g_KeepStage = PlayableStage("earlier");
    g_KeepStage.m_nBgm = 7;
    g_KeepStage.m_vGValInfo[3].m_strName = "old";

    ASSERT_EQ(LoadStage(kFile, 0, &g_KeepStage), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_TRUE(hooks.closes.empty());

    const cEdStage& play = g_PlayStage;
    EXPECT_EQ(play.m_strName, "ステージＡ");
    EXPECT_EQ(play.m_bLoaded, 1);
    EXPECT_EQ(play.m_bRelativePath, 0);
    EXPECT_EQ(play.m_strLoadPath, kFile);
    ASSERT_EQ(play.m_vChara.Count(), 2);
    EXPECT_EQ(play.FindPlayerEntry(), 1);
    EXPECT_EQ(play.m_vChara[1].m_nX, 2);
    EXPECT_EQ(play.m_vBlock.Count(), 1);
    EXPECT_EQ(play.m_vItem.Count(), 1);
    EXPECT_EQ(play.m_nSubSteps, 2);  // hit level 12

    const cEdStage& keep = g_KeepStage;
    EXPECT_EQ(keep.m_strName, "ステージＡ");
    EXPECT_EQ(keep.m_nBgm, 2);
    EXPECT_EQ(keep.m_dGravity, 0.6);
    EXPECT_EQ(keep.m_nHitLevel, 12);
    EXPECT_EQ(keep.m_nTimeLimit, 300);
    EXPECT_EQ(keep.m_nWidth, play.m_nWidth);
    EXPECT_EQ(keep.m_vRanking, play.m_vRanking);
    EXPECT_EQ(keep.m_vRanking[1], 0);
    for (int i = 0; i < DIRSET_COUNT; i++) EXPECT_EQ(keep.m_DirSet[i], play.m_DirSet[i]) << i;
    ASSERT_EQ(keep.m_vBack.Count(), 2);
    EXPECT_EQ(keep.m_vBack[1], play.m_vBack[1]);
    EXPECT_EQ(keep.m_vGValInfo[3].m_strName, "扉");
    EXPECT_TRUE(keep.m_vPalBlock.empty());
    EXPECT_TRUE(keep.m_vPalChara.empty());
    EXPECT_TRUE(keep.m_vPalItem.empty());
    EXPECT_TRUE(keep.m_vBlock.empty());
    EXPECT_TRUE(keep.m_vChara.empty());
    EXPECT_TRUE(keep.m_vItem.empty());

    // Without a keep stage, the keep stage is left alone.
    SaveStage(PlayableStage("ステージＢ"), kFile);
    ASSERT_EQ(LoadStage(kFile, 0, nullptr), 1);
    EXPECT_EQ(g_PlayStage.m_strName, "ステージＢ");
    EXPECT_EQ(g_KeepStage.m_strName, "ステージＡ");
}

TEST_F(StageLoadTest, AnAbsolutePathIsKeptRelativeToTheProjectFolder)
{
    SaveStage(PlayableStage("A"), kFile);
    const std::string absolute = dir.Path() + "\\" + kFile;
    ASSERT_EQ(LoadStage(absolute.c_str(), 0, nullptr), 1);
    EXPECT_EQ(g_PlayStage.m_strLoadPath, std::string(".\\") + kFile);
}

TEST_F(StageLoadTest, FilesOfVersion174OnMustEndWithTheMarker)
{
    struct CASE {
        const char* lpWhat;
        int32_t nVersion;
        int nCut;         // bytes cut off the end
        int nChangeLast;  // added to the last byte
        bool bLoads;
    };
    const CASE cases[] = {
        {"420 with its marker", 420, 0, 0, true},
        {"420, last byte changed", 420, 0, 1, false},
        {"420 without the marker", 420, 4, 0, false},
        {"174 with its marker", 174, 0, 0, true},
        {"174, last byte changed", 174, 0, 1, false},
        {"173, last byte changed: not checked", 173, 0, 1, true},
        {"172 without a marker", 172, 0, 0, true},
    };
    int nStage = 0;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        const std::string name = "S" + std::to_string(++nStage);
        cEdStage stage = PlayableStage(name);
        std::string bytes = FileAtVersion(stage, c.nVersion);
        ASSERT_EQ(GetI32(bytes, 0), c.nVersion);
        EXPECT_EQ(GetI32(bytes, bytes.size() - 4) == STAGE_END_MARKER, c.nVersion >= STAGE_MARKER_VERSION);
        bytes.resize(bytes.size() - c.nCut);
        bytes.back() = static_cast<char>(bytes.back() + c.nChangeLast);
        WriteFileBytes(kFile, bytes);
        hooks.boxes.clear();
        hooks.closes.clear();
        g_PlayStage.m_strName = "before";

        EXPECT_EQ(CheckStageFile(kFile), c.bLoads ? 1 : 0);
        const int nResult = LoadStage(kFile, 0, nullptr);
        if (c.bLoads) {
            EXPECT_EQ(nResult, 1);
            EXPECT_EQ(g_PlayStage.m_strName, name);
            EXPECT_TRUE(g_PlayStage.HasPlayer());
            EXPECT_TRUE(hooks.boxes.empty());
            EXPECT_TRUE(hooks.closes.empty());
        } else {
            EXPECT_EQ(nResult, 0);
            EXPECT_EQ(g_PlayStage.m_strName, "before");
            // One box and one close from CheckStageFile, the same again from LoadStage.
            ASSERT_EQ(hooks.boxes.size(), 2u);
            EXPECT_EQ(hooks.boxes[1].text, "ステージファイル data\\stg4\\A.stg4_420 が破損しています！");
            EXPECT_EQ(hooks.boxes[1].caption, "エラー");
            EXPECT_EQ(hooks.closes.size(), 2u);
        }
    }
}

TEST_F(StageLoadTest, FilesThatCannotBeReadAreLeftToTheLoader)
{
    // Missing, empty or too short for a version: the check passes them on; the load reports them.
    struct CASE {
        const char* lpWhat;
        bool bWrite;
        std::string bytes;
    };
    const CASE cases[] = {{"missing", false, ""}, {"empty", true, ""}, {"three bytes", true, std::string("\xA4\x01\x00", 3)}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        if (c.bWrite) WriteFileBytes("data\\stg4\\B.stg4_420", c.bytes);
        hooks.boxes.clear();
        EXPECT_EQ(CheckStageFile("data\\stg4\\B.stg4_420"), 1);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(LoadStage("data\\stg4\\B.stg4_420", 0, &g_KeepStage), 0);
        ExpectOneBox("ステージファイル data\\stg4\\B.stg4_420 の読み込みに失敗しました！");
        EXPECT_TRUE(hooks.closes.empty());
        ExpectNothingLoaded();
    }
}

TEST_F(StageLoadTest, ADamagedStageIsReportedAndTheWorkStageStaysAsItWas)
{
    // A zero width is refused by the stage record: the load fails after the marker check passed.
    cEdStage stage = PlayableStage("A");
    std::string bytes = FileAtVersion(stage, DATA_VERSION_CURRENT);
    PutI32(bytes, 8, 0);
    WriteFileBytes(kFile, bytes);
    EXPECT_EQ(LoadStage(kFile, 0, &g_KeepStage), 0);
    ExpectOneBox("ステージファイル data\\stg4\\A.stg4_420 の読み込みに失敗しました！");
    EXPECT_TRUE(hooks.closes.empty());
    ExpectNothingLoaded();
    EXPECT_EQ(g_KeepStage.m_strName, "");
}

TEST_F(StageLoadTest, AStageWithoutAPlayerIsRefusedAndTheGameCloses)
{
    SaveStage(PlayableStage("A", false), kFile);
    g_KeepStage.m_strName = "keep";
    EXPECT_EQ(LoadStage(kFile, 0, &g_KeepStage), 0);
    ExpectOneBox("主人公が配置されていないのでプレイできません！");
    ExpectOneClose();
    EXPECT_EQ(g_KeepStage.m_strName, "keep");
}

// A file the player chose in the free-play chooser that cannot be played is reported, and the Game
// stays where it was: no close request.
TEST_F(StageLoadTest, AChosenFileThatCannotBePlayedIsOnlyReported)
{
    struct CASE {
        const char* lpWhat;
        bool bPlayer;
        bool bDamaged;
        const char* lpBox;
    };
    const CASE cases[] = {
        {"no player", false, false, "主人公が配置されていないのでプレイできません！"},
        {"no end marker", true, true, "ステージファイル data\\stg4\\A.stg4_420 が破損しています！"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        cEdStage stage = PlayableStage("A", c.bPlayer);
        std::string bytes = FileAtVersion(stage, DATA_VERSION_CURRENT);
        if (c.bDamaged) bytes.back() = static_cast<char>(bytes.back() + 1);
        WriteFileBytes(kFile, bytes);
        hooks.boxes.clear();
        hooks.closes.clear();
        g_KeepStage.m_strName = "keep";
        EXPECT_EQ(LoadStage(kFile, 0, &g_KeepStage, 1), 0);
        ExpectOneBox(c.lpBox);
        EXPECT_TRUE(hooks.closes.empty());
        EXPECT_EQ(g_KeepStage.m_strName, "keep");
    }
}

TEST_F(StageLoadTest, TheNewestFlagTakesTheHighestVersionOfTheName)
{
    SaveStage(PlayableStage("eleven"), "data\\stg4\\A.stg4_011");
    SaveStage(PlayableStage("twelve"), "data\\stg4\\A.stg4_012");
    // Any extension of the name: it is replaced by the stage files' own.
    for (const char* lpName : {"data\\stg4\\A.stg4_420", "data\\stg4\\A.dat", "data\\stg4\\A.stg4_011"}) {
        SCOPED_TRACE(lpName);
        g_PlayStage.m_strName = "before";
        ASSERT_EQ(LoadStage(lpName, 1, nullptr), 1);
        EXPECT_EQ(g_PlayStage.m_strName, "twelve");
        EXPECT_EQ(g_PlayStage.m_strLoadPath, "data\\stg4\\A.stg4_012");
        EXPECT_EQ(g_PlayStage.m_bRelativePath, 1);
    }
    EXPECT_TRUE(hooks.boxes.empty());

    // No version of the name: 0 without a word; without the flag the same name is a missing file.
    g_PlayStage = cEdStage();
    g_PlayStage.m_strName = "before";
    EXPECT_EQ(LoadStage("data\\stg4\\B.stg4_420", 1, &g_KeepStage), 0);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_TRUE(hooks.closes.empty());
    ExpectNothingLoaded();
    EXPECT_EQ(LoadStage("data\\stg4\\B.stg4_420", 0, &g_KeepStage), 0);
    ExpectOneBox("ステージファイル data\\stg4\\B.stg4_420 の読み込みに失敗しました！");
}

TEST_F(StageLoadTest, ANameLongerThanAPathIsNeverCutToAnotherName)
{
    // A playable stage whose path is exactly the longest a path can be, and a name that starts
    // with that path: cut to the limit it would name the stage.
    const std::string folder = dir.Path() + "\\data\\stg4\\";
    ASSERT_LT(folder.size(), 200u);
    const std::string longest = folder + std::string(PATH_MAX_CHARS - folder.size(), 'S');
    ASSERT_EQ(longest.size(), static_cast<size_t>(PATH_MAX_CHARS));
    cEdStage cut = PlayableStage("cut");
    WriteFileBytes(longest, FileAtVersion(cut, DATA_VERSION_CURRENT));  // a save's temporary name would be longer
    ASSERT_EQ(LoadStage(longest.c_str(), 0, nullptr), 1);  // the longest path itself loads
    g_PlayStage = cEdStage();
    g_PlayStage.m_strName = "before";

    const std::string tooLong = longest + ".stg4_420";
    EXPECT_EQ(LoadStage(tooLong.c_str(), 1, nullptr), 0);
    EXPECT_TRUE(hooks.boxes.empty());
    ExpectNothingLoaded();
    EXPECT_EQ(LoadStage(tooLong.c_str(), 0, nullptr), 0);
    ExpectOneBox("ステージファイル " + tooLong + " の読み込みに失敗しました！");
    ExpectNothingLoaded();
}

// The loader hooks, as a test binds them.
struct LOADERLOG {
    int nRuns = 0;
    int nStopChecks = 0;
    int nStopAfter = 1 << 30;  // checks answered "go on" before "stop"
    bool bGiveUp = false;
};
LOADERLOG* s_lpLog = nullptr;

int CountingRun(void (*lpProc)())
{
    s_lpLog->nRuns++;
    lpProc();
    return s_lpLog->bGiveUp ? 0 : 1;
}

bool StopAfter() { return ++s_lpLog->nStopChecks > s_lpLog->nStopAfter; }

TEST_F(StageLoadTest, TheLoaderRunsThroughItsHookAndStopsQuietly)
{
    SaveStage(PlayableStage("A"), kFile);
    LOADERLOG log;
    s_lpLog = &log;
    g_StageLoaderHooks.pfnRun = CountingRun;
    g_StageLoaderHooks.pfnShouldStop = StopAfter;

    ASSERT_EQ(LoadStage(kFile, 0, nullptr), 1);
    EXPECT_EQ(log.nRuns, 1);
    EXPECT_GE(log.nStopChecks, 2);  // before the procedure and before the file's first read

    struct CASE {
        const char* lpWhat;
        int nStopAfter;
        bool bGiveUp;
    };
    // Stopped before it starts, stopped at its first read, or given up by the caller (the
    // procedure read the whole stage, but the caller was told to quit meanwhile).
    const CASE cases[] = {{"before the procedure", 0, false}, {"at the first read", 1, false}, {"given up", 1 << 30, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        g_PlayStage = cEdStage();
        g_PlayStage.m_strName = "before";
        g_KeepStage.m_strName = "keep";
        log = LOADERLOG();
        log.nStopAfter = c.nStopAfter;
        log.bGiveUp = c.bGiveUp;
        EXPECT_EQ(LoadStage(kFile, 0, &g_KeepStage), 0);
        EXPECT_EQ(log.nRuns, 1);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_TRUE(hooks.closes.empty());
        EXPECT_EQ(g_KeepStage.m_strName, "keep");
        if (!c.bGiveUp) ExpectNothingLoaded();
    }
    s_lpLog = nullptr;
}

}  // namespace
