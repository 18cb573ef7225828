// Tab "3" of the system settings without a window: which flag or row each control id stands for,
// the transparent colour rule, the music combo's rows and the file a sound row's "参照" stores.
#include "editor/settings/system_page3_rules.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// Every stock check stands for its own flag, the flags in label order; ids around and between
// them (the music row 0 combo, the format combo) stand for none.
TEST(SystemPage3Ids, EachStockCheckStandsForItsOwnFlag)
{
    const uint16_t kIds[SYSTEM_STOCK_COUNT] = {1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335,
                                               1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344,
                                               1345, 1346, 1347, 1348, 1408, 1416, 1417};
    for (int32_t k = 0; k < SYSTEM_STOCK_COUNT; k++) EXPECT_EQ(SystemStockFlagOfCheck(kIds[k]), k) << kIds[k];
    for (uint16_t nId : {1326, 1349, 1407, 1409, 1415, 1418}) EXPECT_EQ(SystemStockFlagOfCheck(nId), -1) << nId;
}

// The buttons of the sound and music rows find their rows; row 16 of the sounds skips the music
// row 3's 1403 and 1404, and a button of one kind is not taken for the other.
TEST(SystemPage3Ids, ButtonsFindTheirRows)
{
    struct CASE {
        uint16_t nId;
        int32_t nBrowseRow, nPlayRow, nMusicRow;
    };
    const CASE kCases[] = {
        {1356, 0, -1, -1},  {1357, -1, 0, -1},  {1365, 3, -1, -1},  {1366, -1, 3, -1},
        {1401, 15, -1, -1}, {1402, -1, 15, -1}, {1406, 16, -1, -1}, {1407, -1, 16, -1},
        {1355, -1, -1, -1}, {1405, -1, -1, -1}, {1403, -1, -1, 3},  {1404, -1, -1, -1},
        {1350, -1, -1, 0},  {1351, -1, -1, 1},  {1353, -1, -1, 2},  {1352, -1, -1, -1},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.nId);
        EXPECT_EQ(SystemSoundRowOfButton(c.nId, true), c.nBrowseRow);
        EXPECT_EQ(SystemSoundRowOfButton(c.nId, false), c.nPlayRow);
        EXPECT_EQ(SystemMusicRowOfPlay(c.nId), c.nMusicRow);
    }
    // No control of the page is bound twice.
    std::set<uint16_t> ids(std::begin(SystemStockCheckIds), std::end(SystemStockCheckIds));
    for (const SYSTEMSOUNDROW& row : SystemSoundRows) ids.insert({row.nEdit, row.nBrowse, row.nPlay});
    for (const SYSTEMMUSICROW& row : SystemMusicRows) ids.insert({row.nCombo, row.nPlay, row.nLoop});
    for (uint16_t nId : SystemTransColorIds) ids.insert(nId);
    ids.insert(IDC_SYSTEM_COLOR_FORMAT);
    EXPECT_EQ(ids.size(), size_t(SYSTEM_STOCK_COUNT + 3 * SYSTEM_SOUND_LIST_COUNT + 3 * SYSTEM_BGM_COUNT + 4));
}

// The R, G, B edits follow the format combo's row alone, never cleared; only row 1 (24 bits)
// enables them.
TEST(SystemPage3Rules, TransparentColourOnlyForTheTwentyFourBitFormat)
{
    const struct {
        int32_t nFormat;
        bool bEnabled;
    } kCases[] = {{0, false}, {1, true}, {-1, false}, {2, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nFormat);
        std::vector<uint16_t> read;
        const SYSCTRLSTATES v = SystemPage3Rules([&](uint16_t nId) {
            read.push_back(nId);
            return nId == IDC_SYSTEM_COLOR_FORMAT ? c.nFormat : 1;
        });
        EXPECT_EQ(read, std::vector<uint16_t>({IDC_SYSTEM_COLOR_FORMAT}));
        ASSERT_EQ(v.size(), 3u);
        const uint16_t kEdits[] = {1410, 1412, 1414};
        for (size_t i = 0; i < 3; i++) {
            EXPECT_EQ(v[i].nId, kEdits[i]);
            EXPECT_EQ(v[i].bEnable, c.bEnabled);
            EXPECT_FALSE(v[i].bClear);
        }
    }
}

TEST(SystemPage3Rules, MusicRowsStartWithNoneThenNumberedEntries)
{
    cVector<cEdBgm> vBgm;
    std::vector<std::string> vRows = {"stale"};
    MakeSystemMusicRows(vRows, vBgm);
    EXPECT_EQ(vRows, std::vector<std::string>({"なし"}));
    vBgm.resize(1);
    MakeSystemMusicRows(vRows, vBgm);
    EXPECT_EQ(vRows, std::vector<std::string>({"なし"}));
    vBgm.resize(12);
    vBgm[0].m_strName = "never shown";
    vBgm[1].m_strName = "Opening";
    vBgm[11].m_strName = "ボス";
    MakeSystemMusicRows(vRows, vBgm);
    ASSERT_EQ(vRows.size(), 12u);
    EXPECT_EQ(vRows[0], "なし");
    EXPECT_EQ(vRows[1], "001 Opening");
    EXPECT_EQ(vRows[2], "002 ");
    EXPECT_EQ(vRows[11], "011 ボス");
}

// "参照" asks for one wave file from "wave\"; a file inside the project folder is stored relative
// to it (without ".\", as the factory copy names its sounds), a relative answer as it is, and a
// cancel leaves the text. (Files outside the project: data_file_choosers_test.cpp.)
TEST(SystemPage3Rules, SoundBrowseStoresThePathRelativeToTheProject)
{
    cTempDir project;
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(project.Path());
    cFileChoiceRecorder files;
    files.answers = {project / "wave\\b.wav", "wave\\a.wav", ""};
    std::string strText = "old.wav";
    EXPECT_TRUE(ChooseSystemSound(nullptr, strText));
    EXPECT_EQ(strText, "wave\\b.wav");
    EXPECT_TRUE(ChooseSystemSound(nullptr, strText));
    EXPECT_EQ(strText, "wave\\a.wav");
    EXPECT_FALSE(ChooseSystemSound(nullptr, strText));
    EXPECT_EQ(strText, "wave\\a.wav");
    ASSERT_EQ(files.asked.size(), 3u);
    const cFileChoiceRecorder::ASKED& asked = files.asked[0];
    EXPECT_FALSE(asked.bSave);
    EXPECT_EQ(asked.folder, "wave\\");
    EXPECT_EQ(asked.title, "効果音の選択");
    EXPECT_EQ(asked.description, "WaveFile ( *.wav )");
    EXPECT_EQ(asked.pattern, "*.wav");
    EXPECT_EQ(asked.defExt, "wav");
    std::filesystem::current_path(saved);
}

}  // namespace
