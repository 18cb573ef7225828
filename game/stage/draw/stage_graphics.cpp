// The surfaces of the database's character bitmaps, sword types and effects. Each picture is
// loaded into a plain surface and a companion (system memory, for the stretching blits; under
// Direct3D it draws with the plain surface's texture); character bitmaps also get the sheet
// mirrored cell by cell, with its companion.
#include "game/stage/draw/stage_graphics.h"

#include "base/log/log.h"
#include "base/strings.h"
#include "game/media/colour/setup_codes.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/scene/stage_scene.h"
#include "model/database/database.h"

#include <string>

cVector<BMPLOADDATA> g_vCharaBmpRows;
cVector<DDSURFACEDATA> g_vSwordSurfaces;
cVector<BMPLOADDATA> g_vSwordRows;
cVector<DDSURFACEDATA> g_vEffectSurfaces;
cVector<BMPLOADDATA> g_vEffectRows;

namespace {

enum { CHARA_CELL = 32, GIANT_CELLS_MAX = 16 };

void Release(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows)
{
    DDReleaseSurfaceVector(vSurfaces);
    vSurfaces.clear();
    vRows.clear();
}

// Room for n surfaces; nothing for a count of 0 or less (a database list without entries).
void Reserve(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, int32_t n)
{
    if (n <= 0) return;
    vSurfaces.reserve(static_cast<size_t>(n));
    vRows.reserve(static_cast<size_t>(n));
}

BMPLOADDATA PlainRow(const std::string& strFile, int32_t nMirrorW)
{
    BMPLOADDATA row{};
    CopyInto(row.szFileName, sizeof(row.szFileName), strFile.c_str());
    row.bColorKey = 1;
    row.nMemType = DDMEM_VIDEO;
    row.nMirrorW = nMirrorW;
    return row;
}

BMPLOADDATA CompanionRow(const std::string& strFile, int32_t nMirrorW)
{
    BMPLOADDATA row = PlainRow(strFile, nMirrorW);
    row.nMemType = DDMEM_SYSTEM;
    row.bShare = DDIsDirect3D() ? 1 : 0;
    return row;
}

void AppendSurface(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, const BMPLOADDATA& row)
{
    vSurfaces.push_back(DDSURFACEDATA{});
    vRows.push_back(row);
}

// Loads the surfaces nFirst .. nFirst + nCount - 1 from their rows, the last one first. A failure
// writes the format with lpName (the file's or the effect's name) to the error log.
void LoadFromRows(cVector<DDSURFACEDATA>& vSurfaces, const cVector<BMPLOADDATA>& vRows, int32_t nFirst,
                  int32_t nCount, const char* lpFormat, const char* const* lpNames)
{
    for (int32_t k = nCount - 1; k >= 0; k--) {
        const BMPLOADDATA& row = vRows[nFirst + k];
        const int nCode = DDCreateSurfaceFromFile(&vSurfaces[nFirst + k], row.szFileName, row.bColorKey, DDScreenBpp(),
                                                  row.nMemType, row.bShare, row.bIndexMap, row.nMirrorW,
                                                  row.nMirrorH, 0);
        if (nCode != DDLOAD_OK) ErrorLogF(lpFormat, lpNames[k]);
    }
}

// Two pictures (a, b) appended as four surfaces, the plain ones and their companions for stretched
// blits, loaded (a failure is logged with lpFailure and the rest go on), the companions drawing
// with the plain ones' textures.
void LoadPair(cVector<DDSURFACEDATA>& vSurfaces, cVector<BMPLOADDATA>& vRows, const std::string& a, int32_t nMirrorA,
              const std::string& b, int32_t nMirrorB, const char* lpFailure)
{
    const int32_t nFirst = vSurfaces.Count();
    AppendSurface(vSurfaces, vRows, PlainRow(a, nMirrorA));
    AppendSurface(vSurfaces, vRows, PlainRow(b, nMirrorB));
    AppendSurface(vSurfaces, vRows, CompanionRow(a, nMirrorA));
    AppendSurface(vSurfaces, vRows, CompanionRow(b, nMirrorB));
    const char* const lpNames[4] = {a.c_str(), b.c_str(), a.c_str(), b.c_str()};
    LoadFromRows(vSurfaces, vRows, nFirst, 4, lpFailure, lpNames);
    vSurfaces[nFirst + 2].lpShareSD = &vSurfaces[nFirst];
    vSurfaces[nFirst + 3].lpShareSD = &vSurfaces[nFirst + 1];
}

// The mirror cell width of a character bitmap: 32 dots, or the giant cell size x 32 (the size held
// to 1 .. 16 as the sprite lookup holds it).
int32_t MirrorWidth(const cEdBmp_CharaExc& bmp)
{
    if (!bmp.m_bGiant) return CHARA_CELL;
    const int32_t s = bmp.m_nGiantSize;
    return (s < 1 ? 1 : s > GIANT_CELLS_MAX ? GIANT_CELLS_MAX : s) * CHARA_CELL;
}

}  // namespace

