#include "game/shell/frame_step.h"

#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/timer.h"
#include "base/ui/win_platform.h"
#include "game/media/blit.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/surface.h"
#include "game/play/frame_stats.h"
#include "game/play/key_config.h"
#include "game/play/player_input.h"
#include "game/play/scene.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/input_device_win.h"
#include "game/shell/scene_surfaces.h"
#include "game/shell/test_mode.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/presentation/message.h"
#include "game/stage/presentation/picture.h"
#include "game/stage/start/play_stage.h"

#include <cstdio>

namespace {

// Every record of a run-time surface list after a loss; false at the first failure.
template <class LIST>
bool RestoreRecords(LIST& list)
{
    for (DDSURFACEDATA& sd : list)
        if (!DDRestoreRecord(&sd)) return false;
    return true;
}

// The 8-bit blend table of the current palette variant.
uint8_t s_abyBlendTable[256 * 256];

bool LoadBlendTable(const char* lpPath)
{
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    const bool bOk = fread(s_abyBlendTable, 1, sizeof(s_abyBlendTable), fp) == sizeof(s_abyBlendTable);
    fclose(fp);
    return bOk;
}

}  // namespace

int32_t g_bUnpaced = 0;

// Holds a frame that comes sooner than the frame rate allows, also when the present waits for the
// screen (a screen faster than 60 Hz, or a present that does not wait at all, would otherwise run
// the Game too fast). The thread sleeps while more than a millisecond remains (the clock runs at
// 1 ms) and only yields during the last one, so that waiting costs no processor time.
void WaitFrame()
{
    if (g_bUnpaced || (!g_lpD3DData && !g_lpDD)) return;
    const uint32_t nFps = static_cast<uint32_t>(g_SceneManager.m_nFps < 0 ? 0 : g_SceneManager.m_nFps);
    while (!IsFrameDue(nFps)) {
        const uint32_t nLeft = FrameDueIn(nFps);
        Sleep(nLeft > 1 ? nLeft - 1 : 0);
    }
}

void PresentFrame()
{
    if (g_lpD3DData) {
        if (!DDFlip()) SendMessageA(GetMainWnd(), WMU_RESETDEVICE, 0, 0);
        return;
    }
    if (!g_lpDD || !PrimarySD.lpDDSD || !PrimarySD.lpDDSD->lpSurface || !BackBuffer.lpDDSD ||
        !BackBuffer.lpDDSD->lpSurface)
        return;
    // A stage set to more than 60 frames per second presents without waiting for the screen, and so
    // does an unpaced run.
    const bool bFastStage = (g_SceneManager.m_lpStage && g_PlayStage.m_nFrameRate > 60) || g_bUnpaced;
    IDirectDrawSurface7* lpPrimary = PrimarySD.lpDDSD->lpSurface;
    IDirectDrawSurface7* lpBack = BackBuffer.lpDDSD->lpSurface;
    if (g_bWindowed) {
        if (!bFastStage) g_lpDD->WaitForVerticalBlank(DDWAITVB_BLOCKBEGIN, nullptr);
        lpPrimary->Blt(&g_rcClient, lpBack, nullptr, DDBLT_WAIT, nullptr);
    } else if (g_bPresentByCopy || bFastStage) {
        DDBltFast(&PrimarySD, 0, 0, 640, 480, &BackBuffer, 0, 0, 0);
    } else {
        lpPrimary->Flip(nullptr, DDFLIP_WAIT);
    }
}

bool RestoreLostSurfaces()
{
    if (g_lpD3DData || !PrimarySD.lpDDSD || !PrimarySD.lpDDSD->lpSurface) return true;
    if (PrimarySD.lpDDSD->lpSurface->IsLost() != DDERR_SURFACELOST) return true;
    if (!DDRestore()) return false;
    // The stage's lists and the scenes' work surfaces; the message windows draw their texts again
    // when they are next shown.
    if (!RestoreRecords(g_vCharaBmpSurfaces) || !RestoreRecords(g_vEffectSurfaces) ||
        !RestoreRecords(g_vSwordSurfaces) || !RestoreRecords(g_vPictureSurfaces) || !RestoreRecords(g_vSceneSurfaces) ||
        !RestoreRecords(g_lMessageSurfaces))
        return false;
    RestoreDigitSurfaces(g_DigitSurfaces, DIGIT_SURFACE_COUNT, g_Fonts);
    return true;
}

