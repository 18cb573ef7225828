// The project options window as the stage editor opens it (command 40062) in the test's own
// process: its two tabs over the hidden Editor, the game path's enable rule, the sheet's apply
// button, OK writing data\PrjOption.dat once, the 183 boxes and nine combos bound through the one
// table, the default entries' data windows (open-from mode 3), and a save that fails.
#include "base/ui/wnd_list.h"
#include "editor/entries/chara_data_wnd.h"
#include "editor/entries/entry_rules.h"
#include "editor/settings/prj_general_page.h"
#include "editor/settings/prj_inherit_page.h"
#include "editor/settings/prj_inherit_table.h"
#include "editor/settings/prj_option_wnd.h"
#include "editor/shell/block_data_wnd.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/palette/prj_option.h"
#include "model/record/byte_stream.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/settings/sheet_fixture.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const char kTempSave[] = "data\\~PrjOption_dat.tmp";

// The record's file form, for comparing two records.
std::string BytesOf(cEdPrjOption& option)
{
    cMemorySink sink;
    EXPECT_EQ(option.SaveTo(sink), 1);
    return sink.Bytes();
}

class PrjOptionWndTest : public cSheetTest<cPrjOptionWnd, CurrentPrjOptionWnd> {
protected:
    void SetUp() override
    {
        cEditorWindowTest::SetUp();
        g_EdPrjOption.SetDefault();
    }
    void TearDown() override
    {
        RemoveDirectoryA(kTempSave);
        cSheetTest::TearDown();
        g_EdPrjOption.SetDefault();
    }

    // The sheet as 40062 opens it, on tab 0 ("全般") or 1 ("継承のデフォルト").
    void Open(int nTab = 0)
    {
        OpenSheet(IDM_PROJECT_OPTIONS);
        if (HasFatalFailure()) return;
        Show(nTab);
    }
    void Show(int nTab)
    {
        ShowPage(nTab, nTab == 0 ? static_cast<const cDlg*>(m_lpSheet->m_lpGeneral)
                                 : static_cast<const cDlg*>(m_lpSheet->m_lpInherit));
    }
};

