// Entering a result into the ranking: the name, the lists where the result has a place, the file,
// and the ranking display that follows.
#include "game/play/chara_stock.h"
#include "game/play/option_data.h"
#include "game/play/play_data.h"
#include "game/play/scene.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// The registration modes of the options: 1 and 3 enter the options' name, 0 and 2 ask for one.
bool FixedName(int32_t nMode) { return nMode == 1 || nMode == 3; }

}  // namespace

void cStageScene::RegisterRanking()
{
    if (!g_SceneManager.m_bRanking || !m_bRankingOn || m_bRankingDone) return;
    cPlayData& data = g_PlayData;
    if (FixedName(g_OptionData.m_nRankingMode)) {
        m_strRankingName = g_OptionData.m_strName;
    } else {
        // The name entry edits m_strRankingName and answers once the player has closed it.
        m_strRankingName = data.m_strRankingName;
        SendMainRequest(MAINREQUEST_NAMEENTRY, 0, 0);
        data.m_strRankingName = m_strRankingName;
    }
    PlaySystemSE(SE_RANKING);
    for (int32_t i = 0; i < RESULT_RANKINGS; i++) {
        if (m_vResultRanks[i] == -1 || !g_EndPlayHooks.pfnInsertRank) continue;
        g_EndPlayHooks.pfnInsertRank(i, m_strRankingName.c_str(), m_vResultValues[i]);
    }
    if (g_EndPlayHooks.pfnSaveRanking) g_EndPlayHooks.pfnSaveRanking(g_SceneManager.m_nGameMode, data.m_strStageKey.c_str());
    m_bRankingDone = 1;
    if (g_EndPlayHooks.pfnWaitKeyLoop) g_EndPlayHooks.pfnWaitKeyLoop(this);
}
