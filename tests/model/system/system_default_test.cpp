// The built-in system settings of a new project, their file and their round trip.
#include "model/system/system_tables.h"
#include "tests/model/record/record_fixture.h"
#include "tests/model/system/system_files.h"

namespace {

using SystemDefaultTest = RecordTest;

// Members by their number in the settings (1 to 33) and the value a new project has.
struct MEMBERCASE {
    // Used only in the failure message. The table has no rows 26 to 28, because the three parts of
    // the transparent colour are checked one by one after the loop.
    int nMember;
    // A pointer to member lets one loop read differently named members. All of them must be
    // int32_t, which is why the one-byte colour parts cannot be rows.
    int32_t cEdSystem::*lpMember;
    int32_t nValue;
};

TEST_F(SystemDefaultTest, MembersOfANewProjectAreTheBuiltInOnes)
{
    const cEdSystem rec;
    const MEMBERCASE cases[] = {
        {1, &cEdSystem::m_b1UpOnClear, 0},         {2, &cEdSystem::m_n1UpScore, 100},
        {3, &cEdSystem::m_bHideObjectsPaused, 1},  {4, &cEdSystem::m_bSymbolText, 0},
        {5, &cEdSystem::m_nFont, 60},              {6, &cEdSystem::m_bEvenSpacing, 0},
        {7, &cEdSystem::m_bTestFlowAlways, 0},     {8, &cEdSystem::m_bReplaySave, 1},
        {9, &cEdSystem::m_bTitlePicture, 1},       {10, &cEdSystem::m_bStoryShareLives, 1},
        {11, &cEdSystem::m_bStoryDeathToMap, 1},   {12, &cEdSystem::m_bStoryMapLives, 1},
        {13, &cEdSystem::m_nChallengeWorlds, 40},  {14, &cEdSystem::m_bChallengeAllWorlds, 1},
        {15, &cEdSystem::m_bStoryHighScore, 1},    {16, &cEdSystem::m_bStoryTotalScore, 1},
        {17, &cEdSystem::m_bStoryRestoreVars, 1},  {18, &cEdSystem::m_bStoryPauseRetry, 1},
        {19, &cEdSystem::m_bChallengeHighScore, 1}, {20, &cEdSystem::m_bChallengeTotalScore, 1},
        {21, &cEdSystem::m_bChallengeRestoreVars, 1}, {22, &cEdSystem::m_bChallengePauseRetry, 1},
        {23, &cEdSystem::m_bFreeRestoreVars, 1},   {24, &cEdSystem::m_bTestRestoreVars, 0},
        {25, &cEdSystem::m_nColorFormat, 0},       {29, &cEdSystem::m_bOldAutoScroll, 0},
        {30, &cEdSystem::m_bOldGiantFlyStart, 0},  {31, &cEdSystem::m_bCommandDeathEffect, 0},
        {32, &cEdSystem::m_bInvincibleEffect, 0},  {33, &cEdSystem::m_bInvincibleColorAnim, 0},
    };
    for (const MEMBERCASE& c : cases) EXPECT_EQ(rec.*c.lpMember, c.nValue) << "member " << c.nMember;
    EXPECT_EQ(rec.m_nTransRed, 0);
    EXPECT_EQ(rec.m_nTransGreen, 0);
    EXPECT_EQ(rec.m_nTransBlue, 0);
    EXPECT_EQ(rec.m_strTitle, "");
    // Ties the stored row 60 to the name it selects, so that a row inserted earlier in the font
    // table would show up here.
    EXPECT_STREQ(FontFaceNames[rec.m_nFont], "ＭＳ Ｐゴシック");
}

TEST_F(SystemDefaultTest, ListsOfANewProjectAreTheBuiltInOnes)
{
    const cEdSystem rec;
    // The extra parentheses keep the commas of the braced list from splitting the macro arguments.
    EXPECT_EQ(rec.m_StockList, (cVector<uint8_t>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}));

