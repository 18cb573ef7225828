// Scene 4, the scene in which one stage is played. It owns the stage's runtime objects (the players,
// the characters, the items and the shots, held by value, with per-group lists of pointers beside
// them for the collision passes), the two scroll axes, the wait record of the nested frame loops,
// the screen effect and colour, the stage variables and the counters of one attempt. Its states
// are member operations in the state table of cScene.
//
// The objects, the flow interpreter and the drawing reach the scene through g_lpStageScene
// (StageScene()); the destructor clears it when it points at this scene.
#pragma once
#include "base/containers.h"
#include "game/flow/flow_instance.h"
#include "game/play/scene.h"
#include "game/stage/chara/chara.h"
// ---- effects and pictures (anim_effect.h, picture.h) ----
#include "game/stage/presentation/anim_effect.h"
#include "game/stage/presentation/picture.h"
// ---- end effects and pictures ----
// ---- on-screen messages (message.h) ----
#include "game/stage/presentation/message.h"
// ---- end on-screen messages ----
#include "game/stage/item/item.h"
#include "game/stage/player/player.h"
#include "game/stage/presentation/effect_state.h"
#include "game/stage/scene/scene_records.h"
#include "game/stage/shot/shot.h"

#include <cstdint>
#include <string>

// States of the scene (the state table's rows).
enum {
    STAGE_ENTER = 0,
    STAGE_READY = 1,
    STAGE_PLAY = 2,
    STAGE_PAUSE = 3,
    STAGE_RESULT = 4,
    STAGE_RETRY = 5,
    STAGE_WAITKEY = 6,
    STAGE_LEAVE = 7,
};

class cPlayDataBase;

enum {
    STAGE_GROUPS = 8,         // character and shot groups ("勢力" 0..7)
    STAGE_VARIABLES = 256,    // S0..S255
    ACTIVITY_FLAGS = 60,
    RESULT_RANKINGS = 5,
};

// The buttons of player 1's button word (button i + 1 is bit i) that the stage's menus and key
// waits read.
enum {
    STAGE_BUTTON_DECIDE = 1,  // button 1
    STAGE_BUTTON_CANCEL = 2,  // button 2
};

// The block summon types (the summon command's m_nSummonBlockMode).
enum {
    BLOCK_SUMMON_PUT = 0,     // "ブロックを召喚"
    BLOCK_SUMMON_ERASE = 1,   // "ブロックを消す"
    BLOCK_SUMMON_TOGGLE = 2,  // "ブロックがなければ召喚、ブロックがあれば消す"
};

class cStageScene : public cScene {
public:
    // Object lists empty, eight empty group lists of each kind, stage variables 0, no running
    // object or flow, state -1.
    cStageScene();
    // Clears g_lpStageScene when it points at this scene and releases the stage surfaces of the
    // standard table; the shots go before the characters they may be aimed at.
    ~cStageScene() override;

    // ---- states (stage_scene_states.cpp) ----
    // Init on the first frame (state -1), then the state of the table.
    void Frame() override;
    // The stage surfaces (only the backgrounds when the stage follows itself), the resets of a
    // new game and the first attempt.
    void Init() override;
    void Enter() override;     // fade-in
    void StateReady();         // "STAGE", the part number and "READY"
    void StatePlay();          // one drawn frame of play
    // The logic of a frame of play, everything but the drawing: 1 when the frame is to be drawn,
    // 0 when it ended early (pause, close, a death or the end of the play).
    int32_t PlayFrameLogic();
    void StatePause();         // the pause menu
    void StateResult();        // the end of the stage, the clear banner
    void StateRetryMenu();     // story mode: retry or back to the world map after a death
    void StateWaitKey();       // game over
    void Leave() override;     // fade-out and the next scene
    // Prepares one attempt of the loaded stage (bRestart: the settings come back from the keep
    // stage; bFreshStart: the stage's music starts unless it already plays).
    void SetStage(int32_t bRestart, int32_t bFreshStart);
    // The counters of a stage entered from another scene (the total score stays).
    void ResetPlay();
    // Uses one life: 1 when the play goes on (test plays and unlimited lives lose none), 0 when
    // no life was left.
    static int32_t TakeLife(cPlayDataBase& data);
    // ---- screen effect and screen colour (screen_effect.cpp, screen_color.cpp) ----
    // The running screen effect over the frame, stepped unless frozen; at its end the effect
    // number goes back to 0 and Direct3D draws into the back buffer itself again.
    void DrawScreenEffect(int32_t bFrozen);
    // The screen-colour command (its parameter list; missing parameters count 0).
    void SetScreenColor(const cVector<int32_t>& vParams);
    // The active screen colour over the frame (Direct3D) or in the palette (8-bit DirectDraw),
    // stepped unless frozen; DirectDraw draws nothing while frozen and at 16 or 32 bits ends it.
    void DrawScreenColor(int32_t bFrozen);
    // ---- end screen effect and screen colour ----
    // Space held: the pause sound, and the state to return to is kept; 1 then.
    int32_t CheckPauseKey();
    // The scene that follows a finished stage.
    int32_t ResultHandOver();

