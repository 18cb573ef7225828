// What every page of an entry data window (block, character, item) shares: the working entry it
// edits, the sheet protocol (leaving a page hands the working entry to the other pages), the
// stepping buttons ← (1021) and → (1022) over page 1's copy of the palette with the entry number
// "No.%d" (1023), shown only for palette entries, and closing.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "editor/entries/entry_edit.h"
#include "editor/shell/editor_ids.h"

#include <functional>

class cViewCanvas;

// The open data window of the kind as its pages see it: page 1's edit (null while none is open)
// and the hand-over of a page's working entry to the other pages. Defined beside each window.
template <class T>
struct ENTRYWINDOW {
    static cEntryEdit<T>* OpenEdit();
    static void Sync(const T& entry, int32_t nPage);
};

// Each window defines these for its kind.
template <>
cEntryEdit<cEdBlock>* ENTRYWINDOW<cEdBlock>::OpenEdit();
template <>
void ENTRYWINDOW<cEdBlock>::Sync(const cEdBlock& entry, int32_t nPage);
template <>
cEntryEdit<cEdChara>* ENTRYWINDOW<cEdChara>::OpenEdit();
template <>
void ENTRYWINDOW<cEdChara>::Sync(const cEdChara& entry, int32_t nPage);
template <>
cEntryEdit<cEdItem>* ENTRYWINDOW<cEdItem>::OpenEdit();
template <>
void ENTRYWINDOW<cEdItem>::Sync(const cEdItem& entry, int32_t nPage);

template <class T>
class cEntryPage : public cDlg {
public:
    T m_Entry;  // the working entry
    int32_t m_nPageIndex = 0;
    cVector<cCtrlButtonGroup> m_vStepButton;  // 1021, 1022
    cVector<cCtrlStaticGroup> m_vNumber;      // 1023

    // A page of the open data window of the kind, starting from the edited entry.
    cEntryPage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex);

    // Copies the entry into the working entry (a null entry is ignored); pages with bound controls
    // rebind them.
    virtual void SetEntry(const T* lpEntry);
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

// The controls' enabled states applied to the dialog; the up-down of each value edit of the
// groups given follows its edit.
template <class... V>
void ApplyCtrlStates(HWND hDlg, const CTRLSTATES& vStates, V&... vValueGroups)
{
    for (const CTRLSTATE& s : vStates)
        if (HWND hCtrl = GetDlgItem(hDlg, s.nId)) EnableWindow(hCtrl, s.bEnable ? TRUE : FALSE);
    auto follow = [](auto& vGroups) {
        for (auto& group : vGroups) group.m_Ctrl.Enable(IsWindowEnabled(group.m_Ctrl.m_hWnd) ? 1 : 0);
    };
    (follow(vValueGroups), ...);
}

// A chip preview: the picture cleared to black, the chip drawn on it, shown; nothing before the
// picture has its drawing contexts.
void DrawChipPreview(cCtrlBitmap& pic, const std::function<void(cViewCanvas&)>& fnDraw);

// PSN_APPLY of an entry window: the page's working entry (which leaving the current page brought
// up to date) applied by the edit's mode, the stage editor taking the undo step of a placed entry.
template <class T>
void ApplyPageEntry(cEntryEdit<T>& edit, const T& entry);

extern template class cEntryPage<cEdBlock>;
extern template class cEntryPage<cEdChara>;
extern template class cEntryPage<cEdItem>;
