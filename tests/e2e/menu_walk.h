// The menu walk: every item of an Editor menu pressed in the running Editor, the window it opens
// visited and closed without acting, and the project's files checked after each item.
//
// How a walk row is written (one table per menu, a row per item, in any order):
//
//   Walk(40013, "ステージの設定", WALK_CANCEL, VisitEveryTab)
//       the item's id; the caption of the window it opens (a message box's caption too); how that
//       window is closed: WALK_CANCEL (its Cancel button: IDCANCEL or the button captioned
//       "ｷｬﾝｾﾙ" / "キャンセル"), WALK_NO (the box answered No),
//       WALK_CLOSE_BOX (the caption's close box, SC_CLOSE); and the visit, a function over the walk
//       and the opened window that goes inside (every tab of a sheet, sub-dialogs opened and
//       cancelled with Walk.OpenAndClose ...). The visit may be left out.
//   Walk(...).Note("...")
//       what the program is allowed to do on this row (written down, not compared less).
//   Walk(...).Prepare(fn)
//       a step before the command, over the walk and the menu's window: for a popup's rows the
//       right click that opens the popup on what its commands act on (then Escape).
//   Skip(40077, "saves")
//       an item the walk does not press, with the reason: saves, undo, layers, view toggles, test
//       plays - the walk opens windows, it does not act.
//
// cMenuWalk::ReadMenu reads the menu that a window of the Editor shows, CheckTable fails on an
// item without a row and a row without an item, and RunTable presses each walked row's item in
// order (real keys, Alt and the access keys, where they reach it; otherwise WM_COMMAND to the
// menu's window), waits for the caption, visits, closes, waits for the
// window to go and then for the owner to be enabled again, and checks the project: every file
// under data\ byte-identical to the snapshot taken at the start, none added or removed, the
// folder data\work\ empty, e_data\EditConfig.dat equal as a record except the window placements,
// the shown flags and the pages the data windows remember (what differs is named). At the end the
// test lets the Editor save what it can, and CompareWithOriginal compares each file with its
// original (ExitEditor, then once more after the Editor's own writes at its end).
#pragma once
#include "model/editor/edit_config.h"
#include "tests/support/editor_driver.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class cMenuWalk;

enum eWALKCLOSE { WALK_CANCEL, WALK_NO, WALK_CLOSE_BOX };

// Inside the opened window: the walk and the window.
using WALKVISIT = std::function<void(cMenuWalk&, HWND)>;
// Before the command: the walk and the window that owns the menu; false stops the row (a failure
// of its own). A popup's rows open the popup here by real input (a right click on the cell or
// entry the popup's commands then act on) and dismiss it with Escape.
using WALKPREPARE = std::function<bool(cMenuWalk&, HWND)>;

struct WALKROW {
    int nId = 0;
    std::string opens;         // caption of the window the item opens ("" for a skipped row)
    eWALKCLOSE close = WALK_CANCEL;
    WALKVISIT fnVisit;         // may be empty
    WALKPREPARE fnPrepare;     // may be empty
    std::string skip;          // why the item is not pressed ("" for a walked row)
    std::string note;          // what the program may do on this row

    WALKROW& Note(const std::string& text)
    {
        note = text;
        return *this;
    }
    WALKROW& Prepare(WALKPREPARE fn)
    {
        fnPrepare = std::move(fn);
        return *this;
    }
    bool Skipped() const { return !skip.empty(); }
};
using WALKTABLE = std::vector<WALKROW>;

inline WALKROW Walk(int nId, const std::string& opens, eWALKCLOSE close, WALKVISIT fnVisit = {})
{
    WALKROW row;
    row.nId = nId;
    row.opens = opens;
    row.close = close;
    row.fnVisit = std::move(fnVisit);
    return row;
}
inline WALKROW Skip(int nId, const std::string& reason)
{
    WALKROW row;
    row.nId = nId;
    row.skip = reason;
    return row;
}

// One command item of a menu: its id and its path of texts ("ファイル(&F) / 上書き保存(&S)\tCtrl+S").
struct MENUITEMSEEN {
    int nId = 0;
    std::string path;
};

// Where ReadMenu found the items.
enum eMENUSOURCE { MENU_FROM_WINDOW, MENU_FROM_RESOURCE, MENU_NONE };