    // ---- time of the play (play_time.cpp) ----
    // Once per drawn frame: the time limit counts by nDelta every 60 calls while it is on, held to
    // 0..999; 1 when it has run out.
    int32_t CountTimeLimit(int32_t nDelta);
    // Once per drawn frame: the play's frames and its time in 1/100 s (60 frames a second at any
    // frame rate), both stopping once the time reaches 599999.
    void CountPlayTime();
    // Items of the pause menu: 3 with retry (free play, or a cleared world whose mode allows it).
    int32_t PauseMenuItems() const;

    // ---- stage set-up (stage_setup.cpp, place_objects.cpp; SetStage is declared above) ----
    // One cell of the character layer: the character and its "分身数" copies, each set up with
    // the next id, put on the cell and moved by its copy offset. A copy outside the stage is
    // dropped and takes no id. With lpCarried every copy carries a copy of that item.
    void PlaceCharas(cList<cChara>& list, int32_t nColumn, int32_t nRow, int32_t* lpNextId, cEdChara& entry,
                     const cItem* lpCarried);
    // One cell of the item layer: the item with the next id on its cell, moved by the entry's
    // placement offsets; outside the stage it is dropped and takes no id.
    void PlaceItems(cList<cItem>& list, int32_t nColumn, int32_t nRow, int32_t* lpNextId, cEdItem& entry);
    // The last set-up ran out of memory: no frame is played while the close it asked for comes.
    int32_t m_bSetupFailed = 0;
    // ---- end stage set-up ----

    // ---- activity of the objects (activity.cpp) ----
    // Once per logic step and at the set-up: player 1 active and on screen; the activity flags
    // cleared; every character active by its appearance conditions, marked, then its acting flag
    // from its activity test; items active by their conditions; shots active. onScreen of each.
    void UpdateActivity();
    // ---- end activity ----

