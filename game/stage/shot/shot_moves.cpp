// The ten movement kinds of a shot ("移動タイプ"): straight, aiming once at a character, homing
// in on one, a sideways wave and a fall; the homing correction and the acceleration's direction.
#include "game/stage/chara/chara_base.h"
#include "game/stage/object/angles.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/object/targets.h"
#include "game/stage/object/waves.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/shot/shot.h"
#include "game/stage/start/play_stage.h"

#include <cmath>
#include <vector>

namespace {

enum { PARAM_1 = 0, PARAM_2 = 1, PARAM_3 = 2 };

double PictureCentreX(const cObject& o) { return o.m_nScreenLeft + o.m_nDrawWidth / 2; }
double PictureCentreY(const cObject& o) { return o.m_nScreenTop + o.m_nDrawHeight / 2; }

// The steps to cover hbl half blocks at the shot's move speed; 0 for a parameter of 0 or no speed.
int32_t StepsFor(int32_t nHbl, double dSpeed)
{
    if (nHbl == 0 || dSpeed == 0) return 0;
    return TruncToInt32(nHbl * 16 / dSpeed);
}

// The first call of an aiming, homing or falling kind: its speed and the steps of its turns.
void Prepare(cShot& shot, bool bHoming)
{
    const cEdShot& p = shot.m_Params;
    shot.m_dMoveSpeed = (p.m_nSpeed + p.m_nSpeedPerClone * shot.m_nCloneIndex) * 0.1 / g_PlayStage.m_dSubSteps;
    shot.m_nTurnStep = StepsFor(p.m_nMoveParam[PARAM_1], shot.m_dMoveSpeed);
    if (bHoming) shot.m_nHomingEndStep = StepsFor(p.m_nMoveParam[PARAM_2], shot.m_dMoveSpeed);
}

cCharaBase* PlayerOne()
{
    cStageScene& s = *StageScene();
    return s.m_vPlayers.empty() ? nullptr : &s.m_vPlayers[0];
}

// While the shots step, the searches for the nearest character of a group use a snapshot of the
// group taken at its first search in the step: nothing a search depends on changes while shots
// move, and every homing shot searches in every step.
struct SHOTTARGETS {
    bool bActive = false;
    std::vector<cNearestSnapshot> vSnapshots;
    std::vector<uint8_t> vTaken;
};
SHOTTARGETS s_Targets;

// The nearest character of a group to the shot's picture centre; none for a group that does not
// exist.
cCharaBase* NearestOfGroup(const cShot& shot, int32_t nGroup)
{
    cStageScene& s = *StageScene();
    if (nGroup < 0 || nGroup >= s.m_vCharaGroups.Count()) return nullptr;
    if (!s_Targets.bActive) return shot.FindNearestChara(s.m_vCharaGroups[nGroup]);
    const size_t i = static_cast<size_t>(nGroup);
    if (s_Targets.vSnapshots.size() <= i) {
        s_Targets.vSnapshots.resize(i + 1);
        s_Targets.vTaken.resize(i + 1, 0);
    }
    if (!s_Targets.vTaken[i]) {
        s_Targets.vSnapshots[i].Take(s.m_vCharaGroups[nGroup]);
        s_Targets.vTaken[i] = 1;
    }
    return s_Targets.vSnapshots[i].FindFrom(shot);
}

cCharaBase* LivingTarget(const cShot& shot)
{
    return shot.m_lpTarget && !shot.m_lpTarget->m_bDead ? shot.m_lpTarget : nullptr;
}

// The velocity at the move speed from the shot's picture centre to the target's.
void AimAt(const cShot& shot, const cCharaBase& target, double& ax, double& ay)
{
    int32_t nDir = 0;
    cCharaBase::AimVelocity(ax, ay, nDir, &target, PictureCentreX(shot), PictureCentreY(shot),
                            PictureCentreX(target), PictureCentreY(target), shot.m_dMoveSpeed, shot.m_bScrollSync, 0,
                            0);
}

// Kinds 1, 2, 3: the shot turns once toward its target when it has covered parameter 1.
void AimOnce(cShot& shot, int32_t nKind)
{
    if (shot.m_bMoveDone) return;
    if (shot.m_nMoveStep == 0) Prepare(shot, false);
    if (shot.m_nMoveStep == shot.m_nTurnStep) {
        shot.CalcScreenRect();
        cCharaBase* lpTarget = nKind == 1   ? PlayerOne()
                               : nKind == 2 ? NearestOfGroup(shot, shot.m_Params.m_nMoveParam[PARAM_2])
                                            : LivingTarget(shot);
        if (lpTarget) {
            AimAt(shot, *lpTarget, shot.m_dOwnVx, shot.m_dOwnVy);
            if (shot.m_bAccelOn) shot.SetAccelDirection(shot.m_dInertiaX, shot.m_dInertiaY, shot.m_dOwnVx, shot.m_dOwnVy);
        }
        shot.m_bMoveDone = 1;
    }
    shot.m_nMoveStep++;
}

// Kinds 4 to 7: from parameter 1 on the shot steers toward its target every step, until
// parameter 2.
void Home(cShot& shot, int32_t nKind)
{
    if (shot.m_bMoveDone) return;
    if (shot.m_nMoveStep == 0) Prepare(shot, true);
    if (shot.m_nMoveStep >= shot.m_nHomingEndStep) {
        shot.m_bMoveDone = 1;
    } else if (shot.m_nMoveStep >= shot.m_nTurnStep) {
        shot.CalcScreenRect();
        cCharaBase* lpTarget = nKind == 4   ? PlayerOne()
                               : nKind == 6 ? LivingTarget(shot)
                                            : NearestOfGroup(shot, shot.m_Params.m_nMoveParam[PARAM_3]);
        if (lpTarget) shot.SteerTo(*lpTarget);
    }
    shot.m_nMoveStep++;
}

void ShotMoveStraight(cShot&) {}
void ShotMoveAimPlayer(cShot& shot) { AimOnce(shot, 1); }
void ShotMoveAimNearest(cShot& shot) { AimOnce(shot, 2); }
void ShotMoveAimTarget(cShot& shot) { AimOnce(shot, 3); }
void ShotMoveHomePlayer(cShot& shot) { Home(shot, 4); }
void ShotMoveHomeNearest(cShot& shot) { Home(shot, 5); }
void ShotMoveHomeTarget(cShot& shot) { Home(shot, 6); }

// Kind 8: a sideways swing of parameter 1 hbl across the path, parameter 2 degrees per frame,
// starting at parameter 3 degrees (turned by 180 for a shot facing left). A wave speed of 0
// gives no swing.
void ShotMoveWave(cShot& shot)
{
    int16_t* lpParam = shot.m_Params.m_nMoveParam;
    const int32_t nRate = lpParam[PARAM_2];
    if (shot.m_nMoveStep == 0) {
        lpParam[PARAM_1] = ClampToInt16(static_cast<int64_t>(lpParam[PARAM_1]) * 16);  // dots from now on
        shot.m_nMoveStep = 1;
        const double dStart = lpParam[PARAM_3] + (shot.m_nFacing == 0 ? 180 : 0);
        shot.m_dWavePhase = nRate != 0 ? g_PlayStage.m_dSubSteps * dStart / nRate : 0;
        const double h = WaveOffset(lpParam[PARAM_1], nRate, shot.m_dWavePhase, 1.0, 0.0);
        double dPath = Atan2Deg(shot.m_dOwnVy, shot.m_dOwnVx);
        if (dPath < 0) dPath += 360;
        const double dAcross = dPath - 90;
        shot.m_dWaveCos = CosDeg(dAcross);
        shot.m_dWaveSin = SinDeg(dAcross);
        shot.m_dOwnVx += h * shot.m_dWaveCos;
        shot.m_dOwnVy += h * shot.m_dWaveSin;
        return;
    }
    const double g = WaveAccel(lpParam[PARAM_1], nRate, shot.m_dWavePhase, 1.0, 0.0);
    // A component that would change its sign stops at 0 instead.
    const double vx = shot.m_dOwnVx + g * shot.m_dWaveCos;
    shot.m_dOwnVx = (shot.m_dOwnVx > 0 && vx < 0) || (shot.m_dOwnVx < 0 && vx > 0) ? 0 : vx;
    const double vy = shot.m_dOwnVy + g * shot.m_dWaveSin;
    shot.m_dOwnVy = (shot.m_dOwnVy > 0 && vy < 0) || (shot.m_dOwnVy < 0 && vy > 0) ? 0 : vy;
    if (shot.m_bAccelOn) shot.SetAccelDirection(shot.m_dInertiaX, shot.m_dInertiaY, shot.m_dOwnVx, shot.m_dOwnVy);
}

// Kind 9: when it has covered parameter 1 the shot falls: gravity and its vertical inertia take
// over its vertical speed.
void ShotMoveFall(cShot& shot)
{
    if (shot.m_bMoveDone) return;
    if (shot.m_nMoveStep == 0) Prepare(shot, false);
    if (shot.m_nMoveStep >= shot.m_nTurnStep) {
        shot.m_dVy = shot.m_dOwnVy;
        shot.m_bNoGravity = 0;
        shot.m_bMoveDone = 1;
    }
    shot.m_nMoveStep++;
}

}  // namespace

