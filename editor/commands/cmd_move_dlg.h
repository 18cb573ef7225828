// The dialogs of the seven movement command kinds. They store their values in the command's
// movement record, which every dialog attaches before it binds anything: a new command gets a fresh
// record with the kind's defaults, and so does an existing command that was stored without one.
// Five kinds (直線移動, 地上折り返し移動, 突撃移動, 誘導移動, 画面外回避移動) share a block of
// time, speed, distance, inertia and animation controls, whose OK refuses "速度と距離を指定" with
// a distance-to-speed ratio between -0.10 and 0.10; 円移動 has its own angle and radius controls;
// 移動の無効化 only the time controls. 1131 is the distance unit here: choosing it plays nothing.
#pragma once
#include "base/ui/dlg_of.h"
#include "editor/commands/cmd_dlg.h"
#include "editor/commands/move_rules.h"
#include "model/flow/move.h"

class cCmdMoveDlg : public cDlgInstance<cCmdMoveDlg, cCmdDlg> {
public:
    // bSharedBlock: the kind has the shared block (its rules and its check on OK).
    cCmdMoveDlg(uint16_t nResourceId, cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl,
                bool bSharedBlock);

    // The command's movement record (null without a command).
    cEdMove* Move() const;
    // The rules' view of the controls as they read now.
    MOVECTRLVALUES ControlValues() const;
    // The ratio of the typed distance and speed with the chosen unit.
    DECIMALFRACTION TypedRatio();

protected:
    // Binds time, clone factor and parallel flag; with the shared block also its controls.
    void BindCommon();
    // The deviation controls of 突撃移動 and 誘導移動 (1135, 1137, 1144, 1388, 1390, 1145) and their
    // checks 1146, 1148, 1399.
    void BindDeviation();
    void Bind16(uint16_t nId, int16_t* lpVar, int16_t nMin, int16_t nMax, uint16_t nSpinId);
    void BindCheck(uint16_t nId, int8_t* lpVar);
    void BindCombo(uint16_t nId, int8_t* lpVar, const char* const* lpTable);

    // The kind's own rules before the shared ones (直線移動's direction rules; nothing by default).
    virtual void KindRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s);
    void UpdateKindControls() override;
    bool CheckBeforeOk() override;
    // The states onto the bound controls.
    void ApplyStates(const MOVECTRLSTATES& s);
    // Static 1440 from the typed values.
    void ShowDistanceSpeedRatio();

private:
    int32_t TypedValue(uint16_t nId);
    int32_t ComboRow(uint16_t nId) const;
    bool IsChecked(uint16_t nId) const;

    bool m_bSharedBlock;
};

// 直線移動 (208).
class cCmdStraightMoveDlg : public cCmdMoveDlg {
public:
    cCmdStraightMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void KindRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s) override;
};

// 地上折り返し移動 (259): only the shared block.
class cCmdGroundTurnMoveDlg : public cCmdMoveDlg {
public:
    cCmdGroundTurnMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// 円移動 (260).
class cCmdCircleMoveDlg : public cCmdMoveDlg {
public:
    cCmdCircleMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);

protected:
    void KindRules(const MOVECTRLVALUES& v, MOVECTRLSTATES& s) override;
};

// 突撃移動 (261).
class cCmdChargeMoveDlg : public cCmdMoveDlg {
public:
    cCmdChargeMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// 誘導移動 (214).
class cCmdHomingMoveDlg : public cCmdMoveDlg {
public:
    cCmdHomingMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// 画面外回避移動 (262).
class cCmdAvoidOffscreenMoveDlg : public cCmdMoveDlg {
public:
    cCmdAvoidOffscreenMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// 移動の無効化 (273): the time controls; the record is attached all the same.
class cCmdDisableMoveDlg : public cCmdMoveDlg {
public:
    cCmdDisableMoveDlg(cWnd* lpOwner, const EDITDLGDATA* lpData, cWndList* lpWndList, HWND hOwnerCtrl);
};

// Registers the seven classes with the pickers' opener table.
void RegisterMoveCmdDlgs();
