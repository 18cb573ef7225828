// What every page of the character data window shares: the working entry it edits, the sheet
// protocol (leaving a page hands the working entry to the other pages), the stepping buttons ←
// (1021) and → (1022) over page 1's copy of the palette with the entry number "No.%d" (1023),
// shown only for palette entries, and closing.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "model/palette/chara.h"

class cCharaEntryEdit;

enum {
    IDC_ENTRY_PREV = 1021,    // "←"
    IDC_ENTRY_NEXT = 1022,    // "→"
    IDC_ENTRY_NUMBER = 1023,  // "No.%d"
};
// The edit of the open character window (page 1's), or null.
cCharaEntryEdit* OpenCharaEdit();
// The pages of the character data window, in sheet order.
enum { CHARA_PAGE_1 = 0, CHARA_PAGE_2 = 1, CHARA_PAGE_3 = 2, CHARA_PAGE_FLOWS = 3, CHARA_PAGE_COUNT = 4 };

class cCharaPage : public cDlg {
public:
    cEdChara m_Entry;  // the working entry
    int32_t m_nPageIndex = 0;
    cVector<cCtrlButtonGroup> m_vStepButton;  // 1021, 1022
    cVector<cCtrlStaticGroup> m_vNumber;      // 1023

    // A page of the open character data window (s_pCharaDataWnd).
    cCharaPage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex);

    // Copies the entry into the working entry (a null entry is ignored); pages with bound controls
    // rebind them. The constructor starts from the edited entry.
    virtual void SetEntry(const cEdChara* lpEntry);
    // After a step: the page's own refresh (lists to their first row, handlers, enabling).
    virtual void OnStepped() {}

    // Binds the stepping buttons and the number text; call from OnInit after the framework's.
    void AttachStepping();
    // Modes 1 and 2 write "No.%d" with the edited index; modes 0 and 3 hide 1021, 1022 and 1023.
    void ShowEntryNumber();
    // PSN_KILLACTIVE: the controls read into the working entry, which the other pages receive.
    void LeavePage();
    // ← or →: the working entry stored into page 1's palette copy, the next entry (wrapping within
    // 1 to count - 1) made the edited entry and shown; nothing outside modes 1 and 2.
    void Step(int32_t nDelta);
    // The default page behaviour (pages without controls of their own): the stepping controls
    // bound and written; the shared commands and messages; activation writes the controls.
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override {}
    // The shared commands (1021, 1022); true when the command was one of them.
    bool OnPageCommand(WPARAM wParam);
    // The shared messages: PSN_KILLACTIVE, WM_CLOSE; true when handled.
    bool OnPageMessage(UINT nMsg, LPARAM lParam);
};
