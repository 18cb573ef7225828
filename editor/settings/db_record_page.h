// The page base of the database window: one database list of records of type T edited in a record
// list (multi-select, numbered rows, an append row) over a working copy, with an edit copy of the
// caret record to which the page's controls are bound. The base runs the sequence every page
// shares; a page adds its controls and rules through the hooks below.
//
// What the base does:
//  - construction: the database list padded (DBPAGEINFO), copied into m_vWork; the record list
//    bound (source = database list, work = m_vWork, buffer = m_Edit, rows "%0*d %s" of the
//    record's m_strName); the "データ数" button 11071 bound. A page then fills its own descriptors:
//    the base's groups m_vEditText, m_vCheck and m_vButton, and groups of its own.
//  - OnInit: the framework's, the base's groups, AttachPageCtrls, the keys (table 105) and popup
//    (menu 112) of the record list, the first shown row selected with its record in m_Edit, the
//    controls written, ApplyRules, m_bInitialized.
//  - OnCommand: the record list's selection change, "新規" 1066, "クリア" 1056, "データ数" 11071,
//    then OnPageCommand, then the record list's keys and popup commands; when initialised
//    ApplyRules and, for a notification of a bound control (an edit's EN_UPDATE, a check box, a
//    combo's CBN_SELCHANGE, a bound button's click) every bound control but the lists read back
//    into m_Edit and m_Edit copied into the caret record only; the lists redrawn; PSM_CHANGED.
//    Notifications that the page's own writes into its controls cause are not read back.
//  - OnMessage: a right click over any list of the page opens its popup; PSN_SETACTIVE reloads
//    m_Edit; the sheet's start page answers PSN_APPLY (PSNRET_INVALID when a file could not be
//    written, so that the sheet stays open with the edits) and on WM_DESTROY hands back to the
//    stage editor.
//
// Hooks of a page:
//  - AttachPageCtrls: attach the page's own groups (AttachCtrls) and sub lists with their keys.
//  - OnPageCommand(id, code): the page's own ids (step 2); false ends the command there (no read
//    back, no redraw, no change notice).
//  - ApplyRules: the page's enable rule; the base's applies the file-name rule (check box 14390 on
//    the name box 1002 and the path box m_nNamePathId) when the page binds 14390. Override and call
//    the base's for a rule of the page's own. Runs with the page's writes not read back.
//  - OnEditLoaded: after m_Edit was loaded and written into the controls (sub lists follow here).
//  - OnWrittenBack: after Apply has written the working copy into the database list.
//  - Redraw / RedrawPreview / AnimatesPreview (cDbPage): what the idle tick draws.
//  - The file chooser (ChooseFileInto, cDbPage) for a page's "参照".
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "base/ui/prop_sheet.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_page.h"
#include "editor/settings/db_page_rules.h"
#include "editor/shell/editor_ids.h"
#include "editor/shell/input_value_dlg.h"

#include <commctrl.h>

#include <string>

// The keys and popup menu of the record lists.
enum { DB_LIST_ACCEL = 105, DB_LIST_MENU = 112 };

template <class T>
class cDbRecordPage : public cDlgOf<cDbRecordPage<T>, cDbPage> {
public:
    const DBPAGEINFO& m_Info;
    cVector<T>& m_vDb;       // the database list
    cVector<T> m_vWork;      // the working copy
    T m_Edit{};              // the edit copy: the caret record, or a default record
    cVector<cCtrlListGroup<T>> m_vList;        // the record list
    cVector<cCtrlEditTextGroup> m_vEditText;  // the page's text boxes (1002, paths)
    cVector<cCtrlCheck32Group> m_vCheck;      // the page's 32-bit check boxes (14390)
    cVector<cCtrlButtonGroup> m_vButton;      // "データ数" and the page's bound buttons
    uint16_t m_nNamePathId = IDC_DB_PATH;     // the path box the file-name rule reads

