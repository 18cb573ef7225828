// The system settings sheet as the stage editor opens it (command 40122) over the built-in
// settings: its tabs over the hidden editor and the hand-back on closing, tabs 1 and 2 showing the
// record with their font sample and enable rules, Apply and OK writing data\System.dat once,
// Cancel writing nothing, the value ranges, the fourth mode entries untouched, and a failed write
// keeping the sheet open with the previous file in place.
#include "editor/settings/system_page1.h"
#include "editor/settings/system_page12_rules.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/record/data_file.h"
#include "model/system/system_tables.h"
#include "tests/editor/settings/system_sheet_fixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The pixels of a drawn surface.
std::string Pixels(const cGdiSurface& gs)
{
    GdiFlush();
    if (!gs.m_lpBits) return "";
    return std::string(reinterpret_cast<const char*>(gs.m_lpBits), static_cast<size_t>(gs.Stride()) * gs.m_nHeight);
}

int CountNonBlack(const cGdiSurface& gs)
{
    const std::string bits = Pixels(gs);
    int n = 0;
    for (size_t i = 0; i + 3 < bits.size(); i += 4)
        if (bits[i] || bits[i + 1] || bits[i + 2]) n++;
    return n;
}

class SystemSheetTest : public cSystemSheetTest {
protected:
    cSystemPage1& Page1() const { return *static_cast<cSystemPage1*>(m_lpSheet->m_alpPage[0]); }
};

TEST_F(SystemSheetTest, OpensOverTheHiddenEditorAndEveryWayOfClosingHandsBack)
{
    struct CASE {
        const char* lpWay;
        int nButton;  // -1: the close box
    };
    const CASE kCases[] = {{"OK", PSBTN_OK}, {"Cancel", PSBTN_CANCEL}, {"close box", -1}};
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.lpWay);
        ASSERT_TRUE(IsWindowVisible(Editor()));
        Open();
        EXPECT_NE(TitleOf(m_lpSheet->m_hSheetWnd).find("システムの設定"), std::string::npos)
            << TitleOf(m_lpSheet->m_hSheetWnd);
        EXPECT_FALSE(IsWindowVisible(Editor()));
        EXPECT_FALSE(IsWindowEnabled(Editor()));
        // One tab per page the sheet has, in tab order.
        const char* const kCaptions[SYSTAB_COUNT] = {"1", "2", "3", "4", "5", "6"};
        std::vector<std::string> expected;
        for (int i = 0; i < SYSTAB_COUNT; i++)
            if (m_lpSheet->m_alpPage[i]) expected.emplace_back(kCaptions[i]);
        EXPECT_EQ(TabCaptions(), expected);
        ASSERT_NE(m_lpSheet->m_alpPage[0], nullptr);
        ASSERT_NE(m_lpSheet->m_alpPage[1], nullptr);
        Show(1);

        // A common character whose start effect the database no longer holds gets none on closing.
        g_EdCommonPalette.m_vChara[1].m_nStartEffect = static_cast<int16_t>(g_EdDatabase.m_vCharaEffect.Count() + 3);
        if (c.nButton < 0) {
            HWND hSheet = m_lpSheet->m_hSheetWnd;
            SendMessageA(hSheet, WM_SYSCOMMAND, SC_CLOSE, 0);
            PumpLikeTheEditor(150);
            if (!CurrentSystemSheet()) m_lpSheet = nullptr;
        } else {
            Press(c.nButton);
        }
        EXPECT_EQ(CurrentSystemSheet(), nullptr);
        EXPECT_TRUE(IsWindowVisible(Editor()));
        EXPECT_TRUE(IsWindowEnabled(Editor()));
        EXPECT_EQ(g_EdCommonPalette.m_vChara[1].m_nStartEffect, 0);
        EXPECT_TRUE(m_hooks.boxes.empty());
    }
}

