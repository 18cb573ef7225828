// The page base of the system settings sheet (system_sheet.h): a page is a dialog whose controls
// are bound straight to fields of the global system record g_EdSystem through a table of binding
// rows. The base turns the rows into control groups and runs the sequence every page shares; a
// page adds its enable rules, drawing and buttons through the hooks below.
//
// What the base does:
//  - construction: the page registered as the live instance of its dialog id (Instance); one
//    control group per row, its field resolved in g_EdSystem.
//  - OnInit: the framework's, every group attached, AttachPageCtrls, the fields written into the
//    controls, the enable rules applied, m_bInitialized.
//  - activation (PSN_SETACTIVE): the enable rules applied again.
//  - OnCommand: the framework's routing, then OnPageCommand; when initialised and the command is
//    a change of a bound control, the enable rules; then PSM_CHANGED to the sheet (its Apply button
//    becomes enabled). The notifications that the page's own writes into its controls cause are
//    neither ruled on nor reported as changes.
//  - OnMessage: the framework's dialog procedure first; WM_CLOSE ends the page; a lead page (tabs
//    1 and 2, LeadsSheet) answers PSN_APPLY with the sheet's apply (PSNRET_INVALID when
//    data\System.dat could not be written, so that the sheet stays open with the edits) and on
//    WM_DESTROY stops the music preview and hands back to the stage editor (OnSystemChanged);
//    after every message, once initialised, Redraw.
//  - ReadPage (the sheet's apply): every bound control into its field. A page whose tab was never
//    opened has no window and no bound controls, and reads nothing.
//
// A binding row: {control id, kind, field, range or limit or texts}, made with the SysCheck,
// SysValue, SysText, SysCharText and SysCombo makers. The field is a function of the record giving the address
// of an int32_t, uint8_t or std::string; SysMember<&cEdSystem::m_x> and
// SysElement<&cEdSystem::m_xList, i> make those functions for a member and a list element,
// SysElementMember<&cEdSystem::m_xList, i, &cItem::m_y> for a member of a list element; another
// nested field takes a captureless lambda:
//     SysCheck(1325, +[](cEdSystem& sys) { return &sys.m_RankingList[0].m_bRanking; })
//
// Enable rules are pure functions from control values to control states (system_rule_types.h, no
// window needed, tested natively); the page's Rules hands them the values of its controls through a
// SYSCTRLREAD and the base applies the states.
#pragma once
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/system_rule_types.h"
#include "model/system/system.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ---- binding rows ----

enum SYSBINDKIND : uint8_t {
    SYSBIND_CHECK = 0,  // check box, 0/1
    SYSBIND_VALUE,      // value edit with its optional up-down partner, clamped to nMin..nMax
    SYSBIND_TEXT,       // one-line text edit of at most nMax bytes
    SYSBIND_COMBO,      // combo box; the field is the row number
};

// Where a row's value lives: the address of a field of the record (exactly one kind per row).
using SYSINTREF = int32_t* (*)(cEdSystem&);
using SYSBYTEREF = uint8_t* (*)(cEdSystem&);
using SYSSTRREF = std::string* (*)(cEdSystem&);

struct SYSBINDING {
    uint16_t nId = 0;
    SYSBINDKIND nKind = SYSBIND_CHECK;
    SYSINTREF pfnInt = nullptr;
    SYSBYTEREF pfnByte = nullptr;
    SYSSTRREF pfnStr = nullptr;
    int32_t nMin = 0;                                    // value edit: smallest value
    int32_t nMax = 0;                                    // value edit: largest value; text: limit
    uint8_t bChars = 0;                                  // text: the limit counts characters, not bytes
    uint16_t nSpinId = 0;                                // value edit: the up-down partner, 0 none
    const char* const* lpTexts = nullptr;                // combo: rows ended by an empty text
    const std::vector<std::string>* lpStrings = nullptr;  // combo: rows made at run time
};

// The field functions of a member and of a list element of the record.
template <auto M>
auto SysMember(cEdSystem& sys) -> decltype(&(sys.*M))
{
    return &(sys.*M);
}
template <auto L, int32_t I>
auto SysElement(cEdSystem& sys) -> decltype(&(sys.*L)[I])
{
    return &(sys.*L)[I];
}
template <auto L, int32_t I, auto M>
auto SysElementMember(cEdSystem& sys) -> decltype(&((sys.*L)[I].*M))
{
    return &((sys.*L)[I].*M);
}

