// The project options window "プロジェクトオプション": a modeless property sheet over the project
// options record (g_EdPrjOption) with the pages "全般" (193) and "継承のデフォルト" (146). The stage
// editor opens it (command 40062) with every other window hidden and disabled; the window list
// deletes it when it is closed, and the closing general page hands the Editor back to the stage
// editor (OnProjectOptionChanged). OK and the sheet's apply button read the pages into the record
// and save data\PrjOption.dat.
#pragma once
#include "base/ui/prop_sheet.h"

class cDlg;
class cPrjOptionGeneralPage;
class cPrjOptionInheritPage;
class cWnd;
class cWndList;

class cPrjOptionWnd : public cPropSheet {
public:
    cPrjOptionGeneralPage* m_lpGeneral = nullptr;
    cPrjOptionInheritPage* m_lpInherit = nullptr;
    // How many times the record was written to its file (each press of OK or apply writes once).
    int32_t m_nWrites = 0;

    // Registers the sheet in the window list with *lplpOwner as the pointer that the list clears
    // when it deletes the closed sheet.
    cPrjOptionWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cPrjOptionWnd** lplpOwner);
    // Destroys the sheet's window, then deletes the pages.
    ~cPrjOptionWnd() override;

    // Makes page 193 and page 146 in this order, creates the sheet and sets its title; false
    // (after the memory report) when a page cannot be made.
    bool CreatePages();
    // A page's answer to the sheet's apply notification. Every page that exists answers it, in
    // page order, within one press of OK or apply: the first page with a window reads every page
    // into the record and saves data\PrjOption.dat (a failed write shows an "エラー" box naming the
    // file, the previous file stays); a later page of the same press takes that result without
    // writing again. Over a file of a newer data version the author is asked first
    // (SaveProjectFile); No writes nothing and is no failure. False when the file could not be
    // written.
    bool Apply(const cDlg* lpFrom);

private:
    bool m_bSaved = true;  // the result of the press's write
};

// The project options window of the stage editor, or null.
cPrjOptionWnd* CurrentPrjOptionWnd();
// Command 40062: every registered window hidden and disabled, the previous window deleted, a new
// one made with its pages.
void OpenPrjOptionWnd(cWnd* lpStageEditor, cWndList* lpWndList);
// The general page's window is gone (OK or Cancel): the stage editor takes over again.
void OnPrjOptionWndClosed();
