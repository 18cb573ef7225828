// The Game program: WinMain, the start-up InitGame, the game thread's loop and the orderly end
// UnInitGame.
#include "base/data_folder.h"
#include "base/fs.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/log/sysinfo.h"
#include "base/paths.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/strings.h"
#include "base/thread.h"
#include "base/timer.h"
#include "base/ui/app_start.h"
#include "base/ui/hook.h"
#include "base/ui/win_platform.h"
#include "game/media/palette.h"
#include "game/media/screen.h"
#include "game/media/surface.h"
#include "game/media/video_info.h"
#include "game/play/key_config.h"
#include "game/play/option_data.h"
#include "game/play/player_input.h"
#include "game/play/std_bitmaps.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/input_device_win.h"
#include "game/shell/logic/game_data.h"
#include "game/shell/logic/screen_mode.h"
#include "game/shell/nested_loop_win.h"
#include "game/shell/scenes.h"
#include "game/shell/stage_load_win.h"
#include "game/shell/stage_requests_win.h"
#include "game/shell/test_mode.h"
#include "game/stage/draw/stage_text.h"
#include "game/stage/scene/stage_hooks.h"
#include "game/stage/start/stage_start.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "model/record/version.h"
#include "model/system/system.h"
#include "model/system/system_tables.h"
#include "model/worldmap/worldmap.h"

#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kClassName[] = "Tessaroy4";

// The data folder question, owned by the game window.
int CheckGameDataFolder(void* hWnd) { return CheckDataFolder(static_cast<HWND>(hWnd), DATA_FOLDER_QUESTION_GAME); }

// The screen-mode step: decides the mode, shows the window; false after the error box.
bool ShowGameWindow(HWND hWnd, int nCmdShow)
{
    // The depth is read from the DC of the whole screen, since the game window is still hidden and
    // the decision may depend on the desktop. Version 6.0 is Windows Vista.
    HDC hDC = GetDC(nullptr);
    const int nDesktopBpp = GetDeviceCaps(hDC, BITSPIXEL);
    ReleaseDC(nullptr, hDC);
    const SCREENMODEENV env = {g_EdSystem.m_nColorFormat == 1, nDesktopBpp, IsOSVersionAtLeast(6, 0) ? 1 : 0};
    const SCREENMODE mode = DecideScreenMode(g_SystemIni, env);
    // Both globals are stored before the error check. OpenScreen takes them from here, and
    // UnInitGame chooses its way of releasing the screen by g_bWindowed even after a failed start.
    g_bWindowed = mode.bWindowed;
    g_nScreenBpp = mode.nBpp;
    if (mode.lpError) {
        ErrorBox(mode.lpError);
        return false;
    }
    ShowWindow(hWnd, mode.nShow == SHOW_MAXIMIZED ? SW_SHOWMAXIMIZED : nCmdShow);
    return true;
}

// Opens the 640 x 480 screen as System.ini asks. Only a failed Direct3D start gets a second try,
// with DirectDraw at 32 bits; a failed DirectDraw start ends the start-up at once.
bool OpenScreen(HWND hWnd, int nCmdShow)
{
    const int bVSync = g_SystemIni.VSync != 0;
    if (DDInit(g_SystemIni.Direct3D, hWnd, 640, 480, g_nScreenBpp, bVSync, g_bWindowed, 1, 60, bVSync, g_StdSurfaces,
               g_StdBitmapTable, STD_SURFACE_COUNT))
        return true;
    if (!g_SystemIni.Direct3D) {
        ErrorLog("DDInit失敗");
        return false;
    }
    // What the failed attempt left is released before the second DDInit. The settings in memory
    // are changed as well, so that later readers of g_SystemIni see the mode really in use.
    DDUnInit();
    g_SystemIni.Direct3D = 0;
    g_nScreenBpp = 32;
    g_SystemIni.Bpp = 32;
    ShowWindow(hWnd, g_SystemIni.WindowMode ? nCmdShow : SW_SHOWMAXIMIZED);
    if (DDInit(0, hWnd, 640, 480, g_nScreenBpp, bVSync, g_bWindowed, 1, 60, bVSync, g_StdSurfaces, g_StdBitmapTable,
               STD_SURFACE_COUNT))
        return true;
    ErrorLog("DDInit失敗");
    return false;
}

