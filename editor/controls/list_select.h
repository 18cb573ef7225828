// The record list's rows and selection without the element type: which rows exist (element rows
// behind the hidden leading elements, the append row), the stored selection (current row, anchor,
// one flag per row of a multi-selection list), and how rows are rebuilt and the selection put back
// into the list box. The list box is reached only through SendBox with the list box messages below,
// so that the same logic runs against the platform's list box and against a stand-in.
//
// The operations that need the element type (buffer loads, editing) are virtual here and written
// once in cListOps (list_ops.h).
#pragma once
#include "editor/controls/list_keys.h"

#include <cstdint>
#include <string>
#include <vector>

// The list box messages the list sends, with the platform's values.
enum : uint32_t {
    LISTMSG_SETREDRAW = 0x000B,
    LISTMSG_ADDSTRING = 0x0180,
    LISTMSG_RESETCONTENT = 0x0184,
    LISTMSG_SETSEL = 0x0185,
    LISTMSG_SETCURSEL = 0x0186,
    LISTMSG_GETSEL = 0x0187,
    LISTMSG_GETCURSEL = 0x0188,
    LISTMSG_GETTEXT = 0x0189,
    LISTMSG_GETTEXTLEN = 0x018A,
    LISTMSG_GETCOUNT = 0x018B,
    LISTMSG_GETTOPINDEX = 0x018E,
    LISTMSG_SETTOPINDEX = 0x0197,
    LISTMSG_SETANCHORINDEX = 0x019C,
    LISTMSG_GETANCHORINDEX = 0x019D,
    LISTMSG_SETCARETINDEX = 0x019E,
    LISTMSG_GETCARETINDEX = 0x019F,
};
// The list box's error answer.
enum : intptr_t { LISTBOX_ERR = -1 };

// The codes of the last editing operation (m_nLastOp); a Cut that succeeds leaves LISTOP_NONE.
enum {
    LISTOP_NONE = 0,
    LISTOP_COPY = 1,
    LISTOP_PASTE = 2,
    LISTOP_NEW = 3,
    LISTOP_INSERT = 4,
    LISTOP_CLEAR = 5,
    LISTOP_DELETE = 6,
    LISTOP_EDIT = 7,
};

class cListSel {
public:
    int32_t m_nCurSel = -1;              // current row; the caret row of a multi-selection list
    int32_t m_nAnchor = -1;              // anchor row of a multi-selection list
    std::vector<int32_t> m_SelFlags;     // multi-selection: 1 per selected row
    int32_t m_nPrevSel = -1;             // m_nCurSel as the last Redraw left it
    std::vector<int32_t> m_PrevSelFlags; // m_SelFlags as the last Redraw left them
    int32_t m_nTopIndex = 0;             // first visible row, put back after every refill
    int32_t m_bMultiSel = 0;
    int32_t m_bNumbering = 0;            // rows start with their 1-based number
    int32_t m_nMinCount = 0;             // fewest element rows Delete and SetCount leave
    int32_t m_nMaxCount = 0;             // most element rows New, Insert, Paste and SetCount allow
    int32_t m_bAllowNoSel = 0;           // 0: Redraw always restores a current row
    int32_t m_nFirstRow = 0;             // leading elements the list does not show
    int32_t m_nAppendRow = 0;            // 1: the separator row follows the last element row
    LISTCMDIDS m_AccelId = kListDefaultAccelIds;
    LISTCMDIDS m_PopupId = kListDefaultPopupIds;
    int32_t m_nLastOp = LISTOP_NONE;     // LISTOP_...
    std::string m_strSeparator = std::string(64, '-');

    virtual ~cListSel() = default;

    // One message to the list box; LISTBOX_ERR when there is none.
    virtual intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) = 0;

    // The size of the working vector (0 without one) and the text of element nIndex.
    virtual int32_t WorkCount() const = 0;
    virtual void RowText(int32_t nIndex, std::string& str) const = 0;

    // Source vector into the working vector and refill; working vector back into the source.
    virtual void Update() = 0;
    virtual void Read() = 0;

    // The selection and edit buffer operations; 1 done, 0 refused or nothing done. A refusal beeps.
    virtual int32_t ReadSel() = 0;
    virtual void SelToBuffer() = 0;
    virtual int32_t BufferToSel() = 0;
    virtual int32_t New() = 0;
    virtual int32_t Insert() = 0;
    virtual int32_t Clear() = 0;
    virtual int32_t Delete(int32_t nRow, bool bOnlyCurrent) = 0;
    virtual int32_t Cut() = 0;
    virtual int32_t Copy() = 0;
    virtual int32_t Paste() = 0;
    virtual int32_t SetCount(int32_t nCount) = 0;
    // Removes the element with the index whatever the selection flags say (the way back from an
    // element inserted for a dialog that was cancelled). See cListOps.
    virtual int32_t EraseElement(int32_t nIndex) = 0;

    // Runs the operation of the slot (LISTSLOT_...): Cut, Copy, Paste, New, Insert, Clear, or Delete
    // of the selection (row -1, not only the current row). The operation's result; 0 for a slot
    // outside 0 to 6.
    int32_t RunSlot(int32_t nSlot);
    // Makes the row picked with the mouse current, without loading the buffer. Multi-selection: the
    // caret and anchor go to the row; a row already flagged keeps the whole selection, any other row
    // becomes the only selected one.
    void PickRow(int32_t nRow);

    // Restores a lost selection, puts it back into the list box, remembers it and ends the drawing
    // freeze.
    virtual void Redraw();
    // The list box lost the focus: its current row is set again.
    virtual void OnKillFocus();

    // Rebuilds every row and puts the stored selection and top row back.
    void FillList();
    // Makes the row current (in a multi-selection list: adds it to the selection) and, when asked,
    // loads its element into the edit buffer.
    void SetCurSel(int32_t nRow, bool bLoadBuffer);
    // As SetCurSel, but the row becomes the only selected one.
    void ResetSel(int32_t nRow, bool bLoadBuffer);
    // The current row, -1 for none (multi-selection: the caret row only when it is flagged).
    int32_t GetCurSel();
    // The element index of the current row, -1 for none or the append row.
    int32_t GetCurIndex();
    bool IsAppendRow(int32_t nRow) const;
    // Rows holding an element, and all rows (with the append row).
    int32_t ElementRows() const { return WorkCount() - m_nFirstRow; }
    int32_t RowCount() const { return ElementRows() + m_nAppendRow; }
    bool IsElementRow(int32_t nRow) const { return nRow >= 0 && nRow < ElementRows(); }

protected:
    // The descriptor's row settings (a list without a minimum and without the append row always
    // allows no selection), then no current row and the top row 0.
    void SetRowLayout(int32_t bNumbering, int32_t nMin, int32_t nMax, int32_t nFirstRow, int32_t nAppendRow,
                      int32_t bAllowNoSel);
    // Beeps; result 0.
    static int32_t Refuse();
    int32_t BoxCount();
    // Whether any row is flagged.
    bool AnyFlag() const;
};

// The number in front of a row text: (nRow + 1) zero-padded to the digits of nRows (at least one).
std::string ListRowNumber(int32_t nRow, int32_t nRows);
