#include "editor/controls/sound_preview.h"

#include "base/fs.h"
#include "base/log/msgbox.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"

#include <cstring>

int PlaySoundEntry(HWND hWnd, int32_t nValue)
{
    if (nValue <= 0 || nValue >= g_EdDatabase.m_vSound.Count()) return 0;
    return PlaySoundFile(hWnd, g_EdDatabase.m_vSound[nValue].m_strPath);
}

int PlaySoundFile(HWND hWnd, const std::string& strPath)
{
    // The device may rewrite the extension in place, so it gets a copy; a path that does not fit
    // would play another file.
    char szFile[PATH_BUF] = "";
    const bool bFits = strPath.size() < sizeof szFile;
    if (bFits) std::memcpy(szFile, strPath.c_str(), strPath.size() + 1);
    if (!bFits || !MCI_PlayFile(hWnd, &g_MciSound, 0, szFile, 0)) {
        ErrorBoxF("%s", "読み込み失敗！");
        return 0;
    }
    return 1;
}
