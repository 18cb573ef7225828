/*
 * Keeps a list's selection in member fields and mirrors it into the list box by messages, so that
 * it outlives a rebuild of the rows. FillList empties and refills the box, then sends the stored
 * top row and selection; Redraw first repairs a selection that got lost, sends it and remembers it
 * as the fallback for the next time. Rows count from the first shown element, so an element index
 * is the row plus m_nFirstRow. In a multi-selection list the flags are matched to the box by row
 * number and must follow its row count.
 */
#include "editor/controls/list_select.h"

#include "base/platform.h"

#include <cstdio>

// The width grows by one for each time the row count can be divided by ten: with 100 rows it is 3,
// so row 4 gives "005"; with 9 rows it stays 1.
std::string ListRowNumber(int32_t nRow, int32_t nRows)
{
    int32_t nWidth = 1;
    for (int32_t n = nRows; n >= 10; n /= 10) nWidth++;
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%0*d", static_cast<int>(nWidth), static_cast<int>(nRow + 1));
    return buf;
}

int32_t cListSel::Refuse()
{
    g_Platform.pfnBeep();
    return 0;
}

int32_t cListSel::BoxCount() { return static_cast<int32_t>(SendBox(LISTMSG_GETCOUNT, 0, 0)); }

bool cListSel::AnyFlag() const
{
    for (int32_t nFlag : m_SelFlags)
        if (nFlag) return true;
    return false;
}

// The append row's number equals the count of element rows: 5 elements with m_nFirstRow 1 fill the
// rows 0 to 3, and row 4 is the append row.
bool cListSel::IsAppendRow(int32_t nRow) const { return m_nAppendRow && nRow == ElementRows(); }

void cListSel::SetRowLayout(int32_t bNumbering, int32_t nMin, int32_t nMax, int32_t nFirstRow, int32_t nAppendRow,
                            int32_t bAllowNoSel)
{
    m_bNumbering = bNumbering;
    m_nMinCount = nMin;
    m_nMaxCount = nMax;
    m_nFirstRow = nFirstRow;
    m_nAppendRow = nAppendRow;
    m_bAllowNoSel = bAllowNoSel;
    // Such a list can have no rows at all, so a selection cannot be demanded of it.
    if (m_nMinCount <= 0 && !m_nAppendRow) m_bAllowNoSel = 1;
    m_nCurSel = -1;
    m_nPrevSel = -1;
    m_nAnchor = -1;
    m_nTopIndex = 0;
}

void cListSel::FillList()
{
    const int32_t nRows = ElementRows();
    SendBox(LISTMSG_RESETCONTENT, 0, 0);
    std::string strText, strRow;
    for (int32_t i = m_nFirstRow; i < WorkCount(); i++) {
        strText.clear();
        RowText(i, strText);
        if (m_bNumbering)
            strRow = ListRowNumber(i - m_nFirstRow, nRows) + " " + strText;
        else
            strRow = strText;
        SendBox(LISTMSG_ADDSTRING, 0, reinterpret_cast<intptr_t>(strRow.c_str()));
    }
    // The separator carries no number, and the number width above is taken from the element rows
    // alone.
    if (m_nAppendRow) SendBox(LISTMSG_ADDSTRING, 0, reinterpret_cast<intptr_t>(m_strSeparator.c_str()));

    if (m_bMultiSel) {
        SendBox(LISTMSG_SETTOPINDEX, static_cast<uintptr_t>(m_nTopIndex), 0);
        for (size_t j = 0; j < m_SelFlags.size(); j++)
            SendBox(LISTMSG_SETSEL, m_SelFlags[j] ? 1 : 0, static_cast<intptr_t>(j));
        SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(m_nCurSel), 0);
        SendBox(LISTMSG_SETANCHORINDEX, static_cast<uintptr_t>(m_nAnchor), 0);
    } else {
        SendBox(LISTMSG_SETTOPINDEX, static_cast<uintptr_t>(m_nTopIndex), 0);
        SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(m_nCurSel), 0);
    }
}

