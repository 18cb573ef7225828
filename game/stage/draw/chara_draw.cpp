// Drawing a character or player: its picture at its screen rectangle through the drawer of its
// running character effect, the mark over it, and the death display.
#include "game/media/blit.h"
#include "game/play/scene.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/draw/effect_drawers.h"
#include "game/stage/draw/stage_graphics.h"

namespace {

// The drawer of the running effect; its end clears the effect number.
void RunDrawer(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE& src, int32_t bNoAdvance, int32_t bDraw,
               int32_t* lpEnded = nullptr)
{
    const int32_t bEnded = CharaEffectDrawer(RunningEffectKind(obj))(obj, lpScreen, &src, bNoAdvance, bDraw) != 0;
    if (bEnded) obj.m_Effect.nId = 0;
    if (lpEnded) *lpEnded = bEnded;
}

}  // namespace

void cCharaBase::RunEffectOnly(int32_t bNoAdvance)
{
    SPRITESOURCE src{};
    src.nCellSize = 1;
    RunDrawer(*this, nullptr, src, bNoAdvance, 0);
}

void cCharaBase::DrawChara(DDSURFACEDATA* lpScreen, int32_t bNoAdvance)
{
    const int32_t nCell = SelectDrawCell(bNoAdvance);
    if (m_bHiddenThisStep || m_Entry.m_bTransparent) {
        RunEffectOnly(bNoAdvance);
        return;
    }
    CalcScreenRect();
    SPRITESOURCE src{};
    const int32_t nColumn = BaseColumn(src);
    // A graphic outside its sheets draws nothing; its effect still runs.
    const int32_t bLocated = LocateSprite(src, SPRITE_DRAW_OBJECT, m_Entry.m_nGraphicKind, m_nGraphicCell, nColumn,
                                          this, nCell);
    RunDrawer(*this, lpScreen, src, bNoAdvance, bLocated);

    if (m_Entry.m_nMarkShow != MARK_SHOWN) return;
    const int32_t nMarkX = m_Entry.m_nMark / MARK_ROWS * MARK_DOTS;
    const int32_t nMarkY = m_Entry.m_nMark % MARK_ROWS * MARK_DOTS;
    if (m_Entry.m_nGiant <= 1)
        DDBltFast(lpScreen, m_nScreenLeft, m_nScreenTop, MARK_DOTS, MARK_DOTS, &g_StdSurfaces[STD_MARKS], nMarkX,
                  nMarkY, EFFECT_BLT_TRANSPARENT);
    else
        DDBlt(lpScreen, m_nScreenLeft, m_nScreenTop, m_nDrawWidth, m_nDrawHeight, &g_StdSurfaces[STD_MARKS_STRETCH],
              nMarkX, nMarkY, m_nBaseDrawWidth, m_nBaseDrawHeight, EFFECT_BLT_TRANSPARENT);
}

int32_t cCharaBase::DrawDeath(DDSURFACEDATA* lpScreen, int32_t bNoAdvance)
{
    CalcScreenRect();
    SPRITESOURCE src{};
    const int32_t nColumn = BaseColumn(src);
    const int32_t bLocated =
        LocateSprite(src, SPRITE_DRAW_OBJECT, m_Entry.m_nGraphicKind, m_nGraphicCell, nColumn, this, 0);
    if (m_nKind != 0) {
        if (m_Effect.nId == 0) return 1;
        int32_t bEnded = 0;
        RunDrawer(*this, lpScreen, src, bNoAdvance, bLocated, &bEnded);
        return bEnded;
    }
    // A player: its death effect runs out, then the display holds for one more second.
    if (m_Effect.nId != 0) {
        RunDrawer(*this, lpScreen, src, bNoAdvance, bLocated);
        return 0;
    }
    if (bNoAdvance) return 0;
    if (m_nDeathFrames < INT32_MAX) m_nDeathFrames++;
    return m_nDeathFrames > g_SceneManager.m_nFps ? 1 : 0;
}
