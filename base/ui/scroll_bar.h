// The scroll bar control: drives a scroll-bar item of a framework dialog (each dialog's own bars,
// and the bars of the Editor's palette and stage windows) or the standard bar of another window.
// It keeps the range and page it was given, and is subclassed under "CTRL_SCROLL_CLASS" so that a
// right click on the bar does nothing.
#pragma once
#include "base/ui/ctrl.h"

// The descriptor a cScrollBar is attached with.
struct SCROLLBARDATA {
    uint32_t nId;           // the scroll-bar item
    HWND* lpTargetWnd;      // when not null: drive this window's standard bar instead of the item
    int32_t nBar;           // SB_HORZ or SB_VERT of the target window
    int32_t nValue4;        // kept, without effect
    int32_t nMin, nMax;     // range
    int32_t nPage;          // page size
    int32_t bRedraw;        // whether setting the range and page redraws the bar
    // The descriptor of a dialog's own bar: the id alone (range 0 to 0, page 0, no redraw).
    void SetId(uint16_t nCtrlId)
    {
        *this = SCROLLBARDATA{};
        nId = nCtrlId;
    }
};

class cScrollBar : public cCtrl {
public:
    HWND* m_lpTargetWnd = nullptr;
    int32_t m_nBar = SB_CTL;
    int32_t m_nValue4 = 0;
    int32_t m_nMin = 0, m_nMax = 0, m_nPage = 0;
    int32_t m_bRedraw = 0;

    cScrollBar() { m_nType = CTRL_SCROLL; }

    // Binds the item, takes the descriptor, sets range and page, and subclasses the item.
    void Attach(cDlg* lpOwner, const SCROLLBARDATA& data);
    // Moves by the delta (the platform clamps); the new position.
    int32_t ScrollBy(int32_t nDelta);
    // Moves by the delta; true when the position changed.
    bool AddPos(int32_t nDelta);
    void SetPos(int32_t nPos);
    using cCtrl::SetPos;  // placing the bar in the dialog
    int32_t GetPos() const;
    void SetRange(int32_t nMin, int32_t nMax);
    void SetPage(int32_t nPage);

    // The window and bar every operation works on.
    HWND BarWnd() const { return m_lpTargetWnd ? *m_lpTargetWnd : m_hWnd; }
    int BarKind() const { return m_lpTargetWnd ? m_nBar : SB_CTL; }
};

// Right button release: swallowed. WM_DESTROY: the saved procedure goes back and the property is
// removed before the message passes on. Everything else passes to the saved procedure.
LRESULT CALLBACK ScrollBarSubclassProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
