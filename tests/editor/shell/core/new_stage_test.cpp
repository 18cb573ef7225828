// The new stage: the template's newest version or the built-in stage, the four stage palette
// choices, and what happens when the template or the stage palette file cannot be read (nothing
// of the open stage changes).
#include "editor/shell/new_stage.h"

#include "base/fs.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "tests/model/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

const char kOpenStage[] = "data\\stg4\\open.stg4_420";
const char kTemplateOld[] = "data\\stg4\\tmpl.stg4_123";
const char kTemplateNew[] = "data\\stg4\\tmpl.stg4_420";
const char kStagePalette[] = "data\\plt4\\p.plt4";

std::vector<std::string> s_busy;

class NewStageTest : public StageFolderTest {
protected:
    void SetUp() override
    {
        StageFolderTest::SetUp();
        ASSERT_TRUE(FolderCreate("data\\plt4"));
        ASSERT_TRUE(FolderCreate("e_data"));
        g_EditConfig = cEditConfig();
        s_busy.clear();
        g_pfnShowBusy = [](const char* lpMessage, const char* lpCaption) {
            s_busy.push_back(std::string(lpMessage) + "|" + lpCaption);
        };
        g_pfnCloseBusy = []() { s_busy.push_back("closed"); };

        // The common palette: 30 blocks, 3 characters, 4 items, named after their place.
        ResetEntries(g_EdCommonPalette.m_vBlock, 30);
        ResetEntries(g_EdCommonPalette.m_vChara, 3);
        ResetEntries(g_EdCommonPalette.m_vItem, 4);
        for (int32_t i = 0; i < 30; i++) g_EdCommonPalette.m_vBlock[i] = Entry<cEdBlock>(i + 1, "c" + std::to_string(i));
        for (int32_t i = 0; i < 3; i++) g_EdCommonPalette.m_vChara[i] = Enemy(i + 1);
        for (int32_t i = 0; i < 4; i++) g_EdCommonPalette.m_vItem[i] = Entry<cEdItem>(i + 1, "i" + std::to_string(i));
        // New stage palette entries inherit their name (group 0) from the common palette.
        for (int32_t k = 0; k < 3; k++) {
            g_EdPrjOption.m_nSrcStage[k] = INHERIT_COMMON;
            g_EdPrjOption.m_bbInheritStage[k][0] = 1;
        }

        // The template in two versions; the newer has five stage blocks and a placed block that
        // inherits the name of stage block 1.
        cEdStage old;
        old.SetDefault();
        old.m_strName = "version 123";
        ASSERT_EQ(old.Save(kTemplateOld), 1);
        cEdStage templ;
        templ.SetDefault();
        templ.SetSize(30, 20, 0, 0);
        templ.m_strName = "version 420";
        templ.m_nUndoCount = 4;
        ResetEntries(templ.m_vPalBlock, 5);
        templ.m_vPalBlock[1] = Entry<cEdBlock>(3, "template block");
        cEdBlock heir = Entry<cEdBlock>(9, "template block");
        heir.m_nInheritSrc = INHERIT_STAGE;
        heir.m_nParent = 1;
        heir.m_bbInherit[0] = 1;
        templ.m_vBlock[templ.CellIndex(2, 2)] = heir;
        ASSERT_EQ(templ.Save(kTemplateNew), 1);

        // A stage palette file of four blocks.
        cEdStage palette;
        palette.SetDefault();
        ResetEntries(palette.m_vPalBlock, 4);
        palette.m_vPalBlock[1] = Entry<cEdBlock>(5, "file block");
        ASSERT_EQ(palette.SavePalette(kStagePalette), 1);

        // The open stage: edited, with a path and one undo step.
        g_EdStage.SetDefault();
        g_EdStage.m_strName = "open";
        g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 4)] = Entry<cEdBlock>(9, "placed");
        ASSERT_EQ(g_EdStage.Save(kOpenStage), 1);
        g_StageEditState.Reset();
        g_StageEditState.m_strStagePath = kOpenStage;
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_bStageModified = 1;
        s_nUndoLimit = 3;
        RearmUndo();
        g_StageEditState.PushUndoStep(UNDO_ALL, g_EdStage, false);
    }
    void TearDown() override
    {
        g_pfnShowBusy = nullptr;
        g_pfnCloseBusy = nullptr;
        g_StageEditState.ClearUndo();
        g_StageEditState.Reset();
        g_EdStage.SetDefault();
        g_EditConfig = cEditConfig();
        StageFolderTest::TearDown();
    }
    static void Choose(const std::string& templ, int32_t nChoice, const std::string& palette)
    {
        g_EditConfig.m_strTemplateStage = templ;
        g_EditConfig.m_nNewStagePalette = nChoice;
        g_EditConfig.m_strPaletteFile = palette;
    }
};