TEST_F(SystemSheetTest, BuiltInSettingsShowWithTheFontSampleFollowingTheCombo)
{
    Open();
    EXPECT_EQ(Text(IDC_SYS1_TITLE), "");
    ASSERT_EQ(ComboRow(IDC_SYS1_FONT), FONT_FACE_DEFAULT);
    const cGdiSurface& sample = Page1().SampleSurface();
    EXPECT_EQ(sample.m_nWidth, SYS1_SAMPLE_WIDTH);
    EXPECT_EQ(sample.m_nHeight, SYS1_SAMPLE_HEIGHT);
    // White text on black.
    EXPECT_GT(CountNonBlack(sample), 50);
    EXPECT_LT(CountNonBlack(sample), SYS1_SAMPLE_WIDTH * SYS1_SAMPLE_HEIGHT / 2);
    // Another row is drawn at once, before any apply, and the record keeps its row.
    Choose(IDC_SYS1_FONT, 3);
    EXPECT_GT(CountNonBlack(sample), 0);
    EXPECT_EQ(g_EdSystem.m_nFont, FONT_FACE_DEFAULT);
    // The page keeps no font between its redraws.
    EXPECT_EQ(sample.m_hFont, nullptr);
    EXPECT_TRUE(Enabled(IDC_SYS1_1UP_SCORE) == Checked(IDC_SYS1_1UP_ON_CLEAR));

    Show(1);
    for (const SYS2LIVESIDS& lives : Sys2LivesIds) {
        EXPECT_TRUE(Checked(lives.nInfinite)) << lives.nInfinite;
        EXPECT_FALSE(Enabled(lives.nEdit)) << lives.nEdit;
        EXPECT_EQ(Text(lives.nEdit), "5") << lives.nEdit;
    }
    EXPECT_EQ(Text(IDC_SYS2_WORLDS), "40");
    EXPECT_TRUE(Checked(IDC_SYS2_DEATH_TO_MAP));
    EXPECT_TRUE(Enabled(IDC_SYS2_DEATH_TO_MAP));
    for (const SYS2RANKINGIDS& ranking : Sys2RankingIds) {
        EXPECT_TRUE(Checked(ranking.nOn));
        for (uint16_t nItem : ranking.anItem) EXPECT_TRUE(Checked(nItem) && Enabled(nItem)) << nItem;
    }
}

TEST_F(SystemSheetTest, ApplyRewritesTheFileOnceAndCancelAfterwardsKeepsIt)
{
    Open();
    Show(1);  // both pages that answer the apply exist
    Show(0);
    SetText(IDC_SYS1_TITLE, "新しいゲーム");
    EXPECT_TRUE(ApplyEnabled());
    Press(PSBTN_APPLYNOW);
    ASSERT_NE(m_lpSheet, nullptr);
    EXPECT_EQ(m_lpSheet->m_nWrites, 1);
    EXPECT_EQ(Saved().m_strTitle, "新しいゲーム");
    const std::string applied = ReadFileBytes(SYSTEM_DATA_PATH);
    EXPECT_NE(applied, m_strBefore);
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), applied);
    EXPECT_EQ(g_EdSystem.m_strTitle, "新しいゲーム");
}

// The title is a name: its limit of 30 counts characters of any width.
TEST_F(SystemSheetTest, TitleLimitCountsCharacters)
{
    std::string title;
    for (int i = 0; i < 10; i++) title += "剣と魔";  // 30 double-byte characters, 60 bytes
    Open();
    SetText(IDC_SYS1_TITLE, title.c_str());
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Saved().m_strTitle, title);
    SetText(IDC_SYS1_TITLE, (title + "龍").c_str());
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(Saved().m_strTitle, title);
    Press(PSBTN_CANCEL);
}

TEST_F(SystemSheetTest, CancelKeepsTheFileAndALaterOkWritesTheUntouchedRecord)
{
    namespace fs = std::filesystem;
    const fs::file_time_type old = fs::last_write_time(SYSTEM_DATA_PATH) - std::chrono::hours(24);
    fs::last_write_time(SYSTEM_DATA_PATH, old);
    Open();
    SetText(IDC_SYS1_TITLE, "取消");
    Click(IDC_SYS1_1UP_ON_CLEAR);
    Choose(IDC_SYS1_FONT, 3);
    for (int32_t nTab = 1; nTab < SYSTAB_COUNT; nTab++)
        if (m_lpSheet->m_alpPage[nTab]) Show(nTab);
    Show(1);
    Click(IDC_SYS2_SHARE_LIVES);
    Click(Sys2LivesIds[0].nInfinite);
    SetText(Sys2LivesIds[0].nEdit, "9");
    Press(PSBTN_CANCEL);
    ASSERT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore);
    EXPECT_EQ(fs::last_write_time(SYSTEM_DATA_PATH), old);
    EXPECT_EQ(g_EdSystem.m_strTitle, "");
    EXPECT_EQ(g_EdSystem.m_LivesList[0], 5);

    Open();
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore);
    EXPECT_NE(fs::last_write_time(SYSTEM_DATA_PATH), old);
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(SystemSheetTest, ScorePerExtraLifeIsGreyedWithoutItsSwitchAndStillStored)
{
    g_EdSystem.m_b1UpOnClear = 1;
    Open();
    EXPECT_TRUE(Enabled(IDC_SYS1_1UP_SCORE));
    SetText(IDC_SYS1_1UP_SCORE, "0");
    Click(IDC_SYS1_1UP_ON_CLEAR);
    EXPECT_FALSE(Enabled(IDC_SYS1_1UP_SCORE));
    Press(PSBTN_OK);
    const cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_b1UpOnClear, 0);
    EXPECT_EQ(saved.m_n1UpScore, 1);  // 0 typed stores the least value
}

