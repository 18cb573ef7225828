// Opening stages and the stage palette files from the stage editor: the question before a
// modified stage is dropped, the dialogs, and files that do not load.
#include "editor/shell/stage_files.h"

#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/record/data_file.h"
#include "model/record/version.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <filesystem>

namespace {

// Both stage paths match the pattern *.stg4_* that the open dialog is expected to offer, though
// their endings differ.
const char kOpen[] = "data\\stg4\\open.stg4_420";
const char kOtherStage[] = "data\\stg4\\other.stg4_419";
const char kPalette[] = "data\\plt4\\p.plt4";

// The code under test works on the globals g_EdStage and g_StageEditState, so the fixture puts
// them into a known state before each test and back to defaults afterwards. Table-driven tests
// also call TearDown and SetUp by hand for each row; the pairs still balance, since the
// framework's own SetUp comes before the loop and its own TearDown after it.
class StageFilesTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        FreshDataFolder();
        ASSERT_TRUE(FolderCreate("data\\plt4"));
        cEdStage other;
        other.SetDefault();
        // The size 40 x 20 identifies this stage after a load:
        // TheOpenedStageIsKeptUnderItsRelativePath checks the width 40, other tests the name
        // "other".
        other.SetSize(40, 20, 0, 0);
        other.m_strName = "other";
        other.m_nUndoCount = 5;
        ASSERT_EQ(other.Save(kOtherStage), 1);

        g_EdStage.SetDefault();
        g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)] = Player();
        g_EdStage.m_strName = "open";
        ASSERT_EQ(g_EdStage.Save(kOpen), 1);
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kOpen;
        g_StageEditState.m_bStageOpen = 1;
        // The flag is raised although the stage was saved just above, so that a test starts at the
        // question about saving; tests that want no question clear it first.
        g_StageEditState.m_bStageModified = 1;
        // With a limit of 3 and one step pushed, a test can tell an untouched history (one step)
        // from one emptied by a load (no steps, but three slots again).
        s_nUndoLimit = 3;
        RearmUndo();
        g_StageEditState.PushUndoStep(UNDO_ALL, g_EdStage, false);
    }
    void TearDown() override
    {
        // One test replaces this hook with a recording lambda. The pointer outlives the test, so
        // without this line later tests would go on calling that lambda.
        g_pfnLoadStageFile = LoadStageFileHere;
        g_StageEditState.ClearUndo();
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }
};

