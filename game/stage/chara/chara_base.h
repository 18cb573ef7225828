// The base of characters and players: its own copy of its palette entry with the running state of
// the entry's flows, links to other objects (its target, those that target it, the shots aimed at
// it), the movement state of the logic step, HP and SP with their gauges, character variables,
// invincibility, the animations owned by flows, the character effect and the hit areas.
//
// Links are non-owning; the runtime keeps them consistent when a character is erased (EraseChara)
// or dies. A copy of a character keeps its own entry and its flow instances point into it.
#pragma once
#include "base/containers.h"
#include "game/flow/flow_instance.h"
#include "game/stage/chara/flow_effects.h"
#include "game/stage/draw/sprite.h"
#include "game/stage/object/geometry.h"
#include "game/stage/object/object.h"
#include "game/stage/presentation/effect_state.h"
#include "model/palette/chara.h"

#include <cstdint>

class cEdBlock;
class cScroll;
class cItem;
class cShot;

enum {
    FLOW_GROUP_SLOTS = 27,  // flow groups 0 (none) and 1..26 ("a".."z")
    CHARA_VARIABLES = 9,    // entries 1..8 are v1..v8
};

// The animation of an HP or SP gauge over a character.
struct GAUGE {
    int32_t nFrames;       // frames left
    double dDeltaPixels;   // total change in gauge pixels
    double dStepPixels;    // change per frame
    int32_t nValuePixels;  // gauge length of the new value
};

// Invincibility against one attacker.
struct INVINCIBLETIMER {
    int32_t nKey;
    int32_t nSteps;
};

// Effect number 0, no database record, the frame counter and the drawers' two work words 0.
void ClearEffectState(CHARAEFFECTSTATE& effect);

class cCharaBase : public cObject {
public:
    // The object part empty, a default entry, no flows, empty bitsets, variables and lists, no
    // effect, both hit areas and rectangles zero, no block under the object.
    cCharaBase();
    // The base parts constructed, then what Assign copies; movementHeld starts at 0.
    cCharaBase(const cCharaBase& other);
    // Assign.
    cCharaBase& operator=(const cCharaBase& other);

    // ---- virtual operations, after those of cObject ----
    ~cCharaBase() override;
    // The bottom stays in place: y moves up by (nNew - nOld) x baseHeight when the system
    // settings ask for the box height, else by (nNew - nOld) x (baseDrawHeight - basePicOffsetY);
    // then OnMovedY. Nothing when equal.
    int32_t AdjustForScale(int32_t nNew, int32_t nOld) override;
    // SetCenterX, then SetCenterY.
    void SetCenter(int32_t x, int32_t y) override;
    void SetCenterStop(int32_t x, int32_t y, cCommandInstance& move) override;
    // Moves x so that the picture centre (screenLeft + drawWidth / 2) comes to x, then OnMovedX.
    void SetCenterX(int32_t x) override;
    void SetCenterXStop(int32_t x, cCommandInstance& move) override;
    void SetCenterY(int32_t y) override;
    void SetCenterYStop(int32_t y, cCommandInstance& move) override;
    // The whole character: the object part, the links as they are, the entry, the flows relinked
    // to this object's entry and every other field; movementHeld keeps this object's value.
    virtual void Assign(const cCharaBase& other);
    virtual cItem* GetDropItem();
    virtual int32_t OnMovedX();
    virtual int32_t OnMovedY();
    virtual int32_t StepX();
    virtual int32_t StepY();
    virtual int32_t RunFlows(int32_t bDying);
    // The jump command: 0 from the base; a character answers why it cannot jump (non-zero) or 1.
    virtual int32_t Jump(cCommandInstance& move);

    // ---- set-up (chara_setup.cpp) ----
    // The common set-up of a placed, summoned or spawned character (flows are made afterwards by
    // CreateFlows). Without an entry the present entry stays.
    void SetupObject(const cEdChara* lpEntry, double dPlaceX, double dPlaceY, int16_t nCloneIndex);
    // Offsets and sizes of the body area (current and base alike).
    void SetBodyHitRect(int32_t bBottomAligned, int32_t nWidth, int32_t nHeight);
    // Rebuilds the animation list from an animation set; with force 0 and the set in use already,
    // the running animation stays untouched.
    void SetAnimSet(int16_t nAnimSet, int32_t bForce);
    // Jump speeds (negative: upwards) and times in the stage's units.
    double JumpSpeedForHeight(double dHeight) const;
    double JumpSpeedForHbl(int8_t n) const;
    int32_t JumpTimeForHbl(int8_t n) const;

