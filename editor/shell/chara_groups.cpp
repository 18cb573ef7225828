/*
 * Works out, from stage and configuration data alone, which group boxes are pressed, which control
 * stands for each, and where and when their window shows.
 */
#include "editor/shell/chara_groups.h"

#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"

uint16_t CharaGroupBoxId(int32_t nGroup)
{
    // The control ids are counted from three bases: group 40 is IDC_CHARA_GROUP_1 + 39, group 41
    // starts again at IDC_CHARA_GROUP_41.
    if (nGroup == 0) return IDC_CHARA_GROUP_0;
    if (nGroup >= 1 && nGroup <= 40) return static_cast<uint16_t>(IDC_CHARA_GROUP_1 + nGroup - 1);
    if (nGroup >= 41 && nGroup < CHARA_GROUP_COUNT) return static_cast<uint16_t>(IDC_CHARA_GROUP_41 + nGroup - 41);
    return 0;
}

CHARAGROUPS FindUsedCharaGroups(const cEdCharaList& vLayer)
{
    CHARAGROUPS used{};
    for (const cEdChara& chara : vLayer) {
        if (!chara.m_bHasGroup) continue;
        if (chara.m_nGroup >= 0 && chara.m_nGroup < CHARA_GROUP_COUNT) used[static_cast<size_t>(chara.m_nGroup)] = 1;
    }
    return used;
}

void CharaGroupWndPos(const cEdWindowPlace& place, int32_t nEditorX, int32_t nEditorY, int32_t& x, int32_t& y)
{
    if (place.m_bStored) {
        x = place.m_nX;
        y = place.m_nY;
    } else {
        // An editor at (100, 200) gives (108, 120).
        x = nEditorX + 8;
        y = nEditorY - 80;
    }
}

bool CharaGroupWndVisible(const cStageEditState& state, const cEditConfig& config)
{
    return state.m_bStageOpen && state.m_nLayer == 1 && config.m_Place[PLACE_CHARA_GROUP].m_bShown;
}
