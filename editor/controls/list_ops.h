// The record list over a vector of elements of type T: its descriptor LISTDATA and the operations
// that need the element type (binding the vectors, row texts, the edit buffer, new, insert,
// clear, delete, cut, copy, paste, set count). BASE is the row and selection part: cListSel for a
// list box reached through SendBox (tests give it a stand-in list box), cCtrlListBase for the
// dialog control (ctrl_list.h).
//
// T needs a default constructor (the default contents), copy assignment and, where its default
// contents are not those of a new object, SetDefault.
#pragma once
#include "base/containers.h"
#include "editor/controls/list_select.h"

#include <cstdint>
#include <string>

// Writes the row text of an element (the text arrives empty).
template <class T>
using LISTROWTEXTFN = void (*)(std::string& strText, int32_t nIndex, const T& elem);

// How a list is bound: filled by the dialog's constructor, used by Attach.
// Resets an element to its default contents: its SetDefault, or a default-constructed one for a
// type without (the plain strings of a file-name list).
template <class T>
auto ResetListElement(T& elem, int) -> decltype(elem.SetDefault(), void())
{
    elem.SetDefault();
}
template <class T>
void ResetListElement(T& elem, long)
{
    elem = T();
}
template <class T>
void ResetListElement(T& elem)
{
    ResetListElement(elem, 0);
}

template <class T>
struct LISTDATA {
    uint32_t nId;            // the list box (a 16-bit id)
    int32_t bMultiSel;       // must match the list box's extended-selection style
    cVector<T>* lpSource;    // the record's vector, or null
    cVector<T>* lpWork;      // the vector the list shows and edits
    T* lpBuffer;             // the edit buffer, or null
    int32_t bNumbering;
    int32_t nMinCount;
    int32_t nMaxCount;
    int32_t nFirstRow;
    int32_t nAppendRow;
    int32_t bAllowNoSel;
    LISTROWTEXTFN<T> lpRowText;

    void Set(uint16_t nCtrlId, cVector<T>* lpSrc, cVector<T>* lpWrk, T* lpBuf, int32_t bMulti,
             LISTROWTEXTFN<T> lpText, int32_t bNumber, int32_t nMin, int32_t nMax, int32_t nFirst,
             int32_t nAppend, int32_t bNoSel)
    {
        nId = nCtrlId;
        lpSource = lpSrc;
        lpWork = lpWrk;
        lpBuffer = lpBuf;
        bMultiSel = bMulti;
        lpRowText = lpText;
        bNumbering = bNumber;
        nMinCount = nMin;
        nMaxCount = nMax;
        nFirstRow = nFirst;
        nAppendRow = nAppend;
        bAllowNoSel = bNoSel;
    }
};

// How InsertForEdit ended: the insertion refused (after the beep, nothing opened), the element
// dialog cancelled (or not opened: the element taken back), or confirmed.
enum { LISTINS_REFUSED = 0, LISTINS_CANCELLED = 1, LISTINS_CONFIRMED = 2 };

template <class T, class BASE = cListSel>
class cListOps : public BASE {
public:
    cVector<T>* m_lpSource = nullptr;
    cVector<T>* m_lpWork = nullptr;
    T* m_lpBuffer = nullptr;
    cVector<T> m_Clipboard;  // what Copy and Cut took; Paste leaves it
    T m_Default{};           // the buffer's contents while no element row is current
    LISTROWTEXTFN<T> m_lpRowText = nullptr;
    int32_t m_nInsertedIndex = -1;  // where the last Insert put its element; -1 when it was refused

    int32_t WorkCount() const override { return m_lpWork ? m_lpWork->Count() : 0; }

    void RowText(int32_t nIndex, std::string& str) const override
    {
        if (m_lpRowText && m_lpWork) m_lpRowText(str, nIndex, (*m_lpWork)[nIndex]);
    }

    void Update() override
    {
        if (!m_lpSource || !m_lpWork) {
            this->FillList();
            return;
        }
        *m_lpWork = *m_lpSource;
        if (m_lpBuffer) {
            const int32_t nIndex = this->GetCurIndex();
            if (nIndex == -1 || nIndex >= WorkCount()) {
                if (this->m_bMultiSel)
                    this->ResetSel(WorkCount() - 1, true);
                else
                    this->SetCurSel(WorkCount() - 1, true);
            }
            SelToBuffer();
        }
        this->FillList();
    }

    void Read() override
    {
        if (m_lpSource && m_lpWork) *m_lpSource = *m_lpWork;
    }

    void SelToBuffer() override
    {
        if (this->m_nCurSel != -1 && m_lpBuffer && !this->IsAppendRow(this->m_nCurSel))
            *m_lpBuffer = Row(this->m_nCurSel);
    }

