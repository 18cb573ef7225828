/*
 * Gives pictures, sounds and music one shared page with a name, a path and a file chooser. A play
 * click takes the path from its box and goes to the sound or the music player, as m_nPlay says.
 * The three classes at the end supply only the tab, the record list and that mode.
 */
#include "editor/settings/db_media_pages.h"

#include "base/fs.h"
#include "base/log/msgbox.h"
#include "editor/controls/music_preview.h"
#include "editor/controls/sound_preview.h"
#include "editor/settings/db_file_choice.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"

#include <cstring>

template <class T>
cDbMediaPage<T>::cDbMediaPage(int32_t nTab, cVector<T>& vDb, cWnd* lpOwner, cWndList* lpWndList, int32_t nPlay)
    : cDbRecordPage<T>(nTab, vDb, lpOwner, lpWndList), m_nPlay(nPlay)
{
    // Names: 12 bytes, a double-byte character counting two; paths: a 260-byte buffer.
    AddCtrlGroup(this->m_vEditText).Set(IDC_DB_NAME, &this->m_Edit.m_strName, 12, 0);
    AddCtrlGroup(this->m_vEditText).Set(IDC_DB_PATH, &this->m_Edit.m_strPath, DB_PATH_BYTES, 0);
    AddCtrlGroup(this->m_vCheck).Set(IDC_DB_NAME_IS_FILE, &this->m_Edit.m_bNameIsFile);
    SetCtrlId(AddCtrlGroup(this->m_vButton), IDC_DB_BROWSE);
}

template <class T>
bool cDbMediaPage<T>::OnPageCommand(uint16_t nId, uint16_t nCode)
{
    if (nCode != BN_CLICKED) return true;
    if (nId == IDC_DB_BROWSE) {
        auto* lpPath = FindCtrl(this->m_vEditText, IDC_DB_PATH);
        if (lpPath) this->ChooseFileInto(this->m_Info.nTab, lpPath->m_Ctrl);
        return true;
    }
    // On a page with DBPLAY_NONE even a click with the play button's id does nothing.
    if (nId != IDC_DB_PLAY || m_nPlay == DBPLAY_NONE) return true;
    auto* lpPath = FindCtrl(this->m_vEditText, IDC_DB_PATH);
    if (!lpPath) return true;
    std::string strPath;
    // The path comes from the box, not from m_Edit, so what is shown is what gets played.
    lpPath->m_Ctrl.GetText(strPath);
    if (strPath.empty()) return true;
    if (m_nPlay == DBPLAY_SOUND) {
        // Whatever becomes of the sound, the command ends with true, unlike music below.
        PlaySoundFile(this->m_hWnd, strPath);
        return true;
    }
    // Music that does not play ends the command: nothing redrawn, no change notice.
    return PlayMusicFile(this->m_hWnd, strPath) != 0;
}

// The template's bodies are in this .cpp, so each record type used elsewhere must be instantiated
// here.
template class cDbMediaPage<cEdPicture>;
template class cDbMediaPage<cEdSound>;
template class cDbMediaPage<cEdBgm>;

cPicturePage::cPicturePage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbMediaPage<cEdPicture>(DB_PICTURE, g_EdDatabase.m_vPicture, lpOwner, lpWndList, DBPLAY_NONE)
{
}

cSoundPage::cSoundPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbMediaPage<cEdSound>(DB_SOUND, g_EdDatabase.m_vSound, lpOwner, lpWndList, DBPLAY_SOUND)
{
}

cBgmPage::cBgmPage(cWnd* lpOwner, cWndList* lpWndList)
    : cDbMediaPage<cEdBgm>(DB_BGM, g_EdDatabase.m_vBgm, lpOwner, lpWndList, DBPLAY_MUSIC)
{
}
