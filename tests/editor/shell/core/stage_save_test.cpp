// Saving the open stage in place through its copy in data\work\, and the save prompt at close.
#include "editor/shell/stage_save.h"

#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/record/data_file.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <filesystem>

namespace {

const char kPath[] = ".\\data\\stg4\\A.stg4_420";
const char kFile[] = "data\\stg4\\A.stg4_420";
const char kCopy[] = "data\\work\\A.stg4_420";

bool WorkFolderEmpty() { return std::filesystem::is_empty("data/work"); }

class StageSaveTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        g_EdStage.SetDefault();
        g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)] = Player();
        g_EdStage.m_strName = "before";
        ASSERT_EQ(g_EdStage.Save(kFile), 1);
        m_before = ReadFileBytes(kFile);
        g_EdStage.m_strName = "after";
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kPath;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_bStageModified = 1;
    }
    void TearDown() override
    {
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        StageFolderTest::TearDown();
    }
    std::string m_before;
};

TEST_F(StageSaveTest, InPlaceWritesThroughTheCopy)
{
    // A stale copy of an earlier cut-off save is replaced, and gone afterwards.
    WriteFileBytes(kCopy, "stale");
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    EXPECT_TRUE(hooks.boxes.empty());
    EXPECT_EQ(g_StageEditState.m_bStageModified, 0);
    EXPECT_TRUE(ReadFileBytes(kFile) == StageFile(g_EdStage));
    EXPECT_FALSE(ReadFileBytes(kFile) == m_before);
    EXPECT_TRUE(WorkFolderEmpty());
}

TEST_F(StageSaveTest, AnUnmodifiedStageIsNotWritten)
{
    g_StageEditState.m_bStageModified = 0;
    const auto time = std::filesystem::last_write_time("data/stg4/A.stg4_420");
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
    EXPECT_EQ(std::filesystem::last_write_time("data/stg4/A.stg4_420"), time);
}

// A write that fails leaves the previous file at its path, tells the author and keeps the stage
// modified, so that the exit still asks.
TEST_F(StageSaveTest, AFailedWriteRestoresThePreviousFile)
{
    ASSERT_TRUE(FolderCreate(TempSavePath(kFile).c_str()));  // the new file cannot be made
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 0);
    EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
    EXPECT_TRUE(WorkFolderEmpty());
    EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].caption, "エラー");
}

