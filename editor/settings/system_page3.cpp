/*
 * Generates the rows for the stock, sound and music lists from id tables and handles the tab's
 * browse and play buttons. Position k in an id table is also element k of the matching list in the
 * record. The buttons work on the controls and not on the record, so a path or piece of music can
 * be heard before it is applied.
 */
#include "editor/settings/system_page3.h"

#include "base/ui/edit_text.h"
#include "editor/controls/music_preview.h"
#include "editor/controls/sound_preview.h"
#include "editor/settings/system_page3_rules.h"

#include <utility>

namespace {

// SysElement needs its index at compile time, so an index pack takes the place of a loop; the rows
// are added in rising K. K = 2, for example, binds check box 1329 to m_StockList[2].
template <size_t... K>
void AddStockRows(std::vector<SYSBINDING>& v, std::index_sequence<K...>)
{
    (v.push_back(SysCheck(SystemStockCheckIds[K], &SysElement<&cEdSystem::m_StockList, static_cast<int32_t>(K)>)),
     ...);
}

template <size_t... K>
void AddSoundRows(std::vector<SYSBINDING>& v, std::index_sequence<K...>)
{
    (v.push_back(SysText(SystemSoundRows[K].nEdit, &SysElement<&cEdSystem::m_SoundList, static_cast<int32_t>(K)>,
                         SYSTEM_SOUND_PATH_BYTES)),
     ...);
}

template <size_t... K>
void AddMusicRows(std::vector<SYSBINDING>& v, const std::vector<std::string>* lpMusicRows, std::index_sequence<K...>)
{
    (v.push_back(SysCombo(SystemMusicRows[K].nCombo, &SysElement<&cEdSystem::m_BgmList, static_cast<int32_t>(K)>,
                          lpMusicRows)),
     ...);
    (v.push_back(
         SysCheck(SystemMusicRows[K].nLoop, &SysElement<&cEdSystem::m_BgmLoopList, static_cast<int32_t>(K)>)),
     ...);
}

cCtrlEditText* SoundEdit(const cSystemPage& page, int32_t k)
{
    cCtrl* lpCtrl = page.BoundCtrl(SystemSoundRows[k].nEdit);
    // The type is checked before the cast, and the result is null as long as the edit is not
    // attached, so callers must test it.
    return lpCtrl && lpCtrl->m_nType == CTRL_EDITTEXT ? static_cast<cCtrlEditText*>(lpCtrl) : nullptr;
}

}  // namespace

std::vector<SYSBINDING> SystemPage3Rows(const std::vector<std::string>* lpMusicRows)
{
    std::vector<SYSBINDING> v;
    AddStockRows(v, std::make_index_sequence<SYSTEM_STOCK_COUNT>());
    AddSoundRows(v, std::make_index_sequence<SYSTEM_SOUND_LIST_COUNT>());
    AddMusicRows(v, lpMusicRows, std::make_index_sequence<SYSTEM_BGM_COUNT>());
    v.push_back(SysCombo(IDC_SYSTEM_COLOR_FORMAT, &SysMember<&cEdSystem::m_nColorFormat>, ColorFormatNames));
    v.push_back(SysValue(IDC_SYSTEM_TRANS_RED, &SysMember<&cEdSystem::m_nTransRed>, 0, 255, IDC_SYSTEM_TRANS_RED_SPIN));
    v.push_back(
        SysValue(IDC_SYSTEM_TRANS_GREEN, &SysMember<&cEdSystem::m_nTransGreen>, 0, 255, IDC_SYSTEM_TRANS_GREEN_SPIN));
    v.push_back(
        SysValue(IDC_SYSTEM_TRANS_BLUE, &SysMember<&cEdSystem::m_nTransBlue>, 0, 255, IDC_SYSTEM_TRANS_BLUE_SPIN));
    return v;
}

// The rows point at m_vMusicRows, which is filled here, before the page's window attaches them.
cSystemPage3::cSystemPage3(cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(IDD_SYSTEM_PAGE3, SystemPage3Rows(&m_vMusicRows), lpOwner, lpWndList)
{
    // The base is constructed before this member, so the rows could be given only its address; the
    // names can be filled in no earlier than here.
    MakeSystemMusicRows(m_vMusicRows, g_EdDatabase.m_vBgm);
}

SYSCTRLSTATES cSystemPage3::Rules(const SYSCTRLREAD& read) const { return SystemPage3Rules(read); }

void cSystemPage3::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    // Changes in edits and combos arrive here too; only clicks are looked up. Each lookup gives -1
    // for a button that is not its own, and the next one is then tried.
    if (nCode != BN_CLICKED) return;
    int32_t k = SystemSoundRowOfButton(nId, true);
    if (k >= 0) return BrowseSoundRow(k);
    k = SystemSoundRowOfButton(nId, false);
    if (k >= 0) return PlaySoundRow(k);
    k = SystemMusicRowOfPlay(nId);
    if (k >= 0) return PlayMusicRow(k);
}

void cSystemPage3::BrowseSoundRow(int32_t k)
{
    cCtrlEditText* lpEdit = SoundEdit(*this, k);
    if (!lpEdit) return;
    std::string strPath;
    // Cancelling leaves the edit as it was. The write is not made through Quietly, so a change
    // notification from it counts as the author's edit.
    if (ChooseSystemSound(m_hWnd, strPath)) lpEdit->SetText(strPath);
}

void cSystemPage3::PlaySoundRow(int32_t k)
{
    cCtrlEditText* lpEdit = SoundEdit(*this, k);
    if (!lpEdit) return;
    std::string strPath;
    lpEdit->GetText(strPath);
    if (!strPath.empty()) PlaySoundFile(m_hWnd, strPath);
}

// The combo's row number is passed on unchanged, so the order of the rows decides which entry
// plays.
void cSystemPage3::PlayMusicRow(int32_t k) { PlayMusicEntry(m_hWnd, CtrlValue(SystemMusicRows[k].nCombo)); }
