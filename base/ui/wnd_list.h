// The program's registry of open modeless windows and property sheets. The message loop asks it
// to pre-translate every message (accelerators, closed sheets, dialog navigation); modal dialogs
// use it to hide or disable the other windows while they run.
#pragma once
#include "base/ui/wnd.h"

#include <list>
#include <vector>

class cWndList {
public:
    // A registered property sheet: the sheet object (its registry key), the address of the owner's
    // pointer to it, and what the registry does with it.
    struct SHEETENTRY {
        void* lpSheet;
        void* lplpOwnerPtr;
        HWND (*pfnGetWnd)(void* lpSheet);
        // Deletes the sheet through the owner's pointer and clears that pointer.
        void (*pfnDelete)(void* lplpOwnerPtr);
    };

    std::list<cWnd*> m_cgWnd;
    std::list<SHEETENTRY> m_cgSheet;

    void AddWnd(cWnd* lpWnd);
    // False when the window is not registered.
    bool RemoveWnd(cWnd* lpWnd);
    bool HasWnd(const cWnd* lpWnd) const;

    // Registers a sheet; SHEET provides HWND GetSheetWnd() const and is deleted through *lplpOwner.
    template <class SHEET>
    void AddSheet(SHEET* lpSheet, SHEET** lplpOwner)
    {
        SHEETENTRY e;
        e.lpSheet = lpSheet;
        e.lplpOwnerPtr = lplpOwner;
        e.pfnGetWnd = [](void* p) { return static_cast<SHEET*>(p)->GetSheetWnd(); };
        e.pfnDelete = [](void* pp) {
            SHEET** lplp = static_cast<SHEET**>(pp);
            SHEET* p = *lplp;
            *lplp = nullptr;
            delete p;
        };
        m_cgSheet.push_back(e);
    }
    // Removes the entry of the sheet (found by its key); false when there is none.
    bool RemoveSheet(const void* lpSheet);

    // 1 when the message was consumed.
    int PreTranslateMessage(MSG* lpMsg);
    // Destroys one sheet closed with OK or Cancel (it reports no current page) and deletes its
    // object; 1 when there was one. The message loop also asks before it waits, since the message
    // that closed a sheet need not be followed by another.
    int DestroyEndedSheet();
    // Shows or hides every registered window and every registered sheet that has a window.
    void ShowAll(int32_t bShow);
    // Enables or disables (WS_DISABLED) every registered window and sheet that has a window.
    void EnableAll(int32_t bEnable);

    // What a window nested in another takes away while it runs and gives back when it ends:
    // HideShown hides every registered window and sheet that is shown and DisableEnabled disables
    // every one that is enabled, each returning the windows it changed; ShowAgain and EnableAgain
    // turn back exactly those that are still registered. A window that was hidden or disabled
    // before (by a window further out that still owns the screen) stays so.
    std::vector<HWND> HideShown();
    void ShowAgain(const std::vector<HWND>& vWnds);
    std::vector<HWND> DisableEnabled();
    void EnableAgain(const std::vector<HWND>& vWnds);

private:
    // fnChange(window, registered object or null for a sheet) for each registered window and sheet
    // that has a window.
    template <class F>
    void ForEachWindow(F fnChange);
};
