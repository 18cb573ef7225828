// Conversions of System.dat files of older data versions, and the repair of lists and rows that
// a damaged file leaves outside their fixed sizes.
#include "model/system/system.h"
#include "model/system/system_tables.h"

namespace {

// Makes the list nLength long, inserts the value at the position, and drops what the insertion
// pushed beyond the length.
template <class T, class C>
void InsertFixed(cVector<T, C>& list, int32_t nLength, int32_t nPos, const T& value)
{
    // The first resize makes the position exist even when the list is short or empty. It also puts
    // blank rows at the end, so a 3-row map menu becomes 4 rows, then 5 with the insertion, and
    // the cut drops only the blank one. A list already at full length loses its last real row.
    // nPos must be below nLength, or the cut would remove the new value itself.
    list.resize(static_cast<size_t>(nLength));
    list.insert(list.begin() + nPos, value);
    list.resize(static_cast<size_t>(nLength));
}

// Makes the list nLength long: missing rows come from the built-in list, surplus rows go.
// 1 when the length changed.
template <class T, class C>
int FitLength(cVector<T, C>& list, const cVector<T, C>& defaults, int32_t nLength)
{
    if (list.Count() == nLength) return 0;
    if (list.Count() > nLength) list.resize(static_cast<size_t>(nLength));
    else list.insert(list.end(), defaults.begin() + list.Count(), defaults.begin() + nLength);
    return 1;
}

// A row outside [nMin, nMax] becomes nReset; 1 when it did.
int FitRow(int32_t& nValue, int32_t nMin, int32_t nMax, int32_t nReset)
{
    if (nValue >= nMin && nValue <= nMax) return 0;
    nValue = nReset;
    return 1;
}

}  // namespace

// A file runs through every step above its own version: one of version 190 starts at the step for
// 191. The order matters because each insertion counts positions in the list as the earlier steps
// left it. A new step goes at the end.
void cEdSystem::Upgrade(int32_t nVersion)
{
    auto below = [nVersion](uint32_t nThreshold) { return !VersionAtLeast(nVersion, nThreshold); };

    if (below(113)) m_bTestFlowAlways = 0;
    if (below(157)) m_bTitlePicture = 0;
    if (below(167)) m_bStoryHighScore = m_bStoryTotalScore = m_bChallengeHighScore = m_bChallengeTotalScore = 1;
    // The positions belong to the layout of their time. For a version 167 file this flag lands at
    // row 16, moves to 17 with the insertion at 14 for version 201, and ends at 18 with the one at
    // 9 for version 210.
    if (below(168)) InsertFixed<uint8_t>(m_StockList, SYSTEM_STOCK_COUNT, 16, 1);
    if (below(169)) {
        InsertFixed(m_MapMenu, SYSTEM_MAP_MENU_COUNT, 1, cEdSystemText("オートセーブ"));
        // Each insertion at 12 pushes the previous one down: they end as ON, OFF, the message.
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 12, "保存先が不明です！一度は「セーブ」して下さい！");
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 12, "オートセーブＯＦＦ");
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 12, "オートセーブＯＮ");
    }
    if (below(170)) m_bEvenSpacing = 0;
    if (below(181)) {
        // Files of this age carry no ranking list, so the rows are those the record already held,
        // and their number has to be tested.
        for (int32_t i = 0; i < m_RankingList.Count() && i < SYSTEM_MODE_COUNT; i++) {
            cVector<uint8_t>& items = m_RankingList[i].m_RankItemList;
            // Rows 3 and 4 must exist before they are cleared.
            items.resize(RANKING_ITEM_COUNT);
            items[3] = items[4] = 0;  // remaining HP and SP
        }
        // Inserted in ascending order, the two stay at 8 and 9. They push the auto-save terms of
        // the step for 169 from rows 12 to 14 down to 14 to 16, where kTerms has them.
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 8, "残りHP");
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 9, "残りSP");
    }
    if (below(184)) m_bReplaySave = 1;
    if (below(185)) m_b1UpOnClear = 1;
    if (below(187)) {
        m_nColorFormat = 0;
        m_nTransRed = 0;
        m_nTransGreen = 177;
        m_nTransBlue = 0;
    }
    if (below(188)) m_bStoryRestoreVars = m_bChallengeRestoreVars = m_bFreeRestoreVars = 1;
    if (below(191)) {
        // Story, challenge and free keep their limited lives and only the fourth entry is
        // unlimited, whereas a new project starts with all four unlimited.
        m_InfiniteLivesList.assign({0, 0, 0, 1});
        m_bStoryDeathToMap = m_bStoryMapLives = 0;
    }
    if (below(192)) m_bTestRestoreVars = 1;
    if (below(193)) {
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 22, "リトライ");
        InsertFixed<std::string>(m_TermList, SYSTEM_TERM_COUNT, 23, "マップへ戻る");
    }
    if (below(201)) InsertFixed<uint8_t>(m_StockList, SYSTEM_STOCK_COUNT, 14, 0);
    if (below(202)) m_BgmLoopList.assign(SYSTEM_BGM_COUNT, 1);
    if (below(205)) m_nFont = FONT_FACE_DEFAULT;
    if (below(210)) InsertFixed<uint8_t>(m_StockList, SYSTEM_STOCK_COUNT, 9, 0);
    // Older projects get the old behaviour switched on; SetDefaultSystem does not turn it on for
    // new ones.
    if (below(214)) m_bOldAutoScroll = 1;
    if (below(224)) m_bStoryPauseRetry = m_bChallengePauseRetry = 0;
    if (below(261)) m_bOldGiantFlyStart = 1;
    if (below(272)) m_bCommandDeathEffect = 0;
    if (below(286)) {
        cEdSystemText2 direct3d;
        direct3d.Set("Direct3D", 1);
        InsertFixed(m_IniKeyList, SYSTEM_INI_KEY_COUNT, INI_DIRECT3D, direct3d);
        // INI_VSYNC is the right row only after Direct3D has been inserted at row 0 and moved the
        // other keys down by one.
        if (m_IniKeyList[INI_VSYNC].m_nDefault >= 3) m_IniKeyList[INI_VSYNC].m_nDefault = 2;
    }
    if (below(287)) m_bInvincibleEffect = 1;
    // This reads m_nColorFormat, so it must come after the step for 187, which sets the format to
    // 0 for files that have none. Format 0 gives 1, format 1 gives 0.
    if (below(289)) m_bInvincibleColorAnim = m_nColorFormat == 0 ? 1 : 0;
}