TEST_F(NewStageTest, TheNewStageComesFromTheTemplateOrTheDefaultWithTheChosenPalette)
{
    struct CASE {
        const char* lpWhat;
        const char* lpTemplate;
        int32_t nChoice;
        const char* lpName;     // of the new stage
        int32_t nWidth, nHeight;
        int32_t nBlocks, nCharas, nItems;
        const char* lpBlock1;   // the name of stage block 1 (a padded one inherits common block 1's)
        const char* lpPlaced;   // the name of the placed block at (2, 2), or null for none
    };
    const CASE cases[] = {
        {"newest version, its own palette", kTemplateOld, NEW_PALETTE_KEEP, "version 420", 30, 20, 5, 2, 2,
         "template block", "template block"},
        {"default stage, its own palette", "", NEW_PALETTE_KEEP, "", 20, 15, 2, 2, 2, "c1", nullptr},
        {"default stage, empty palette", "", NEW_PALETTE_EMPTY, "", 20, 15, 2, 2, 2, "c1", nullptr},
        {"template, empty palette", kTemplateNew, NEW_PALETTE_EMPTY, "version 420", 30, 20, 2, 2, 2, "c1", "c1"},
        {"default stage, common palette", "", NEW_PALETTE_COMMON, "", 20, 15, 30, 3, 4, "c1", nullptr},
        {"template, common palette", kTemplateNew, NEW_PALETTE_COMMON, "version 420", 30, 20, 30, 3, 4, "c1", "c1"},
        {"template, palette file", kTemplateNew, NEW_PALETTE_FILE, "version 420", 30, 20, 4, 2, 2, "file block",
         "file block"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        Choose(c.lpTemplate, c.nChoice, kStagePalette);
        cHookRecorder hooks;
        EXPECT_EQ(CreateNewStage(nullptr), 1);
        EXPECT_TRUE(hooks.boxes.empty());
        EXPECT_EQ(s_busy, (std::vector<std::string>{"ステージを作成しています...|ステージの新規作成", "closed"}));
        EXPECT_EQ(g_EdStage.m_strName, c.lpName);
        EXPECT_EQ(g_EdStage.m_nWidth, c.nWidth);
        EXPECT_EQ(g_EdStage.m_nHeight, c.nHeight);
        EXPECT_EQ(g_EdStage.m_vPalBlock.Count(), c.nBlocks);
        EXPECT_EQ(g_EdStage.m_vPalChara.Count(), c.nCharas);
        EXPECT_EQ(g_EdStage.m_vPalItem.Count(), c.nItems);
        ASSERT_GE(g_EdStage.m_vPalBlock.Count(), 2);
        EXPECT_EQ(g_EdStage.m_vPalBlock[1].m_strName, c.lpBlock1);
        if (c.lpPlaced) {
            EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(2, 2)].m_strName, c.lpPlaced);
        }
        // The old stage's cell is gone with it.
        EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 4)].m_nGraphic, 0);
        EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
        EXPECT_EQ(g_StageEditState.m_strStagePath, "");
        // The caller arms undo for the new stage.
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
    }
}

// Emptied lists keep one plain entry and get the project's default entry as entry 1; the placed
// cells that inherit from the stage palette follow the lists they now refer to.
TEST_F(NewStageTest, AnEmptiedPaletteHasAPlainEntryAndTheProjectDefault)
{
    for (int32_t k = 0; k < 3; k++) g_EdPrjOption.m_nSrcStage[k] = INHERIT_NONE;
    g_EdPrjOption.m_DefBlock.m_strName = "project block";
    g_EdPrjOption.m_DefChara.m_strName = "project chara";
    Choose(kTemplateNew, NEW_PALETTE_EMPTY, "");
    EXPECT_EQ(CreateNewStage(nullptr), 1);
    ASSERT_EQ(g_EdStage.m_vPalBlock.Count(), 2);
    EXPECT_EQ(g_EdStage.m_vPalBlock[0].m_nGraphic, 0);
    EXPECT_EQ(g_EdStage.m_vPalBlock[0].m_strName, "");
    EXPECT_EQ(g_EdStage.m_vPalBlock[1].m_nGraphic, 1);
    EXPECT_EQ(g_EdStage.m_vPalBlock[1].m_strName, "project block");
    EXPECT_EQ(g_EdStage.m_vPalChara[1].m_strName, "project chara");
    const cEdBlock& placed = g_EdStage.m_vBlock[g_EdStage.CellIndex(2, 2)];
    EXPECT_EQ(placed.m_nInheritSrc, INHERIT_STAGE);
    EXPECT_EQ(placed.m_strName, "project block");
    EXPECT_EQ(placed.m_nGraphic, 9);
}

