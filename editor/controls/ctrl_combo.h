// The combo box bound to a record field that holds a choice: a drop-down list whose rows come from
// a string table (the strings up to the first empty one) or from a vector of strings. Row 0 stands
// for the offset, each further row for the next value; with a conversion table row i stands for
// its element i instead. The field is written only when the dialog reads its controls (and by
// SetMin), and only from a chosen row: a stored value the rows do not offer shows no row and stays
// as it is. Refilling the rows keeps the selected value where it still has a row.
//
// T is the type of the bound field: an 8-bit, 16-bit or 32-bit signed integer.
#pragma once
#include "base/containers.h"
#include "base/log/msgbox.h"
#include "base/ui/ctrl.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// The descriptor of a combo box.
template <class T>
struct COMBODATA {
    uint32_t nId;                            // the combo box (the id in the lower 16 bits)
    T* lpVar;                                // the bound variable
    const char* const* lpStrTable;           // row texts up to the first empty one, or null
    const std::vector<std::string>* lpStrings;  // row texts, every string, or null
    int32_t nOffset;                         // the value of row 0
    const cVector<T>* lpConvTable;           // when set, row i stands for element i

    // Rows from a string table (ended by an empty string).
    void Set(uint16_t nCtrlId, T* lpVariable, const char* const* lpTable, int32_t nOff)
    {
        nId = nCtrlId;
        lpVar = lpVariable;
        lpStrTable = lpTable;
        lpStrings = nullptr;
        nOffset = nOff;
        lpConvTable = nullptr;
    }
    // Rows from a vector of strings.
    void Set(uint16_t nCtrlId, T* lpVariable, const std::vector<std::string>* lpVector, int32_t nOff)
    {
        nId = nCtrlId;
        lpVar = lpVariable;
        lpStrTable = nullptr;
        lpStrings = lpVector;
        nOffset = nOff;
        lpConvTable = nullptr;
    }
};

template <class T>
class cCtrlCombo : public cCtrl {
public:
    T* m_lpVar = nullptr;
    const char* const* m_lpStrTable = nullptr;
    const std::vector<std::string>* m_lpStrings = nullptr;
    int32_t m_nOffset = 0;
    const cVector<T>* m_lpConvTable = nullptr;

    cCtrlCombo() { m_nType = CTRL_COMBO; }

    // Binds the combo box and fills its rows from the descriptor's table, or else its vector; the
    // offset and conversion table are taken after the rows are filled.
    void Attach(cDlg* lpOwner, const COMBODATA<T>& data)
    {
        cCtrl::Attach(lpOwner, CtrlIdOf(data.nId));
        m_lpVar = data.lpVar;
        m_lpStrTable = data.lpStrTable;
        m_lpStrings = data.lpStrings;
        if (data.lpStrTable)
            SetStringTable(data.lpStrTable);
        else if (data.lpStrings)
            SetStrings(*data.lpStrings);
        m_nOffset = data.nOffset;
        m_lpConvTable = data.lpConvTable;
    }

    // Selects the row of the bound value; a value without a row leaves no row selected.
    void Update() override
    {
        if (m_lpVar) SetCurData(*m_lpVar);
    }

    // The value of the selected row into the bound variable; with no row chosen the variable
    // keeps what it holds. The row number passes through a value of T first, so a combo bound to
    // an 8-bit field handles rows 0 to 127.
    void Read() override
    {
        if (!m_lpVar) return;
        const int32_t nRow = CurSel();
        if (nRow < 0) return;
        *m_lpVar = static_cast<T>(nRow);
        *m_lpVar = PosToData(static_cast<int32_t>(*m_lpVar));
    }

    // The row of a value, -1 for none (a value beyond the rows gives a row the box does not have).
    int32_t DataToPos(T value) const
    {
        if (m_lpConvTable) {
            for (int32_t i = 0; i < m_lpConvTable->Count(); i++)
                if ((*m_lpConvTable)[i] == value) return i;
            return -1;
        }
        return static_cast<int32_t>(value) - m_nOffset;
    }

    // The value of a row; row -1 (no selection) gives offset - 1.
    T PosToData(int32_t nPos) const
    {
        if (m_lpConvTable && nPos != -1) {
            if (nPos < -1 || nPos >= m_lpConvTable->Count()) {
                DebugBoxF("%s", "コンボボックスのPosToDataに失敗！");
                return static_cast<T>(-1);
            }
            return (*m_lpConvTable)[nPos];
        }
        return static_cast<T>(m_nOffset + nPos);
    }

    T GetCurData() const { return PosToData(CurSel()); }
    // Selects the row of the value; a value without a row clears the selection (stated as row -1:
    // not every platform clears it for a row beyond the last).
    void SetCurData(T value)
    {
        if (!m_hWnd) return;
        int32_t nPos = DataToPos(value);
        if (nPos < 0 || nPos >= RowCount()) nPos = -1;
        SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
    }

    // Replaces the rows with the strings of the table up to the first empty one, keeping the
    // selected value.
    void SetStringTable(const char* const* lpTable)
    {
        m_lpStrTable = lpTable;
        m_lpStrings = nullptr;
        const T cur = GetCurData();
        ResetRows();
        for (const char* const* p = lpTable; p && *p && **p; p++) AddRow(*p);
        SetCurData(cur);
        Adjust();
    }

    // Replaces the rows with every string of the vector, keeping the selected value.
    void SetStrings(const std::vector<std::string>& vStrings)
    {
        m_lpStrTable = nullptr;
        m_lpStrings = &vStrings;
        const T cur = GetCurData();
        ResetRows();
        for (const std::string& str : vStrings) AddRow(str.c_str());
        SetCurData(cur);
        Adjust();
    }

    // Rebuilds the rows from the remembered table or vector.
    void RefillStrings()
    {
        if (m_lpStrTable)
            SetStringTable(m_lpStrTable);
        else if (m_lpStrings)
            SetStrings(*m_lpStrings);
    }

    // Makes the value the one of row 0; a bound value below it is raised to it. The selected row
    // stays and stands for the shifted value.
    void SetMin(T value)
    {
        if (m_lpConvTable) {
            DebugBoxF("%s", "SetMin Err 変換テーブルポインタには未対応です");
            return;
        }
        m_nOffset = static_cast<int32_t>(value);
        if (m_lpVar && *m_lpVar < value) *m_lpVar = value;
        RefillStrings();
    }

    // After a refill: a selection below row 0's value or above the last row's moves to that end;
    // in practice a box left without selection selects row 0.
    void Adjust()
    {
        if (m_lpConvTable) {
            DebugBoxF("%s", "Adjust Err 変換テーブルポインタには未対応です");
            return;
        }
        const T lo = static_cast<T>(m_nOffset);
        const T hi = static_cast<T>(m_nOffset + RowCount() - 1);
        const T cur = GetCurData();
        if (cur < lo)
            SetCurData(lo);
        else if (cur > hi)
            SetCurData(hi);
    }

private:
    int32_t CurSel() const
    {
        return m_hWnd ? static_cast<int32_t>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1;
    }
    int32_t RowCount() const
    {
        if (!m_hWnd) return 0;
        const LRESULT n = SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0);
        return n > 0 ? static_cast<int32_t>(n) : 0;
    }
    void ResetRows()
    {
        if (m_hWnd) SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
    }
    void AddRow(const char* lpText)
    {
        if (m_hWnd) SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lpText));
    }
};
