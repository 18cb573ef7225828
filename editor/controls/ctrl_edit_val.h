// The value edit bound to a numeric record field, with an optional up-down partner: it lets only
// digits, "-" and "." be typed and the author type freely (a pasted text loses what cannot be part
// of a number, nothing else changes while typing). The value is brought into the range when the
// edit is committed: when the focus leaves it, on Enter, on a step of the up-down, and when the
// dialog reads its controls (OK, Apply; the only time the field is written); the edit then shows
// the value in full. Reals are rounded to the decimals of the step. The up-down partner only
// reports clicks; the edit adds the step itself.
//
// T is the type of the bound field: a signed or unsigned 8-, 16- or 32-bit integer, or double.
#pragma once
#include "base/ui/ctrl.h"
#include "editor/controls/val_text.h"

#include <windows.h>
#include <commctrl.h>
#include <imm.h>

#include <cstdint>
#include <string>

// The window property under which a value edit finds its control.
#define CTRL_EDITVAL_PROP "CTRL_EDITVAL_CLASS"
// Posted by a value edit to itself after a step of its up-down partner (see OnNotify).
#define WM_EDITVAL_SPUNDONE (WM_APP + 0x107)

// The descriptor of a value edit.
template <class T>
struct EDITVALDATA {
    uint16_t nId;      // the edit box
    T* lpVar;          // the bound variable
    T Min;             // smallest value shown
    T Max;             // largest value shown
    uint16_t nSpinId;  // the up-down partner; 0 = none
    T Step;            // the partner's step; its decimals are the decimals shown of a real

    void Set(uint16_t nCtrlId, T* lpVariable, T vMin, T vMax, uint16_t nSpinCtrlId, T vStep)
    {
        nId = nCtrlId;
        lpVar = lpVariable;
        Min = vMin;
        Max = vMax;
        nSpinId = nSpinCtrlId;
        Step = vStep;
    }
};

// The descriptor the edit builds for its up-down partner.
template <class T>
struct SPINDATA {
    uint16_t nId;
    T Step;
    T Min;
    T Max;
};

// The up-down partner: passive, its notifications are handled by the edit that owns it; the
// program sets its range, never its position.
template <class T>
class cCtrlSpin : public cCtrl {
public:
    T m_Step = 0;
    T m_Min = 0;
    T m_Max = 0;

    cCtrlSpin() { m_nType = CTRL_SPIN; }

    void Attach(cDlg* lpOwner, const SPINDATA<T>& data)
    {
        cCtrl::Attach(lpOwner, data.nId);
        m_Step = data.Step;
        m_Min = data.Min;
        m_Max = data.Max;
        SendRange();
    }

    void SetRange(T vMin, T vMax)
    {
        m_Min = vMin;
        m_Max = vMax;
        SendRange();
    }

private:
    // The up-down takes 32-bit ranges: reals are cut to integers, unsigned values above the
    // signed range stand at its end.
    void SendRange() const
    {
        if (!m_hWnd) return;
        SendMessageA(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(ToRange(m_Min)), static_cast<LPARAM>(ToRange(m_Max)));
    }
    static int32_t ToRange(T v)
    {
        return static_cast<int32_t>(ClampVal<double>(static_cast<double>(v), -2147483648.0, 2147483647.0));
    }
};

template <class T>
class cCtrlEditVal : public cCtrlEdit {
public:
    T* m_lpVar = nullptr;
    cCtrlSpin<T> m_Spin;
    T m_Min = 0;
    T m_Max = 0;
    T m_Step = 0;
    int32_t m_nTypeCode = cValType<T>::nCode;
    int32_t m_bReal = IsRealValType(cValType<T>::nCode) ? 1 : 0;
    int32_t m_nDigits = 0;
    int32_t m_bEmpty = 0;
    std::string m_strText;  // shown instead of the number (typed real, "-" or "-0"); else empty
    int32_t m_bSpinStep = 0;  // set from an up-down step until the up-down has finished with it

    cCtrlEditVal() { m_nType = CTRL_EDITVAL; }

    // Binds the edit (and its partner when the descriptor names one), subclasses it once and shows
    // the bound value.
    void Attach(cDlg* lpOwner, const EDITVALDATA<T>& data)
    {
        cCtrl::Attach(lpOwner, data.nId);
        RemoveStyle(ES_NUMBER);
        m_lpVar = data.lpVar;
        m_Min = data.Min;
        m_Max = data.Max;
        m_Step = data.Step;
        m_nDigits = m_bReal ? GetDecimalCount(static_cast<double>(m_Step)) : 0;
        if (data.nSpinId) {
            SPINDATA<T> spin;
            spin.nId = data.nSpinId;
            spin.Step = data.Step;
            spin.Min = data.Min;
            spin.Max = data.Max;
            m_Spin.Attach(lpOwner, spin);
            m_Spin.RemoveStyle(UDS_SETBUDDYINT);
        }
        Subclass();
        SetVal(m_lpVar ? *m_lpVar : T(0));
    }

