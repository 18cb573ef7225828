// Damaged System.dat files: lists of the wrong length and rows outside their tables are put right
// as the file is read, so that nothing later reads outside them; music rows outside the music
// database become 0.
#include "model/database/database.h"
#include "model/system/system_tables.h"
#include "tests/model/record/record_fixture.h"
#include "tests/model/system/system_files.h"

namespace {

using SystemRepairTest = RecordTest;

// Each list is made too long, too short or empty. The rule under test: surplus entries are cut
// off, entries the file has are kept, and missing ones are filled from the built-in settings at
// the same position.
TEST_F(SystemRepairTest, ListsOfTheWrongLengthGetTheirFixedLength)
{
    const cEdSystem builtIn;
    cEdSystem written;
    written.m_StockList.assign(30, 1);          // too long
    written.m_StatusList.resize(2);             // too short
    written.m_LivesList.clear();
    written.m_InfiniteLivesList.resize(1);
    written.m_RankingList.resize(2);
    // The inner lists have a fixed length of their own: row 0 gets too few items, row 1 nine of
    // them, of which five must remain.
    written.m_RankingList[0].m_RankItemList.resize(2);
    written.m_RankingList[1].m_RankItemList.assign(9, 1);
    written.m_TermList.resize(3);
    written.m_SoundList.assign(40, "a.wav");
    written.m_BgmList.resize(1);
    written.m_BgmLoopList.clear();
    written.m_TitleMenu.clear();
    written.m_MapMenu.resize(1);
    written.m_OptionMenu.resize(8);
    written.m_IniKeyList.resize(2);
    // After the clear above this is the only entry, so the loaded menu must be this text followed
    // by the built-in entries 1 to 6.
    written.m_TitleMenu.push_back(cEdSystemText("最初"));

    cEdSystem loaded;
    // The file has to be written unchecked: an ordinary save runs the check first and would repair
    // the lists before they reached the file.
    ASSERT_EQ(LoadBytes(loaded, SystemFileUnchecked(written)), 1);
    EXPECT_EQ(loaded.m_StockList, cVector<uint8_t>(25, 1));
    ASSERT_EQ(loaded.m_StatusList.Count(), 5);
    // Only two rows were stored, so row 4 with its label can only come from the built-in settings.
    EXPECT_EQ(loaded.m_StatusList[4].m_strLabel, "人");
    EXPECT_EQ(loaded.m_LivesList, builtIn.m_LivesList);
    EXPECT_EQ(loaded.m_InfiniteLivesList.Count(), 4);
    ASSERT_EQ(loaded.m_RankingList.Count(), 4);
    for (const cEdSystemFlags& flags : loaded.m_RankingList) EXPECT_EQ(flags.m_RankItemList.Count(), 5);
    EXPECT_EQ(loaded.m_RankingList[1].m_RankItemList, cVector<uint8_t>(5, 1));
    ASSERT_EQ(loaded.m_TermList.Count(), 28);
    EXPECT_EQ(loaded.m_TermList[27], builtIn.m_TermList[27]);
    EXPECT_EQ(loaded.m_SoundList, cVector<std::string>(17, "a.wav"));
    EXPECT_EQ(loaded.m_BgmList.Count(), 4);
    EXPECT_EQ(loaded.m_BgmLoopList, builtIn.m_BgmLoopList);
    ASSERT_EQ(loaded.m_TitleMenu.Count(), 7);
    EXPECT_EQ(loaded.m_TitleMenu[0].m_strText, "最初");
    EXPECT_EQ(loaded.m_TitleMenu[6].m_strText, "しゅうりょう");
    EXPECT_EQ(loaded.m_MapMenu.Count(), 4);
    EXPECT_EQ(loaded.m_OptionMenu.Count(), 6);
    ASSERT_EQ(loaded.m_IniKeyList.Count(), 6);
    EXPECT_EQ(loaded.m_IniKeyList[INI_FREESTAGE].m_strKey, "FreeStage");
    EXPECT_EQ(loaded.m_IniKeyList[INI_FREESTAGE].m_nKind, cEdSystemText2::KIND_TEXT);
    // The repair is reported in the report file and must not open a message box, which the next
    // check confirms.
    EXPECT_NE(ReportText().find("システム設定のリストの長さや番号が不正だったため修正しました"), std::string::npos);
    EXPECT_TRUE(hooks.boxes.empty());
}

TEST_F(SystemRepairTest, RowsOutsideTheirTablesAreReset)
{
    struct CASE {
        const char* lpName;
        int32_t cEdSystem::*lpMember;
        int32_t nStored, nLoaded;
    };
    // Two kinds of repair. Font and colour format fall back to their default row (122 becomes 60,
    // 2 becomes 0), while the number of challenge worlds is limited to 1 to 99 (0 becomes 1,
    // 100000 becomes 99). Values on the edge, such as 121 and 99, must pass unchanged.
    const CASE cases[] = {
        {"font: last row", &cEdSystem::m_nFont, 121, 121},
        {"font: beyond the table", &cEdSystem::m_nFont, 122, 60},
        {"font: negative", &cEdSystem::m_nFont, -1, 60},
        {"font: far beyond", &cEdSystem::m_nFont, 0x7FFFFFFF, 60},
        {"colour format: 24-bit", &cEdSystem::m_nColorFormat, 1, 1},
        {"colour format: beyond", &cEdSystem::m_nColorFormat, 2, 0},
        {"colour format: negative", &cEdSystem::m_nColorFormat, -5, 0},
        {"challenge worlds: 99", &cEdSystem::m_nChallengeWorlds, 99, 99},
        {"challenge worlds: 0", &cEdSystem::m_nChallengeWorlds, 0, 1},
        {"challenge worlds: too many", &cEdSystem::m_nChallengeWorlds, 100000, 99},
        {"challenge worlds: negative", &cEdSystem::m_nChallengeWorlds, -3, 1},
    };
    for (const CASE& c : cases) {
        cEdSystem written;
        written.*c.lpMember = c.nStored;
        cEdSystem loaded;
        ASSERT_EQ(LoadBytes(loaded, SystemFileUnchecked(written)), 1) << c.lpName;
        EXPECT_EQ(loaded.*c.lpMember, c.nLoaded) << c.lpName;
        // The report must mention the settings exactly when the value was changed, so a valid file
        // is not reported as repaired.
        EXPECT_EQ(ReportText().find("システム設定") != std::string::npos, c.nStored != c.nLoaded) << c.lpName;
        // Empties the report; otherwise the text of one case would still be found in the next.
        WriteFileBytes(report, "");
    }
    EXPECT_STREQ(FontFaceName(g_EdSystem.m_nFont), "ＭＳ Ｐゴシック");
}

TEST_F(SystemRepairTest, MusicOutsideTheMusicDatabaseBecomesZero)
{
    cEdSystem rec;
    rec.m_BgmList.assign({1, 2, -1, 0});
    // The argument is the number of music rows. With 2, rows 0 and 1 are valid, so 2 and -1 become
    // 0 while 1 stays.
    rec.CheckData(2);
    EXPECT_EQ(rec.m_BgmList, (cVector<int32_t>{1, 0, 0, 0}));

    // Loading and saving check against the program's music database.
    const int32_t nMusic = g_EdDatabase.m_vBgm.Count();
    // With fewer than two rows, the stored row 1 would itself be outside the database and the
    // expected lists below would be wrong.
    ASSERT_GE(nMusic, 2);
    // nMusic - 1 is the last valid row and nMusic the first one outside.
    rec.m_BgmList.assign({nMusic - 1, nMusic, 1, 0});
    cEdSystem loaded;
    ASSERT_EQ(LoadBytes(loaded, SystemFileUnchecked(rec)), 1);
    EXPECT_EQ(loaded.m_BgmList, (cVector<int32_t>{nMusic - 1, 0, 1, 0}));
    // The check changes the record itself and not only the bytes, as the next line shows.
    const std::string saved = FileOf(rec);  // the save checks first
    EXPECT_EQ(rec.m_BgmList, (cVector<int32_t>{nMusic - 1, 0, 1, 0}));
    EXPECT_EQ(saved, FileOf(loaded));
}

TEST_F(SystemRepairTest, ATruncatedOrDamagedFileLeavesTheSettingsAsTheyWere)
{
    cEdSystem written;
    written.m_strTitle = "X";
    const std::string bytes = FileOf(written);
    cEdSystem rec;
    // A value that neither the built-in settings nor the file has, so a partly loaded record would
    // differ from the bytes taken next.
    rec.m_n1UpScore = 4321;
    const std::string before = FileOf(rec);
    // The cuts leave only the version, end inside the member numbers (60 lies before their end at
    // 4 + 4 + 123 = 131), fall halfway, and drop just the last byte. The last one shows that
    // members already read are not kept when the end of the file fails.
    for (size_t nCut : {size_t(4), size_t(60), bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_EQ(LoadBytes(rec, bytes.substr(0, nCut)), 0) << nCut;
        EXPECT_EQ(FileOf(rec), before) << nCut;
    }
    // A text length beyond the file in the terms list.
    std::string damaged = bytes;
    // The count 28 followed by the first term locates the start of the terms list without a fixed
    // offset.
    const std::string firstTerm = cBytes().I32(28).Str("ワールド");
    const size_t nAt = damaged.find(firstTerm);
    ASSERT_NE(nAt, std::string::npos);
    // Adding 4 steps over the count, so the length of the first term is what gets replaced.
    damaged.replace(nAt + 4, 4, cBytes().I32(0x7FFFFFF0));
    EXPECT_EQ(LoadBytes(rec, damaged), 0);
    EXPECT_EQ(FileOf(rec), before);
    // A newer data version is refused.
    std::string newer = bytes;
    // The version is the first four bytes; 421 is one above the current 420, with the rest of the
    // file still valid.
    newer.replace(0, 4, cBytes().I32(421));
    EXPECT_EQ(LoadBytes(rec, newer), 0);
    EXPECT_EQ(FileOf(rec), before);
}

TEST_F(SystemRepairTest, TheGameLosesCarriageReturnsOfTexts)
{
    cEdSystem written;
    written.m_TermList[0] = "a\r\nb";
    written.m_strTitle = "t\r\nu";
    written.m_TitleMenu[0].m_strText = "x\r\ny";
    // Written before the switch to the Game, so both loads below read the same bytes, and any
    // difference comes from the loading side.
    const std::string bytes = FileOf(written);
    SetDataVersion(DATA_VERSION_CURRENT, 1);
    cEdSystem game;
    ASSERT_EQ(LoadBytes(game, bytes), 1);
    EXPECT_EQ(game.m_TermList[0], "a\nb");
    EXPECT_EQ(game.m_strTitle, "t\nu");
    EXPECT_EQ(game.m_TitleMenu[0].m_strText, "x\ny");
    // Back to the Editor: the same file keeps its carriage returns, so they are dropped by the
    // Game's load and not by the save.
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    cEdSystem editor;
    ASSERT_EQ(LoadBytes(editor, bytes), 1);
    EXPECT_EQ(editor.m_TermList[0], "a\r\nb");
}

}  // namespace
