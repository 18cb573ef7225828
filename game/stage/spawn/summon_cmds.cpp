// The bodies of the block, character and item summons: the entry is checked, then the formation
// runs once with the objects' size, the resolved direction and speed 1.
#include "game/stage/chara/chara_base.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/spawn/fire_pattern.h"
#include "model/stage/stage_tables.h"

#include <cstdint>

namespace {

// The entry number lies inside the list; compared unsigned, so a negative number does not.
template <class LIST>
bool HasEntry(const LIST& list, int16_t nEntry)
{
    return static_cast<uint32_t>(static_cast<int32_t>(nEntry)) < static_cast<uint32_t>(list.size());
}

int32_t SizeFactor(int8_t nGiant) { return nGiant < 1 ? 1 : nGiant; }

void RunSummon(cCharaBase& owner, cCommandInstance& command, cEdShot& params, int32_t nSize)
{
    SPAWNPARAMS spawn;
    spawn.nWidth = spawn.nHeight = nSize;
    spawn.nDirection = ResolveSpawnDirection(params.m_nDir, owner);
    spawn.dSpeed = 1.0;
    spawn.nAngle = 0;
    spawn.nRange = 0;
    spawn.nCloneIndex = 0;
    owner.CalcScreenRect();
    SetCloneOffsets(spawn, params, owner.m_nFacing, 0);
    RunFirePattern(nullptr, owner, command, params, spawn);
}

}  // namespace

void SummonCharaCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params)
{
    const cEdCharaList& list = SummonCharaList(params);
    if (!HasEntry(list, params.m_nSummonEntry)) return;
    const cEdChara& entry = list[params.m_nSummonEntry];
    if (entry.m_nControl != COMPUTER_OPERATED) return;
    RunSummon(owner, command, params, SizeFactor(entry.m_nGiant) * STAGE_CELL_DOTS);
}

void SummonItemCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params)
{
    const cEdItemList& list = SummonItemList(params);
    if (!HasEntry(list, params.m_nSummonEntry)) return;
    RunSummon(owner, command, params, SizeFactor(list[params.m_nSummonEntry].m_nGiant) * STAGE_CELL_DOTS);
}

void SummonBlockCmd(cCharaBase& owner, cCommandInstance& command, cEdShot& params)
{
    if (!HasEntry(SummonBlockList(params), params.m_nSummonEntry)) return;
    if (params.m_nSummonBlockMode == BLOCK_SUMMON_TOGGLE) StageScene()->m_vToggledCells.clear();
    RunSummon(owner, command, params, STAGE_CELL_DOTS);
}
