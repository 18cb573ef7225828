// Deaths during the logic steps on a small scene: the walk over the character list that survives
// removals, the pending HP check with both settings of the death effect, and the deaths by
// movement and by flows.
#include "game/stage/chara/kill_chara.h"
#include "game/stage/scene/chara_pass.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class PlayDeaths : public DamageFixture {
protected:
    PlayDeaths() : m_bSavedDeathEffect(g_EdSystem.m_bCommandDeathEffect)
    {
        s_requests.clear();
        g_pfnMainRequest = RecordRequest;
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        MakeChara(Player1(), 10);
        Player1().m_nKind = 0;
    }
    ~PlayDeaths() override
    {
        g_pfnMainRequest = NoMainRequest;
        g_EdSystem.m_bCommandDeathEffect = m_bSavedDeathEffect;
    }

    // Characters with ids 1..n in the list and in group 0, at full HP 5, scoring their id.
    void AddCharas(int32_t n)
    {
        for (int32_t i = 1; i <= n; i++) {
            scene.m_lCharas.push_back(cChara());
            cChara& c = scene.m_lCharas.back();
            MakeChara(c, 5);
            c.m_Entry.m_nForce = 0;
            c.m_nId = i;
            c.m_Entry.m_nScore = i;
            scene.m_vCharaGroups[0].push_back(&c);
        }
    }
    cChara* Find(int32_t nId)
    {
        for (cChara& c : scene.m_lCharas)
            if (c.m_nId == nId) return &c;
        return nullptr;
    }
    std::vector<int32_t> Ids() const
    {
        std::vector<int32_t> v;
        for (const cChara& c : scene.m_lCharas) v.push_back(c.m_nId);
        return v;
    }
    static std::vector<int32_t> Sounds()
    {
        std::vector<int32_t> v;
        for (const MAINREQUEST& r : s_requests)
            if (r.nRequest == MAINREQUEST_PLAYSE) v.push_back(r.nParam1);
        return v;
    }

private:
    int32_t m_bSavedDeathEffect;
};

// Whatever leaves the list while a walk runs, the walk hands out every remaining character once, in
// list order, never a removed one, and meets characters appended meanwhile.
TEST_F(PlayDeaths, AWalkGoesOnWithTheNextCharacterStillInTheList)
{
    struct CASE {
        const char* lpWhat;
        int32_t nAt;                   // the walk's character when the erasing happens
        std::vector<int32_t> vErase;   // ids erased then
        int32_t nAppend;               // id appended then (0 none)
        std::vector<int32_t> vVisited;
    };
    const CASE cases[] = {
        {"the current one", 2, {2}, 0, {1, 2, 3, 4}},
        {"the next one", 2, {3}, 0, {1, 2, 4}},
        {"the current and the next", 2, {2, 3}, 0, {1, 2, 4}},
        {"the next and then the current", 2, {3, 2}, 0, {1, 2, 4}},
        {"one already visited", 3, {1}, 0, {1, 2, 3, 4}},
        {"the first while it is current", 1, {1}, 0, {1, 2, 3, 4}},
        {"all of them", 2, {1, 2, 3, 4}, 0, {1, 2}},
        {"the last one, then one appended", 4, {4}, 9, {1, 2, 3, 4, 9}},
        {"the current and the rest, then one appended", 3, {3, 4}, 9, {1, 2, 3, 9}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        AddCharas(4);
        std::vector<int32_t> visited;
        cCharaPass pass(scene.m_lCharas);
        while (cChara* lpChara = pass.Next()) {
            visited.push_back(lpChara->m_nId);
            if (lpChara->m_nId != c.nAt) continue;
            for (int32_t nId : c.vErase) scene.RemoveChara(*Find(nId));
            const bool bGone = std::find(c.vErase.begin(), c.vErase.end(), c.nAt) != c.vErase.end();
            EXPECT_EQ(pass.Current() == nullptr, bGone);
            if (c.nAppend) {
                scene.m_lCharas.push_back(cChara());
                scene.m_lCharas.back().m_nId = c.nAppend;
            }
        }
        EXPECT_EQ(visited, c.vVisited);
    }
}

// A walk inside a walk: the inner one erases the outer one's next character.
TEST_F(PlayDeaths, NestedWalksBothSurviveAnErasure)
{
    AddCharas(3);
    std::vector<int32_t> outer;
    cCharaPass pass(scene.m_lCharas);
    while (cChara* lpChara = pass.Next()) {
        outer.push_back(lpChara->m_nId);
        if (lpChara->m_nId != 1) continue;
        cCharaPass inner(scene.m_lCharas);
        while (cChara* lpInner = inner.Next())
            if (lpInner->m_nId == 2) scene.RemoveChara(*lpInner);
    }
    EXPECT_EQ(outer, (std::vector<int32_t>{1, 3}));
}

// The pending HP check: characters marked to vanish leave with their links, characters at HP 0 die
// (score, trigger) and then leave at once, or stay for their death display with the enemy death
// sound when the system asks for the death effect; one already dead is not killed again.
TEST_F(PlayDeaths, ThePendingHpCheckWithBothSettingsOfTheDeathEffect)
{
    for (int32_t bEffect = 0; bEffect <= 1; bEffect++) {
        SCOPED_TRACE(bEffect);
        g_EdSystem.m_bCommandDeathEffect = bEffect;
        scene.m_lCharas.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        Player1().m_vTargetedBy.clear();
        s_requests.clear();
        Fired().clear();
        g_PlayData.m_nPartScore = 0;
        AddCharas(4);
        cChara& quiet = *Find(1);
        quiet.m_bEraseQuietly = 1;
        quiet.m_lpTarget = &Player1();
        Player1().m_vTargetedBy.push_back(&quiet);
        Find(2)->m_lpTarget = &quiet;
        quiet.m_vTargetedBy.push_back(Find(2));
        Find(3)->m_nHP = 0;
        Find(4)->m_nHP = 0;
        Find(4)->m_bDead = 1;  // already showing its death

        EXPECT_EQ(scene.CheckPendingHp(), 0);
        EXPECT_EQ(Player1().m_vTargetedBy.Count(), 0) << "the quiet one left its target";
        EXPECT_EQ(Find(2)->m_lpTarget, nullptr) << "and those aiming at it lost it";
        EXPECT_EQ(scene.m_vCharaGroups[0].Count(), bEffect ? 3 : 2);
        EXPECT_EQ(g_PlayData.m_nPartScore, 3) << "only the one at HP 0 scored";
        EXPECT_EQ(Fired().size(), 1u) << "one death trigger";
        if (bEffect) {
            EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 3, 4}));
            EXPECT_EQ(Find(3)->m_bDead, 1);
            EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_ENEMY_DEATH}));
        } else {
            EXPECT_EQ(Ids(), (std::vector<int32_t>{2, 4}));
            EXPECT_TRUE(Sounds().empty());
        }
        // A second check finds nothing new: the dead stay as they are.
        s_requests.clear();
        EXPECT_EQ(scene.CheckPendingHp(), 0);
        EXPECT_EQ(Ids(), bEffect ? (std::vector<int32_t>{2, 3, 4}) : (std::vector<int32_t>{2, 4}));
        EXPECT_TRUE(Sounds().empty());
    }
}

