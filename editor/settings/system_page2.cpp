/*
 * Builds the tab's binding table in two parts: fixed rows for single members, then the same eight
 * rows for each of the three modes. The mode number is a template argument, because a field
 * function is a plain function pointer and cannot carry an index. The same number selects the
 * control ids and the list elements, so the two orders must agree.
 */
#include "editor/settings/system_page2.h"

#include "editor/settings/system_page12_rules.h"

namespace {

using S = cEdSystem;

// The fields of mode i's lives, unlimited lives and ranking (elements of the mode lists).
template <int32_t I>
int32_t* RankingOn(cEdSystem& sys)
{
    return &sys.m_RankingList[I].m_bRanking;
}
// The item list lies inside an element of another list, one level deeper than SysElementMember
// reaches. The items are bytes, while the ranking switch is 32-bit, so they end up in different
// control groups.
template <int32_t I, int32_t ITEM>
uint8_t* RankingItem(cEdSystem& sys)
{
    return &sys.m_RankingList[I].m_RankItemList[ITEM];
}

template <int32_t I>
void AddModeRows(std::vector<SYSBINDING>& vRows)
{
    const SYS2LIVESIDS& lives = Sys2LivesIds[I];
    vRows.push_back(SysValue(lives.nEdit, &SysElement<&S::m_LivesList, I>, 1, 99, lives.nSpin));
    vRows.push_back(SysCheck(lives.nInfinite, &SysElement<&S::m_InfiniteLivesList, I>));
    const SYS2RANKINGIDS& ranking = Sys2RankingIds[I];
    vRows.push_back(SysCheck(ranking.nOn, &RankingOn<I>));
    // ITEM must be known at compile time, so the loop below cannot supply it and the five
    // functions are written out. Their order must match anItem: for mode 1, item 2 binds check box
    // 1334 to m_RankingList[1].m_RankItemList[2].
    const SYSBYTEREF apfnItem[5] = {&RankingItem<I, 0>, &RankingItem<I, 1>, &RankingItem<I, 2>,
                                    &RankingItem<I, 3>, &RankingItem<I, 4>};
    for (int32_t nItem = 0; nItem < 5; nItem++) vRows.push_back(SysCheck(ranking.anItem[nItem], apfnItem[nItem]));
}

std::vector<SYSBINDING> Page2Rows()
{
    std::vector<SYSBINDING> vRows = {
        // story
        SysCheck(IDC_SYS2_SHARE_LIVES, &SysMember<&S::m_bStoryShareLives>),
        SysCheck(IDC_SYS2_DEATH_TO_MAP, &SysMember<&S::m_bStoryDeathToMap>),
        SysCheck(IDC_SYS2_MAP_LIVES, &SysMember<&S::m_bStoryMapLives>),
        SysCheck(1345, &SysMember<&S::m_bStoryHighScore>),
        SysCheck(1346, &SysMember<&S::m_bStoryTotalScore>),
        SysCheck(1349, &SysMember<&S::m_bStoryRestoreVars>),
        SysCheck(1361, &SysMember<&S::m_bStoryPauseRetry>),
        // challenge
        SysValue(IDC_SYS2_WORLDS, &SysMember<&S::m_nChallengeWorlds>, 1, 99, IDC_SYS2_WORLDS_SPIN),
        SysCheck(1329, &SysMember<&S::m_bChallengeAllWorlds>),
        SysCheck(1347, &SysMember<&S::m_bChallengeHighScore>),
        SysCheck(1348, &SysMember<&S::m_bChallengeTotalScore>),
        SysCheck(1357, &SysMember<&S::m_bChallengeRestoreVars>),
        SysCheck(1362, &SysMember<&S::m_bChallengePauseRetry>),
        // free
        SysCheck(1359, &SysMember<&S::m_bFreeRestoreVars>),
        // single-stage test play
        SysCheck(1360, &SysMember<&S::m_bTestRestoreVars>),
    };
    AddModeRows<0>(vRows);
    AddModeRows<1>(vRows);
    AddModeRows<2>(vRows);
    return vRows;
}

}  // namespace

cSystemPage2::cSystemPage2(cWnd* lpOwner, cWndList* lpWndList) : cSystemPage(277, Page2Rows(), lpOwner, lpWndList)
{
}

SYSCTRLSTATES cSystemPage2::Rules(const SYSCTRLREAD& read) const { return SystemPage2Rules(read); }
