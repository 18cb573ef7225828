// The Editor's stage load: the stage file read on a worker thread into the open stage while the
// calling thread drains its queue, the repair before it, the message of a failed load, and a
// load stopped by WM_QUIT, which the loading thread ends on its own.
#include "editor/shell/stage_load.h"
#include "base/fs.h"
#include "base/log/log.h"
#include "base/thread.h"
#include "model/record/version.h"
#include "model/stage/stage_recover.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/blocking_source.h"

#include <windows.h>

#include <atomic>
#include <filesystem>

namespace {

const char kStagePath[] = ".\\data\\stg4\\A.stg4_420";
const char kStageFile[] = "data\\stg4\\A.stg4_420";

class StageLoadTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        g_EdStage.SetDefault();
        g_EdStage.m_strName = "open";
    }
    void TearDown() override
    {
        editor_shell::g_pfnOpenStageSource = editor_shell::OpenStoppableFile;
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }
    static void SaveStage(const char* lpPath, const char* lpName)
    {
        cEdStage stage;
        stage.m_strName = lpName;
        stage.m_vChara[stage.CellIndex(3, 4)] = Player();
        ASSERT_EQ(stage.Save(lpPath), 1);
    }
    static bool QuitWaiting()
    {
        MSG msg;
        return PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
    }

};

TEST_F(StageLoadTest, AStageFileLoadsIntoTheOpenStage)
{
    SaveStage(kStageFile, "A");
    PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 0, 0);  // dropped, not dispatched
    EXPECT_EQ(editor_shell::LoadStage(kStagePath), 1);
    EXPECT_EQ(g_EdStage.m_strName, "A");
    EXPECT_EQ(g_EdStage.m_bLoaded, 1);
    EXPECT_EQ(g_EdStage.m_bRelativePath, 0);
    EXPECT_EQ(g_EdStage.m_strLoadPath, kStagePath);
    EXPECT_TRUE(g_EdStage.HasPlayer());
    EXPECT_TRUE(hooks.boxes.empty());
    MSG msg;
    EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 5, WM_USER + 5, PM_REMOVE));
}

TEST_F(StageLoadTest, ADamagedFileIsRepairedFromItsCopyBeforeTheLoad)
{
    SaveStage("data\\work\\A.stg4_420", "copy");
    SaveStage(kStageFile, "damaged");
    const std::string bytes = ReadFileBytes(kStageFile);
    WriteFileBytes(kStageFile, bytes.substr(0, bytes.size() - 10));
    EXPECT_EQ(editor_shell::LoadStage(kStagePath), 1);
    EXPECT_EQ(g_EdStage.m_strName, "copy");
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].caption, "ファイルの復旧");
}

// One message for a file that cannot be loaded, with the file and the reason: the loader's, or
// the repair's for a damaged file it cannot repair; the reader (on the loading thread) shows none.
TEST_F(StageLoadTest, AFileThatCannotBeLoadedIsReportedOnce)
{
    struct CASE {
        const char* lpWhat;
        std::string bytes;
        std::string box;
    };
    SaveStage(kStageFile, "A");
    const std::string sound = ReadFileBytes(kStageFile);
    std::string zeroWidth = sound;
    PutI32(zeroWidth, 8, 0);
    std::string zeroRate = sound;
    PutI32(zeroRate, 8 + 12 * 4, 0);
    std::string newer = sound;
    PutI32(newer, 0, DATA_VERSION_CURRENT + 1);
    const std::string failed = "ステージファイル .\\data\\stg4\\A.stg4_420 の読み込みに失敗しました！\n";
    const CASE cases[] = {
        {"width 0", zeroWidth, failed + "ステージの大きさが不正です"},
        {"frame rate 0", zeroRate, failed + "フレームレートが不正です"},
        {"a newer data version", newer, failed + "新しいバージョンのプログラムで保存されたファイルです"},
        {"missing", "", failed + "ファイルを開けません"},
        {"a head of a newer version and no end marker", "not a stage",
         "ステージファイル .\\data\\stg4\\A.stg4_420 は破損しています。\nバックアップファイルがないため、復旧できません。"},
    };
    for (const CASE& c : cases) {
        if (c.bytes.empty())
            std::filesystem::remove(std::filesystem::path("data/stg4/A.stg4_420"));
        else
            WriteFileBytes(kStageFile, c.bytes);
        hooks.boxes.clear();
        EXPECT_EQ(editor_shell::LoadStage(kStagePath), 0) << c.lpWhat;
        ASSERT_EQ(hooks.boxes.size(), 1u) << c.lpWhat;
        EXPECT_EQ(hooks.boxes[0].text, c.box) << c.lpWhat;
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(g_EdStage.m_strName, "open") << c.lpWhat;
        EXPECT_EQ(g_EdStage.m_bLoaded, 0);
    }
}

