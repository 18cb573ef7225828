// The icon of the item a stage character carries, blinking over its head: hidden for the first
// 63 drawn frames, then shown for 33 frames of every 96.
#include "game/stage/chara/chara.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/object/int_clamp.h"

namespace {

enum {
    ICON_FIRST_SHOWN = 64,  // the counter value of the first frame shown
    ICON_PERIOD = 96,       // the counter value of the last frame shown; it starts over after it
};

}  // namespace

void cChara::DrawCarriedItemIcon(DDSURFACEDATA* lpScreen)
{
    if (!m_CarriedItem.m_bCarried || !m_bOnScreen || m_Entry.m_bTransparent || m_CarriedItem.m_Entry.m_bTransparent)
        return;
    m_nIconCounter++;
    if (m_nIconCounter < ICON_FIRST_SHOWN) return;
    const cEdItem& item = m_CarriedItem.m_Entry;
    const int32_t x =
        ClampToInt32(static_cast<int64_t>(m_nScreenLeft) + (m_nDrawWidth >> 1) - (m_CarriedItem.m_nDrawWidth >> 2));
    const int32_t y = ClampToInt32(static_cast<int64_t>(m_nScreenTop) - (m_CarriedItem.m_nDrawHeight >> 1));
    DrawGraphicIcon(lpScreen, x, y, item.m_nGraphicKind, item.m_nGraphic, item.m_nFrame);
    if (m_nIconCounter >= ICON_PERIOD) m_nIconCounter = 0;
}
