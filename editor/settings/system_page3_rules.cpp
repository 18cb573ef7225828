/*
 * Maps control ids to positions in the record's stock, sound and music lists, and back by linear
 * search. It also holds the transparent colour rule, the names for the music combos and the file
 * choice for sounds. Reordering a table would bind its controls to other list elements.
 */
#include "editor/settings/system_page3_rules.h"

#include "base/name_list.h"

// The ids stop being consecutive after 1348, so a position cannot be computed from an id: 1408,
// 1416 and 1417 are elements 22, 23 and 24.
const uint16_t SystemStockCheckIds[SYSTEM_STOCK_COUNT] = {1327, 1328, 1329, 1330, 1331, 1332, 1333, 1334, 1335,
                                                          1336, 1337, 1338, 1339, 1340, 1341, 1342, 1343, 1344,
                                                          1345, 1346, 1347, 1348, 1408, 1416, 1417};

int32_t SystemStockFlagOfCheck(uint16_t nId)
{
    for (int32_t k = 0; k < SYSTEM_STOCK_COUNT; k++)
        if (SystemStockCheckIds[k] == nId) return k;
    return -1;
}

const SYSTEMSOUNDROW SystemSoundRows[SYSTEM_SOUND_LIST_COUNT] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407}};

// Only the column chosen by bBrowse is searched, so a play button's id gives -1 when bBrowse is
// true.
int32_t SystemSoundRowOfButton(uint16_t nId, bool bBrowse)
{
    for (int32_t k = 0; k < SYSTEM_SOUND_LIST_COUNT; k++)
        if ((bBrowse ? SystemSoundRows[k].nBrowse : SystemSoundRows[k].nPlay) == nId) return k;
    return -1;
}

const SYSTEMMUSICROW SystemMusicRows[SYSTEM_BGM_COUNT] = {
    {1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455}, {1404, 1403, 1456}};

int32_t SystemMusicRowOfPlay(uint16_t nId)
{
    for (int32_t k = 0; k < SYSTEM_BGM_COUNT; k++)
        if (SystemMusicRows[k].nPlay == nId) return k;
    return -1;
}

const uint16_t SystemTransColorIds[3] = {IDC_SYSTEM_TRANS_RED, IDC_SYSTEM_TRANS_GREEN, IDC_SYSTEM_TRANS_BLUE};

SYSCTRLSTATES SystemPage3Rules(const SYSCTRLREAD& read)
{
    // Only combo row 1 enables the three values; no selection (-1) disables them. They are not
    // cleared, so the colour survives a change of format.
    const bool bEnable = read(IDC_SYSTEM_COLOR_FORMAT) == 1;
    SYSCTRLSTATES v;
    for (uint16_t nId : SystemTransColorIds) v.push_back({nId, bEnable});
    return v;
}

void MakeSystemMusicRows(std::vector<std::string>& vRows, const cVector<cEdBgm>& vBgm)
{
    MakeNameList(vRows, vBgm, "なし", 0, 3, 0);
    // Keeps at least one row in the combos even when the list comes back empty.
    if (vRows.empty()) vRows.emplace_back("なし");
}

const FILECHOICE SystemSoundChoice = {"wave\\", "効果音の選択", "WaveFile ( *.wav )", "*.wav", "wav"};

bool ChooseSystemSound(void* hOwner, std::string& strText)
{
    // The byte limit is the one used by the sound edits, so both ways of entering a path share it.
    return ChooseProjectFile(hOwner, SystemSoundChoice, strText, SYSTEM_SOUND_PATH_BYTES) != 0;
}
