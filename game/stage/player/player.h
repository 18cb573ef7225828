// A player character: the character the user controls. Element 0 of the stage scene's players
// vector is player 1. Besides what every character does, the camera follows it, it stays inside
// the scroll area (flying) or the stage area (walking) instead of being classified against the
// map, its jump height can follow how long the jump key is held or how fast it runs, it has an
// area tested against items and four hit boxes that the stage can show.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"
#include "game/stage/chara/chara_base.h"
#include "model/flow/command.h"

#include <cstdint>

class cPlayerInput;

// Kinds of the displayable hit boxes.
enum {
    HITBOX_BLOCK = 0,  // the box against blocks
    HITBOX_BODY = 1,   // the body area (against characters)
    HITBOX_ITEM = 2,   // the area against items
    HITBOX_SHOT = 3,   // the area against shots
};

// Display modes of a hit box.
enum {
    HITBOX_HIDDEN = 0,   // "表示しない"
    HITBOX_FILLED = 1,   // "表示する"
    HITBOX_OUTLINE = 2,  // "枠のみ表示"
};

// One displayable hit box of the player.
struct HITBOX {
    int32_t nKind;     // HITBOX_BLOCK ...
    int32_t nMode;     // HITBOX_HIDDEN ...
    int32_t nColor;    // palette colour number
    int32_t nX;        // screen position, filled when drawn
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nCounter;  // 0..31, the colour animation
};

// Block actions in force under a player.
enum {
    BLOCK_ACTION_NONE = 0,
    BLOCK_ACTION_SPEED = 3,  // speed percent
    BLOCK_ACTION_LEFT = 4,   // moves left
    BLOCK_ACTION_RIGHT = 5,  // moves right
};

class cPlayer : public cCharaBase {
public:
    // The base part, no touched items, itemHit zero, no hit boxes and no pending flow changes.
    cPlayer() = default;
    cPlayer(const cPlayer& other) = default;
    cPlayer& operator=(const cPlayer& other) = default;
    ~cPlayer() override;

    // ---- virtual operations ----
    // bodyHit, shotHit and itemHit: current offsets and sizes = base x nNew.
    void OnScaleChanged(int32_t nNew) override;
    // The three areas' rectangles from the position truncated to whole dots.
    void UpdateBoundsX() override;
    void UpdateBoundsY() override;
    // The camera follows the player (unless the axis scrolls by itself), then the player is held
    // inside the scroll area (flying) or the stage area (walking); the clamp's code.
    int32_t OnMovedX() override;
    int32_t OnMovedY() override;
    // One logic step on each axis. StepX: 0. StepY: 7 when a walking player fell out of the stage
    // area or to the bottom of the map, else the code of the vertical move.
    int32_t StepX() override;
    int32_t StepY() override;
    // The player's flows for one logic step; 1 when the player must die.
    int32_t RunFlows(int32_t bDying) override;
    // The jump command "ジャンプ" for this logic step; 0.
    int32_t Jump(cCommandInstance& move) override;

    // ---- set-up (player_setup.cpp) ----
    // Sets the player up from its placed entry (a scale of 0 in the entry becomes 1) with its
    // input record, hit areas, hit boxes and flows; the place (map dots) is kept, and the caller
    // then puts the player on its cell.
    void Setup(int32_t nId, cEdChara& entry, double dPlaceX, double dPlaceY);
    // The box against blocks relative to the 32 x 32 cell from the stage's player ranges, for
    // flying or walking: size and position ("中央" centred, "下" at the bottom).
    void GetBlockHitRange(int32_t& nOffX, int32_t& nOffY, int32_t& nWidth, int32_t& nHeight) const;
    // Walking or flying (the entry's flying setting): the box, the picture and the three hit
    // areas anew at scale 1, multiplied by the entry's scale when bApplyScale is set (the position
    // stays), then the hit boxes.
    void ChangeMoveType(int32_t nFlyingSetting, int32_t bApplyScale);
    // The four hit boxes from the box and the areas, largest area first (equal areas in the order
    // block, item, body, shot), with the stage's display mode and colour of each.
    void RebuildHitBoxes();

    // ---- per step ----
    // The screen rectangle (instead of CalcScreenRect), per axis: whole dots of the position and
    // the scroll while that axis scrolls by itself, their difference truncated otherwise.
    void CalcScreenRectCamera();
    // Keeps the block landed on and the facing of this step for the next one.
    void RememberBlock();
    void RememberFacing();
    // 0 when the item is among the touched ones, else 1.
    int32_t IsNewTouch(int32_t nItemId) const;
    // Forgets every touch of the item.
    void ForgetTouch(int32_t nItemId);

    // ---- drawing (player_hitboxes.cpp, player_sight.cpp) ----
    // The player's picture, then the hit boxes that are shown, in hitBoxes order, filled or
    // outlined, the colour cycling through four neighbouring palette colours outside 8-bit screens.
    void DrawHitBoxes(DDSURFACEDATA* lpScreen, int32_t bNoAdvance);
    // The sight mask over the screen: its 640 x 480 part that keeps the hole over the player (or
    // ahead of it for the forward sights). Nothing without a sight or a screen.
    void DrawSightMask(DDSURFACEDATA* lpScreen);
    // ---- end drawing ----

    cPlayerInput* m_lpInput = nullptr;  // the input record of the entry's player number
    int32_t m_nHoldSteps = 0;           // steps the jump key has been held in this jump
    int32_t m_bMayJump = 0;             // a new jump may start (the key was released)
    int32_t m_bNoJumpBlock = 0;         // the block under the player forbids jumping
    double m_dSpeedBlockBase = 0;       // 4 / N: base of the speed-percent block action
    int32_t m_bJumpDone = 0;            // a jump command was handled in this step
    int32_t m_nStepWord1 = 0;           // cleared at each flow run
    int32_t m_nStepWord2 = 0;
    int32_t m_nPrevFacing = 0;          // facing at the previous step
    cList<int32_t> m_lTouchedItems;     // items of pick-up kind 1 being touched
    int32_t m_nBlockAction = 0;         // BLOCK_ACTION_...
    double m_dBlockActionAmount = 0;    // factor (speed) or dots per step (conveyors)
    int32_t m_nBlockActionSteps = 0;    // steps the block action still lasts
    int32_t m_nBlockActionWord = 0;     // steps until an item block gives its item again
    int32_t m_nFlowRunCount = 0;        // flow runs since the set-up
    HITRECT m_ItemHit{};
    cVector<HITBOX> m_vHitBoxes;
    cVector<cEdCommand> m_vPendingFlowChanges;  // "フローの変更" of items taken during the flow run
};

// Runs an item's commands for the character that took it: 2 as soon as its HP is 0 or below, the
// first non-zero result of a command, else 0 (2 when it ended with HP 0 or below).
int32_t RunItemCommands(cCharaBase* lpOwner, cEdCommandList& commands);
