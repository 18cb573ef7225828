/*
 * Implements the two animation pages on a shared template that binds the sample controls to one
 * animation of the edit copy and plays its frames in a preview. The kind shown decides the ranges
 * and enabled states of the other sample controls through AnimeSampleRule. ApplyRules hands the
 * player the frames from PreviewFrames, and RedrawPreview combines the player's cell with the
 * values shown in the controls. The set page overrides the preview hooks to follow its selected
 * row, while the animation page previews its whole record. Both open the pattern dialog directly
 * on the edit copy.
 */
#include "editor/settings/db_anime_pages.h"

#include "editor/entries/entry_page.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/settings/anime_pattern_dlg.h"
#include "editor/settings/db_anime_rules.h"
#include "editor/shell/chip_draw.h"
#include "model/database/database.h"
#include "model/flow/param_layout.h"

template <class T>
cDbAnimeSamplePage<T>::cDbAnimeSamplePage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList)
    : cDbRecordPage<T>(nTab, vDb, lpOwner, lpWndList)
{
    AddCtrlGroup(this->m_vEditText).Set(IDC_DB_NAME, &this->m_Edit.m_strName, 12, 0);
    SetCtrlId(AddCtrlGroup(this->m_vButton), IDC_DB_ANIME_CHOOSE);
    m_Preview.m_Data.Set(IDC_DB_ANIME_PREVIEW, CHIP_CELL, CHIP_CELL);
}

// Called from the derived constructors, because only they know which animation inside m_Edit is
// meant. The controls keep the addresses of its fields, so it must not move afterwards.
template <class T>
void cDbAnimeSamplePage<T>::BindSample(cEdAnime& sample)
{
    m_lpSample = &sample;
    AddCtrlGroup(m_vCombo8).Set(IDC_DB_ANIME_KIND, &sample.m_nSampleKind, GraphicSheetNames, 0);
    // The limits here and for the start box are those of the character kind; ApplySampleRanges
    // replaces them once the kind is known.
    AddCtrlGroup(m_vVal16).Set(IDC_DB_ANIME_NUMBER, &sample.m_nSampleNo, int16_t(1), int16_t(119),
                               IDC_DB_ANIME_NUMBER_SPIN, int16_t(1));
    AddCtrlGroup(m_vVal16).Set(IDC_DB_ANIME_START, &sample.m_nSampleStart, int16_t(0), int16_t(19),
                               IDC_DB_ANIME_START_SPIN, int16_t(1));
}

template <class T>
void cDbAnimeSamplePage<T>::AttachPageCtrls()
{
    AttachCtrls(this, m_vCombo8);
    AttachCtrls(this, m_vVal16);
    AttachCtrl(this, m_Preview);
}

template <class T>
int32_t cDbAnimeSamplePage<T>::ShownKind()
{
    auto* lpKind = FindCtrlOrNull(m_vCombo8, IDC_DB_ANIME_KIND);
    return lpKind ? lpKind->m_Ctrl.GetCurData() : 0;
}

// Returns the number in the box's text, clamped to its current range, so a value still being typed
// already counts in the preview. An unknown id gives 0.
template <class T>
int32_t cDbAnimeSamplePage<T>::ShownValue(uint16_t nId)
{
    auto* lpBox = FindCtrlOrNull(m_vVal16, nId);
    if (!lpBox) return 0;
    cCtrlEditVal<int16_t>& box = lpBox->m_Ctrl;
    return ClampVal(box.TextToVal(), box.m_Min, box.m_Max);
}

template <class T>
void cDbAnimeSamplePage<T>::ApplySampleRanges(int32_t nKind)
{
    // The record count is taken anew on each call, so the upper limit of the number follows the
    // present size of the exclusive bitmap list.
    const ANIMESAMPLERULE rule = AnimeSampleRule(nKind, g_EdDatabase.m_vBmp_CharaExc.Count());
    auto* lpNumber = FindCtrlOrNull(m_vVal16, IDC_DB_ANIME_NUMBER);
    auto* lpStart = FindCtrlOrNull(m_vVal16, IDC_DB_ANIME_START);
    if (!lpNumber || !lpStart) return;
    cCtrlEditVal<int16_t>& number = lpNumber->m_Ctrl;
    cCtrlEditVal<int16_t>& start = lpStart->m_Ctrl;
    // A value outside the new ranges of the kind shown is brought into them at once; a value typed
    // into a box keeps its text until the box is committed.
    number.SetRangeShown(static_cast<int16_t>(rule.nNumberMin), static_cast<int16_t>(rule.nNumberMax));
    // For a kind without a start range the box keeps its previous limits and value and is merely
    // disabled.
    if (rule.bStartRanged)
        start.SetRangeShown(static_cast<int16_t>(rule.nStartMin), static_cast<int16_t>(rule.nStartMax));
    start.Enable(rule.bStartEnabled ? 1 : 0);
    EnableCtrl(this->m_vButton, IDC_DB_ANIME_CHOOSE, rule.bChooserEnabled ? 1 : 0);
}

