// How the entry pages and the sword type page set up their record lists: the descriptor values, the
// accelerator and popup command ids, the owner's buttons and the element dialog with its placement,
// one row per list. The pages build their LISTDATA and call the list's key set-up from these rows.
#pragma once
#include "editor/controls/list_keys.h"

#include <cstdint>

// The lists, by page and content.
enum {
    ELIST_FLOWS = 0,         // the flow page's flows (1082)
    ELIST_FLOW_CONDS = 1,    // the flow page's conditions of the flow buffer (1086)
    ELIST_KEY_CONDS = 2,     // the flow page's key conditions of the flow buffer (1094)
    ELIST_FLOW_CMDS = 3,     // the flow page's commands of the flow buffer (1095)
    ELIST_ENTRY_CONDS = 4,   // the conditions of the block page, character page 1 and item page 1 (1044)
    ELIST_ITEM_CMDS = 5,     // item page 2's commands (1095)
    ELIST_SWORD_POS = 6,     // the sword type page's positions of the sword-type buffer (1215)
    ELIST_SWORD_TYPES = 7,   // the sword type page's sword types (1207)
    ELIST_COUNT = 8,
};

// The element dialog of a list: none, the plain form (the dialog finds its element itself) or the
// context form (an EDITDLGDATA).
enum { LISTDLG_NONE = 0, LISTDLG_PLAIN = 1, LISTDLG_CONTEXT = 2 };

// Where an element dialog opens: centre flag, and whether the list is passed as the owner control.
// With the list: centred on it (centre 1) or at its top-left corner (centre 0). Without: centred
// on the list (centre 1) or unplaced (centre 0). In the plain form m_bOnList is the with-owner flag.
struct LISTDLGPLACE {
    int32_t m_bCentre;
    int32_t m_bOnList;
};

struct LISTWIRING {
    uint16_t m_nCtrlId;  // the list box

    // LISTDATA values.
    int32_t m_bMultiSel;
    int32_t m_bNumbering;
    int32_t m_nMinCount;
    int32_t m_nMaxCount;
    int32_t m_nFirstRow;
    int32_t m_nAppendRow;
    int32_t m_bAllowNoSel;
    int32_t m_bHasSource;  // the list copies a source vector (else it edits a vector of a buffer or entry in place)
    int32_t m_bHasBuffer;  // the list loads an edit buffer

    // Keys and popup menu: with m_nKind 1 to 4 the list gets SetAccelMenu(table, menu, style, kind);
    // with m_nKind 0 SetAccelCmd(table, m_Accel) and SetPopupMenuCmd(menu, m_Popup).
    uint16_t m_nAccelTable;
    uint16_t m_nPopupMenu;
    int32_t m_nStyle;
    int32_t m_nKind;
    LISTCMDIDS m_Accel;
    LISTCMDIDS m_Popup;
    // The popup's "新規挿入" that the page answers with its own insertion through the element
    // dialog; 0 when the list inserts itself.
    uint16_t m_nPageInsertCmd;

    // The owner's buttons 挿入, 編集, 削除 (0: none).
    uint16_t m_nInsertButton;
    uint16_t m_nEditButton;
    uint16_t m_nDeleteButton;
    // The command lists insert through the page only while a row is current (GetCurSel not -1) and
    // delete through the button only while an element row is (GetCurIndex not -1).
    int32_t m_bInsertNeedsRow;
    int32_t m_bDeleteNeedsElement;

    // The element dialog.
    int32_t m_nDlgForm;       // LISTDLG_...
    uint16_t m_nDlgTemplate;  // 0 without a dialog
    LISTDLGPLACE m_EditPlace;
    LISTDLGPLACE m_InsertPlace;
};

// The row of a list; null outside 0 to ELIST_COUNT - 1.
const LISTWIRING* FindListWiring(int32_t nList);

// The accelerator and popup ids that a list carries once its page has set it up; false (ids left as
// they are) for a list outside the table or a key set-up that names no id set.
bool ListWiringIds(int32_t nList, LISTCMDIDS& accel, LISTCMDIDS& popup);
