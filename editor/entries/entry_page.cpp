/*
 * Gives each page its own copy of the edited entry and moves it between the controls, the other
 * pages and the open edit. Leaving a page reads the controls into m_Entry and passes it on through
 * Sync; a step stores it in the edit's palette copy and loads the neighbouring entry. The pages
 * share the index and the edited pointer in g_StageEditState. Live data is written only through
 * ApplyPageEntry.
 */
#include "editor/entries/entry_page.h"

#include "base/ui/dlg_helpers.h"
#include "base/ui/prop_sheet.h"
#include "editor/shell/gdi_canvas.h"
#include "editor/shell/stage_editor_services.h"
#include "model/editor/stage_edit_state.h"

#include <commctrl.h>

template <class T>
cEntryPage<T>::cEntryPage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex)
    : cDlg(nDlgId, nullptr, WNDKIND_PAGE, lpWndList), m_nPageIndex(nPageIndex)
{
    m_vStepButton.resize(2);
    SetCtrlId(m_vStepButton[0].m_Data, IDC_ENTRY_PREV);
    SetCtrlId(m_vStepButton[1].m_Data, IDC_ENTRY_NEXT);
    m_vNumber.resize(1);
    SetCtrlId(m_vNumber[0].m_Data, IDC_ENTRY_NUMBER);
    // OpenEntryDataWnd clears this pointer and page 1 sets it when it opens the edit. A page
    // constructed while it is null keeps a default entry.
    if (const T* lpEdited = ENTRYKIND<T>::Edited(g_StageEditState)) m_Entry = *lpEdited;
}

template <class T>
void cEntryPage<T>::SetEntry(const T* lpEntry)
{
    if (lpEntry) m_Entry = *lpEntry;
}

template <class T>
void cEntryPage<T>::AttachStepping()
{
    AttachCtrls(this, m_vStepButton);
    AttachCtrls(this, m_vNumber);
    ShowEntryNumber();
}

template <class T>
void cEntryPage<T>::ShowEntryNumber()
{
    const cEntryEdit<T>* lpEdit = ENTRYWINDOW<T>::OpenEdit();
    const bool bPalette = lpEdit && lpEdit->CanStep();
    for (auto& group : m_vStepButton) group.m_Ctrl.Show(bPalette ? 1 : 0);
    m_vNumber[0].m_Ctrl.Show(bPalette ? 1 : 0);
    if (bPalette) SetEntryNoText(m_vNumber[0].m_Ctrl, ENTRYKIND<T>::Index(g_StageEditState));
}

template <class T>
void cEntryPage<T>::LeavePage()
{
    // Must come before Sync, or the other pages would receive the entry without the latest input.
    ReadControls();
    ENTRYWINDOW<T>::Sync(m_Entry, m_nPageIndex);
}

template <class T>
void cEntryPage<T>::Step(int32_t nDelta)
{
    cEntryEdit<T>* lpEdit = ENTRYWINDOW<T>::OpenEdit();
    if (!lpEdit || !lpEdit->CanStep()) return;
    // The edit stores m_Entry over the palette copy's element, so it has to hold the control
    // values first.
    ReadControls();
    if (lpEdit->Step(nDelta, &m_Entry) < 0) return;
    // The pointer still names the element just left, so it is moved on before the page reloads.
    // The other pages are not told here; they receive the entry when this page is left.
    ENTRYKIND<T>::Edited(g_StageEditState) = lpEdit->Edited();
    SetEntry(lpEdit->Edited());
    UpdateControls();
    ShowEntryNumber();
    Redraw();
    // Called last, so an override finds the new entry and its controls already in place.
    OnStepped();
}

template <class T>
bool cEntryPage<T>::OnPageCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return false;
    if (LOWORD(wParam) == IDC_ENTRY_PREV) {
        Step(-1);
        return true;
    }
    if (LOWORD(wParam) == IDC_ENTRY_NEXT) {
        Step(1);
        return true;
    }
    return false;
}

template <class T>
bool cEntryPage<T>::OnPageMessage(UINT nMsg, LPARAM lParam)
{
    if (nMsg == WM_CLOSE) {
        Close(0);
        return true;
    }
    if (nMsg == WM_NOTIFY) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_KILLACTIVE)) {
            LeavePage();
            return true;
        }
    }
    return false;
}

template <class T>
void cEntryPage<T>::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnInit(wParam, lParam);
    AttachStepping();
    UpdateControls();
    // Set last, so commands sent while the controls are being filled do not mark the page as
    // changed.
    m_bInitialized = 1;
}

template <class T>
void cEntryPage<T>::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlg::OnCommand(wParam, lParam);
    // The step runs whatever the flag says; m_bInitialized holds back only the change notice.
    if (OnPageCommand(wParam) && m_bInitialized) NotifyPageChanged(*this);
}

template <class T>
LRESULT cEntryPage<T>::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nBase = DlgProc(hWnd, nMsg, wParam, lParam);
    if (OnPageMessage(nMsg, lParam)) return 1;
    if (nMsg == WM_NOTIFY) {
        const NMHDR* lpHdr = reinterpret_cast<const NMHDR*>(lParam);
        if (lpHdr && lpHdr->code == static_cast<UINT>(PSN_SETACTIVE)) {
            // Another page may have replaced m_Entry through Sync while this one was hidden, so
            // the controls are written again on activation.
            UpdateControls();
            ShowEntryNumber();
        }
    }
    if (!nBase) return 0;
    Redraw();
    return 1;
}

void DrawChipPreview(cCtrlBitmap& pic, const std::function<void(cViewCanvas&)>& fnDraw)
{
    if (!pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    pic.m_gsDraw.FillRGB(0, 0, 0);
    {
        cGdiCanvas canvas(pic.m_gsDraw);
        fnDraw(canvas);
    }
    // The chip is drawn off screen and copied in one go, so the black fill does not flicker in the
    // window.
    BitBlt(pic.m_gsWindow.m_hDC, 0, 0, pic.m_gsDraw.m_nWidth, pic.m_gsDraw.m_nHeight, pic.m_gsDraw.m_hDC, 0, 0, SRCCOPY);
}

template <class T>
void ApplyPageEntry(cEntryEdit<T>& edit, const T& entry)
{
    // Apply takes its data from Working, so the page's entry goes there first. Without an editor
    // service the entry is still applied, but no undo step is pushed.
    edit.Working() = entry;
    edit.Apply([](int32_t nFlags) {
        if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->PushUndo(nFlags);
    });
}

template void ApplyPageEntry<cEdBlock>(cEntryEdit<cEdBlock>&, const cEdBlock&);
template void ApplyPageEntry<cEdChara>(cEntryEdit<cEdChara>&, const cEdChara&);
template void ApplyPageEntry<cEdItem>(cEntryEdit<cEdItem>&, const cEdItem&);

template class cEntryPage<cEdBlock>;
template class cEntryPage<cEdChara>;
template class cEntryPage<cEdItem>;
