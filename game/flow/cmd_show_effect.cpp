// The presentation commands that put something over the stage at a place: animation effects and
// pictures, each of which may hold the game in the pause loop while it shows.
#include "game/flow/cmd_show.h"

#include "base/log/msgbox.h"
#include "base/platform.h"
#include "base/strings.h"
#include "game/flow/cmd_stage.h"
#include "game/flow/status_operand.h"
#include "game/media/colour/setup_codes.h"
#include "game/media/screen_query.h"
#include "game/media/surface_ops.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/object/value_ops.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/scene/wait_record.h"
#include "model/database/database.h"
#include "model/flow/param_layout.h"

#include <limits>

namespace {

enum {
    SCREEN_CENTRE_X = 320,
    SCREEN_CENTRE_Y = 240,
    CELL = 32,
    FULL_SIZE = 100,

    POSITION_SCREEN_CENTRE = 0,
    POSITION_CHARA = 1,
    POSITION_PLAYER = 2,
    POSITION_SCREEN_CELL = 3,
    POSITION_STAGE_CELL = 4,
};

// The game stands still in the pause loop with the wait record as the caller set it.
void RunPauseLoop(cStageScene& scene)
{
    if (g_EndPlayHooks.pfnPauseLoop) g_EndPlayHooks.pfnPauseLoop(&scene);
}

int32_t TenthsToFrames(int64_t nTenths)
{
    const int64_t n = nTenths * FRAMES_PER_TENTH;
    if (n > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (n < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(n);
}

// The picture centre of a character in stage dots.
void PictureCentre(const cStageScene& scene, const cCharaBase& chara, double& x, double& y)
{
    x = static_cast<double>(chara.m_nScreenLeft) + (chara.m_nDrawWidth >> 1) + scene.m_ScrollX.m_dPos;
    y = static_cast<double>(chara.m_nScreenTop) + (chara.m_nDrawHeight >> 1) + scene.m_ScrollY.m_dPos;
}

// Loads the picture's bitmap as the last picture surface; false (the box shown, the line logged,
// the Game asked to close, nothing added) when it cannot be loaded.
bool LoadPictureSurface(const cEdPicture& picture, int32_t bStretched)
{
    BMPLOADDATA row{};
    CopyInto(row.szFileName, sizeof(row.szFileName), picture.m_strPath.c_str());
    row.bColorKey = 1;
    // A stretched picture is drawn by the stretching blit, which reads system memory.
    row.nMemType = bStretched ? DDMEM_SYSTEM : DDMEM_VIDEO;
    row.bShare = 0;
    g_vPictureSurfaces.push_back(DDSURFACEDATA{});
    g_vPictureRows.push_back(row);
    const int nCode = DDCreateSurfaceFromFile(&g_vPictureSurfaces.back(), row.szFileName, row.bColorKey,
                                              DDScreenBpp(), row.nMemType, 0, 0, 0, 0, 0);
    if (nCode == DDLOAD_OK) return true;
    DDReleaseSurface(&g_vPictureSurfaces.back());
    g_vPictureSurfaces.pop_back();
    g_vPictureRows.pop_back();
    ReportLogBoxF("%s 読み込み失敗！", picture.m_strPath.c_str());
    CloseMainWindow(CLOSE_POST);
    return false;
}

}  // namespace

int32_t EffectPosition(const cStageScene& scene, const cCharaBase* lpChara, int32_t nPosition, int32_t nCellX,
                       int32_t nCellY, int32_t nShiftX, int32_t nShiftY, int32_t nWidth, int32_t nHeight, double& x,
                       double& y)
{
    const double dHalfW = nWidth / 2, dHalfH = nHeight / 2;
    switch (nPosition) {
    case POSITION_CHARA:
    case POSITION_PLAYER: {
        const cCharaBase* lpAt = nPosition == POSITION_CHARA ? lpChara
                                 : scene.m_vPlayers.empty() ? nullptr
                                                            : &scene.m_vPlayers.front();
        if (!lpAt) return 0;
        PictureCentre(scene, *lpAt, x, y);
        x -= dHalfW;
        y -= dHalfH;
        return 1;
    }
    case POSITION_SCREEN_CELL:
        x = scene.m_ScrollX.m_dPos + static_cast<double>(nCellX) * CELL + nShiftX;
        y = scene.m_ScrollY.m_dPos + static_cast<double>(nCellY) * CELL + nShiftY;
        return 1;
    case POSITION_STAGE_CELL:
        x = (static_cast<double>(nCellX) + scene.m_ScrollX.m_nMargin) * CELL + nShiftX;
        y = (static_cast<double>(nCellY) + scene.m_ScrollY.m_nMargin) * CELL + nShiftY;
        return 1;
    default:  // the screen's centre; the Editor writes no other position
        x = scene.m_ScrollX.m_dPos + SCREEN_CENTRE_X - dHalfW;
        y = scene.m_ScrollY.m_dPos + SCREEN_CENTRE_Y - dHalfH;
        return 1;
    }
}

void CmdEffect(cCharaBase* lpChara, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    cStageScene& scene = *lpScene;
    const int32_t nEffect = CommandParam(cmd, PARAM_EFFECT_ENTRY);
    if (nEffect == 0) {
        scene.m_lEffects.clear();
        return;
    }
    const cVector<cEdEffect>& list = g_EdDatabase.m_vEffect;
    if (!IndexChecked(nEffect, list.Count(), sizeof(cEdEffect))) return;
    const cEdEffect& record = list[nEffect];
    const int32_t nScale = CommandParam(cmd, PARAM_EFFECT_SCALE);
    const int32_t w = MulPercent(record.m_nWidth, nScale), h = MulPercent(record.m_nHeight, nScale);
    double x = 0, y = 0;
    if (!EffectPosition(scene, lpChara, CommandParam(cmd, PARAM_EFFECT_POSITION), CommandParam(cmd, PARAM_EFFECT_X),
                        CommandParam(cmd, PARAM_EFFECT_Y), CommandParam(cmd, PARAM_EFFECT_SHIFT_X),
                        CommandParam(cmd, PARAM_EFFECT_SHIFT_Y), w, h, x, y))
        return;
    const int32_t bPause = CommandParam(cmd, PARAM_EFFECT_PAUSE) != 0 ? 1 : 0;
    scene.m_lEffects.push_back(cEffect());
    cEffect& effect = scene.m_lEffects.back();
    effect.Set(nEffect, x, y, w, h, bPause);
    if (!bPause) return;
    int64_t nTenths = 0;
    for (const cEdEffectFrame& f : record.m_vFrame) nTenths += f.m_nTime;
    scene.m_Wait.Set(WAIT_EFFECT, 0, TenthsToFrames(nTenths), 0);
    RunPauseLoop(scene);
    scene.RemoveEffect(&effect);
}

void CmdPicture(cCharaBase* lpChara, const cEdCommand& cmd)
{
    cStageScene* lpScene = StageScene();
    if (!lpScene) return;
    cStageScene& scene = *lpScene;
    const int32_t nPicture = CommandParam(cmd, PARAM_PICTURE_ENTRY);
    if (nPicture == 0) {
        scene.ClearPictures();
        return;
    }
    const cVector<cEdPicture>& list = g_EdDatabase.m_vPicture;
    if (!IndexChecked(nPicture, list.Count(), sizeof(cEdPicture))) return;
    // The surfaces and the pictures go in step: a list out of step (never so from this command)
    // gets no further picture.
    if (g_vPictureSurfaces.Count() != scene.m_lPictures.Count()) return;
    const int32_t nScale = CommandParam(cmd, PARAM_PICTURE_SCALE);
    if (!LoadPictureSurface(list[nPicture], nScale != FULL_SIZE)) return;
    const DDSURFACEDATA& surface = g_vPictureSurfaces.back();
    const int32_t w = MulPercent(surface.nWidth, nScale), h = MulPercent(surface.nHeight, nScale);
    double x = 0, y = 0;
    if (!EffectPosition(scene, lpChara, CommandParam(cmd, PARAM_PICTURE_POSITION),
                        CommandParam(cmd, PARAM_PICTURE_X), CommandParam(cmd, PARAM_PICTURE_Y),
                        CommandParam(cmd, PARAM_PICTURE_SHIFT_X), CommandParam(cmd, PARAM_PICTURE_SHIFT_Y), w, h, x,
                        y)) {
        DDReleaseSurface(&g_vPictureSurfaces.back());
        g_vPictureSurfaces.pop_back();
        g_vPictureRows.pop_back();
        return;
    }
    const int32_t nMode = CommandParam(cmd, PARAM_PICTURE_SHOW);
    const int32_t nFrames = TenthsToFrames(CommandParam(cmd, PARAM_PICTURE_TIME));
    // Only a picture that ends by a key or a time can hold the game; one shown until the stage
    // ends shows as without 一時停止.
    const int32_t bPause =
        CommandParam(cmd, PARAM_PICTURE_PAUSE) != 0 && (nMode == PICTURE_UNTIL_KEY || nMode == PICTURE_TIMED) ? 1 : 0;
    scene.m_lPictures.push_back(cPicture());
    cPicture& picture = scene.m_lPictures.back();
    picture.Set(nPicture, x, y, w, h, CommandParam(cmd, PARAM_PICTURE_FRONT) != 0 ? 1 : 0, nScale, nMode, nFrames,
                bPause);
    if (!bPause) return;
    if (nMode == PICTURE_UNTIL_KEY)
        scene.m_Wait.Set(WAIT_PICTURE, 1, 0, 0);
    else
        scene.m_Wait.Set(WAIT_PICTURE, 0, nFrames, 0);
    RunPauseLoop(scene);
    scene.RemovePicture(&picture);
}