// Fills the sound table's file list: the system sounds come first, then the database sounds, with
// database sound k at entry k + 16. Where the two ranges meet, the system sound wins.
void BuildSoundList()
{
    const int32_t n = g_EdDatabase.m_vSound.Count();
    // There are at least 17 entries, even with an empty database. Five database sounds give 21
    // entries, and the last one, entry 20, is database sound 4.
    const size_t nEntries = static_cast<size_t>(n + 16 > 17 ? n + 16 : 17);
    g_SoundTable.resize(nEntries, DSSOUNDDATA{});
    g_SoundList.resize(nEntries, DSSOUNDLISTDATA{});
    for (int32_t i = 0; i < static_cast<int32_t>(nEntries); i++) {
        DSSOUNDLISTDATA& e = g_SoundList[i];
        std::string path;
        if (i < SYSTEM_SOUND_LIST_COUNT) {
            path = SystemSoundPath(g_EdSystem.m_SoundList[i]);
        } else {
            path = g_EdDatabase.m_vSound[i - 16].m_strPath;
        }
        CopyInto(e.szFileName, sizeof(e.szFileName), path.c_str());
        e.nCount = 1;
        e.nVolume = 0;
        e.nFlag = 1;
    }
}

// The direct start of the stage named by FreeStage.
void StartDirectStage()
{
    char szStage[PATH_BUF];
    CopyInto(szStage, sizeof(szStage), g_SystemIni.FreeStage);
    FindNewestVersion(szStage, g_SystemIni.FreeStage, "stg4");
    // A missing file is not fatal: the name is cleared, the scene manager is left as it was, and
    // InitGame carries on without the direct start.
    if (GetFileAttributesA(szStage) == INVALID_FILE_ATTRIBUTES) {
        ReportLogAndError("「%s」の読み込みに失敗しました！", g_SystemIni.FreeStage);
        g_SystemIni.FreeStage[0] = 0;
        return;
    }
    CopyInto(g_SystemIni.FreeStage, sizeof(g_SystemIni.FreeStage), szStage);
    // Set before the stage is loaded, so that code running during the load already sees a test
    // play.
    g_bTestPlay = 1;
    if (!StartGameFromFile(g_SystemIni.FreeStage, 1)) {
        // InitGame still returns true after this failure. The posted WM_CLOSE waits in the
        // window's queue until WinMain's message loop handles it.
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
        return;
    }
    g_bChallengeCourse = 0;
    // The scene manager is put straight into the stage scene, with the title recorded as the scene
    // before it.
    g_SceneManager.m_nGameMode = GAMEMODE_FREE;
    g_SceneManager.m_bRanking = 1;
    g_SceneManager.m_nStartType = START_FREE;
    g_SceneManager.m_nScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
}

}  // namespace

// The game thread's loop: a frame on every pass while the Game is active.
unsigned __stdcall GameLoop(void*)
{
    for (;;) {
        MSG msg;
        // The queue is emptied before each frame, because every message leads back to the top of
        // the loop. Messages other than WM_QUIT are dropped, not dispatched, as this thread only
        // needs them as signals. The first call also creates the thread's message queue, which
        // WinMain waits for.
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ErrorLog("GameLoop WM_QUIT!");
                return 1;
            }
            continue;
        }
        if (ThreadShouldQuit()) {
            ErrorLog("GameLoop WM_QUIT!");
            return 1;
        }
        // While inactive the loop still looks for messages and the quit request about every
        // millisecond, without keeping a processor busy.
        if (!g_bActive) {
            Sleep(1);
            continue;
        }
        // Frame returns 0 when lost DirectDraw surfaces could not be restored. This thread then
        // only asks the window to close and ends; the clean-up is left to UnInitGame on the main
        // thread.
        if (!g_SceneManager.Frame()) {
            PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
            return 1;
        }
        TestModeAfterFrame();
    }
}

