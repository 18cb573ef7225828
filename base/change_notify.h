// The change-handler tables of the Editor's dialogs: each entry names a control (its kind and id)
// and the handler the dialog calls when that control reports a change of its value. A dialog
// scans its table in order and calls the handler of the first entry that matches.
#pragma once
#include <cstddef>
#include <cstdint>

// One entry of a dialog's table.
template <class DLG>
struct CHANGEHANDLER {
    int32_t nKind;            // the control's type code (CTRL_...)
    uint16_t nId;             // the control id
    void (DLG::*lpHandler)();
};

// True when the WM_COMMAND's wParam is the change notification of the control: its id in the low
// word, and in the high word BN_CLICKED for buttons and check boxes, EN_CHANGE for value and text
// edits, CBN_SELCHANGE or LBN_SELCHANGE for combo boxes and lists; never for other kinds.
bool IsChangeNotify(int32_t nKind, uint16_t nId, uintptr_t wParam);

template <class E>
bool IsChangeNotify(const E& entry, uintptr_t wParam)
{
    return IsChangeNotify(entry.nKind, entry.nId, wParam);
}

// Calls the handler of the first entry that matches; true when one did.
template <class DLG, size_t N>
bool CallChangeHandler(DLG* lpDlg, const CHANGEHANDLER<DLG> (&table)[N], uintptr_t wParam)
{
    for (const CHANGEHANDLER<DLG>& entry : table)
        if (IsChangeNotify(entry, wParam)) {
            (lpDlg->*entry.lpHandler)();
            return true;
        }
    return false;
}
