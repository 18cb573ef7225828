/*
 * Loads a replay file into buffer 0, and saves any valid buffer under a name picked in a dialog. A
 * successful load stores the relative path in g_PlayStage, and SaveReplayBuffer later passes the
 * path held there to ChooseReplaySaveName as the basis of the proposed name.
 */
#include "game/shell/replay_requests_win.h"

#include "base/containers.h"
#include "base/fs.h"
#include "base/log/msgbox.h"
#include "base/paths.h"
#include "base/strings.h"
#include "game/shell/file_choosers_win.h"
#include "game/stage/replay/replay.h"
#include "game/stage/start/play_stage.h"
#include "model/record/byte_stream.h"

#include <string>

namespace {

bool FileExists(const char* lpPath) { return GetFileAttributesA(lpPath) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

int32_t LoadChosenReplay(const char* lpPath)
{
    std::string path = lpPath ? lpPath : "";
    MakeRelativePathStr(path);
    // One box tells the player why: the reader leaves a refusal (a file of a newer data version)
    // to this one.
    cFileSource file(path.c_str());
    file.LeaveMessagesToCaller();
    // A file that did not open never reaches LoadFrom, so its reason is supplied here instead of
    // being asked of the reader.
    if (!file.IsOpen() || !g_aReplay[0].replay.LoadFrom(file, g_PlayStage, g_KeepStage, g_PlayData)) {
        const char* lpWhy = file.IsOpen() ? file.FailReason() : "ファイルを開けません";
        if (*lpWhy)
            ErrorBoxF("リプレイファイル %s の読み込みに失敗しました！\n%s", path.c_str(), lpWhy);
        else
            ErrorBoxF("リプレイファイル %s の読み込みに失敗しました！", path.c_str());
        return 0;
    }
    // Set after LoadFrom, which is handed g_PlayStage itself; a refused file does not get its path
    // recorded.
    g_PlayStage.m_strLoadPath = path;
    g_PlayStage.m_bRelativePath = 1;
    return 1;
}

int32_t ChooseReplaySaveName(HWND hOwner, char* lpPath, const char* lpStagePath)
{
    const std::string ext = ReplayExtension();
    const std::string proposal = ProposeReplayName(lpStagePath ? lpStagePath : "", FileExists);
    // The buffer carries the proposal into the dialog, so its old content is gone even when the
    // player cancels.
    CopyInto(lpPath, PATH_BUF, proposal.c_str());
    const std::string filter = MakeFileFilter(("ReplayFile ( *." + ext + " )").c_str(), ("*." + ext).c_str());
    return ChooseSaveFile(hOwner, lpPath, "user_data\\rpl4\\", "保存先のファイル選択", filter.c_str(), ext.c_str())
               ? 1
               : 0;
}

int32_t SaveReplayBuffer(HWND hOwner, int32_t nBuffer)
{
    // Checked before the dialog opens and before the array is indexed, so a bad number asks the
    // player nothing.
    if (!IndexChecked(nBuffer, REPLAY_BUFFERS, static_cast<int32_t>(sizeof(REPLAYBUFFER)))) return 0;
    char szPath[PATH_BUF] = "";
    if (!ChooseReplaySaveName(hOwner, szPath, g_PlayStage.m_strLoadPath.c_str())) return 0;
    REPLAYBUFFER& buffer = g_aReplay[nBuffer];
    if (!buffer.replay.SaveFile(szPath, g_PlayStage, g_KeepStage, buffer.start)) {
        ErrorBoxF("%s のセーブに失敗！", szPath);
        return 0;
    }
    return 1;
}