    struct STATUS { int32_t nDigits; const char* lpLabel; };
    const STATUS status[] = {{4, "スコア"}, {3, "スコア"}, {0, "HP"}, {0, "SP"}, {2, "人"}};
    ASSERT_EQ(rec.m_StatusList.Count(), 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(rec.m_StatusList[i].m_bShow, 1) << i;
        EXPECT_EQ(rec.m_StatusList[i].m_bSymbol, 1) << i;
        EXPECT_EQ(rec.m_StatusList[i].m_nDigits, status[i].nDigits) << i;
        EXPECT_EQ(rec.m_StatusList[i].m_bShowNumber, 0) << i;
        EXPECT_EQ(rec.m_StatusList[i].m_strLabel, status[i].lpLabel) << i;
    }

    EXPECT_EQ(rec.m_LivesList, (cVector<int32_t>{5, 5, 5, 99}));
    EXPECT_EQ(rec.m_InfiniteLivesList, (cVector<int32_t>{1, 1, 1, 1}));
    ASSERT_EQ(rec.m_RankingList.Count(), 4);
    for (int i = 0; i < 4; i++) {
        // The first three modes have ranking and all five of its items on, the fourth has
        // everything off.
        const uint8_t nOn = i < 3 ? 1 : 0;
        EXPECT_EQ(rec.m_RankingList[i].m_bRanking, nOn) << i;
        EXPECT_EQ(rec.m_RankingList[i].m_RankItemList, cVector<uint8_t>(5, nOn)) << i;
    }