int cEdSystem::RepairFixed()
{
    // A fresh record holds the built-in settings, so missing rows do not come from g_EdSystem,
    // which may be the record under repair.
    const cEdSystem defaults;
    int nRepaired = 0;
    // The |= evaluates its right side each time, so one repair does not keep the later ones from
    // running.
    nRepaired |= FitLength(m_StockList, defaults.m_StockList, SYSTEM_STOCK_COUNT);
    nRepaired |= FitLength(m_StatusList, defaults.m_StatusList, SYSTEM_STATUS_COUNT);
    nRepaired |= FitLength(m_LivesList, defaults.m_LivesList, SYSTEM_MODE_COUNT);
    nRepaired |= FitLength(m_InfiniteLivesList, defaults.m_InfiniteLivesList, SYSTEM_MODE_COUNT);
    nRepaired |= FitLength(m_RankingList, defaults.m_RankingList, SYSTEM_MODE_COUNT);
    for (int32_t i = 0; i < m_RankingList.Count(); i++) {
        cVector<uint8_t>& items = m_RankingList[i].m_RankItemList;
        if (items.Count() == RANKING_ITEM_COUNT) continue;
        // Missing items are added as 0, so the ranking does not keep those results.
        items.resize(RANKING_ITEM_COUNT, 0);
        nRepaired = 1;
    }
    nRepaired |= FitLength(m_TermList, defaults.m_TermList, SYSTEM_TERM_COUNT);
    nRepaired |= FitLength(m_SoundList, defaults.m_SoundList, SYSTEM_SOUND_LIST_COUNT);
    nRepaired |= FitLength(m_BgmList, defaults.m_BgmList, SYSTEM_BGM_COUNT);
    nRepaired |= FitLength(m_BgmLoopList, defaults.m_BgmLoopList, SYSTEM_BGM_COUNT);
    nRepaired |= FitLength(m_TitleMenu, defaults.m_TitleMenu, SYSTEM_TITLE_MENU_COUNT);
    nRepaired |= FitLength(m_MapMenu, defaults.m_MapMenu, SYSTEM_MAP_MENU_COUNT);
    nRepaired |= FitLength(m_OptionMenu, defaults.m_OptionMenu, SYSTEM_OPTION_MENU_COUNT);
    nRepaired |= FitLength(m_IniKeyList, defaults.m_IniKeyList, SYSTEM_INI_KEY_COUNT);

    // Font row 122 would be the closing empty text, so it becomes 60.
    nRepaired |= FitRow(m_nFont, 0, FONT_FACE_COUNT - 1, FONT_FACE_DEFAULT);
    nRepaired |= FitRow(m_nColorFormat, 0, COLOR_FORMAT_COUNT - 1, 0);
    // The count sizes the challenge records of the play data: the settings sheet's 1 to 99.
    if (m_nChallengeWorlds < 1 || m_nChallengeWorlds > 99) {
        // The count moves to the nearer limit instead of a fixed default: 0 gives 1 and 120 gives
        // 99.
        m_nChallengeWorlds = m_nChallengeWorlds < 1 ? 1 : 99;
        nRepaired = 1;
    }
    return nRepaired;
}
