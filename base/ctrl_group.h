// Control groups: a dialog keeps, for every kind of control it uses, one vector of groups, each a
// control object with the descriptor that says how to bind it (which item, which variable, which
// limits). The templates here bind a whole vector to a running dialog, rebind it when the open
// dialog gets new data, and find a group again by its control id; cCtrlGroupSet keeps a dialog's
// groups in binding order, so that it binds and rebinds them in one call.
//
// They work with any control class that has a 16-bit m_nId and an Attach(owner, descriptor), and
// any dialog with a bound-control list m_vCtrl of control pointers.
#pragma once
#include "base/log/msgbox.h"
#include "base/platform.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// A control and its descriptor. The descriptor is filled by the dialog before the group is bound;
// copies and assignments follow the control's own rules (a copy refers to the same window, an
// assignment takes the window and the id).
template <class CTRL, class DATA>
struct cCtrlGroup {
    CTRL m_Ctrl;
    DATA m_Data{};
};

// The descriptor of a static text or a push button: a 32-bit word whose lower 16 bits hold the id.
inline void SetCtrlId(uint32_t& nIdWord, uint16_t nId) { nIdWord = nId; }

// Sizes a group vector to the number of controls of its kind with copies of a default group; a
// vector that already has that size (its dialog is open and gets new data) keeps its groups, and
// so its attached controls, as they are.
template <class V>
void SizeCtrlGroups(V& vGroups, int32_t nCount)
{
    if (static_cast<int32_t>(vGroups.size()) == nCount) return;
    typename V::value_type group{};
    vGroups.resize(static_cast<size_t>(nCount), group);
}

// Appends a default group to the vector and returns its descriptor: for the dialogs that fill
// their groups one by one.
template <class V>
auto& AddCtrlGroup(V& vGroups)
{
    vGroups.resize(vGroups.size() + 1);
    return vGroups[static_cast<int32_t>(vGroups.size()) - 1].m_Data;
}

// Binds every group in vector order and appends its control to the dialog's bound controls; the
// number of groups.
template <class DLG, class V>
int32_t AttachCtrls(DLG* lpDlg, V& vGroups)
{
    for (auto& group : vGroups) {
        group.m_Ctrl.Attach(lpDlg, group.m_Data);
        lpDlg->m_vCtrl.push_back(&group.m_Ctrl);
    }
    return static_cast<int32_t>(vGroups.size());
}

// Binds one group (a record list, or the picture of a window) and appends its control.
template <class DLG, class G>
void AttachCtrl(DLG* lpDlg, G& group)
{
    group.m_Ctrl.Attach(lpDlg, group.m_Data);
    lpDlg->m_vCtrl.push_back(&group.m_Ctrl);
}
template <class DLG, class G>
void AttachList(DLG* lpDlg, G& group)
{
    AttachCtrl(lpDlg, group);
}

// Binds every group again with its refilled descriptor; the controls already stand in the bound
// controls, so nothing is appended. The number of groups.
template <class DLG, class V>
int32_t RebindCtrls(DLG* lpDlg, V& vGroups)
{
    for (auto& group : vGroups) group.m_Ctrl.Attach(lpDlg, group.m_Data);
    return static_cast<int32_t>(vGroups.size());
}
template <class DLG, class G>
void RebindList(DLG* lpDlg, G& group)
{
    group.m_Ctrl.Attach(lpDlg, group.m_Data);
}

// The groups of one dialog in the order its initialisation binds them, each marked whether it is
// bound to the shown record: the dialog registers them once (constructor), Attach binds them all,
// and when the dialog shows another record it refills the descriptors and Rebind binds the
// record's groups again, the fixed ones (buttons, pictures) keeping their binding.
template <class DLG>
class cCtrlGroupSet {
public:
    // A vector of groups over the shown record.
    template <class V>
    void AddRecord(V& vGroups)
    {
        Add([&vGroups](DLG* lpDlg) { AttachCtrls(lpDlg, vGroups); },
            [&vGroups](DLG* lpDlg) { RebindCtrls(lpDlg, vGroups); });
    }
    // The record list: the first group of the vector, over the shown record.
    template <class V>
    void AddRecordList(V& vGroups)
    {
        Add([&vGroups](DLG* lpDlg) { AttachList(lpDlg, vGroups[0]); },
            [&vGroups](DLG* lpDlg) { RebindList(lpDlg, vGroups[0]); });
    }
    // A vector of groups bound once.
    template <class V>
    void AddFixed(V& vGroups)
    {
        Add([&vGroups](DLG* lpDlg) { AttachCtrls(lpDlg, vGroups); }, nullptr);
    }
    // A single group bound once (a picture).
    template <class G>
    void AddFixedCtrl(G& group)
    {
        Add([&group](DLG* lpDlg) { AttachCtrl(lpDlg, group); }, nullptr);
    }

    // Binds every group in registration order, appending the controls to the dialog's bound ones.
    void Attach(DLG* lpDlg) const
    {
        for (const ENTRY& entry : m_vEntries) entry.fnAttach(lpDlg);
    }
    // Binds the record's groups again, in registration order; nothing is appended.
    void Rebind(DLG* lpDlg) const
    {
        for (const ENTRY& entry : m_vEntries)
            if (entry.fnRebind) entry.fnRebind(lpDlg);
    }

private:
    struct ENTRY {
        std::function<void(DLG*)> fnAttach;
        std::function<void(DLG*)> fnRebind;  // empty for a group bound once
    };
    std::vector<ENTRY> m_vEntries;

    void Add(std::function<void(DLG*)> fnAttach, std::function<void(DLG*)> fnRebind)
    {
        m_vEntries.push_back(ENTRY{std::move(fnAttach), std::move(fnRebind)});
    }
};

// The first group whose control has the id. A missing id is a fault of the dialog: a debug box
// (shown only while the error log is enabled), then the main window is destroyed, which ends the
// program through its normal shut-down; the result is null and callers do nothing with it.
template <class V>
auto FindCtrl(V& vGroups, uint16_t nId) -> decltype(&*vGroups.begin());

// The first group whose control has the id, or null without a word: for a caller that looks for
// the id through several vectors of groups.
template <class V>
auto FindCtrlOrNull(V& vGroups, uint16_t nId) -> decltype(&*vGroups.begin())
{
    for (auto& group : vGroups)
        if (group.m_Ctrl.m_nId == nId) return &group;
    return nullptr;
}

template <class V>
auto FindCtrl(V& vGroups, uint16_t nId) -> decltype(&*vGroups.begin())
{
    if (auto* lpGroup = FindCtrlOrNull(vGroups, nId)) return lpGroup;
    DebugBoxF("コントロールID 【%u】 が見つかりません！", static_cast<unsigned>(nId));
    CloseMainWindow(CLOSE_DESTROY);
    return nullptr;
}

// Enables or disables the control with the id; nothing when it is missing.
template <class V>
void EnableCtrl(V& vGroups, uint16_t nId, int32_t bEnable)
{
    if (auto* lpGroup = FindCtrl(vGroups, nId)) lpGroup->m_Ctrl.Enable(bEnable);
}

// Shows or hides the control with the id; nothing when it is missing.
template <class V>
void ShowCtrl(V& vGroups, uint16_t nId, int32_t bShow)
{
    if (auto* lpGroup = FindCtrl(vGroups, nId)) lpGroup->m_Ctrl.Show(bShow);
}
