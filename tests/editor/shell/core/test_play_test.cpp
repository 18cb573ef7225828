// The test play's checks, saves and launch: one message for every stop, the guard after each, and
// what reaches the disk and the Game's command line.
#include "editor/shell/test_play.h"

#include "editor/shell/file_choice.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/record/data_file.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <functional>

namespace {

// A stage saved once under a name with a blank; the Game run through a recorder.
const char kStagePath[] = "data\\stg4\\my stage.stg4_420";
// The same name with an extension that ends in 419 instead of 420. Setting it as the stage path
// sends the save through the save dialog.
const char kOldStagePath[] = "data\\stg4\\my stage.stg4_419";
// The two handles differ so that the checks can tell a message box owned by the editor from one
// owned by the frame.
void* const kEditor = reinterpret_cast<void*>(static_cast<uintptr_t>(0x51));
void* const kFrame = reinterpret_cast<void*>(static_cast<uintptr_t>(0xF1));

// One call of the launch hook. bParameters keeps a null parameter pointer apart from an empty
// string, since both leave parameters empty.
struct LAUNCH {
    void* hFrame;
    std::string program;
    bool bParameters;
    std::string parameters;
};

// Puts recording hooks in place of the Game's lookup and launch. What they read and write is
// static because the hook lambdas capture nothing.
class TestPlayTest : public StageFolderTest {
protected:
    // The table tests call TearDown and SetUp again for each case, so whatever a case changes has
    // to be put back by one of the two.
    void SetUp() override
    {
        StageFolderTest::SetUp();
        FreshDataFolder();
        g_EdStage.SetDefault();
        // A stage test play stops with TESTPLAY_NO_PLAYER without this character; the "no player"
        // case clears this very cell.
        g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)] = Player();
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kStagePath;
        g_StageEditState.m_bStageOpen = 1;
        // Both flags start at 1, so a save shows as a drop to 0 and a stop before the save leaves
        // them alone.
        g_StageEditState.m_bStageModified = 1;
        g_StageEditState.m_bPaletteModified = 1;
        // The end of a test play arms undo anew with this limit: TheEndRearmsUndoOnce finds three
        // blocks again.
        s_nUndoLimit = 3;
        g_StageEditState.SetupUndo(s_nUndoLimit, g_EdStage.m_nPitch, g_EdStage.m_nHeight);
        // With one step on record, a count of 1 afterwards means that undo was kept and 0 that it
        // was dropped.
        g_StageEditState.PushUndoStep(UNDO_ALL, g_EdStage, false);
        s_bTestPlayRunning = 0;
        s_program = "Game.exe";
        // A result that counts as started; the failing cases use 32 and 0.
        s_nLaunchResult = 42;
        s_launches.clear();
        g_TestPlayHooks.pfnFindGame = []() { return s_program; };
        g_TestPlayHooks.pfnLaunch = [](void* hFrame, const char* lpProgram, const char* lpParameters) {
            // The texts are copied during the call, so the record does not depend on the caller's
            // buffers. A null parameter pointer becomes "" because a std::string cannot be built
            // from null.
            s_launches.push_back({hFrame, lpProgram, lpParameters != nullptr, lpParameters ? lpParameters : ""});
            return s_nLaunchResult;
        };
    }
    void TearDown() override
    {
        g_TestPlayHooks = DefaultTestPlayHooks();
        // SetUp leaves g_FileChoice alone, so a pfnSave installed by one case would otherwise
        // answer the dialog of the next.
        g_FileChoice = NoFileChoice();
        s_bTestPlayRunning = 0;
        g_StageEditState.ClearUndo();
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }

    // Looks only at whether the file exists, so the data folder must hold no stage file when a
    // case starts. The same goes for the palette below.
    static bool StageWritten() { return FileExists(kStagePath); }
    static bool PaletteWritten() { return FileExists(COMMON_PALETTE_PATH); }

    static std::string s_program;
    static intptr_t s_nLaunchResult;
    static std::vector<LAUNCH> s_launches;
};
std::string TestPlayTest::s_program;
intptr_t TestPlayTest::s_nLaunchResult = 0;
std::vector<LAUNCH> TestPlayTest::s_launches;

