// The runtime objects of a stage: everything that moves or reacts on it (players, characters,
// items, shots and swords) is a cObject. The object holds its position and box in map dots, its
// picture (offsets, drawn size, screen rectangle and animation), its velocities and its place in
// the play step. Positions and sizes are dots; velocities are dots per logic step.
//
// A note on naming. A few operations and fields go by other names in some texts about this
// runtime; here they are called:
//   ClearStartedFlags                                -> cCharaBase::ClearFrameFlowFlags
//   RemoveFlowAnims, PauseFlowAnims, ResumeFlowAnims -> RemoveFlowEffects, EndFlowEffects,
//                                                       ResumeFlowEffects (of cCharaBase)
//   ChangeGraphic                                    -> cPlayer::ChangeMoveType
//   the stage result                                 -> cStageScene::m_nEndRequest
//   the pending-death flag                           -> cStageScene::m_bHpCheckPending
//   vanished                                         -> cCharaBase::m_bEraseQuietly
//   the non-player flag                              -> cObject::m_nKind (0 = player character)
#pragma once
#include "base/sound/anim_player.h"

#include <cstdint>

class cCommandInstance;
class cCharaBase;  // movement and geometry: the target lists
class cEdDirSet;   // movement and geometry: the erase areas

// The life of an object that never expires.
enum : int32_t { LIFE_FOREVER = 2147483647 };
// The character kind (m_nKind, the entry's control setting) of a computer character.
enum { COMPUTER_OPERATED = 1 };

class cObject {
public:
    // Every field 0, the animation list empty.
    cObject() = default;
    // A copy of every field as CopyState makes it.
    cObject(const cObject& other) = default;

    // ---- virtual operations, in slot order ----
    virtual ~cObject();
    // Copies every cObject field (animation list, animation, frame and tick included).
    virtual void CopyState(const cObject& other);
    // Sizes and offsets = the base values x nNew, the position kept by AdjustPositionForScale,
    // then OnScaleChanged. Nothing when the two are equal.
    virtual void SetScale(int32_t nNew, int32_t nOld);
    virtual void OnScaleChanged(int32_t nNew);
    virtual int32_t AdjustForScale(int32_t nNew, int32_t nOld);
    virtual void UpdateBoundsX();
    virtual void UpdateBoundsY();
    // Puts the picture centre on a screen point (characters).
    virtual void SetCenter(int32_t x, int32_t y);
    // The same, then the motion of the movement command is cleared.
    virtual void SetCenterStop(int32_t x, int32_t y, cCommandInstance& move);
    virtual void SetCenterX(int32_t x);
    virtual void SetCenterXStop(int32_t x, cCommandInstance& move);
    virtual void SetCenterY(int32_t y);
    virtual void SetCenterYStop(int32_t y, cCommandInstance& move);

    // The horizontal centre stays where it is, then AdjustForScale. Nothing when equal.
    void AdjustPositionForScale(int32_t nNew, int32_t nOld);
    void KeepCentreOnScale(int32_t nNew, int32_t nOld);

    // ---- movement and geometry (object_init.cpp, object_clamp.cpp, object_screen.cpp,
    //      object_touch.cpp, targets.cpp) ----
    // Identity, picture, box and drawn size (current and base alike), animation anim of the table
    // started anew (no table: the list stays), life forever, no velocity or inertia, not active,
    // not on screen, then SetMoveType(nFlying).
    void InitObject(int32_t nId, int32_t nKind, int32_t nPlayerNo, int32_t nGroup, int32_t nGraphicCell,
                    const int32_t* const* lpAnimTable, int32_t nAnim, int32_t nPicOffsetX, int32_t nPicOffsetY,
                    int32_t nWidth, int32_t nHeight, int32_t nDrawWidth, int32_t nDrawHeight, int32_t nFacing,
                    int32_t nFlying, int16_t nCloneIndex);
    // The flying setting: 0 walks (gravity, blocks hit), 1 flies through blocks, 2 flies and hits
    // blocks, 3 flies and dies on blocks; other values change nothing.
    void SetMoveType(int32_t nType);
    // Codes of the clamps: inside (or held back in), beyond the scroll limits, beyond the stage
    // area, held at the map's edge; the vertical clamp tells the bottom side apart (4, 5, 6).
    enum {
        CLAMP_INSIDE = 0, CLAMP_SCROLL = 1, CLAMP_STAGE = 2, CLAMP_MAP = 3,
        CLAMP_SCROLL_BELOW = 4, CLAMP_STAGE_BELOW = 5, CLAMP_MAP_BOTTOM = 6,
    };
    // Holds or classifies the position on one axis (CLAMP_...), then the far edge, the bounds
    // and the covered cells. Mode 0 holds in the scroll limits; mode 1 holds in the stage area and
    // tells whether it is beyond the scroll limits; mode 2 holds in the map and tells whether it
    // is beyond the stage area or the scroll limits; other modes only update.
    int32_t ClampX(int32_t nMode);
    int32_t ClampY(int32_t nMode);
    // The velocity held to the speed limit, the position moved by it, then the clamp's code.
    int32_t MoveX(int32_t nMode);
    int32_t MoveY(int32_t nMode);
    // vy += gravity per step unless the object flies.
    void ApplyPlainGravity();
    // Brakes a velocity toward 0 by the object's braking without passing 0.
    void Decelerate(double& dValue, int32_t bEnabled) const;
    // The knock-back start speeds that carry the object impact hbl along (dx, dy) while they
    // decay by 1/N per step; nothing for impact 0.
    static void CalcImpactVelocity(double& dVx, double& dVy, int8_t nImpact, double dx, double dy);
    // The picture's rectangle on screen from the position and the scroll positions.
    void CalcScreenRect();
    // The box meets the 640 x 480 view; the two flags skip one axis of the test.
    int32_t IsOnScreen() const;
    int32_t IsOnScreenAxes(int32_t bIgnoreX, int32_t bIgnoreY) const;
    // Mode non-zero: inside the map; mode 0: inside the stage area.
    enum { INSIDE_STAGE_AREA = 0, INSIDE_MAP = 1 };
    int32_t IsInStage(int32_t nMode) const;
    // 1 when the object, off screen, lies beyond the erase area or touches the map's edge.
    int32_t IsOutsideArea(const cEdDirSet& area) const;
    // The box meets the rectangle (inclusive edges).
    int32_t OverlapsRect(double dLeft, double dTop, double dRight, double dBottom) const;
    // A corner cell of the box holds a block that stops the object's group.
    int32_t TouchesBlock() const;
    int32_t TouchesBlock(int32_t nIgnored) const;
    // +1 facing right, -1 facing left.
    int32_t FacingSign() const;
    // FindNearest from the picture centre.
    cCharaBase* FindNearestChara(const cList<cCharaBase*>& list) const;

