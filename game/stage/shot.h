// A shot fired by a character's shot command, or a sword (isShot 0) that follows its owner
// through the frames of a sword type. It keeps its own copy of the command's shot parameters.
#pragma once
#include "base/containers.h"
#include "game/stage/geometry.h"
#include "game/stage/object.h"
#include "game/stage/spawn_params.h"
#include "model/flow/shot.h"

#include <cstdint>

class cCharaBase;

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

    // The hit box at the new scale: offset and size = the values at scale 1 x nNew.
    void OnScaleChanged(int32_t nNew) override;
    // The hit rectangle from the position: left = x truncated + hit offset x, right = left + hit
    // width - 1 (top and bottom likewise).
    void UpdateBoundsX() override;
    void UpdateBoundsY() override;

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

// Appends a copy of the shot to the stage scene's shot list and its address to the shot group
// list of the copy's group; a group outside the group lists reports the index error and takes
// list 0. Returns the copy.
cShot* AddShot(cShot shot);
