#include "game/shell/test_mode.h"

#include "base/fs.h"
#include "base/log/log.h"
#include "base/ui/win_platform.h"
#include "game/media/lock.h"
#include "game/media/screen.h"
#include "game/play/chara_stock.h"
#include "game/play/input_script.h"
#include "game/play/menu_cursor.h"
#include "game/play/play_data.h"
#include "game/play/scene.h"
#include "game/shell/file_choosers_win.h"
#include "game/shell/frame_step.h"
#include "game/shell/game_globals.h"
#include "game/shell/game_wnd.h"
#include "game/shell/input_device_win.h"
#include "game/shell/replay_requests_win.h"
#include "game/stage/end/end_play_hooks.h"
#include "game/stage/presentation/message.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/replay/timedemo.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/scene/state_dump.h"
#include "model/system/system.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

int s_nFrames = 0;
int s_nCount = 0;
std::string s_strAfter = "close";
bool s_bErrorLog = false;
bool s_bDone = false;
std::string s_strDump = "GameDump.bmp";
std::string s_strWait;        // the nested wait to start, or empty
std::string s_strWaitText;
bool s_bWaitStarted = false;
bool s_bCloseSent = false;    // the chosen frame of a nested loop asked for the close already
bool s_bCountNested = false;  // TS_GAME_TEST_FRAMES counts nested frames
int s_nNestedFrames = 0;      // frames presented by nested loops
std::unique_ptr<cScriptInputDevice> s_lpScript;  // TS_GAME_TEST_INPUT
FILE* s_fpHashes = nullptr;   // TS_GAME_TEST_HASHES
int32_t s_nHashedFrame = -1;  // the play frame last hashed
std::string s_strHashesPath;    // TS_GAME_TEST_HASHES, for the state file beside it
int32_t s_nStateFrame = -1;     // TS_GAME_TEST_STATE_FRAME
FILE* s_fpRequests = nullptr; // TS_GAME_TEST_REQUESTS
int32_t (*s_pfnSendRequest)(const MAINREQUEST&) = nullptr;  // the binding the requests go on to
std::mutex s_RequestsLock;
std::vector<MAINREQUEST> s_vRequests;  // the sound and music requests of the frame under way
std::string s_strTimedemo;    // TS_GAME_TIMEDEMO
cTimedemo s_Timedemo;
std::chrono::steady_clock::time_point s_TimedemoStart;
std::chrono::steady_clock::time_point s_FrameStart;  // the start of the last game frame

enum { TEST_MESSAGE_FRAMES = 60 };

