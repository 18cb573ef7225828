// The pattern dialog (dialog 221, "アニメパターン"): the frame list of one animation with the cell,
// display time and run-command mark of the current frame, and a still preview of the animation's
// sample graphic at that cell. The animation page and the animation-set page open it; the
// animation's frames change only on "OK".
#pragma once
#include "base/containers.h"
#include "base/ui/ctrl_groups.h"
#include "base/ui/dlg_of.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/shell/editor_ids.h"
#include "model/database/anime.h"

// What the opener tells the dialog: whether it is the animation-set page (the database window's
// tab 0, which disables the run-command mark), the row of that page's animation list and the
// value of its "飛行時のコマのズレ" box (the preview adds it on the flying rows). The animation page
// opens the dialog with the defaults.
struct ANIMEPATTERNOPENER {
    int32_t bFromSetPage = 0;
    int32_t nSetRow = -1;
    int32_t nFlyOffset = 0;
};

class cAnimePatternDlg : public cDlgOf<cAnimePatternDlg> {
public:
    // The animation and opener of the next dialog built; the opener sets them beforehand.
    static cEdAnime* s_lpAnime;
    static ANIMEPATTERNOPENER s_Opener;

    cVector<cEdAnimeFrame> m_vWork;  // the frames the list edits until "OK"
    cEdAnimeFrame m_Frame;           // the current frame as the controls show it
    cVector<cCtrlListGroup<cEdAnimeFrame>> m_vList;  // 1206
    cVector<cCtrlEditVal32Group> m_vEditVal;         // 1202 (1203), 1204 (1205)
    cVector<cCtrlCheck32Group> m_vCheck;             // 1201
    cCtrlBitmapGroup m_Preview;                      // 1070

    // Placed on the owner control (centred with bCenter, else at its top-left corner). An empty
    // frame list of the animation receives one default frame here, whatever the dialog ends with.
    cAnimePatternDlg(uint16_t nResourceId, cWnd* lpOwner, int32_t nKind, cWndList* lpWndList, cCtrl* lpOwnerCtrl,
                     int32_t bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    // The still preview: the sample graphic at its start frame plus the cell in 1202 (plus the
    // flying offset on a flying row of the set page).
    void Redraw() override;

    cEdAnime* Anime() const { return m_lpAnime; }
    const ANIMEPATTERNOPENER& Opener() const { return m_Opener; }

private:
    cEdAnime* m_lpAnime = nullptr;
    ANIMEPATTERNOPENER m_Opener;
    bool m_bWriting = false;  // while the controls are written: their notifications store nothing

    cCtrlList<cEdAnimeFrame>& FrameList() { return m_vList[0].m_Ctrl; }
    // The controls other than the list show the current frame again.
    void RefreshFrameControls();
    // The controls other than the list read into the current frame, which goes into the list.
    void StoreFrameControls();
};

// Runs the pattern dialog over the animation for an opener: built on the owner page beside the
// placement control, run modally (with bDisableOthers the registered windows that were enabled
// are disabled meanwhile, and only they enabled again), deleted. 1 after "OK", else 0 (also when the object cannot be made).
int32_t RunAnimePatternDlg(cWnd* lpOwner, cCtrl* lpPlaceCtrl, cEdAnime& anime, const ANIMEPATTERNOPENER& opener,
                           cWndList* lpWndList, int32_t bDisableOthers);
