// The data windows of palette entries visited in depth from a menu walk: every tab; on the pages
// the graphic chooser of each enabled "一覧", the condition chooser with each kind's dialog on a new
// condition, the key-condition dialog, and the command picker with each kind's dialog on a new
// command, every one cancelled (the choosers by their close box), and the page's rows checked
// unchanged after each. Nothing is pressed that
// acts (no OK, no rename, no test play).
#pragma once
#include "tests/e2e/menu_walk.h"

#include <windows.h>

#include <string>
#include <vector>

// The rows of a list box of another process.
std::vector<std::string> ListBoxRows(HWND hList);

// How many kind dialogs (and key-condition dialogs and graphic choosers) the visits have opened and
// cancelled so far.
int CancelledKindDialogs();

// "ｷｬﾝｾﾙ" of the Editor's dialogs that the walks cancel: the kind dialogs, the key-condition
// dialog, the value input and the data move dialog.
const int kDialogCancel = 1001;

// A dialog closed by one of its buttons (posted click); true once it is gone.
bool CloseByButton(HWND hDlg, int nButtonId);

// The condition chooser opened by the insert button of a condition list: first closed by its
// close box, then for each kind 1 to 7 opened again and the kind's button pressed, the kind's
// dialog cancelled. The distance kind only where the Editor allows it (bDistance; otherwise its
// button must be disabled). The list's rows after each as before.
void VisitConditionKinds(cMenuWalk& walk, HWND hPage, int nInsertId, int nListId, bool bDistance);

// The command picker opened by the insert button of a command list (nOwner: CMD_OWNER_CHARA, 36
// kinds; CMD_OWNER_ITEM, 21 kinds): closed by its close box, then each kind's button on a new
// command and the kind's dialog cancelled. The list's rows after each as before.
void VisitCommandKinds(cMenuWalk& walk, HWND hPage, int nOwner, int nInsertId, int nListId);

// The data windows of the three kinds, opened from a palette window of the current layer (the
// layer decides whether a distance condition may be chosen on the appearance conditions).
void VisitBlockData(cMenuWalk& walk, HWND hSheet);
void VisitCharaData(cMenuWalk& walk, HWND hSheet);
void VisitItemData(cMenuWalk& walk, HWND hSheet);