template <class T>
void cDbAnimeSamplePage<T>::ApplyRules()
{
    cDbRecordPage<T>::ApplyRules();
    ApplySampleRanges(ShownKind());
    // The player takes a list of animations, so the previewed one is wrapped in a list of one.
    m_Player.SetAnimations(cAnimationList(1, AnimePreviewAnimation(PreviewFrames())));
    RedrawPreview(0);
}

template <class T>
void cDbAnimeSamplePage<T>::OnEditLoaded()
{
    // The boxes were written within the ranges of the kind shown before; the loaded record's kind
    // sets them, and its values are shown again inside them.
    if (!m_lpSample || m_vVal16.empty()) return;
    ApplySampleRanges(m_lpSample->m_nSampleKind);
    for (auto& group : m_vVal16) group.m_Ctrl.Update();
}

template <class T>
bool cDbAnimeSamplePage<T>::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nId != IDC_DB_ANIME_CHOOSE || nCode != BN_CLICKED) return true;
    auto* lpNumber = FindCtrl(m_vVal16, IDC_DB_ANIME_NUMBER);
    auto* lpButton = FindCtrl(this->m_vButton, IDC_DB_ANIME_CHOOSE);
    if (!lpNumber || !lpButton) return true;
    // The chooser starts from the number shown, and the box is changed only if SelectGraphic
    // reports a choice.
    int16_t nChosen = static_cast<int16_t>(ShownValue(IDC_DB_ANIME_NUMBER));
    if (SelectGraphic(&nChosen, ShownKind(), this, lpButton->m_Ctrl.m_hWnd)) lpNumber->m_Ctrl.SetVal(nChosen);
    return true;
}

template <class T>
void cDbAnimeSamplePage<T>::RedrawPreview(int32_t bStep)
{
    if (!this->m_bInitialized || !this->m_hWnd || m_vVal16.empty()) return;
    // With bStep the player advances one tick; otherwise its present cell is drawn again, so extra
    // redraws do not speed up the animation.
    const int32_t nCell = bStep ? m_Player.Step() : m_Player.GetCell();
    const int32_t nFrame =
        AnimePreviewFrame(ShownValue(IDC_DB_ANIME_START), nCell, PreviewSetRow(), PreviewFlyOffset());
    const cEdChara entry = AnimePreviewChara(ShownKind(), ShownValue(IDC_DB_ANIME_NUMBER), nFrame);
    DrawChipPreview(m_Preview.m_Ctrl, [&](cViewCanvas& canvas) { DrawCharaChip(canvas, 0, 0, entry, false); });
}

template <class T>
LRESULT cDbAnimeSamplePage<T>::OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT nResult = cDbRecordPage<T>::OnMessage(hWnd, nMsg, wParam, lParam);
    // The preview is drawn again after each message except the two that end the window, when its
    // controls are being torn down.
    if (nMsg != WM_DESTROY && nMsg != WM_NCDESTROY) Redraw();
    return nResult;
}

// The member definitions are in this source file, so the two instantiations that the pages need
// are made here.
template class cDbAnimeSamplePage<cEdAnimeSet>;
template class cDbAnimeSamplePage<cEdAnime>;

// ---- the animation-set page ----

cAnimeSetPage::cAnimeSetPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbAnimeSamplePage<cEdAnimeSet>(DB_ANIME_SET, g_EdDatabase.m_vAnimeSet, lpOwner, lpWndList)
{
    // The controls hold addresses inside the set's four animations: loading a record into the
    // edit copy must never move them.
    m_Edit.m_vAnime.resize(ANIMESET_COUNT);
    m_Edit.m_vAnime.reserve(ANIMESET_COUNT);
    // The sample controls edit this one animation; the other rows have no sample controls of their
    // own and get a sample through CopySetSample when their pattern is edited.
    BindSample(m_Edit.m_vAnime[ANIMESET_STAND]);
    m_vVal32.resize(3);
    m_vVal32[0].m_Data.Set(IDC_DB_ANIMESET_FLY, &m_Edit.m_nFlyOffset, 0, 999, IDC_DB_ANIMESET_FLY_SPIN, 1);
    m_vVal32[1].m_Data.Set(IDC_DB_ANIMESET_INVINCIBLE, &m_Edit.m_nInvincibleOffset, 0, 999,
                           IDC_DB_ANIMESET_INVINCIBLE_SPIN, 1);
    m_vVal32[2].m_Data.Set(IDC_DB_ANIMESET_BLOCK, &m_Edit.m_nBlockOffset, 0, 999, IDC_DB_ANIMESET_BLOCK_SPIN, 1);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_DB_ANIMESET_EDIT);
    // The four animations are the edit copy's own: no source to copy from, no buffer, always four.
    m_vAnimeList.resize(1);
    m_vAnimeList[0].m_Data.Set(IDC_DB_ANIMESET_LIST, nullptr, &m_Edit.m_vAnime, nullptr, 0, AnimeSetRowText, 0,
                               ANIMESET_COUNT, ANIMESET_COUNT, 0, 0, 0);
}

