// Files of older data versions: members and lists they lack, and the conversions at and below
// each version that changed them.
#include "tests/model/record/record_fixture.h"
#include "tests/model/system/system_files.h"

#include <algorithm>
#include <map>

namespace {

class SystemUpgradeTest : public RecordTest {
protected:
    // Loads a file of the given version written from the record into a new record whose members
    // all hold nBefore, so that a member the load leaves alone shows it.
    cEdSystem LoadAt(cEdSystem& written, int32_t nVersion, int32_t nBefore = 77)
    {
        cEdSystem loaded;
        for (int32_t cEdSystem::*lpMember : AllMembers()) loaded.*lpMember = nBefore;
        loaded.m_nFont = 3;  // a row of the font table, so that no repair hides the result
        loaded.m_nColorFormat = 1;
        loaded.m_nChallengeWorlds = 40;
        EXPECT_EQ(LoadBytes(loaded, SystemFileAt(written, nVersion)), 1) << nVersion;
        return loaded;
    }
    static std::vector<int32_t cEdSystem::*> AllMembers()
    {
        return {&cEdSystem::m_b1UpOnClear,         &cEdSystem::m_bEvenSpacing,
                &cEdSystem::m_bTestFlowAlways,     &cEdSystem::m_bReplaySave,
                &cEdSystem::m_bTitlePicture,       &cEdSystem::m_bStoryDeathToMap,
                &cEdSystem::m_bStoryMapLives,      &cEdSystem::m_bStoryHighScore,
                &cEdSystem::m_bStoryTotalScore,    &cEdSystem::m_bStoryRestoreVars,
                &cEdSystem::m_bStoryPauseRetry,    &cEdSystem::m_bChallengeHighScore,
                &cEdSystem::m_bChallengeTotalScore, &cEdSystem::m_bChallengeRestoreVars,
                &cEdSystem::m_bChallengePauseRetry, &cEdSystem::m_bFreeRestoreVars,
                &cEdSystem::m_bTestRestoreVars,    &cEdSystem::m_bOldAutoScroll,
                &cEdSystem::m_bOldGiantFlyStart,   &cEdSystem::m_bCommandDeathEffect,
                &cEdSystem::m_bInvincibleEffect,   &cEdSystem::m_bInvincibleColorAnim};
    }
};

// A member that older files lack: below its version it gets the value of the conversion, from
// its version on the file's value.
struct MEMBERUPGRADE {
    uint32_t nVersion;
    int32_t cEdSystem::*lpMember;
    int32_t nBelow;
};

TEST_F(SystemUpgradeTest, MembersAtAndBelowTheirVersion)
{
    const MEMBERUPGRADE cases[] = {
        {113, &cEdSystem::m_bTestFlowAlways, 0},      {157, &cEdSystem::m_bTitlePicture, 0},
        {167, &cEdSystem::m_bStoryHighScore, 1},      {167, &cEdSystem::m_bStoryTotalScore, 1},
        {167, &cEdSystem::m_bChallengeHighScore, 1},  {167, &cEdSystem::m_bChallengeTotalScore, 1},
        {170, &cEdSystem::m_bEvenSpacing, 0},         {184, &cEdSystem::m_bReplaySave, 1},
        {185, &cEdSystem::m_b1UpOnClear, 1},          {188, &cEdSystem::m_bStoryRestoreVars, 1},
        {188, &cEdSystem::m_bChallengeRestoreVars, 1}, {188, &cEdSystem::m_bFreeRestoreVars, 1},
        {191, &cEdSystem::m_bStoryDeathToMap, 0},     {191, &cEdSystem::m_bStoryMapLives, 0},
        {192, &cEdSystem::m_bTestRestoreVars, 1},     {214, &cEdSystem::m_bOldAutoScroll, 1},
        {224, &cEdSystem::m_bStoryPauseRetry, 0},     {224, &cEdSystem::m_bChallengePauseRetry, 0},
        {261, &cEdSystem::m_bOldGiantFlyStart, 1},    {272, &cEdSystem::m_bCommandDeathEffect, 0},
        {287, &cEdSystem::m_bInvincibleEffect, 1},
    };
    for (const MEMBERUPGRADE& c : cases) {
        cEdSystem written;
        written.*c.lpMember = 5;  // neither 0 nor 1: only the file gives it
        const int32_t nAt = static_cast<int32_t>(c.nVersion);
        EXPECT_EQ(LoadAt(written, nAt).*c.lpMember, 5) << "at " << c.nVersion;
        EXPECT_EQ(LoadAt(written, nAt - 1).*c.lpMember, c.nBelow) << "below " << c.nVersion;
    }
}

TEST_F(SystemUpgradeTest, FontColourFormatAndTransparentColourBelowTheirVersions)
{
    cEdSystem written;
    written.m_nFont = 10;
    written.m_nColorFormat = 1;
    written.m_nTransRed = written.m_nTransGreen = written.m_nTransBlue = 9;
    cEdSystem at205 = LoadAt(written, 205), below205 = LoadAt(written, 204);
    EXPECT_EQ(at205.m_nFont, 10);
    EXPECT_EQ(below205.m_nFont, 60);

    cEdSystem at187 = LoadAt(written, 187), below187 = LoadAt(written, 186);
    EXPECT_EQ(at187.m_nColorFormat, 1);
    EXPECT_EQ(at187.m_nTransGreen, 9);
    EXPECT_EQ(below187.m_nColorFormat, 0);
    EXPECT_EQ(below187.m_nTransRed, 0);
    EXPECT_EQ(below187.m_nTransGreen, 177);
    EXPECT_EQ(below187.m_nTransBlue, 0);
}

TEST_F(SystemUpgradeTest, ColourAnimationOfInvincibilityFollowsTheColourFormat)
{
    struct CASE { int32_t nVersion, nFormat, nStored, nExpected; };
    const CASE cases[] = {
        {288, 1, 1, 0}, {288, 0, 0, 1}, {289, 1, 1, 1}, {289, 0, 0, 0},
    };
    for (const CASE& c : cases) {
        cEdSystem written;
        written.m_nColorFormat = c.nFormat;
        written.m_bInvincibleColorAnim = c.nStored;
        EXPECT_EQ(LoadAt(written, c.nVersion).m_bInvincibleColorAnim, c.nExpected)
            << c.nVersion << " format " << c.nFormat;
    }
}

// Files of versions 221 to 259 carry one more number after the auto-scroll switch.
TEST_F(SystemUpgradeTest, TheDroppedNumberOfVersions221To259)
{
    cEdSystem written;
    written.m_strTitle = "TITLE";
    written.m_bOldAutoScroll = 0;
    auto memberCount = [&](int32_t nVersion) {
        const std::string bytes = SystemFileAt(written, nVersion);
        return static_cast<uint8_t>(bytes[4]);
    };
    EXPECT_EQ(memberCount(221), memberCount(220) + 1);
    EXPECT_EQ(memberCount(259), memberCount(260) + 1);
    EXPECT_EQ(memberCount(261), memberCount(260) + 1);

    // The number sits between the auto-scroll switch and the title.
    for (int32_t nVersion : {221, 240, 259}) {
        std::string bytes = SystemFileAt(written, nVersion);
        const std::string title = cBytes().I32(1).Str("TITLE");
        const size_t nTitle = bytes.find(title);
        ASSERT_NE(nTitle, std::string::npos);
        bytes.replace(nTitle - 8, 8, cBytes().I32(1).I32(12345));  // switch 1, dropped number
        cEdSystem loaded;
        ASSERT_EQ(LoadBytes(loaded, bytes), 1) << nVersion;
        EXPECT_EQ(loaded.m_bOldAutoScroll, 1) << nVersion;
        EXPECT_EQ(loaded.m_strTitle, "TITLE") << nVersion;
        EXPECT_EQ(loaded.m_bOldGiantFlyStart, 1) << nVersion;  // below 261
        // Written back in the current layout, without the dropped number.
        const std::string saved = FileOf(loaded);
        EXPECT_EQ(saved.find(cBytes().I32(12345).str()), std::string::npos);
        EXPECT_EQ(static_cast<uint8_t>(saved[4]), 33);
    }
}

// Terms of older files, marked by the position each one ends at.
struct TERMCASE {
    int32_t nVersion;
    std::vector<int> inserted;  // positions the conversions fill
};

TEST_F(SystemUpgradeTest, TermsGainTheirNewTextsInPlace)
{
    const std::map<int, std::string> news = {
        {8, "残りHP"}, {9, "残りSP"}, {14, "オートセーブＯＮ"}, {15, "オートセーブＯＦＦ"},
        {16, "保存先が不明です！一度は「セーブ」して下さい！"}, {22, "リトライ"}, {23, "マップへ戻る"}};
    const TERMCASE cases[] = {
        {168, {8, 9, 14, 15, 16, 22, 23}}, {169, {8, 9, 22, 23}}, {180, {8, 9, 22, 23}},
        {181, {22, 23}}, {192, {22, 23}}, {193, {}},
    };
    for (const TERMCASE& c : cases) {
        cEdSystem written;
        cVector<std::string> expected;
        written.m_TermList.clear();
        for (int i = 0; i < 28; i++) {
            const bool bNew = std::find(c.inserted.begin(), c.inserted.end(), i) != c.inserted.end();
            expected.push_back(bNew ? news.at(i) : "T" + std::to_string(i));
            if (!bNew) written.m_TermList.push_back("T" + std::to_string(i));
        }
        EXPECT_EQ(LoadAt(written, c.nVersion).m_TermList, expected) << c.nVersion;
    }
}

TEST_F(SystemUpgradeTest, StockFlagsGainTheirNewEntriesInPlace)
{
    // Old flags are 10, 11, 12, ... in file order; new entries are 0 or 1.
    struct CASE {
        int32_t nVersion;
        int nOld;
        std::vector<uint8_t> expected;
    };
    const CASE cases[] = {
        {167, 22, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 1, 26, 27, 28, 29, 30, 31}},
        {200, 23, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 26, 27, 28, 29, 30, 31, 32}},
        {209, 24, {10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
        {210, 25, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34}},
    };
    for (const CASE& c : cases) {
        cEdSystem written;
        written.m_StockList.clear();
        for (int i = 0; i < c.nOld; i++) written.m_StockList.push_back(static_cast<uint8_t>(10 + i));
        EXPECT_EQ(LoadAt(written, c.nVersion).m_StockList, cVector<uint8_t>(c.expected)) << c.nVersion;
    }
}

