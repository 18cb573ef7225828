// The end of a play, cleared, lost or out of time: the totals, and what the result is worth in
// the ranking.
#include "game/play/chara_stock.h"
#include "game/play/play_data.h"
#include "game/play/play_rules.h"
#include "game/play/scene.h"
#include "game/play/start_flags.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

namespace {

// Whether ranking list nKind takes results: the game mode enables the kind and so does the stage.
bool KindRanked(int32_t nKind)
{
    const int32_t nMode = g_SceneManager.m_nGameMode;
    if (nMode < 0 || nMode >= GAMEMODE_RULES || !g_PlayRules.aabRankingKind[nMode][nKind]) return false;
    const cVector<int32_t>& stage = g_PlayStage.m_vRanking;
    return nKind < stage.Count() && stage[nKind] != 0;
}

}  // namespace

void cStageScene::EndPlay()
{
    AddStageTotals();
    m_bRankingDone = 0;
    m_bRankingOn = 0;
    m_vResultRanks.assign(RESULT_RANKINGS, -1);
    // A test play always shows its values; a game only for a result that can enter its ranking,
    // which a part followed by another is not.
    if (!g_bTestPlay && (!g_SceneManager.m_bRanking || !IsLastPart(m_nNextStage))) return;
    const cPlayData& data = g_PlayData;
    m_vResultValues = {data.m_nWorldScore, data.m_nRestTime, data.m_nClearTime, data.m_nRestHP, data.m_nRestSP};
    // A play started by the Editor never enters the player's ranking.
    if (g_bFromEditor) return;
    for (int32_t i = 0; i < RESULT_RANKINGS; i++) {
        if (!KindRanked(i) || !g_EndPlayHooks.pfnFindRank) continue;
        m_vResultRanks[i] = g_EndPlayHooks.pfnFindRank(i, m_vResultValues[i]);
        if (m_vResultRanks[i] != -1) m_bRankingOn = 1;
    }
}
