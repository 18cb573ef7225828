// Saving a stage through the save dialog: the name it proposes, the file of the older version
// after a re-save in the current one, and what a cancelled or failed save leaves.
#include "editor/shell/stage_save.h"

#include "model/editor/stage_edit_state.h"
#include "model/palette/prj_option.h"
#include "model/record/data_file.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <filesystem>

namespace {

const char kOld[] = "data\\stg4\\a.stg4_419";
const char kNew[] = "data\\stg4\\a.stg4_420";
const char kOther[] = "data\\stg4\\b.stg4_420";
const char kKept[] = "data\\stg4\\old_ver\\a.stg4_419";

class StageSaveAsTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        FreshDataFolder();
        g_EdStage.SetDefault();
        g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)] = Player();
        g_EdStage.m_strName = "old version";
        ASSERT_EQ(g_EdStage.Save(kOld), 1);
        m_old = ReadFileBytes(kOld);
        g_EdStage.m_strName = "edited";
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kOld;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_bStageModified = 1;
        g_EdPrjOption.m_nOldStageMode = OLD_STAGE_MOVE;
    }
    void TearDown() override
    {
        g_EdPrjOption.SetDefault();
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }
    std::string m_old;
};

TEST_F(StageSaveAsTest, TheDialogProposesTheSameNameInTheCurrentVersion)
{
    cFileChoiceRecorder files;
    cHookRecorder hooks;
    EXPECT_EQ(TrySaveStage(1, nullptr), STAGE_SAVE_CANCELLED);
    ASSERT_EQ(files.asked.size(), 1u);
    const cFileChoiceRecorder::ASKED& asked = files.asked[0];
    EXPECT_TRUE(asked.bSave);
    EXPECT_EQ(asked.proposed, kNew);
    EXPECT_EQ(asked.folder, "data\\stg4\\");
    EXPECT_EQ(asked.title, "保存先のファイルの選択");
    EXPECT_EQ(asked.description, "StageFile ( *.stg4_420 )");
    EXPECT_EQ(asked.pattern, "*.stg4_420");
    EXPECT_EQ(asked.defExt, "stg4_420");
    // Cancelled: everything as it was.
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(g_StageEditState.m_strStagePath, kOld);
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    EXPECT_TRUE(ReadFileBytes(kOld) == m_old);
    EXPECT_FALSE(FileExists(kNew));

    // No path, or "save as" (not in place): no name proposed.
    for (const char* lpPath : {"", "data\\stg4\\c.stg4_420"}) {
        g_StageEditState.m_strStagePath = lpPath;
        EXPECT_EQ(SaveStage(*lpPath ? 0 : 1, nullptr), 0);
        EXPECT_EQ(files.asked.back().proposed, "");
    }
    EXPECT_EQ(files.asked.size(), 3u);
}

// The older version's file by the project option, and only when the stage was re-saved under its
// own name.
TEST_F(StageSaveAsTest, TheOlderVersionsFileIsMovedKeptOrDeleted)
{
    struct CASE {
        const char* lpWhat;
        int32_t nMode;
        const char* lpAnswer;
        bool bOldStays, bKept;
    };
    const CASE cases[] = {
        {"move", OLD_STAGE_MOVE, kNew, false, true},
        {"keep", OLD_STAGE_KEEP, kNew, true, false},
        {"delete", OLD_STAGE_DELETE, kNew, false, false},
        {"another name, delete", OLD_STAGE_DELETE, kOther, true, false},
        {"another name, move", OLD_STAGE_MOVE, kOther, true, false},
        // The old file itself chosen again: it is the file just written.
        {"the same file, delete", OLD_STAGE_DELETE, kOld, true, false},
        {"the same file, move", OLD_STAGE_MOVE, kOld, true, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        g_EdPrjOption.m_nOldStageMode = c.nMode;
        cFileChoiceRecorder files;
        files.answers = {c.lpAnswer};
        cHookRecorder hooks;
        EXPECT_EQ(TrySaveStage(1, nullptr), STAGE_SAVED);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(g_StageEditState.m_strStagePath, c.lpAnswer);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
        EXPECT_TRUE(ReadFileBytes(c.lpAnswer) == StageFile(g_EdStage));
        EXPECT_EQ(FileExists(kOld), c.bOldStays);
        EXPECT_EQ(FileExists(kKept), c.bKept);
        if (c.bKept) {
            EXPECT_TRUE(ReadFileBytes(kKept) == m_old);
        }
        if (c.bOldStays && std::string(c.lpAnswer) != kOld) {
            EXPECT_TRUE(ReadFileBytes(kOld) == m_old);
        }
    }
}

// A failed write changes no file: the older version's file is neither moved nor deleted.
TEST_F(StageSaveAsTest, AFailedWriteKeepsTheOldFileAndTheFlags)
{
    for (int32_t nMode : {OLD_STAGE_MOVE, OLD_STAGE_DELETE}) {
        SCOPED_TRACE(nMode);
        TearDown();
        SetUp();
        g_EdPrjOption.m_nOldStageMode = nMode;
        ASSERT_TRUE(FolderCreate(TempSavePath(kNew).c_str()));  // the new file cannot be made
        cFileChoiceRecorder files;
        files.answers = {kNew};
        cHookRecorder hooks;
        EXPECT_EQ(TrySaveStage(1, nullptr), STAGE_SAVE_FAILED);
        ASSERT_EQ(hooks.boxes.size(), 1u);
        EXPECT_EQ(hooks.boxes[0].text, "ステージファイル data\\stg4\\a.stg4_420 の保存に失敗しました！");
        EXPECT_TRUE(ReadFileBytes(kOld) == m_old);
        EXPECT_FALSE(FileExists(kKept));
        EXPECT_FALSE(FileExists(kNew));
        EXPECT_EQ(g_StageEditState.m_strStagePath, kOld);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    }
}

// A copy kept from an earlier upgrade is not overwritten; the file then stays where it is.
TEST_F(StageSaveAsTest, AnEarlierKeptCopyStays)
{
    ASSERT_TRUE(FolderCreate("data\\stg4\\old_ver"));
    WriteFileBytes(kKept, "earlier");
    cFileChoiceRecorder files;
    files.answers = {kNew};
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    EXPECT_EQ(ReadFileBytes(kKept), "earlier");
    EXPECT_TRUE(ReadFileBytes(kOld) == m_old);
    EXPECT_TRUE(FileExists(kNew));
}

}  // namespace