TEST_F(SystemUpgradeTest, WorldMapMenuGainsAutoSaveBelow169)
{
    cEdSystem written;
    written.m_MapMenu.erase(written.m_MapMenu.begin() + 1);
    written.m_MapMenu[1].m_bEnable = 0;  // "もどる", switched off
    const cEdSystem loaded = LoadAt(written, 168);
    ASSERT_EQ(loaded.m_MapMenu.Count(), 4);
    const char* const texts[] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
    const int32_t enabled[] = {1, 1, 0, 1};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(loaded.m_MapMenu[i].m_strText, texts[i]);
        EXPECT_EQ(loaded.m_MapMenu[i].m_bEnable, enabled[i]);
    }
    // From 169 on the file's menu is kept as it is (here three entries, padded as damaged).
    EXPECT_EQ(LoadAt(written, 169).m_MapMenu[1].m_strText, "もどる");
}

TEST_F(SystemUpgradeTest, ListsTheFileLacksKeepTheirContentOrTheirConversion)
{
    cEdSystem written;
    written.m_InfiniteLivesList.assign({1, 0, 1, 0});
    written.m_BgmLoopList.assign({0, 1, 0, 1});
    for (cEdSystemFlags& flags : written.m_RankingList) flags.m_RankItemList.assign(5, 0);

    // Unlimited lives: the file's from 191, else 0, 0, 0, 1.
    EXPECT_EQ(LoadAt(written, 191).m_InfiniteLivesList, (cVector<int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(LoadAt(written, 190).m_InfiniteLivesList, (cVector<int32_t>{0, 0, 0, 1}));
    // Music loop: the file's from 202, else four 1 flags.
    EXPECT_EQ(LoadAt(written, 202).m_BgmLoopList, (cVector<uint8_t>{0, 1, 0, 1}));
    EXPECT_EQ(LoadAt(written, 200).m_BgmLoopList, (cVector<uint8_t>{1, 1, 1, 1}));
    // Ranking settings: the file's from 186; before, what the record held (here the built-in
    // settings), with remaining HP and SP off below 181.
    EXPECT_EQ(LoadAt(written, 186).m_RankingList[0].m_RankItemList, cVector<uint8_t>(5, 0));
    EXPECT_EQ(LoadAt(written, 185).m_RankingList[0].m_RankItemList, cVector<uint8_t>(5, 1));
    const cEdSystem v180 = LoadAt(written, 180);
    for (int i = 0; i < 3; i++) EXPECT_EQ(v180.m_RankingList[i].m_RankItemList, (cVector<uint8_t>{1, 1, 1, 0, 0}));
    EXPECT_EQ(v180.m_RankingList[3].m_RankItemList, cVector<uint8_t>(5, 0));
    EXPECT_EQ(v180.m_RankingList[0].m_bRanking, 1);

    // The record's own content, not the built-in one, is what stays.
    cEdSystem loaded;
    loaded.m_RankingList[1].m_bRanking = 0;
    loaded.m_RankingList[1].m_RankItemList.assign({0, 1, 0, 1, 0});
    ASSERT_EQ(LoadBytes(loaded, SystemFileAt(written, 185)), 1);
    EXPECT_EQ(loaded.m_RankingList[1].m_bRanking, 0);
    EXPECT_EQ(loaded.m_RankingList[1].m_RankItemList, (cVector<uint8_t>{0, 1, 0, 1, 0}));
}

TEST_F(SystemUpgradeTest, StatusFieldsBelow204ShowTheirNumber)
{
    cEdSystem written;
    for (cEdStatusItem& item : written.m_StatusList) item.m_bShowNumber = 0;
    written.m_StatusList[4].m_nDigits = 2;
    const cEdSystem below = LoadAt(written, 203), at = LoadAt(written, 204);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(below.m_StatusList[i].m_bShowNumber, 1) << i;
        EXPECT_EQ(at.m_StatusList[i].m_bShowNumber, 0) << i;
    }
    EXPECT_EQ(below.m_StatusList[4].m_nDigits, 2);
    EXPECT_EQ(below.m_StatusList[4].m_strLabel, "人");
}

TEST_F(SystemUpgradeTest, IniKeysGainDirect3DBelow286)
{
    struct CASE { int32_t nVSync, nExpected; };
    for (const CASE& c : {CASE{3, 2}, CASE{5, 2}, CASE{2, 2}, CASE{1, 1}}) {
        cEdSystem written;
        written.m_IniKeyList.erase(written.m_IniKeyList.begin());  // the five keys of version 285
        written.m_IniKeyList[2].m_nDefault = c.nVSync;
        written.m_IniKeyList[0].m_nDefault = 1;  // window mode
        const cEdSystem loaded = LoadAt(written, 285);
        ASSERT_EQ(loaded.m_IniKeyList.Count(), 6);
        const char* const keys[] = {"Direct3D", "WindowMode", "Bpp", "VSync", "ShowFps", "FreeStage"};
        for (int i = 0; i < 6; i++) EXPECT_EQ(loaded.m_IniKeyList[i].m_strKey, keys[i]);
        EXPECT_EQ(loaded.m_IniKeyList[INI_DIRECT3D].m_nKind, 0);
        EXPECT_EQ(loaded.m_IniKeyList[INI_DIRECT3D].m_nDefault, 1);
        EXPECT_EQ(loaded.m_IniKeyList[INI_WINDOWMODE].m_nDefault, 1);
        EXPECT_EQ(loaded.m_IniKeyList[INI_VSYNC].m_nDefault, c.nExpected) << c.nVSync;
        EXPECT_EQ(loaded.m_IniKeyList[INI_FREESTAGE].m_nKind, 1);
    }
    // At 286 the six keys are the file's, a vertical-sync default of 3 included.
    cEdSystem written;
    written.m_IniKeyList[INI_VSYNC].m_nDefault = 3;
    EXPECT_EQ(LoadAt(written, 286).m_IniKeyList[INI_VSYNC].m_nDefault, 3);
}

TEST_F(SystemUpgradeTest, AnOldFileWritesBackInTheCurrentLayout)
{
    cEdSystem written;
    written.m_strTitle = "昔のゲーム";
    cEdSystem loaded = LoadAt(written, 150);
    const std::string saved = FileOf(loaded);
    cEdSystem again;
    ASSERT_EQ(LoadBytes(again, saved), 1);
    EXPECT_EQ(FileOf(again), saved);
    EXPECT_EQ(again.m_strTitle, "昔のゲーム");
    EXPECT_EQ(again.m_TermList.Count(), 28);
    EXPECT_EQ(again.m_IniKeyList.Count(), 6);
}

}  // namespace