    int32_t m_nId = 0;
    int32_t m_nLifeSteps = 0;   // LIFE_FOREVER: never expires
    int32_t m_nFacing = 0;      // 0 left, 1 right
    int16_t m_nCloneIndex = 0;  // "分身値"
    int32_t m_nGraphicCell = 0;
    cAnimPlayer m_Anim;
    int32_t m_nScreenLeft = 0;  // the drawn picture on screen
    int32_t m_nScreenTop = 0;
    int32_t m_nScreenRight = 0;
    int32_t m_nScreenBottom = 0;
    int32_t m_nPicOffsetX = 0;  // picture top-left from the position, current scale
    int32_t m_nPicOffsetY = 0;
    int32_t m_nDrawWidth = 0;
    int32_t m_nDrawHeight = 0;
    int32_t m_nBasePicOffsetX = 0;  // the same four at scale 1
    int32_t m_nBasePicOffsetY = 0;
    int32_t m_nBaseDrawWidth = 0;
    int32_t m_nBaseDrawHeight = 0;
    int32_t m_nKind = 0;        // character kind of the entry; 0 = player character
    int32_t m_nInputIndex = 0;  // player number
    int32_t m_nGroup = 0;
    double m_dX = 0;            // box, left and top
    double m_dY = 0;
    double m_dRight = 0;        // x + width - 1
    double m_dBottom = 0;       // y + height - 1
    int32_t m_nCellLeft = 0;    // block cells covered
    int32_t m_nCellTop = 0;
    int32_t m_nCellRight = 0;
    int32_t m_nCellBottom = 0;
    double m_dVx = 0;           // velocity of the current step
    double m_dVy = 0;
    double m_dInertiaX = 0;     // inertial velocity
    double m_dInertiaY = 0;
    double m_dBraking = 0;      // braking per step ("慣性移動時の止まりやすさ")
    int32_t m_bBrakeX = 0;
    int32_t m_bBrakeY = 0;
    int32_t m_bScrollSync = 0;  // moves with the automatic scrolling
    int32_t m_nWidth = 0;       // box, current scale
    int32_t m_nHeight = 0;
    int32_t m_nBaseWidth = 0;   // box at scale 1
    int32_t m_nBaseHeight = 0;
    int32_t m_bNoGravity = 0;   // flying
    uint8_t m_nContactMode = 0; // block contact: 0, 1 or 2
    int32_t m_bActive = 0;      // takes part in the play step
    int32_t m_bOnScreen = 0;
    uint8_t m_bAppearedOnce = 0;  // the entry's appearance conditions have held once

protected:
    cObject& operator=(const cObject& other) = default;
};

// The object flies through blocks: no contact test stops it.
inline bool PassesBlocks(const cObject& obj) { return obj.m_bNoGravity != 0 && obj.m_nContactMode == 0; }
// The box (position and far edges) moved by (dx, dy).
inline void MoveBox(cObject& object, double dx, double dy)
{
    object.m_dX += dx;
    object.m_dRight += dx;
    object.m_dY += dy;
    object.m_dBottom += dy;
}

// A velocity held to plus or minus the stage's speed limit per step.
void LimitSpeed(double& v);