cShotStepSearches::cShotStepSearches()
{
    s_Targets.bActive = true;
    s_Targets.vTaken.assign(s_Targets.vTaken.size(), 0);
}

cShotStepSearches::~cShotStepSearches() { s_Targets.bActive = false; }

const SHOTMOVEFUNC SHOT_MOVE_KINDS[SHOT_MOVE_COUNT] = {
    ShotMoveStraight,   ShotMoveAimPlayer,   ShotMoveAimNearest, ShotMoveAimTarget, ShotMoveHomePlayer,
    ShotMoveHomeNearest, ShotMoveHomeTarget, ShotMoveHomeNearest, ShotMoveWave,     ShotMoveFall,
};

void cShot::SteerTo(const cCharaBase& target)
{
    double ax = 0, ay = 0;
    AimAt(*this, target, ax, ay);
    if (!m_bAccelOn || m_nMoveStep == m_nTurnStep) {
        m_dOwnVx = ax;
        m_dOwnVy = ay;
    } else {
        SetAccelDirection(m_dInertiaX, m_dInertiaY, ax, ay);
    }
}

void cShot::SetAccelDirection(double& dOutX, double& dOutY, double dx, double dy) const
{
    if (dx == 0 && dy == 0) {
        dOutX = dOutY = 0;
    } else if (dx == 0) {
        dOutX = 0;
        dOutY = dy < 0 ? -PerSecToStep(m_dAccel) : PerSecToStep(m_dAccel);
    } else if (dy == 0) {
        dOutX = dx < 0 ? -PerSecToStep(m_dAccel) : PerSecToStep(m_dAccel);
        dOutY = 0;
    } else {
        const double len = std::sqrt(dx * dx + dy * dy);
        dOutX = PerSecToStep(dx / len * m_dAccel);
        dOutY = PerSecToStep(dy / len * m_dAccel);
    }
}
