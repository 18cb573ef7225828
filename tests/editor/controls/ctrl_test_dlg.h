// A data page of the Editor's kind for the control tests: three combo boxes bound to an 8-bit, a
// 16-bit and a 32-bit field, check boxes bound to a signed and an unsigned 8-bit and a 32-bit field,
// and an unbound three-state box. The descriptors are filled the way the Editor's pages fill them;
// a test may change them before the dialog opens.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/controls_test_ids.h"

#include <string>
#include <vector>

// The record the page edits.
struct CHOICEREC {
    int8_t nKind = 0;
    int16_t nBlock = 0;
    int32_t nItem = 0;
    int8_t bFlag = 0;
    uint8_t bOn = 0;
    int32_t nState = 0;
};

// Rows "A", "B", "C" (the table ends with an empty string).
extern const char* const kRowsABC[4];

class cChoiceDlg : public cDlg {
public:
    CHOICEREC m_Rec;  // the working copy the controls are bound to
    std::vector<std::string> m_vNames16, m_vNames32;
    cVector<cCtrlCombo8Group> m_vCombo8;
    cVector<cCtrlCombo16Group> m_vCombo16;
    cVector<cCtrlCombo32Group> m_vCombo32;
    cVector<cCtrlCheck8Group> m_vCheck8;
    cVector<cCtrlCheckU8Group> m_vCheckU8;
    cVector<cCtrlCheck32Group> m_vCheck32;
    cVector<cCtrlButtonGroup> m_vButton;

    cChoiceDlg(cWnd* lpOwner, cWndList* lpList);

    // Copies the record into the working copy and refills the descriptors: the 8-bit combo from
    // kRowsABC with offset 1, the others from their name vectors with offset 0. Rebinds while open.
    void SetRecord(const CHOICEREC* lpRec);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }

    // Opens the dialog hidden (the boxes work the same, and hidden windows close at once under
    // Wine); false when it did not open.
    bool Open(cWndList& list);

    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }
    // The selected row, -1 for none, and the texts of the rows.
    int Row(int nId) const;
    std::vector<std::string> Rows(int nId) const;
    // What a user's choice of a row does to the box (no notification).
    void Choose(int nId, int nRow) const;
    // The state of a check box, and a user's click that leaves it in the state.
    int State(int nId) const;
    void Click(int nId, int nState) const;
};
