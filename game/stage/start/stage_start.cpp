#include "game/stage/start/stage_start.h"

#include "base/paths.h"
#include "base/strings.h"
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"

#include <cstring>
#include <string>

namespace {

// The stage file of the last game started from a file, relative to the project folder.
std::string s_strStartedStageFile;

}  // namespace

int32_t StartGameFromFile(const char* lpPath, int32_t bNewest, int32_t bChosen)
{
    // A path that does not fit is refused rather than cut to the name of another file.
    if (!lpPath || std::strlen(lpPath) >= PATH_BUF) return 0;
    char szPath[PATH_BUF];
    CopyInto(szPath, sizeof(szPath), lpPath);
    g_PlayData.ResetPlayData();
    if (!LoadStage(szPath, bNewest, &g_KeepStage, bChosen)) return 0;
    s_strStartedStageFile = g_PlayStage.m_strLoadPath;
    g_PlayData.m_nStage = 1;
    g_PlayData.m_nPart = 1;
    if (g_bTestPlay || g_PlayRules.abInfiniteLives[GAMEMODE_FREE]) {
        g_PlayData.m_nEntryLives = g_PlayData.m_nLives = UNLIMITED_VALUE;
    } else {
        g_PlayData.m_nEntryLives = g_PlayRules.anLives[GAMEMODE_FREE];
        g_PlayData.m_nLives = g_PlayRules.anLives[GAMEMODE_FREE] - 1;
    }
    if (!MakeRelativePath(szPath)) return 0;
    g_PlayData.SetStageFile(szPath);
    return 1;
}

int32_t RestartGameFromFile()
{
    if (s_strStartedStageFile.empty()) return 0;
    const std::string path = s_strStartedStageFile;
    return StartGameFromFile(path.c_str(), 0);
}