// The load's caller receives WM_QUIT while the file is read.
void PostQuitToCaller(DWORD nCaller) { PostThreadMessageA(nCaller, WM_QUIT, 0, 0); }

TEST_F(StageLoadTest, AQuitDuringTheLoadStopsTheThreadCooperatively)
{
    BLOCKINGREAD blocking;
    blocking.pfnOnRead = PostQuitToCaller;
    blocking.nCaller = GetCurrentThreadId();
    BlockingRead() = &blocking;
    editor_shell::g_pfnOpenStageSource = OpenBlockingSource;
    EXPECT_EQ(editor_shell::LoadStage(kStagePath), 0);
    BlockingRead() = nullptr;
    // The thread saw the request, gave up its read and ended on its own (its source was released
    // on the thread itself), before LoadStage returned.
    EXPECT_TRUE(blocking.bStopSeen);
    EXPECT_TRUE(blocking.bDestroyed);
    EXPECT_NE(blocking.nDestroyedOn.load(), GetCurrentThreadId());
    EXPECT_EQ(ReadFileBytes(report).find("ended by force"), std::string::npos);
    // No message, the stage as it was, and the quit is not posted again.
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(g_EdStage.m_strName, "open");
    EXPECT_EQ(g_EdStage.m_bLoaded, 0);
    EXPECT_FALSE(QuitWaiting());
}

// The file source of the loader gives up its reads once its thread is asked to stop.
struct STOPREAD {
    std::string path;
    std::atomic<bool> bRead{false};
    std::string reason;
};

unsigned __stdcall ReadAfterStopProc(void* lpParam)
{
    STOPREAD& job = *static_cast<STOPREAD*>(lpParam);
    while (!ThreadShouldQuit()) Sleep(1);
    std::unique_ptr<cByteSource> file = editor_shell::OpenStoppableFile(job.path.c_str());
    if (!file) return 0;
    int32_t nVersion = 0;
    job.bRead = file->ReadI32(nVersion);
    job.reason = file->FailReason();
    return 0;
}

TEST_F(StageLoadTest, TheFileSourceGivesUpWhenItsThreadIsAskedToStop)
{
    SaveStage(kStageFile, "A");
    std::unique_ptr<cByteSource> file = editor_shell::OpenStoppableFile(kStagePath);
    ASSERT_TRUE(file);
    int32_t nVersion = 0;
    EXPECT_TRUE(file->ReadI32(nVersion));
    EXPECT_EQ(nVersion, 420);
    EXPECT_FALSE(editor_shell::OpenStoppableFile("data\\stg4\\none.stg4_420"));

    STOPREAD job;
    job.path = kStagePath;
    cThread thread;
    ASSERT_EQ(thread.Start(ReadAfterStopProc, &job), 1);
    thread.Exit();
    EXPECT_FALSE(job.bRead);
    EXPECT_EQ(job.reason, "読み込みが中断されました");
}

}  // namespace
