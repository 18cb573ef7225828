// The busy notice (dialog 132): a modeless window with a message, shown while the Editor creates,
// loads, saves or resizes a stage. While it exists every registered window is disabled and, when
// asked for, the wait cursor shows.
#pragma once
#include "base/ui/dlg_of.h"
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "editor/shell/small_dlg.h"

#include <string>

class cBusyWnd : public cDlgOf<cBusyWnd, cSmallDlg> {
public:
    std::string m_strMessage;
    std::string m_strCaption;
    cVector<cCtrlStaticGroup> m_vStatic;  // exactly one group: static 1017

    // bWaitCursor non-zero sets the wait cursor.
    cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, int32_t bWaitCursor);
    // Top-left corner at the screen point.
    cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, int32_t x, int32_t y,
             int32_t bWaitCursor);
    // On the window: its top-left corner, or centred on it.
    cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, cWnd* lpPlaceOwner,
             int32_t bCenter, int32_t bWaitCursor);
    // On the control: its top-left corner, or centred on it.
    cBusyWnd(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
             const cCtrl& ownerCtrl, int32_t bCenter, int32_t bWaitCursor);
    // Destroys the window (the registered windows are enabled again).
    ~cBusyWnd() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // Puts the message into static 1017.
    void ShowMessage();

private:
    void Setup(const char* lpMessage, const char* lpCaption, int32_t bWaitCursor);
};

// The open busy notice, or null.
extern cBusyWnd* g_lpBusyWnd;

// Replaces the open busy notice (if any) with a new one, created visible with every registered
// window disabled. In every form lpOwner's window becomes the notice's parent.
void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption, int32_t x,
                    int32_t y, int32_t bWaitCursor);
void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                    cWnd* lpPlaceOwner, int32_t bCenter, int32_t bWaitCursor);
void ShowBusyWindow(cWnd* lpOwner, cWndList* lpWndList, const char* lpMessage, const char* lpCaption,
                    const cCtrl& ownerCtrl, int32_t bCenter, int32_t bWaitCursor);
// Closes the busy notice (the registered windows are enabled again) and sets the arrow cursor;
// with no notice open only the cursor changes.
void CloseBusyWindow();
