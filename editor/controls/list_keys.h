// What the record list makes of keys, command ids and mouse points, without a window: the seven
// operation slots, the id sets of the list kinds with their accelerator tables and popup menus,
// the key that reaches each slot in modal dialogs, which slot a command id selects, and the row
// under a point of the list box.
#pragma once
#include <cstdint>

// The operation slots, in the order of the id arrays.
enum {
    LISTSLOT_CUT = 0,
    LISTSLOT_COPY = 1,
    LISTSLOT_PASTE = 2,
    LISTSLOT_NEW = 3,
    LISTSLOT_INSERT = 4,
    LISTSLOT_CLEAR = 5,
    LISTSLOT_DELETE = 6,
    LISTSLOT_COUNT = 7,
};

// Seven command ids, one per slot; 0 = the slot has no command.
struct LISTCMDIDS {
    uint16_t nId[LISTSLOT_COUNT];
};

// The ids a list carries before anything sets them.
extern const LISTCMDIDS kListDefaultAccelIds;
extern const LISTCMDIDS kListDefaultPopupIds;

// One id set of a list kind and style: the accelerator ids with the table that carries them, the
// popup ids with the menu that carries them.
struct LISTIDSET {
    uint16_t nAccelTable;
    LISTCMDIDS accel;
    uint16_t nPopupMenu;
    LISTCMDIDS popup;
};

// Styles: 0 offers new (append) and clear, 1 insert and delete. Kinds 1 to 4.
enum { LISTSTYLE_APPEND = 0, LISTSTYLE_INSERT = 1 };
enum { LISTKIND_FIRST = 1, LISTKIND_LAST = 4 };

// True for style 0 or 1 and kind 1 to 4.
bool IsListIdKind(int32_t nStyle, int32_t nKind);
// The id set of the style and kind; null when IsListIdKind says no.
const LISTIDSET* FindListIdSet(int32_t nStyle, int32_t nKind);

// The key of a slot in modal dialogs: a virtual key and whether Ctrl must be down (Ctrl is not
// looked at otherwise; Shift and Alt never).
struct LISTKEY {
    uint32_t nVirtKey;
    bool bCtrl;
};
// The slot's key; a slot outside 0 to 6 gives key 0.
LISTKEY ListSlotKey(int32_t nSlot);

// The slots that a key-down fires in a modal dialog, as bits (1 << slot); they fire in slot order.
// A slot fires when its id is not 0, its key is the key and Ctrl is down where it must be.
uint32_t ListKeySlots(uint32_t nVirtKey, bool bCtrlDown, const LISTCMDIDS& ids);

// The first slot whose id equals the command id, or -1; id 0 never matches.
int32_t ListSlotOfId(uint16_t nId, const LISTCMDIDS& ids);

// The row of a list box under a point, from the list box's own geometry: the point's y in the
// client area (negative on the top border, which picks the top visible row), the item height
// and the top index. -1 when the row is not below the count or the item height is unusable.
int32_t ListRowAtClientY(int32_t nClientY, int32_t nItemHeight, int32_t nTopIndex, int32_t nCount);
