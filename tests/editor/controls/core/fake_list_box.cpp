/*
 * Answers list box messages from plain vectors and a few indices. Row texts and marks grow and
 * empty together, so one index serves both. The multi-selection flag decides whether selection
 * messages work on the marks or on the single selected row, and a bad row index gives LISTBOX_ERR.
 */
#include "tests/editor/controls/core/fake_list_box.h"

#include "editor/controls/list_select.h"

#include <algorithm>
#include <cstring>

intptr_t cFakeListBox::Send(uint32_t nMsg, uintptr_t wParam, intptr_t lParam)
{
    // Going through the signed type brings a -1 sent as wParam back as -1.
    const int32_t n = static_cast<int32_t>(static_cast<intptr_t>(wParam));
    switch (nMsg) {
    case LISTMSG_SETREDRAW:
        m_bRedraw = wParam != 0;
        return 0;
    case LISTMSG_RESETCONTENT:
        m_vRows.clear();
        m_vMarks.clear();
        m_nSel = m_nCaret = m_nAnchor = -1;
        m_nTop = 0;
        return 0;
    case LISTMSG_ADDSTRING:
        m_vRows.emplace_back(reinterpret_cast<const char*>(lParam));
        m_vMarks.push_back(false);
        // The first row takes the caret but stays unselected and unmarked.
        if (Count() == 1 && m_nCaret < 0) m_nCaret = 0;
        return Count() - 1;
    case LISTMSG_GETCOUNT:
        return Count();
    case LISTMSG_GETTEXTLEN:
        return InRange(n) ? static_cast<intptr_t>(m_vRows[static_cast<size_t>(n)].size()) : LISTBOX_ERR;
    case LISTMSG_GETTEXT:
        if (!InRange(n)) return LISTBOX_ERR;
        // Copies the terminating zero too, so the caller needs the text length plus one byte.
        std::memcpy(reinterpret_cast<char*>(lParam), m_vRows[static_cast<size_t>(n)].c_str(),
                    m_vRows[static_cast<size_t>(n)].size() + 1);
        return static_cast<intptr_t>(m_vRows[static_cast<size_t>(n)].size());
    case LISTMSG_SETCURSEL:
        if (m_bMulti) return LISTBOX_ERR;
        // Clearing succeeds yet returns LISTBOX_ERR; the caret stays.
        if (n == -1) {
            m_nSel = -1;
            return LISTBOX_ERR;
        }
        if (!InRange(n)) return LISTBOX_ERR;
        m_nSel = m_nCaret = n;
        return n;
    case LISTMSG_GETCURSEL:
        // With multi-selection this is the caret row, marked or not.
        return m_bMulti ? m_nCaret : m_nSel;
    case LISTMSG_SETSEL: {
        if (!m_bMulti) return LISTBOX_ERR;
        const int32_t nRow = static_cast<int32_t>(lParam);
        // Row -1 means every row; the caret stays put.
        if (nRow == -1) {
            std::fill(m_vMarks.begin(), m_vMarks.end(), wParam != 0);
            if (wParam) m_nAnchor = -1;
            return 0;
        }
        if (!InRange(nRow)) return LISTBOX_ERR;
        m_vMarks[static_cast<size_t>(nRow)] = wParam != 0;
        // Marking a row also moves the anchor and the caret to it.
        if (wParam) m_nAnchor = m_nCaret = nRow;
        return 0;
    }
    case LISTMSG_GETSEL:
        if (!InRange(n)) return LISTBOX_ERR;
        return m_bMulti ? (m_vMarks[static_cast<size_t>(n)] ? 1 : 0) : (n == m_nSel ? 1 : 0);
    case LISTMSG_SETCARETINDEX:
        if (!InRange(n)) return LISTBOX_ERR;
        m_nCaret = n;
        return 0;
    case LISTMSG_GETCARETINDEX:
        return m_nCaret;
    case LISTMSG_SETANCHORINDEX:
        if (n < -1 || n >= Count()) return LISTBOX_ERR;
        m_nAnchor = n;
        return 0;
    case LISTMSG_GETANCHORINDEX:
        return m_nAnchor;
    case LISTMSG_SETTOPINDEX:
        // With 10 rows and a page of 8, asking for 5 gives 2; with 3 rows the limit is -5, raised
        // to 0.
        m_nTop = std::max(0, std::min(n, Count() - m_nPage));
        return 0;
    case LISTMSG_GETTOPINDEX:
        return m_nTop;
    default:
        return 0;
    }
}