void cAnimeSetPage::AttachPageCtrls()
{
    cDbAnimeSamplePage<cEdAnimeSet>::AttachPageCtrls();
    AttachCtrls(this, m_vVal32);
    AttachList(this, m_vAnimeList[0]);
    // With row 0 selected from the start, the preview has frames to play and the edit button has
    // an animation to open.
    AnimeList().SetCurSel(0, false);
}

bool cAnimeSetPage::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    // Notifications of the animation list end here and do not reach the shared handler. A double
    // click does the same as the edit button.
    if (nId == IDC_DB_ANIMESET_LIST) {
        if (nCode == LBN_SELCHANGE) AnimeList().ReadSel();
        if (nCode == LBN_DBLCLK) EditPattern();
        return true;
    }
    if (nId == IDC_DB_ANIMESET_EDIT && nCode == BN_CLICKED) {
        EditPattern();
        return true;
    }
    return cDbAnimeSamplePage<cEdAnimeSet>::OnPageCommand(nId, nCode);
}

// Runs the pattern dialog on the selected row and stores the result in the set's record; without a
// selected row it does nothing.
void cAnimeSetPage::EditPattern()
{
    const int32_t nIndex = AnimeList().GetCurIndex();
    if (nIndex < 0 || nIndex >= m_Edit.m_vAnime.Count()) return;
    // The dialog previews with the sample stored in the animation it is given, so the row first
    // receives the sample of the set's first animation.
    CopySetSample(m_Edit, nIndex);
    ANIMEPATTERNOPENER opener;
    opener.bFromSetPage = 1;
    opener.nSetRow = nIndex;
    // Taken from the box as shown, so the dialog's preview uses the same offset as the page's.
    opener.nFlyOffset = PreviewFlyOffset();
    if (!RunAnimePatternDlg(this, &AnimeList(), m_Edit.m_vAnime[nIndex], opener, m_lpWndList, 0)) return;
    // The row text contains the number of frames, which the dialog may have changed.
    AnimeList().Update();
    // The pattern goes into the set now: a double click on the list is no value change, so the page's
    // common read-back does not follow it as it follows "編集".
    List().BufferToSel();
}

const cVector<cEdAnimeFrame>& cAnimeSetPage::PreviewFrames()
{
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const cVector<cEdAnimeFrame> s_vNone;
    const int32_t nIndex = m_vAnimeList.empty() ? -1 : AnimeList().GetCurIndex();
    if (nIndex < 0 || nIndex >= m_Edit.m_vAnime.Count()) return s_vNone;
    return m_Edit.m_vAnime[nIndex].m_vFrame;
}

// AnimeList() indexes slot 0, so an empty vector must be caught first. The answer -1 is no flying
// row and adds no offset.
int32_t cAnimeSetPage::PreviewSetRow() { return m_vAnimeList.empty() ? -1 : AnimeList().GetCurIndex(); }

// Clamped to the box's range of 0 to 999: a typed 1500 counts as 999 in the preview.
int32_t cAnimeSetPage::PreviewFlyOffset()
{
    auto* lpFly = FindCtrlOrNull(m_vVal32, IDC_DB_ANIMESET_FLY);
    if (!lpFly) return 0;
    cCtrlEditVal<int32_t>& box = lpFly->m_Ctrl;
    return ClampVal(box.TextToVal(), box.m_Min, box.m_Max);
}

// ---- the animation page ----

cAnimePage::cAnimePage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbAnimeSamplePage<cEdAnime>(DB_ANIME, g_EdDatabase.m_vAnime, lpOwner, lpWndList)
{
    BindSample(m_Edit);
    SetCtrlId(AddCtrlGroup(m_vButton), IDC_DB_ANIME_PATTERN);
}

bool cAnimePage::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nId == IDC_DB_ANIME_PATTERN && nCode == BN_CLICKED) {
        // Without a record row there is no animation to edit.
        if (List().GetCurIndex() < 0) return true;
        auto* lpButton = FindCtrl(m_vButton, IDC_DB_ANIME_PATTERN);
        // The default opener has set row -1, so the dialog's preview adds no flying offset and the
        // run-command mark stays enabled. On OK the frames go straight into m_Edit.
        RunAnimePatternDlg(this, lpButton ? &lpButton->m_Ctrl : nullptr, m_Edit, ANIMEPATTERNOPENER(), m_lpWndList,
                           1);
        return true;
    }
    return cDbAnimeSamplePage<cEdAnime>::OnPageCommand(nId, nCode);
}