    // The bound value into the edit.
    void Update() override
    {
        if (m_lpVar) SetVal(*m_lpVar);
    }

    // The edit's value, brought into the range, into the bound variable. The edit then shows the
    // stored value, unless the author is typing in it (it has the focus: some dialogs read a
    // control at every keystroke); that text stays until the edit is committed.
    void Read() override
    {
        if (!m_lpVar) return;
        // The field never holds a value outside the range, whatever the text was left as.
        *m_lpVar = TextToVal();
        if (m_hWnd && GetFocus() != m_hWnd) CommitUnlessBusy();
    }

    void Enable(int32_t bEnable) override
    {
        if (m_hWnd) EnableWindow(m_hWnd, bEnable ? TRUE : FALSE);
        if (m_Spin.m_hWnd) EnableWindow(m_Spin.m_hWnd, bEnable ? TRUE : FALSE);
    }

    // After every change of the text: the author's digits stay as typed, whatever value they make
    // so far; only characters that cannot be part of a number (a paste brings them) are taken out,
    // the caret staying behind what it followed.
    void OnChange() override
    {
        TextToVal();
        if (m_bBusy || !m_hWnd) return;
        std::string str;
        GetText(str);
        const std::string strKept = FilterValText(str);
        if (strKept == str) return;
        m_bBusy = 1;
        DWORD nStart = 0, nEnd = 0;
        SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        SetWindowTextA(m_hWnd, strKept.c_str());
        SendMessageA(m_hWnd, EM_SETSEL, static_cast<WPARAM>(FilteredValPos(str, nStart)),
                     static_cast<LPARAM>(FilteredValPos(str, nEnd)));
        TextToVal();
        m_bBusy = 0;
    }

    // Leaving the edit commits it.
    void OnKillFocus() override { CommitUnlessBusy(); }

    // The typed text committed: the edit shows in full the value that reading it stores (in the
    // range; an emptied edit or a lone "-" as the number it reads as). A text that already shows it
    // is not written again.
    void Commit()
    {
        const T v = TextToVal();
        m_strText.clear();
        m_bEmpty = 0;
        std::string str;
        GetText(str);
        if (str == ShowValText(v, m_Min, m_Max, m_bReal, m_nDigits, 0, m_strText, 1).strText) return;
        SetVal(v);
    }

    // A click on the own up-down partner: the edit's value plus the step, in the range.
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override
    {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (!lpHdr || !m_Spin.m_hWnd || lpHdr->idFrom != m_Spin.m_nId || lpHdr->code != static_cast<UINT>(UDN_DELTAPOS))
            return 0;
        const NMUPDOWN* lpUpDown = reinterpret_cast<const NMUPDOWN*>(lParam);
        const T v = SpinSum(TextToVal(), lpUpDown->iDelta, m_Spin.m_Step, m_Min, m_Max);
        m_bEmpty = 0;
        m_strText.clear();
        SetVal(v);
        // An up-down that was made with UDS_SETBUDDYINT may still write its own position into the
        // edit after this notification (some platforms decide that at creation): texts set by
        // others are refused until the up-down has finished with the step.
        if (m_hWnd && PostMessageA(m_hWnd, WM_EDITVAL_SPUNDONE, 0, 0)) m_bSpinStep = 1;
        return 1;
    }

    // Shows a value in full (clamped into the range).
    void SetVal(T v)
    {
        m_bEmpty = 0;
        ShowVal(v, 1);
    }

    void ShowVal(T v, int32_t bForce)
    {
        const VALSHOW show = ShowValText(v, m_Min, m_Max, m_bReal, m_nDigits, m_bEmpty, m_strText, bForce);
        if (show.bSet && m_hWnd) {
            const int32_t bBusy = m_bBusy;
            m_bBusy = 1;
            SetWindowTextA(m_hWnd, show.strText.c_str());
            m_bBusy = bBusy;
        }
    }

    // The value the edit stands for: its current text read and brought into the range, which is
    // what reading it stores (the text may lie outside while the author types); also sets m_bEmpty
    // and m_strText.
    T TextToVal()
    {
        std::string str;
        GetText(str);
        const VALTEXT val = ::TextToVal(str, m_nTypeCode, static_cast<double>(m_Min), m_nDigits);
        m_bEmpty = val.bEmpty;
        m_strText = val.strKept;
        return ClampVal(ValOf<T>(val), m_Min, m_Max);
    }

