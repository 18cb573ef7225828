// The world event dialog's rules without a window: which controls its enable rules switch, the
// rows of its page list, graphic and variable combos and where its sample cell comes from (a
// chosen start stage file is stored by the Editor's rule of project files, editor/shell/file_choice.h).
#pragma once
#include "base/containers.h"
#include "editor/controls/list_ops.h"
#include "model/database/gval_info.h"
#include "model/worldmap/worldmap_event.h"

#include <cstdint>
#include <string>
#include <vector>

// An event has 1 to 99 pages; names up to 20 bytes, start stage paths up to 260.
enum { WORLD_EVENT_PAGES_MIN = 1, WORLD_EVENT_PAGES_MAX = 99 };
enum { WORLD_EVENT_NAME_BYTES = 20, WORLD_EVENT_STAGE_BYTES = 260 };
enum { WORLD_EVENT_CELL = 32 };

// What the enable rules do after a change.
struct WORLDEVENTENABLES {
    bool bVarFields;     // the compared value and the comparison: only while a variable is chosen
    int32_t nWorldFields;  // world number, world name, start stage, the two checks and game clear:
                           // 1 enabled, 0 disabled, -1 left as they are (an unknown event type)
    bool bClearWorldNo;  // the world number is set to 0 ("道" and "壁")
};
// nVarRow: the row of the variable combo (0 "変数条件なし", -1 none); nType: the event type's value.
WORLDEVENTENABLES WorldEventEnables(int32_t nVarRow, int32_t nType);

// The page list's row: "ワールド番号 %d" of the page's world number.
void WorldEventPageRowText(std::string& strText, int32_t nIndex, const cEdWorldEventPage& page);

// The page list's binding: the working copy's pages (lpSource) shown and edited in lpWork, the
// page edit buffer, extended selection, 1 to 99 pages with an append row.
void SetWorldEventPageList(LISTDATA<cEdWorldEventPage>& data, uint16_t nId, cVector<cEdWorldEventPage>* lpSource,
                           cVector<cEdWorldEventPage>* lpWork, cEdWorldEventPage* lpBuffer);

// The graphic combo's rows "1" to "N", N = the event bitmap's height div 32 (none for an empty
// or missing bitmap).
void MakeWorldEventGraphicRows(std::vector<std::string>& vRows, int32_t nSheetHeight);

// The variable combo's rows: row 0 "変数条件なし", row i the three-digit number i and the name of
// common variable i (element 0 of the list is never shown). Row 0 is there also for an empty list.
void MakeWorldEventVarRows(std::vector<std::string>& vRows, const cVector<cEdGValInfo>& vVars);

// The source cell of the graphic sample and of a placed event: x 0 for a numbered world, 32 for
// world number 0; y = graphic x 32. False when that cell does not lie wholly on the sheet.
bool WorldEventSampleSource(int32_t nWorldNo, int32_t nGraphic, int32_t nSheetWidth, int32_t nSheetHeight,
                            int32_t& sx, int32_t& sy);