// Brings the Game up step by step, each step relying on the ones before it: data, window, screen,
// palette, fonts, sound, then the direct start. A false return at any step makes WinMain call
// UnInitGame, which therefore also has to cope with a partial start.
bool InitGame(const char* lpCmdLine, int nCmdShow)
{
    HWND hWnd = GetMainWnd();
    // Comes before the first possible failure, so that the timeEndPeriod in UnInitGame has its
    // matching call on every path.
    timeBeginPeriod(1);
    SeedRandom(timeGetTime());

    // The project files, System.ini (with the command line's stage), the players' input set-up,
    // keys and options: everything that needs neither the window nor the screen.
    if (!LoadGameData(hWnd, lpCmdLine, g_SystemIni)) return false;

    // Set before the screen opens, because the choice between flipping and copying below compares
    // the monitor's rate with it.
    g_SceneManager.m_nFps = 60;
    g_SceneManager.m_nFadeSpeed = 10;

    if (!ShowGameWindow(hWnd, nCmdShow)) return false;

    InitCommonControls();
    g_GameWnd.Init(0, nullptr, nullptr);
    g_hMainWnd = hWnd;
    SetWindowTextA(hWnd, g_EdSystem.m_strTitle.c_str());

    if (!OpenScreen(hWnd, nCmdShow)) return false;
    // Tested only after OpenScreen, which may have fallen back from Direct3D to DirectDraw.
    if (g_lpD3DData) LinkSharedSurfaces();
    ReportVideoInfo();
    ErrorLog("DDInit成功");

    if (g_lpD3DData || g_lpDDPalette) {
        if (!DDLoadPaletteFromFile(g_Palette, g_StdBitmapTable[0].szFileName, g_bWindowed)) {
            ErrorLog("DDLoadPaletteFromFile失敗");
            return false;
        }
        // g_PaletteWork is the copy that colour cycling rotates; this start-up code leaves
        // g_Palette as loaded.
        std::memcpy(g_PaletteWork, g_Palette, sizeof(g_Palette));
        // With colour format 0 the transparent colour is taken from the first bitmap's file;
        // otherwise the system data gives its red, green and blue parts.
        if (g_EdSystem.m_nColorFormat == 0) {
            if (!DDSetTransmit(g_StdBitmapTable[0].szFileName)) {
                ErrorLog("DDSetTransmit失敗");
                return false;
            }
        } else {
            DDSetTransmitColor(g_EdSystem.m_nTransRed, g_EdSystem.m_nTransGreen, g_EdSystem.m_nTransBlue);
        }
    }
    ErrorLog("1");

    // A flip waits for the monitor, so a monitor slower than the Game would hold it back. At 59 Hz
    // against 60 frames the Game copies, at 60 Hz it flips. An unknown rate counts as 0 and
    // therefore copies.
    if (!g_lpD3DData) {
        if (g_bWindowed || g_SystemIni.VSync == 0) {
            g_bPresentByCopy = 1;
        } else {
            DWORD nHz = 0;
            if (!g_lpDD || FAILED(g_lpDD->GetMonitorFrequency(&nHz))) nHz = 0;
            g_bPresentByCopy = static_cast<int32_t>(nHz) < g_SceneManager.m_nFps ? 1 : 0;
        }
    }
    ErrorLog("2");

    const int kDebugRow[] = {1};
    if (!DDLoadSurfaces(g_StdSurfaces, kDebugRow, 1)) return false;

    // An index out of range or a null table entry leaves the face name empty. It replaces the face
    // in all four font rows, which has to happen before CreateFonts reads them.
    const char* lpFace = "";
    if (g_EdSystem.m_nFont >= 0 && g_EdSystem.m_nFont < FONT_FACE_COUNT && FontFaceNames[g_EdSystem.m_nFont])
        lpFace = FontFaceNames[g_EdSystem.m_nFont];
    for (FONTLOADDATA& row : g_FontTable) CopyInto(row.szFaceName, sizeof(row.szFaceName), lpFace);
    if (!CreateFonts(g_Fonts, g_FontTable, GAME_FONT_COUNT)) return false;
    g_Fonts[1].m_bCentre = g_EdSystem.m_bEvenSpacing;
    g_Fonts[1].m_bSymbols = g_EdSystem.m_bSymbolText;
    // Takes the finished fonts as input, so it has to follow CreateFonts.
    if (!CreateDigitSurfaces(g_DigitSurfaces, g_DigitBitmapTable, DIGIT_SURFACE_COUNT, g_Fonts, g_FontTable))
        return false;
    ErrorLog("3");

    // Loads the palette file afresh and overwrites g_PaletteWork with the chosen variant, so it
    // must come after the plain copy above.
    if (!g_lpD3DData && g_nBpp == 8 && !LoadHbtPalette(g_OptionData.m_nPaletteVariant)) return false;

    if (g_OptionData.m_bBgm) g_Bgm.Init(1, g_szBgmOggNames, g_szBgmMidiNames, BGM_GAME_SLOTS);

    BuildSoundList();
    // Without a sound device the Game plays on mute: DS_Init has logged why, and every DS_
    // call then succeeds without sound.
    if (!DS_Init(hWnd, 22050, 8, 1)) ErrorLogMsg("DS_Init失敗！");
    DS_LoadSounds(&g_SoundTable, &g_SoundList, SoundVolume(g_OptionData.m_nVolume));

    ErrorLog("4");

    // Comes last, when the screen, fonts and sounds that a stage may use have been set up.
    if (g_SystemIni.FreeStage[0]) StartDirectStage();
    TestModeAfterStartUp();
    return true;
}