void ReleaseStageBitmaps()
{
    Release(g_vCharaBmpSurfaces, g_vCharaBmpRows);
    Release(g_vSwordSurfaces, g_vSwordRows);
    Release(g_vEffectSurfaces, g_vEffectRows);
}

void cStageScene::LoadCharaBitmaps()
{
    Release(g_vCharaBmpSurfaces, g_vCharaBmpRows);
    const cVector<cEdBmp_CharaExc>& list = g_EdDatabase.m_vBmp_CharaExc;
    Reserve(g_vCharaBmpSurfaces, g_vCharaBmpRows, 4 * (list.Count() - 1));
    for (int32_t i = 1; i < list.Count(); i++) {
        const cEdBmp_CharaExc& bmp = list[i];
        LoadPair(g_vCharaBmpSurfaces, g_vCharaBmpRows, bmp.m_strPath, 0, bmp.m_strPath, MirrorWidth(bmp),
                 "専用bmp %s 読み込み失敗！");
    }
}

void cStageScene::LoadSwordBitmaps()
{
    Release(g_vSwordSurfaces, g_vSwordRows);
    const cVector<cEdSwordType>& list = g_EdDatabase.m_vSwordType;
    Reserve(g_vSwordSurfaces, g_vSwordRows, 4 * list.Count());
    for (int32_t i = 0; i < list.Count(); i++) {
        const cEdSwordType& sword = list[i];
        LoadPair(g_vSwordSurfaces, g_vSwordRows, sword.m_strPathL, 0, sword.m_strPathR, 0, "ソード %s 読み込み失敗！");
    }
}

void cStageScene::LoadEffectBitmaps()
{
    Release(g_vEffectSurfaces, g_vEffectRows);
    const cVector<cEdEffect>& list = g_EdDatabase.m_vEffect;
    Reserve(g_vEffectSurfaces, g_vEffectRows, 2 * list.Count() - 2);
    for (int32_t i = 1; i < list.Count(); i++) {
        const cEdEffect& effect = list[i];
        const int32_t nFirst = g_vEffectSurfaces.Count();
        BMPLOADDATA plain = PlainRow(effect.m_strPath, 0);
        plain.bOptional = 1;
        AppendSurface(g_vEffectSurfaces, g_vEffectRows, plain);
        AppendSurface(g_vEffectSurfaces, g_vEffectRows, CompanionRow(effect.m_strPath, 0));
        const char* const lpNames[2] = {effect.m_strName.c_str(), effect.m_strName.c_str()};
        LoadFromRows(g_vEffectSurfaces, g_vEffectRows, nFirst, 2, "エフェクト %s 読み込み失敗！", lpNames);
        g_vEffectSurfaces[nFirst + 1].lpShareSD = &g_vEffectSurfaces[nFirst];
    }
}