void Put16(std::vector<uint8_t>& v, uint32_t n)
{
    v.push_back(static_cast<uint8_t>(n));
    v.push_back(static_cast<uint8_t>(n >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t n)
{
    Put16(v, n & 0xFFFF);
    Put16(v, n >> 16);
}

void DumpBackBuffer(const std::string& path)
{
    DDLOCKDATA lock;
    if (!DDLockSurface(&lock, &BackBuffer, g_nBpp) || lock.m_nBitCount != 32) return;
    const int w = BackBuffer.nWidth, h = BackBuffer.nHeight;
    const uint32_t nRow = static_cast<uint32_t>((w * 3 + 3) & ~3);
    std::vector<uint8_t> file;
    file.push_back('B');
    file.push_back('M');
    Put32(file, 54 + nRow * h);
    Put32(file, 0);
    Put32(file, 54);
    Put32(file, 40);
    Put32(file, static_cast<uint32_t>(w));
    Put32(file, static_cast<uint32_t>(h));
    Put16(file, 1);
    Put16(file, 24);
    for (int i = 0; i < 6; i++) Put32(file, 0);
    for (int y = h - 1; y >= 0; y--) {
        const uint8_t* p = lock.m_lpBits + static_cast<size_t>(y) * lock.m_nPitch * 4;
        for (int x = 0; x < w; x++) {
            file.push_back(p[x * 4]);
            file.push_back(p[x * 4 + 1]);
            file.push_back(p[x * 4 + 2]);
        }
        for (uint32_t i = static_cast<uint32_t>(w * 3); i < nRow; i++) file.push_back(0);
    }
    DDUnlockSurface(&lock);
    if (FILE* fp = FileOpen(path.c_str(), "wb")) {
        fwrite(file.data(), 1, file.size(), fp);
        fclose(fp);
    }
}

void WriteState(const std::string& path)
{
    // Written aside and put in place whole: a test that sees the file reads all of it.
    const std::string strState = path + ".txt", strPart = strState + ".part";
    if (FILE* fp = FileOpen(strPart.c_str(), "wb")) {
        fprintf(fp, "scene=%d\ntestplay=%d\nstage=%s\nframes=%d\n", g_SceneManager.m_nScene, g_bTestPlay,
                g_SystemIni.FreeStage, s_nCount);
        if (!s_strWait.empty() && g_lpStageScene) fprintf(fp, "waitkind=%d\n", StageScene()->m_Wait.m_nKind);
        fprintf(fp, "nested=%d\n", s_nNestedFrames);
        fprintf(fp, "starttype=%d\ngamemode=%d\n", g_SceneManager.m_nStartType, g_SceneManager.m_nGameMode);
        if (cScene* lpScene = g_SceneManager.Current())
            fprintf(fp, "state=%d\nsubstate=%d\n", lpScene->m_nState, lpScene->m_nSubState);
        if (const HISTORYENTRY* lpTop = g_MenuCursor.m_lpCurrent)
            fprintf(fp, "cursor=%d,%d\n", lpTop->nValue[CURSOR_COLUMN], lpTop->nValue[CURSOR_ROW]);
        const cPlayData& data = g_PlayData;
        fprintf(fp, "lives=%d\nmapx=%d\nmapy=%d\nstagekey=%s\nslot=%d\n", data.m_nLives, data.m_nMapX, data.m_nMapY,
                data.m_strStageKey.c_str(), data.m_nSlot);
        fprintf(fp, "worldscore=%d\ntotalscore=%d\nclear=", data.m_nWorldScore, data.m_nTotalScore);
        bool bFirst = true;
        for (int32_t i = 0; i < data.m_vClear.Count(); i++) {
            if (!data.m_vClear[i]) continue;
            fprintf(fp, bFirst ? "%d" : ",%d", i);
            bFirst = false;
        }
        fprintf(fp, "\n");
        fprintf(fp, "replay0=%lld\nreplay1=%lld\n", static_cast<long long>(g_aReplay[0].replay.FrameCount()),
                static_cast<long long>(g_aReplay[1].replay.FrameCount()));
        if (s_lpScript)
            fprintf(fp, "inputsection=%d\ninputframe=%d\ninputwaiting=%d\n", s_lpScript->Section(), s_lpScript->Frame(),
                    s_lpScript->Waiting() ? 1 : 0);
        const auto start = std::chrono::duration_cast<std::chrono::microseconds>(s_FrameStart.time_since_epoch());
        fprintf(fp, "framestart=%lld\n", static_cast<long long>(start.count()));
        fclose(fp);
        FileReplace(strPart.c_str(), strState.c_str());
    }
    // In a stage, its state as the headless tests dump it.
    if (g_SceneManager.m_nScene == SCENE_STAGE && g_lpStageScene) {
        if (FILE* fp = FileOpen((path + ".stage.txt").c_str(), "wb")) {
            const std::string text = StageStateText(*StageScene());
            fwrite(text.data(), 1, text.size(), fp);
            fclose(fp);
        }
    }
}

// The chosen frame: its dump, the state, and the close unless the Game is to run on.
void DumpFrame(bool bCloseNow)
{
    s_bDone = true;
    DumpBackBuffer(s_strDump);
    WriteState(s_strDump);
    if (bCloseNow && s_strAfter == "close") {
        s_bCloseSent = true;
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
    }
}

// The message window of the wait variants, shown while the game waits as the message command
// does it, and taken out again after the wait.
void ShowTestMessage(cStageScene& scene, bool bUntilKey)
{
    scene.m_lMessages.emplace_back();
    cMessage& message = scene.m_lMessages.back();
    message.Create(MESSAGE_TEXT, s_strWaitText.c_str(), 0, 0, 0, MESSAGE_AT_SCREEN_CENTRE, 0, 0, 0, 0, 0,
                   bUntilKey ? MESSAGE_UNTIL_KEY : MESSAGE_FOR_FRAMES, TEST_MESSAGE_FRAMES, 1, 0, 0, 0);
    scene.m_Wait.Set(WAIT_MESSAGE, bUntilKey ? 1 : 0, TEST_MESSAGE_FRAMES, 0);
    if (g_EndPlayHooks.pfnPauseLoop) g_EndPlayHooks.pfnPauseLoop(&scene);
    scene.RemoveMessage(&message);
}

// Starts the wait variant once the stage plays (game thread, between two frames).
void StartTestWait()
{
    if (s_strWait.empty() || s_bWaitStarted) return;
    if (g_SceneManager.m_nScene != SCENE_STAGE || !g_lpStageScene) return;
    cStageScene& scene = *StageScene();
    if (scene.m_nState != STAGE_PLAY) return;
    s_bWaitStarted = true;
    if (s_strWait == "extralife") {
        cPlayData& data = g_PlayData;
        if (data.m_nLives == UNLIMITED_VALUE) data.m_nLives = 1;
        data.m_nPartScore = g_EdSystem.m_n1UpScore;
        scene.m_nEndRequest = 1;
    } else {
        ShowTestMessage(scene, s_strWait == "keymessage");
    }
}

// The replay chooser as the title's replay entry opens it: a replay that loaded is played back from
// the title (the frames are counted again for a second dump).
bool OpenReplay()
{
    if (!RequestMainThread(WMU_OPENREPLAY, 0, 0, &g_bMsgDone)) return false;
    WriteState(s_strDump);
    g_SceneManager.m_nStartType = START_REPLAY;
    g_SceneManager.m_nGameMode = GAMEMODE_REPLAY;
    g_SceneManager.m_bRanking = 0;
    g_SceneManager.m_nScene = SCENE_STAGE;
    s_strAfter = "close";
    s_nCount = 0;
    s_bDone = false;
    return true;
}

// The script's k-th dump: "GameDump_k.bmp" beside the single dump (k from 1).
void ScriptDump()
{
    static int s_nScriptDumps = 0;
    std::string path = s_strDump;
    const size_t nDot = path.rfind('.');
    const std::string suffix = "_" + std::to_string(++s_nScriptDumps);
    if (nDot == std::string::npos)
        path += suffix;
    else
        path.insert(nDot, suffix);
    DumpBackBuffer(path);
    WriteState(path);
}

// One line per play frame of the stage: the play frame's number and the state's hash.
void WriteFrameHash()
{
    if (!s_fpHashes || g_SceneManager.m_nScene != SCENE_STAGE || !g_lpStageScene) return;
    const cStageScene& scene = *StageScene();
    if (scene.m_nState != STAGE_PLAY || scene.m_nPlayFrames == s_nHashedFrame) return;
    s_nHashedFrame = scene.m_nPlayFrames;
    const std::string text = StageStateText(scene);
    fprintf(s_fpHashes, "%d %016llx\n", scene.m_nPlayFrames, static_cast<unsigned long long>(StateHash(text)));
    fflush(s_fpHashes);
    if (scene.m_nPlayFrames == s_nStateFrame) {
        // The whole state of the chosen play frame, as the headless tests dump it.
        if (FILE* fp = FileOpen((s_strHashesPath + ".state").c_str(), "wb")) {
            fwrite(text.data(), 1, text.size(), fp);
            fclose(fp);
        }
    }
}

// The stage's requests pass here on their way to the main window (from the game thread, or from a
// nested loop's thread while the game thread waits for it): the sound and music ones are kept for
// the end of the frame.
int32_t SendRequestRecorded(const MAINREQUEST& request)
{
    if (request.nRequest == MAINREQUEST_PLAYSE || request.nRequest == MAINREQUEST_BGM) {
        std::lock_guard<std::mutex> lock(s_RequestsLock);
        s_vRequests.push_back(request);
    }
    return s_pfnSendRequest ? s_pfnSendRequest(request) : 0;
}

// After a frame: its sound and music requests, each as "frame request p1 p2 value" with the play
// frame the stage has reached (requests outside a stage are dropped).
void WriteFrameRequests()
{
    std::vector<MAINREQUEST> requests;
    {
        std::lock_guard<std::mutex> lock(s_RequestsLock);
        requests.swap(s_vRequests);
    }
    if (!s_fpRequests || requests.empty() || !g_lpStageScene) return;
    for (const MAINREQUEST& r : requests)
        fprintf(s_fpRequests, "%d %d %d %d %d\n", StageScene()->m_nPlayFrames, r.nRequest, r.nParam1, r.nParam2,
                r.nValue);
    fflush(s_fpRequests);
}

// The end of the timedemo's recording: its line in the report log, and the close.
void EndTimedemo()
{
    // The frames until the close arrives end here again: the replay does not start over.
    static bool s_bEnded = false;
    if (s_bEnded) return;
    s_bEnded = true;
    const double dWall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - s_TimedemoStart).count();
    ReportLog("%s", s_Timedemo.Summary(dWall).c_str());
    PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
}

}  // namespace