// Every stop: its one message, the guard after it; nothing saved, nothing started, undo kept,
// except the failed launch, which comes after the saves.
TEST_F(TestPlayTest, EveryStopShowsOneMessageAndSetsTheGuard)
{
    // One stop: arrange spoils a single thing in the state SetUp made, and the other fields are
    // what TestPlay must leave behind.
    struct CASE {
        const char* lpWhat;
        std::function<void()> arrange;
        int32_t nKind;
        int nResult;
        const char* lpText;
        void* hOwner;
        int32_t nGuardAfter;
        bool bSaved;
    };
    // The box's owner changes with the stop: none for the program, guard and path checks and the
    // cancelled save, the editor for the missing player, the frame for the failed launch.
    const CASE cases[] = {
        {"no program", [] { s_program.clear(); }, TESTPLAY_STAGE, TESTPLAY_NO_PROGRAM,
         "ゲームプログラムが見つかりません！", nullptr, 0, false},
        {"no program, whole game", [] { s_program.clear(); }, TESTPLAY_GAME, TESTPLAY_NO_PROGRAM,
         "ゲームプログラムが見つかりません！", nullptr, 0, false},
        {"running already", [] { s_bTestPlayRunning = 1; }, TESTPLAY_STAGE, TESTPLAY_RUNNING,
         "二重起動はできません！", nullptr, 1, false},
        {"running already, whole game", [] { s_bTestPlayRunning = 1; }, TESTPLAY_GAME, TESTPLAY_RUNNING,
         "二重起動はできません！", nullptr, 1, false},
        {"never saved", [] { g_StageEditState.m_strStagePath.clear(); }, TESTPLAY_STAGE, TESTPLAY_NO_PATH,
         "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！", nullptr, 0,
         false},
        {"never saved, whole game", [] { g_StageEditState.m_strStagePath.clear(); }, TESTPLAY_GAME,
         TESTPLAY_NO_PATH,
         "ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！", nullptr, 0,
         false},
        {"no player", [] { g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)].ClearCell(); }, TESTPLAY_STAGE,
         TESTPLAY_NO_PLAYER, "プレイヤーが配置されていません！", kEditor, 0, false},
        {"save dialog cancelled", [] { g_StageEditState.m_strStagePath = kOldStagePath; }, TESTPLAY_STAGE,
         TESTPLAY_NOT_SAVED, "ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！", nullptr, 0,
         false},
        {"launch result 32", [] { s_nLaunchResult = 32; }, TESTPLAY_STAGE, TESTPLAY_LAUNCH_FAILED,
         "ゲームプログラムが呼び出せません！", kFrame, 0, true},
        {"launch result 0, whole game", [] { s_nLaunchResult = 0; }, TESTPLAY_GAME, TESTPLAY_LAUNCH_FAILED,
         "ゲームプログラムが呼び出せません！", kFrame, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // The test framework has already run SetUp once, so each round first undoes the previous
        // one. The framework's own TearDown then closes the last round.
        TearDown();
        SetUp();
        c.arrange();
        // Made anew in each round, so that boxes holds the messages of this case alone.
        cHookRecorder hooks;
        EXPECT_EQ(TestPlay(c.nKind, kEditor, kFrame), c.nResult);
        // Has to end the test on failure, because the lines below read boxes[0].
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, c.lpText);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_EQ(hooks.boxes[0].uType, static_cast<unsigned>(BOX_OK));
        EXPECT_EQ(hooks.boxes[0].hOwner, c.hOwner);
        EXPECT_EQ(s_bTestPlayRunning, c.nGuardAfter);
        EXPECT_EQ(StageWritten(), c.bSaved);
        EXPECT_EQ(PaletteWritten(), c.bSaved);
        EXPECT_EQ(g_StageEditState.m_bStageModified, c.bSaved ? 0 : 1);
        EXPECT_EQ(g_StageEditState.m_bPaletteModified, c.bSaved ? 0 : 1);
        // The step survives even a failed launch: undo is dropped when the Game has started, not
        // when the files are saved.
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
        // A failed launch was still tried once; the other stops never reach the hook.
        EXPECT_EQ(s_launches.size(), c.nResult == TESTPLAY_LAUNCH_FAILED ? 1u : 0u);
    }
}

