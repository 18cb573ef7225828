/*
 * Sends preview requests through one replaceable player pointer, which starts out at an adapter
 * over g_EditorBgm. PlayMusicEntry turns a database position into a path for PlayMusicFile, which
 * loads the file and then starts it; StopMusicPreview reaches the same player.
 */
#include "editor/controls/music_preview.h"

#include "base/log/msgbox.h"
#include "base/sound/bgm.h"
#include "editor/commands/media_rules.h"
#include "model/database/database.h"

cBgm g_EditorBgm;

namespace {

// The Editor's own player.
class cEditorMusicPlayer : public cMusicPlayer {
public:
    int SetFile(int nSlot, const char* lpPath) override { return g_EditorBgm.SetFile(nSlot, lpPath); }
    int Play(int nChannel, int nSlot, int bLoop, int nStopMode, int bForce) override
    {
        return g_EditorBgm.Play(nChannel, nSlot, bLoop, nStopMode, bForce);
    }
    void Stop() override { g_EditorBgm.Stop(); }
};

cEditorMusicPlayer s_EditorPlayer;
// Never null, and not owned: a player put in place must stay alive until it is replaced.
cMusicPlayer* s_lpPlayer = &s_EditorPlayer;

}  // namespace

cMusicPlayer& MusicPreviewPlayer() { return *s_lpPlayer; }

cMusicPlayer* SetMusicPreviewPlayer(cMusicPlayer* lpPlayer)
{
    // Reporting the built-in player as null lets a caller hand the result back later to restore
    // the earlier state.
    cMusicPlayer* lpPrev = s_lpPlayer == &s_EditorPlayer ? nullptr : s_lpPlayer;
    s_lpPlayer = lpPlayer ? lpPlayer : &s_EditorPlayer;
    return lpPrev;
}

int PlayMusicEntry(HWND hWnd, int32_t nValue)
{
    // Has to come before the indexing below, which relies on the value being in range.
    if (!MusicPreviewPlays(nValue, g_EdDatabase.m_vBgm.Count())) return 0;
    return PlayMusicFile(hWnd, g_EdDatabase.m_vBgm[nValue].m_strPath);
}

int PlayMusicFile(HWND hWnd, const std::string& strPath)
{
    cMusicPlayer& player = MusicPreviewPlayer();
    // The order matters: Play starts what SetFile put in slot 0, and is skipped when SetFile
    // fails.
    if (!player.SetFile(0, strPath.c_str()) || !player.Play(0, 0, 1, 0, 1)) {
        MsgBox(hWnd, "読み込み失敗！", "エラー", BOX_OK | BOX_ICONERROR);
        return 0;
    }
    return 1;
}

void StopMusicPreview() { MusicPreviewPlayer().Stop(); }