TEST_F(NewStageTest, ACommonPaletteCopyInheritsFromTheCommonTwins)
{
    Choose("", NEW_PALETTE_COMMON, "");
    EXPECT_EQ(CreateNewStage(nullptr), 1);
    ASSERT_EQ(g_EdStage.m_vPalBlock.Count(), 30);
    const cEdBlock& first = g_EdStage.m_vPalBlock[0];
    EXPECT_EQ(first.m_nGraphic, 0);
    EXPECT_EQ(first.m_strName, "");
    EXPECT_EQ(first.m_nInheritSrc, INHERIT_NONE);
    for (int32_t i = 1; i < 30; i++) {
        SCOPED_TRACE(i);
        const cEdBlock& entry = g_EdStage.m_vPalBlock[i];
        EXPECT_EQ(entry.m_nInheritSrc, INHERIT_COMMON);
        EXPECT_EQ(entry.m_nParent, i);
        EXPECT_TRUE(entry.m_bbInherit == g_EdPrjOption.m_bbInheritStage[PALETTE_BLOCK]);
        EXPECT_EQ(entry.m_strName, "c" + std::to_string(i));
    }
    for (int32_t i = 1; i < 3; i++) {
        EXPECT_EQ(g_EdStage.m_vPalChara[i].m_nInheritSrc, INHERIT_COMMON);
        EXPECT_EQ(g_EdStage.m_vPalChara[i].m_nParent, i);
    }
    EXPECT_EQ(g_EdStage.m_vPalItem[3].m_nParent, 3);
    EXPECT_EQ(g_EdStage.m_vPalItem[3].m_strName, "i3");
}

// The three settings are saved with the configuration when the stage is made.
TEST_F(NewStageTest, TheSettingsAreSavedWithTheConfiguration)
{
    Choose(kTemplateNew, NEW_PALETTE_FILE, kStagePalette);
    EXPECT_EQ(CreateNewStage(nullptr), 1);
    cEditConfig loaded;
    ASSERT_EQ(loaded.Load(EDIT_CONFIG_PATH), 1);
    EXPECT_EQ(loaded.m_strTemplateStage, kTemplateNew);
    EXPECT_EQ(loaded.m_nNewStagePalette, NEW_PALETTE_FILE);
    EXPECT_EQ(loaded.m_strPaletteFile, kStagePalette);
}

// Nothing of the open stage changes unless both the palette file and the template were read.
TEST_F(NewStageTest, WhatCannotBeReadLeavesTheOpenStage)
{
    const std::string bytes = ReadFileBytes(kStagePalette);
    WriteFileBytes("data\\plt4\\bad.plt4", bytes.substr(0, bytes.size() / 2));
    const std::string stage = ReadFileBytes(kTemplateNew);
    WriteFileBytes("data\\stg4\\bad.stg4_420", stage.substr(0, stage.size() / 2));
    struct CASE {
        const char* lpWhat;
        const char* lpTemplate;
        int32_t nChoice;
        const char* lpPalette;
        const char* lpMessage;  // the last box
        bool bUndoEmptied;      // the history went to the template's load (undo re-armed)
    };
    const CASE cases[] = {
        {"no palette file", kTemplateNew, NEW_PALETTE_FILE, "data\\plt4\\none.plt4",
         "ステージパレットファイル data\\plt4\\none.plt4 が見つかりません！", false},
        {"a damaged palette file", kTemplateNew, NEW_PALETTE_FILE, "data\\plt4\\bad.plt4",
         "ステージパレットファイル data\\plt4\\bad.plt4 の読み込みに失敗しました！", false},
        {"no template", "data\\stg4\\none.stg4_420", NEW_PALETTE_FILE, kStagePalette,
         "ステージファイル data\\stg4\\none.stg4_420 が見つかりません！", true},
        {"a damaged template", "data\\stg4\\bad.stg4_001", NEW_PALETTE_COMMON, kStagePalette,
         "ステージファイル data\\stg4\\bad.stg4_001 が見つかりません！", true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        TearDown();
        SetUp();
        const cEdStage before = g_EdStage;
        Choose(c.lpTemplate, c.nChoice, c.lpPalette);
        cHookRecorder hooks;
        EXPECT_EQ(CreateNewStage(nullptr), 0);
        ASSERT_FALSE(hooks.boxes.empty());
        EXPECT_EQ(hooks.boxes.back().text, c.lpMessage);
        EXPECT_TRUE(hooks.closes.empty());
        // The busy notice is gone before the box shows.
        EXPECT_EQ(s_busy, (std::vector<std::string>{"ステージを作成しています...|ステージの新規作成", "closed"}));
        EXPECT_EQ(g_EdStage.m_strName, "open");
        EXPECT_EQ(g_EdStage.m_vBlock[g_EdStage.CellIndex(4, 4)].m_strName, "placed");
        EXPECT_TRUE(g_EdStage.m_vPalBlock == before.m_vPalBlock);
        EXPECT_EQ(g_StageEditState.m_strStagePath, kOpenStage);
        EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
        EXPECT_EQ(g_StageEditState.m_bStageModified, 1);
        EXPECT_FALSE(FsPathExists(EDIT_CONFIG_PATH));
        // Undo works: untouched, or armed again for the open stage with its history gone.
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, c.bUndoEmptied ? 0 : 1);
        EXPECT_EQ(g_StageEditState.m_vUndoBlock.size(), 3u);
        EXPECT_EQ(g_StageEditState.m_vRedoBlock.size(), 3u);
    }
}

}  // namespace