    cDbRecordPage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList)
        : cDlgOf<cDbRecordPage<T>, cDbPage>(FindDbPageInfo(nTab)->nDialogId, lpOwner, lpWndList),
          m_Info(*FindDbPageInfo(nTab)),
          m_vDb(vDb)
    {
        PadDbList(m_vDb, m_Info);
        m_vWork = m_vDb;
        m_vList.resize(1);
        m_vList[0].m_Data.Set(m_Info.nListId, &m_vDb, &m_vWork, &m_Edit, 1, DbRecordRowText<T>, 1,
                              m_Info.nMinCount, m_Info.nMaxCount, m_Info.nFirstShown, 1, 0);
        SetCtrlId(AddCtrlGroup(m_vButton), IDC_DB_COUNT);
    }
    cCtrlList<T>& List() { return m_vList[0].m_Ctrl; }

    void WriteBack() override
    {
        List().Read();
        OnWrittenBack();
    }

    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnInit(wParam, lParam);
        AttachList(this, m_vList[0]);
        AttachCtrls(this, m_vEditText);
        AttachCtrls(this, m_vCheck);
        AttachCtrls(this, m_vButton);
        AttachPageCtrls();
        List().SetAccelMenu(DB_LIST_ACCEL, DB_LIST_MENU, LISTSTYLE_APPEND, 1);
        List().ResetSel(0, false);
        LoadEditCopy();
        RefreshOthers();
        RunRules();
        this->m_bInitialized = 1;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlg::OnCommand(wParam, lParam);
        // The page's own writes into its controls notify too; they are not the author's edits. The
        // framework has frozen the lists for this command all the same: they draw again before it
        // ends, or a page shown next (a tab switch refreshes its controls) would keep a blank list.
        if (m_bRefreshing) {
            this->RedrawList();
            return;
        }
        const uint16_t nId = LOWORD(wParam);
        const uint16_t nCode = HIWORD(wParam);
        const bool bClick = nCode == BN_CLICKED;
        if (nId == m_Info.nListId) {
            if (nCode == LBN_SELCHANGE) {
                List().ReadSel();
                RefreshOthers();
            }
        } else if (bClick && nId == IDC_DB_NEW) {
            List().New();
            RefreshOthers();
        } else if (bClick && nId == IDC_DB_CLEAR) {
            List().Clear();
            RefreshOthers();
        } else if (bClick && nId == IDC_DB_COUNT) {
            AskCount();
            RefreshOthers();
        } else if (!OnPageCommand(nId, nCode)) {
            return;
        }
        const uint32_t nCommand = static_cast<uint32_t>(wParam);
        if (List().OnAccelCmd(nCommand) || List().OnPopupCmd(nCommand)) RefreshOthers();
        if (this->m_bInitialized) {
            RunRules();
            if (this->FindControlNotify(wParam)) ReadBack();
        }
        this->RedrawList();
        NotifyPageChanged(*this);
    }

    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT nBase = this->DlgProc(hWnd, nMsg, wParam, lParam);
        if (this->IsRightClicked()) OpenPopupAtPoint();
        cDatabaseWnd* lpSheet = CurrentDatabaseWnd();
        const bool bStart = lpSheet && lpSheet->StartPage() == this;
        switch (nMsg) {
        case WM_NOTIFY: {
            const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
            const UINT nCode = lpHdr ? lpHdr->code : 0;
            if (nCode == static_cast<UINT>(PSN_SETACTIVE) && this->m_bInitialized) {
                LoadEditCopy();
                RefreshOthers();
            } else if (nCode == static_cast<UINT>(PSN_APPLY) && bStart) {
                // A file not written keeps the sheet open with the edits, to be applied again.
                const bool bSaved = lpSheet->Apply();
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, bSaved ? PSNRET_NOERROR : PSNRET_INVALID);
                return 1;
            }
            break;
        }
        case WM_DESTROY:
            if (bStart) OnDatabaseWndClosed();
            break;
        default:
            break;
        }
        return nBase;
    }

