#include "editor/shell/editor_start.h"

#include "base/data_folder.h"
#include "base/helpers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/log/sysinfo.h"
#include "base/platform.h"
#include "base/sound/ds_device.h"
#include "base/ui/hook.h"
#include "base/ui/wnd_list.h"
#include "base/wnd_layout.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/controls/music_preview.h"
#include "editor/entries/cond_kind_classes.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/world_map_editor.h"
#include "editor/shell/busy_wnd.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/editor_globals.h"
#include "editor/shell/file_choice.h"
#include "editor/shell/game_launch.h"
#include "editor/shell/main_frame.h"
#include "editor/shell/mci_sound.h"
#include "editor/shell/palette_commands.h"
#include "editor/shell/project_layout.h"
#include "editor/shell/reopen_stage.h"
#include "editor/shell/stage_editor.h"
#include "editor/shell/stage_files.h"
#include "editor/shell/stage_load.h"
#include "editor/shell/stage_save.h"
#include "editor/shell/stage_undo.h"
#include "editor/shell/test_play.h"
#include "editor/shell/tick_pacer.h"
#include "model/database/gval_info.h"
#include "model/editor/edit_config.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/vocabulary.h"
#include "model/record/version.h"
#include "model/stage/stage_tables.h"

#include <commctrl.h>
#include <mmsystem.h>

#include <algorithm>

int32_t s_bAppActive = 0;
bool s_bStartupDone = false;
int32_t s_bRefocus = 0;
int32_t s_nFocusTarget = 0;
cWndList g_WndList;

namespace {

char s_szBgmOgg[1][PATH_BUF] = {"bgm\\Free.ogg"};
char s_szBgmMidi[1][BGM_MIDI_NAME_BUF] = {"bgm\\Free.mid"};

// The undo snapshots may use the free physical memory, and in a 32-bit process no more than the
// address space it has left.
uint64_t FreeMemoryForUndo()
{
    MEMORYSTATUSEX ms = {};
    ms.dwLength = sizeof ms;
    if (!GlobalMemoryStatusEx(&ms)) return 0;
    uint64_t n = ms.ullAvailPhys;
    if (sizeof(void*) == 4) n = std::min<uint64_t>(n, ms.ullAvailVirtual);
    return n;
}

// The busy notice of the stage files, centred on the stage editor; the stage editor takes the
// keys again once it is gone (the notice disabled it, which took its focus).
void ShowStageBusy(const char* lpMessage, const char* lpCaption)
{
    ShowBusyWindow(s_pStageEditor, &g_WndList, lpMessage, lpCaption, s_pStageEditor, 1, 1);
}

void CloseStageBusy()
{
    CloseBusyWindow();
    if (s_pStageEditor && s_pStageEditor->m_hWnd) {
        SetActiveWindow(s_pStageEditor->m_hWnd);
        SetFocus(s_pStageEditor->m_hWnd);
    }
}

// The stage files' loader and dialogs, and the test play's launch.
void BindStageFiles()
{
    g_pfnLoadStageFile = editor_shell::LoadStage;
    BindFileDialogs();
    BindPaletteCommands();
    g_TestPlayHooks.pfnLaunch = LaunchGame;
}

bool CreateMainFrame(HINSTANCE hInstance)
{
    cMainFrame& frame = g_MainFrame;
    if (!frame.Create(hInstance)) {
        OutOfMemory();
        return false;
    }
    frame.CreateStageEditor();
    frame.m_lpStageEditor->CreatePaletteWindows();
    if (frame.m_lpStageEditor->m_hWnd) SetFocus(frame.m_lpStageEditor->m_hWnd);
    return true;
}

}  // namespace

