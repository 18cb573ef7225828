// The command pickers: a panel of buttons, one per command kind, captioned "コマンド". A button
// stores its kind in the command (and the owner: 0 characters, 1 items) and runs the kind's dialog;
// the picker then ends with that dialog's result. For an existing command the picker presses the
// button of the command's kind itself while it initialises, so the author sees the kind dialog at
// once. A kind whose dialog class is not part of the Editor has its button labelled but disabled.
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/controls/edit_dlg_data.h"

// Makes the dialog object of a command kind's class for its template.
using CMDDLGFACTORY = cCmdDlg* (*)(uint16_t nDlgId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                                   HWND hOwnerCtrl);
// Registers the class of a kind dialog's template (null takes it back). The kinds' own files
// register their classes when the Editor starts.
void RegisterCmdDlgClass(uint16_t nDlgId, CMDDLGFACTORY pfnMake);
bool HasCmdDlgClass(uint16_t nDlgId);

// Runs the kind dialog of the template modally over the owner control (the command list): the
// object lives in the holder for the run and is deleted afterwards. The dialog's result; 0 when
// no class is registered for the template or the object cannot be made.
INT_PTR OpenCmdDlg(cCmdDlg*& lpHolder, uint16_t nDlgId, cWnd* lpPicker, const EDITDLGDATA& data, cWndList* lpWndList,
                   HWND hOwnerCtrl);

// The labels of a picker made from its template as the author sees them: each entry's button
// named after the owner's kind (CMD_OWNER_CHARA or CMD_OWNER_ITEM), the buttons of entries without
// a kind or a kind dialog hidden.
void SetCmdPickerLabels(HWND hDlg, int32_t nOwner);

class cCmdPickerDlg : public cDlg {
public:
    cVector<cCtrlButtonGroup> m_vButton;  // the buttons of entries 1 to 45
    cCmdDlg* m_lpKindDlg = nullptr;       // the kind dialog while it runs

    // Template id (205 or 216), the page that owns the command list, the kind of run (1: modal),
    // the list's edit context, the window list, the command list and whether the picker is
    // centred on it. The owner is CMD_OWNER_CHARA or CMD_OWNER_ITEM.
    cCmdPickerDlg(int32_t nOwner, uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData,
                  cWndList* lpWndList, cCtrl* lpOwnerCtrl, int32_t bCenter);
    ~cCmdPickerDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    cEdCommand* Command() const { return m_Data.m_lpElement ? static_cast<cEdCommand*>(m_Data.m_lpElement) : nullptr; }
    int32_t Owner() const { return m_nOwner; }

protected:
    // The kind dialog of entry k (the owner and kind are stored first); the picker's result.
    virtual INT_PTR RunKind(int32_t nEntry, uint16_t nDlgId);

private:
    EDITDLGDATA m_Data;
    int32_t m_nOwner;
};

// The character commands' picker (dialog 205): 36 kinds, "ウエイト" to "コードの実行"; its redraw
// asks the page that owns the list to redraw its lists.
class cCmdSelectDlg : public cDlgOf<cCmdSelectDlg, cCmdPickerDlg> {
public:
    cCmdSelectDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
                  cCtrl* lpOwnerCtrl, int32_t bCenter);
    void Redraw() override;
};

// The item commands' picker (dialog 216): 21 kinds, "フローの変更" first. Item command dialogs
// work for the open item data window; without one a kind button stores its kind and ends the
// picker with 1 at once.
class cItemCmdSelectDlg : public cDlgOf<cItemCmdSelectDlg, cCmdPickerDlg> {
public:
    cItemCmdSelectDlg(uint16_t nResourceId, cWnd* lpParent, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
                      cCtrl* lpOwnerCtrl, int32_t bCenter);

protected:
    INT_PTR RunKind(int32_t nEntry, uint16_t nDlgId) override;
};
