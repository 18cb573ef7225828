// Shots and swords on the 40 x 30 stage of the block fixture: the stage's shot sizes, erase areas
// and sword types under the test's control (restored afterwards), command parameters made to
// order, shots set up from an owner and a spawn record, and the logic steps of the shot list
// counted through the drawn frames.
#pragma once
#include "game/stage/shot/shot.h"
#include "model/database/database.h"
#include "model/stage/stage_tables.h"
#include "tests/game/stage/block_fixture.h"

#include <cstring>

class ShotFixture : public BlockFixture {
protected:
    ShotFixture() : m_savedSwords(g_EdDatabase.m_vSwordType)
    {
        std::memcpy(m_anSavedHit, g_PlayStage.m_anOtherHit, sizeof m_anSavedHit);
        for (int32_t i = 0; i < DIRSET_COUNT; i++) m_savedAreas[i] = g_PlayStage.m_DirSet[i];
        for (int32_t r = 0; r < OTHER_HIT_COUNT; r++) g_PlayStage.m_anOtherHit[r][0] = g_PlayStage.m_anOtherHit[r][1] = 16;
        for (int32_t i = 0; i < DIRSET_COUNT; i++) g_PlayStage.m_DirSet[i] = cEdDirSet();
        // Player 1 well inside the view, which shows stage dots 320 .. 959 and 320 .. 799.
        MakePlayer(600, 600);
        Player1().m_nDrawWidth = Player1().m_nDrawHeight = 32;
    }
    ~ShotFixture() override
    {
        std::memcpy(g_PlayStage.m_anOtherHit, m_anSavedHit, sizeof m_anSavedHit);
        for (int32_t i = 0; i < DIRSET_COUNT; i++) g_PlayStage.m_DirSet[i] = m_savedAreas[i];
        g_EdDatabase.m_vSwordType = m_savedSwords;
    }

    // Plain parameters: a straight shot of group 1 at speed (0.1 dot per frame), scale 1, not
    // taking the owner's group, nothing else on.
    static cEdShot Params(int16_t nSpeed = 0, int8_t nMoveType = 0)
    {
        cEdShot p;
        p.m_bUserFaction = 0;
        p.m_nFaction = 1;
        p.m_nGraphic = 1;
        p.m_nScale = 1;
        p.m_nSpeed = nSpeed;
        p.m_nMoveType = nMoveType;
        return p;
    }
    // A spawn record at (x, y) with the velocity (dots per frame) and its speed.
    static SPAWNPARAMS Spawn(int32_t x, int32_t y, double vx, double vy, double dSpeed)
    {
        SPAWNPARAMS sp;
        sp.nX = x;
        sp.nY = y;
        sp.dVx = vx;
        sp.dVy = vy;
        sp.dSpeed = dSpeed;
        return sp;
    }
    // A shot (11) or sword (12) set up from the owner, as the commands do.
    cShot Make(cCharaBase& owner, cEdShot params, const SPAWNPARAMS& spawn, int32_t nCode = 11)
    {
        cShot s;
        s.Init(scene.m_nNextShotId++, owner, nCode, params, spawn);
        return s;
    }
    cShot* Fire(cCharaBase& owner, const cEdShot& params, const SPAWNPARAMS& spawn, int32_t nCode = 11)
    {
        return AddShot(Make(owner, params, spawn, nCode));
    }
    // Logic steps of the shot list from the start of a drawn frame on (the sub-step index runs
    // 1 .. N and over again).
    void Steps(int32_t nSteps)
    {
        for (int32_t i = 0; i < nSteps; i++) {
            scene.m_nSubStepIndex = m_nStepInFrame % g_PlayStage.m_nSubSteps + 1;
            m_nStepInFrame++;
            StepShots();
        }
    }
    // One sword type of the given frames (direction, offsets, mirrors, size, time) as type 0.
    static void SetSwordType(std::initializer_list<cEdSwordPos> frames)
    {
        cEdSwordType type;
        type.m_vPos.clear();
        for (const cEdSwordPos& f : frames) type.m_vPos.push_back(f);
        g_EdDatabase.m_vSwordType.clear();
        g_EdDatabase.m_vSwordType.push_back(type);
    }
    static cEdSwordPos SwordFrame(int32_t nDirection, int32_t w, int32_t h, int32_t nTime = 1, int32_t ox = 0,
                                  int32_t oy = 0, int32_t bMirrorX = 0, int32_t bMirrorY = 0)
    {
        cEdSwordPos f;
        f.m_nDirection = nDirection;
        f.m_nWidth = w;
        f.m_nHeight = h;
        f.m_nTime = nTime;
        f.m_nX = ox;
        f.m_nY = oy;
        f.m_bMirrorX = bMirrorX;
        f.m_bMirrorY = bMirrorY;
        return f;
    }

private:
    int32_t m_anSavedHit[OTHER_HIT_COUNT][2];
    cEdDirSet m_savedAreas[DIRSET_COUNT];
    cVector<cEdSwordType> m_savedSwords;
    int32_t m_nStepInFrame = 0;
};
