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
#include "game/shell/logic/scene.h"
#include "game/stage/chara.h"
#include "game/stage/effect_state.h"
#include "game/stage/item.h"
#include "game/stage/player.h"
#include "game/stage/scene_records.h"
#include "game/stage/shot.h"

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

// How a frame of the stage is drawn: frozen (the animations hold; the start displays, menus and
// fades) or in play.
enum { DRAW_FROZEN = 0, DRAW_PLAY = 1 };

class cPlayDataBase;

enum {
    STAGE_GROUPS = 8,         // character and shot groups ("勢力" 0..7)
    STAGE_VARIABLES = 256,    // S0..S255
    ACTIVITY_FLAGS = 60,
    RESULT_RANKINGS = 5,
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
    void StatePause();         // the pause menu
    void StateResult();        // the end of the stage, the clear banner
    void StateRetryMenu();     // story mode: retry or back to the world map after a death
    void StateWaitKey();       // game over
    void Leave() override;     // fade-out and the next scene
    // Prepares one attempt of the loaded stage (bRestart: the settings come back from the keep
    // stage; bFreshStart: the stage's music starts unless it already plays).
    void SetStage(int32_t bRestart, int32_t bFreshStart);
    // The counters of a new game in this scene.
    void ResetPlay();
    // Uses one life: 1 when the play goes on (test plays and unlimited lives lose none), 0 when
    // no life was left.
    static int32_t TakeLife(cPlayDataBase& data);
    // Draws the stage frame into the back buffer (DRAW_...).
    void Draw(int32_t nFlags);
    // Space held: the pause sound, and the state to return to is kept; 1 then.
    int32_t CheckPauseKey();
    // The scene that follows a finished stage.
    int32_t ResultHandOver();
    // Items of the pause menu: 3 with retry (free play, or a cleared world whose mode allows it).
    int32_t PauseMenuItems() const;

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

    // ---- presentation (the three lists hold placeholder records, scene_records.h) ----
    cList<MESSAGEENTRY> m_lMessages;
    cList<EFFECTENTRY> m_lEffects;
    cList<PICTUREENTRY> m_lPictures;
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
    int32_t m_bRankingOn = 0;
    cVector<int32_t> m_vResultRanks;   // -1 = not ranked
    cVector<int32_t> m_vResultValues;
    std::string m_strRankingName;
    int32_t m_bRankingDone = 0;
};

inline cStageScene* StageScene() { return static_cast<cStageScene*>(g_lpStageScene); }
