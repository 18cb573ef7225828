// Scenes and the scene manager. Every screen of the Game is a scene: a small state machine that
// the frame step drives once per frame. The manager owns the six scene objects (at most the
// current one exists between frames), which scene runs, which comes next and which ran before.
#pragma once
#include "game/play/play_rules.h"

#include <cstdint>
#include <vector>

class cPlayerInput;

// Scene ids.
enum {
    SCENE_TITLE = 0,
    SCENE_WORLDMAP = 1,
    SCENE_MAPMENU = 2,
    SCENE_CHALLENGE = 3,
    SCENE_STAGE = 4,
    SCENE_OPTION = 5,
    SCENE_COUNT = 6,
};

// The title entries that start a game (the game modes are the play rules' GAMEMODE_...).
enum { START_NEW = 0, START_CONTINUE = 1, START_CHALLENGE = 2, START_FREE = 3, START_REPLAY = 4 };

class cScene {
public:
    typedef void (cScene::*STATEPROC)();

    cScene() = default;
    virtual ~cScene() = default;
    cScene(const cScene&) = delete;
    cScene& operator=(const cScene&) = delete;

    virtual void Frame() {}
    virtual void Init() {}
    virtual void Enter() {}
    virtual void Leave() {}

    // Runs the state at the state index (nothing when the index is outside the table).
    void RunState();
    // Entry 0 is Enter, the last entry Leave (both called virtually); the scene's own states go
    // between. Leaves the state index at -1.
    void SetStates(const std::vector<STATEPROC>& middle);
    int32_t LeaveState() const { return static_cast<int32_t>(m_vStates.size()) - 1; }

    int32_t m_nState = -1;     // -1 until Init has run
    int32_t m_nSubState = 0;   // free for the states
    std::vector<STATEPROC> m_vStates;
};

// Base of the front-end scenes: the shared frame that conditions player 0's input (direction
// repeat, one-shot buttons of the scene's mask), runs Init on the first frame and then the state.
class cMenuScene : public cScene {
public:
    explicit cMenuScene(uint16_t nButtonMask) : m_nButtonMask(nButtonMask) {}
    void Frame() override;
    // The end of Leave once the fade-out is complete: the caller has cleared the screen and done
    // its own work; resets the menu cursor (unless bKeepCursor), records this scene as the
    // previous one and makes the next scene current.
    void FinishLeave(int32_t nOwnId, bool bKeepCursor);

    uint16_t m_nButtonMask;  // 3: buttons 1 and 2; 15: buttons 1 to 4
};

class cSceneManager {
public:
    cSceneManager() = default;
    ~cSceneManager() { DeleteScenes(); }
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;

    // One game frame (the frame step of the Game); 0 when the Game must close.
    int Frame();
    // The scene part of a frame: switch to m_nScene and run that scene's frame.
    void StepScene();
    // Deletes every scene but the one of the id, then creates that one when it does not exist.
    // An id outside 0 to 5 deletes all and creates nothing.
    void SwitchScene(int32_t nId);
    void DeleteScenes();
    // The slot of an id (null for a bad id).
    cScene** Slot(int32_t nId);
    cScene* Current() { cScene** lp = Slot(m_nScene); return lp ? *lp : nullptr; }

    // Owned scenes, in this order: title, world map, map menu, challenge, option, stage.
    cScene* m_lpTitle = nullptr;
    cScene* m_lpWorldMap = nullptr;
    cScene* m_lpMapMenu = nullptr;
    cScene* m_lpChallenge = nullptr;
    cScene* m_lpOption = nullptr;
    cScene* m_lpStage = nullptr;

    int32_t m_nScene = 0;
    int32_t m_nNextScene = 0;
    int32_t m_nPrevScene = 0;
    int32_t m_nStartType = 0;
    int32_t m_nGameMode = 0;
    int32_t m_nChallengeRow = 0;
    int32_t m_nChallengeTop = 0;
    int32_t m_bRanking = 0;
    int32_t m_nFps = 0;
    int32_t m_nFadeSpeed = 0;
};

extern cSceneManager g_SceneManager;
// The stage scene created last (valid only while it exists).
extern cScene* g_lpStageScene;
// Creates the scene object of an id (the Game binds its six scene classes); null when it
// cannot be allocated.
extern cScene* (*g_pfnCreateScene)(int32_t nId);
// Called when a scene cannot be created (the Game reports the lack of memory and closes).
extern void (*g_pfnSceneOutOfMemory)();
