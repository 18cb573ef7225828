/*
 * Keeps one constant row of settings per record list and answers from it either the whole row or
 * only the command ids the list ends up with. The list number is the array index, so the rows must
 * stand in the order of the ELIST_ values. ListWiringIds finds its row through FindListWiring,
 * then copies the ids stored there or asks FindListIdSet for a set by style and kind.
 */
#include "editor/controls/list_wiring.h"

namespace {

const LISTCMDIDS kNoIds = {{0, 0, 0, 0, 0, 0, 0}};

// Cut, copy, paste and delete only: the lists whose page inserts through the element dialog.
constexpr LISTCMDIDS EditIds(uint16_t nCut, uint16_t nCopy, uint16_t nPaste, uint16_t nDelete)
{
    // Slots four to six stay 0 and delete goes last: EditIds(40019, 40012, 40017, 40035) gives
    // {40019, 40012, 40017, 0, 0, 0, 40035}.
    return LISTCMDIDS{{nCut, nCopy, nPaste, 0, 0, 0, nDelete}};
}

// For rows with LISTDLG_NONE. kUnplaced has the same values but belongs to a dialog that does
// open.
const LISTDLGPLACE kNoPlace = {0, 0};
const LISTDLGPLACE kCentreOnList = {1, 0};   // centred on the list without an owner control
const LISTDLGPLACE kUnplaced = {0, 0};
const LISTDLGPLACE kCentreOwner = {1, 1};    // centred on the list as the owner control
const LISTDLGPLACE kCornerOwner = {0, 1};    // at the list's top-left corner

// The values are matched to LISTWIRING by position alone, so a field added or moved there must be
// added or moved in each row. Rows with kind 1 carry kNoIds because their ids are looked up; rows
// with kind 0 carry their own. A control id does not identify a row: 1095 stands in both
// ELIST_FLOW_CMDS and ELIST_ITEM_CMDS.
const LISTWIRING kWiring[ELIST_COUNT] = {
    // ELIST_FLOWS
    {1082, 1, 1, 1, 999, 0, 1, 0, 1, 1,
     108, 115, LISTSTYLE_INSERT, 1, kNoIds, kNoIds, 0,
     1066, 0, 1067, 0, 0,
     LISTDLG_NONE, 0, kNoPlace, kNoPlace},
    // ELIST_FLOW_CONDS
    {1086, 1, 0, 0, 99, 0, 1, 0, 0, 0,
     110, 116, 0, 0, EditIds(40019, 40012, 40017, 40035), EditIds(40103, 40104, 40105, 40107), 40106,
     1083, 1084, 1085, 0, 0,
     LISTDLG_CONTEXT, 170, kCentreOnList, kCentreOnList},
    // ELIST_KEY_CONDS
    {1094, 1, 0, 0, 99, 0, 1, 0, 0, 0,
     109, 117, 0, 0, EditIds(40029, 40022, 40027, 40037), EditIds(40108, 40109, 40110, 40112), 40111,
     1091, 1092, 1093, 0, 0,
     LISTDLG_CONTEXT, 204, kUnplaced, kCentreOwner},
    // ELIST_FLOW_CMDS
    {1095, 1, 0, 0, 999, 0, 1, 0, 0, 0,
     112, 177, 0, 0, EditIds(40098, 40091, 40096, 40102), EditIds(40115, 40116, 40117, 40120), 40119,
     1068, 1070, 1069, 1, 1,
     LISTDLG_CONTEXT, 205, kCentreOnList, kCornerOwner},
    // ELIST_ENTRY_CONDS
    {1044, 1, 0, 0, 99, 0, 1, 0, 0, 0,
     108, 115, 0, 0, EditIds(40009, 40001, 40007, 40032), EditIds(40038, 40039, 40040, 40043), 40042,
     1041, 1042, 1043, 0, 0,
     LISTDLG_CONTEXT, 170, kCentreOnList, kCentreOnList},
    // ELIST_ITEM_CMDS
    {1095, 1, 0, 0, 999, 0, 1, 0, 0, 0,
     108, 115, 0, 0, EditIds(40009, 40001, 40007, 40032), EditIds(40038, 40039, 40040, 40043), 40042,
     1068, 1070, 1069, 1, 1,
     LISTDLG_CONTEXT, 216, kCentreOwner, kCentreOwner},
    // ELIST_SWORD_POS
    {1215, 1, 0, 1, 99, 0, 1, 0, 0, 0,
     108, 115, LISTSTYLE_INSERT, 1, kNoIds, kNoIds, 0,
     1214, 1212, 1213, 0, 0,
     LISTDLG_PLAIN, 223, kCentreOwner, kCentreOwner},
    // ELIST_SWORD_TYPES
    {1207, 1, 1, 1, 99, 0, 1, 0, 1, 1,
     105, 112, LISTSTYLE_APPEND, 1, kNoIds, kNoIds, 0,
     0, 0, 0, 0, 0,
     LISTDLG_NONE, 0, kNoPlace, kNoPlace},
};

}  // namespace

const LISTWIRING* FindListWiring(int32_t nList)
{
    // ELIST_COUNT is refused too: with 8 rows the last valid index is 7.
    if (nList < 0 || nList >= ELIST_COUNT) return nullptr;
    return &kWiring[nList];
}

bool ListWiringIds(int32_t nList, LISTCMDIDS& accel, LISTCMDIDS& popup)
{
    const LISTWIRING* lpWiring = FindListWiring(nList);
    if (!lpWiring) return false;
    if (lpWiring->m_nKind == 0) {
        accel = lpWiring->m_Accel;
        popup = lpWiring->m_Popup;
        return true;
    }
    // ELIST_FLOWS, for example, is looked up with LISTSTYLE_INSERT and kind 1. The outputs are
    // written only after the lookup has succeeded, which keeps the caller's ids intact on failure.
    const LISTIDSET* lpSet = FindListIdSet(lpWiring->m_nStyle, lpWiring->m_nKind);
    if (!lpSet) return false;
    accel = lpSet->accel;
    popup = lpSet->popup;
    return true;
}
