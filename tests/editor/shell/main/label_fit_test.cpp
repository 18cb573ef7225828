// Every label of every dialog of the built Editor.exe and Game.exe fits its control in the dialog's
// own font: each static text, check box, radio button, push button and group box caption is laid
// out as its control lays it out (word wrapping, alignment, the room its box or frame leaves), and
// the dots its text covers must lie within that room, within the dialog and clear of every other
// control the dialog shows. The dialogs are made from the programs' templates (read as data files)
// and never shown; the dialogs whose labels the Editor sets as they open (the command pickers and
// the condition chooser, whose templates hold none) get them as the Editor sets them.
#include "editor/commands/cmd_picker.h"
#include "editor/entries/cond_dlg.h"
#include "editor/shell/editor_ids.h"
#include "model/flow/command_kinds.h"
#include "tests/support/process_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A group box's caption keeps this much of the frame's top line on either side.
constexpr int kGroupCaptionInset = 8;
// The dots of a label without a frame of its own keep this far from any other control, so that the
// two do not run together.
constexpr int kClearance = 2;

std::string Utf8(const std::wstring& s)
{
    if (s.empty()) return "";
    const int n = WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s.c_str(), static_cast<int>(s.size()), &out[0], n, nullptr, nullptr);
    return out;
}

std::wstring LabelText(HWND hWnd)
{
    wchar_t sz[1024] = L"";
    GetWindowTextW(hWnd, sz, 1024);
    return sz;
}

std::wstring ClassOf(HWND hWnd)
{
    wchar_t sz[64] = L"";
    GetClassNameW(hWnd, sz, 64);
    return sz;
}

