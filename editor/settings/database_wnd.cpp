/*
 * Builds the database property sheet from a table of page makers and passes work on to its pages.
 * Saving gathers the pages' working copies into the database before the files are written. The
 * idle tick asks WantsTicks and RedrawPage, and both go to the page of the current tab. A single
 * file-level pointer holds the open window, and closing it stops the music preview and informs the
 * stage editor.
 */
#include "editor/settings/database_wnd.h"

#include "base/helpers.h"
#include "base/log/msgbox.h"
#include "base/ui/wnd_list.h"
#include "editor/controls/music_preview.h"
#include "editor/settings/db_anime_pages.h"
#include "editor/settings/db_chara_sp_page.h"
#include "editor/settings/db_effect_page.h"
#include "editor/settings/db_kind_effect_pages.h"
#include "editor/settings/db_media_pages.h"
#include "editor/settings/db_sword_page.h"
#include "editor/shell/settings_sheet.h"
#include "editor/shell/stage_editor_services.h"
#include "model/database/database.h"

#include <new>

namespace {

cDatabaseWnd* s_lpDatabaseWnd = nullptr;

// Gives the maker of each page class the same function type, returning cDbPage*, so that one table
// can hold them.
template <class PAGE>
constexpr auto MakeDbPage = &MakeSheetPage<cDbPage, PAGE>;

using DBPAGEMAKER = cDbPage* (*)(cWnd*, cWndList*);

// One slot per tab; a null slot is a tab without a page yet.
const DBPAGEMAKER kPageMakers[DBTAB_COUNT] = {
    MakeDbPage<cAnimeSetPage>,  // 0 "基本アニメセット"
    MakeDbPage<cAnimePage>,     // 1 "アニメ"
    MakeDbPage<cBmpCharaExcPage>,  // 2 "キャラの専用bmp"
    MakeDbPage<cSwordTypePage>,  // 3 "ソードタイプ"
    MakeDbPage<cEffectPage>,  // 4 "エフェクト"
    MakeDbPage<cCharaEffectPage>,  // 5 "キャラエフェクト"
    MakeDbPage<cScrEffectPage>,  // 6 "画面エフェクト"
    MakeDbPage<cPicturePage>, // 7 "ピクチャー"
    MakeDbPage<cSoundPage>,   // 8 "効果音"
    MakeDbPage<cBgmPage>,     // 9 "BGM"
};

}  // namespace

cDatabaseWnd::cDatabaseWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cDatabaseWnd** lplpOwner)
    : cPropSheet(nMode, lpOwner, lpWndList)
{
    m_lpRegistryKey = this;
    if (lpWndList && lplpOwner) lpWndList->AddSheet(this, lplpOwner);
}

cDatabaseWnd::~cDatabaseWnd()
{
    // The window goes first, while the page objects behind its tabs still exist.
    Destroy();
    for (cDbPage*& lpPage : m_alpPage) SafeDelete(lpPage);
}

bool cDatabaseWnd::CreatePages()
{
    // The sheet is created only if the pages could be made; otherwise the second call is skipped
    // and the result is false.
    return MakeSheetPages(*this, m_alpPage, kPageMakers) && CreateTitled("データベース");
}

// WriteBack must run before SaveAll, since the files are written from the database lists and not
// from the pages.
bool cDatabaseWnd::Apply()
{
    // A page never shown has no window; its working copy still equals its list.
    for (cDbPage* lpPage : m_alpPage)
        if (lpPage && lpPage->m_hWnd) lpPage->WriteBack();
    return g_EdDatabase.SaveAll() != 0;
}

cDbPage* cDatabaseWnd::StartPage() const
{
    return m_vPages.empty() ? nullptr : static_cast<cDbPage*>(m_vPages[0]);
}

cDbPage* cDatabaseWnd::CurrentPage() const
{
    // The selection is checked against the attached pages, so an index such as -1 gives null;
    // RedrawPage and WantsTicks both rely on that.
    const int32_t nCur = GetCurSel();
    if (nCur < 0 || nCur >= m_vPages.Count()) return nullptr;
    return static_cast<cDbPage*>(m_vPages[nCur]);
}

void cDatabaseWnd::RedrawPage(int32_t bStep)
{
    if (cDbPage* lpPage = CurrentPage()) lpPage->RedrawPreview(bStep);
}

bool cDatabaseWnd::WantsTicks() const
{
    const cDbPage* lpPage = CurrentPage();
    return lpPage && lpPage->AnimatesPreview();
}

cDatabaseWnd* CurrentDatabaseWnd() { return s_lpDatabaseWnd; }

void OpenDatabaseWnd(cWnd* lpStageEditor, cWndList* lpWndList)
{
    OpenSettingsSheet(s_lpDatabaseWnd, lpStageEditor, lpWndList);
}

void OnDatabaseWndClosed()
{
    StopMusicPreview();
    // The stage editor may already be gone, so its services are looked up at this moment and not
    // kept.
    if (cStageEditorServices* lpEditor = StageEditorServices()) lpEditor->OnDatabaseChanged();
}