// The menu resource nMenuId of Editor.exe beside the test program, loaded in this process with the
// program loaded as a data file; the command items of every level (popups entered, separators
// left out). A popup menu's resource has one top item that holds its items.
std::vector<MENUITEMSEEN> ReadMenuResource(int nMenuId);
// The command items of an HMENU of this process (or of another process, where the system allows).
// Empty and *lpbRead false when the menu cannot be read.
std::vector<MENUITEMSEEN> ReadMenuItems(HMENU hMenu, bool* lpbRead);

// The access keys that reach the item from the menu bar ("TD": Alt+T, then D), each letter the
// only one of its level; "" when a level has none or shares it (the keyboard would only move).
std::string MenuKeys(const std::vector<MENUITEMSEEN>& items, int nId);

// Failure text for items without a row and rows without an item (also a row twice); "" when the
// table and the menu agree.
std::string CheckTable(const std::vector<MENUITEMSEEN>& items, const WALKTABLE& table);

// The e_data\EditConfig.dat records compared: every field except the placements (and their shown
// flags) and the three remembered pages; the names of those that differ, "" when none. *lpAllowed
// receives the names of the allowed differences.
std::string EditConfigDifference(const cEditConfig& before, const cEditConfig& after, std::string* lpAllowed);

class cMenuWalk {
public:
    // The Editor already started in the project; the snapshot and the configuration record are
    // taken now.
    explicit cMenuWalk(cEditorDriver& editor);

    cEditorDriver& Editor() { return m_editor; }
    const std::string& Project() const { return m_editor.Project(); }

    // The items of the menu that the window shows: read from the window itself when the system
    // lets this process read another's menu; otherwise (Wine keeps menus per process) the same
    // resource from Editor.exe. *lpSource tells which.
    std::vector<MENUITEMSEEN> ReadMenu(HWND hWnd, int nMenuId, eMENUSOURCE* lpSource = nullptr);

    // Every walked row of the table run in order against the window that owns the menu; each
    // followed by CheckProject with the row's name. The table must agree with the menu items
    // (checked by the caller with CheckTable). With the menu's items given, a row whose item the
    // keyboard reaches (MenuKeys) is opened by real keys: Alt, the bar's access key, then the
    // item's (by WM_COMMAND when the keys did not open it: logged); the others by WM_COMMAND.
    void RunTable(HWND hOwner, const WALKTABLE& table, const std::vector<MENUITEMSEEN>& items = {});
    // One row: the command (the keys when given), the window, the visit, the close, then the
    // project checked.
    void RunRow(HWND hOwner, const WALKROW& row, const std::string& keys = "");

    // Opens a window with a click on the button (posted), waits for the caption, runs the visit and
    // closes it as told; true when it came and went. Failures are test failures naming the caption.
    bool OpenAndClose(HWND hButton, const std::string& caption, eWALKCLOSE close, const WALKVISIT& fnVisit = {});
    // The window closed as the row says; waits until it is gone.
    bool Close(HWND hWnd, eWALKCLOSE close);
    // The window's Cancel: the control IDCANCEL, or a button captioned "ｷｬﾝｾﾙ" or "キャンセル".
    static HWND FindCancel(HWND hWnd);

    // The project against the snapshot: files under data\ (and e_data\ but the configuration)
    // byte-identical, none added or removed, data\work\ empty, the configuration by the record.
    // Failures name the row; allowed configuration differences are recorded in the log.
    void CheckProject(const std::string& row);

    // The files of the snapshot taken at the start.
    const FILESNAPSHOT& Original() const { return m_original; }
    // Each file of the project equal to its original (the configuration by the record); files
    // added since are allowed only when listed in extra (path -> the original path they must
    // equal). lastStage: the stage the configuration may remember instead of the original one (the
    // stage saved under a new name is the open one).
    void CompareWithOriginal(const std::map<std::string, std::string>& extra, const std::string& lastStage = "");

    // The Editor ended as an author ends it: Escape in the main window, Yes to "終了しますか？";
    // any further box is a failure (answered No). True when the process ended in time.
    bool ExitEditor();

private:
    // Real keys: Alt, then the access keys; false when the window could not be brought forward.
    bool PressMenuKeys(HWND hOwner, const std::string& keys);

    cEditorDriver& m_editor;
    FILESNAPSHOT m_original;
    cEditConfig m_config;
};

// ---- visits ----

// Every tab of the property sheet selected in turn, its page waited for.
void VisitEveryTab(cMenuWalk& walk, HWND hSheet);

// The configuration record of a project; false when it does not load.
bool LoadEditConfig(const std::string& project, cEditConfig& config);
