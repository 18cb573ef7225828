/*
 * Rewrites every field of the wait record, so nothing of an earlier wait survives.
 */
#include "game/stage/scene/wait_record.h"

void cWaitRecord::Set(int32_t nKind, int32_t bKeyMode, int32_t nFrames, int32_t bNoDelay)
{
    m_nKind = nKind;
    m_bKeyMode = bKeyMode;
    m_nFrames = nFrames;
    m_nSpare = 0;
    m_nDelay = bKeyMode && nKind == WAIT_MESSAGE && !bNoDelay ? WAIT_KEY_DELAY : 0;
}