bool IsGroupBox(HWND hWnd)
{
    return _wcsicmp(ClassOf(hWnd).c_str(), L"Button") == 0 &&
           (GetWindowLongW(hWnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

// A picture control that has no picture and no frame: it draws nothing, so nothing of it lies
// over a label.
bool IsBlankPicture(HWND hWnd)
{
    if (_wcsicmp(ClassOf(hWnd).c_str(), L"Static") != 0) return false;
    const LONG nStyle = GetWindowLongW(hWnd, GWL_STYLE);
    const LONG nType = nStyle & SS_TYPEMASK;
    if (nType != SS_BITMAP && nType != SS_ICON) return false;
    const LONG nExStyle = GetWindowLongW(hWnd, GWL_EXSTYLE);
    if ((nStyle & (SS_SUNKEN | WS_BORDER)) || (nExStyle & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE))) return false;
    return SendMessageW(hWnd, STM_GETIMAGE, nType == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ICON, 0) == 0;
}

std::string RectText(const RECT& rc)
{
    return std::to_string(rc.right - rc.left) + "x" + std::to_string(rc.bottom - rc.top) + " at " +
           std::to_string(rc.left) + "," + std::to_string(rc.top);
}

// A control's label: the room the control gives its text and the dots its text covers, both in
// the control's client coordinates.
struct LABEL {
    std::wstring text;
    RECT rcRoom;
    RECT rcInk;
    bool bFramed;  // drawn on a push button's face, whose frame sets it apart from its neighbours
};

// How the control lays out its label: the DrawText flags, the box the text is wrapped in and
// aligned to, and the room its dots must keep to (the same box, but for a push button, whose
// frame's outer line the text must leave whole); false for a control that shows no text label (a
// picture, a frame, an edit, a list...).
bool LabelLayout(HWND hCtrl, HDC hDC, UINT* lpFlags, RECT* lpPlace, RECT* lpRoom, bool* lpFramed)
{
    *lpFramed = false;
    const std::wstring cls = ClassOf(hCtrl);
    const LONG nStyle = GetWindowLongW(hCtrl, GWL_STYLE);
    RECT rc;
    GetClientRect(hCtrl, &rc);
    RECT rcRoom = rc;
    UINT nFlags = DT_EXPANDTABS;
    if (_wcsicmp(cls.c_str(), L"Static") == 0) {
        switch (nStyle & SS_TYPEMASK) {
            case SS_LEFT: nFlags |= DT_LEFT | DT_WORDBREAK; break;
            case SS_CENTER: nFlags |= DT_CENTER | DT_WORDBREAK; break;
            case SS_RIGHT: nFlags |= DT_RIGHT | DT_WORDBREAK; break;
            case SS_LEFTNOWORDWRAP: nFlags |= DT_LEFT; break;
            case SS_SIMPLE: nFlags |= DT_LEFT | DT_SINGLELINE; break;
            default: return false;
        }
        if (nStyle & SS_CENTERIMAGE) nFlags = (nFlags & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
        if (nStyle & SS_NOPREFIX) nFlags |= DT_NOPREFIX;
    } else if (_wcsicmp(cls.c_str(), L"Button") == 0) {
        const LONG nType = nStyle & BS_TYPEMASK;
        if (nType == BS_OWNERDRAW || nType == BS_USERBUTTON || (nStyle & (BS_BITMAP | BS_ICON))) return false;
        nFlags |= (nStyle & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
        if (nType == BS_GROUPBOX) {
            // The caption breaks the frame's top line, which shows on either side of it.
            InflateRect(&rc, -kGroupCaptionInset, 0);
            rcRoom = rc;
            nFlags |= DT_LEFT;
        } else if (nType <= BS_DEFPUSHBUTTON || (nStyle & BS_PUSHLIKE)) {
            // Centred on the button, inside the frame's outer line.
            InflateRect(&rcRoom, -GetSystemMetrics(SM_CXBORDER), -GetSystemMetrics(SM_CYBORDER));
            nFlags |= DT_CENTER | DT_VCENTER;
            *lpFramed = true;
        } else {
            // Check boxes and radio buttons: the text starts after the box, a gap of half a digit and
            // the column of the focus rectangle.
            int nDigit = 0;
            GetCharWidth32W(hDC, L'0', L'0', &nDigit);
            rc.left += GetSystemMetrics(SM_CXMENUCHECK) + nDigit / 2 + 1;
            rcRoom = rc;
            nFlags |= DT_LEFT | DT_VCENTER;
        }
    } else {
        return false;
    }
    *lpFlags = nFlags;
    *lpPlace = rc;
    *lpRoom = rcRoom;
    return true;
}

// The dots a text covers when drawn with the flags into a box of cx x cy at (0, 0), found on a
// bitmap with a wide margin all round (a glyph may reach outside its cell); empty for a text
// without ink.
RECT InkOf(HDC hRef, const std::wstring& text, UINT nFlags, int cx, int cy)
{
    constexpr int kMargin = 32;
    const int nWidth = cx + 2 * kMargin;
    const int nHeight = cy + 2 * kMargin;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = nWidth;
    bmi.bmiHeader.biHeight = -nHeight;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* lpBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hRef, &bmi, DIB_RGB_COLORS, &lpBits, nullptr, 0);
    HDC hDC = CreateCompatibleDC(hRef);
    HGDIOBJ hOldBitmap = SelectObject(hDC, hBitmap);
    HGDIOBJ hOldFont = SelectObject(hDC, GetCurrentObject(hRef, OBJ_FONT));
    RECT rcAll = {0, 0, nWidth, nHeight};
    FillRect(hDC, &rcAll, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(hDC, RGB(0, 0, 0));
    SetBkMode(hDC, TRANSPARENT);
    RECT rcText = {kMargin, kMargin, kMargin + cx, kMargin + cy};
    DrawTextW(hDC, text.c_str(), -1, &rcText, nFlags | DT_NOCLIP);
    GdiFlush();
    RECT rcInk = {nWidth, nHeight, 0, 0};
    const uint32_t* lpPixels = static_cast<const uint32_t*>(lpBits);
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++)
            if ((lpPixels[y * nWidth + x] & 0xFFFFFF) != 0xFFFFFF) {
                rcInk.left = std::min<LONG>(rcInk.left, x);
                rcInk.top = std::min<LONG>(rcInk.top, y);
                rcInk.right = std::max<LONG>(rcInk.right, x + 1);
                rcInk.bottom = std::max<LONG>(rcInk.bottom, y + 1);
            }
    SelectObject(hDC, hOldFont);
    SelectObject(hDC, hOldBitmap);
    DeleteDC(hDC);
    DeleteObject(hBitmap);
    if (rcInk.right == 0) return RECT{0, 0, 0, 0};
    OffsetRect(&rcInk, -kMargin, -kMargin);
    return rcInk;
}

// The control's label in the control's own font, laid out as the control lays it out (wrapped
// within its box's width, aligned in it); false when the control shows none.
bool MeasureLabel(HWND hCtrl, LABEL* lpLabel)
{
    lpLabel->text = LabelText(hCtrl);
    if (lpLabel->text.empty()) return false;
    HDC hDC = GetDC(hCtrl);
    HGDIOBJ hOld = SelectObject(hDC, reinterpret_cast<HFONT>(SendMessageW(hCtrl, WM_GETFONT, 0, 0)));
    UINT nFlags = 0;
    RECT place;
    const bool bLabel = LabelLayout(hCtrl, hDC, &nFlags, &place, &lpLabel->rcRoom, &lpLabel->bFramed);
    if (bLabel) {
        // The lines' box: a word wider than the box still comes out wider.
        const UINT nLineFlags = nFlags & ~(DT_CENTER | DT_RIGHT | DT_VCENTER);
        RECT rc = {0, 0, place.right - place.left, 0};
        DrawTextW(hDC, lpLabel->text.c_str(), -1, &rc, nLineFlags | DT_CALCRECT);
        const int cx = rc.right - rc.left;
        const int cy = rc.bottom - rc.top;
        int x = place.left;
        if (nFlags & DT_CENTER) x = place.left + (place.right - place.left - cx) / 2;
        if (nFlags & DT_RIGHT) x = place.right - cx;
        const int y = (nFlags & DT_VCENTER) ? place.top + (place.bottom - place.top - cy) / 2 : place.top;
        lpLabel->rcInk = InkOf(hDC, lpLabel->text, nFlags & ~DT_VCENTER, cx, cy);
        if (!IsRectEmpty(&lpLabel->rcInk)) OffsetRect(&lpLabel->rcInk, x, y);
    }
    SelectObject(hDC, hOld);
    ReleaseDC(hCtrl, hDC);
    return bLabel && !IsRectEmpty(&lpLabel->rcInk);
}

// In the dialog's client coordinates.
RECT ToDialog(HWND hCtrl, HWND hDlg, RECT rc)
{
    MapWindowPoints(hCtrl, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The control's whole window, its border included.
RECT ControlRect(HWND hCtrl, HWND hDlg)
{
    RECT rc;
    GetWindowRect(hCtrl, &rc);
    MapWindowPoints(nullptr, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// One line per label of the dialog that does not fit: cut by its own control, running past the
// dialog, or lying under (or against) another control that the dialog shows with it. Group boxes
// hold other controls, so only their captions count; blank pictures show nothing.
std::vector<std::string> LabelFaults(HWND hDlg)
{
    std::vector<HWND> controls;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) controls.push_back(h);
    RECT rcDialog;
    GetClientRect(hDlg, &rcDialog);
    std::vector<std::string> faults;
    for (HWND hCtrl : controls) {
        LABEL label;
        if (!MeasureLabel(hCtrl, &label)) continue;
        const std::string what = "control " + std::to_string(GetDlgCtrlID(hCtrl)) + " \"" + Utf8(label.text) + "\" ";
        if (!Inside(label.rcInk, label.rcRoom)) {
            faults.push_back(what + "covers " + RectText(label.rcInk) + ", has " + RectText(label.rcRoom));
            continue;
        }
        const RECT rcText = ToDialog(hCtrl, hDlg, label.rcInk);
        if (!Inside(rcText, rcDialog)) {
            faults.push_back(what + "at " + RectText(rcText) + " runs past the dialog's " + RectText(rcDialog));
            continue;
        }
        if (!(GetWindowLongW(hCtrl, GWL_STYLE) & WS_VISIBLE)) continue;
        RECT rcClear = rcText;
        if (!label.bFramed) InflateRect(&rcClear, kClearance, 0);
        for (HWND hOther : controls) {
            if (hOther == hCtrl || !(GetWindowLongW(hOther, GWL_STYLE) & WS_VISIBLE) || IsGroupBox(hOther) ||
                IsBlankPicture(hOther))
                continue;
            RECT rcOther = ControlRect(hOther, hDlg);
            RECT rcCommon;
            if (IntersectRect(&rcCommon, &rcClear, &rcOther))
                faults.push_back(what + "at " + RectText(rcText) + " lies under control " +
                                 std::to_string(GetDlgCtrlID(hOther)) + " at " + RectText(rcOther));
        }
    }
    return faults;
}

INT_PTR CALLBACK SilentDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// A hidden top-level window: the owner of the dialogs made here and the parent of the pages.
class cHiddenHost {
public:
    cHiddenHost()
    {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&icc);
        m_hWnd = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1200, 900, nullptr, nullptr, nullptr, nullptr);
    }
    ~cHiddenHost() { DestroyWindow(m_hWnd); }
    cHiddenHost(const cHiddenHost&) = delete;
    cHiddenHost& operator=(const cHiddenHost&) = delete;
    HWND Get() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};

// The labels that the Editor gives a dialog of its own as it opens; nothing for the others.
void SetRunTimeLabels(const char* lpProgram, int nId, HWND hDlg)
{
    if (std::string(lpProgram) != "Editor.exe") return;
    if (nId == IDD_CMD_SELECT) SetCmdPickerLabels(hDlg, CMD_OWNER_CHARA);
    if (nId == IDD_ITEM_CMD_SELECT) SetCmdPickerLabels(hDlg, CMD_OWNER_ITEM);
    if (nId == IDD_COND_CHOOSER) SetCondChooserLabels(hDlg);
}

BOOL CALLBACK AddDialogId(HMODULE, LPCWSTR, LPWSTR lpName, LONG_PTR lParam)
{
    if (IS_INTRESOURCE(lpName))
        reinterpret_cast<std::vector<int>*>(lParam)->push_back(static_cast<int>(reinterpret_cast<ULONG_PTR>(lpName)));
    return TRUE;
}

TEST(LabelFit, EveryLabelOfEveryDialogOfBothProgramsFits)
{
    cHiddenHost host;
    ASSERT_NE(host.Get(), nullptr);
    int nDialogs = 0;
    for (const char* lpProgram : {"Editor.exe", "Game.exe"}) {
        SCOPED_TRACE(lpProgram);
        HMODULE hModule = LoadLibraryExA(ProgramBesideTest(lpProgram).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(hModule, nullptr) << "beside the test";
        std::vector<int> ids;
        EnumResourceNamesW(hModule, reinterpret_cast<LPCWSTR>(RT_DIALOG), AddDialogId,
                           reinterpret_cast<LONG_PTR>(&ids));
        EXPECT_FALSE(ids.empty());
        for (int nId : ids) {
            SCOPED_TRACE("dialog " + std::to_string(nId));
            HRSRC hRes = FindResourceW(hModule, MAKEINTRESOURCEW(nId), reinterpret_cast<LPCWSTR>(RT_DIALOG));
            const void* lpTemplate = hRes ? LockResource(LoadResource(hModule, hRes)) : nullptr;
            ASSERT_NE(lpTemplate, nullptr);
            HWND hDlg = CreateDialogIndirectParamW(hModule, static_cast<LPCDLGTEMPLATEW>(lpTemplate), host.Get(),
                                                   SilentDlgProc, 0);
            if (!hDlg) {
                ADD_FAILURE() << "not made from its template";
                continue;
            }
            nDialogs++;
            SetRunTimeLabels(lpProgram, nId, hDlg);
            for (const std::string& fault : LabelFaults(hDlg)) ADD_FAILURE() << fault;
            DestroyWindow(hDlg);
        }
        FreeLibrary(hModule);
    }
    std::printf("%d dialogs measured\n", nDialogs);
}

// The measure itself, on controls of known sizes in the dialogs' font. A label fits while its
// control holds the dots of its text and is cut once a column or row of them falls outside: the
// line's cell may be clipped where it has no ink. Labels over another shown control or past the
// dialog's edge are found too.
class LabelMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(m_host.Get(), nullptr);
        HDC hDC = GetDC(nullptr);
        m_hFont = CreateFontW(-MulDiv(9, GetDeviceCaps(hDC, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                              DEFAULT_CHARSET, 0, 0, 0, 0, L"ＭＳ Ｐゴシック");
        HGDIOBJ hOld = SelectObject(hDC, m_hFont);
        GetTextExtentPoint32W(hDC, kKana, static_cast<int>(wcslen(kKana)), &m_kana);
        GetTextExtentPoint32W(hDC, kKana, 3, &m_head);
        GetTextExtentPoint32W(hDC, kDigits, static_cast<int>(wcslen(kDigits)), &m_digits);
        GetTextMetricsW(hDC, &m_tm);
        GetCharWidth32W(hDC, L'0', L'0', &m_nDigit);
        SelectObject(hDC, hOld);
        ReleaseDC(nullptr, hDC);
    }
    void TearDown() override { DeleteObject(m_hFont); }

    HWND Add(const wchar_t* lpClass, const wchar_t* lpText, LONG nStyle, int x, int cx, int cy)
    {
        HWND hCtrl = CreateWindowExW(0, lpClass, lpText, WS_CHILD | WS_VISIBLE | nStyle, x, 10, cx, cy, m_host.Get(),
                                     nullptr, nullptr, nullptr);
        SendMessageW(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
        return hCtrl;
    }

    static constexpr const wchar_t* kKana = L"クリア時間";
    static constexpr const wchar_t* kDigits = L"14";
    cHiddenHost m_host;
    HFONT m_hFont = nullptr;
    SIZE m_kana = {};    // the kana text on one line
    SIZE m_head = {};    // its first three characters, its first line when it wraps
    SIZE m_digits = {};  // the digits on one line
    TEXTMETRICW m_tm = {};
    int m_nDigit = 0;
};

TEST_F(LabelMeasure, EachKindOfLabelIsCutWhenItsControlIsTooSmall)
{
    const SIZE k = m_kana;
    const int nBox = GetSystemMetrics(SM_CXMENUCHECK) + m_nDigit / 2 + 1;
    const int nFrameX = 2 * GetSystemMetrics(SM_CXBORDER);
    const int nFrameY = 2 * GetSystemMetrics(SM_CYBORDER);
    // Short of the line's baseline, which every character of the text stands on.
    const int nAboveBaseline = m_tm.tmAscent - 1;
    struct CASE {
        const char* lpWhat;
        const wchar_t* lpClass;
        const wchar_t* lpText;
        LONG nStyle;
        int cx;
        int cy;
        bool bFits;
    };
    const CASE kCases[] = {
        {"static text, its line", L"Static", kKana, SS_LEFT, k.cx, k.cy, true},
        {"static text, a quarter character narrow", L"Static", kKana, SS_LEFT, k.cx - 3, k.cy, false},
        {"static text, cut above the baseline", L"Static", kKana, SS_LEFT, k.cx, nAboveBaseline, false},
        {"wrapped onto a second line that is cut", L"Static", kKana, SS_LEFT, m_head.cx, k.cy, false},
        {"wrapped onto a second line that shows", L"Static", kKana, SS_LEFT, m_head.cx, 2 * k.cy, true},
        {"unwrapped static, a quarter character narrow", L"Static", kKana, SS_LEFTNOWORDWRAP, k.cx - 3, k.cy, false},
        {"centred static, its line", L"Static", kKana, SS_CENTER, k.cx, k.cy, true},
        {"check box, its line after the box", L"Button", kKana, BS_AUTOCHECKBOX, nBox + k.cx, k.cy, true},
        {"check box, the text's end under the edge", L"Button", kKana, BS_AUTOCHECKBOX, nBox + k.cx - 4, k.cy, false},
        {"radio button, half a line high", L"Button", kKana, BS_AUTORADIOBUTTON, nBox + k.cx, k.cy / 2, false},
        {"push button, its line inside the frame", L"Button", kKana, BS_PUSHBUTTON, k.cx + nFrameX, k.cy + nFrameY,
         true},
        {"push button, text over the frame", L"Button", kKana, BS_PUSHBUTTON, k.cx + nFrameX - 4, k.cy + nFrameY,
         false},
        {"push-like check box, text over the frame", L"Button", kKana, BS_AUTOCHECKBOX | BS_PUSHLIKE,
         k.cx + nFrameX - 4, k.cy + nFrameY, false},
        // Digits leave the descent blank: a button a row lower than the line still holds them.
        {"push-like check box, digits a row lower than their line", L"Button", kDigits,
         BS_AUTOCHECKBOX | BS_PUSHLIKE, m_digits.cx + nFrameX + 2, m_digits.cy + nFrameY - 1, true},
        {"group box, caption over the frame's corner", L"Button", kKana, BS_GROUPBOX, k.cx + kGroupCaptionInset, 60,
         false},
        {"group box, caption within", L"Button", kKana, BS_GROUPBOX, k.cx + 2 * kGroupCaptionInset, 60, true},
        {"picture static, no label", L"Static", kKana, SS_BITMAP, 1, 1, true},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        HWND hCtrl = Add(c.lpClass, c.lpText, c.nStyle, 10, c.cx, c.cy);
        ASSERT_NE(hCtrl, nullptr);
        const std::vector<std::string> faults = LabelFaults(m_host.Get());
        EXPECT_EQ(faults.empty(), c.bFits) << (faults.empty() ? std::string("no fault") : faults[0]);
        DestroyWindow(hCtrl);
    }
}

TEST_F(LabelMeasure, ALabelUnderOrAgainstAnotherControlOrPastTheDialogIsFound)
{
    const SIZE k = m_kana;
    const int nButton = k.cx + 2 * GetSystemMetrics(SM_CXBORDER);
    RECT rcHost;
    GetClientRect(m_host.Get(), &rcHost);
    struct PART {
        const wchar_t* lpClass;
        LONG nStyle;
        int x;
        int cx;
    };
    struct PLACED {
        const char* lpWhat;
        PART first;   // with the kana text
        PART second;  // with the kana text too, unless a picture
        bool bFits;
    };
    const PLACED kPlaced[] = {
        {"a label over the first's text", {L"Static", SS_LEFT, 10, k.cx}, {L"Static", SS_LEFT, 10 + k.cx / 2, k.cx},
         false},
        {"a label against the first's text", {L"Static", SS_LEFT, 10, k.cx}, {L"Static", SS_LEFT, 10 + k.cx, k.cx},
         false},
        {"side by side", {L"Static", SS_LEFT, 10, k.cx}, {L"Static", SS_LEFT, 10 + k.cx + kClearance, k.cx}, true},
        // A push button's frame keeps its text apart from the next button.
        {"two push buttons against each other", {L"Button", BS_PUSHBUTTON, 10, nButton},
         {L"Button", BS_PUSHBUTTON, 10 + nButton, nButton}, true},
        // A picture control without a picture or a frame shows nothing; a sunken one shows its frame.
        {"over a blank picture", {L"Static", SS_LEFT, 10, k.cx}, {L"Static", SS_BITMAP, 5, k.cx}, true},
        {"over a sunken picture", {L"Static", SS_LEFT, 10, k.cx}, {L"Static", SS_BITMAP | SS_SUNKEN, 5, k.cx}, false},
        {"past the dialog's edge", {L"Static", SS_LEFT, rcHost.right - k.cx / 2, k.cx},
         {L"Static", SS_LEFT, 10, k.cx}, false},
    };
    for (const PLACED& p : kPlaced) {
        SCOPED_TRACE(p.lpWhat);
        HWND h1 = Add(p.first.lpClass, kKana, p.first.nStyle, p.first.x, p.first.cx, k.cy + 4);
        const bool bPicture = (p.second.nStyle & SS_TYPEMASK) == SS_BITMAP;
        HWND h2 = Add(p.second.lpClass, bPicture ? L"" : kKana, p.second.nStyle, p.second.x, p.second.cx, k.cy + 4);
        const std::vector<std::string> faults = LabelFaults(m_host.Get());
        EXPECT_EQ(faults.empty(), p.bFits) << (faults.empty() ? std::string("no fault") : faults[0]);
        DestroyWindow(h1);
        DestroyWindow(h2);
    }
}

}  // namespace