protected:
    virtual void AttachPageCtrls() {}
    virtual bool OnPageCommand(uint16_t nId, uint16_t nCode) { return true; }
    virtual void ApplyRules() { ApplyNameRule(); }
    virtual void OnEditLoaded() {}
    virtual void OnWrittenBack() {}

    // The file-name rule on the name box and m_nNamePathId, when the page binds 14390.
    void ApplyNameRule()
    {
        auto* lpCheck = FindCtrlOrNull(m_vCheck, IDC_DB_NAME_IS_FILE);
        auto* lpName = FindCtrlOrNull(m_vEditText, IDC_DB_NAME);
        auto* lpPath = FindCtrlOrNull(m_vEditText, m_nNamePathId);
        if (!lpCheck || !lpName || !lpPath) return;
        const bool bOn = lpCheck->m_Ctrl.GetCheck() == BST_CHECKED;
        lpName->m_Ctrl.Enable(bOn ? 0 : 1);
        if (!bOn) return;
        std::string strPath, strName, strShown;
        lpPath->m_Ctrl.GetText(strPath);
        lpName->m_Ctrl.GetText(strShown);
        strName = strShown;
        if (ApplyFileNameRule(strPath, strName) && strName != strShown) lpName->m_Ctrl.SetText(strName);
    }

    // Writes m_Edit into every control but the record list, with the notifications this causes
    // not read back.
    void RefreshOthers()
    {
        const int32_t bWas = m_bRefreshing;
        m_bRefreshing = 1;
        this->UpdateControlsExcept(m_Info.nListId);
        OnEditLoaded();
        m_bRefreshing = bWas;
    }

private:
    int32_t m_bRefreshing = 0;

    void RunRules()
    {
        const int32_t bWas = m_bRefreshing;
        m_bRefreshing = 1;
        ApplyRules();
        m_bRefreshing = bWas;
    }

    // m_Edit from the working copy at the current row, or from the first shown record.
    void LoadEditCopy()
    {
        int32_t nIndex = List().GetCurIndex();
        // The caret record is current also when it is not picked (a record that "新規" added): the
        // read-back writes the edit copy there.
        if (nIndex < 0 && List().IsElementRow(List().m_nCurSel)) nIndex = List().m_nCurSel + List().m_nFirstRow;
        if (nIndex < 0) nIndex = m_Info.nFirstShown;
        // Copied, never moved: controls hold addresses inside the edit copy's nested lists, which
        // a move would hand to a temporary.
        static const T s_Default;
        m_Edit = nIndex < m_vWork.Count() ? m_vWork[nIndex] : s_Default;
    }

    // Every bound control but the lists into m_Edit, then m_Edit into the caret record.
    void ReadBack()
    {
        for (cCtrl* lpCtrl : this->m_vCtrl)
            if (lpCtrl->m_nType != CTRL_LIST) lpCtrl->Read();
        List().BufferToSel();
    }

    void AskCount()
    {
        auto* lpButton = FindCtrl(m_vButton, IDC_DB_COUNT);
        if (!lpButton) return;
        int32_t nCount = List().ElementRows();
        if (InputValue(this, this->m_lpWndList, &nCount, m_Info.nMinCount, m_Info.nMaxCount, "データ数", lpButton->m_Ctrl,
                       0) == 1)
            List().SetCount(nCount);
    }

    // The list under the right click selects its row and opens its popup; the record list's row
    // is loaded into the controls first.
    void OpenPopupAtPoint()
    {
        for (cCtrl* lpCtrl : this->m_vCtrl) {
            if (lpCtrl->m_nType != CTRL_LIST) continue;
            auto* lpList = dynamic_cast<cCtrlListBase*>(lpCtrl);
            if (!lpList || !lpList->SelectAtPoint(this->m_ptPopup)) continue;
            if (lpList == &List()) RefreshOthers();
            this->TrackPopupMenu(lpList->GetPopupMenu());
            return;
        }
    }
};