// Runs after a failed InitGame as well as at the normal end. Scenes, fonts and digit surfaces are
// released while the screen still exists, and the screen goes after them.
void UnInitGame()
{
    timeEndPeriod(1);
    DS_UnInit();
    g_Bgm.Release();
    g_SceneManager.DeleteScenes();
    for (cFont& font : g_Fonts) font.Release();
    for (DDSURFACEDATA& sd : g_DigitSurfaces) DDReleaseSurface(&sd);
    if (g_bWindowed) {
        DDCleanUp();
    } else {
        DDUnInit();
    }
    UnhookAll();
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    // The function pointers and hooks are bound first, before InitGame or the game thread can call
    // through them.
    BindWindowsPlatform();
    g_pfnCheckDataFolder = CheckGameDataFolder;
    BindStageLoaderWin();
    BindStageRequestsWin();
    BindNestedLoopsWin();
    g_StageHooks.lpLiveKeys = g_lpInputDevice;
    g_StageHooks.pfnDrawMenuTexts = DrawMenuTexts;
    g_pfnCycleStageColors = CycleMenuColors;
    InitTestMode();
    if (!StartLogs("Report_Game.txt", "EC_Game.txt")) return 0;
    if (TestModeErrorLog()) InitErrorLog(1, "EC_Game.txt");
    g_bFromEditor = nCmdShow == SW_SHOW ? 1 : 0;
    g_bTestPlayStart = static_cast<uint8_t>(g_bFromEditor);

    // Without the mutex the program ends before it creates a window. Once taken, the handle is
    // kept for the whole run, so every later return has to close it.
    HANDLE hMutex = TakeInstanceMutex("ゲーム");
    if (!hMutex) return 0;

    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GameWndProcEntry;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(101));
    wc.hIconSm = wc.hIcon;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kClassName;
    if (!RegisterClassExA(&wc)) {
        CloseHandle(hMutex);
        return 0;
    }
    // WS_VISIBLE is left out, so the window stays hidden until ShowGameWindow has decided the
    // screen mode.
    const DWORD nStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    g_GameWnd.SetGeometry(640, 480, 0, 0, 0, 0, nStyle, 0, 0, 0, 0, 0);
    RECT rc = {0, 0, 640, 480};
    // Grows the client area of 640 x 480 by the frame and caption. Left and top become negative,
    // hence the subtractions: with a 3-dot border, left is -3 and right is 643, which makes the
    // window 646 wide.
    AdjustWindowRect(&rc, nStyle, FALSE);
    HWND hWnd = CreateWindowA(kClassName, "", nStyle, 100, 100, rc.right - rc.left, rc.bottom - rc.top, nullptr,
                              nullptr, hInstance, nullptr);
    if (!hWnd) {
        ErrorBox("ウインドウが生成出来ません！");
        CloseHandle(hMutex);
        return 0;
    }
    // Close requests from here on reach the window's queue and are handled once the loop runs.
    g_hMainWnd = hWnd;
    g_GameWnd.CenterOnDesktop();
    g_pfnCreateScene = CreateGameScene;
    g_pfnSceneOutOfMemory = OutOfMemory;

    ErrorLog("G");
    if (g_bFromEditor) NotifyEditorStart(1);
    ErrorLog("H");

    if (!InitGame(lpCmdLine, nCmdShow)) {
        UnInitGame();
        CloseHandle(hMutex);
        return 0;
    }
    g_bGameStarted = 1;
    ErrorLog("I");

    // The surfaces made and drawn here are complete before the game thread draws with them.
    DDFinishDrawing();
    // Posting to a thread fails until it has a message queue, so the WM_APP message is repeated
    // until GameLoop's first PeekMessageA has made one. GameLoop simply discards it. From then on
    // a WM_QUIT posted to the thread can arrive.
    if (!thGame.Start(GameLoop, nullptr)) {
        ErrorBox("ゲームスレッドを開始できません！");
        DestroyWindow(hWnd);
    } else {
        while (!PostThreadMessageA(thGame.m_nThreadId, WM_APP, 0, 0)) Sleep(0);
    }
    ErrorLog("J");

    MSG msg = {};
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            // Leaves msg holding the WM_QUIT message, whose wParam becomes the program's exit code
            // below.
            if (msg.message == WM_QUIT) break;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else {
            // The frames run on the game thread; its requests come as messages, which end the wait.
            WaitMessage();
        }
    }
    UnInitGame();
    ErrorLog("UnInitGame後");
    CloseHandle(hMutex);
    ErrorLog("ReleaseMutex後");
    return static_cast<int>(msg.wParam);
}