// Each row fixes the answer to the question and the file chosen, then checks how far OpenStage
// got: the number of boxes, the number of dialogs, the stage in memory and the stage file on disk.
TEST_F(StageFilesTest, OpenAsksAboutTheModifiedStageFirst)
{
    struct CASE {
        const char* lpWhat;
        int32_t bModified;
        int nAnswer;  // of the question
        const char* lpChosen;
        int nResult;
        size_t nDialogs;
        const char* lpStageAfter;
    };
    const CASE cases[] = {
        {"unmodified: no question", 0, BOX_ANSWER_CANCEL, kOtherStage, 1, 1, "other"},
        {"cancel keeps the stage", 1, BOX_ANSWER_CANCEL, kOtherStage, 0, 0, "edited"},
        {"no: dropped", 1, BOX_ANSWER_NO, kOtherStage, 1, 1, "other"},
        {"yes: saved first", 1, BOX_ANSWER_YES, kOtherStage, 1, 1, "other"},
        {"the dialog cancelled", 1, BOX_ANSWER_NO, "", 0, 1, "edited"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // A row can replace the open stage or overwrite its file, so the folder and the globals
        // are rebuilt; otherwise the row that answers Yes would leave "edited" on disk for the
        // next one.
        TearDown();
        SetUp();
        g_StageEditState.m_bStageModified = c.bModified;
        // Memory now says "edited" while the file still says "open". That difference shows later
        // whether the stage was saved, kept or replaced.
        g_EdStage.m_strName = "edited";
        cFileChoiceRecorder files;
        files.answers = {c.lpChosen};
        cHookRecorder hooks;
        hooks.nBoxAnswer = c.nAnswer;
        EXPECT_EQ(OpenStage(nullptr), c.nResult);
        ASSERT_EQ(hooks.boxes.size(), c.bModified ? 1u : 0u);
        if (c.bModified) {
            EXPECT_EQ(hooks.boxes[0].text, "ステージが変更された可能性があります。\n保存しますか？");
        }
        // The cancel row expects no dialog at all, which proves that the question comes before the
        // file choice and that Cancel ends the whole command.
        ASSERT_EQ(files.asked.size(), c.nDialogs);
        if (c.nDialogs) {
            EXPECT_FALSE(files.asked[0].bSave);
            EXPECT_EQ(files.asked[0].folder, "data\\stg4");
            EXPECT_EQ(files.asked[0].title, "読み込むファイルの選択");
            EXPECT_EQ(files.asked[0].description, "StageFile ( *.stg4_* )");
            EXPECT_EQ(files.asked[0].pattern, "*.stg4_*");
        }
        EXPECT_EQ(g_EdStage.m_strName, c.lpStageAfter);
        EXPECT_EQ(g_StageEditState.m_strStagePath, c.nResult ? kOtherStage : kOpen);
        EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
        // The answer Yes wrote the open stage before it was replaced.
        cEdStage saved;
        ASSERT_EQ(saved.Load(kOpen), 1);
        // The condition groups as (answer is Yes and modified) ? "edited" : "open", so just the
        // row "yes: saved first" expects the new name on disk. After No the file must still read
        // "open".
        EXPECT_EQ(saved.m_strName, c.nAnswer == BOX_ANSWER_YES && c.bModified ? "edited" : "open");
        // Nothing happened to undo unless a file was chosen.
        if (!c.nResult) {
            // The one step is the one SetUp pushed. Cancelling must leave the history alone,
            // unlike a failed load, which empties it.
            EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
            EXPECT_EQ(g_StageEditState.m_bStageModified, c.bModified);
        }
    }
}

// A file that does not load: one message, which names the file and the reason, and the stage
// that was open stays with its path and flags; undo works again (its history went to the load).
TEST_F(StageFilesTest, AFileThatDoesNotLoadKeepsTheOpenStageWithOneMessage)
{
    // The bad files are made from a valid one by changing a single thing, so each failure has one
    // cause. The data version sits at byte 0 and the width at byte 8.
    const std::string sound = ReadFileBytes(kOpen);
    std::string newer = sound;
    // One above the current version is the nearest value that must be refused.
    PutI32(newer, 0, DATA_VERSION_CURRENT + 1);
    std::string zeroWidth = sound;
    PutI32(zeroWidth, 8, 0);
    // Two kinds of message are expected: this first line followed by a reason, or the complete
    // text below, which says that the file is damaged and that no backup exists to restore it
    // from.
    const std::string failed = "ステージファイル data\\stg4\\bad.stg4_420 の読み込みに失敗しました！\n";
    const std::string damaged = "ステージファイル data\\stg4\\bad.stg4_420 は破損しています。\n"
                                "バックアップファイルがないため、復旧できません。";
    struct CASE {
        const char* lpWhat;
        std::string bytes;  // none: the file is missing
        std::string box;
    };
    const CASE cases[] = {
        // The repair's message says it all; neither the reader (a head of a newer version) nor the
        // loader adds one.
        {"not a stage", "not a stage", damaged},
        {"cut short", sound.substr(0, sound.size() / 2), damaged},
        {"a newer data version", newer, failed + "新しいバージョンのプログラムで保存されたファイルです"},
        {"width 0", zeroWidth, failed + "ステージの大きさが不正です"},
        {"missing", "", failed + "ファイルを開けません"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        // Empty bytes mean that no file is written. The "missing" row runs last, after four rows
        // wrote this same path, so it depends on the folder having been rebuilt.
        if (!c.bytes.empty()) WriteFileBytes("data\\stg4\\bad.stg4_420", c.bytes);
        // Clearing the stage flag keeps the save question away, so the single box counted below
        // must be the error. Both flags now differ from each other, and a load that swapped or
        // reset them would show.
        g_StageEditState.m_bStageModified = 0;
        g_StageEditState.m_bPaletteModified = 1;
        // This block exists in memory but not in the file at kOpen. Finding it after the failure
        // proves that the open stage itself was kept or put back, not read again from disk.
        g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 4)] = Entry<cEdBlock>(9, "placed");
        cFileChoiceRecorder files;
        files.answers = {"data\\stg4\\bad.stg4_420"};
        cHookRecorder hooks;
        EXPECT_EQ(OpenStage(nullptr), 0);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, c.box);
        EXPECT_EQ(hooks.boxes[0].caption, "エラー");
        EXPECT_TRUE(hooks.closes.empty());
        // For the "missing" row this compares with an empty string, so the failed load must not
        // have created a file either.
        EXPECT_EQ(ReadFileBytes("data\\stg4\\bad.stg4_420"), c.bytes) << "the file is left as it is";
        EXPECT_EQ(g_EdStage.m_strName, "open");
        EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 4)].m_strName, "placed");
        EXPECT_EQ(g_StageEditState.m_strStagePath, kOpen);
        EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
        EXPECT_EQ(g_StageEditState.m_bPaletteModified, 1);
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
        // Three slots match the limit set in SetUp: the old step is gone, but new steps can be
        // recorded.
        EXPECT_EQ(g_StageEditState.m_vUndoBlock.size(), 3u);
    }
}

