// A stand-in list box for the record list without a window: it answers the list box messages the
// list sends the way the platform's list box does (rows, single selection, the marks, caret and
// anchor of an extended-selection box, where marking a row moves caret and anchor to it, the top
// row clamped to the last full page, the drawing flag), so that the same cases run against it
// natively and against a real list box.
#pragma once
#include "editor/controls/list_ops.h"

#include <cstdint>
#include <string>
#include <vector>

class cFakeListBox {
public:
    bool m_bMulti = false;
    int32_t m_nPage = 8;  // rows a page shows
    std::vector<std::string> m_vRows;
    std::vector<bool> m_vMarks;  // extended selection
    int32_t m_nSel = -1;         // single selection
    int32_t m_nCaret = -1;
    int32_t m_nAnchor = -1;
    int32_t m_nTop = 0;
    bool m_bRedraw = true;

    intptr_t Send(uint32_t nMsg, uintptr_t wParam, intptr_t lParam);

private:
    int32_t Count() const { return static_cast<int32_t>(m_vRows.size()); }
    bool InRange(int32_t n) const { return n >= 0 && n < Count(); }
};

// A record list over its own stand-in box, bound to a descriptor as its page binds it.
template <class T>
class cFakeBoxList : public cListOps<T> {
public:
    cFakeListBox m_Box;
    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override
    {
        return m_Box.Send(nMsg, wParam, lParam);
    }
    cFakeBoxList& Open(const LISTDATA<T>& data)
    {
        m_Box.m_bMulti = data.bMultiSel != 0;
        this->BindRows(data);
        return *this;
    }
};