inline SYSBINDING SysCheck(uint16_t nId, SYSINTREF pfn)
{
    SYSBINDING row;
    row.nId = nId;
    row.nKind = SYSBIND_CHECK;
    row.pfnInt = pfn;
    return row;
}
inline SYSBINDING SysCheck(uint16_t nId, SYSBYTEREF pfn)
{
    SYSBINDING row;
    row.nId = nId;
    row.nKind = SYSBIND_CHECK;
    row.pfnByte = pfn;
    return row;
}
// A value edit over a 32-bit or an 8-bit field (REF is SYSINTREF or SYSBYTEREF).
template <class REF>
SYSBINDING SysValue(uint16_t nId, REF pfn, int32_t nMin, int32_t nMax, uint16_t nSpinId = 0)
{
    SYSBINDING row = SysCheck(nId, pfn);
    row.nKind = SYSBIND_VALUE;
    row.nMin = nMin;
    row.nMax = nMax;
    row.nSpinId = nSpinId;
    return row;
}
inline SYSBINDING SysText(uint16_t nId, SYSSTRREF pfn, int32_t nLimit)
{
    SYSBINDING row;
    row.nId = nId;
    row.nKind = SYSBIND_TEXT;
    row.pfnStr = pfn;
    row.nMax = nLimit;
    return row;
}
// A text the Game shows (title, captions, menu texts, terms): a limit of n takes n characters of any
// width, as the name edits count; paths and key names stay counted in bytes (SysText).
inline SYSBINDING SysCharText(uint16_t nId, SYSSTRREF pfn, int32_t nLimit)
{
    SYSBINDING row = SysText(nId, pfn, nLimit);
    row.bChars = 1;
    return row;
}
inline SYSBINDING SysCombo(uint16_t nId, SYSINTREF pfn, const char* const* lpTexts)
{
    SYSBINDING row = SysCheck(nId, pfn);
    row.nKind = SYSBIND_COMBO;
    row.lpTexts = lpTexts;
    return row;
}
// The vector must outlive the page (a member of the page, filled before the base is built, or a
// static).
inline SYSBINDING SysCombo(uint16_t nId, SYSINTREF pfn, const std::vector<std::string>* lpStrings)
{
    SYSBINDING row = SysCheck(nId, pfn);
    row.nKind = SYSBIND_COMBO;
    row.lpStrings = lpStrings;
    return row;
}

// ---- the page base ----

class cSystemPage : public cDlg {
public:
    // Binds the rows to g_EdSystem and registers the page as the live instance of its dialog.
    cSystemPage(uint16_t nDialogId, std::vector<SYSBINDING> vRows, cWnd* lpOwner, cWndList* lpWndList);
    ~cSystemPage() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The sheet's apply: every bound control into its field (nothing for a page never shown).
    void ReadPage() { ReadControls(); }
    // The live page of a dialog id, or null.
    static cSystemPage* Instance(uint16_t nDialogId);

    // A control's current value as the rules read it (see SYSCTRLREAD); 0 for an id the page
    // does not bind or before its window exists.
    int32_t CtrlValue(uint16_t nId) const;
    // The bound control of an id, or null.
    cCtrl* BoundCtrl(uint16_t nId) const;
    const std::vector<SYSBINDING>& Rows() const { return m_vRows; }

protected:
    // The page's enable rules over its control values; the base applies the result.
    virtual SYSCTRLSTATES Rules(const SYSCTRLREAD& read) const { return {}; }
    // Tabs 1 and 2: answer PSN_APPLY with the sheet's apply, and on WM_DESTROY stop the music
    // preview and hand back to the stage editor.
    virtual bool LeadsSheet() const { return false; }
    // Attach the page's own groups (buttons, pictures) after the rows' groups.
    virtual void AttachPageCtrls() {}
    // The page's own commands (its buttons), before the rules run.
    virtual void OnPageCommand(uint16_t nId, uint16_t nCode) {}
    // Redraw (cWnd) runs after every message once the page is initialised: a page with a picture
    // overrides it.

    // Applies the rules now, with the notifications this causes not taken as the author's edits.
    void ApplyRules();
    // Runs a write into the page's controls without its notifications taken as edits.
    void Quietly(const std::function<void()>& fnWrite);

private:
    std::vector<SYSBINDING> m_vRows;
    cVector<cCtrlCheck32Group> m_vCheck32;
    cVector<cCtrlCheckU8Group> m_vCheckU8;
    cVector<cCtrlEditVal32Group> m_vVal32;
    cVector<cCtrlEditValU8Group> m_vValU8;
    cVector<cCtrlEditTextGroup> m_vText;
    cVector<cCtrlCombo32Group> m_vCombo32;
    int32_t m_bQuiet = 0;

    const SYSBINDING* FindRow(uint16_t nId) const;
};
