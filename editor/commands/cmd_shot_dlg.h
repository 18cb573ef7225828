// The dialogs of the commands that launch something by a shot pattern: ショット (209) and the
// three summons, ブロック召喚 (258), キャラ召喚 (256) and アイテム召喚 (257). They all keep their
// values in the command's shot record.
//
// The record: a new command gets a fresh one with its kind's defaults when the dialog is made. An
// existing command stored without one is edited in a default record of the dialog's own, which
// joins the command only on OK, so Cancel leaves such a command as it was.
//
// The pattern parameters (1041 to 1043, labels 1151 to 1153) and the shot's movement-type
// parameters (1044, 1058, 1060, labels 1154 to 1156) follow their combo box: opening only clamps
// the stored values into the chosen row's ranges, a later change of the choice resets them to the
// row's defaults.
//
// The palette combo boxes (the shot's obtained item 1270 with 12640, the summons' palette 1379
// with entry 1385) write back only the rows the author sees selected: a stored palette that the
// list does not offer (a command made for a stage palette and opened from the common palette
// window) stays stored and keeps its entry list, and an entry list without a selected row (the
// palette "なし", a number beyond the list) keeps the entry number last selected, the stored one
// unless the author picked another.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/shot_rules.h"

#include <boost/shared_ptr.hpp>

class cCmdShotBaseDlg : public cCmdDlg {
public:
    // The shot or summon dialog open now (one at a time), else null.
    static cCmdShotBaseDlg* s_lpOpen;

    ~cCmdShotBaseDlg() override;

    // The record the controls are bound to: the command's, or the dialog's own until OK.
    cEdShot* Shot() const { return m_spShot.get(); }

protected:
    cCmdShotBaseDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList,
                    HWND hOwnerCtrl);

    // Takes the command's record, or a default one of the dialog's own when it has none (after a
    // new command's defaults, before any binding); false without a command.
    bool TakeRecord();
    void Bind8(uint16_t nId, int8_t* lpVar, int8_t nMin, int8_t nMax, uint16_t nSpinId);
    void Bind16(uint16_t nId, int16_t* lpVar, int16_t nMin, int16_t nMax, uint16_t nSpinId);
    void BindCheck(uint16_t nId, int8_t* lpVar);
    void BindCombo(uint16_t nId, int8_t* lpVar, const char* const* lpTable, int32_t nOffset = 0);
    // The launch controls every kind has: count, pattern with its parameters, direction, the
    // deviations X and Y with their flips, and the shared time, animation and sound controls.
    void BindLaunch();
    // The palette combo box and its entry list (entry numbers from 1). bDrop: the obtained item
    // (palette values DROP_...), else a summon (SUMMON_...).
    void BindPalette(uint16_t nPaletteId, uint16_t nEntryId, int8_t* lpPalette, int16_t* lpEntry,
                     const char* const* lpRows, int32_t nWhich, bool bDrop);

    // The pattern parameters after the choice in 12641 (and, for the shot, its check boxes).
    void UpdatePatternParams();
    // Applies a set-up decision to the three edits and labels.
    void ApplyParamDecision(const SHOTPARAMDECISION& d, const uint16_t (&editIds)[3], const uint16_t (&labelIds)[3]);
    // The shown value of a bound 16-bit edit, the row value of a bound 8-bit combo box (-1 none),
    // a check box's mark.
    int32_t EditValue(uint16_t nId);
    int32_t ComboValue(uint16_t nId);
    bool IsChecked(uint16_t nId);
    // The palette value in force: the selected row's, or the stored one while no row is selected.
    int32_t PaletteInForce();
    // Refills the entry list from the palette in force, keeping the entry last shown selected (the
    // stored one before any).
    void RefillEntries();
    // Applies enable states to the bound controls.
    void ApplyStates(const MOVECTRLSTATES& s);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The record joins the command and the palette pair is written as chosen (just before the
    // base reads the bound controls back).
    bool CheckBeforeOk() override;
    // The shot's aim and launch-position check boxes (nothing for the summons).
    virtual void ApplyPatternChecks(int32_t) {}

    int32_t m_nLastPattern = SHOT_PARAM_NOT_SET_UP;

private:
    boost::shared_ptr<cEdShot> m_spShot;
    // The palette pair: the fields, what the combo boxes read back into (never the record), and
    // the entry list's rows.
    uint16_t m_nPaletteId = 0, m_nEntryId = 0;
    int8_t* m_lpPalette = nullptr;
    int16_t* m_lpEntry = nullptr;
    int8_t m_nPaletteRead = 0;
    int16_t m_nEntryRead = 0;
    int16_t m_nEntryKept = 0;  // the entry last shown selected (the stored one before any)
    int32_t m_nWhich = 0;
    bool m_bDrop = false;
    std::vector<std::string> m_vEntryRows;
};

// ショット: the launch, look, movement and contact of the shots, a 16 x 16 preview of the graphic.
class cCmdShotDlg : public cDlgOf<cCmdShotDlg, cCmdShotBaseDlg> {
public:
    cCmdShotDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The preview: the cell of the graphic typed now, from the project's shot sheet.
    void Redraw() override;

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;
    void ApplyPatternChecks(int32_t nPattern) override;
    void UpdateMoveTypeParams();

private:
    int32_t m_nLastMoveType = SHOT_PARAM_NOT_SET_UP;
    std::vector<std::string> m_vEffectNames;
};

// The three summons; nKind is CMD_SUMMON_BLOCK, CMD_SUMMON_CHARA or CMD_SUMMON_ITEM.
class cCmdSummonDlg : public cCmdShotBaseDlg {
public:
    cCmdSummonDlg(int32_t nKind, uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData,
                  cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void UpdateKindControls() override;
    void OnControlsFilled() override;

private:
    int32_t m_nKind;
};

class cCmdSummonBlockDlg : public cDlgOf<cCmdSummonBlockDlg, cCmdSummonDlg> {
public:
    cCmdSummonBlockDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdSummonCharaDlg : public cDlgOf<cCmdSummonCharaDlg, cCmdSummonDlg> {
public:
    cCmdSummonCharaDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

class cCmdSummonItemDlg : public cDlgOf<cCmdSummonItemDlg, cCmdSummonDlg> {
public:
    cCmdSummonItemDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// Registers the four classes with the pickers' opener table.
void RegisterShotCmdDlgs();
