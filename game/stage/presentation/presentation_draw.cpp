// The stage scene's effects and pictures: drawn in list order in their places of the frame, an
// ended one leaving its list (a picture with its surface), and the removal of one entry by its
// owner after the wait it paused the game for.
#include "game/media/surface_ops.h"
#include "game/stage/draw/entry_list_draw.h"
#include "game/stage/scene/stage_scene.h"

#include <iterator>

namespace {

// Releases picture surface nIndex and takes it and its row out; the later ones move down by one.
void ErasePictureSurface(int32_t nIndex)
{
    if (nIndex < 0 || nIndex >= g_vPictureSurfaces.Count()) return;
    DDReleaseSurface(&g_vPictureSurfaces[nIndex]);
    g_vPictureSurfaces.Erase(static_cast<uint32_t>(nIndex));
    g_vPictureRows.Erase(static_cast<uint32_t>(nIndex));
}

}  // namespace

void cStageScene::DrawEffects(int32_t bFrozen)
{
    DrawEntryList(
        m_lEffects, m_bNestedDraw, [bFrozen](cEffect& e, int32_t) { return e.Draw(&BackBuffer, bFrozen); },
        [](cEffect& e) -> int32_t& { return e.m_bEnded; },
        [](cList<cEffect>& list, cList<cEffect>::iterator it) { return list.erase(it); });
}

void cStageScene::DrawPictures(int32_t bFront, int32_t bFrozen)
{
    DrawEntryList(
        m_lPictures, m_bNestedDraw,
        [bFront, bFrozen](cPicture& p, int32_t nIndex) {
            return p.m_bInFront == bFront ? p.Draw(&BackBuffer, nIndex, bFrozen) : 0;
        },
        [](cPicture& p) -> int32_t& { return p.m_bEnded; },
        [](cList<cPicture>& list, cList<cPicture>::iterator it) {
            ErasePictureSurface(static_cast<int32_t>(std::distance(list.begin(), it)));
            return list.erase(it);
        });
}

int32_t cStageScene::RemoveEffect(const cEffect* lpEffect)
{
    for (cList<cEffect>::iterator it = m_lEffects.begin(); it != m_lEffects.end(); ++it) {
        if (&*it != lpEffect) continue;
        m_lEffects.erase(it);
        return 1;
    }
    return 0;
}

int32_t cStageScene::RemovePicture(const cPicture* lpPicture)
{
    int32_t nIndex = 0;
    for (cList<cPicture>::iterator it = m_lPictures.begin(); it != m_lPictures.end(); ++it, ++nIndex) {
        if (&*it != lpPicture) continue;
        ErasePictureSurface(nIndex);
        m_lPictures.erase(it);
        return 1;
    }
    return 0;
}

void cStageScene::ClearPictures()
{
    m_lPictures.clear();
    DDReleaseSurfaceVector(g_vPictureSurfaces);
    g_vPictureSurfaces.clear();
    g_vPictureRows.clear();
}
