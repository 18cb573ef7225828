/*
 * Works out the event dialog's enable states, list rows and sample position from plain numbers and
 * lists, with no window or stored state. The dialog passes in what its controls hold and applies
 * the results.
 */
#include "editor/settings/world_event_rules.h"

#include "base/name_list.h"
#include "base/strings.h"

WORLDEVENTENABLES WorldEventEnables(int32_t nVarRow, int32_t nType)
{
    // Starts from the answer for an unknown type: world fields left alone, number kept.
    WORLDEVENTENABLES rule{nVarRow > 0, -1, false};
    if (nType == EVENT_WORLD) {
        rule.nWorldFields = 1;
    } else if (nType == EVENT_ROAD || nType == EVENT_WALL) {
        rule.nWorldFields = 0;
        rule.bClearWorldNo = true;
    }
    return rule;
}

void WorldEventPageRowText(std::string& strText, int32_t, const cEdWorldEventPage& page)
{
    StrFormat(strText, "ワールド番号 %d", static_cast<int>(page.m_nWorldNo));
}

void SetWorldEventPageList(LISTDATA<cEdWorldEventPage>& data, uint16_t nId, cVector<cEdWorldEventPage>* lpSource,
                           cVector<cEdWorldEventPage>* lpWork, cEdWorldEventPage* lpBuffer)
{
    data.Set(nId, lpSource, lpWork, lpBuffer, 1, WorldEventPageRowText, 0, WORLD_EVENT_PAGES_MIN, WORLD_EVENT_PAGES_MAX,
             0, 1, 0);
}

void MakeWorldEventGraphicRows(std::vector<std::string>& vRows, int32_t nSheetHeight)
{
    vRows.clear();
    // Only whole cells count: a height of 100 gives 3 rows.
    const int32_t nCount = nSheetHeight > 0 ? nSheetHeight / WORLD_EVENT_CELL : 0;
    for (int32_t i = 1; i <= nCount; i++) vRows.push_back(std::to_string(i));
}

void MakeWorldEventVarRows(std::vector<std::string>& vRows, const cVector<cEdGValInfo>& vVars)
{
    MakeNameList(vRows, vVars, "変数条件なし", 0, 3, 0);
    if (vRows.empty()) vRows.emplace_back("変数条件なし");
}

bool WorldEventSampleSource(int32_t nWorldNo, int32_t nGraphic, int32_t nSheetWidth, int32_t nSheetHeight,
                            int32_t& sx, int32_t& sy)
{
    // On a 64 x 96 sheet, graphic 2 with world number 5 gives (0, 64) and with 0 gives (32, 64);
    // graphic 3 is refused, as 96 / 32 = 3.
    if (nGraphic < 0 || nGraphic >= nSheetHeight / WORLD_EVENT_CELL) return false;
    const int32_t x = nWorldNo != 0 ? 0 : WORLD_EVENT_CELL;
    if (x + WORLD_EVENT_CELL > nSheetWidth) return false;
    sx = x;
    sy = nGraphic * WORLD_EVENT_CELL;
    return true;
}