// The chosen path is kept relative to the project folder, and the busy notice stands while the
// stage loads.
TEST_F(StageFilesTest, TheOpenedStageIsKeptUnderItsRelativePath)
{
    // The list is static because the lambdas below capture nothing and could not reach a local
    // variable. It is cleared first because it would keep its entries if the test ran again in the
    // same process.
    static std::vector<std::string> s_seen;
    s_seen.clear();
    g_pfnShowBusy = [](const char* lpMessage, const char* lpCaption) {
        s_seen.push_back(std::string(lpMessage) + "|" + lpCaption);
    };
    g_pfnCloseBusy = []() { s_seen.push_back("closed"); };
    g_pfnLoadStageFile = [](const char* lpPath) {
        s_seen.push_back(std::string("load ") + lpPath);
        // The wrapper notes the call and then runs the real loader, so the stage really changes
        // and the width can be checked below.
        return LoadStageFileHere(lpPath);
    };
    g_StageEditState.m_bStageModified = 0;
    cFileChoiceRecorder files;
    files.answers = {std::string(".\\") + kOtherStage};
    EXPECT_EQ(OpenStage(nullptr), 1);
    // TearDown puts back just the load hook, so the two notice hooks have to be reset here.
    g_pfnShowBusy = nullptr;
    g_pfnCloseBusy = nullptr;
    // The order matters as much as the texts: the notice appears, the load runs, the notice
    // closes. The loader receives the path as it was chosen, with its leading dot.
    EXPECT_EQ(s_seen, (std::vector<std::string>{"ステージを読み込んでいます...|ステージの読み込み",
                                                std::string("load .\\") + kOtherStage, "closed"}));
    EXPECT_EQ(g_EdStage.m_nWidth, 40);
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
}

