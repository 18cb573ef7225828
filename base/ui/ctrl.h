// The bound dialog controls: cCtrl is the base of every control that a framework dialog binds to
// one of its items. The dialog writes its bound variables into the controls, reads them back and
// routes change, notification, scroll, focus and key messages to them through the twelve virtual
// operations below; the base class offers the window chores every control needs.
//
// The simple controls live here too: static text, push button and picture. The type codes are
// those of base/dlg_route.h.
#pragma once
#include "base/dlg_route.h"
#include "base/ui/gdi_surface.h"

#include <windows.h>

#include <string>

class cDlg;

class cCtrl {
public:
    HWND m_hWnd = nullptr;            // the dialog item; null before attach
    WNDPROC m_lpSavedProc = nullptr;  // the item's procedure before subclassing; null = not subclassed
    cDlg* m_lpOwner = nullptr;        // the dialog that attached the control
    HWND m_hOwnerWnd = nullptr;       // the owner's window at attach time
    int32_t m_nType = 0;              // CTRL_...
    uint16_t m_nId = 0;               // the dialog item id
    int32_t m_nScreenX = 0, m_nScreenY = 0;  // window rectangle's top-left on the screen
    int32_t m_nClientX = 0, m_nClientY = 0;  // top-left inside the owner's client area
    int32_t m_bBusy = 0;              // set while the control rewrites its own text

    cCtrl() = default;
    virtual ~cCtrl() = default;
    // A copy refers to the same window and owner.
    cCtrl(const cCtrl&) = default;
    // Takes only the control window and the id; the owner, type, positions, busy flag and saved
    // procedure stay.
    cCtrl& operator=(const cCtrl& src);

    // Slots 1 to 11.
    virtual void Enable(int32_t bEnable);
    virtual void Update() {}     // the bound variable into the control
    virtual void Read() {}       // the control back into the bound variable
    virtual void OnChange() {}
    virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam) { return 0; }  // non-zero: handled
    virtual LRESULT OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }  // non-zero: handled
    virtual void Reserved7() {}
    virtual void Redraw() {}
    virtual void OnKillFocus() {}
    virtual void PreRedraw() {}
    virtual void OnKeyDown(uint32_t nVirtKey, LPARAM lKeyData, int32_t bControlHeld) {}

    // Binds the control to the owner's item with the id, then UpdatePos.
    void Attach(cDlg* lpOwner, uint16_t nId);
    // The window rectangle's top-left on the screen and inside the owner's client area.
    void UpdatePos();
    // Only when attached: UpdatePos, then the window gets the size at its client position.
    void Resize(int32_t nWidth, int32_t nHeight);
    // Moves the window to (x, y) of the owner's client area keeping its size, then UpdatePos.
    void SetPos(int32_t x, int32_t y);
    // True when the screen point lies in the window rectangle, all four edges included.
    bool HitTest(POINT pt) const;
    void Show(int32_t bShow);
    void RemoveStyle(uint32_t nBits);
    // True when every given bit is set.
    bool HasStyle(uint32_t nBits) const;
    bool IsEnabled() const;
    void SetText(const char* lpText);
    // At most 1023 bytes.
    void GetText(std::string& str) const;
    void AppendText(const char* lpText);
    // Formats into a 1024-byte buffer, then AppendText.
    void AppendTextF(const char* lpFormat, ...) TS_PRINTF(2, 3);
    void SetDlgItemString(const std::string& str);
    // The button state of the control's window (BM_GETCHECK: 0 unchecked, 1 checked, 2
    // indeterminate), for buttons and check boxes that are not bound to a variable; 0 before attach.
    int32_t GetCheck() const;
};

// The control id word of a static or button descriptor: the id in the lower 16 bits.
inline uint16_t CtrlIdOf(uint32_t nIdWord) { return static_cast<uint16_t>(nIdWord & 0xFFFF); }

class cCtrlStatic : public cCtrl {
public:
    cCtrlStatic() { m_nType = CTRL_STATIC; }
    // Binds by the id in the lower 16 bits of the word.
    void Attach(cDlg* lpOwner, uint32_t nIdWord) { cCtrl::Attach(lpOwner, CtrlIdOf(nIdWord)); }
};

class cCtrlButton : public cCtrl {
public:
    cCtrlButton() { m_nType = CTRL_BUTTON; }
    void Attach(cDlg* lpOwner, uint32_t nIdWord) { cCtrl::Attach(lpOwner, CtrlIdOf(nIdWord)); }
};

// Base of the value edit and the line-limited text edit; sets no type code.
class cCtrlEdit : public cCtrl {};

// The descriptor of a picture control: id, and the size the item is made at attach (both
// non-zero) or 0.
struct BITMAPDATA {
    uint32_t nId;
    int32_t nWidth;
    int32_t nHeight;
    void Set(uint16_t nCtrlId, int32_t nW, int32_t nH)
    {
        nId = nCtrlId;
        nWidth = nW;
        nHeight = nH;
    }
};

// A picture item that the owner draws into: the window surface holds only the item's device
// context, the drawing surface a 32-bit off-screen image of the item's size.
class cCtrlBitmap : public cCtrl {
public:
    cGdiSurface m_gsWindow;
    cGdiSurface m_gsDraw;

    cCtrlBitmap() { m_nType = CTRL_BITMAP; }
    // Copies take no drawing objects: an unattached control has none, and those of an attached
    // one would otherwise be released twice.
    cCtrlBitmap(const cCtrlBitmap& src) : cCtrl(src) {}
    cCtrlBitmap& operator=(const cCtrlBitmap& src)
    {
        cCtrl::operator=(src);
        return *this;
    }
    ~cCtrlBitmap() override;

    // Takes the item's device context, resizes the item when the descriptor gives a size, and
    // creates a white drawing surface of the drawing size.
    void Attach(cDlg* lpOwner, const BITMAPDATA& data);
    // Hands the window surface's device context back to its window.
    void ReleaseWindowSurface();
};

// Sets the item's text ("" for an empty string).
void SetDlgItemString(HWND hDlg, int nId, const std::string& str);
// Reads the item's text with the limit (bytes with the terminating zero, at most 5120).
void GetDlgItemString(HWND hDlg, int nId, std::string& str, int nLimit);
