// The base of every command kind's edit dialog. The dialog edits the command that its edit context
// names (the element of the command list, m_lpElement, with m_bNew set for a command just
// inserted): the constructor sizes the command's parameters to its kind, a kind's constructor binds
// its controls and, for a new command, writes the kind's defaults; "OK" (1000) reads every bound
// control back and ends with 1 unless the kind's check fails, "ｷｬﾝｾﾙ" (1001) and the close box end
// with 0 and read nothing. Once initialised, every change of a bound control re-applies the kind's
// enable rules (ApplyKindRules).
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/edit_dlg_data.h"
#include "model/flow/command.h"

#include <string>
#include <vector>

class cCmdDlg : public cDlg {
public:
    // The bound control groups, one vector per control kind and field type; a kind fills the
    // descriptors in its constructor, OnInit binds them all.
    cVector<cCtrlEditVal8Group> m_vEditVal8;
    cVector<cCtrlEditVal16Group> m_vEditVal16;
    cVector<cCtrlEditVal32Group> m_vEditVal32;
    cVector<cCtrlEditValDoubleGroup> m_vEditReal;
    cVector<cCtrlCheck8Group> m_vCheck8;
    cVector<cCtrlCheck32Group> m_vCheck32;
    cVector<cCtrlCombo8Group> m_vCombo8;
    cVector<cCtrlCombo16Group> m_vCombo16;
    cVector<cCtrlCombo32Group> m_vCombo32;
    cVector<cCtrlStaticGroup> m_vStatic;
    cVector<cCtrlBitmapGroup> m_vBitmap;
    cVector<cCtrlButtonGroup> m_vButton;
    // Sliders with their number boxes (the number box is bound by its slider).
    cVector<cCtrlSliderGroup> m_vSlider;
    // The rows of the list combo boxes (animation, sound effect, the kind's own lists).
    std::vector<std::string> m_vAnimeNames, m_vSoundNames;

    // Template id, the picker as owner, the kind of run (1: modal), the picker's edit context (its
    // command), the window list, the control the dialog opens over (the command list; null:
    // placed at the position the command list's page had), centred on it or at its corner.
    cCmdDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, const EDITDLGDATA* lpData, cWndList* lpWndList,
            HWND hOwnerCtrl, int32_t bCenter);
    ~cCmdDlg() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The command being edited (null without one).
    cEdCommand* Command() const { return m_Data.m_lpElement ? static_cast<cEdCommand*>(m_Data.m_lpElement) : nullptr; }
    bool IsNew() const { return m_Data.m_bNew != 0; }
    const EDITDLGDATA& Context() const { return m_Data; }
    // How many times the kind's enable rules ran (what the rules' tests count).
    int32_t RuleRuns() const { return m_nRuleRuns; }

protected:
    // The kind's enable rules over the current control contents (nothing by default).
    virtual void UpdateKindControls() {}
    // Refreshes of a kind that must see the filled controls, once before the dialog shows.
    virtual void OnControlsFilled() {}
    // The kind's check before OK stores anything: false keeps the dialog open (true by default).
    virtual bool CheckBeforeOk() { return true; }
    // After OK has read every control back into the command, before the dialog ends with 1: what
    // the controls alone do not store (a record of the dialog's own attached, kept choices).
    virtual void AfterOkRead() {}

    // The shared controls bound as every kind binds them.
    void BindTime();
    void BindTimePerClone();
    void BindParallel();
    void BindSoundOnScreen();
    // "アニメ" and "効果音": row 0 "なし", row i "01 name" for database record i.
    void BindAnime();
    void BindSound();

private:
    void ApplyKindRules();

    EDITDLGDATA m_Data;
    int32_t m_bSoundCombo = 0;  // 1131 is the sound effect (plays on a choice)
    int32_t m_nRuleRuns = 0;
};

// Enables or disables the control with the id when the groups hold it; false without a word when
// they do not (a kind's ApplyStates looks for the id through several vectors of groups).
template <class V>
bool EnableCtrlIn(V& vGroups, uint16_t nId, bool bEnable)
{
    if (auto* lpGroup = FindCtrlOrNull(vGroups, nId)) {
        lpGroup->m_Ctrl.Enable(bEnable ? 1 : 0);
        return true;
    }
    return false;
}

// The message handling of the command dialogs and pickers: the framework's procedure first; the
// close box ends the dialog with 0; after it and after every message the framework handled the
// dialog redraws and the message counts as handled.
LRESULT CmdDialogMessage(cDlg& dlg, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);

// The command list's page position, where a kind dialog without an owner control opens: the flow
// page of the open character data window, else the command page of the open item data window;
// false when no such page is open.
bool CmdDlgFallbackPosition(int32_t& x, int32_t& y);
