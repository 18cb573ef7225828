// What the stage editor's settings sheets (stage settings, database, system settings, project
// options) share: the sheet opened over every other window, and the pages made in tab order from
// a table of page makers with a null slot for a tab without a page.
#pragma once
#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/prop_sheet.h"
#include "base/ui/wnd_list.h"

#include <cstdint>
#include <new>

class cWnd;

// A page maker of a table: a page of the class, made for the sheet's owner and window list.
template <class BASE, class PAGE>
BASE* MakeSheetPage(cWnd* lpOwner, cWndList* lpWndList)
{
    return new (std::nothrow) PAGE(lpOwner, lpWndList);
}

// Makes the pages of the tabs whose slot has a maker, in tab order, into alpPage and the sheet's
// page list; false (after the memory report) when a page cannot be made.
template <class BASE, int32_t N>
bool MakeSheetPages(cPropSheet& sheet, BASE* (&alpPage)[N], BASE* (*const (&apfnMake)[N])(cWnd*, cWndList*))
{
    for (int32_t nTab = 0; nTab < N; nTab++) {
        if (!apfnMake[nTab]) continue;
        alpPage[nTab] = apfnMake[nTab](sheet.m_lpOwner, sheet.m_lpWndList);
        if (!alpPage[nTab]) {
            OutOfMemory();
            return false;
        }
        sheet.m_vPages.push_back(alpPage[nTab]);
    }
    return true;
}

// The stage editor's command for a settings sheet: every registered window hidden and disabled,
// the previous sheet deleted, a new one made with its pages. The sheet's constructor registers it
// in the window list with the slot, which the list clears as it deletes the closed sheet.
template <class SHEET>
void OpenSettingsSheet(SHEET*& lpSlot, cWnd* lpStageEditor, cWndList* lpWndList)
{
    lpWndList->ShowAll(0);
    lpWndList->EnableAll(0);
    SafeDelete(lpSlot);
    lpSlot = new (std::nothrow) SHEET(1, lpStageEditor, lpWndList, &lpSlot);
    if (!lpSlot) {
        OutOfMemory();
        return;
    }
    lpSlot->CreatePages();
}
