// A character summoned by a command: a working copy of the entry takes the command's group and
// facing (and no score when the command says so); the character and its "分身数" copies stand as a
// placed character would on a 32 x 32 cell whose top-left is the summon point, each moved by its
// copy offset. A copy outside the stage, or one that stands in a solid block or a block character,
// is taken out again at once and uses no id; the others join their group and may live for a time.
#include "game/stage/chara/chara.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"

#include <iterator>

namespace {

enum { HALF_CELL = 16 };

// As cChara::SetBlockPos, on the cell whose top-left is (dLeft, dTop) in map dots.
void PutCharaOnCellAt(cChara& chara, double dLeft, double dTop)
{
    chara.m_dX = dLeft + chara.m_nBasePicOffsetX + 0.5;
    chara.m_dY = dTop + chara.m_nBasePicOffsetY;
    chara.AdjustPositionForScale(chara.m_Entry.m_nGiant, 1);
    chara.OnMovedX();
    chara.OnMovedY();
}

}  // namespace

int32_t cStageScene::SummonLifeSteps(int16_t nTenths)
{
    return ClampToInt32(static_cast<int64_t>(nTenths) * g_PlayStage.m_nSubSteps * 6);
}

void cStageScene::SummonChara(cList<cChara>& list, double x, double y, int32_t nGroup, int32_t nFacing,
                              const cEdShot& params, const cEdChara& entry, int32_t* lpNextId)
{
    cEdChara working = entry;
    working.m_nForce = static_cast<int8_t>(nGroup);
    working.m_bFaceRight = static_cast<int8_t>(nFacing);
    if (params.m_bZeroScore) working.m_nScore = 0;

    const double dPlaceX = x + HALF_CELL;
    const double dPlaceY = y + HALF_CELL;
    const int32_t nCopies = working.m_nClones < 0 ? 0 : working.m_nClones;
    for (int32_t i = 0; i <= nCopies; i++) {
        // Built where it stays, so that the links made by its set-up name the character in the list.
        list.emplace_back();
        const cList<cChara>::iterator it = std::prev(list.end());
        cChara& chara = *it;
        chara.Setup(*lpNextId, working, nullptr, dPlaceX, dPlaceY, static_cast<int16_t>(i));
        PutCharaOnCellAt(chara, dPlaceX - HALF_CELL, dPlaceY - HALF_CELL);
        MoveBox(chara, working.GetOffsetX(i, nFacing), working.GetOffsetY(i, nFacing));
        // A summoned object must lie inside the stage itself, not only inside the map.
        if (!chara.IsInStage(cObject::INSIDE_STAGE_AREA)) {
            EraseChara(list, it);
            continue;
        }
        chara.OnMovedX();
        chara.OnMovedY();
        chara.CalcScreenRect();
        if (HitsBlock(chara)) {
            EraseChara(list, it);
            continue;
        }
        if (params.m_bRange) chara.m_nLifeSteps = SummonLifeSteps(params.m_nRange);
        m_vCharaGroups[chara.m_nGroup].push_back(&chara);
        ++*lpNextId;
    }
}