    // ---- flow instances (flow_setup.cpp) ----
    // Builds instances from flow definitions: with bInsert 0 they replace every instance; with
    // bInsert set copies of the flows go into the entry at nPosition (appended when nPosition is
    // not below the entry's flow count, -1 included). Returns the number of flows.
    int32_t CreateFlows(cEdFlowList& flows, int32_t nFacing, int32_t bInsert, int32_t nPosition);
    // Copies instances into this object, then RelinkFlows.
    void AssignFlows(const cVector<cFlowInstance>& flows);
    // Points every instance at the entry's own flow of its index.
    void RelinkFlows();
    // Ends, takes out and forgets flow i with its definition and its animations.
    void DeleteFlowAt(int32_t i);
    // nId 0: every flow; else the flows with that ID. The index of the first removed flow, -1
    // when none had the ID, 0 for ID 0.
    int32_t DeleteFlowsById(int32_t nId);
    // Once per drawn frame: every flow's started flag and every started-group mark 0.
    void ClearFrameFlowFlags();

    // ---- shared by the flow runs of characters and players (flow_run.cpp) ----
    // The per-step flags that the commands of a run set afresh: movement held, braking on both
    // axes, hidden, moved by a command; a squeeze guard counts down.
    void ResetRunFlags();
    // After a run: no object, flow or command runs any more; flows deleted during the run are
    // taken out and the groups ended during it are no longer running.
    void EndFlowRun();
    // The auto-scroll speed of an axis in this step: none while the axis is held at its limit.
    static double ScrollShare(const cScroll& axis);

    // ---- flow animations (flow_effects.cpp) ----
    // Removes every flow animation of that flow serial.
    void RemoveFlowEffects(int32_t nSerial);
    // Of that serial: removed at once when hold + remaining - 1 < 0, otherwise marked ending.
    void EndFlowEffects(int32_t nSerial);
    // Clears the ending mark of the animations of that serial.
    void ResumeFlowEffects(int32_t nSerial);

    // ---- character drawing (chara_draw*.cpp, effect_drawers*.cpp, gauges.cpp) ----
    // The cell to draw: the own animation's, or that of a flow animation (advanced first unless
    // bNoAdvance).
    int32_t SelectDrawCell(int32_t bNoAdvance);
    // The graphic column offset of the entry's state (graphic offset, flying, block character,
    // invincible); sets or clears src's blend for the invincibility colour.
    int32_t BaseColumn(SPRITESOURCE& src) const;
    // The picture with the running character effect and the mark, at the screen rectangle.
    void DrawChara(DDSURFACEDATA* lpScreen, int32_t bNoAdvance);
    // The death display; 1 when it has finished.
    int32_t DrawDeath(DDSURFACEDATA* lpScreen, int32_t bNoAdvance);
    // Runs the current effect's drawer without drawing; its end clears the effect number.
    void RunEffectOnly(int32_t bNoAdvance);
    // The HP and SP gauges over the picture (nothing when idle or dead).
    void DrawHPGauge(DDSURFACEDATA* lpScreen);
    void DrawSPGauge(DDSURFACEDATA* lpScreen);
    // ---- end character drawing ----

    // ---- per-step operations (step_ops.cpp, block_pos.cpp, distance_condition.cpp) ----
    // The four block-contact flags 0 (at the start of every logic step).
    void ClearContactFlags();
    // x, y, right and bottom into the previous-position rectangle, and back from it.
    void SavePrevPosition();
    void RestorePrevPosition();
    // vy += gravity per step, unless the object flies, rides a block character, is held this
    // step or is knocked upwards.
    void ApplyGravity();
    // Stands on a block that stops its group, or else on a block character.
    bool IsOnGround() const;
    // Puts the bottom on the last dot above the 32-dot row it reached, ends the fall and the jump
    // (a character other than the player may jump again), then the triggers "ブロックに当たった時",
    // "自分の上下にブロックが当たった時" and "自分の下にブロックが当たった時".
    void LandOnBlock();
    // Puts the top on the start of the next 32-dot row, ends the rise and blocks jumping, then
    // the triggers "ブロックに当たった時", "自分の上下にブロックが当たった時" and
    // "自分の上にブロックが当たった時".
    void HitCeiling();
    // No longer carried by a block character; the fall starts from rest unless knocked
    // vertically; bSetPushed marks the object pushed aside.
    void LeaveCharaSupport(int32_t bSetPushed);
    // Places the picture on a stage cell (column and row without the border), at the entry's
    // scale.
    void SetBlockPos(int32_t nColumn, int32_t nRow);
    void SetBlockPosX(int32_t nColumn);
    void SetBlockPosY(int32_t nRow);
    // A distance condition against player 1: the range kinds "横", "前", "後", "縦", "前Y", "後Y"
    // test the pictures on one axis, "円" the distance of the box centres; "以内" or "外".
    bool TestDistanceCondition(const cEdCondition& cond);