    int32_t BufferToSel() override
    {
        if (this->m_nCurSel == -1 || this->IsAppendRow(this->m_nCurSel)) return 0;
        if (m_lpBuffer) Row(this->m_nCurSel) = *m_lpBuffer;
        Refresh();
        return 1;
    }

    int32_t ReadSel() override
    {
        this->m_nTopIndex = static_cast<int32_t>(this->SendBox(LISTMSG_GETTOPINDEX, 0, 0));
        if (this->m_bMultiSel) {
            const int32_t nCount = this->BoxCount();
            const size_t n = nCount > 0 ? static_cast<size_t>(nCount) : 0;
            this->m_SelFlags.resize(n, 0);
            this->m_PrevSelFlags.resize(n, 0);
            for (size_t i = 0; i < n; i++)
                this->m_SelFlags[i] = this->SendBox(LISTMSG_GETSEL, i, 0) > 0 ? 1 : 0;
            this->m_nCurSel = static_cast<int32_t>(this->SendBox(LISTMSG_GETCARETINDEX, 0, 0));
            this->m_nAnchor = static_cast<int32_t>(this->SendBox(LISTMSG_GETANCHORINDEX, 0, 0));
            const int32_t nCaret = this->m_nCurSel;
            const bool bCaretMarked =
                nCaret >= 0 && static_cast<size_t>(nCaret) < n && this->m_SelFlags[static_cast<size_t>(nCaret)];
            if (m_lpBuffer && !bCaretMarked) {
                for (size_t i = 0; i < n; i++) {
                    if (!this->m_SelFlags[i]) continue;
                    this->m_nCurSel = static_cast<int32_t>(i);
                    this->SendBox(LISTMSG_SETCARETINDEX, i, 0);
                    this->SendBox(LISTMSG_SETANCHORINDEX, i, 0);
                    break;
                }
            }
        } else {
            this->m_nCurSel = this->GetCurSel();
        }
        // No element row: none, the append row, or a row the vector no longer holds (the list box
        // still shows the rows of before when the vector was cut, as the file-name list's Reset does).
        if (!this->IsElementRow(this->m_nCurSel)) {
            if (m_lpBuffer) *m_lpBuffer = m_Default;
            this->FillList();
            return 0;
        }
        if (m_lpBuffer) *m_lpBuffer = Row(this->m_nCurSel);
        this->FillList();
        return 1;
    }

    int32_t New() override
    {
        this->m_nLastOp = LISTOP_NEW;
        if (!m_lpWork || this->ElementRows() >= this->m_nMaxCount) return this->Refuse();
        m_lpWork->push_back(T());
        this->m_nCurSel = this->BoxCount() - this->m_nAppendRow;
        if (m_lpBuffer) *m_lpBuffer = (*m_lpWork)[WorkCount() - 1];
        Refresh();
        return 1;
    }

    int32_t Insert() override
    {
        this->m_nLastOp = LISTOP_INSERT;
        m_nInsertedIndex = -1;
        this->m_nCurSel = this->GetCurSel();
        if (this->m_nCurSel == -1) this->m_nCurSel = 0;
        if (!m_lpWork || this->ElementRows() >= this->m_nMaxCount) return this->Refuse();
        const int32_t nIndex = InsertAt(this->m_nFirstRow + this->m_nCurSel, T());
        m_nInsertedIndex = nIndex;
        if (m_lpBuffer) *m_lpBuffer = (*m_lpWork)[nIndex];
        if (this->m_bMultiSel) {
            this->m_SelFlags.push_back(0);
            this->m_PrevSelFlags.push_back(0);
        }
        Refresh();
        return 1;
    }

    int32_t Clear() override
    {
        this->m_nLastOp = LISTOP_CLEAR;
        if (m_lpWork) {
            if (this->m_bMultiSel) {
                for (size_t j = 0; j < this->m_SelFlags.size(); j++)
                    if (this->m_SelFlags[j] && this->IsElementRow(static_cast<int32_t>(j)))
                        ResetListElement(Row(static_cast<int32_t>(j)));
                if (m_lpBuffer && this->IsElementRow(this->m_nCurSel)) *m_lpBuffer = Row(this->m_nCurSel);
            } else {
                this->m_nCurSel = this->GetCurSel();
                if (this->IsElementRow(this->m_nCurSel)) {
                    ResetListElement(Row(this->m_nCurSel));
                    if (m_lpBuffer) *m_lpBuffer = Row(this->m_nCurSel);
                }
            }
        }
        Refresh();
        return 1;
    }