TEST_F(PrjOptionWndTest, OpensWithItsTwoTabsOverTheHiddenEditorAndClosingHandsBack)
{
    ASSERT_TRUE(IsWindowVisible(Editor()));
    Open();
    EXPECT_NE(TitleOf(m_lpSheet->m_hSheetWnd).find("プロジェクトオプション"), std::string::npos)
        << TitleOf(m_lpSheet->m_hSheetWnd);
    const std::vector<std::string> tabs = TabCaptions();
    EXPECT_EQ(tabs, (std::vector<std::string>{"全般", "継承のデフォルト"}));
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsWindowEnabled(Editor()));
    // The old-version texts and the record's values.
    HWND hCombo = GetDlgItem(m_hPage, IDC_PRJ_OLD_STAGE);
    ASSERT_EQ(SendMessageA(hCombo, CB_GETCOUNT, 0, 0), 3);
    for (int i = 0; i < 3; i++) {
        char sz[128] = "";
        SendMessageA(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        EXPECT_STREQ(sz, OldStageModeNames[i]);
    }
    EXPECT_EQ(SendMessageA(hCombo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(IsDlgButtonChecked(m_hPage, IDC_PRJ_AUTO_GAME), BST_CHECKED);
    EXPECT_FALSE(ApplyEnabled());

    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentPrjOptionWnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_TRUE(IsWindowEnabled(Editor()));
    // Cancel writes nothing.
    EXPECT_EQ(GetFileAttributesA(PRJ_OPTION_PATH), INVALID_FILE_ATTRIBUTES);
}

TEST_F(PrjOptionWndTest, AutoFindGreysTheGamePathWhichKeepsItsText)
{
    g_EdPrjOption.m_bAutoFindGame = 0;
    g_EdPrjOption.m_strGamePath = "tools\\MyGame.exe";
    Open();
    EXPECT_TRUE(Enabled(IDC_PRJ_GAME_PATH));
    EXPECT_EQ(Text(IDC_PRJ_GAME_PATH), "tools\\MyGame.exe");
    Click(IDC_PRJ_AUTO_GAME);
    EXPECT_FALSE(Enabled(IDC_PRJ_GAME_PATH));
    EXPECT_EQ(Text(IDC_PRJ_GAME_PATH), "tools\\MyGame.exe");
    EXPECT_TRUE(ApplyEnabled());
    Click(IDC_PRJ_AUTO_GAME);
    EXPECT_TRUE(Enabled(IDC_PRJ_GAME_PATH));
    EXPECT_EQ(Text(IDC_PRJ_GAME_PATH), "tools\\MyGame.exe");
    // Shown again, the tab keeps the rule.
    Click(IDC_PRJ_AUTO_GAME);
    Show(1);
    Show(0);
    EXPECT_FALSE(Enabled(IDC_PRJ_GAME_PATH));
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentPrjOptionWnd(), nullptr);
    EXPECT_EQ(g_EdPrjOption.m_bAutoFindGame, 1);
    EXPECT_EQ(g_EdPrjOption.m_strGamePath, "tools\\MyGame.exe");
}

TEST_F(PrjOptionWndTest, AnyChangeEnablesTheApplyButton)
{
    struct CASE {
        const char* lpWhat;
        int nTab;
        std::function<void()> change;
    };
    const CASE kCases[] = {
        {"1373", 0, [this] { Click(IDC_PRJ_AUTO_GAME); }},
        {"1436", 0, [this] { Choose(IDC_PRJ_OLD_STAGE, 2); }},
        {"1372", 0, [this] { SetText(IDC_PRJ_GAME_PATH, "a.exe"); }},
        {"check 1377", 1, [this] { Click(1377); }},
        {"combo 1256", 1, [this] { Choose(1256, 0); }},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        Open(c.nTab);
        EXPECT_FALSE(ApplyEnabled());
        c.change();
        PumpLikeTheEditor(20);
        EXPECT_TRUE(ApplyEnabled());
        Press(PSBTN_CANCEL);
        ASSERT_EQ(CurrentPrjOptionWnd(), nullptr);
    }
}

TEST_F(PrjOptionWndTest, OkWritesTheFileReadBackEqual)
{
    cFileChoiceRecorder files;
    files.answers = {m_dir / "bin\\Play.exe"};
    Open();
    Click(IDC_PRJ_AUTO_GAME);
    Click(IDC_PRJ_GAME_BROWSE);
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_EQ(files.asked[0].folder, ".\\");
    EXPECT_EQ(files.asked[0].title, "ゲームプログラムの選択");
    EXPECT_EQ(files.asked[0].description, "ExeFile ( *.exe )");
    EXPECT_EQ(Text(IDC_PRJ_GAME_PATH), ".\\bin\\Play.exe");
    Choose(IDC_PRJ_OLD_STAGE, OLD_STAGE_DELETE);
    Show(1);
    Click(1377);    // character flag 36, "ステージ→配置"
    Choose(1230, 1);  // item, "ステージ": the common palette
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentPrjOptionWnd(), nullptr);
    EXPECT_EQ(g_EdPrjOption.m_bAutoFindGame, 0);
    EXPECT_EQ(g_EdPrjOption.m_strGamePath, ".\\bin\\Play.exe");
    EXPECT_EQ(g_EdPrjOption.m_nOldStageMode, OLD_STAGE_DELETE);
    EXPECT_EQ(g_EdPrjOption.m_bbInheritStagePut[PALETTE_CHARA][36], 0);
    EXPECT_EQ(g_EdPrjOption.m_nSrcStage[PALETTE_ITEM], INHERIT_COMMON);
    cEdPrjOption loaded;
    ASSERT_EQ(loaded.Load(PRJ_OPTION_PATH), 1);
    EXPECT_EQ(BytesOf(loaded), BytesOf(g_EdPrjOption));
}

TEST_F(PrjOptionWndTest, OneApplyWritesOnceWithBothPagesAnswering)
{
    Open();
    Show(1);
    Click(1188);
    Press(PSBTN_APPLYNOW);
    ASSERT_NE(CurrentPrjOptionWnd(), nullptr);
    EXPECT_EQ(m_lpSheet->m_nWrites, 1);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(g_EdPrjOption.m_bbInheritStagePut[PALETTE_BLOCK][0], 0);
    Click(1188);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(m_lpSheet->m_nWrites, 2);
    EXPECT_EQ(g_EdPrjOption.m_bbInheritStagePut[PALETTE_BLOCK][0], 1);
}

