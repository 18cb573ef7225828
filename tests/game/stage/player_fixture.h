// Player 1 of a laid-out stage for the player tests: the stage's player ranges (box against blocks
// walking and flying, body, shot and item areas) and their display rows are set to known sizes and
// given back afterwards, and an entry with a scale, flying setting and facing sets the player up.
#pragma once
#include "game/stage/player/player.h"
#include "game/stage/start/play_stage.h"
#include "tests/game/stage/geometry_fixture.h"

#include <cstring>

class PlayerFixture : public GeometryFixture {
protected:
    PlayerFixture()
    {
        std::memcpy(m_anSavedHit, g_PlayStage.m_anPlayerHit, sizeof m_anSavedHit);
        std::memcpy(m_anSavedPos, g_PlayStage.m_anPlayerHitPos, sizeof m_anSavedPos);
        std::memcpy(m_anSavedShow, g_PlayStage.m_anPlayerHitShow, sizeof m_anSavedShow);
        std::memcpy(m_anSavedColor, g_PlayStage.m_anPlayerHitColor, sizeof m_anSavedColor);
        std::memcpy(m_anSavedOther, g_PlayStage.m_anOtherHit, sizeof m_anSavedOther);
        SetRange(PLAYER_HIT_WALK_BLOCK, 20, 28, 1);
        SetRange(PLAYER_HIT_FLY_BLOCK, 24, 24, 0);
        SetRange(PLAYER_HIT_WALK_CHARA, 16, 26, 1);
        SetRange(PLAYER_HIT_FLY_CHARA, 18, 18, 0);
        SetRange(PLAYER_HIT_SHOT, 12, 14, 0);
        SetRange(PLAYER_HIT_ITEM, 30, 30, 0);
        g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][0] = 10;
        g_PlayStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][1] = 6;
        for (int32_t i = 0; i < HIT_SHOW_COUNT; i++) {
            g_PlayStage.m_anPlayerHitShow[i] = 0;
            g_PlayStage.m_anPlayerHitColor[i] = 0;
        }
    }
    ~PlayerFixture() override
    {
        std::memcpy(g_PlayStage.m_anPlayerHit, m_anSavedHit, sizeof m_anSavedHit);
        std::memcpy(g_PlayStage.m_anPlayerHitPos, m_anSavedPos, sizeof m_anSavedPos);
        std::memcpy(g_PlayStage.m_anPlayerHitShow, m_anSavedShow, sizeof m_anSavedShow);
        std::memcpy(g_PlayStage.m_anPlayerHitColor, m_anSavedColor, sizeof m_anSavedColor);
        std::memcpy(g_PlayStage.m_anOtherHit, m_anSavedOther, sizeof m_anSavedOther);
    }

    // One of the stage's player ranges; the position (1 "下", 0 "中央") only for the first four.
    static void SetRange(int32_t nRange, int32_t w, int32_t h, int32_t nPos = 0)
    {
        g_PlayStage.m_anPlayerHit[nRange][0] = w;
        g_PlayStage.m_anPlayerHit[nRange][1] = h;
        if (nRange < 4) g_PlayStage.m_anPlayerHitPos[nRange] = nPos;
    }

    // A player entry ("巨大化" scale, "飛行" setting, initial facing, body range kind).
    static cEdChara PlayerEntry(int8_t nScale = 1, int8_t nFlight = 0, int8_t bFaceRight = 1, int8_t nBodyRange = 0)
    {
        cEdChara entry;
        entry.m_nGraphic = 1;
        entry.m_nControl = 0;
        entry.m_nGiant = nScale;
        entry.m_nFlight = nFlight;
        entry.m_bFaceRight = bFaceRight;
        entry.m_nBodyRange = nBodyRange;
        entry.m_nHP = 10;
        return entry;
    }

    // Player 1 set up from the entry at (x, y) in map dots.
    cPlayer& SetUpPlayer(cEdChara entry, double x = 1000, double y = 600)
    {
        Player1().Setup(1, entry, x, y);
        return Player1();
    }

private:
    int32_t m_anSavedHit[PLAYER_HIT_COUNT][2];
    int32_t m_anSavedPos[4];
    int32_t m_anSavedShow[HIT_SHOW_COUNT];
    int32_t m_anSavedColor[HIT_SHOW_COUNT];
    int32_t m_anSavedOther[OTHER_HIT_COUNT][2];
};
