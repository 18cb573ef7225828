// A shot fired by a character's shot command, or a sword (isShot 0) that follows its owner
// through the frames of a sword type. It keeps its own copy of the command's shot parameters.
#pragma once
#include "base/containers.h"
#include "game/stage/object/geometry.h"
#include "game/stage/object/object.h"
#include "game/stage/spawn/spawn_params.h"
#include "model/flow/shot.h"

#include <cstdint>

class cCharaBase;
// ---- shot drawing (shot_draw.cpp) ----
struct DDSURFACEDATA;
// ---- end shot drawing ----

class cShot : public cObject {
public:
    // The object part empty, every number 0, no hits, default parameters, no target.
    cShot() = default;
    // A plain value copy: object part, own fields, hit list, parameters and target. The copy is
    // not registered with its target.
    cShot(const cShot& other) = default;
    cShot& operator=(const cShot& other) = default;
    // Takes this shot out of its target's list of shots aimed at it.
    ~cShot() override;

    // Sets a new shot (nCode 11) or sword (nCode 12) up from the command's parameters (a scale
    // of 0 in the source becomes 1 there first) and the spawn record of its formation.
    void Init(int32_t nId, cCharaBase& owner, int32_t nCode, cEdShot& source, const SPAWNPARAMS& spawn);

    // One logic step of the movement (a sword: SwordStep): the carrier speed, the movement kind,
    // acceleration, lifetime and range. 1 when the shot ends now (the caller removes it).
    int32_t Step();
    // vy += inertia y, then the vertical move under the speed limit and the map clamp (twice).
    int32_t MoveY();
    // vx += inertia x, then the horizontal move under the speed limit and ClampX.
    int32_t MoveX();
    // Keeps the body inside the map horizontally: 3 when x was moved, else 0; then the right
    // edge, the hit rectangle and the covered cells.
    int32_t ClampX();
    using cObject::ClampX;
    using cObject::MoveX;
    using cObject::MoveY;
    // The body covers a block that stops the shot's group (never with "ブロックを貫通"): the
    // four corner cells up to 32 dots wide, else every cell under a 32-dot grid of the body.
    bool HitsBlock() const;
    // The sword's step beside its owner through the frames of its sword type; 1 when it ends
    // (last frame shown, or the owner gone).
    int32_t SwordStep();
    // Splits m_dAccel into per-step increments along the direction (dx, dy).
    void SetAccelDirection(double& dOutX, double& dOutY, double dx, double dy) const;
    // One homing correction toward the picture centre of the object.
    void SteerTo(const cCharaBase& target);

    // The hit box at the new scale: offset and size = the values at scale 1 x nNew.
    void OnScaleChanged(int32_t nNew) override;
    // Nothing when equal; else y goes up by (nNew - nOld) x half the base height, held in the map.
    int32_t AdjustForScale(int32_t nNew, int32_t nOld) override;
    // The hit rectangle from the position: left = x truncated + hit offset x, right = left + hit
    // width - 1 (top and bottom likewise).
    void UpdateBoundsX() override;
    void UpdateBoundsY() override;

    // ---- shot drawing (shot_draw.cpp) ----
    // Draws the shot at its screen rectangle from the shot sheet of its facing (the cell of its
    // animation, which bPaused 0 first advances by one tick and bPaused 1 holds), or the sword
    // from its sword type's surface at the image position of its frame; stretched above scale 1.
    // Nothing when transparent.
    void Draw(DDSURFACEDATA* lpScreen, int32_t bPaused);
    // ---- end shot drawing ----

    int32_t m_nOwnerId = 0;       // id of the object that fired it
    int32_t m_bIsShot = 0;        // 1 a fired shot, 0 a sword
    int32_t m_nRangeSteps = 0;    // steps of the range left ("飛距離")
    int32_t m_nLifeLeft = 0;      // steps of the lifetime left ("存在時間")
    int32_t m_nMoveStep = 0;      // step counter of the movement; a sword's tick in its frame
    int32_t m_nSwordFrame = 0;
    double m_dAccel = 0;
    double m_dMoveSpeed = 0;      // speed per step of the aiming and homing movements
    double m_dOwnVx = 0;          // the shot's own velocity per step
    double m_dOwnVy = 0;
    int32_t m_bAccelOn = 0;
    int32_t m_nTurnStep = 0;      // step at which an aiming shot turns or homing starts
    int32_t m_nHomingEndStep = 0;
    int32_t m_bMoveDone = 0;
    double m_dWavePhase = 0;
    double m_dWaveSin = 0;
    double m_dWaveCos = 0;
    HITRECT m_HitRect{};          // area against characters, with its offset and size
    // Ids of the characters this shot or sword has already hit (an id is never given twice in an
    // attempt, while the place of an erased character may be taken by one summoned later).
    cList<int32_t> m_lHitList;
    cEdShot m_Params;
    cCharaBase* m_lpTarget = nullptr;  // the owner's target when fired (aiming and homing kinds)
};

// The movement kinds ("移動タイプ" 0 .. 9), indexed by the kind; kinds 5 and 7 share one.
typedef void (*SHOTMOVEFUNC)(cShot& shot);
extern const SHOTMOVEFUNC SHOT_MOVE_KINDS[SHOT_MOVE_COUNT];

// The shots' built-in animations: 0 (swords) cells 0, 1, 2 for 7 ticks, 1 (shots) cells 0, 1 for
// 8 ticks, both looping.
extern const int32_t* const SHOT_ANIM_TABLE[];

// Appends a copy of the shot to the stage scene's shot list and its address to the shot group
// list of the copy's group; a group outside the group lists reports the index error and takes
// list 0. Returns the copy.
cShot* AddShot(cShot shot);

// While one lives (the shots' step), the homing and aiming kinds find the nearest character of a
// group from a snapshot of the group taken at its first search: nothing a search depends on
// changes while the shots move.
class cShotStepSearches {
public:
    cShotStepSearches();
    ~cShotStepSearches();
    cShotStepSearches(const cShotStepSearches&) = delete;
    cShotStepSearches& operator=(const cShotStepSearches&) = delete;
};

// One logic step of every shot of the stage scene, in list order: Step, gravity, MoveY, MoveX,
// in the frame's first step the erase area of a fired shot, then HitsBlock. A shot that ends
// leaves its group list and the shot list.
void StepShots();