TEST_F(TestPlayTest, TheOpenStageIsSavedAndReachesTheGameWhole)
{
    cHookRecorder hooks;
    EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_STARTED);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(s_bTestPlayRunning, 1);
    // The file must match byte for byte what StageFile makes of the stage in memory.
    EXPECT_TRUE(ReadFileBytes(kStagePath) == StageFile(g_EdStage));
    EXPECT_TRUE(PaletteWritten());
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_EQ(g_StageEditState.m_bPaletteModified, 0);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
    // The blocks themselves go, not just the step count, so undo has to be set up again after the
    // end.
    EXPECT_TRUE(g_StageEditState.m_vUndoBlock.empty());
    ASSERT_EQ(s_launches.size(), 1u);
    EXPECT_EQ(s_launches[0].hFrame, kFrame);
    EXPECT_EQ(s_launches[0].program, "Game.exe");
    EXPECT_TRUE(s_launches[0].bParameters);
    EXPECT_EQ(s_launches[0].parameters, kStagePath);  // unquoted, blank and all
    // A second start while it runs.
    EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_RUNNING);
    EXPECT_EQ(s_launches.size(), 1u);
    EXPECT_EQ(s_bTestPlayRunning, 1);
}

TEST_F(TestPlayTest, TheWholeGameSavesAnOpenStageButPassesNoPath)
{
    // With a stage open, both files are written and undo is dropped. With none open, nothing is
    // written and the one step stays, yet the Game starts all the same.
    for (int32_t bOpen : {1, 0}) {
        SCOPED_TRACE(bOpen);
        TearDown();
        SetUp();
        g_StageEditState.m_bStageOpen = bOpen;
        cHookRecorder hooks;
        EXPECT_EQ(TestPlay(TESTPLAY_GAME, kEditor, kFrame), TESTPLAY_STARTED);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(s_bTestPlayRunning, 1);
        EXPECT_EQ(StageWritten(), bOpen != 0);
        EXPECT_EQ(PaletteWritten(), bOpen != 0);
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, bOpen ? 0 : 1);
        ASSERT_EQ(s_launches.size(), 1u);
        // The hook got a null pointer here, not an empty string.
        EXPECT_FALSE(s_launches[0].bParameters);
    }
}

// An unmodified stage is not written again; a stage of another version goes through the save
// dialog, whose new path the Game gets.
TEST_F(TestPlayTest, SavesOnlyWhatNeedsIt)
{
    // Only the stage's flag is cleared. The palette's is still 1, which shows that each file is
    // saved by its own flag.
    g_StageEditState.m_bStageModified = 0;
    EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_STARTED);
    EXPECT_FALSE(StageWritten());
    EXPECT_TRUE(PaletteWritten());

    TearDown();
    SetUp();
    g_StageEditState.m_strStagePath = kOldStagePath;
    // Returns 1 and leaves path as it was proposed, like a user who accepts the suggested name.
    g_FileChoice.pfnSave = [](void*, const FILECHOICE&, std::string& path) {
        EXPECT_EQ(path, kStagePath);  // the same name in the current version is proposed
        return 1;
    };
    cHookRecorder hooks;
    EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_STARTED);
    EXPECT_TRUE(hooks.boxes.empty());
    ASSERT_EQ(s_launches.size(), 1u);
    EXPECT_EQ(s_launches[0].parameters, kStagePath);
    EXPECT_TRUE(ReadFileBytes(kStagePath) == StageFile(g_EdStage));
    // The chosen path also replaces the old one in the edit state.
    EXPECT_EQ(g_StageEditState.m_strStagePath, kStagePath);
}

