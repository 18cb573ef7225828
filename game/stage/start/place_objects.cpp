// Placing the characters and items of the stage's layers: each is built in the scene's list, put on
// its cell and moved by its offsets; one that ends up outside the stage is taken out again at once
// and uses no id.
#include "game/stage/chara/chara.h"
#include "game/stage/item/item.h"
#include "game/stage/scene/stage_scene.h"
#include "model/stage/stage_tables.h"

#include <iterator>

namespace {

// The centre of a stage cell in map dots (the border added).
double CellCentre(int32_t nCell, int32_t nMargin)
{
    return (static_cast<double>(nCell) + nMargin) * STAGE_CELL_DOTS + 16;
}

}  // namespace

void cStageScene::PlaceCharas(cList<cChara>& list, int32_t nColumn, int32_t nRow, int32_t* lpNextId, cEdChara& entry,
                              const cItem* lpCarried)
{
    const double dPlaceX = CellCentre(nColumn, m_ScrollX.m_nMargin);
    const double dPlaceY = CellCentre(nRow, m_ScrollY.m_nMargin);
    const int32_t nCopies = entry.m_nClones < 0 ? 0 : entry.m_nClones;
    for (int32_t i = 0; i <= nCopies; i++) {
        // Built where it stays, so that the links made by its set-up (player 1's list of the
        // characters that target it) name the character in the list.
        list.emplace_back();
        const cList<cChara>::iterator it = std::prev(list.end());
        cChara& chara = *it;
        chara.Setup(*lpNextId, entry, lpCarried, dPlaceX, dPlaceY, static_cast<int16_t>(i));
        chara.SetBlockPos(nColumn, nRow);
        MoveBox(chara, entry.GetOffsetX(i, entry.m_bFaceRight), entry.GetOffsetY(i, entry.m_bFaceRight));
        // Placed objects must lie inside the stage itself, not only inside the map.
        if (!chara.IsInStage(cObject::INSIDE_STAGE_AREA)) {
            EraseChara(list, it);
            continue;
        }
        chara.OnMovedX();
        chara.OnMovedY();
        chara.CalcScreenRect();
        ++*lpNextId;
    }
}

void cStageScene::PlaceItems(cList<cItem>& list, int32_t nColumn, int32_t nRow, int32_t* lpNextId, cEdItem& entry)
{
    list.emplace_back();
    cItem& item = list.back();
    item.Setup(*lpNextId, entry, 0);
    item.SetBlockPos(nColumn, nRow);
    MoveBox(item, entry.m_nOffsetX, entry.m_nOffsetY);
    if (!item.IsInStage(cObject::INSIDE_STAGE_AREA)) {
        list.pop_back();
        return;
    }
    item.ClampX(2);
    item.ClampY(2);
    item.CalcScreenRect();
    ++*lpNextId;
}
