// Stage characters set up on a laid-out stage of 40 x 30 cells (the view at the stage's top-left,
// scroll positions 320, 320): the stage's enemy hit ranges are the test's own, restored
// afterwards, and characters are set up with cChara::Setup into the scene's character list.
#pragma once
#include "game/stage/chara/chara.h"
#include "tests/game/stage/geometry_fixture.h"

#include <algorithm>

class CharaFixture : public GeometryFixture {
protected:
    CharaFixture()
    {
        std::copy(&g_PlayStage.m_anEnemyHit[0][0], &g_PlayStage.m_anEnemyHit[0][0] + 2 * ENEMY_HIT_COUNT,
                  &m_anSavedEnemyHit[0][0]);
        std::copy(g_PlayStage.m_anEnemyHitPos, g_PlayStage.m_anEnemyHitPos + 4, m_anSavedEnemyHitPos);
        std::copy(&g_PlayStage.m_anOtherHit[0][0], &g_PlayStage.m_anOtherHit[0][0] + 2 * OTHER_HIT_COUNT,
                  &m_anSavedOtherHit[0][0]);
        // Walking against blocks 20 x 24 standing on the cell's bottom, flying 16 x 30 centred;
        // against characters 18 x 22 at the bottom and 14 x 14 centred; against shots 10 x 12;
        // the enemies' shots against characters 6 x 8.
        SetEnemyRange(ENEMY_HIT_WALK_BLOCK, 20, 24, 1);
        SetEnemyRange(ENEMY_HIT_FLY_BLOCK, 16, 30, 0);
        SetEnemyRange(ENEMY_HIT_WALK_CHARA, 18, 22, 1);
        SetEnemyRange(ENEMY_HIT_FLY_CHARA, 14, 14, 0);
        SetEnemyRange(ENEMY_HIT_SHOT, 10, 12, 0);
        g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][0] = 6;
        g_PlayStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_CHARA][1] = 8;
    }
    ~CharaFixture() override
    {
        std::copy(&m_anSavedEnemyHit[0][0], &m_anSavedEnemyHit[0][0] + 2 * ENEMY_HIT_COUNT,
                  &g_PlayStage.m_anEnemyHit[0][0]);
        std::copy(m_anSavedEnemyHitPos, m_anSavedEnemyHitPos + 4, g_PlayStage.m_anEnemyHitPos);
        std::copy(&m_anSavedOtherHit[0][0], &m_anSavedOtherHit[0][0] + 2 * OTHER_HIT_COUNT,
                  &g_PlayStage.m_anOtherHit[0][0]);
    }

    // A range of the stage's enemy ranges; the position (1 "下") only for the first four.
    static void SetEnemyRange(int32_t r, int32_t w, int32_t h, int32_t nPos)
    {
        g_PlayStage.m_anEnemyHit[r][0] = w;
        g_PlayStage.m_anEnemyHit[r][1] = h;
        if (r < 4) g_PlayStage.m_anEnemyHitPos[r] = nPos;
    }

    // A computer character's entry: walking (nFlight 0) or flying, the action range and the
    // judgement type.
    static cEdChara CharaEntry(int8_t nFlight = 0, int8_t nActRange = 0, int8_t nActMode = 0)
    {
        cEdChara entry;
        entry.m_nGraphic = 3;
        entry.m_nControl = 1;
        entry.m_nGiant = 1;
        entry.m_nFlight = nFlight;
        entry.m_nActRange = nActRange;
        entry.m_nActMode = nActMode;
        return entry;
    }

    // A character of the scene's list set up from the entry (cell centre (100, 200)), then put
    // with its box's top-left at (x, y).
    cChara& SetUpChara(cEdChara entry, double x, double y, const cItem* lpCarried = nullptr)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.Setup(scene.m_nNextCharaId++, entry, lpCarried, 100.0, 200.0, 0);
        PutAt(c, x, y);
        return c;
    }

    // The box's top-left at (x, y), the rest of the geometry following.
    static void PutAt(cChara& c, double x, double y)
    {
        c.m_dX = x;
        c.m_dY = y;
        c.OnMovedX();
        c.OnMovedY();
    }

private:
    int32_t m_anSavedEnemyHit[ENEMY_HIT_COUNT][2];
    int32_t m_anSavedEnemyHitPos[4];
    int32_t m_anSavedOtherHit[OTHER_HIT_COUNT][2];
};