void PollInput() { PollInput(g_vPlayerInput[0]); }

void PollInput(cPlayerInput& input)
{
    if (g_KeyConfig.bUse) {
        input.PollConfigured(*g_lpInputDevice, g_KeyConfig, 1, 60);
    } else {
        input.PollDefault(*g_lpInputDevice, g_KeyConfig, 0, INPUT_FROM_PAD | INPUT_FROM_KEYBOARD, 60);
    }
}

bool LoadHbtPalette(int32_t nVariant)
{
    if (g_lpD3DData || !g_lpDD || g_nBpp != 8) return true;
    char szPath[PATH_BUF];
    std::snprintf(szPath, sizeof(szPath), "bmp\\hbt\\hbt%02d.dat", nVariant);
    if (!LoadBlendTable(szPath)) {
        ErrorBoxF("%s の読み込みに失敗！", szPath);
        return false;
    }
    DDPALENTRY work[DDPAL_COUNT];
    if (!DDLoadPaletteFromFile(work, g_StdBitmapTable[0].szFileName, g_bWindowed)) {
        ErrorLog("DDLoadPaletteFromFile失敗");
        return false;
    }
    if (nVariant >= 0 && nVariant <= 11) {
        DDRotatePalette(work, 16, 207, 16 * nVariant, 0, work);
    } else if (nVariant >= 12 && nVariant <= 23) {
        const int nFrom = 16 * (nVariant - 11);
        DDPALENTRY group[16];
        for (int i = 0; i < 16; i++) group[i] = work[nFrom + i];
        for (int i = 16; i <= 207; i++) work[i] = group[(i - 16) % 16];
    }
    for (int i = 0; i < DDPAL_COUNT; i++) g_PaletteWork[i] = work[i];
    DDApplyPalette(g_PaletteWork, 0, 255);
    return true;
}

void CycleMenuColors()
{
    if (g_lpD3DData) {
        CycleColorTable(g_ColorCycle);
    } else if (g_lpDD && g_nBpp == 8) {
        if (!CountPaletteCycle(g_ColorCycle)) return;
        for (int nFirst = 208; nFirst < 240; nFirst += 4)
            DDRotatePalette(g_PaletteWork, nFirst, nFirst + 3, 1, 0, g_PaletteWork);
        DDApplyPalette(g_PaletteWork, 208, 32);
    }
}

void DrawFrameRate(int nFps, uint32_t nWorkMs)
{
    if (!g_SystemIni.ShowFps) return;
    AddWorkTime(g_WorkTime, static_cast<int32_t>(nWorkMs));
    char szText[32];
    std::snprintf(szText, sizeof(szText), kFpsFormat, nFps, g_WorkTime.nAverage);
    cFont& font = g_Fonts[1];
    int nWidth = 0, nHeight = 0;
    font.MeasureText(szText, &nWidth, &nHeight);
    font.DrawTextInBox(&BackBuffer, FpsTextLeft(nWidth, font.m_nFrameThick), FPS_TEXT_Y, 0, 0, szText, 0);
}

int cSceneManager::Frame()
{
    WaitFrame();
    TestModeFrameStart();
    InitTimer();
    if (!g_lpD3DData && !RestoreLostSurfaces()) return 0;
    PollInput();
    StepScene();
    const int nFps = GetFps();
    const uint32_t nWork = GetElapsedTime();
    DrawFrameRate(nFps, nWork);
    TestModeBeforePresent();
    PresentFrame();
    return 1;
}
