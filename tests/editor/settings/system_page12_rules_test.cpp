// The enable rules of the system settings sheet's tabs 1 and 2 over control values: the score per
// extra life by its switch, each mode's lives edit by its "∞", the world map switches by the
// shared lives (cleared when off) and each ranking group's items by its own "ランキングON".
#include "editor/settings/system_page12_rules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Control values by id; an id not given reads 0.
SYSCTRLREAD Reader(const std::map<uint16_t, int32_t>& mapValues)
{
    return [mapValues](uint16_t nId) {
        auto it = mapValues.find(nId);
        return it == mapValues.end() ? 0 : it->second;
    };
}

// The state given to the id; fails the test when the rules give it none or more than one.
SYSCTRLSTATE StateOf(const SYSCTRLSTATES& vStates, uint16_t nId)
{
    const SYSCTRLSTATE* lpFound = nullptr;
    int32_t nCount = 0;
    for (const SYSCTRLSTATE& state : vStates)
        if (state.nId == nId) {
            lpFound = &state;
            nCount++;
        }
    EXPECT_EQ(nCount, 1) << "id " << nId;
    return lpFound ? *lpFound : SYSCTRLSTATE{nId, false, false};
}

TEST(SystemPage1Rules, ScorePerExtraLifeFollowsTheStageClearSwitch)
{
    for (int32_t bOn : {0, 1}) {
        const SYSCTRLSTATES vStates = SystemPage1Rules(Reader({{IDC_SYS1_1UP_ON_CLEAR, bOn}}));
        const SYSCTRLSTATE state = StateOf(vStates, IDC_SYS1_1UP_SCORE);
        EXPECT_EQ(state.bEnable, bOn == 1);
        EXPECT_FALSE(state.bClear);  // the value stays and is still stored
        EXPECT_EQ(vStates.size(), 1u);
    }
}

TEST(SystemPage2Rules, EachLivesEditIsGreyedByItsOwnInfiniteCheck)
{
    for (int32_t nMode = 0; nMode < SYS2_MODE_COUNT; nMode++) {
        SCOPED_TRACE(nMode);
        std::map<uint16_t, int32_t> mapValues;
        for (const SYS2LIVESIDS& lives : Sys2LivesIds) mapValues[lives.nInfinite] = 1;
        mapValues[Sys2LivesIds[nMode].nInfinite] = 0;
        const SYSCTRLSTATES vStates = SystemPage2Rules(Reader(mapValues));
        for (int32_t nOther = 0; nOther < SYS2_MODE_COUNT; nOther++) {
            const SYSCTRLSTATE state = StateOf(vStates, Sys2LivesIds[nOther].nEdit);
            EXPECT_EQ(state.bEnable, nOther == nMode) << "mode " << nOther;
            EXPECT_FALSE(state.bClear);
        }
    }
}

TEST(SystemPage2Rules, SharedLivesEnablesTheWorldMapSwitchesAndClearsThemWhenOff)
{
    for (int32_t bShared : {0, 1}) {
        SCOPED_TRACE(bShared);
        const SYSCTRLSTATES vStates =
            SystemPage2Rules(Reader({{IDC_SYS2_SHARE_LIVES, bShared}, {IDC_SYS2_DEATH_TO_MAP, 1}, {IDC_SYS2_MAP_LIVES, 1}}));
        for (uint16_t nId : {uint16_t(IDC_SYS2_DEATH_TO_MAP), uint16_t(IDC_SYS2_MAP_LIVES)}) {
            const SYSCTRLSTATE state = StateOf(vStates, nId);
            EXPECT_EQ(state.bEnable, bShared == 1) << nId;
            EXPECT_EQ(state.bClear, bShared == 0) << nId;
        }
    }
}

TEST(SystemPage2Rules, EachRankingGroupFollowsItsOwnSwitchAndKeepsItsItems)
{
    for (int32_t nOff = 0; nOff < SYS2_MODE_COUNT; nOff++) {
        SCOPED_TRACE(nOff);
        std::map<uint16_t, int32_t> mapValues;
        for (const SYS2RANKINGIDS& ranking : Sys2RankingIds) {
            mapValues[ranking.nOn] = 1;
            for (uint16_t nItem : ranking.anItem) mapValues[nItem] = 1;
        }
        mapValues[Sys2RankingIds[nOff].nOn] = 0;
        const SYSCTRLSTATES vStates = SystemPage2Rules(Reader(mapValues));
        for (int32_t nMode = 0; nMode < SYS2_MODE_COUNT; nMode++)
            for (uint16_t nItem : Sys2RankingIds[nMode].anItem) {
                const SYSCTRLSTATE state = StateOf(vStates, nItem);
                EXPECT_EQ(state.bEnable, nMode != nOff) << "item " << nItem;
                EXPECT_FALSE(state.bClear) << "item " << nItem;
            }
    }
}

}  // namespace