// A stage palette saved and loaded back: the three lists return, and the placed cells that
// inherit from the stage palette follow them.
TEST_F(StageFilesTest, StagePalettesRoundTrip)
{
    g_EdStage.m_vPalBlock.push_back(Entry<cEdBlock>(3, "saved block"));
    g_EdStage.m_vPalChara.push_back(Entry<cEdChara>(4, "saved chara"));
    g_EdStage.m_vPalItem.push_back(Entry<cEdItem>(5, "saved item"));
    const cEdStage saved = g_EdStage;
    cFileChoiceRecorder files;
    // The answers are used up in call order: the save, the load, then one cancelled dialog for
    // each of the two.
    files.answers = {kPalette, kPalette, "", ""};
    cHookRecorder hooks;
    EXPECT_EQ(SaveStagePalette(nullptr), 1);
    ASSERT_TRUE(FileExists(kPalette));

    const int32_t nBlock = g_EdStage.m_vPalBlock.Count() - 1;
    // One list gets a changed entry and another loses one, so the load has to restore contents as
    // well as lengths.
    g_EdStage.m_vPalBlock[nBlock].m_strName = "changed";
    g_EdStage.m_vPalChara.pop_back();
    cEdBlock heir = Entry<cEdBlock>(7, "heir");
    heir.m_nInheritSrc = INHERIT_STAGE;
    // The parent is an index into the block palette, here the last entry, pushed at the start of
    // the test. The cell's own name is "heir" and its parent's is "changed" at this point, so
    // "saved block" can reach the cell only from the loaded palette.
    heir.m_nParent = static_cast<int16_t>(nBlock);
    heir.m_bbInherit[0] = 1;  // the name
    g_EdStage.m_vBlock[g_EdStage.CellIndex(1, 1)] = heir;
    EXPECT_EQ(LoadStagePalette(nullptr), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_TRUE(g_EdStage.m_vPalBlock == saved.m_vPalBlock);
    EXPECT_TRUE(g_EdStage.m_vPalChara == saved.m_vPalChara);
    EXPECT_TRUE(g_EdStage.m_vPalItem == saved.m_vPalItem);
    EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(1, 1)].m_strName, "saved block");
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);

    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_TRUE(files.asked[0].bSave);
    // Folders are compared exactly: the save dialog is given a trailing backslash, the load dialog
    // is not.
    EXPECT_EQ(files.asked[0].folder, "data\\plt4\\");
    EXPECT_EQ(files.asked[0].title, "保存先のファイルの選択");
    EXPECT_EQ(files.asked[0].description, "StagePaletteFile ( *.plt4 )");
    EXPECT_EQ(files.asked[0].pattern, "*.plt4");
    EXPECT_EQ(files.asked[0].defExt, "plt4");
    EXPECT_FALSE(files.asked[1].bSave);
    EXPECT_EQ(files.asked[1].folder, "data\\plt4");
    EXPECT_EQ(files.asked[1].title, "読み込むファイルの選択");

    // Both cancelled: nothing.
    EXPECT_EQ(SaveStagePalette(nullptr), 0);
    EXPECT_EQ(LoadStagePalette(nullptr), 0);
    EXPECT_TRUE(hooks.boxes.empty());
}

// A damaged palette file and a palette that cannot be written: a message each, nothing changed,
// the Editor running.
TEST_F(StageFilesTest, PaletteFilesThatFail)
{
    g_EdStage.m_vPalBlock.push_back(Entry<cEdBlock>(3, "kept"));
    // The palette is written straight from the stage, without a dialog, so both scripted answers
    // remain for the calls under test.
    ASSERT_EQ(g_EdStage.SavePalette(kPalette), 1);
    const std::string bytes = ReadFileBytes(kPalette);
    WriteFileBytes(kPalette, bytes.substr(0, bytes.size() / 2));
    const cEdStage before = g_EdStage;
    cFileChoiceRecorder files;
    // The first answer leads the load to the file cut in half, the second sends the save into a
    // folder that does not exist.
    files.answers = {kPalette, "data\\no such folder\\q.plt4"};
    cHookRecorder hooks;
    EXPECT_EQ(LoadStagePalette(nullptr), 0);
    EXPECT_EQ(SaveStagePalette(nullptr), 0);
    ASSERT_EQ(hooks.boxes.size(), 2u);
    EXPECT_EQ(hooks.boxes[0].text, "ステージパレットファイル data\\plt4\\p.plt4 の読み込みに失敗しました！");
    EXPECT_EQ(hooks.boxes[1].text, "ステージパレットファイル data\\no such folder\\q.plt4 の保存に失敗しました！");
    EXPECT_TRUE(hooks.closes.empty());
    EXPECT_TRUE(g_EdStage.m_vPalBlock == before.m_vPalBlock);
    // The 1 comes from SetUp; two failed calls must not clear it.
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
}

}  // namespace
