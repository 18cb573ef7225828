// The window framework: every framework window turns its messages into calls of the virtual
// operations below, keeps its geometry (toolbar rows, drawing area, status bar, own scroll bars),
// tracks the mouse over the drawing area, places itself beside its owner inside the work area and
// offers toolbar buttons with tool tips, accelerators and popup menus.
//
// Message route: the platform calls the window class's static procedure, which finds the class's
// live instance and calls its OnMessage (slot 10); a derived OnMessage first calls slot 11 and
// then handles its own messages; slot 11 routes to slots 2 to 9 and 13.
#pragma once
#include "base/mouse_state.h"
#include "base/ui/gdi_surface.h"
#include "base/wnd_layout.h"

#include <windows.h>
#include <commctrl.h>

#include <list>
#include <string>

class cWndList;

// A toolbar button: the platform's description followed by its tool-tip text.
struct TOOLBUTTON {
    TBBUTTON tb;
    const char* lpToolTip;
};

// One accelerator table with the window whose messages it translates.
struct ACCELENTRY {
    HACCEL hAccel;
    HWND hTarget;
};

// Window kinds.
enum { WNDKIND_FRAME = 0, WNDKIND_MODELESS = 1, WNDKIND_PAGE = 2 };

class cWnd {
public:
    int32_t m_nKind = WNDKIND_FRAME;
    HWND m_hWnd = nullptr;            // from every message; cleared on WM_DESTROY
    HINSTANCE m_hInstance = nullptr;  // the main window's instance
    uint16_t m_nResourceId = 0;       // dialog template id
    HWND m_hParentWnd = nullptr;      // parent for creation
    void* m_lpWndProc = nullptr;      // the class's static window or dialog procedure
    HWND m_hSheetWnd = nullptr;       // a property-sheet page's sheet
    cWndList* m_lpWndList = nullptr;
    cGdiSurface m_gsDraw, m_gsWork;   // the window's own drawing surfaces
    int32_t m_nPosX = 0, m_nPosY = 0;  // window top-left on the screen
    RECT m_rcDraw = {};               // drawing area in client coordinates
    cMouse m_Mouse;
    POINT m_ptPopup = {};             // screen position of popup menus
    cMouse m_PrevMouse;               // taken when a dialog initialises
    int32_t m_bRightArmed = 0;        // see IsRightClicked
    WNDSIZE m_InitClient = {}, m_Client = {}, m_MinSize = {}, m_MaxSize = {};
    WNDGEOMETRY m_Geometry = {};      // what SetGeometry was given
    WNDSIZE m_WindowSize = {};        // client size plus the non-client extents
    uint32_t m_nStyle = 0;            // last known window style
    HWND m_hToolbar = nullptr;        // created by the derived window; null when absent
    HWND m_hStatusBar = nullptr;
    int32_t m_nExtLeft = 0, m_nExtRight = 0, m_nExtTop = 0, m_nExtBottom = 0;  // non-client extents
    std::list<ACCELENTRY> m_cgAccel;
    int32_t m_bInCommand = 0;         // blocks a re-entrant WM_COMMAND
    std::string m_strDebugName;       // name in the message trace
    int32_t m_bTrace = 0;             // message trace (off in both programs)
    int32_t m_nRequestX = WNDPOS_UNSET, m_nRequestY = WNDPOS_UNSET;
    HWND m_hOwnerCtrl = nullptr;      // owner control's window
    cWnd* m_lpOwnerWnd = nullptr;     // owner window
    int32_t m_bCenter = 0;
    int32_t m_bInitialized = 0;       // set by a derived dialog at the end of its initialisation

    cWnd();
    cWnd(int32_t x, int32_t y);
    cWnd(cWnd* lpOwner, int32_t bCenter);
    // Placed relative to a control (its window) of an owner dialog.
    cWnd(HWND hOwnerCtrl, int32_t bCenter);
    virtual ~cWnd();
    cWnd(const cWnd&) = delete;
    cWnd& operator=(const cWnd&) = delete;

    // Slots 1 to 13.
    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT DefWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    virtual void Redraw() {}

    // Resets handles, menu, flags and the requested position.
    void Clear();
    // Stores them and takes the instance handle from the main window.
    void Init(uint16_t nResourceId, HWND hParent, cWndList* lpWndList);

    // Stores the geometry, computes client, minimum and maximum sizes, then CalcLayout. (The
    // eleventh value has no effect.)
    void SetGeometry(int32_t nDrawWidth, int32_t nDrawHeight, int32_t nMinWidth, int32_t nMinHeight,
                     int32_t nMaxWidth, int32_t nMaxHeight, uint32_t nStyle, int32_t bMenu, int32_t nToolRows,
                     int32_t nStatusMode, int32_t nUnused, int32_t nScrollFlags);
    // Non-client extents, window size and drawing area of the current client size and style.
    void CalcLayout();
    // Re-reads the style and the client size, then CalcLayout.
    void UpdateStyle();
    void AddStyle(uint32_t nBits);
    void RemoveStyle(uint32_t nBits);
    void Enable(int32_t bEnable);
    void Show(int32_t bShow);
    void SetClientSize(int32_t nWidth, int32_t nHeight);
    void Move(int32_t x, int32_t y);
    // Beside the owner window or control, or at the requested position, inside the work area.
    void PlaceWindow();
    POINT GetPos() const;
    void GetClientRect(RECT& rc) const;
    void GetMinMaxInfo(MINMAXINFO* lpInfo) const;
    // The system's small colour bitmaps with the buttons and their tips.
    void AddToolButtons(const TOOLBUTTON* lpButtons, int32_t nCount);
    // Buttons whose images come from a bitmap file of nCount x 16 by 15 pixels; nothing when the
    // file does not load.
    void AddToolButtonsFromFile(const TOOLBUTTON* lpButtons, int32_t nCount, const char* lpFile);
    // A tool tip for the toolbar button (nIndex -1: the last button).
    void AddToolTip(const TOOLBUTTON& button, int32_t nIndex);
    // Loads the accelerator table and appends it with its target.
    bool AddAccelerator(HWND hTarget, uint16_t nTableId);
    // Reads the cursor into the mouse record; 0 without change when outside the drawing area
    // unless forced.
    int UpdateMouse(int32_t bForce, int nFlags);
    // What a dialog does with the mouse when it initialises: reads it, keeps a copy as the
    // previous record and arms the right-click test only when the right button is up, so that a
    // button held while the dialog opens never counts.
    void InitMouse();
    // True once per right click released over this active, initialised window.
    bool IsRightClicked();
    // True when this window is the active one (a page: the current page of its sheet).
    bool IsActive() const;
    void TrackPopupMenu(HMENU hMenu);
    void EndCommand() { m_bInCommand = 0; }
    // Game: centres the window on the desktop.
    void CenterOnDesktop();

    // The metrics the layout reads.
    static WNDMETRICS GetMetrics();
};