bool StartEditor(HINSTANCE hInstance)
{
    SetDataVersion(DATA_VERSION_CURRENT, 0);
    g_nModelSide = MODEL_EDITOR;
    InitScrollTable(ScrollStateTable, ScrollModeNames);
    RegisterCmdKindClasses();
    RegisterCondKindClasses();
    if (!CheckDataFolder(nullptr, DATA_FOLDER_QUESTION_EDITOR)) return false;
    CreateProjectFolders();
    g_EditorBgm.Init(1, s_szBgmOgg, s_szBgmMidi, 1);
    if (!StartMciSound()) return false;
    g_pfnFreeMemory = FreeMemoryForUndo;
    g_pfnShowBusy = ShowStageBusy;
    g_pfnCloseBusy = CloseStageBusy;
    BindStageFiles();
    if (!g_EditConfig.Load(EDIT_CONFIG_PATH)) ErrorLog("EditConfig.Load 失敗");
    // Heights the stage editor measured at the last run (none yet in a fresh configuration).
    if (g_EditConfig.m_nToolBarHeight > 0) g_nToolbarRowHeight = g_EditConfig.m_nToolBarHeight;
    if (g_EditConfig.m_nStatusBarHeight > 0) g_nStatusBarHeight = g_EditConfig.m_nStatusBarHeight;
    if (!LoadProject()) {
        ErrorBoxF("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        g_EditConfig.m_strLastStage.clear();
        g_EditConfig.Save(EDIT_CONFIG_PATH);
        return false;
    }
    ReopenLastStage(g_EditConfig.m_strLastStage.c_str());
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    if (!CreateMainFrame(hInstance)) return false;
    s_bStartupDone = true;
    return true;
}

int IdleTick()
{
    if (!s_pStageEditor) return 1;
    // A drag goes on while the mouse rests outside the view: its auto-scroll needs ticks without
    // messages, at 1/60 s.
    // So does the database window's animated preview.
    // The preview steps when its tick is due, not on every message that wakes the loop.
    static cTickPacer s_PreviewTicks;
    const cDatabaseWnd* lpDatabase = CurrentDatabaseWnd();
    const bool bDatabaseTicks = lpDatabase && lpDatabase->WantsTicks();
    // The world map editor's range drag outside its view, too.
    const cWorldMapEditor* lpWorldMap = CurrentWorldMapEditor();
    const bool bWorldMapTicks = lpWorldMap && lpWorldMap->WantsTicks();
    if (g_StageEditState.m_bDragging || bDatabaseTicks || bWorldMapTicks) {
        DWORD nWait = 1000 / 60;
        if (bDatabaseTicks) nWait = std::min<DWORD>(nWait, s_PreviewTicks.WaitMs(timeGetTime()));
        MsgWaitForMultipleObjects(0, nullptr, FALSE, nWait, QS_ALLINPUT);
    } else {
        WaitMessage();
    }
    if (s_bAppActive) {
        RECT rc;
        if (GetClientRect(GetDesktopWindow(), &rc) && rc.right - rc.left == 640 && rc.bottom - rc.top == 480) {
            // The Game has switched the display to its full screen.
            s_bAppActive = 0;
            return 1;
        }
    }
    if (s_bRefocus) {
        s_bRefocus = 0;
        if (s_nFocusTarget == 0 && s_pStageEditor && s_pStageEditor->m_hWnd) SetFocus(s_pStageEditor->m_hWnd);
        if (s_nFocusTarget == 1 && WorldMapEditorWindow()) SetFocus(WorldMapEditorWindow());
    }
    // The registered windows' ticks (a tick may close its window: walk a copy).
    const std::list<cWnd*> windows = g_WndList.m_cgWnd;
    for (cWnd* lpWnd : windows)
        if (g_WndList.HasWnd(lpWnd)) lpWnd->OnIdle();
    if (cDatabaseWnd* lpDb = CurrentDatabaseWnd())
        lpDb->RedrawPage(bDatabaseTicks && s_PreviewTicks.Due(timeGetTime()) ? 1 : 0);
    return 1;
}

void ShutdownEditor()
{
    timeEndPeriod(1);
    if (s_bStartupDone) {
        g_EditConfig.m_strLastStage = g_StageEditState.m_strStagePath;
        g_EditConfig.Save(EDIT_CONFIG_PATH);
    }
    SaveGValInfo();
    delete g_MainFrame.m_lpStageEditor;
    g_MainFrame.m_lpStageEditor = nullptr;
    DS_UnInit();
    StopMciSound();
    g_EditorBgm.Release();
    UnhookAll();
}
