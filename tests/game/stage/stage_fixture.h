// A stage scene for the runtime-object tests: the scene with player 1 reachable through
// g_lpStageScene, the play stage's sub-steps and gravity, and builders of small palette entries
// with flows and commands. The database lists and system switches that tests change are restored.
#pragma once
#include "game/stage/scene/requests.h"
#include "game/stage/scene/stage_scene.h"
#include "game/stage/start/play_stage.h"
#include "model/database/database.h"
#include "model/system/system.h"
#include "tests/game/stage/effect_tables_guard.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

// Numbers from a seed, the same on every platform (the generator's raw output only): the random
// scenes of the differential tests.
class cDice {
public:
    explicit cDice(uint32_t nSeed) : m_gen(nSeed) {}
    int32_t Int(int32_t nLo, int32_t nHi)
    {
        return nLo + static_cast<int32_t>(m_gen() % static_cast<uint32_t>(nHi - nLo + 1));
    }
    double Half(int32_t nLo, int32_t nHi) { return Int(2 * nLo, 2 * nHi) / 2.0; }
    bool Chance(int32_t nPercent) { return Int(0, 99) < nPercent; }

private:
    std::mt19937 m_gen;
};

class StageFixture : public ::testing::Test {
protected:
    StageFixture()
        : m_savedAnime(g_EdDatabase.m_vAnime),
          m_savedAnimeSet(g_EdDatabase.m_vAnimeSet),
          m_savedBmp(g_EdDatabase.m_vBmp_CharaExc),
          m_bSavedGiantFly(g_EdSystem.m_bOldGiantFlyStart)
    {
        g_lpStageScene = &scene;
        scene.m_vPlayers.resize(1);
        SetSubSteps(1, 0.4);
    }
    ~StageFixture() override
    {
        g_EdDatabase.m_vAnime = m_savedAnime;
        g_EdDatabase.m_vAnimeSet = m_savedAnimeSet;
        g_EdDatabase.m_vBmp_CharaExc = m_savedBmp;
        g_EdSystem.m_bOldGiantFlyStart = m_bSavedGiantFly;
    }

    // N logic sub-steps per frame and the stage's gravity setting.
    static void SetSubSteps(int32_t n, double dGravity)
    {
        g_PlayStage.m_dGravity = dGravity;
        g_PlayStage.SetHitLevel(n);
    }

    cPlayer& Player1() { return scene.m_vPlayers[0]; }

    // A command of a kind with its time (1/10 s), parallel flag and command animation.
    static cEdCommand Command(int8_t nKind, int16_t nTime, int8_t bParallel = 0, int16_t nAnime = 0)
    {
        cEdCommand cmd;
        cmd.m_nKind = nKind;
        cmd.m_nTime = nTime;
        cmd.m_bParallel = bParallel;
        cmd.m_nAnime = nAnime;
        return cmd;
    }

    static cEdFlow Flow(std::vector<cEdCommand> commands, int8_t nId = 0, int8_t nGroup = 0)
    {
        cEdFlow flow;
        flow.m_nID = nId;
        flow.m_nGroup = nGroup;
        for (cEdCommand& c : commands) flow.m_CmdList.push_back(c);
        return flow;
    }

    static cEdChara Entry(std::vector<cEdFlow> flows)
    {
        cEdChara entry;
        entry.m_nGraphic = 1;
        for (cEdFlow& f : flows) entry.m_FlowList.push_back(f);
        return entry;
    }

    // Appends an animation whose frames last the given 1/10 s each; a negative time marks the
    // frame that runs the command (its absolute value is its time). Returns its number.
    static int16_t AddAnime(std::initializer_list<int32_t> times)
    {
        cEdAnime anime;
        anime.m_vFrame.clear();
        for (int32_t t : times) {
            cEdAnimeFrame f;
            f.m_nTime = t < 0 ? -t : t;
            f.m_bCommand = t < 0 ? 1 : 0;
            anime.m_vFrame.push_back(f);
        }
        g_EdDatabase.m_vAnime.push_back(anime);
        return static_cast<int16_t>(g_EdDatabase.m_vAnime.Count() - 1);
    }

    // A character of the scene's list, set up from the entry with its flows made.
    cChara& AddChara(const cEdChara& entry, int16_t nClone = 0, int32_t nFacing = 0)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.SetupObject(&entry, 100.0, 200.0, nClone);
        c.CreateFlows(c.m_Entry.m_FlowList, nFacing, 0, -1);
        return c;
    }

    // The main-window requests caught while RecordRequest stands in for the window
    // (g_pfnMainRequest); a fixture that sets it clears the list first.
    static inline std::vector<MAINREQUEST> s_requests;
    static int32_t RecordRequest(const MAINREQUEST& request)
    {
        s_requests.push_back(request);
        return 0;
    }

    cStageScene scene;

private:
    cVector<cEdAnime> m_savedAnime;
    cVector<cEdAnimeSet> m_savedAnimeSet;
    cVector<cEdBmp_CharaExc> m_savedBmp;
    int32_t m_bSavedGiantFly;
    cCharaEffectTablesGuard m_effects;
};
