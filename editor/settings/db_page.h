// What the database window asks of each of its pages, whatever record type the page edits: write
// its working copy back on Apply and draw what the idle tick wants drawn. The record pages derive
// from cDbRecordPage (db_record_page.h), which implements these.
#pragma once
#include "base/ui/dlg.h"

#include <cstdint>

class cCtrlEditText;

class cDbPage : public cDlg {
public:
    cDbPage(uint16_t nDialogId, cWnd* lpOwner, cWndList* lpWndList);

    // Apply: the working copy into the database list (the sheet calls it only for a page whose
    // window exists).
    virtual void WriteBack() = 0;
    // The idle tick while this page is current: its preview advanced one tick with bStep, or only
    // drawn again. Pages without an animated preview redraw.
    virtual void RedrawPreview(int32_t bStep) { Redraw(); }
    // Whether the idle tick runs at 60 ticks a second while this page is current.
    virtual bool AnimatesPreview() const { return false; }

protected:
    // "参照" of the tab's page (ChooseDbFile): the chosen file, relative to the project folder, put
    // into the box (as a text the program gives). False, the box keeping its text, when the author
    // cancels or the file is refused (outside the project folder, a path too long: with a box over
    // the page).
    bool ChooseFileInto(int32_t nTab, cCtrlEditText& box);
};