void InitTestMode()
{
    if (const char* lp = getenv("TS_GAME_TEST_FRAMES")) s_nFrames = atoi(lp);
    if (const char* lp = getenv("TS_GAME_TEST_DUMP")) s_strDump = lp;
    if (const char* lp = getenv("TS_GAME_TEST_AFTER")) s_strAfter = lp;
    if (const char* lp = getenv("TS_GAME_TEST_ERRORLOG")) s_bErrorLog = atoi(lp) != 0;
    if (const char* lp = getenv("TS_GAME_TEST_WAIT")) s_strWait = lp;
    if (const char* lp = getenv("TS_GAME_TEST_TEXT")) s_strWaitText = lp;
    if (const char* lp = getenv("TS_GAME_TEST_COUNT")) s_bCountNested = strcmp(lp, "nested") == 0;
    if (!s_strWait.empty()) s_bCountNested = true;
    if (const char* lp = getenv("TS_GAME_TEST_SEED")) {
        g_bFixedRecordingSeed = 1;
        g_nFixedRecordingSeed = atoi(lp);
    }
    if (const char* lp = getenv("TS_GAME_TEST_HASHES")) {
        s_fpHashes = FileOpen(lp, "wb");
        s_strHashesPath = lp;
    }
    if (const char* lp = getenv("TS_GAME_TEST_STATE_FRAME")) s_nStateFrame = atoi(lp);
    if (const char* lp = getenv("TS_GAME_TEST_REQUESTS")) {
        s_fpRequests = FileOpen(lp, "wb");
        s_pfnSendRequest = g_pfnMainRequest;
        g_pfnMainRequest = SendRequestRecorded;
    }
    if (const char* lp = getenv("TS_GAME_TEST_CHOOSE")) g_strChooserAnswer = lp;
    if (const char* lp = getenv("TS_GAME_TEST_UNPACED")) g_bUnpaced = atoi(lp) != 0;
    if (const char* lp = getenv("TS_GAME_TIMEDEMO")) {
        s_strTimedemo = lp;
        g_bUnpaced = 1;
    }
    if (const char* lp = getenv("TS_GAME_TEST_INPUT")) {
        std::vector<INPUTSCRIPTSECTION> sections;
        std::string error;
        if (ParseInputScript(lp, sections, &error)) {
            s_lpScript.reset(new cScriptInputDevice(std::move(sections)));
            g_lpInputDevice = s_lpScript.get();
            g_StageHooks.lpLiveKeys = s_lpScript.get();
        } else {
            ReportLog("TS_GAME_TEST_INPUT: %s", error.c_str());
        }
    }
}

