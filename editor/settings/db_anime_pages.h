// The animation pages of the database window: "基本アニメセット" (the four basic animations of a
// character with its frame offsets) and "アニメ" (free-standing animations). Both show a sample
// graphic chosen with "サンプル", "の" and "コマ（開始位置）" and play the animation in a 32 x 32
// preview at 60 ticks a second; the frames are edited in the pattern dialog.
#pragma once
#include "base/sound/anim_player.h"
#include "editor/settings/db_record_page.h"
#include "editor/shell/editor_ids.h"
#include "model/database/anime.h"

// What both pages share: the sample controls bound to one animation of the edit copy, the sample
// rule, "一覧" and the animated preview.
template <class T>
class cDbAnimeSamplePage : public cDbRecordPage<T> {
public:
    cAnimPlayer m_Player;                      // plays the previewed animation
    cVector<cCtrlCombo8Group> m_vCombo8;       // 1254
    cVector<cCtrlEditVal16Group> m_vVal16;     // 1036, 1038
    cCtrlBitmapGroup m_Preview;                // 1070

    cDbAnimeSamplePage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList);

    // The preview: one player tick with bStep, then the sample at the player's cell.
    void RedrawPreview(int32_t bStep) override;
    bool AnimatesPreview() const override { return true; }
    // Draws the current cell again; the player stays where it is.
    void Redraw() override { RedrawPreview(0); }
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

protected:
    // The sample controls bound to the fields of the animation (a part of m_Edit).
    void BindSample(cEdAnime& sample);
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    // The sample rule on the kind shown, then the player given the previewed frames.
    void ApplyRules() override;
    void OnEditLoaded() override;

    // The frames the preview plays.
    virtual const cVector<cEdAnimeFrame>& PreviewFrames() = 0;
    // The row of the set's animation list and the flying offset shown (-1 and 0 without a set).
    virtual int32_t PreviewSetRow() { return -1; }
    virtual int32_t PreviewFlyOffset() { return 0; }

    int32_t ShownKind();
    int32_t ShownValue(uint16_t nId);

private:
    cEdAnime* m_lpSample = nullptr;
    // The number and start frame ranges (a box shows its value inside a changed range at once),
    // the start frame box and "一覧" enabled by the kind.
    void ApplySampleRanges(int32_t nKind);
};

class cAnimeSetPage : public cDbAnimeSamplePage<cEdAnimeSet> {
public:
    cVector<cCtrlListGroup<cEdAnime>> m_vAnimeList;  // 1160
    cVector<cCtrlEditVal32Group> m_vVal32;           // 1201, 1199, 1263

    cAnimeSetPage(cWnd* lpOwner, cWndList* lpWndList);

    cCtrlList<cEdAnime>& AnimeList() { return m_vAnimeList[0].m_Ctrl; }

protected:
    void AttachPageCtrls() override;
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    const cVector<cEdAnimeFrame>& PreviewFrames() override;
    int32_t PreviewSetRow() override;
    int32_t PreviewFlyOffset() override;

private:
    // "編集" on the selected animation.
    void EditPattern();
};

class cAnimePage : public cDbAnimeSamplePage<cEdAnime> {
public:
    cAnimePage(cWnd* lpOwner, cWndList* lpWndList);

protected:
    bool OnPageCommand(uint16_t nId, uint16_t nCode) override;
    const cVector<cEdAnimeFrame>& PreviewFrames() override { return m_Edit.m_vFrame; }
};
