// The set-up of one attempt at the loaded stage: the objects of the last attempt go, the settings
// that play may have changed come back from the keep stage, the random generator is seeded, the
// carried-over status and the music are applied, the two scroll axes and the block map are laid
// out, player 1 is built and the characters and items are placed, the counters of the attempt
// start again, the flows of "ステージ開始前" run and the first activity update is made. Every
// start, death, retry and replay restart runs it.
#include "base/containers.h"
#include "base/log/log.h"
#include "base/log/msgbox.h"
#include "base/platform.h"
#include "base/random.h"
#include "base/timer.h"
#include "game/flow/trigger.h"
#include "game/media/palette.h"
#include "game/media/screen_query.h"
#include "game/play/chara_stock.h"
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/play/start_flags.h"
#include "game/play/std_bitmaps.h"
#include "game/stage/block/block_chara_index.h"
#include "game/stage/block/block_map.h"
#include "game/stage/chara/kill_chara.h"
#include "game/stage/draw/stage_graphics.h"
#include "game/stage/replay/replay.h"
#include "game/stage/replay/replay_keys.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "game/stage/start/stage_load.h"
#include "model/stage/stage_tables.h"
#include "model/system/system.h"

#include <algorithm>
#include <iterator>
#include <new>

namespace {

enum {
    BORDER_CELLS = 10,  // the empty border around the stage on every side
    PLACED_CHARA = 1,   // the type of a placed character that is not the player
    TIME_LIMIT_OFF = 999,
};

// ---- the objects of the last attempt ----

void ClearObjects(cStageScene& s)
{
    // The shots go first: they may be aimed at the characters.
    s.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    s.m_lShots.clear();
    s.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
    cBlockCharaIndex::BeforeClear(s.m_lCharas);
    s.m_lCharas.clear();
    s.m_lItems.clear();
}

// ---- seed, carried-over status, music ----

void SeedAttempt(cStageScene& s)
{
    if (g_SceneManager.m_nStartType == START_REPLAY) {
        // Playback from the first frame, with the seed the replay was recorded with.
        cReplay& replay = g_aReplay[0].replay;
        replay.Rewind();
        s.m_nRandomSeed = replay.m_nSeed;
    } else if (g_EdSystem.m_bReplaySave) {
        // A new recording: the last one becomes the one before, and the new one starts from the
        // play data as it is now, with the clock as its seed.
        REPLAYBUFFER& last = g_aReplay[0];
        REPLAYBUFFER& before = g_aReplay[1];
        before.start = last.start;
        last.start = g_PlayData;
        before.replay.Assign(last.replay);
        before.replay.Rewind();
        last.replay.Clear();
        if (g_bFixedRecordingSeed)
            s.m_nRandomSeed = g_nFixedRecordingSeed;
        else if (g_Platform.pfnGetTime)
            s.m_nRandomSeed = static_cast<int32_t>(g_Platform.pfnGetTime());
        last.replay.m_nSeed = s.m_nRandomSeed;
    }
    SeedRandom(static_cast<uint32_t>(s.m_nRandomSeed));
}

// Replay playback starts every attempt from the replay file again: its stage, its recording and
// the play data it started with (the work stage keeps its path). A file that cannot be read any
// more closes the Game; the attempt goes on with what is in memory.
void ReloadReplay()
{
    const std::string path = g_PlayStage.m_strLoadPath;
    if (!g_aReplay[0].replay.LoadFile(path.c_str(), g_PlayStage, g_KeepStage, g_PlayData)) CloseMainWindow(CLOSE_POST);
}

void ApplyStock()
{
    cEdStage& stage = g_PlayStage;
    const int32_t nEntry = stage.FindPlayerEntry();
    if (!stage.m_bStockLoad || nEntry < 0) return;
    g_PlayData.ApplyCarryOver(0, stage.m_vChara[nEntry], stage.m_nTimeLimit, stage.m_nBgm);
}

// A fresh start asks for the stage's music unless the same piece goes on playing (or the stage
// keeps none: 0 then stops it); a restart only when another piece plays.
void StartMusic(int32_t bFreshStart)
{
    const int32_t nBgm = g_PlayStage.m_nBgm;
    bool bMusic;
    if (bFreshStart)
        bMusic = !g_PlayStage.m_bBgmKeep || g_PlayData.m_nBgm != nBgm || nBgm == 0;
    else
        bMusic = g_PlayData.m_nBgm != nBgm;
    if (bMusic) RequestBgm(nBgm, g_PlayStage.m_bBgmLoop);
}

// ---- scroll axes and block map ----

void LayOutAxis(cScroll& axis, int32_t nAxis, int32_t nCells, int32_t nView)
{
    axis.m_nAxis = nAxis;
    axis.m_nView = nView;
    axis.m_nMargin = BORDER_CELLS;
    axis.m_nExtent = (nCells + 2 * BORDER_CELLS) * STAGE_CELL_DOTS;
    axis.m_nCells = nCells + 2 * BORDER_CELLS;
    axis.m_nBaseMin = BORDER_CELLS * STAGE_CELL_DOTS;
    axis.m_nBaseMax = (nCells + BORDER_CELLS) * STAGE_CELL_DOTS;
    if (axis.m_nBaseMax < 0) axis.m_nBaseMax = 0;
}

void LayOutAxes(cStageScene& s)
{
    const cEdStage& stage = g_PlayStage;
    // Horizontal: a block-map row is the smallest power of two longer than the stage with its
    // borders.
    cScroll& x = s.m_ScrollX;
    LayOutAxis(x, 0, stage.m_nWidth, STAGE_VIEW_WIDTH);
    x.m_nStride = 1;
    x.m_nShift = 0;
    while (x.m_nStride <= stage.m_nWidth + 2 * BORDER_CELLS - 1 && x.m_nShift < 30) {
        x.m_nStride <<= 1;
        x.m_nShift++;
    }
    x.SetAutoScroll(stage.m_nScrollModeX != 0, stage.m_nAutoScrollX);
    x.SetLimits(stage.m_nLimitLeft, stage.m_nLimitRight, stage.m_bLimitLeft, stage.m_bLimitRight);

    cScroll& y = s.m_ScrollY;
    LayOutAxis(y, 1, stage.m_nHeight, STAGE_VIEW_HEIGHT);
    y.m_nStride = y.m_nCells;
    y.m_nShift = 0;
    y.SetAutoScroll(stage.m_nScrollModeY != 0, stage.m_nAutoScrollY);
    y.SetLimits(stage.m_nLimitTop, stage.m_nLimitBottom, stage.m_bLimitTop, stage.m_bLimitBottom);
}

// A block entry's inheritance flags, set aside while the entry is copied and given back after.
class cFlagsAside {
public:
    explicit cFlagsAside(cEdBlock& block) : m_Block(block) { m_Flags.swap(block.m_bbInherit); }
    ~cFlagsAside() { m_Flags.swap(m_Block.m_bbInherit); }
    cFlagsAside(const cFlagsAside&) = delete;
    cFlagsAside& operator=(const cFlagsAside&) = delete;

private:
    cEdBlock& m_Block;
    cInheritFlags m_Flags;
};

// Every cell empty (nothing solid in it), then each placed block copied into its cell. The cells
// carry no inheritance flags: the stage was inherited when it was loaded, and without them the
// map of a 512 x 512 stage stays under 100 MB even when every cell holds a block.
void BuildBlockMap(const cStageScene& s)
{
    cEdBlock empty;
    empty.m_nBlockType = 0;
    cInheritFlags().swap(empty.m_bbInherit);
    const int64_t nCells = static_cast<int64_t>(s.m_ScrollY.m_nCells) * s.m_ScrollX.m_nStride;
    g_vBlockMap.assign(static_cast<size_t>(nCells > 0 ? nCells : 0), empty);
    const int32_t nShift = s.m_ScrollX.m_nShift;
    for (cEdBlock& block : g_PlayStage.m_vBlock) {
        const uint32_t nRow = static_cast<uint32_t>(block.m_nY + s.m_ScrollY.m_nMargin);
        const uint32_t nIndex = (nRow << nShift) + static_cast<uint32_t>(block.m_nX + s.m_ScrollX.m_nMargin);
        const cFlagsAside aside(block);
        g_vBlockMap[static_cast<int32_t>(nIndex)] = block;
    }
}

// ---- player 1 and the camera ----

void SetUpPlayer(cStageScene& s)
{
    cEdStage& stage = g_PlayStage;
    s.m_nPlayerCount = 1;
    s.m_vPlayers.clear();
    s.m_vPlayers.resize(1);
    ErrorLog("A");
    // The loader refuses a stage without a player; should one come here all the same, player 1
    // stays a blank object.
    const int32_t nEntry = stage.FindPlayerEntry();
    if (nEntry < 0) return;
    cEdChara& entry = stage.m_vChara[nEntry];
    cPlayer& player = s.m_vPlayers[0];
    const double dPlaceX = (static_cast<double>(entry.m_nX) + s.m_ScrollX.m_nMargin) * STAGE_CELL_DOTS + 16;
    const double dPlaceY = (static_cast<double>(entry.m_nY) + s.m_ScrollY.m_nMargin) * STAGE_CELL_DOTS + 16;
    player.Setup(s.m_nNextCharaId++, entry, dPlaceX, dPlaceY);
    player.SetBlockPosX(entry.m_nX);
    player.SetBlockPosY(entry.m_nY);
    const double dx = entry.GetOffsetX(0, entry.m_bFaceRight);
    const double dy = entry.GetOffsetY(0, entry.m_bFaceRight);
    player.m_dX += dx;
    player.m_dRight += dx;
    player.m_dY += dy;
    player.m_dBottom += dy;
    if (stage.m_bStockLoad) g_PlayData.ApplyCarryOverCounts(0, &player.m_nHP, &player.m_nSP);
    player.m_Anim.Start(player.m_bNoGravity ? 2 : 0, 1);
    ErrorLog("B");
}

// The view centred on player 1 as far as the scroll limits let it.
void PlaceCamera(cStageScene& s)
{
    cPlayer& player = s.m_vPlayers[0];
    s.m_ScrollX.m_dPos = player.m_dX - STAGE_VIEW_WIDTH / 2 + player.m_nWidth / 2;
    s.m_ScrollX.Clamp();
    s.m_ScrollY.m_dPos = player.m_dY - STAGE_VIEW_HEIGHT / 2 + player.m_nHeight / 2;
    s.m_ScrollY.Clamp();
    player.CalcScreenRectCamera();
}

// ---- characters and items ----

// The characters in the order of the layer; one that carries a placed item gets it, and that item
// is not placed by itself.
void PlaceStageObjects(cStageScene& s)
{
    cEdStage& stage = g_PlayStage;
    cVector<uint8_t> vCarried(stage.m_vItem.size(), 0);
    for (cEdChara& entry : stage.m_vChara) {
        if (entry.m_nControl != PLACED_CHARA) continue;
        // A held item that is not on the item layer (a damaged file) is no item: the character is
        // placed carrying nothing rather than reading past the layer.
        if (entry.m_nHeldItem < 0 || entry.m_nHeldItem >= stage.m_vItem.Count()) {
            s.PlaceCharas(s.m_lCharas, entry.m_nX, entry.m_nY, &s.m_nNextCharaId, entry, nullptr);
            continue;
        }
        cItem carried;
        carried.Setup(s.m_nNextItemId++, stage.m_vItem[entry.m_nHeldItem], 1);
        s.PlaceCharas(s.m_lCharas, entry.m_nX, entry.m_nY, &s.m_nNextCharaId, entry, &carried);
        vCarried[entry.m_nHeldItem] = 1;
    }
    for (int32_t i = 0; i < stage.m_vItem.Count(); i++) {
        if (vCarried[i]) continue;
        cEdItem& entry = stage.m_vItem[i];
        s.PlaceItems(s.m_lItems, entry.m_nX, entry.m_nY, &s.m_nNextItemId, entry);
    }
}

void JoinGroups(cStageScene& s)
{
    cPlayer& player = s.m_vPlayers[0];
    s.m_vCharaGroups[player.m_nGroup].push_back(&player);
    for (cChara& chara : s.m_lCharas) s.m_vCharaGroups[chara.m_nGroup].push_back(&chara);
}

bool AnySide(const cEdDirSet& area)
{
    for (int32_t bSide : area.m_abSide)
        if (bSide) return true;
    return false;
}

// ---- per-attempt state ----

void ResetPresentation(cStageScene& s)
{
    s.ClearMessages();
    s.m_lEffects.clear();
    s.ClearPictures();
    s.m_ScrEffect = cScrEffect();
    s.m_ScreenColor = SCREENCOLOR{};
    s.m_ScreenColor.nPrevAlpha = 255;
    s.m_Wait.m_nSpare = 0;
}

// The logic sub-steps of a drawn frame in which characters and shots are tested against each
// other: M of the N, spread evenly from the first (p grows by N / M as a double), the last one
// taken when rounding left fewer than M; M = 0 takes all N.
void BuildCollisionStepMask(cVector<int32_t>& mask, int32_t nSteps, int32_t nPrecision)
{
    const size_t nSize = static_cast<size_t>(nSteps > 0 ? nSteps : 0);
    if (nPrecision == 0 || nSize == 0) {
        mask.assign(nSize, 1);
        return;
    }
    mask.assign(nSize, 0);
    const double dStep = static_cast<double>(nSteps) / nPrecision;
    double p = 0.0;
    int32_t nSet = 0;
    // A precision below 0 would step backwards: one entry is taken, then the loop ends.
    do {
        mask[static_cast<int32_t>(p)] = 1;
        nSet++;
        p += dStep;
    } while (p >= 0 && static_cast<int32_t>(p) < nSteps);
    if (nSet < nPrecision) mask[nSteps - 1] = 1;
}

void ResetCounters(cStageScene& s)
{
    const cEdStage& stage = g_PlayStage;
    s.m_nEndRequest = 0;
    s.m_nReadyCounter = 0;
    s.m_nReadyCounter2 = 0;
    if (stage.m_bTimeLimit) {
        s.m_bTimeLimitOff = 0;
        s.m_nTimeLimit = stage.m_nTimeLimit;
    } else {
        s.m_nTimeLimit = TIME_LIMIT_OFF;
        s.m_bTimeLimitOff = 1;
    }
    s.m_nPlayFrames = 0;
    s.m_nPlayTime = 0;
    s.m_vActivityFlags.assign(ACTIVITY_FLAGS, 0);
    s.m_nNextStage = 0;
    s.m_nSubStepIndex = 0;
    s.m_nLogicStepCount = 0;
}

void ResetPlayDataAndInput()
{
    g_PlayData.m_nPartScore = 0;
    if (g_SceneManager.m_nStartType == START_REPLAY || (g_bFromEditor && g_bTestPlay)) g_PlayData.ClearRankingValues();
    g_PlayData.ResetStageStart();
    for (cPlayerInput& input : g_vPlayerInput) {
        input.ClearHistory();
        input.ResetKeyEvents();
    }
    ResetMenuCursor(g_MenuCursor);
    EveryNFrames(0, 0);
    for (cEdStageBack& back : g_PlayStage.m_vBack) {
        // The running offsets of the background's own scrolling.
        back.m_dExtra[0] = 0;
        back.m_dExtra[1] = 0;
    }
}

// An 8-bit screen shows the palette as loaded again, undoing any palette fade of the last attempt.
void RestorePalette()
{
    if (DDScreenBpp() != 8) return;
    std::copy(g_Palette, g_Palette + DDPAL_COUNT, g_PaletteWork);
    DDApplyPalette(g_PaletteWork, 0, DDPAL_COUNT);
}

// "ステージ開始前": player 1's flows, then each character's. A character that vanished in them
// leaves quietly; one whose HP ran out dies before the first frame.
void FireStageStart(cStageScene& s)
{
    FireTrigger(&s.m_vPlayers[0], TRIGGER_STAGE_START);
    cList<cChara>& list = s.m_lCharas;
    for (cList<cChara>::iterator it = list.begin(); it != list.end();) {
        cChara& chara = *it;
        FireTrigger(&chara, TRIGGER_STAGE_START);
        if (chara.m_bEraseQuietly) {
            it = EraseChara(list, it);
            continue;
        }
        if (chara.m_nHP <= 0) {
            KillChara(&chara, list);
            it = EraseChara(list, it);
            continue;
        }
        ++it;
    }
}

void SetUpAttempt(cStageScene& s, int32_t bRestart, int32_t bFreshStart)
{
    ErrorLog("In SetStage");
    ClearObjects(s);
    // A restart takes the settings back from the keep stage (in replay playback the replay file
    // is read again first).
    if (bRestart && g_SceneManager.m_nStartType == START_REPLAY) ReloadReplay();
    if (bRestart) CopyStageSettings(g_PlayStage, g_KeepStage);
    SeedAttempt(s);
    ApplyStock();
    StartMusic(bFreshStart);
    s.m_nNextCharaId = 0;
    s.m_nNextItemId = 0;
    s.m_nNextShotId = 0;
    g_PlayStage.SetHitLevel(g_PlayStage.m_nHitLevel);
    LayOutAxes(s);
    BuildBlockMap(s);
    SetUpPlayer(s);
    PlaceCamera(s);
    if (s.m_vPlayers[0].m_Entry.m_nSight != 0)
        s.CreateSightMask(&g_StdSurfaces[STD_SIGHT_MASK], &g_StdSurfaces[STD_SIGHT_HOLE]);
    s.m_vStageVars.assign(STAGE_VARIABLES, 0);
    ErrorLog("10");
    PlaceStageObjects(s);
    ErrorLog("11");
    ErrorLog("12");
    ErrorLog("C");
    ErrorLog("D");
    JoinGroups(s);
    const cEdStage& stage = g_PlayStage;
    s.m_bEraseCharas = AnySide(stage.m_DirSet[DIRSET_ENEMY]);
    s.m_bEraseBlockCharas = AnySide(stage.m_DirSet[DIRSET_BLOCK_ENEMY]);
    s.m_bEraseItems = AnySide(stage.m_DirSet[DIRSET_ITEM]);
    ResetPresentation(s);
    BuildCollisionStepMask(s.m_vCollisionStepMask, stage.m_nSubSteps, stage.m_nShotPrecision);
    ResetCounters(s);
    ResetPlayDataAndInput();
    RestorePalette();
    g_SceneManager.m_nFps = stage.m_nFrameRate;
    FireStageStart(s);
    s.UpdateActivity();
    DDSetRenderTargetMode(0);
    ErrorLog("Out SetStage");
}

}  // namespace

void cStageScene::SetStage(int32_t bRestart, int32_t bFreshStart)
{
    m_bSetupFailed = 0;
    try {
        SetUpAttempt(*this, bRestart, bFreshStart);
    } catch (const std::bad_alloc&) {
        // The scene stays half set up; play waits for the close.
        m_bSetupFailed = 1;
        ErrorBoxF("メモリ不足により、ステージの初期設定に失敗しました！");
        CloseMainWindow(CLOSE_POST);
    }
}
