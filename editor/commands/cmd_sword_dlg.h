// The dialog of the sword command (ソード, template 224): the sword type, whose total time the
// disabled time edit shows and OK stores, the faction, size, power, impact, effect, the obtained
// item, transparency, Z order, animation and sound effect. The values live in the command's shot
// record; a command stored without one is edited on a default record of the dialog's own, which
// only OK attaches to the command.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/sword_rules.h"
#include "model/flow/shot.h"

#include <boost/shared_ptr.hpp>

class cCmdSwordDlg : public cDlgOf<cCmdSwordDlg, cCmdDlg> {
public:
    cCmdSwordDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;
    void AfterOkRead() override;

private:
    // The chosen sword type's time into the time edit.
    void SyncSwordTime();
    // The entry list 12640 from the palette it follows, when that palette changed.
    void RefillDropItems(int32_t nPalette);
    int32_t ComboValue8(uint16_t nId);

    cEdShot* m_lpShot = nullptr;             // the record the controls are bound to
    boost::shared_ptr<cEdShot> m_spOwnShot;  // the record of a command stored without one
    std::vector<std::string> m_vSwordTypeNames, m_vEffectNames, m_vItemNames;
    DROPCHOICE m_StoredDrop{0, 0};
    int32_t m_nListedPalette = 0;
};

// Registers the class with the pickers' opener table.
void RegisterSwordCmdDlg();