// Player 1 at HP 0: its death sound and its death; the check reports 1 and touches no character.
TEST_F(PlayDeaths, ThePendingHpCheckKillsPlayerOneFirst)
{
    AddCharas(1);
    Find(1)->m_nHP = 0;
    Player1().m_nHP = 0;
    EXPECT_EQ(scene.CheckPendingHp(), 1);
    EXPECT_EQ(Player1().m_bDead, 1);
    EXPECT_EQ(FiredOn(Player1()), (std::vector<int32_t>{TRIGGER_DEATH}));
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_PLAYER_DEATH}));
    EXPECT_EQ(Find(1)->m_bDead, 0);
    EXPECT_EQ(scene.m_nState, -1) << "the play goes on to the death display";
}

// A death whose flows end the stage: the play ends (result state), and the character leaves even
// with the death effect on.
TEST_F(PlayDeaths, ADeathThatEndsThePlay)
{
    g_EdSystem.m_bCommandDeathEffect = 1;
    AddCharas(2);
    scene.m_nEndRequest = 1;  // as the death flows leave it
    EXPECT_EQ(scene.KillByFlows(*Find(1)), 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2}));
    EXPECT_EQ(scene.m_nState, STAGE_RESULT);
    EXPECT_TRUE(Sounds().empty());

    scene.m_nState = STAGE_PLAY;
    EXPECT_EQ(scene.KillByMovement(*Find(2)), 1);
    EXPECT_TRUE(scene.m_lCharas.empty());
    EXPECT_EQ(scene.m_nState, STAGE_RESULT);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_ENEMY_DEATH}));
}

// KillCheck and KillChara by the kind of the object.
TEST_F(PlayDeaths, KillCheckByKind)
{
    AddCharas(2);
    cChara& dead = *Find(2);
    dead.m_bDead = 1;
    EXPECT_EQ(KillCheck(&dead), 0);
    EXPECT_TRUE(FiredOn(dead).empty());
    EXPECT_EQ(KillCheck(Find(1)), 0);
    EXPECT_EQ(Find(1)->m_bDead, 1);
    EXPECT_EQ(FiredOn(*Find(1)), (std::vector<int32_t>{TRIGGER_DEATH}));
    // A player character: 2, and KillChara carries out the death of player 1.
    EXPECT_EQ(KillCheck(&Player1()), 2);
    EXPECT_EQ(Player1().m_bDead, 0);
    EXPECT_EQ(KillChara(&Player1(), scene.m_lCharas), 2);
    EXPECT_EQ(Player1().m_bDead, 1);
    EXPECT_EQ(Sounds(), (std::vector<int32_t>{SE_PLAYER_DEATH}));
    EXPECT_EQ(scene.m_lCharas.size(), 2u) << "neither takes anything off the list";
}

}  // namespace
