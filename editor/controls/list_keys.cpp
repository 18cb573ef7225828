/*
 * Holds the constant tables of keys and command ids and the lookups over them. Slot numbers index
 * both the key table and every LISTCMDIDS array, so their orders must change together.
 */
#include "editor/controls/list_keys.h"

namespace {

const uint32_t kVkDelete = 0x2E;

// New and insert share Ctrl+I, clear and delete share the Delete key; each set in kIdSets leaves
// one of either pair at 0, so one slot answers.
const LISTKEY kSlotKeys[LISTSLOT_COUNT] = {
    {'X', true}, {'C', true}, {'V', true}, {'I', true}, {'I', true}, {kVkDelete, false}, {kVkDelete, false},
};

// Style 0 and style 1 of each kind, kinds in order.
const LISTIDSET kIdSets[LISTKIND_LAST - LISTKIND_FIRST + 1][2] = {
    {{105, {{40009, 40001, 40007, 40002, 0, 40008, 0}}, 112, {{40038, 40039, 40040, 0, 0, 40041, 0}}},
     {108, {{40009, 40001, 40007, 0, 40033, 0, 40032}}, 115, {{40038, 40039, 40040, 0, 40042, 0, 40043}}}},
    {{106, {{40019, 40012, 40017, 40013, 0, 40018, 0}}, 113, {{40103, 40104, 40105, 0, 0, 40113, 0}}},
     {110, {{40019, 40012, 40017, 0, 40034, 0, 40035}}, 116, {{40103, 40104, 40105, 0, 40106, 0, 40107}}}},
    {{107, {{40029, 40022, 40027, 40023, 0, 40028, 0}}, 114, {{40108, 40109, 40110, 0, 0, 40114, 0}}},
     {109, {{40029, 40022, 40027, 0, 40036, 0, 40037}}, 117, {{40108, 40109, 40110, 0, 40111, 0, 40112}}}},
    {{111, {{40098, 40091, 40096, 40092, 0, 40097, 0}}, 176, {{40115, 40116, 40117, 0, 0, 40118, 0}}},
     {112, {{40098, 40091, 40096, 0, 40101, 0, 40102}}, 177, {{40115, 40116, 40117, 0, 40119, 0, 40120}}}},
};

}  // namespace

const LISTCMDIDS kListDefaultAccelIds = {{40009, 40001, 40007, 40002, 40033, 40008, 40032}};
const LISTCMDIDS kListDefaultPopupIds = {{40038, 40039, 40040, 0, 40042, 40041, 40043}};

bool IsListIdKind(int32_t nStyle, int32_t nKind)
{
    return (nStyle == LISTSTYLE_APPEND || nStyle == LISTSTYLE_INSERT) && nKind >= LISTKIND_FIRST &&
           nKind <= LISTKIND_LAST;
}

const LISTIDSET* FindListIdSet(int32_t nStyle, int32_t nKind)
{
    if (!IsListIdKind(nStyle, nKind)) return nullptr;
    // Kind 3 with style 1 reads kIdSets[2][1], the set with accelerator table 109 and popup menu
    // 117.
    return &kIdSets[nKind - LISTKIND_FIRST][nStyle];
}

LISTKEY ListSlotKey(int32_t nSlot)
{
    if (nSlot < 0 || nSlot >= LISTSLOT_COUNT) return LISTKEY{0, false};
    return kSlotKeys[nSlot];
}

uint32_t ListKeySlots(uint32_t nVirtKey, bool bCtrlDown, const LISTCMDIDS& ids)
{
    uint32_t nSlots = 0;
    for (int32_t i = 0; i < LISTSLOT_COUNT; i++) {
        const LISTKEY& key = kSlotKeys[i];
        if (ids.nId[i] != 0 && (!key.bCtrl || bCtrlDown) && key.nVirtKey == nVirtKey) nSlots |= 1u << i;
    }
    return nSlots;
}

int32_t ListSlotOfId(uint16_t nId, const LISTCMDIDS& ids)
{
    // Empty slots hold 0, so without this test id 0 would select the first of them.
    if (nId == 0) return -1;
    for (int32_t i = 0; i < LISTSLOT_COUNT; i++)
        if (ids.nId[i] == nId) return i;
    return -1;
}

int32_t ListRowAtClientY(int32_t nClientY, int32_t nItemHeight, int32_t nTopIndex, int32_t nCount)
{
    if (nItemHeight <= 0 || nTopIndex < 0) return -1;
    // With y 50, item height 16 and top index 10, the row is 3 + 10 = 13, valid from a count of 14
    // on. The 64-bit sum cannot overflow.
    int64_t nRow = static_cast<int64_t>(nClientY < 0 ? 0 : nClientY / nItemHeight) + nTopIndex;
    if (nRow >= nCount) return -1;
    return static_cast<int32_t>(nRow);
}