// Each box alone, read into the record, changes exactly its flag: the one table, walked in
// vector order, binds box i to flag i of its vector.
TEST_F(PrjOptionWndTest, EachBoxAloneChangesExactlyItsFlag)
{
    Open(1);
    cPrjOptionInheritPage& page = *m_lpSheet->m_lpInherit;
    const int32_t kGroups[3] = {cEdBlock::INHERIT_GROUPS, cEdChara::INHERIT_GROUPS, cEdItem::INHERIT_GROUPS};
    const int32_t* lpId = PrjInheritCheckIds;
    int nBoxes = 0;
    for (int32_t nKind = 0; nKind < 3; nKind++)
        for (int32_t nPreset = 0; nPreset < PRESET_COUNT; nPreset++)
            for (int32_t nFlag = 0; nFlag < kGroups[nKind]; nFlag++, lpId++, nBoxes++) {
                SCOPED_TRACE("box " + std::to_string(*lpId));
                cInheritFlags before[3][3];
                for (int32_t k = 0; k < 3; k++)
                    for (int32_t p = 0; p < 3; p++) before[k][p] = *PresetFlagsOf(g_EdPrjOption, p, k);
                Click(*lpId);
                page.Apply();
                for (int32_t k = 0; k < 3; k++)
                    for (int32_t p = 0; p < 3; p++) {
                        const cInheritFlags& now = *PresetFlagsOf(g_EdPrjOption, p, k);
                        ASSERT_EQ(now.Count(), kGroups[k]);
                        for (int32_t i = 0; i < kGroups[k]; i++)
                            EXPECT_EQ(now[i] != before[k][p][i], k == nKind && p == nPreset && i == nFlag)
                                << "kind " << k << " preset " << p << " flag " << i;
                    }
                Click(*lpId);
                page.Apply();
            }
    EXPECT_EQ(nBoxes, PRJ_INHERIT_CHECK_COUNT);
    EXPECT_EQ(*lpId, -1);
    // 1377 is "行動" of "ステージ→配置".
    const int32_t nBefore = g_EdPrjOption.m_bbInheritStagePut[PALETTE_CHARA][36];
    Click(1377);
    page.Apply();
    EXPECT_NE(g_EdPrjOption.m_bbInheritStagePut[PALETTE_CHARA][36], nBefore);
}

TEST_F(PrjOptionWndTest, TheNineCombosStoreTheirSources)
{
    Open(1);
    cPrjOptionInheritPage& page = *m_lpSheet->m_lpInherit;
    for (const PRJINHERITCOMBO& combo : PrjInheritCombos) {
        SCOPED_TRACE(combo.nId);
        const int32_t nPalette = combo.nPreset == PRESET_STAGE_PUT ? INHERIT_STAGE : INHERIT_COMMON;
        HWND hCombo = GetDlgItem(m_hPage, combo.nId);
        ASSERT_EQ(SendMessageA(hCombo, CB_GETCOUNT, 0, 0), 2);
        // The record's value shown: "ステージ" none, the placing presets their palette.
        EXPECT_EQ(SendMessageA(hCombo, CB_GETCURSEL, 0, 0), combo.nPreset == PRESET_STAGE ? 0 : 1);
        Choose(combo.nId, 1);
        page.Apply();
        EXPECT_EQ(*PresetSourceOf(g_EdPrjOption, combo.nPreset, combo.nKind), nPalette);
        Choose(combo.nId, 0);
        page.Apply();
        EXPECT_EQ(*PresetSourceOf(g_EdPrjOption, combo.nPreset, combo.nKind), INHERIT_NONE);
    }
}