TEST_F(SystemSheetTest, ModeRulesAndRangesStoreWhatThePageShows)
{
    // The fourth entries, which no page shows, are the test's own.
    g_EdSystem.m_LivesList[3] = 42;
    g_EdSystem.m_InfiniteLivesList[3] = 0;
    g_EdSystem.m_RankingList[3].m_bRanking = 1;
    g_EdSystem.m_RankingList[3].m_RankItemList[2] = 1;
    Open(1);
    // Shared lives off: the world map switches cleared and greyed.
    Click(IDC_SYS2_SHARE_LIVES);
    for (int nId : {IDC_SYS2_DEATH_TO_MAP, IDC_SYS2_MAP_LIVES}) {
        EXPECT_FALSE(Checked(nId)) << nId;
        EXPECT_FALSE(Enabled(nId)) << nId;
    }
    // The free mode's ranking off: its items greyed, keeping their states.
    const SYS2RANKINGIDS& freeRanking = Sys2RankingIds[2];
    Click(freeRanking.nOn);
    Click(Sys2RankingIds[1].anItem[3]);
    for (uint16_t nItem : freeRanking.anItem) {
        EXPECT_FALSE(Enabled(nItem)) << nItem;
        EXPECT_TRUE(Checked(nItem)) << nItem;
    }
    EXPECT_TRUE(Enabled(Sys2RankingIds[1].anItem[0]));
    // Lives: "∞" cleared enables the edit; the values are held inside 1..99.
    Click(Sys2LivesIds[0].nInfinite);
    Click(Sys2LivesIds[1].nInfinite);
    EXPECT_TRUE(Enabled(Sys2LivesIds[0].nEdit));
    EXPECT_FALSE(Enabled(Sys2LivesIds[2].nEdit));
    SetText(Sys2LivesIds[0].nEdit, "100");
    SetText(Sys2LivesIds[1].nEdit, "0");
    SetText(IDC_SYS2_WORLDS, "100");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentSystemSheet(), nullptr);

    const cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_bStoryShareLives, 0);
    EXPECT_EQ(saved.m_bStoryDeathToMap, 0);
    EXPECT_EQ(saved.m_bStoryMapLives, 0);
    EXPECT_EQ(saved.m_RankingList[2].m_bRanking, 0);
    for (int32_t nItem = 0; nItem < RANKING_ITEM_COUNT; nItem++)
        EXPECT_EQ(saved.m_RankingList[2].m_RankItemList[nItem], 1) << nItem;
    EXPECT_EQ(saved.m_RankingList[1].m_RankItemList[3], 0);
    EXPECT_EQ(saved.m_LivesList[0], 99);
    EXPECT_EQ(saved.m_LivesList[1], 1);
    EXPECT_EQ(saved.m_LivesList[2], 5);
    EXPECT_EQ(saved.m_InfiniteLivesList[0], 0);
    EXPECT_EQ(saved.m_InfiniteLivesList[1], 0);
    EXPECT_EQ(saved.m_InfiniteLivesList[2], 1);
    EXPECT_EQ(saved.m_nChallengeWorlds, 99);
    EXPECT_EQ(saved.m_LivesList[3], 42);
    EXPECT_EQ(saved.m_InfiniteLivesList[3], 0);
    EXPECT_EQ(saved.m_RankingList[3].m_bRanking, 1);
    EXPECT_EQ(saved.m_RankingList[3].m_RankItemList[2], 1);
    EXPECT_EQ(saved.m_RankingList[3].m_RankItemList[0], 0);
}

TEST_F(SystemSheetTest, FailedWriteKeepsThePreviousFileAndTheSheetOpenUntilARetry)
{
    Open();
    Show(1);
    Show(0);
    SetText(IDC_SYS1_TITLE, "保存失敗");
    // The temporary file of the save cannot be made while a folder has its name.
    const std::string strTemp = TempSavePath(SYSTEM_DATA_PATH);
    ASSERT_TRUE(CreateDirectoryA(strTemp.c_str(), nullptr));
    Press(PSBTN_OK);
    ASSERT_NE(CurrentSystemSheet(), nullptr);
    EXPECT_TRUE(IsWindowVisible(m_lpSheet->m_hSheetWnd));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(m_hooks.boxes[0].caption, "エラー");
    EXPECT_NE(m_hooks.boxes[0].text.find("data\\System.dat"), std::string::npos) << m_hooks.boxes[0].text;
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore);
    EXPECT_FALSE(IsWindowVisible(Editor()));
    // The edit is still on the page: once the file can be written, OK saves and closes.
    Show(0);
    EXPECT_EQ(Text(IDC_SYS1_TITLE), "保存失敗");
    ASSERT_TRUE(RemoveDirectoryA(strTemp.c_str()));
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_EQ(Saved().m_strTitle, "保存失敗");
    EXPECT_TRUE(IsWindowEnabled(Editor()));
}

}  // namespace