    // Position matters, not only content: the same text may stand for several terms. "やっぱりやめる" is
    // at 11, 13 and 18, and "リトライ" at 21 and 22, so removing a repeated text would shift every
    // later term.
    const cVector<std::string> terms = {
        "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
        "残りHP", "残りSP", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
        "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
        "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ", "リトライ", "マップへ戻る",
        "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
        "F3キーでランキングへ登録"};
    EXPECT_EQ(rec.m_TermList, terms);
    EXPECT_EQ(rec.m_SoundList, cVector<std::string>(17));
    EXPECT_EQ(rec.m_BgmList, (cVector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(rec.m_BgmLoopList, (cVector<uint8_t>{1, 1, 1, 1}));

    // Collects the texts of a menu in order and checks on the way that each entry is enabled.
    // EXPECT is required here: a fatal ASSERT returns without a value and would not compile in a
    // lambda that returns a vector.
    auto texts = [](const cVector<cEdSystemText>& menu) {
        std::vector<std::string> v;
        for (const cEdSystemText& t : menu) {
            EXPECT_EQ(t.m_bEnable, 1) << t.m_strText;
            v.push_back(t.m_strText);
        }
        return v;
    };
    EXPECT_EQ(texts(rec.m_TitleMenu), (std::vector<std::string>{"はじめから", "つづきから", "チャレンジ", "フリー",
                                                                  "リプレイ", "オプション", "しゅうりょう"}));
    EXPECT_EQ(texts(rec.m_MapMenu), (std::vector<std::string>{"セーブ", "オートセーブ", "もどる", "タイトルへ"}));
    EXPECT_EQ(texts(rec.m_OptionMenu), (std::vector<std::string>{"カラー", "BGM", "SE", "ランキング登録",
                                                                   "ランキング登録名", "もどる"}));

    // Kind 1 is the text kind, which only "FreeStage" has; the others hold their default as a
    // number in m_nDefault.
    struct KEY { int32_t nKind; const char* lpKey; int32_t nDefault; };
    const KEY keys[] = {{0, "Direct3D", 1}, {0, "WindowMode", 0}, {0, "Bpp", 0},
                        {0, "VSync", 2},    {0, "ShowFps", 1},    {1, "FreeStage", 0}};
    // Fatal, because the loop below indexes six entries.
    ASSERT_EQ(rec.m_IniKeyList.Count(), 6);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(rec.m_IniKeyList[i].m_nKind, keys[i].nKind) << i;
        EXPECT_EQ(rec.m_IniKeyList[i].m_strKey, keys[i].lpKey) << i;
        EXPECT_EQ(rec.m_IniKeyList[i].m_nDefault, keys[i].nDefault) << i;
        EXPECT_EQ(rec.m_IniKeyList[i].m_strDefault, "") << i;
    }
}

// Reads little-endian numbers out of a saved file.
class cReader {
public:
    // Keeps a reference and not a copy, so the string must outlive the reader; do not pass a
    // temporary.
    explicit cReader(const std::string& bytes) : m_bytes(bytes) {}
    int32_t I32()
    {
        uint32_t u = 0;
        // The cast to uint8_t comes first so that a byte of 0x80 or more is not sign-extended
        // where char is signed. Example: A4 01 00 00 gives 0xA4 + 0x100 = 420. Reading past the
        // end makes at() throw, which fails the test.
        for (int i = 0; i < 4; i++) u |= static_cast<uint32_t>(static_cast<uint8_t>(m_bytes.at(m_nPos++))) << (8 * i);
        return static_cast<int32_t>(u);
    }
    std::string Text()
    {
        // The stored length is one more than the number of text bytes. "HP" has length 3: two
        // bytes are returned and the position moves on by three.
        int32_t nLength = I32();
        // An empty text is its length alone, with no byte after it, so the position must not move
        // any further.
        if (nLength == 1) return "";
        std::string text = m_bytes.substr(m_nPos, static_cast<size_t>(nLength - 1));
        m_nPos += static_cast<size_t>(nLength);
        return text;
    }
    // Moves without a bounds check; a skip past the end is noticed by the next I32.
    void Skip(size_t n) { m_nPos += n; }
    size_t Pos() const { return m_nPos; }

private:
    const std::string& m_bytes;
    size_t m_nPos = 0;
};

// Walks the file from the start with no resynchronising, so one field of the wrong size shifts
// everything after it and makes a later count fail. A member added to the record must be added to
// this walk as well.
TEST_F(SystemDefaultTest, ANewRecordWritesTheCurrentLayout)
{
    cEdSystem rec;
    const std::string bytes = FileOf(rec);
    cReader in(bytes);
    EXPECT_EQ(in.I32(), 420);
    EXPECT_EQ(in.I32(), 33);  // 30 numbers of 4 bytes and 3 bytes of the transparent colour
    // 30 * 4 + 3 = 123 bytes.
    in.Skip(123);
    EXPECT_EQ(in.I32(), 1);   // the title
    EXPECT_EQ(in.Text(), "");
    EXPECT_EQ(in.I32(), 25);  // L1
    // One byte for each flag, unlike the number lists below, which take four bytes for each entry.
    in.Skip(25);
    EXPECT_EQ(in.I32(), 5);   // L2: five status fields of 4 members and a label
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(in.I32(), 4);
        // Four members of 4 bytes each; the 1 that follows counts the strings of the entry, here
        // its label.
        in.Skip(16);
        EXPECT_EQ(in.I32(), 1);
        in.Text();
    }
    for (int nList = 0; nList < 2; nList++) {  // L3, L4
        EXPECT_EQ(in.I32(), 4);
        in.Skip(16);
    }
    EXPECT_EQ(in.I32(), 4);  // L5: ranking flag, no strings, five item flags
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(in.I32(), 1);
        in.Skip(4);
        EXPECT_EQ(in.I32(), 0);
        EXPECT_EQ(in.I32(), 5);
        in.Skip(5);
    }
    EXPECT_EQ(in.I32(), 28);  // L6
    std::vector<std::string> terms;
    for (int i = 0; i < 28; i++) terms.push_back(in.Text());
    // The first and last terms together show that the walk is still in step after 28 texts of
    // varying length.
    EXPECT_EQ(terms.front(), "ワールド");
    EXPECT_EQ(terms.back(), "F3キーでランキングへ登録");
    EXPECT_EQ(in.I32(), 17);  // L7: seventeen empty names, each only its length 1
    for (int i = 0; i < 17; i++) EXPECT_EQ(in.I32(), 1);
    // The walk stops here. The music lists, the menus and the key list are covered by the load
    // below, which has to read through them to succeed.
    const size_t nBeforeMenus = in.Pos();
    cEdSystem again;
    // Emptied so that the keys from construction cannot satisfy the checks after the load.
    again.m_IniKeyList.clear();
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_GT(bytes.size(), nBeforeMenus);
    ASSERT_EQ(again.m_IniKeyList.Count(), 6);
    EXPECT_EQ(again.m_IniKeyList[5].m_strKey, "FreeStage");
}

