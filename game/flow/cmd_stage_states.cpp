// The values of the character states that ステータスの操作2 sets.
#include "game/flow/cmd_stage.h"
#include "model/flow/vocabulary.h"

#include <algorithm>

int32_t CharaStateValue(int32_t nItem, int32_t nRow)
{
    if (nItem < 0 || nItem >= CHARA_STATE_COUNT) return 0;
    const STATEITEM& state = CharaStateTable[nItem];
    return std::max(state.nFirst, std::min(state.nLast, state.nFirst + nRow));
}
