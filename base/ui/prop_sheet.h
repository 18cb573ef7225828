// A property sheet: framework dialogs shown as the pages of one modeless platform sheet. The
// derived sheet creates its page dialogs, registers itself in the window registry (with the
// address of its owner's pointer to it) and calls Create. When the user closes the sheet with OK
// or Cancel, the registry destroys its window and deletes the sheet at the next message, clearing
// the owner's pointer.
#pragma once
#include "base/containers.h"
#include "base/ui/dlg.h"

#include <commctrl.h>

class cPropSheet {
public:
    int32_t m_nMode = 1;               // 1 modeless
    HWND m_hOwnerWnd = nullptr;        // the sheet's parent
    cWnd* m_lpOwner = nullptr;         // given to every page as its m_lpParentClass
    const void* m_lpRegistryKey = nullptr;  // finds this sheet's registry entry (the sheet itself)
    cWndList* m_lpWndList = nullptr;
    cVector<cDlg*> m_vPages;           // in page order; the pages belong to the derived sheet
    HPROPSHEETPAGE* m_lpPageHandles = nullptr;
    HWND m_hSheetWnd = nullptr;        // null before creation and after destruction

    cPropSheet(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList);
    // Frees the page handles and removes the registry entry ("ウインドウの破棄に失敗！" when there is
    // none).
    virtual ~cPropSheet();
    cPropSheet(const cPropSheet&) = delete;
    cPropSheet& operator=(const cPropSheet&) = delete;

    // Creates the modeless sheet with one page per page dialog.
    void Create();
    // Creates it and sets its title; false when the sheet's window could not be made.
    bool CreateTitled(const char* lpTitle);
    // Destroys a modeless sheet's window.
    void Destroy();
    void SetCurSel(int32_t nPage);
    // The current page's index, from the sheet's tab control.
    int32_t GetCurSel() const;
    // Redraw (slot 13) of the current page.
    void RefreshCurrentPage();
    void AddStyle(uint32_t nBits);
    void RemoveStyle(uint32_t nBits);

    // What the registry asks of a sheet.
    HWND GetSheetWnd() const { return m_hSheetWnd; }
};

// Removes the context-help button when the sheet has been initialised.
int CALLBACK PropSheetCallback(HWND hWnd, UINT nMsg, LPARAM lParam);
// Tells the sheet of a page that the page changed (PSM_CHANGED enables its apply button).
void NotifyPageChanged(const cDlg& page);