bool TestModeErrorLog() { return s_bErrorLog; }

void TestModeFrameStart() { s_FrameStart = std::chrono::steady_clock::now(); }

void TestModeBeforePresent()
{
    if (s_lpScript && s_lpScript->KeyHeld(INPUTKEY_DUMP)) ScriptDump();
    // The wait variants count the nested loop's frames only.
    if (s_nFrames <= 0 || s_bDone || s_bCountNested) return;
    if (++s_nCount < s_nFrames) return;
    DumpFrame(false);
}

void TestModeBeforeNestedPresent()
{
    s_nNestedFrames++;
    if (s_nFrames <= 0 || s_bDone || !s_bCountNested) return;
    if (++s_nCount < s_nFrames) return;
    // The game thread waits for this loop: the close goes to the main window from here.
    DumpFrame(true);
}

void TestModeAfterStartUp()
{
    if (s_strTimedemo.empty()) return;
    // Straight into the playback of the replay, measured.
    if (!LoadChosenReplay(s_strTimedemo.c_str())) {
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
        return;
    }
    g_SceneManager.m_nStartType = START_REPLAY;
    g_SceneManager.m_nGameMode = GAMEMODE_REPLAY;
    g_SceneManager.m_bRanking = 0;
    g_SceneManager.m_nScene = SCENE_STAGE;
    g_SceneManager.m_nPrevScene = SCENE_TITLE;
    g_lpTimedemo = &s_Timedemo;
    g_pfnTimedemoEnd = EndTimedemo;
    s_TimedemoStart = std::chrono::steady_clock::now();
}

void TestModeAfterFrame()
{
    WriteFrameHash();
    if (s_pfnSendRequest) WriteFrameRequests();
    static bool s_bAsked = false;
    if (s_lpScript) {
        if (s_lpScript->KeyHeld(INPUTKEY_CLOSE)) PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
        const cScene* lpScene = g_SceneManager.Current();
        s_lpScript->NextFrame(g_SceneManager.m_nScene, lpScene ? lpScene->m_nState : -1);
    }
    if (s_nFrames > 0) StartTestWait();
    if (s_bDone && s_strAfter == "sounds") {
        for (int i = 0; i < 20; i++) RequestMainThread(WMU_PLAYSE, 0, 0, nullptr);
        return;
    }
    if (s_bDone && s_strAfter == "watch") {
        WriteState(s_strDump);
        return;
    }
    if (!s_bDone || s_bAsked || s_bCloseSent) return;
    s_bAsked = true;
    if (s_strAfter == "openstage") {
        RequestMainThread(WMU_OPENSTAGE, 0, 0, &g_bMsgDone);
    } else if (s_strAfter == "openreplay") {
        if (OpenReplay()) s_bAsked = false;
    } else if (s_strAfter != "run") {
        PostMessageA(GetMainWnd(), WM_CLOSE, 0, 0);
    }
}
