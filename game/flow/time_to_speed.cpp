#include "game/flow/flow_instance.h"

#include "game/stage/object/int_clamp.h"

#include <cmath>

void TimeToSpeed(cCommandInstance& cmd, int32_t nClone)
{
    if (!cmd.m_lpDef || !cmd.m_lpDef->m_spMove) return;
    const cEdMove& move = *cmd.m_lpDef->m_spMove;
    double dDistance = move.m_nDistance;
    if (move.m_nDistancePerClone != 0) dDistance += static_cast<double>(nClone) * move.m_nDistancePerClone;
    if (move.m_nDistanceUnit != 1) dDistance *= 16.0;
    switch (move.m_nTimeMode) {
    case 1:
        // No time: the one step the command runs covers the whole distance.
        cmd.m_dSpeed = cmd.m_nTotalTime != 0 ? dDistance / cmd.m_nTotalTime : dDistance;
        break;
    case 2:
        // No speed (or no usable one): the time stays as given.
        if (cmd.m_dSpeed != 0 && std::isfinite(cmd.m_dSpeed)) cmd.m_nTotalTime = TruncToInt32(dDistance / cmd.m_dSpeed);
        break;
    default: break;
    }
}
