// The key-condition dialog (dialog 204, "キー条件"): one key condition of a flow, the state of each
// of the nineteen keys, the facing check, the press times, "1～∞" and the judge type. The flow
// page's key-condition list opens it on the selected or a newly inserted element; the element is
// written only by "OK".
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/edit_dlg_data.h"
#include "editor/shell/editor_ids.h"
#include "model/flow/key_cond.h"

// The combo of each key, in the order of the key list (not in id order).
extern const uint16_t KeyCondComboIds[KEY_COND_KEYS];

class cKeyCondDlg : public cDlgOf<cKeyCondDlg> {
public:
    cVector<cCtrlCombo8Group> m_vCombo;      // the 19 keys, then 1112
    cVector<cCtrlCheck8Group> m_vCheck;      // 1108, 1111
    cVector<cCtrlEditVal16Group> m_vEditVal; // 1038 (1039), 1109 (1110)

    // The context form of the record lists' element dialogs: the context names the key condition
    // (the list's own element) and whether it was just inserted. Without an element the dialog
    // closes with 0 as soon as it opens.
    cKeyCondDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, EDITDLGDATA* lpData, cWndList* lpWndList,
                cCtrl* lpOwnerCtrl, int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The press-time rule (KeyTimesRule): the last time's lower bound follows the first time and
    // its shown value is brought into range; both are enabled only while "1～∞" is clear.
    void ApplyTimesRule();

    cEdKeyCond* KeyCond() const { return m_Data.m_lpElement ? static_cast<cEdKeyCond*>(m_Data.m_lpElement) : nullptr; }
    const EDITDLGDATA& Context() const { return m_Data; }

private:
    EDITDLGDATA m_Data;
    int32_t m_bInRule = 0;
};
