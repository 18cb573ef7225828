/*
 * Turns control values into enable states through a reader function, so no window is needed. Entry
 * i of each id table belongs to element i of the record's mode lists, which lets the rows and the
 * rules share the tables.
 */
#include "editor/settings/system_page12_rules.h"

const char* const SYS1_SAMPLE_TEXT = "abc ABC あいう 剣弾魔龍";

const SYS2LIVESIDS Sys2LivesIds[SYS2_MODE_COUNT] = {
    {1321, 1322, 1327},  // story
    {1330, 1331, 1328},  // challenge
    {1337, 1338, 1344},  // free
};

const SYS2RANKINGIDS Sys2RankingIds[SYS2_MODE_COUNT] = {
    {1325, {1326, 1323, 1324, 1350, 1351}},  // story
    {1335, {1332, 1333, 1334, 1352, 1353}},  // challenge
    {1342, {1339, 1340, 1341, 1354, 1355}},  // free
};

SYSCTRLSTATES SystemPage1Rules(const SYSCTRLREAD& read)
{
    return {{IDC_SYS1_1UP_SCORE, read(IDC_SYS1_1UP_ON_CLEAR) != 0}};
}

SYSCTRLSTATES SystemPage2Rules(const SYSCTRLREAD& read)
{
    SYSCTRLSTATES vStates;
    for (const SYS2LIVESIDS& lives : Sys2LivesIds) vStates.push_back({lives.nEdit, read(lives.nInfinite) == 0});
    const bool bShared = read(IDC_SYS2_SHARE_LIVES) != 0;
    // With sharing off, bShared is false and the state becomes disabled plus cleared, so turning
    // sharing on again does not bring the tick back.
    vStates.push_back({IDC_SYS2_DEATH_TO_MAP, bShared, !bShared});
    vStates.push_back({IDC_SYS2_MAP_LIVES, bShared, !bShared});
    for (const SYS2RANKINGIDS& ranking : Sys2RankingIds) {
        const bool bOn = read(ranking.nOn) != 0;
        for (uint16_t nItem : ranking.anItem) vStates.push_back({nItem, bOn});
    }
    return vStates;
}
