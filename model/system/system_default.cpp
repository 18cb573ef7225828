// The built-in system settings: what a project has before its System.dat is read.
#include "model/system/system.h"
#include "model/system/system_tables.h"

namespace {

// One flag per row of StockNames, in the same order. The array has a fixed size, so a value left
// out would silently make the last flag 0 and shift the ones after the gap.
const uint8_t kStock[SYSTEM_STOCK_COUNT] = {
    1, 1,                          // graphic, basic animation set
    0, 0, 0, 0, 0, 0, 0, 0, 0,     // Z coordinate .. view
    0,                             // remaining HP
    0,                             // remaining SP
    1, 1,                          // maximum HP, maximum SP
    0,                             // body-attack hit range
    1, 1,                          // body-attack power, impact
    0,                             // defence
    1, 1, 1,                       // impact resistance, stopping ease, behaviour
    0, 0, 0,                       // remaining time, lives, music
};

struct STATUSDEFAULT {
    int32_t nDigits;
    const char* lpLabel;
};
// In the order world score, score, HP, SP, lives. HP and SP get 0 digits, as the digit limit
// concerns the scores and the lives.
const STATUSDEFAULT kStatus[SYSTEM_STATUS_COUNT] = {
    {4, "スコア"}, {3, "スコア"}, {0, "HP"}, {0, "SP"}, {2, "人"},
};

const int32_t kLives[SYSTEM_MODE_COUNT] = {5, 5, 5, 99};

// The position is the meaning of a term, which is why equal texts occur more than once. Upgrade
// inserts at fixed positions of this list, and RepairFixed takes missing rows from it. A text left
// out would leave a null pointer at the end, from which no std::string can be built.
const char* const kTerms[SYSTEM_TERM_COUNT] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる",
    "セーブする", "やっぱりやめる", "オートセーブＯＮ", "オートセーブＯＦＦ",
    "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ",
    "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
};

const char* const kTitleMenu[SYSTEM_TITLE_MENU_COUNT] = {
    "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう",
};
const char* const kMapMenu[SYSTEM_MAP_MENU_COUNT] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const kOptionMenu[SYSTEM_OPTION_MENU_COUNT] = {
    "カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる",
};

// N comes from the table passed in, so the menu gets exactly as many entries as its table has
// texts, each of them enabled.
template <size_t N>
void SetMenu(cVector<cEdSystemText>& menu, const char* const (&texts)[N])
{
    menu.resize(N);
    for (size_t i = 0; i < N; i++) {
        menu[static_cast<int32_t>(i)].m_bEnable = 1;
        menu[static_cast<int32_t>(i)].m_strText = texts[i];
    }
}

}  // namespace

// Runs in the constructor, so it also supplies the rows that RepairFixed adds to short lists: a
// changed default here changes repaired files as well. Settings not named below keep what
// ClearData leaves in them.
void cEdSystem::SetDefaultSystem()
{
    ClearData();
    m_n1UpScore = 100;
    m_bHideObjectsPaused = 1;
    m_nFont = FONT_FACE_DEFAULT;
    m_bReplaySave = 1;
    m_bTitlePicture = 1;
    m_bStoryShareLives = 1;
    m_bStoryDeathToMap = 1;
    m_bStoryMapLives = 1;
    m_nChallengeWorlds = 40;
    m_bChallengeAllWorlds = 1;
    m_bStoryHighScore = m_bStoryTotalScore = 1;
    m_bStoryRestoreVars = 1;
    m_bStoryPauseRetry = 1;
    m_bChallengeHighScore = m_bChallengeTotalScore = 1;
    m_bChallengeRestoreVars = 1;
    m_bChallengePauseRetry = 1;
    m_bFreeRestoreVars = 1;

    m_StockList.assign(kStock, kStock + SYSTEM_STOCK_COUNT);

    // The show-the-number flag of the status fields keeps its value.
    m_StatusList.resize(SYSTEM_STATUS_COUNT);
    for (int32_t i = 0; i < SYSTEM_STATUS_COUNT; i++) {
        cEdStatusItem& item = m_StatusList[i];
        item.m_bShow = 1;
        item.m_bSymbol = 1;
        item.m_nDigits = kStatus[i].nDigits;
        item.m_strLabel = kStatus[i].lpLabel;
    }

    m_RankingList.resize(SYSTEM_MODE_COUNT);
    for (int32_t i = 0; i < SYSTEM_MODE_COUNT; i++) {
        // Story, challenge and free keep a ranking of every result; the fourth entry none.
        const uint8_t nOn = i < 3 ? 1 : 0;
        m_RankingList[i].m_bRanking = nOn;
        m_RankingList[i].m_RankItemList.assign(RANKING_ITEM_COUNT, nOn);
    }

    SetMenu(m_TitleMenu, kTitleMenu);
    SetMenu(m_MapMenu, kMapMenu);
    SetMenu(m_OptionMenu, kOptionMenu);

    m_LivesList.assign(kLives, kLives + SYSTEM_MODE_COUNT);
    // Unlimited lives are on for all four modes. The counts in m_LivesList are filled in all the
    // same, so a mode has one when its flag is cleared. Upgrade chooses differently for files
    // older than 191.
    m_InfiniteLivesList.assign(SYSTEM_MODE_COUNT, 1);
    m_TermList.assign(kTerms, kTerms + SYSTEM_TERM_COUNT);
    m_SoundList.assign(SYSTEM_SOUND_LIST_COUNT, std::string());
    // Row 0 is also what CheckData puts in place of an invalid entry.
    m_BgmList.assign(SYSTEM_BGM_COUNT, 0);
    m_BgmLoopList.assign(SYSTEM_BGM_COUNT, 1);

    // The list needs its full length first, since the lines below write to rows by index.
    m_IniKeyList.resize(SYSTEM_INI_KEY_COUNT);
    m_IniKeyList[INI_DIRECT3D].Set("Direct3D", 1);
    // The literal 0 could also convert to a null pointer, but the integer overload matches exactly
    // and is chosen, so this stays an integer key.
    m_IniKeyList[INI_WINDOWMODE].Set("WindowMode", 0);
    m_IniKeyList[INI_BPP].Set("Bpp", 0);
    m_IniKeyList[INI_VSYNC].Set("VSync", 2);
    m_IniKeyList[INI_SHOWFPS].Set("ShowFps", 1);
    // The text argument selects the other overload and makes this the one text key of the list.
    m_IniKeyList[INI_FREESTAGE].Set("FreeStage", "");
}
