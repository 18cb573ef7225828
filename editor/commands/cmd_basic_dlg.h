// The dialogs of three small character command kinds that keep their values in the command
// itself: ウエイト (207: the time, its clone factor and the parallel flag), 向き変更 (263: the
// facing, the time controls, the animation and the sound effect) and ジャンプ (243: the jump type,
// the inertia speeds and heights, the animation and the sound effect; no time controls, a new
// jump is a parallel command of time 1). A new command gets its kind's defaults when the dialog
// is made; the sound effect combo plays the chosen sound.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"

class cCmdWaitDlg : public cDlgOf<cCmdWaitDlg, cCmdDlg> {
public:
    cCmdWaitDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdDirectionDlg : public cDlgOf<cCmdDirectionDlg, cCmdDlg> {
public:
    cCmdDirectionDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdJumpDlg : public cDlgOf<cCmdJumpDlg, cCmdDlg> {
public:
    cCmdJumpDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    // The speeds and the lowest jump follow the jump type chosen in 1178.
    void UpdateKindControls() override;
};

// Registers the three classes with the pickers' opener table.
void RegisterBasicCmdDlgs();