    // ---- knock-back of the vertical step (knock_back.cpp) ----
    // knockY into vy: added when flying; a downward knock ends on ground; else vy takes the
    // change of knockY since the last step. lastKnockY = knockY.
    void ApplyKnockY();
    // ---- end knock-back ----

    // ---- HP, SP, damage and death (hp_sp.cpp, invincibility.cpp, damage.cpp, impact.cpp,
    //      die.cpp) ----
    // hp += nDelta (healing at most up to the maximum HP), held to 0..maximum HP. Without bForce a
    // delta of 0 or less leaves an entry marked "無敵" alone (0). 1 when hp ends at 0 (the caller
    // runs the death); otherwise bAnimate starts the HP gauge with the change made.
    int32_t AddHP(int32_t nDelta, int32_t bForce, int32_t bAnimate);
    // The HP gauge's 120-frame animation of a change (nothing for 0 or without a maximum).
    void StartHPGauge(int32_t nDelta);
    // sp += nDelta held to 0..maximum SP. 1 when the entry has no SP (maximum 0 or less; no
    // gauge), else 0 and bAnimate starts the SP gauge.
    int32_t AddSP(int32_t nDelta, int32_t bAnimate);
    void StartSPGauge(int32_t nDelta);
    // General invincibility: N x the stage's time for players or for the other characters.
    void StartInvincible();
    // The general one, and the attacker nKey kept off for N x the stage's per-attacker time.
    void StartInvincibleFrom(int32_t nKey);
    // Once per logic step: every invincibility counts down; attacker entries leave at 0.
    void CountInvincibility();
    bool IsInvincible() const;
    bool IsInvincibleTo(int32_t nKey) const;
    // A hit by the attacker's body or by a shot: the power less the defence as damage (a power of
    // 0 or less unchanged, so a negative one heals), the hit effect, the knock-back, then the
    // triggers "ダメージを受けた時" (power not 0) and "衝撃を受けた時" (impact not 0). 1 = died.
    int32_t TakeDamage(const cCharaBase& attacker);
    int32_t TakeShotDamage(const cShot& shot);
    // Knock-back of nImpact hbl along (dx, dy), reduced by the impact resistance; inertia and vy
    // against the knock are cancelled; knockedBack = 1. Nothing for impact 0.
    void ApplyImpact(int8_t nImpact, double dx, double dy);
    // Along the attacker's motion (a walking attacker's slow fall counts as none).
    void ApplyCharaImpact(const cCharaBase& attacker);
    // Along the shot's motion or its facing.
    void ApplyShotImpact(const cShot& shot);
    // Each knock speed 1/N nearer to 0 (not past it), at the end of every step.
    void DecayKnockX();
    void DecayKnockY();
    // The death: trigger "死亡した時" and the death flows, the score, the dropped item to player 1;
    // 1 when the stage is ending (nothing more done). Else the links are cleared, dead = 1, the
    // death character effect starts; 0. Leaving the lists is the caller's.
    int32_t Die();
    // ---- end HP, SP, damage and death ----

    // ---- movement and geometry: targets and approach (targets.cpp, approach.cpp) ----
    // Points are screen dots. On the target object: its picture centre plus the move's target
    // offset; only ty when the move disables its horizontal movement alone, only tx when it
    // disables the vertical one.
    void GetMoveTarget(double& tx, double& ty, const cCommandInstance& move) const;
    // The move's motion and facing result toward (tx, ty) from the picture centre at the move's
    // speed (a negative speed flees); with "ブレを防止" set, on arrival the centre is put on the
    // point and the motion ends.
    void ApproachXY(cCommandInstance& move, const cCharaBase* lpTarget, double tx, double ty, int32_t bMoverSync,
                    int32_t bSnap);
    void ApproachX(cCommandInstance& move, const cCharaBase* lpTarget, double tx, int32_t bMoverSync, int32_t bSnap);
    void ApproachY(cCommandInstance& move, const cCharaBase* lpTarget, double ty, int32_t bMoverSync, int32_t bSnap);
    // The velocity from (x, y) toward (tx, ty) at speed, with the auto-scroll's share for the
    // mover's and the target's synchronisation; dir 1 left, 2 right, 0 neither. A negative speed
    // flees diagonally unless bNoFlee. 1 on arrival (bSnap and within one step on both axes).
    // Shots aim with it too.
    static int32_t AimVelocity(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double x, double y,
                               double tx, double ty, double dSpeed, int32_t bMoverSync, int32_t bNoFlee,
                               int32_t bSnap);
    // One axis only: toward tx at speed (dir 2 right, 1 left), vy 0; toward ty (dir 0), vx 0.
    // 1 on arrival (bSnap and the point within one step).
    static int32_t CalcApproachX(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double x,
                                 double tx, double dSpeed, int32_t bMoverSync, int32_t bSnap);
    static int32_t CalcApproachY(double& vx, double& vy, int32_t& nDir, const cCharaBase* lpTarget, double y,
                                 double ty, double dSpeed, int32_t bMoverSync, int32_t bSnap);

