// The system settings sheet "システムの設定": a modeless property sheet whose six pages edit the
// global system record g_EdSystem (data\System.dat). The stage editor opens it with every other
// window hidden and disabled (command 40122); the window list deletes it when it is closed, and the
// closing lead pages (tabs 1 and 2) hand the Editor back to the stage editor (OnSystemChanged).
//
// Adding a page: give its tab's slot in kSystemPageMakers (system_sheet.cpp) the page class —
// `MakeSystemPage<cMyPage>` — whose constructor takes (cWnd* owner, cWndList*). A tab whose slot is
// null has no page yet.
#pragma once
#include "base/ui/prop_sheet.h"

#include <string>

class cSystemPage;
class cWnd;
class cWndList;

// The tabs in order: "1" 248, "2" 277, "3" 249, "4" 250, "5" 251, "6" 272.
enum { SYSTAB_COUNT = 6 };
extern const uint16_t SystemPageDialogs[SYSTAB_COUNT];

class cSystemSheet : public cPropSheet {
public:
    // The pages by tab; null for a tab without a page.
    cSystemPage* m_alpPage[SYSTAB_COUNT] = {};

    // Registers the sheet in the window list with *lplpOwner as the pointer that the list clears
    // when it deletes the closed sheet.
    cSystemSheet(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cSystemSheet** lplpOwner);
    // Destroys the sheet's window, then deletes the pages in tab order.
    ~cSystemSheet() override;

    // Makes the pages in tab order, creates the sheet and sets its title; false (after the memory
    // report) when a page cannot be made.
    bool CreatePages();
    // Every page whose window exists reads its controls into g_EdSystem, then data\System.dat is
    // written. Tabs 1 and 2 both answer the sheet's apply: the same bytes as the last write of
    // this sheet are not written again. A failed write shows an "エラー" box naming the file (the
    // previous file stays) and gives false. Over a file of a newer data version the author is
    // asked first (SaveProjectFile); No writes nothing and gives true.
    bool Apply();

    // How often this sheet has written data\System.dat.
    int32_t m_nWrites = 0;

private:
    // The bytes of this sheet's last successful write, or of the last apply whose write the author
    // declined over a newer file.
    std::string m_strWritten;
    bool m_bWritten = false;
};

// The system settings sheet of the stage editor, or null.
cSystemSheet* CurrentSystemSheet();
// Command 40122: every registered window hidden and disabled, the previous sheet deleted, a new
// one made with its pages.
void OpenSystemSheet(cWnd* lpStageEditor, cWndList* lpWndList);
// A lead page's window is gone (OK, Cancel or the close box): the stage editor takes over again.
void OnSystemSheetClosed();