TEST_F(PrjOptionWndTest, AFailedSaveShowsOneBoxKeepsTheFileAndTheSheet)
{
    ASSERT_EQ(g_EdPrjOption.Save(PRJ_OPTION_PATH), 1);
    const std::string before = ReadFileBytes(PRJ_OPTION_PATH);
    Open();
    Choose(IDC_PRJ_OLD_STAGE, OLD_STAGE_KEEP);
    Show(1);
    Click(1257);
    // The file is written beside its place first: a folder of that name stops the write.
    ASSERT_TRUE(CreateDirectoryA(kTempSave, nullptr));
    Press(PSBTN_OK);
    ASSERT_NE(CurrentPrjOptionWnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(m_lpSheet->m_hSheetWnd));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
    EXPECT_NE(m_hooks.boxes[0].text.find("PrjOption.dat"), std::string::npos) << m_hooks.boxes[0].text;
    EXPECT_EQ(ReadFileBytes(PRJ_OPTION_PATH), before);
    // The edits stay on the pages; once the file can be written OK saves and closes.
    EXPECT_EQ(IsDlgButtonChecked(m_lpSheet->m_lpInherit->m_hWnd, 1257), BST_CHECKED);
    ASSERT_TRUE(RemoveDirectoryA(kTempSave));
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentPrjOptionWnd(), nullptr);
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
    cEdPrjOption loaded;
    ASSERT_EQ(loaded.Load(PRJ_OPTION_PATH), 1);
    EXPECT_EQ(loaded.m_nOldStageMode, OLD_STAGE_KEEP);
    EXPECT_EQ(loaded.m_bbInheritStage[PALETTE_BLOCK][0], 1);
}

// "ブロック" opens the block data window on the default block (mode 3): no stepping, no number,
// no inheritance source but "継承しない"; its OK changes the default block and gives the options
// window back, the stage editor staying hidden and disabled. The sheet's end deletes a data window
// it opened.
TEST_F(PrjOptionWndTest, DefaultEntryWindowsOpenInModeThreeAndGoWithTheSheet)
{
    Open();
    Click(IDC_PRJ_DEFAULT_BLOCK);
    PumpLikeTheEditor(100);
    cBlockDataWnd* lpBlock = g_StageEditState.m_lpBlockDataWnd;
    ASSERT_NE(lpBlock, nullptr);
    EXPECT_EQ(g_StageEditState.m_nOpenFrom, CHARA_EDIT_DEFAULT);
    EXPECT_NE(TitleOf(lpBlock->m_hSheetWnd).find("ブロックデータ"), std::string::npos);
    EXPECT_FALSE(IsWindowEnabled(m_lpSheet->m_hSheetWnd));
    HWND hBlockPage = PropSheet_GetCurrentPageHwnd(lpBlock->m_hSheetWnd);
    ASSERT_NE(hBlockPage, nullptr);
    for (int nId : {1021, 1022, 1023}) EXPECT_FALSE(IsWindowVisible(GetDlgItem(hBlockPage, nId))) << nId;
    HWND hSource = GetDlgItem(hBlockPage, 1268);
    ASSERT_EQ(SendMessageA(hSource, CB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(ItemText(hBlockPage, 1268), "継承しない");
    SetDlgItemTextA(hBlockPage, 1002, "既定のブロック");
    PumpLikeTheEditor(20);
    PropSheet_PressButton(lpBlock->m_hSheetWnd, PSBTN_OK);
    PumpLikeTheEditor(150);
    EXPECT_EQ(g_StageEditState.m_lpBlockDataWnd, nullptr);
    EXPECT_EQ(g_EdPrjOption.m_DefBlock.m_strName, "既定のブロック");
    EXPECT_TRUE(IsWindowEnabled(m_lpSheet->m_hSheetWnd));
    // The stage editor stays hidden and disabled under the options window.
    EXPECT_FALSE(IsWindowVisible(Editor()));
    EXPECT_FALSE(IsWindowEnabled(Editor()));

    // A character window left open goes with the sheet.
    Click(IDC_PRJ_DEFAULT_CHARA);
    PumpLikeTheEditor(100);
    ASSERT_NE(*CharaWindowSlot(CHARA_EDIT_DEFAULT), nullptr);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentPrjOptionWnd(), nullptr);
    EXPECT_EQ(*CharaWindowSlot(CHARA_EDIT_DEFAULT), nullptr);
    EXPECT_EQ(g_StageEditState.m_lpCharaDataWnd, nullptr);
    EXPECT_TRUE(IsWindowEnabled(Editor()));
}

}  // namespace