TEST_F(StageSaveTest, WhatAnInPlaceSaveDoesNotWrite)
{
    struct CASE {
        const char* lpName;
        const char* lpPath;
        int bInPlace;
    };
    const CASE cases[] = {
        {"no path", "", 1},
        {"an older version", ".\\data\\stg4\\A.stg4_300", 1},
        {"not in place", kPath, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        g_StageEditState.m_strStagePath = c.lpPath;
        g_StageEditState.m_bStageModified = 1;
        EXPECT_EQ(SaveStage(c.bInPlace, nullptr), 0);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
        EXPECT_TRUE(ReadFileBytes(kFile) == m_before);
        EXPECT_FALSE(FileExists("data\\stg4\\A.stg4_300"));
    }
}

// Without a player the author is warned and the stage is saved all the same; a second player is
// never saved.
TEST_F(StageSaveTest, PlayersOnSave)
{
    g_EdStage.m_vChara[g_EdStage.CellIndex(2, 3)].SetDefault();
    cHookRecorder hooks;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    EXPECT_EQ(hooks.boxes[0].text, "まだプレイヤーが配置されていないので遊ぶことはできません！");
    EXPECT_EQ(hooks.boxes[0].caption, "警告");
    EXPECT_TRUE(ReadFileBytes(kFile) == StageFile(g_EdStage));

    g_EdStage.m_vChara[g_EdStage.CellIndex(1, 1)] = Player();
    g_EdStage.m_vChara[g_EdStage.CellIndex(5, 1)] = Player();
    g_StageEditState.m_bStageModified = 1;
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    cEdStage saved;
    ASSERT_EQ(saved.Load(kFile), 1);
    int nPlayers = 0;
    for (const cEdChara& chara : saved.m_vChara) nPlayers += chara.m_nGraphic != 0 && chara.m_nControl == 0;
    EXPECT_EQ(nPlayers, 1);
}

TEST_F(StageSaveTest, ConfirmSaveAsksForTheStageThenThePalette)
{
    struct CASE {
        const char* lpName;
        int bStage, bPalette;
        int nAnswers[2];
        int nResult;
        size_t nBoxes;
        bool bStageSaved, bPaletteSaved;
    };
    const CASE cases[] = {
        {"nothing changed", 0, 0, {0, 0}, 1, 0, false, false},
        {"stage: yes", 1, 0, {BOX_ANSWER_YES, 0}, 1, 1, true, false},
        {"stage: no", 1, 0, {BOX_ANSWER_NO, 0}, 1, 1, false, false},
        {"stage: cancel", 1, 1, {BOX_ANSWER_CANCEL, 0}, 0, 1, false, false},
        {"palette: yes", 0, 1, {BOX_ANSWER_YES, 0}, 1, 1, false, true},
        {"both: no, then cancel", 1, 1, {BOX_ANSWER_NO, BOX_ANSWER_CANCEL}, 0, 2, false, false},
        {"both: yes, yes", 1, 1, {BOX_ANSWER_YES, BOX_ANSWER_YES}, 1, 2, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        ASSERT_EQ(g_EdStage.Save(kFile), 1);
        const std::string stageBefore = ReadFileBytes(kFile);
        std::filesystem::remove("data/CommonPalette.cplt4");
        g_EdStage.m_strName = std::string("changed ") + c.lpName;
        g_StageEditState.m_bStageModified = c.bStage;
        g_StageEditState.m_bPaletteModified = c.bPalette;
        cHookRecorder hooks;
        hooks.answers.assign(c.nAnswers, c.nAnswers + 2);
        hooks.nBoxAnswer = BOX_ANSWER_CANCEL;
        EXPECT_EQ(ConfirmSave(nullptr), c.nResult);
        ASSERT_EQ(hooks.boxes.size(), c.nBoxes);
        for (const cHookRecorder::BOX& box : hooks.boxes) {
            EXPECT_EQ(box.caption, "保存確認");
            EXPECT_EQ(box.uType, static_cast<unsigned>(BOX_YESNOCANCEL));
        }
        if (c.bStage && c.nBoxes > 0) {
            EXPECT_EQ(hooks.boxes[0].text, "ステージが変更された可能性があります。\n保存しますか？");
        }
        if (c.bPalette && c.nResult == 1) {
            EXPECT_EQ(hooks.boxes.back().text, "コモンパレットが変更された可能性があります。\n保存しますか？");
        }
        EXPECT_EQ(ReadFileBytes(kFile) != stageBefore, c.bStageSaved);
        EXPECT_EQ(FileExists("data\\CommonPalette.cplt4"), c.bPaletteSaved);
        EXPECT_EQ(g_StageEditState.m_bStageModified, c.bStage && !c.bStageSaved ? 1 : 0);
        EXPECT_EQ(g_StageEditState.m_bPaletteModified, c.bPalette && !c.bPaletteSaved ? 1 : 0);
    }
}

}  // namespace

namespace {

// The busy notice stands while the stage is written, and only then.
TEST_F(StageSaveTest, TheBusyNoticeStandsWhileTheStageIsWritten)
{
    static std::vector<std::string> s_seen;
    s_seen.clear();
    g_pfnShowBusy = [](const char* lpMessage, const char* lpCaption) {
        s_seen.push_back(std::string(lpMessage) + "|" + lpCaption + "|" +
                         (FileExists(kCopy) ? "copy" : "no copy"));
    };
    g_pfnCloseBusy = []() { s_seen.push_back(FileExists(kCopy) ? "closed with a copy" : "closed"); };
    EXPECT_EQ(SaveStage(1, nullptr), 1);
    g_StageEditState.m_bStageModified = 0;
    EXPECT_EQ(SaveStage(1, nullptr), 1);  // nothing to write: no notice
    g_pfnShowBusy = nullptr;
    g_pfnCloseBusy = nullptr;
    EXPECT_EQ(s_seen, (std::vector<std::string>{"ステージを保存しています...|ステージの保存|no copy", "closed"}));
}

}  // namespace
