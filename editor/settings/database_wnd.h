// The database window "データベース": a modeless property sheet with one page per database list, in
// the order of the lists (DB_ANIME_SET ... DB_BGM). The stage editor opens it with every other
// window hidden and disabled; the window list deletes it when it is closed, and the closing start
// page hands the Editor back to the stage editor (OnDatabaseChanged).
//
// Adding a page: give its tab's slot in kPageMakers (database_wnd.cpp) the page class —
// `MakeDbPage<cMyPage>` — whose constructor takes (cWnd* owner, cWndList*). Everything else (tab
// order, Apply, the idle redraw, the start page) follows from the slots.
#pragma once
#include "base/ui/prop_sheet.h"
#include "editor/settings/db_page_rules.h"

class cDbPage;
class cWnd;
class cWndList;

class cDatabaseWnd : public cPropSheet {
public:
    // The pages by tab; null for a tab without a page.
    cDbPage* m_alpPage[DBTAB_COUNT] = {};

    // Registers the sheet in the window list with *lplpOwner as the pointer that the list clears
    // when it deletes the closed sheet.
    cDatabaseWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cDatabaseWnd** lplpOwner);
    // Destroys the sheet's window, then deletes the pages in tab order.
    ~cDatabaseWnd() override;

    // Makes the pages in tab order, creates the sheet and sets its title; false (after the memory
    // report) when a page cannot be made.
    bool CreatePages();
    // Every page whose window exists writes its working copy back into its database list, then the
    // ten files are written (cEdDatabase::SaveAll). False when a file could not be written.
    bool Apply();
    // The idle tick: the current page's preview (stepped with bStep) or its Redraw.
    void RedrawPage(int32_t bStep);
    // The page the sheet opens on, whose window always exists: it answers the sheet's apply and
    // does the closing work. The first page in tab order.
    cDbPage* StartPage() const;
    // The page of the current tab, or null.
    cDbPage* CurrentPage() const;
    // Whether the idle tick runs at 60 ticks a second (the current page animates a preview).
    bool WantsTicks() const;
};

// The database window of the stage editor, or null.
cDatabaseWnd* CurrentDatabaseWnd();
// Command 40063: every registered window hidden and disabled, the previous window deleted, a new
// one made with its pages.
void OpenDatabaseWnd(cWnd* lpStageEditor, cWndList* lpWndList);
// The start page's window is gone (OK or Cancel): the music preview stops and the stage editor
// takes over again (OnDatabaseChanged).
void OnDatabaseWndClosed();