    // ---- block map and block contact ----
    // Cells of the block map under an object (block_scan.cpp). Each gives the index of the cell
    // whose block is the hardest for the object's group (2 deadly, then 1 solid, then 0).
    // One vertical (x1 = x2) or horizontal (y1 = y2) line of the outline, in dots, sampled at
    // scale + 1 points one base size less one dot apart: of equals the topmost on a vertical
    // line, the one nearest the line's centre on a horizontal one; 0 for any other line.
    int32_t ScanBlockLine(const cCharaBase& obj, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    // The row under the bottom edge from the left edge to the right edge at an odd number of
    // points (the centre among them), nearest the centre of equals; the ground of a player.
    int32_t ScanFootRow(const cCharaBase& obj) const;
    // The four corner cells (top-left, top-right, bottom-left, bottom-right; the first of equals).
    int32_t BlockAtCorners(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int32_t nGroup) const;
    // After a move on one axis (block_contact.cpp): a side inside a solid block is pushed back to
    // the cell's edge with its contact flag and triggers; the block under the feet becomes the
    // ground. 2 when the contact kills the object (a deadly block under a player character, any
    // solid block under an object that flies and dies on blocks), else 0. Objects that fly
    // through blocks meet none. CheckBlockX and CheckBlockY test the side the object moves to
    // first; the rechecks after the block characters test right then left, feet then head.
    int32_t CheckBlockX(cCharaBase& obj);
    int32_t CheckBlockLeft(cCharaBase& obj);
    int32_t CheckBlockRight(cCharaBase& obj);
    int32_t CheckBlockY(cCharaBase& obj);
    int32_t CheckBlockUp(cCharaBase& obj);
    int32_t CheckBlockDown(cCharaBase& obj);
    int32_t RecheckBlockX(cCharaBase& obj);
    int32_t RecheckBlockY(cCharaBase& obj);
    // While the axis scrolls by itself or the player flies, the player's box stays inside the
    // view (view_limits.cpp); KeepInViewY gives 2 when the view pushed a walking player back at
    // its bottom edge.
    void KeepInViewX(cPlayer& player);
    int32_t KeepInViewY(cPlayer& player);
    // 1 when the object stands in a solid block (corner cells) or a block character
    // (block_solid.cpp); HitsSolidChara tests the block characters of the list alone.
    int32_t HitsBlock(const cObject& obj);
    int32_t HitsSolidChara(const cObject& obj, const cList<cChara>& list) const;
    // The block under player 1 (block_actions.cpp): its action (always 0), and the item of an item
    // block (GiveItem's result when it is not 0, else 0).
    int32_t ApplyBlockAction(cPlayer& player);
    int32_t CheckItemBlock(cPlayer& player);
    // ---- end block map and block contact ----

    // ---- summons (summon_chara.cpp, summon_item.cpp, summon_block.cpp) ----
    // Summon points are map dots: the top-left of the 32 x 32 cell the object stands on.
    // A character and its "分身数" copies, set up at (x + 16, y + 16) from a working copy of the
    // entry with the group and facing given (and score 0 with "獲得スコアを0にする"), each moved by
    // its copy offset for that facing. A copy outside the stage or standing in a solid block or a
    // block character is taken out at once and takes no id; the others take the next ids, join
    // their group list and, with "存在時間(1/10s)", live that many tenths of a second.
    void SummonChara(cList<cChara>& list, double x, double y, int32_t nGroup, int32_t nFacing,
                     const cEdShot& params, const cEdChara& entry, int32_t* lpNextId);
    // One item on the cell at (x, y), moved by the entry's placement offsets; outside the stage it
    // is dropped and takes no id. With "存在時間(1/10s)" it lives that long, else for ever.
    void SummonItem(cList<cItem>& list, double x, double y, const cEdShot& params, cEdItem& entry,
                    int32_t* lpNextId);
    // The block entry into the block map's cell (trunc(x + 16.5) >> 5, trunc(y + 16.5) >> 5) by
    // the command's "召喚タイプ". A cell outside the map or one with "ブロック召喚を無効化" is left as
    // it is. 1 when the cell changed. Summon type 2 changes a cell once per command: the block
    // summon command empties m_vToggledCells before its formation.
    int32_t SummonBlock(double x, double y, const cEdShot& params, const cEdBlock& entry);
    // After a block was written into cell nCell (map column and row): every living player and
    // acting character that the block stops and that overlaps the cell gets squeezeGuard 2. 1 at
    // the first that the command's failure check names ("召喚先に、ブロックに当たる主人公がいれば失敗",
    // "召喚先に、ブロックに当たる敵がいれば失敗"): the summon must be undone.
    int32_t CheckSummonedBlock(int32_t nCell, int32_t nColumn, int32_t nRow, const cEdShot& params);
    // A lifetime in 1/10 s as logic steps: value x N x 6. A summon's "存在時間(1/10s)" is the record's
    // range pair (m_bRange, m_nRange), where the Editor's summon dialogs keep it; m_bLifetime and
    // m_nLifetime are the shot's.
    static int32_t SummonLifeSteps(int16_t nTenths);
    // ---- end summons ----

    // ---- play frame (play_frame.cpp, kill_chara.cpp) ----
    // After flows changed HP (hpCheckPending): player 1 at HP 0 dies; characters marked to vanish
    // leave quietly, those at HP 0 die. 1 when the stage ended or the player died.
    int32_t CheckPendingHp();
    // The death of player 1: its death sound and Die; when that ends the play, EndPlay and the
    // result state. The frame ends after it in every case.
    void PlayerDies();
    // A sub-step result carried out: 1 the play ends (EndPlay, the result state), 2 player 1 dies.
    // 1 when the frame ends (any result but 0).
    int32_t StopsFrame(int32_t nResult);
    // Takes a character off the stage's character list with every link to it.
    void RemoveChara(cChara& chara);
    // A character that must die by its flows or a status change: its death, then it leaves at
    // once, or with the system's death-effect setting it stays for its death display with the
    // enemy death sound (it leaves when the play ended). 1 when the frame ends.
    int32_t KillByFlows(cChara& chara);
    // A character that its movement killed (a deadly block, out of the stage, squeezed): the
    // enemy death sound and its death; it stays for its death display unless the play ended.
    // 1 when the frame ends.
    int32_t KillByMovement(cChara& chara);
    // ---- end play frame ----

    // ---- group hits (group_collisions.cpp) ----
    // Once per logic step after the shots moved: shots against characters (in the steps that the
    // shot precision allows), characters against characters, shots against shots. 0 go on, 1 the
    // play ends, 2 player 1 dies.
    int32_t GroupCollisions();
    // ---- end group hits ----

    // ---- block characters (block_chara_*.cpp, follow_ride.cpp) ----
    // Each walk below meets the block characters of the list in list order: those of the list's
    // live cBlockCharaIndex (block_chara_index.h; the play frame keeps one for each logic step),
    // and of those only the ones near the box the walk is about, else every character of the list
    // whose entry is a block character. FollowRide and the ride's bookkeeping find the ridden
    // character by its id: the first of the whole list with it (through the index when it lives).
    // The block characters of the list against one object (the player, or an acting character
    // that is no block character itself): 0, or 2 when the object is squeezed or dies.
    int32_t BlockCharaCollisions(cCharaBase& obj, cList<cChara>& list);
    // After a flying object refused a block character's push on one axis: the other axis
    // (bVertical 1 up and down, 0 left and right) against every block character over its box.
    void ResolveBlockCharaAxis(cCharaBase& obj, cList<cChara>& list, int32_t bVertical);
    // A block character lies in the band from the object's bottom edge to 5 dots below it: the
    // one it rides (moveState20), or any.
    static int32_t StandsOnBlockChara(const cCharaBase& obj, const cList<cChara>& list);
    static int32_t TouchesBlockCharaBelow(const cCharaBase& obj, const cList<cChara>& list);
    // Squeezed: every corner of the box (the lower ones a dot above the bottom) lies in a block
    // character now or where it lay at the start of the pass (rStart). 0 when it flies through
    // blocks.
    static int32_t IsEnclosed(const cCharaBase& obj, const DRECT& rStart, const cList<cChara>& list);
    // A block character other than the object and nExcludedId overlaps the box. 0 when it flies
    // through blocks.
    static int32_t HitsBlockCharaAtFeet(const cObject& obj, const cList<cChara>& list, int32_t nExcludedId);
    // While the object rides a block character: that character's movement since the last step.
    int32_t FollowRide(cCharaBase& obj, cList<cChara>& list);
    // ---- end block characters ----

    // ---- items to pick up (item_pickup.cpp) ----
    // The items that player 1 touches: 0, 1 the play ends, 2 the player dies.
    int32_t PickUpItems(cPlayer& player);
    // ---- end items to pick up ----

    // ---- end of play (end_play.cpp, stage_totals.cpp, next_part.cpp, register_ranking.cpp and
    // result_hand_over.cpp with ResultHandOver above; what lies outside the stage runtime is
    // reached through g_EndPlayHooks, end_play_hooks.h) ----
    // A play ends (cleared, lost or out of time): the totals, then the result values and the
    // places they reach in the ranking (none in a play started by the Editor; outside a test play
    // only when the game uses the ranking and no further part of the stage follows).
    void EndPlay();
    // The finished part joins the totals of the play (world score, remaining time, clear time,
    // player 1's HP and SP); every multiple of the extra-life score that the world score passed
    // gives a life (at most 99; none with unlimited lives) with its sound and its display.
    void AddStageTotals();
    // The newest version of part nPart of the multi-part stage in play (key "c01." and part 2:
    // c01-2): 1 and its path; 0 and an empty path when the stage has no parts, nPart is 0 or no
    // version of the part exists.
    static int32_t NextPartFile(std::string& path, int32_t nPart);
    // 1 when part nPart has no file.
    static int32_t IsLastPart(int32_t nPart);
    // Enters the result into every list where it has a place, under the options' name or one the
    // player is asked for, saves the lists and shows the ranking; once per result, and only when
    // the game uses the ranking and the result has a place.
    void RegisterRanking();
    // ---- end end of play ----

    // ---- stage graphics (stage_graphics.cpp, shot_sheets.cpp, sight_mask.cpp; stage_graphics.h) ----
    // The 32-dot shot cell sheets (standard surfaces 63 and 64): every 16-dot picture of the shot
    // sheet (20) and of its mirrored copy (21) centred in a 32 x 32 cell with a transparent border
    // of 8 dots; 30 rows of 8 cells.
    void BuildShotCellSheets();
    // The surfaces of the database character bitmaps from bitmap 1 on (g_vCharaBmpSurfaces), of
    // every sword type (g_vSwordSurfaces) and of the effects from effect 1 on (g_vEffectSurfaces),
    // each container released and loaded anew. A bitmap that cannot be loaded leaves its surface
    // blank with a line in the error log; the loading goes on.
    void LoadCharaBitmaps();
    void LoadSwordBitmaps();
    void LoadEffectBitmaps();
    // Player 1's sight mask into lpMask (standard surface 65), (1280 + 2r) x (960 + 2r) dots dark
    // (palette colour 16) but for the transparent square or disc of sight range r in its middle;
    // lpHole (66) holds the disc of a round sight. When a surface cannot be made the Game closes
    // (out of memory, WM_CLOSE).
    void CreateSightMask(DDSURFACEDATA* lpMask, DDSURFACEDATA* lpHole);
    // ---- end stage graphics ----

    // ---- character drawing (chara_find.cpp) ----
    // The live object with that id: the players in vector order, then the character list from its
    // head; null when none has it.
    cCharaBase* FindObjectById(int32_t nId);
    // ---- end character drawing ----

    // ---- stage drawing (stage_draw.cpp, background_draw.cpp, block_layer_draw.cpp,
    // chara_list_draw.cpp, player_draw.cpp, status_bar.cpp; entry_list_draw.h, stage_text.h) ----
    // One frame of the stage into the back buffer: backgrounds, blocks, the objects, the screen
    // effect, the status bar, the time limit, the caption and the screen colour. bObjects 0 lets the pause state hide the stage (with the system's
    // setting); bFrozen holds the animations and timed displays; bWarning lets the time limit's
    // warning sound; bCaption draws the bottom caption line. A draw of a nested frame loop
    // (m_bNestedDraw) erases nothing: what has ended is only marked and left to the game thread's
    // next draw, since the game thread stands inside a walk of those lists.
    void Draw(int32_t bObjects, int32_t bFrozen, int32_t bWarning, int32_t bCaption);
    // Every layer's auto-scroll offsets move by its factors, wrapped into [0, bitmap size).
    void AdvanceBackgrounds();
    // The background layers of one side (bFront 0 behind the objects, 1 in front); behind, with no
    // layer in use, the whole frame in palette colour 16.
    void DrawBackgrounds(int32_t bFront);
    // The visible 21 x 16 cells of the block map whose front setting equals bFront.
    void DrawBlocks(int32_t bFront);
    // Player 1 and its gauges, or its death display; when that has finished, the next attempt,
    // the retry menu or the game over (the state changes).
    void DrawPlayer(int32_t bFrozen);
    // One character (or its death display): 1 when its death display has finished.
    int32_t DrawStageChara(cChara& chara, int32_t bFrozen);
    // The characters of Z layer nZ (-1: every layer) in list order; one whose death display has
    // finished leaves the stage (a nested loop's draw marks it in m_vEndedCharaIds instead).
    void DrawCharas(int32_t nZ, int32_t bFrozen);
    // The status bar of the stage's status window setting with the enabled items of the system.
    void DrawStatusBar();
    // The remaining time of a stage with a time limit, with its warning sound once per counted
    // second when bWarning.
    void DrawTimeLimit(int32_t bWarning);
    // Set by a nested frame loop while it draws.
    int32_t m_bNestedDraw = 0;
    // Characters whose death display ended in a nested loop's draw (ids), erased by the game
    // thread's next draw.
    cVector<int32_t> m_vEndedCharaIds;
    // ---- end stage drawing ----

    // ---- effects and pictures (presentation_draw.cpp) ----
    // The effects in list order with the frozen flag as their paused flag; an ended one leaves the
    // list (a nested loop's draw only marks it).
    void DrawEffects(int32_t bFrozen);
    // The pictures of one side (bFront 0 behind the blocks, 1 in front) in list order, each with
    // the picture surface of its index; an ended one leaves the list with its surface and its row,
    // and the later surfaces move down by one (a nested loop's draw only marks it).
    void DrawPictures(int32_t bFront, int32_t bFrozen);
    // Takes out exactly that effect (picture with its surface) when it is still in its list, once
    // its owner's wait is over; 1 when it was found. Other entries stay whatever the list holds.
    int32_t RemoveEffect(const cEffect* lpEffect);
    int32_t RemovePicture(const cPicture* lpPicture);
    // Empties the picture list and releases every picture surface.
    void ClearPictures();
    // ---- end effects and pictures ----

    // ---- on-screen messages (message*.cpp) ----
    // The messages in list order, with the frozen flag as their paused flag (timed ones count
    // down then only when they pause the game themselves); an ended one leaves the list (a nested
    // loop's draw only marks it).
    void DrawMessages(int32_t bFrozen);
    // Takes out exactly that message, with its text window's surface, when it is still in the
    // list (a nested loop's draw may have ended it already), once the wait of the command that made
    // it is over; 1 when it was found. The other messages stay.
    int32_t RemoveMessage(const cMessage* lpMessage);
    // Empties the message list and releases every message surface.
    void ClearMessages();
    // ---- end on-screen messages ----

    int32_t m_nSavedState = 0;      // what the pause menu returns to
    int32_t m_nSavedSubstate = 0;
    int32_t m_nEndRequest = 0;      // 0 none, 1 the stage ends now, 2 the player dies now
    cScroll m_ScrollX;
    cScroll m_ScrollY;

    // ---- objects ----
    cVector<cPlayer> m_vPlayers;    // element 0 is player 1
    cList<cChara> m_lCharas;
    cList<cItem> m_lItems;
    cList<cShot> m_lShots;
    cVector<cList<cCharaBase*>> m_vCharaGroups;  // characters and players of each group
    cVector<cList<cShot*>> m_vShotGroups;        // shots of each group

    // ---- presentation ----
    cList<cMessage> m_lMessages;   // on-screen messages (message.h)
    cList<cEffect> m_lEffects;     // effects and pictures (anim_effect.h, picture.h)
    cList<cPicture> m_lPictures;
    cScrEffect m_ScrEffect;
    SCREENCOLOR m_ScreenColor{};
    cWaitRecord m_Wait;

    int32_t m_bQuitRequested = 0;                   // WM_CLOSE arrived during a nested loop
    cCharaBase* m_lpRunningObject = nullptr;        // whose flows are fired or run now
    cFlowInstance* m_lpFlowContext = nullptr;       // the flow being stepped
    cCommandInstance* m_lpRunningCommand = nullptr; // the command being stepped
    int32_t m_nPlayerCount = 0;
    int32_t m_nSubStepIndex = 0;    // 1-based logic sub-step of the drawn frame
    int32_t m_nLogicStepCount = 0;
    cVector<int32_t> m_vCollisionStepMask;
    int32_t m_nTimeLimit = 0;       // seconds
    int32_t m_bTimeLimitOff = 0;
    int32_t m_nPlayFrames = 0;
    int32_t m_nPlayTime = 0;        // 1/100 s
    int32_t m_nReadyCounter = 0;
    int32_t m_nReadyCounter2 = 0;
    int32_t m_nRandomSeed = 0;
    int32_t m_bInputLatch = 0;
    int32_t m_bHpCheckPending = 0;
    // ---- player character ----
    int32_t m_bItemMessage = 0;     // an item's message window is open: its next message continues it
    // ---- end player character ----
    cVector<int32_t> m_vStageVars;  // STAGE_VARIABLES
    cVector<uint8_t> m_vActivityFlags;
    int32_t m_nNextCharaId = 0;
    int32_t m_nNextItemId = 0;
    int32_t m_nNextShotId = 0;
    int32_t m_bEraseCharas = 0;
    int32_t m_bEraseBlockCharas = 0;
    int32_t m_bEraseItems = 0;
    cVector<int32_t> m_vToggledCells;  // block-map cells a block summon has toggled
    int32_t m_nNextStage = 0;
    int32_t m_bNextPartLoaded = 0;     // the hand-over loaded the next part: the scene goes on with it
    int32_t m_bRankingOn = 0;
    cVector<int32_t> m_vResultRanks;   // -1 = not ranked
    cVector<int32_t> m_vResultValues;
    std::string m_strRankingName;
    int32_t m_bRankingDone = 0;
};

inline cStageScene* StageScene() { return static_cast<cStageScene*>(g_lpStageScene); }