    cCharaBase* m_lpTarget = nullptr;
    cVector<cCharaBase*> m_vTargetedBy;  // objects whose target this is (no duplicates)
    cVector<cShot*> m_vOwnedObjects;     // shots aimed at this object
    cEdChara m_Entry;
    int32_t m_nFlowSerial = 0;           // serial of the next flow instance
    cVector<cFlowInstance> m_vFlows;     // one per flow of the entry, same order
    cVector<uint8_t> m_vRunningIds;      // by flow group: running
    cVector<uint8_t> m_vEndedIds;        // by flow group: ended since the last clean-up
    cVector<uint8_t> m_vStartedIds;      // by flow group: started in this drawn frame
    int32_t m_bFlowEnded = 0;            // some group was marked ended
    int32_t m_bFlowsDeleted = 0;         // some flow was marked deleted
    double m_dPlaceX = 0;                // position given at set-up
    double m_dPlaceY = 0;
    int32_t m_bMovedByCommand = 0;
    double m_dKnockX = 0;                // knock-back velocity
    double m_dKnockY = 0;
    int32_t m_bKnockedBack = 0;
    double m_dLastKnockY = 0;
    int32_t m_bMovementHeld = 0;         // movement suspended for this step
    int32_t m_nMoveState1 = 0;           // side of the last horizontal block contact (-1 none)
    int32_t m_bAirborne = 0;
    int32_t m_bJumpCut = 0;
    int32_t m_bJumping = 0;
    int32_t m_nMoveState5 = 0;
    int32_t m_nMoveState6 = 0;           // jump blocked
    int32_t m_nMoveState7 = 0;           // steps in a row without ground
    cEdBlock* m_lpGroundBlock = nullptr;
    cEdBlock* m_lpMoveState9 = nullptr;  // block last landed on
    cEdBlock* m_lpMoveState10 = nullptr; // its value in the previous step
    int32_t m_nSqueezeGuard = 0;
    int32_t m_bDead = 0;
    int32_t m_nDeathFrames = 0;
    int32_t m_bContactLeft = 0;
    int32_t m_bContactRight = 0;
    int32_t m_bContactUp = 0;
    int32_t m_bContactDown = 0;
    int32_t m_nMoveState18 = 0;          // turn request: pushed sideways by a block character or a wall
    int32_t m_bOnBlockChara = 0;
    int32_t m_nMoveState20 = 0;          // id of the block character ridden
    DRECT m_ContactRect{};
    DRECT m_PrevRect{};
    int32_t m_nHP = 0;
    GAUGE m_HPGauge{};
    int32_t m_nSP = 0;
    GAUGE m_SPGauge{};
    cVector<int32_t> m_vVars;            // CHARA_VARIABLES after set-up
    int32_t m_nInvincibleSteps = 0;
    cList<INVINCIBLETIMER> m_lInvincibleFrom;
    cList<cFlowAnim> m_lFlowEffects;
    cCharaEffect m_Effect;
    int32_t m_bEraseQuietly = 0;
    int32_t m_bPlayerMark = 0;
    int32_t m_nSightRange = 0;           // dots
    int32_t m_bHiddenThisStep = 0;
    HITRECT m_BodyHit{};
    HITRECT m_ShotHit{};
};

// Unit conversions of the stage (the play stage's N, N as a double, N squared and gravity).
int32_t HblToDot(int8_t n);
// A value in 1/100 dot per frame squared as dots per logic step squared.
double SpeedToStep(int16_t v);
// Logic steps of a jump at speed v up to its top: Nd - v / G truncated (held to int32).
int32_t JumpSteps(double v);