    int32_t Delete(int32_t nRow, bool bOnlyCurrent) override
    {
        this->m_nLastOp = LISTOP_DELETE;
        if (!m_lpWork) return this->Refuse();
        if (this->m_bMultiSel) {
            if (this->ElementRows() <= this->m_nMinCount) return this->Refuse();
            bool bDeleted = false;
            for (size_t j = 0; j < this->m_SelFlags.size();) {
                if (this->ElementRows() <= this->m_nMinCount) break;
                const int32_t nJ = static_cast<int32_t>(j);
                if ((bOnlyCurrent && nJ != this->m_nCurSel) || !this->IsElementRow(nJ) || !this->m_SelFlags[j]) {
                    j++;
                    continue;
                }
                if (nJ < this->m_nCurSel) this->m_nCurSel--;
                m_lpWork->Erase(static_cast<uint32_t>(this->m_nFirstRow + nJ));
                this->m_SelFlags.erase(this->m_SelFlags.begin() + static_cast<std::ptrdiff_t>(j));
                bDeleted = true;
            }
            if (!bDeleted) return this->Refuse();
            for (size_t j = 0; j < this->m_SelFlags.size(); j++)
                this->m_SelFlags[j] = (static_cast<int32_t>(j) == this->m_nCurSel) ? 1 : 0;
            if (this->IsElementRow(this->m_nCurSel)) {
                if (m_lpBuffer) *m_lpBuffer = Row(this->m_nCurSel);
            } else if (m_lpBuffer) {
                if (this->ElementRows() <= 0) {
                    ResetListElement(*m_lpBuffer);
                    this->m_nCurSel = -1;
                } else if (this->IsAppendRow(this->m_nCurSel)) {
                    ResetListElement(*m_lpBuffer);
                }
            }
        } else {
            this->m_nCurSel = (nRow == -1) ? this->GetCurSel() : nRow;
            if (this->IsElementRow(this->m_nCurSel)) {
                if (this->ElementRows() <= this->m_nMinCount) return this->Refuse();
                m_lpWork->Erase(static_cast<uint32_t>(this->m_nFirstRow + this->m_nCurSel));
                if (this->IsElementRow(this->m_nCurSel)) {
                    if (m_lpBuffer) *m_lpBuffer = Row(this->m_nCurSel);
                } else {
                    TakeRow(this->m_nCurSel - 1);
                }
            }
        }
        Refresh();
        return 1;
    }

    int32_t Copy() override
    {
        this->m_nLastOp = LISTOP_COPY;
        if (!m_lpWork) return this->Refuse();
        if (this->m_bMultiSel) {
            m_Clipboard.clear();
            for (size_t j = 0; j < this->m_SelFlags.size(); j++)
                if (this->m_SelFlags[j] && this->IsElementRow(static_cast<int32_t>(j)))
                    m_Clipboard.push_back(Row(static_cast<int32_t>(j)));
            return 1;
        }
        this->m_nCurSel = this->GetCurSel();
        if (!this->IsElementRow(this->m_nCurSel)) return this->Refuse();
        m_Clipboard.assign(1, Row(this->m_nCurSel));
        return 1;
    }

    int32_t Cut() override
    {
        if (!Copy()) return 0;
        if (!Delete(-1, false)) return 0;
        this->m_nLastOp = LISTOP_NONE;
        return 1;
    }

    int32_t Paste() override
    {
        this->m_nLastOp = LISTOP_PASTE;
        this->m_nCurSel = this->GetCurSel();
        if (this->m_nCurSel == -1 || !m_lpWork) return this->Refuse();
        const int32_t nRows = this->ElementRows();
        if (nRows >= this->m_nMaxCount || nRows + m_Clipboard.Count() > this->m_nMaxCount) return this->Refuse();
        if (!m_Clipboard.empty()) {
            const int32_t nAt = this->m_nFirstRow + this->m_nCurSel;
            int32_t nFirst = -1;
            for (int32_t j = 0; j < m_Clipboard.Count(); j++) {
                const int32_t nIndex = InsertAt(nAt + j, m_Clipboard[j]);
                if (j == 0) nFirst = nIndex;
            }
            if (m_lpBuffer) *m_lpBuffer = (*m_lpWork)[nFirst];
        }
        Refresh();
        return 1;
    }

    int32_t SetCount(int32_t nCount) override
    {
        if (nCount < this->m_nMinCount || nCount > this->m_nMaxCount || !m_lpWork) return this->Refuse();
        m_lpWork->resize(static_cast<size_t>(nCount + this->m_nFirstRow));
        if (static_cast<uint32_t>(this->m_nCurSel) < static_cast<uint32_t>(this->ElementRows())) {
            if (m_lpBuffer) *m_lpBuffer = Row(this->m_nCurSel);
        } else {
            TakeRow(0);
        }
        Refresh();
        return 1;
    }