void cListSel::Redraw()
{
    if (m_bMultiSel) {
        if (!m_bAllowNoSel) {
            const int32_t nCount = BoxCount();
            // Rows have gone: both flag vectors are cut to the box's count. If 5 flags had only
            // row 4 set and 3 rows remain, no flag survives and row 0 takes over. An error answer
            // of -1 from the box fails the first test and leaves the flags as they are.
            if (nCount >= 0 && m_SelFlags.size() > static_cast<size_t>(nCount)) {
                m_SelFlags.resize(static_cast<size_t>(nCount));
                if (m_PrevSelFlags.size() > static_cast<size_t>(nCount))
                    m_PrevSelFlags.resize(static_cast<size_t>(nCount));
                if (!AnyFlag()) {
                    if (!m_SelFlags.empty()) m_SelFlags[0] = 1;
                    m_nCurSel = 0;
                }
            }
            if (!AnyFlag()) {
                // Equal sizes mean that the remembered flags still fit the rows, so the selection
                // of the last Redraw comes back; otherwise the selection starts again at row 0.
                if (m_SelFlags.size() == m_PrevSelFlags.size()) {
                    m_SelFlags = m_PrevSelFlags;
                    m_nCurSel = m_nPrevSel;
                    if (!AnyFlag() && !m_SelFlags.empty()) m_SelFlags[0] = 1;
                } else if (!m_SelFlags.empty()) {
                    m_SelFlags[0] = 1;
                    m_nCurSel = 0;
                } else {
                    m_SelFlags.assign(1, 1);
                    m_nCurSel = 0;
                }
                m_nAnchor = m_nCurSel;
            }
        }
        for (size_t j = 0; j < m_SelFlags.size(); j++)
            SendBox(LISTMSG_SETSEL, m_SelFlags[j] ? 1 : 0, static_cast<intptr_t>(j));
        SendBox(LISTMSG_SETANCHORINDEX, static_cast<uintptr_t>(m_nAnchor), 0);
        SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(m_nCurSel), 0);
        // The top row is sent last because moving the caret can scroll the list, which would undo
        // the stored scroll position.
        SendBox(LISTMSG_SETTOPINDEX, static_cast<uintptr_t>(m_nTopIndex), 0);
        m_PrevSelFlags = m_SelFlags;
    } else {
        if (!m_bAllowNoSel) {
            // Falls back to the row of the last Redraw, then to row 0. A remembered row 7 in a box
            // that now has 5 rows also ends as row 0 through the next check.
            if (m_nCurSel == -1) m_nCurSel = (m_nPrevSel == -1) ? 0 : m_nPrevSel;
            if (m_nCurSel >= BoxCount()) m_nCurSel = 0;
        }
        SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(m_nCurSel), 0);
        SendBox(LISTMSG_SETTOPINDEX, static_cast<uintptr_t>(m_nTopIndex), 0);
    }
    m_nPrevSel = m_nCurSel;
    // Drawing comes back on only after the selection messages, so the steps in between are not
    // painted.
    SendBox(LISTMSG_SETREDRAW, 1, 0);
}

void cListSel::OnKillFocus() { SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(m_nCurSel), 0); }

void cListSel::SetCurSel(int32_t nRow, bool bLoadBuffer)
{
    m_nCurSel = nRow;
    if (m_nCurSel == -1 && !m_bAllowNoSel) m_nCurSel = 0;
    // The unsigned comparison catches negative rows along with those past the end. The append row
    // counts as valid: with 3 element rows and an append row, row 3 is accepted and row 4 becomes
    // -1.
    if (static_cast<uint32_t>(m_nCurSel) >= static_cast<uint32_t>(RowCount())) m_nCurSel = -1;
    // The new row is already in m_nCurSel when SelToBuffer runs, but the list box is told of it
    // only afterwards.
    if (bLoadBuffer) SelToBuffer();
    if (m_bMultiSel) {
        if (static_cast<uint32_t>(m_nCurSel) < m_SelFlags.size())
            m_SelFlags[static_cast<size_t>(m_nCurSel)] = 1;
        else
            m_nCurSel = static_cast<int32_t>(m_SelFlags.size()) - 1;
        SendBox(LISTMSG_SETSEL, 1, m_nCurSel);
        SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(m_nCurSel), 0);
        m_nAnchor = m_nCurSel;
        SendBox(LISTMSG_SETANCHORINDEX, static_cast<uintptr_t>(m_nAnchor), 0);
    } else {
        SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(m_nCurSel), 0);
    }
}

