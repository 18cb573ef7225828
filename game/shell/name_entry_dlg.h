// The ranking name entry: a small modal box in which the player types the name (at most three
// characters, a double-byte character counting one) under which results enter the ranking. It
// edits the options' registered name while the options are open, otherwise the ranking name of
// the stage scene. The main window runs it for the game thread's request (WMU_NAMEENTRY).
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"

#include <string>
#include <vector>

enum {
    IDD_NAMEENTRY = 102,
    IDC_NAMEENTRY_PICTURE = 1075,
    IDC_NAMEENTRY_EDIT = 1003,
    IDC_NAMEENTRY_OK = 1000,
    IDC_NAMEENTRY_CANCEL = 1001,
    NAMEENTRY_OFFSET_X = 240,  // from the game window's top-left (the screen's in full screen)
    NAMEENTRY_OFFSET_Y = 220,
    NAMEENTRY_MOUSE_X = 80,    // the mouse pointer, from the box's top-left
    NAMEENTRY_MOUSE_Y = 65,
};

class cNameEntryDlg : public cDlg {
public:
    cNameEntryDlg(uint16_t nResourceId = IDD_NAMEENTRY, cWnd* lpOwner = nullptr, int32_t nKind = 1,
                  cWndList* lpWndList = nullptr);
    ~cNameEntryDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The text it edits: one group, or none when there is nothing to edit.
    std::vector<cCtrlEditTextGroup> m_vEditText;

    static INT_PTR CALLBACK StaticProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
};

// The live instance (one at a time).
extern cNameEntryDlg* g_lpNameEntryDlg;

// The text a name entry edits now: the options' registered name while the option scene runs (or
// the options started the game), else the ranking name of the stage scene, else none.
std::string* NameEntryTarget();

// Main thread: runs the name entry modally for a worker's request (workers suspended meanwhile).
void RunNameEntry(cWnd* lpOwner);
