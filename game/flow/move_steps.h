// The steps that the movement commands share: a direction code resolved for the character, the
// motion of a direction, of an angle, toward target coordinates, toward a target character, of a
// walk that turns at walls and ledges and of the off-screen avoiding move, and the application of
// a step's motion to the character. Motions are dots per logic step; a command instance keeps the
// motion of its step in m_dVx / m_dVy and the facing result (0 none, 1 left, 2 right) in
// m_nDirection.
#pragma once
#include <cstdint>

class cCharaBase;
class cCommandInstance;

// The diagonal share of a speed on each axis.
extern const double MOVE_DIAGONAL;

// The direction slot that the running flow held when it started (1..8; 0 none or outside a flow,
// as for an item's command).
int32_t FlowInputSlot();
// A direction code 0..12 as a code 2..11: front and back by the facing, the input direction by
// the direction slot held when the flow started (1..8; 0 none: the front), a held diagonal
// becoming left or right for a character that cannot move vertically. Codes outside 0..12 give 2.
int32_t ResolveDirection(const cCharaBase& chara, int32_t nCode, int32_t nInputSlot);
// The motion of a resolved code at the speed: left/right/up/down and the diagonals at the speed's
// diagonal share; the y part only for a character that can move vertically. Facing result 1 for
// the codes to the left, 2 for those to the right, none for up and down or when the facing is
// fixed.
void DirectionVector(const cCharaBase& chara, int32_t nCode, double dSpeed, cCommandInstance& cmd);
// The same along the code's base angle (2: 0, 3: 180, 6: 90, 7: 270, 8: 45, 9: 315, 10: 135,
// 11: 225 degrees) plus the angle: x = -cos(a) x speed, y = -sin(a) x speed.
void AngleVector(const cCharaBase& chara, int32_t nCode, double dSpeed, int32_t nAngle, cCommandInstance& cmd);
// The motion toward the command's target coordinates (its target type: from the placement, from
// the character, absolute in the stage, on screen) at the command's speed; a disabled axis or a
// target axis that is not enabled moves nothing. With stop-at-target the remaining time becomes
// the steps that the distance takes at the speed (at least 1; a zero distance ends the command in
// this step; a speed of 0 moves nothing and keeps the time).
void TargetVector(const cCharaBase& chara, cCommandInstance& cmd);
// The motion of a ground turn step: forward at the speed; a turn request from a wall reverses it
// (and is cleared); without one, a ledge under one edge turns the character toward the other.
void GroundTurnStep(cCharaBase& chara, cCommandInstance& cmd);
// The approach toward (tx, ty) by the disabled axes of the command: both free ApproachXY, only
// horizontal ApproachX, only vertical ApproachY, neither: no motion and no facing result.
void ChooseApproach(cCharaBase& chara, cCommandInstance& cmd, const cCharaBase* lpTarget, double tx, double ty);
// The motion that keeps the character on screen along the resolved code's components (the
// auto-scroll speed taken into account).
void AvoidOffscreenVector(const cCharaBase& chara, int32_t nCode, double dSpeed, cCommandInstance& cmd);
// Applies a step's motion: the facing result turns the character (unless its facing is fixed and
// bForce is 0, or the command keeps the facing); with inertia the motion accelerates the inertial
// velocity (held to the maximum speed; braking against it by the direction-change correction),
// else it is added to the step's velocity; unless the command has no move animation the character
// is marked moved and walks (flies).
void ApplyMoveStep(cCharaBase& chara, double dx, double dy, int32_t nFacing, const cCommandInstance& cmd,
                   int32_t bForce);
