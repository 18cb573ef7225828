// A dialog of the Editor's kind for the value edit tests: an edit of every field type (the signed
// and unsigned 8-bit, the unsigned 16-bit, one 32-bit and the first double with up-down partners,
// the others without), a slider with its partner edit and one without. The descriptors are filled
// in the constructor the way the Editor's dialogs fill them; a test may change them before the
// dialog opens.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/controls_test_ids.h"

#include <string>
#include <vector>

// The record the dialog edits.
struct VALREC {
    int8_t n8 = 0;
    uint8_t nU8 = 0;
    int16_t n16 = 0;
    uint16_t nU16 = 0;
    int32_t n32 = 0;
    int32_t n32S = 0;
    uint32_t nU32 = 0;
    double d = 0.0;
    double dN = 0.0;
    int32_t nSlider = 0;
    int32_t nSlider2 = 0;
};

class cValueDlg : public cDlg {
public:
    VALREC m_Rec;
    cVector<cCtrlEditVal8Group> m_vEdit8;
    cVector<cCtrlEditValU8Group> m_vEditU8;
    cVector<cCtrlEditVal16Group> m_vEdit16;
    cVector<cCtrlEditValU16Group> m_vEditU16;
    cVector<cCtrlEditVal32Group> m_vEdit32;  // IDC_EV32 (0..100, no partner), IDC_EV32S (0..100, partner)
    cVector<cCtrlEditValU32Group> m_vEditU32;
    cVector<cCtrlEditValDoubleGroup> m_vEditD;  // IDC_EVD (0..10, step 0.1, partner), IDC_EVDN (-640..640, 0.01)
    cVector<cCtrlSliderGroup> m_vSlider;        // IDC_SLIDER (0..100, partner), IDC_SLIDER2 (no partner)
    int m_nChanges = 0;  // value changes of bound controls seen by the command handler
    // "OK" (1000, the default button) reads the controls as the Editor's dialogs do; the text of
    // the focused control each time it read them.
    std::vector<std::string> m_vFocusTextsAtOk;

    cValueDlg(cWnd* lpOwner, cWndList* lpList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        return DlgProc(hWnd, nMsg, wParam, lParam);
    }

    // Opens the dialog shown (focus and real input need a visible window); false when it did not.
    bool Open(cWndList& list);

    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }
    std::string Text(int nId) const;
    // What typing does: one WM_CHAR per character, posted to the edit and processed.
    void Type(int nId, const std::string& str) const;
    // Replaces the whole text as the user's selection and typing would (through WM_CHAR).
    void Retype(int nId, const std::string& str) const;
    // Selects all of the edit's text.
    void SelectAll(int nId) const;
};
