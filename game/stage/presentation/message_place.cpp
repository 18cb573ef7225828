// Where a message goes on the screen: by its position mode, at its object, and kept inside the
// screen below the top 20 dots when it asks for it.
#include "game/stage/object/int_clamp.h"
#include "game/stage/presentation/message.h"
#include "game/stage/scene/stage_scene.h"

namespace {

// Works out a message's top-left dot on the screen for the current frame. An object or stage
// position has the scroll taken off, while a screen cell or the screen's centre does not depend on
// it. The offsets are added in every mode, and the optional clamp comes last so that it covers
// them too. The stage scene must exist when this is called.
enum {
    CELL = 32,
    TOP_KEPT_FREE = 20,  // the status line
};

}  // namespace

int32_t cMessage::Place(int32_t* lpnX, int32_t* lpnY) const
{
    cStageScene& scene = *StageScene();
    const int32_t w = m_nWidth, h = m_nHeight;
    const double dScrollX = scene.m_ScrollX.m_dPos, dScrollY = scene.m_ScrollY.m_dPos;
    int32_t x = 0, y = 0;
    switch (m_nPositionMode) {
    case MESSAGE_ABOVE_SELF:
    case MESSAGE_BELOW_SELF:
    case MESSAGE_ON_SELF:
    case MESSAGE_ABOVE_PLAYER:
    case MESSAGE_BELOW_PLAYER:
    case MESSAGE_ON_PLAYER: {
        const cCharaBase* lpObject = scene.FindObjectById(m_nObjectId);
        // The outputs stay unwritten here; on 0, Update ends a text window but merely skips
        // drawing the other kinds for that frame.
        if (!lpObject) return 0;
        const int32_t nLeft = TruncToInt32(lpObject->m_dX - dScrollX) - lpObject->m_nPicOffsetX;
        const int32_t nTop = TruncToInt32(lpObject->m_dY - dScrollY) - lpObject->m_nPicOffsetY;
        x = nLeft + (lpObject->m_nDrawWidth >> 1) - (w >> 1) + m_nOffsetX;
        // Folds the self and player modes together, as both find their object by m_nObjectId: mode
        // 5 gives (5 - 1) % 3 = 1, below.
        const int32_t nMode = (m_nPositionMode - MESSAGE_ABOVE_SELF) % 3;  // 0 above, 1 below, 2 centre
        if (nMode == 0) {
            y = nTop - h + m_nOffsetY;
        } else if (nMode == 1) {
            // The + 1 leaves one dot free under the picture; a window placed above touches it.
            y = nTop + lpObject->m_nDrawHeight + 1 + m_nOffsetY;
        } else {
            y = nTop + (lpObject->m_nDrawHeight >> 1) - (h >> 1) + m_nOffsetY;
        }
        break;
    }
    case MESSAGE_AT_SCREEN_CELL:
        x = m_nCellX * CELL + m_nOffsetX;
        y = m_nCellY * CELL + m_nOffsetY;
        break;
    case MESSAGE_AT_STAGE_CELL:
        // The margin is in blocks, so it is added before the multiplication; the sum is cut to
        // whole dots only once, after the scroll is taken off.
        x = TruncToInt32((static_cast<double>(m_nCellX) + scene.m_ScrollX.m_nMargin) * CELL + m_nOffsetX - dScrollX);
        y = TruncToInt32((static_cast<double>(m_nCellY) + scene.m_ScrollY.m_nMargin) * CELL + m_nOffsetY - dScrollY);
        break;
    default:  // the screen's centre; the Editor writes no mode above 8
        x = m_nOffsetX - (w >> 1) + STAGE_VIEW_WIDTH / 2;
        y = m_nOffsetY - (h >> 1) + STAGE_VIEW_HEIGHT / 2;
        break;
    }
    if (m_bKeepOnScreen) {
        // The left and top edges are tested first, and a window ending one dot short of the far
        // edge is also moved flush with it.
        if (x < 0)
            x = 0;
        else if (x + w >= STAGE_VIEW_WIDTH - 1)
            x = STAGE_VIEW_WIDTH - w;
        if (y < TOP_KEPT_FREE)
            y = TOP_KEPT_FREE;
        else if (y + h >= STAGE_VIEW_HEIGHT - 1)
            y = STAGE_VIEW_HEIGHT - h;
    }
    *lpnX = x;
    *lpnY = y;
    return 1;
}