TEST_F(SystemDefaultTest, SavedAndReloadedSettingsAreEqual)
{
    // The built-in settings, and settings changed in every part.
    cEdSystem changed;
    changed.m_strTitle = "ゲーム";
    changed.m_nFont = 121;
    changed.m_nColorFormat = 1;
    changed.m_nTransGreen = 200;
    changed.m_bInvincibleColorAnim = 1;
    // Many of the changes hit the last entry of a list: stock flag 24 of 25, term 27 of 28, sound
    // 16 of 17. A list written or read one entry short would lose them.
    changed.m_StockList[24] = 1;
    changed.m_StatusList[2].m_bShowNumber = 1;
    changed.m_LivesList[3] = 7;
    changed.m_RankingList[3].m_RankItemList[4] = 1;
    changed.m_TermList[27] = "終わり";
    changed.m_SoundList[16] = "rank.wav";
    // Must be a row of the music database, because saving runs the check first and would turn a
    // row outside it into 0.
    changed.m_BgmList[1] = 1;
    changed.m_BgmLoopList[2] = 0;
    changed.m_OptionMenu[0].m_bEnable = 0;
    changed.m_IniKeyList[5].m_strDefault = "stg4\\A.stg4_420";

    cEdSystem builtIn;
    for (cEdSystem* lpRec : {&builtIn, &changed}) {
        const std::string bytes = FileOf(*lpRec);
        cEdSystem again;
        // The receiving record is made different first, so the load has to overwrite these parts
        // and cannot pass by leaving them alone.
        again.m_n1UpScore = 5;
        again.m_TermList.clear();
        ASSERT_EQ(LoadBytes(again, bytes), 1);
        // Comparing the bytes covers every field that the file stores; the title and the terms are
        // compared again to give a readable failure.
        EXPECT_EQ(FileOf(again), bytes);
        EXPECT_EQ(again.m_strTitle, lpRec->m_strTitle);
        EXPECT_EQ(again.m_TermList, lpRec->m_TermList);
    }
    // A repair during a load adds a line to the report, so an empty report means that both files
    // were accepted unchanged.
    EXPECT_EQ(ReportText(), "");  // nothing needed repair
}

TEST_F(SystemDefaultTest, WithoutAFileTheSettingsStayBuiltIn)
{
    cEdSystem rec;
    const std::string before = FileOf(rec);
    // A missing file makes Load return 0 and must not touch the record, which is what gives a new
    // project its settings.
    EXPECT_EQ(rec.Load((dir / "System.dat").c_str()), 0);
    EXPECT_EQ(FileOf(rec), before);
    ASSERT_EQ(rec.Save((dir / "System.dat").c_str()), 1);
    // The file on disk must equal the bytes made in memory, so the other tests can work on memory
    // alone.
    EXPECT_EQ(ReadFileBytes(dir / "System.dat"), before);
}

// Checks the first and last rows and some between, enough to notice a row added or lost, since
// settings files store row numbers and not names.
TEST_F(SystemDefaultTest, FixedTablesHaveTheirRows)
{
    EXPECT_STREQ(FontFaceNames[0], "System");
    EXPECT_STREQ(FontFaceNames[59], "ＭＳ ゴシック");
    EXPECT_STREQ(FontFaceNames[86], "HGｺﾞｼｯｸE");
    EXPECT_STREQ(FontFaceNames[100], "メイリオ");
    EXPECT_STREQ(FontFaceNames[121], "Sydnie");
    // The table has one more entry than FONT_FACE_COUNT, an empty name behind the last row 121.
    EXPECT_STREQ(FontFaceNames[FONT_FACE_COUNT], "");
    // FontFaceName accepts any number and gives an empty name outside 0 to 121; indexing the table
    // directly has no such check.
    EXPECT_STREQ(FontFaceName(122), "");
    EXPECT_STREQ(FontFaceName(-1), "");
    EXPECT_STREQ(ColorFormatNames[1], "1677万色(24bit) カラーパレットなし");
    EXPECT_STREQ(StockNames[24], "BGM");
    EXPECT_STREQ(SystemSoundNames[16], "ランキング登録");
}

}  // namespace