    // A new range; the text is brought into it the next time it is shown (or read).
    void SetRange(T vMin, T vMax)
    {
        m_Min = vMin;
        m_Max = vMax;
        if (m_Spin.m_hWnd) m_Spin.SetRange(vMin, vMax);
    }

    // A range that a rule of the dialog gives the edit as the other controls change: a range that
    // differs from the one held is set and the edit's value shown inside it at once; the same
    // range leaves the text as it stands, so that a rule run while the author types in this very
    // edit never rewrites what is being typed. True when the range changed.
    bool SetRangeShown(T vMin, T vMax)
    {
        if (vMin == m_Min && vMax == m_Max) return false;
        SetRange(vMin, vMax);
        Commit();
        return true;
    }

    static LRESULT CALLBACK EditValProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        cCtrlEditVal* lpCtrl = static_cast<cCtrlEditVal*>(GetPropA(hWnd, CTRL_EDITVAL_PROP));
        if (!lpCtrl || !lpCtrl->m_lpSavedProc) return DefWindowProcA(hWnd, nMsg, wParam, lParam);
        const WNDPROC lpSaved = lpCtrl->m_lpSavedProc;
        switch (nMsg) {
        case WM_DESTROY:
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(lpSaved));
            RemovePropA(hWnd, CTRL_EDITVAL_PROP);
            lpCtrl->m_lpSavedProc = nullptr;
            break;
        case WM_CHAR:
            if (!IsValChar(static_cast<uint32_t>(wParam))) return 0;
            break;
        case WM_GETDLGCODE: {
            // The dialog manager asks before Enter presses the default button (which may read
            // the dialog): the edit is committed first.
            const MSG* lpMsg = reinterpret_cast<const MSG*>(lParam);
            if (lpMsg && lpMsg->message == WM_KEYDOWN && lpMsg->wParam == VK_RETURN) lpCtrl->CommitUnlessBusy();
            break;
        }
        case WM_KEYDOWN:
            // Enter in a window without the dialog manager reaches the edit itself.
            if (wParam == VK_RETURN) lpCtrl->CommitUnlessBusy();
            break;
        case WM_SETTEXT:
            // The up-down's own write after a step: the edit has already shown the value.
            if (lpCtrl->m_bSpinStep && !lpCtrl->m_bBusy) return TRUE;
            break;
        case WM_EDITVAL_SPUNDONE:
            lpCtrl->m_bSpinStep = 0;
            return 0;
        case WM_IME_COMPOSITION: {
            HIMC hImc = ImmGetContext(hWnd);
            if (!(lParam & GCS_RESULTSTR)) {
                if (hImc) ImmReleaseContext(hWnd, hImc);
                break;
            }
            char buf[1024] = "";
            LONG nBytes = hImc ? ImmGetCompositionStringA(hImc, GCS_RESULTSTR, buf, sizeof buf - 1) : 0;
            if (nBytes < 0) nBytes = 0;
            if (nBytes > static_cast<LONG>(sizeof buf - 1)) nBytes = sizeof buf - 1;
            if (hImc) ImmReleaseContext(hWnd, hImc);
            for (char c : ImeResultToChars(std::string(buf, static_cast<size_t>(nBytes))))
                SendMessageA(hWnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), 1);
            return 0;
        }
        }
        return CallWindowProcA(lpSaved, hWnd, nMsg, wParam, lParam);
    }

private:
    // A commit outside the control's own writes (the author's focus change or key, a read).
    void CommitUnlessBusy()
    {
        if (m_bBusy) return;
        m_bBusy = 1;
        Commit();
        m_bBusy = 0;
    }

    // Installs EditValProc once per window: a window already subclassed by another control object
    // (a copy of this one) is taken over with its saved procedure.
    void Subclass()
    {
        if (!m_hWnd) return;
        auto* lpOther = static_cast<cCtrlEditVal*>(GetPropA(m_hWnd, CTRL_EDITVAL_PROP));
        if (lpOther) {
            if (lpOther != this) {
                m_lpSavedProc = lpOther->m_lpSavedProc;
                SetPropA(m_hWnd, CTRL_EDITVAL_PROP, this);
            }
            return;
        }
        SetPropA(m_hWnd, CTRL_EDITVAL_PROP, this);
        m_lpSavedProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&cCtrlEditVal::EditValProc)));
    }
};