void cListSel::ResetSel(int32_t nRow, bool bLoadBuffer)
{
    // The flags are cleared in the vector and in the box alike, so that SetCurSel adds its row to
    // an empty selection. A single-selection list needs no such step, since setting its current
    // row replaces the old one.
    if (m_bMultiSel) {
        m_nCurSel = -1;
        SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(-1), 0);
        m_nAnchor = -1;
        SendBox(LISTMSG_SETANCHORINDEX, static_cast<uintptr_t>(-1), 0);
        for (size_t j = 0; j < m_SelFlags.size(); j++) {
            m_SelFlags[j] = 0;
            SendBox(LISTMSG_SETSEL, 0, static_cast<intptr_t>(j));
        }
    }
    SetCurSel(nRow, bLoadBuffer);
}

int32_t cListSel::GetCurSel()
{
    if (BoxCount() <= 0) return -1;
    if (m_bMultiSel) {
        const int32_t nCaret = static_cast<int32_t>(SendBox(LISTMSG_GETCARETINDEX, 0, 0));
        // The caret can rest on a row that is not selected, so the row counts only when flagged.
        // The stored flags are asked, not the box, and must therefore be up to date.
        if (nCaret >= 0 && static_cast<size_t>(nCaret) < m_SelFlags.size() && m_SelFlags[static_cast<size_t>(nCaret)])
            return nCaret;
        return -1;
    }
    return static_cast<int32_t>(SendBox(LISTMSG_GETCURSEL, 0, 0));
}

int32_t cListSel::GetCurIndex()
{
    const int32_t nRow = GetCurSel();
    // The append row has no element behind it. For the others, row 3 with m_nFirstRow 1 is element
    // 4.
    if (nRow == -1 || IsAppendRow(nRow)) return -1;
    return nRow + m_nFirstRow;
}

int32_t cListSel::RunSlot(int32_t nSlot)
{
    switch (nSlot) {
    case LISTSLOT_CUT: return Cut();
    case LISTSLOT_COPY: return Copy();
    case LISTSLOT_PASTE: return Paste();
    case LISTSLOT_NEW: return New();
    case LISTSLOT_INSERT: return Insert();
    case LISTSLOT_CLEAR: return Clear();
    case LISTSLOT_DELETE: return Delete(-1, false);
    default: return 0;
    }
}

void cListSel::PickRow(int32_t nRow)
{
    if (m_bMultiSel) {
        SendBox(LISTMSG_SETANCHORINDEX, static_cast<uintptr_t>(nRow), 0);
        SendBox(LISTMSG_SETCARETINDEX, static_cast<uintptr_t>(nRow), 0);
        const int32_t nCount = BoxCount();
        const size_t nRows = nCount > 0 ? static_cast<size_t>(nCount) : 0;
        // Sized to the box before the lookup, so that rows added since then have a flag, starting
        // at 0; an empty box or an error answer leaves no flags.
        m_SelFlags.resize(nRows, 0);
        m_PrevSelFlags.resize(nRows, 0);
        // With the flags 1,1,0, picking row 1 keeps both selected rows, while picking row 2
        // changes the flags to 0,0,1.
        if (static_cast<size_t>(nRow) < m_SelFlags.size() && m_SelFlags[static_cast<size_t>(nRow)]) {
            SendBox(LISTMSG_SETSEL, 1, nRow);
        } else {
            for (size_t j = 0; j < m_SelFlags.size(); j++) m_SelFlags[j] = static_cast<size_t>(nRow) == j ? 1 : 0;
            for (size_t j = 0; j < m_SelFlags.size(); j++)
                SendBox(LISTMSG_SETSEL, m_SelFlags[j] ? 1 : 0, static_cast<intptr_t>(j));
        }
        m_nAnchor = nRow;
    } else {
        SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(nRow), 0);
    }
    m_nCurSel = nRow;
}