// A save that fails stops the test play with the save's own message alone: guard cleared, the
// Game not started, undo kept, and only what was written marked saved.
TEST_F(TestPlayTest, AFailedSaveStopsWithItsOwnMessage)
{
    struct CASE {
        const char* lpWhat;
        std::function<void()> arrange;
        int nResult;
        size_t nBoxes;
        bool bStageSaved;
    };
    // A folder standing at the temporary file's path makes the write fail. In the palette case the
    // stage has been written by then, so its flag is 0 while the palette's stays 1.
    const CASE cases[] = {
        {"stage write", [] { ASSERT_TRUE(FolderCreate(TempSavePath(kStagePath).c_str())); }, TESTPLAY_SAVE_FAILED, 1,
         false},
        {"save dialog write",
         [] {
             g_StageEditState.m_strStagePath = kOldStagePath;
             g_FileChoice.pfnSave = [](void*, const FILECHOICE&, std::string&) { return 1; };
             // Blocks the path the dialog proposes, not the old one, because the save goes to the
             // proposed name.
             ASSERT_TRUE(FolderCreate(TempSavePath(kStagePath).c_str()));
         },
         TESTPLAY_SAVE_FAILED, 1, false},
        {"palette write", [] { ASSERT_TRUE(FolderCreate(TempSavePath(COMMON_PALETTE_PATH).c_str())); },
         TESTPLAY_PALETTE_FAILED, 1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        c.arrange();
        cHookRecorder hooks;
        EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), c.nResult);
        EXPECT_EQ(hooks.boxes.size(), c.nBoxes);
        EXPECT_EQ(s_bTestPlayRunning, 0);
        EXPECT_TRUE(s_launches.empty());
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
        EXPECT_EQ(g_StageEditState.m_bStageModified, c.bStageSaved ? 0 : 1);
        EXPECT_EQ(StageWritten(), c.bStageSaved);
        EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
        EXPECT_FALSE(PaletteWritten());
    }
}

// The end comes once, by the Game's notice or its process ending, whichever is first.
TEST_F(TestPlayTest, TheEndRearmsUndoOnce)
{
    ASSERT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_STARTED);
    ASSERT_TRUE(g_StageEditState.m_vUndoBlock.empty());
    EXPECT_TRUE(EndTestPlay());
    EXPECT_EQ(s_bTestPlayRunning, 0);
    // Three blocks, as s_nUndoLimit says, but no steps: the history from before the test play does
    // not come back.
    EXPECT_EQ(g_StageEditState.m_vUndoBlock.size(), 3u);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
    // A step pushed between the two ends makes a second arming visible, since that would bring the
    // count back to 0.
    g_StageEditState.PushUndoStep(UNDO_ALL, g_EdStage, false);
    EXPECT_FALSE(EndTestPlay());
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);  // the second end did not re-arm
    // A new test play starts after the end.
    EXPECT_EQ(TestPlay(TESTPLAY_STAGE, kEditor, kFrame), TESTPLAY_STARTED);
    EXPECT_EQ(s_launches.size(), 2u);

    // Without a stage path nothing is armed.
    EXPECT_TRUE(EndTestPlay());
    // The stage has to be closed as well as nameless: an open stage without a path stops even the
    // whole game with TESTPLAY_NO_PATH.
    g_StageEditState.m_bStageOpen = 0;
    g_StageEditState.m_strStagePath.clear();
    ASSERT_EQ(TestPlay(TESTPLAY_GAME, kEditor, kFrame), TESTPLAY_STARTED);
    // Starting the whole game with no stage open leaves undo alone, so the blocks are emptied by
    // hand; any found after the end would have been armed by it.
    g_StageEditState.ClearUndo();
    EXPECT_TRUE(EndTestPlay());
    EXPECT_TRUE(g_StageEditState.m_vUndoBlock.empty());
}

}  // namespace