    // Removes the element with the index, a shown one, whatever the flags say; 0 (no beep) for an
    // index the list does not show. The current row keeps its place (a row above it moves it up
    // by one) and its element goes into the buffer, the default when it is no element row. The
    // flags stay with their rows and lose the last entry, so that the selection before an Insert
    // comes back when its element is erased again. m_nLastOp stays.
    int32_t EraseElement(int32_t nIndex) override
    {
        if (!m_lpWork || nIndex < this->m_nFirstRow || nIndex >= WorkCount()) return 0;
        const int32_t nRow = nIndex - this->m_nFirstRow;
        m_lpWork->Erase(static_cast<uint32_t>(nIndex));
        if (this->m_bMultiSel && !this->m_SelFlags.empty()) {
            this->m_SelFlags.pop_back();
            if (this->m_PrevSelFlags.size() > this->m_SelFlags.size()) this->m_PrevSelFlags.pop_back();
        }
        if (nRow < this->m_nCurSel) this->m_nCurSel--;
        if (m_lpBuffer) {
            if (this->IsElementRow(this->m_nCurSel))
                *m_lpBuffer = Row(this->m_nCurSel);
            else
                *m_lpBuffer = m_Default;
        }
        Refresh();
        return 1;
    }

    // The row after the current one becomes current, in a multi-selection list the only selected
    // row; with bLoadBuffer its element goes into the buffer. (After an insertion for a dialog the
    // row after the new element is the one that was current before.)
    void SelectNext(bool bLoadBuffer) { this->ResetSel(this->m_nCurSel + 1, bLoadBuffer); }

    // Inserts a default element before the current row and hands it to fnEdit (int32_t (int32_t
    // nIndex): the element's index in, the dialog's end code out), which is called only while the
    // new element is the current element row. Confirmed (non-zero): the row after the new element,
    // the one current before, becomes current again (SelectNext with the buffer), so that the next
    // insertion stands before the same element. Cancelled, or no dialog: exactly the inserted
    // element goes again by its index, whatever the selection flags say, and the row current
    // before is current again, the only selected row of a multi-selection list, its element
    // buffered. m_nLastOp stays as the operations leave it; the callers set their own.
    template <class EDIT>
    int32_t InsertForEdit(EDIT fnEdit)
    {
        if (!Insert()) return LISTINS_REFUSED;
        const int32_t nIndex = m_nInsertedIndex;
        const int32_t nEnd = (this->GetCurIndex() == nIndex) ? fnEdit(nIndex) : 0;
        if (nEnd != 0) {
            SelectNext(true);
            return LISTINS_CONFIRMED;
        }
        EraseElement(nIndex);
        this->ResetSel(this->m_nCurSel, true);
        this->Redraw();
        return LISTINS_CANCELLED;
    }

protected:
    // Binds the vectors, buffer and row settings of the descriptor, makes row 0 current when the
    // working vector has an element, and fills the rows (what Attach does after the window part).
    void BindRows(const LISTDATA<T>& data)
    {
        m_lpSource = data.lpSource;
        m_lpWork = data.lpWork;
        if (m_lpSource && m_lpWork) *m_lpWork = *m_lpSource;
        if (m_lpWork && data.bMultiSel) {
            const int32_t nRows = m_lpWork->Count() - data.nFirstRow + data.nAppendRow;
            if (nRows > 0) this->m_SelFlags.resize(static_cast<size_t>(nRows), 0);
        }
        m_lpBuffer = data.lpBuffer;
        this->m_bMultiSel = data.bMultiSel;
        m_lpRowText = data.lpRowText;
        this->SetRowLayout(data.bNumbering, data.nMinCount, data.nMaxCount, data.nFirstRow, data.nAppendRow,
                           data.bAllowNoSel);
        if (m_lpWork && !m_lpWork->empty()) this->SetCurSel(0, true);
        Refresh();
    }

private:
    // The row becomes current in the list box; the buffer takes its element, or, with no element
    // row left, the default contents and no current row.
    void TakeRow(int32_t nRow)
    {
        this->m_nCurSel = nRow;
        this->SendBox(LISTMSG_SETCURSEL, static_cast<uintptr_t>(nRow), 0);
        if (!m_lpBuffer) return;
        if (this->ElementRows() <= 0) {
            ResetListElement(*m_lpBuffer);
            this->m_nCurSel = -1;
        } else {
            *m_lpBuffer = Row(nRow);
        }
    }
    T& Row(int32_t nRow) { return (*m_lpWork)[nRow + this->m_nFirstRow]; }
    const T& Row(int32_t nRow) const { return (*m_lpWork)[nRow + this->m_nFirstRow]; }
    // Inserts before the index, or appends past the end; where the element went.
    int32_t InsertAt(int32_t nIndex, const T& elem)
    {
        const int32_t nAt = nIndex < WorkCount() ? nIndex : WorkCount();
        m_lpWork->Insert(static_cast<uint32_t>(nAt), elem);
        return nAt;
    }
    void Refresh()
    {
        this->FillList();
        this->Redraw();
    }
};
