// The group hits of a logic step on small scenes built in the stage scene's lists: characters of
// different groups hurting each other by touch, shots hitting the characters of the other groups,
// shots cancelling each other, in the passes' fixed order; the triggers and sounds they give, the
// invincibility they leave, the shots they use up, and what flows summon while a pass runs.
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/shot/shot.h"
#include "model/palette/palette.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the pass did, in order: "trigger <n> on <id>" and "sound <table entry>".
std::vector<std::string> s_hitEvents;
// Called after a trigger is noted: the flows that it would start (a summon, say).
std::function<void(const cCharaBase*, int32_t)> s_onTrigger;

void NoteHitTrigger(const cCharaBase* lpObject, int32_t nTrigger)
{
    s_hitEvents.push_back("trigger " + std::to_string(nTrigger) + " on " + std::to_string(lpObject->m_nId));
    if (s_onTrigger) s_onTrigger(lpObject, nTrigger);
}

int32_t NoteHitRequest(const MAINREQUEST& request)
{
    if (request.nRequest == MAINREQUEST_PLAYSE) s_hitEvents.push_back("sound " + std::to_string(request.nParam1));
    return 0;
}

std::string Trigger(int32_t n, const cCharaBase& c)
{
    return "trigger " + std::to_string(n) + " on " + std::to_string(c.m_nId);
}
std::string Sound(int32_t n) { return "sound " + std::to_string(n); }

class GroupHits : public DamageFixture {
protected:
    GroupHits()
        : m_bSavedOffScreen(g_PlayStage.m_bNoDamageOffScreen),
          m_savedCommonItems(g_EdCommonPalette.m_vItem)
    {
        s_hitEvents.clear();
        s_onTrigger = nullptr;
        g_pfnTriggerFired = NoteHitTrigger;
        g_pfnMainRequest = NoteHitRequest;
        g_PlayStage.m_bNoDamageOffScreen = 0;
        g_PlayStage.m_nEnemyGuardAny = 2;
        g_PlayStage.m_nEnemyGuardSame = 5;
        g_PlayStage.m_nPlayerGuardAny = 3;
        g_PlayStage.m_nPlayerGuardSame = 7;
        SetSteps(1);
        // Player 1 takes part only where a test puts it into a group.
        Player1().m_nId = NextId();
        Player1().m_Entry.m_nHP = 10;
        Player1().m_nHP = 10;
    }
    // The stage's characters and shots and their group lists emptied.
    void ClearObjects()
    {
        scene.m_lCharas.clear();
        scene.m_lShots.clear();
        scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    }
    ~GroupHits() override
    {
        s_onTrigger = nullptr;
        g_pfnMainRequest = NoMainRequest;
        g_PlayStage.m_bNoDamageOffScreen = m_bSavedOffScreen;
        g_EdCommonPalette.m_vItem = m_savedCommonItems;
    }

    // N sub-steps a frame, shots tested in every one of them, the first one running.
    void SetSteps(int32_t n)
    {
        SetSubSteps(n, 0.4);
        scene.m_vCollisionStepMask.assign(n, 1);
        scene.m_nSubStepIndex = 1;
    }

    int32_t NextId() { return scene.m_nNextCharaId++; }

    // Puts a character into the scene: active, on screen, 100 HP, its body and shot areas the
    // square of side nSize at (x, y), in the list of its group.
    static void Place(cCharaBase& c, int32_t nGroup, double x, double y, int32_t nSize)
    {
        c.m_nGroup = nGroup;
        c.m_Entry.m_nForce = static_cast<int8_t>(nGroup);
        c.m_bActive = 1;
        c.m_bOnScreen = 1;
        c.m_Entry.m_nHP = 100;
        c.m_nHP = 100;
        Move(c, x, y, nSize);
        StageScene()->m_vCharaGroups[nGroup].push_back(&c);
    }
    static void Move(cCharaBase& c, double x, double y, int32_t nSize = 10)
    {
        c.m_BodyHit.Rect = DRECT{x, y, x + nSize - 1, y + nSize - 1};
        c.m_ShotHit.Rect = c.m_BodyHit.Rect;
    }

    // A computer character of the group with its body-contact power.
    cChara& Chara(int32_t nGroup, double x, double y, int32_t nPower = 0, int32_t nSize = 10)
    {
        scene.m_lCharas.push_back(cChara());
        cChara& c = scene.m_lCharas.back();
        c.m_nId = NextId();
        c.m_nKind = 1;
        c.m_Entry.m_nControl = 1;
        c.m_Entry.m_nBodyPower = nPower;
        Place(c, nGroup, x, y, nSize);
        return c;
    }
    cPlayer& Player(int32_t nGroup, double x, double y, int32_t nPower = 0)
    {
        cPlayer& p = Player1();
        p.m_Entry.m_nBodyPower = nPower;
        Place(p, nGroup, x, y, 10);
        p.m_Entry.m_nHP = 10;
        p.m_nHP = 10;
        return p;
    }

    // A fired shot of the group, set up field by field: active, on screen, its area the square of
    // side nSize at (x, y); power 5 unless given.
    cShot& Shot(int32_t nGroup, double x, double y, int32_t nPower = 5, int32_t nSize = 4)
    {
        cShot shot;
        shot.m_nId = scene.m_nNextShotId++;
        shot.m_nKind = 0;
        shot.m_nGroup = nGroup;
        shot.m_bIsShot = 1;
        shot.m_bActive = 1;
        shot.m_bOnScreen = 1;
        shot.m_nLifeSteps = LIFE_FOREVER;
        shot.m_HitRect.Rect = DRECT{x, y, x + nSize - 1, y + nSize - 1};
        shot.m_HitRect.nWidth = nSize;
        shot.m_HitRect.nHeight = nSize;
        shot.m_Params.m_nPower = nPower;
        return *AddShot(shot);
    }

    // Ids of the shots in the scene's shot list, and of those in a shot group list.
    std::vector<int32_t> ShotIds() const
    {
        std::vector<int32_t> v;
        for (const cShot& s : scene.m_lShots) v.push_back(s.m_nId);
        return v;
    }
    std::vector<int32_t> GroupShotIds(int32_t nGroup)
    {
        std::vector<int32_t> v;
        for (const cShot* lpShot : scene.m_vShotGroups[nGroup]) v.push_back(lpShot->m_nId);
        return v;
    }
    static std::vector<int32_t> HitIds(const cShot& shot)
    {
        return std::vector<int32_t>(shot.m_lHitList.begin(), shot.m_lHitList.end());
    }

    // The steps of the play frame around the group hits: the invincibility counts down first.
    int32_t Step()
    {
        Player1().CountInvincibility();
        for (cChara& c : scene.m_lCharas) c.CountInvincibility();
        return scene.GroupCollisions();
    }

private:
    int32_t m_bSavedOffScreen;
    cEdItemList m_savedCommonItems;
};

// ---- body contact ----

TEST_F(GroupHits, OneGroupNeverHurtsItselfWhateverThePower)
{
    cPlayer& p = Player(3, 0, 0, 999);
    cChara& a = Chara(3, 2, 2, 999);
    cChara& b = Chara(3, 4, 4, 999);
    Shot(3, 4, 4, 999);  // nor do its shots
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_TRUE(s_hitEvents.empty());
    EXPECT_EQ(scene.m_lShots.size(), 1u);
    EXPECT_EQ(p.m_nHP, 10);
    EXPECT_EQ(a.m_nHP, 100);
    EXPECT_EQ(b.m_nHP, 100);
}

// Two groups touching: "キャラに当たった時" on the lower group's character, then on the other; each
// is hurt by the other's power once, with one damage sound; then both are kept off.
TEST_F(GroupHits, TwoGroupsTouchingHurtEachOtherOnce)
{
    SetSteps(2);
    cChara& b = Chara(5, 5, 5, 30);
    cChara& a = Chara(1, 0, 0, 20);
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_CHARA_HIT, a), Trigger(TRIGGER_CHARA_HIT, b),
                                                     Trigger(TRIGGER_DAMAGE, a), Trigger(TRIGGER_DAMAGE, b),
                                                     Sound(SE_DAMAGE)}));
    EXPECT_EQ(a.m_nHP, 70);
    EXPECT_EQ(b.m_nHP, 80);
    // N x the general time, and N x the per-attacker time against the other one.
    EXPECT_EQ(a.m_nInvincibleSteps, 2 * 2);
    ASSERT_EQ(a.m_lInvincibleFrom.size(), 1u);
    EXPECT_EQ(a.m_lInvincibleFrom.front().nKey, b.m_nId);
    EXPECT_EQ(a.m_lInvincibleFrom.front().nSteps, 2 * 5);
    ASSERT_EQ(b.m_lInvincibleFrom.size(), 1u);
    EXPECT_EQ(b.m_lInvincibleFrom.front().nKey, a.m_nId);

    // Still touching in the same step: told again, hurt no more.
    s_hitEvents.clear();
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_CHARA_HIT, a), Trigger(TRIGGER_CHARA_HIT, b)}));
    EXPECT_EQ(a.m_nHP, 70);
    EXPECT_EQ(b.m_nHP, 80);
}

// Only one of them has power (or impact alone): only the other one is hurt, with the sound.
TEST_F(GroupHits, OnlyTheOneWithoutAnAttackIsHurt)
{
    cChara& a = Chara(0, 0, 0, 0);
    cChara& b = Chara(1, 5, 5, 0);
    b.m_Entry.m_nBodyImpact = 2;
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_CHARA_HIT, a), Trigger(TRIGGER_CHARA_HIT, b),
                                                     Trigger(TRIGGER_IMPACT, a), Sound(SE_DAMAGE)}));
    EXPECT_EQ(a.m_bKnockedBack, 1);
    EXPECT_EQ(a.m_nInvincibleSteps, 2);
    EXPECT_EQ(b.m_nInvincibleSteps, 0) << "not hurt, not kept off";
    EXPECT_TRUE(b.m_lInvincibleFrom.empty());
}

// After a hit a character is immune to every attacker for N x the general time, and to its
// attacker for N x the per-attacker time: a fresh attacker hurts it first.
TEST_F(GroupHits, ImmunityEndsForEveryoneFirstThenForTheAttacker)
{
    SetSteps(2);
    cChara& a = Chara(0, 10, 0, 0);
    cChara& b = Chara(1, 1, 0, 10);   // touches a on its left
    cChara& c = Chara(2, 19, 0, 1);   // touches a on its right, not b
    std::vector<std::string> hits;
    for (int32_t nStep = 1; nStep <= 12; nStep++) {
        const int32_t nBefore = a.m_nHP;
        ASSERT_EQ(Step(), 0);
        if (nBefore - a.m_nHP == 10) hits.push_back(std::to_string(nStep) + " b");
        if (nBefore - a.m_nHP == 1) hits.push_back(std::to_string(nStep) + " c");
    }
    // General 2 x 2 = 4 steps (hit in step 1: free again in step 5); per attacker 2 x 5 = 10 steps
    // (b again in step 11).
    EXPECT_EQ(hits, (std::vector<std::string>{"1 b", "5 c", "11 b"}));
    EXPECT_EQ(b.m_nHP, 100);
    EXPECT_EQ(c.m_nHP, 100);
}

// Who takes no part in body contact: a block character, a dead or an inactive character, and with
// "画面外ではダメージを受けない" one off screen; either side of the pair.
TEST_F(GroupHits, WhoTakesNoPartInBodyContact)
{
    struct CASE {
        const char* lpWhat;
        int32_t bNoDamageOffScreen;
        std::function<void(cCharaBase&)> change;
        bool bMeets;
    } cases[] = {
        {"both plain", 0, [](cCharaBase&) {}, true},
        {"a block character", 0, [](cCharaBase& c) { c.m_Entry.m_bBlock = 1; }, false},
        {"dead", 0, [](cCharaBase& c) { c.m_bDead = 1; }, false},
        {"inactive", 0, [](cCharaBase& c) { c.m_bActive = 0; }, false},
        {"off screen, the option on", 1, [](cCharaBase& c) { c.m_bOnScreen = 0; }, false},
        {"off screen, the option off", 0, [](cCharaBase& c) { c.m_bOnScreen = 0; }, true},
        {"on screen, the option on", 1, [](cCharaBase&) {}, true},
    };
    for (const CASE& c : cases) {
        for (int32_t nSide = 0; nSide < 2; nSide++) {
            SCOPED_TRACE(testing::Message() << c.lpWhat << (nSide == 0 ? ", the lower group" : ", the higher group"));
            scene.m_lCharas.clear();
            scene.m_vCharaGroups.assign(STAGE_GROUPS, cList<cCharaBase*>());
            s_hitEvents.clear();
            g_PlayStage.m_bNoDamageOffScreen = c.bNoDamageOffScreen;
            cChara& a = Chara(2, 0, 0, 10);
            cChara& b = Chara(4, 9, 9, 10);  // the corners touch
            c.change(nSide == 0 ? a : b);
            EXPECT_EQ(scene.GroupCollisions(), 0);
            EXPECT_EQ(!s_hitEvents.empty(), c.bMeets);
            EXPECT_EQ(a.m_nHP == 90 && b.m_nHP == 90, c.bMeets);
        }
    }
}

// A character that dies by touch: the enemy death sound, its death, and it stays in the lists
// (dead, so it meets nobody afterwards); the other one is kept off as after any hit.
TEST_F(GroupHits, ACharacterKilledByTouchDiesAndStays)
{
    cChara& a = Chara(0, 0, 0, 5);
    cChara& b = Chara(1, 9, -9, 100);
    cChara& c = Chara(3, -9, 9, 100);  // touches a only, in a later pair of groups
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_CHARA_HIT, a), Trigger(TRIGGER_CHARA_HIT, b),
                                                     Trigger(TRIGGER_DAMAGE, a), Trigger(TRIGGER_DAMAGE, b),
                                                     Sound(SE_DAMAGE), Sound(SE_ENEMY_DEATH),
                                                     Trigger(TRIGGER_DEATH, a)}));
    EXPECT_EQ(a.m_bDead, 1);
    EXPECT_EQ(b.m_nHP, 95);
    EXPECT_EQ(b.m_nInvincibleSteps, 2);
    EXPECT_EQ(c.m_nHP, 100) << "a dead character meets nobody";
    EXPECT_EQ(scene.m_lCharas.size(), 3u);
    EXPECT_EQ(scene.m_vCharaGroups[0].size(), 1u);
}

// Player 1 killed by touch: 2 at once (its death is the play frame's), nothing after it runs.
TEST_F(GroupHits, PlayerOneKilledByTouchStopsThePass)
{
    cPlayer& p = Player(0, 0, 0, 0);
    cChara& e = Chara(1, 5, 5, 10);
    cChara& x = Chara(2, 100, 100, 10);
    cChara& y = Chara(3, 100, 100, 10);  // a later pair that touches
    cShot& r = Shot(4, 200, 200);
    cShot& u = Shot(5, 200, 200);
    r.m_Params.m_bVanishOnShot = 1;
    u.m_Params.m_bVanishOnShot = 1;
    EXPECT_EQ(scene.GroupCollisions(), 2);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_CHARA_HIT, p), Trigger(TRIGGER_CHARA_HIT, e),
                                                     Trigger(TRIGGER_DAMAGE, p), Sound(SE_DAMAGE)}));
    EXPECT_EQ(p.m_nHP, 0);
    EXPECT_EQ(p.m_bDead, 0) << "the play frame carries out the death";
    EXPECT_EQ(x.m_nHP, 100);
    EXPECT_EQ(y.m_nHP, 100);
    EXPECT_EQ(ShotIds().size(), 2u) << "the shots were not tested against each other";
}

// ---- shots against characters ----

// Invincibility 2 lets shots through untested; with invincibility 1 (or any running general
// invincibility) the shot is felt but does no harm and flies on; once it has run out the shot hits.
TEST_F(GroupHits, InvincibleCharactersAndShots)
{
    cChara& through = Chara(1, 0, 0);
    through.m_Entry.m_nInvincible = 2;
    cShot& s1 = Shot(0, 2, 2);
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_TRUE(s_hitEvents.empty());
    EXPECT_EQ(ShotIds(), std::vector<int32_t>{s1.m_nId});

    through.m_Entry.m_nInvincible = 1;
    through.m_nInvincibleSteps = 2;
    for (int32_t i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        s_hitEvents.clear();
        EXPECT_EQ(scene.GroupCollisions(), 0);
        EXPECT_EQ(s_hitEvents, std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, through)});
        EXPECT_EQ(through.m_nHP, 100);
        EXPECT_EQ(ShotIds(), std::vector<int32_t>{s1.m_nId}) << "the shot flies on";
        through.CountInvincibility();
    }
    // Run out: the shot hits and is used up (the entry's invincibility keeps the HP).
    s_hitEvents.clear();
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, through),
                                                     Trigger(TRIGGER_DAMAGE, through), Sound(SE_DAMAGE)}));
    EXPECT_EQ(through.m_nHP, 100);
    EXPECT_TRUE(ShotIds().empty());
}

// A shot with neither power nor impact nor item is only felt; any one of the three makes it hit.
TEST_F(GroupHits, AShotWithoutPowerImpactOrItemIsOnlyFelt)
{
    g_EdCommonPalette.m_vItem.assign(1, cEdItem());
    struct CASE {
        const char* lpWhat;
        int32_t nPower;
        int8_t nImpact;
        int8_t nItemSource;
        bool bHits;
    } cases[] = {
        {"nothing", 0, 0, 0, false},
        {"power", 3, 0, 0, true},
        {"impact", 0, 2, 0, true},
        {"an item", 0, 0, 1, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ClearObjects();
        s_hitEvents.clear();
        cChara& e = Chara(1, 0, 0);
        cShot& s = Shot(0, 0, 0, c.nPower);
        s.m_Params.m_nImpact = c.nImpact;
        s.m_Params.m_nDropPalette = c.nItemSource;
        EXPECT_EQ(scene.GroupCollisions(), 0);
        EXPECT_EQ(s_hitEvents.front(), Trigger(TRIGGER_SHOT_HIT, e));
        EXPECT_EQ(s_hitEvents.size() > 1, c.bHits);
        EXPECT_EQ(e.m_nHP, 100 - c.nPower);
        EXPECT_EQ(e.m_nInvincibleSteps, c.bHits ? 2 : 0);
        EXPECT_EQ(scene.m_lShots.empty(), c.bHits);
    }
}

// A plain shot touching two characters of one group hits both in that step, then is gone from its
// group list and the shot list, before a character of a later group could meet it.
TEST_F(GroupHits, APlainShotHitsAllItTouchesInOneGroupThenVanishes)
{
    cChara& a = Chara(2, 0, 0);
    cChara& b = Chara(2, 3, 3);
    cChara& later = Chara(5, 1, 1);  // a block character: met by shots, not by bodies
    later.m_Entry.m_bBlock = 1;
    cShot& keep = Shot(0, 300, 300);
    Shot(0, 2, 2, 7);
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, a), Trigger(TRIGGER_DAMAGE, a),
                                                     Sound(SE_DAMAGE), Trigger(TRIGGER_SHOT_HIT, b),
                                                     Trigger(TRIGGER_DAMAGE, b), Sound(SE_DAMAGE)}));
    EXPECT_EQ(a.m_nHP, 93);
    EXPECT_EQ(b.m_nHP, 93);
    EXPECT_EQ(later.m_nHP, 100);
    EXPECT_EQ(ShotIds(), std::vector<int32_t>{keep.m_nId});
    EXPECT_EQ(GroupShotIds(0), std::vector<int32_t>{keep.m_nId});
}

// A shot that pierces characters and a sword hit each character once, whatever the invincibility
// times; they fly on and keep the ids of those they hit.
TEST_F(GroupHits, PiercingShotsAndSwordsHitEachCharacterOnce)
{
    g_PlayStage.m_nEnemyGuardAny = 0;
    g_PlayStage.m_nEnemyGuardSame = 0;
    for (int32_t bSword = 0; bSword < 2; bSword++) {
        SCOPED_TRACE(bSword ? "a sword" : "a piercing shot");
        ClearObjects();
        cChara& a = Chara(1, 0, 0);
        cShot& s = Shot(0, 2, 2, 4);
        if (bSword)
            s.m_bIsShot = 0;
        else
            s.m_Params.m_bPassCharas = 1;
        for (int32_t i = 0; i < 3; i++) {
            if (i == 1) Chara(1, 5, 5);  // comes into its way later
            EXPECT_EQ(Step(), 0);
        }
        const cChara& b = scene.m_lCharas.back();
        EXPECT_EQ(a.m_nHP, 96);
        EXPECT_EQ(b.m_nHP, 96);
        EXPECT_EQ(HitIds(s), (std::vector<int32_t>{a.m_nId, b.m_nId}));
        EXPECT_EQ(scene.m_lShots.size(), 1u);
    }
}

// The hit list holds ids: a character that takes the place of an erased one (the same address) is
// a new character and is hit.
TEST_F(GroupHits, ANewCharacterInAnErasedOnesPlaceIsHit)
{
    cChara& a = Chara(1, 0, 0);
    cShot& s = Shot(0, 0, 0, 4);
    s.m_Params.m_bPassCharas = 1;
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(a.m_nHP, 96);
    // The node is reused as the allocator may reuse it for a character summoned later.
    cChara* lpPlace = &a;
    *lpPlace = cChara();
    lpPlace->m_nId = NextId();
    lpPlace->m_nKind = 1;
    lpPlace->m_bActive = 1;
    lpPlace->m_nHP = lpPlace->m_Entry.m_nHP = 50;
    Move(*lpPlace, 0, 0);
    s_hitEvents.clear();
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents.front(), Trigger(TRIGGER_SHOT_HIT, *lpPlace));
    EXPECT_EQ(lpPlace->m_nHP, 46);
}

// Shot deaths: a computer character gets the enemy death sound and dies, the shot is used up; player
// 1 killed by a shot stops the pass at once with 2 (no enemy death sound, the shot stays).
TEST_F(GroupHits, DeathsByShots)
{
    cChara& e = Chara(1, 0, 0);
    e.m_nHP = 5;
    Shot(0, 0, 0, 5);
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, e), Trigger(TRIGGER_DAMAGE, e),
                                                     Sound(SE_ENEMY_DEATH), Trigger(TRIGGER_DEATH, e)}));
    EXPECT_EQ(e.m_bDead, 1);
    EXPECT_EQ(e.m_nInvincibleSteps, 0);
    EXPECT_TRUE(scene.m_lShots.empty());

    s_hitEvents.clear();
    cPlayer& p = Player(2, 50, 50);
    cShot& s = Shot(1, 50, 50, 10);
    cChara& other = Chara(3, 50, 50);  // a later group the shot would meet
    EXPECT_EQ(scene.GroupCollisions(), 2);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, p), Trigger(TRIGGER_DAMAGE, p)}));
    EXPECT_EQ(p.m_bDead, 0);
    EXPECT_EQ(other.m_nHP, 100);
    EXPECT_EQ(ShotIds(), std::vector<int32_t>{s.m_nId});
}

// With "画面外ではダメージを受けない" a shot or a character off screen is not tested; without it
// both are.
TEST_F(GroupHits, ShotsOffScreen)
{
    struct CASE {
        const char* lpWhat;
        int32_t bOption, bShotOn, bCharaOn;
        bool bHits;
    } cases[] = {
        {"option on, both on screen", 1, 1, 1, true},
        {"option on, the shot off screen", 1, 0, 1, false},
        {"option on, the character off screen", 1, 1, 0, false},
        {"option off, both off screen", 0, 0, 0, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        ClearObjects();
        s_hitEvents.clear();
        g_PlayStage.m_bNoDamageOffScreen = c.bOption;
        cChara& e = Chara(1, 0, 0);
        e.m_bOnScreen = c.bCharaOn;
        Shot(0, 0, 0).m_bOnScreen = c.bShotOn;
        EXPECT_EQ(scene.GroupCollisions(), 0);
        EXPECT_EQ(!s_hitEvents.empty(), c.bHits);
        EXPECT_EQ(scene.m_lShots.empty(), c.bHits);
    }
}

// Inactive and dead characters are not tested against shots.
TEST_F(GroupHits, InactiveAndDeadCharactersLetShotsBy)
{
    cChara& inactive = Chara(1, 0, 0);
    inactive.m_bActive = 0;
    cChara& dead = Chara(2, 0, 0);
    dead.m_bDead = 1;
    Shot(0, 0, 0);
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_TRUE(s_hitEvents.empty());
    EXPECT_EQ(scene.m_lShots.size(), 1u);
}

// A shot carrying an item gives a temporary item of it to player 1 after the hit; the commands'
// result stops the pass (2: player 1 is left without HP). An item the palette lacks gives nothing.
TEST_F(GroupHits, AShotsItemGoesToPlayerOne)
{
    cEdItem item;
    item.m_nGraphic = 4;
    item.m_nSound = 3;  // sound table entry 19
    g_EdCommonPalette.m_vItem.assign(2, item);
    cChara& e = Chara(1, 0, 0);
    cShot& s = Shot(0, 0, 0, 0);
    s.m_Params.m_nDropPalette = DROP_COMMON;
    s.m_Params.m_nDropItem = 1;
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, e), Sound(SE_DAMAGE), Sound(19)}));
    EXPECT_TRUE(scene.m_lShots.empty());

    // The item's commands leave player 1 (not the character hit) without HP: 2.
    s_hitEvents.clear();
    Player1().m_nHP = 0;
    e.m_nInvincibleSteps = 0;
    cShot& again = Shot(0, 0, 0, 0);
    again.m_Params.m_nDropPalette = DROP_COMMON;
    again.m_Params.m_nDropItem = 0;
    cChara& later = Chara(2, 0, 0);
    EXPECT_EQ(scene.GroupCollisions(), 2);
    EXPECT_EQ(s_hitEvents.back(), Sound(19));
    EXPECT_EQ(later.m_nHP, 100);

    // Not in the palette: the hit as usual, no item.
    s_hitEvents.clear();
    Player1().m_nHP = 10;
    scene.m_lShots.clear();
    scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
    e.m_nInvincibleSteps = 0;
    later.m_bActive = 0;
    cShot& missing = Shot(0, 0, 0, 0);
    missing.m_Params.m_nDropPalette = DROP_COMMON;
    missing.m_Params.m_nDropItem = 2;
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{Trigger(TRIGGER_SHOT_HIT, e), Sound(SE_DAMAGE)}));
}

// Shots meet characters only in the sub-steps that the shot precision picks (M = 2 at N = 10:
// steps 1 and 6); the other two passes run in every step.
TEST_F(GroupHits, ShotsMeetCharactersOnlyInThePickedSteps)
{
    SetSteps(10);
    scene.m_vCollisionStepMask.assign(10, 0);
    scene.m_vCollisionStepMask[0] = 1;
    scene.m_vCollisionStepMask[5] = 1;
    cChara& e = Chara(1, 0, 0);
    cChara& f = Chara(2, 0, 0);
    Shot(0, 0, 0, 0);  // only felt: it stays
    std::vector<int32_t> shotSteps, bodySteps;
    for (int32_t i = 1; i <= 10; i++) {
        scene.m_nSubStepIndex = i;
        s_hitEvents.clear();
        EXPECT_EQ(scene.GroupCollisions(), 0);
        for (const std::string& ev : s_hitEvents) {
            if (ev == Trigger(TRIGGER_SHOT_HIT, e)) shotSteps.push_back(i);
            if (ev == Trigger(TRIGGER_CHARA_HIT, f)) bodySteps.push_back(i);
        }
    }
    EXPECT_EQ(shotSteps, (std::vector<int32_t>{1, 6}));
    EXPECT_EQ(bodySteps, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// The fixed order: shot group by shot group, within it character group by character group, and
// within that every shot of the group against every character; then the body pairs by groups.
TEST_F(GroupHits, PairsAreMetInTheFixedOrder)
{
    cChara& c0 = Chara(0, 0, 0);
    cChara& c1 = Chara(1, 0, 0);
    cChara& c2 = Chara(2, 0, 0);
    cChara& c2b = Chara(2, 0, 0);
    for (int32_t nGroup : {1, 0, 0}) {
        cShot& s = Shot(nGroup, 0, 0, 0);
        s.m_Params.m_bPassCharas = 1;
    }
    EXPECT_EQ(scene.GroupCollisions(), 0);
    const int32_t T7 = TRIGGER_SHOT_HIT, T4 = TRIGGER_CHARA_HIT;
    EXPECT_EQ(s_hitEvents, (std::vector<std::string>{
                            // shot group 0 (two shots) against group 1, then against group 2
                            Trigger(T7, c1), Trigger(T7, c1), Trigger(T7, c2), Trigger(T7, c2b), Trigger(T7, c2),
                            Trigger(T7, c2b),
                            // shot group 1 against group 0, then group 2
                            Trigger(T7, c0), Trigger(T7, c2), Trigger(T7, c2b),
                            // bodies: groups (0, 1), (0, 2), (1, 2)
                            Trigger(T4, c0), Trigger(T4, c1), Trigger(T4, c0), Trigger(T4, c2), Trigger(T4, c0),
                            Trigger(T4, c2b), Trigger(T4, c1), Trigger(T4, c2), Trigger(T4, c1), Trigger(T4, c2b)}));
}

// Flows fired during a pass may summon: a character or a shot appended to the lists then is met
// in the same pass like the others.
TEST_F(GroupHits, WhatIsSummonedDuringAPassIsMet)
{
    cChara& a = Chara(1, 0, 0);
    cShot& s = Shot(0, 0, 0, 1);
    s.m_Params.m_bPassCharas = 1;
    int32_t nSummoned = 0;
    s_onTrigger = [&](const cCharaBase*, int32_t nTrigger) {
        // Each hit summons another character into the shot's way, three times; the first one also
        // a pair of shots that cancel each other.
        if (nTrigger != TRIGGER_SHOT_HIT || nSummoned == 3) return;
        if (nSummoned++ == 0) {
            Shot(6, 500, 500).m_Params.m_bVanishOnShot = 1;
            Shot(7, 500, 500).m_Params.m_bVanishOnShot = 1;
        }
        Chara(1, 1, 1);
    };
    EXPECT_EQ(scene.GroupCollisions(), 0);
    EXPECT_EQ(nSummoned, 3);
    std::vector<int32_t> hit;
    for (const cChara& c : scene.m_lCharas) hit.push_back(c.m_nHP);
    EXPECT_EQ(hit, (std::vector<int32_t>{99, 99, 99, 99}));
    EXPECT_EQ(HitIds(s).size(), 4u);
    EXPECT_EQ(a.m_nHP, 99);
    EXPECT_EQ(ShotIds(), std::vector<int32_t>{s.m_nId}) << "the summoned shots cancelled each other";

    // A body contact that summons a character of the higher group touching the first one.
    s_onTrigger = nullptr;
    ClearObjects();
    cChara& b = Chara(2, 0, 0, 1);
    cChara& c = Chara(3, 0, 0, 1);
    bool bDone = false;
    s_onTrigger = [&](const cCharaBase* lpObject, int32_t nTrigger) {
        if (nTrigger != TRIGGER_CHARA_HIT || lpObject != &c || bDone) return;
        bDone = true;
        Chara(3, 0, 0, 1);
    };
    s_hitEvents.clear();
    EXPECT_EQ(scene.GroupCollisions(), 0);
    const cChara& d = scene.m_lCharas.back();
    EXPECT_EQ(s_hitEvents.front(), Trigger(TRIGGER_CHARA_HIT, b));
    EXPECT_NE(std::find(s_hitEvents.begin(), s_hitEvents.end(), Trigger(TRIGGER_CHARA_HIT, d)), s_hitEvents.end());
    EXPECT_EQ(d.m_nHP, 99);
}

// ---- shots against shots ----

TEST_F(GroupHits, ShotsCancelEachOther)
{
    struct CASE {
        const char* lpWhat;
        int8_t bVanishR, nValueR, bVanishU, nValueU;
        bool bTouch;
        bool bRStays, bUStays;
    } cases[] = {
        {"equal values: both vanish", 1, 3, 1, 3, true, false, false},
        {"the lower group's smaller value: it vanishes alone", 1, 2, 1, 3, true, false, true},
        {"the higher group's smaller value: it vanishes alone", 1, 4, 1, 3, true, true, false},
        {"a cancelable shot against one that is not: it alone", 1, 9, 0, 0, true, false, true},
        {"one that is not against a cancelable shot: the other", 0, 0, 1, 9, true, true, false},
        {"neither cancelable: they pass", 0, 5, 0, 5, true, true, true},
        {"apart: nothing", 1, 3, 1, 3, false, true, true},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lShots.clear();
        scene.m_vShotGroups.assign(STAGE_GROUPS, cList<cShot*>());
        cShot& r = Shot(2, 0, 0);
        cShot& u = Shot(6, c.bTouch ? 3 : 4, 3);  // corner on corner, or a dot apart
        r.m_Params.m_bVanishOnShot = c.bVanishR;
        r.m_Params.m_nVanishValue = c.nValueR;
        u.m_Params.m_bVanishOnShot = c.bVanishU;
        u.m_Params.m_nVanishValue = c.nValueU;
        const int32_t nR = r.m_nId, nU = u.m_nId;
        EXPECT_EQ(scene.GroupCollisions(), 0);
        std::vector<int32_t> want;
        if (c.bRStays) want.push_back(nR);
        if (c.bUStays) want.push_back(nU);
        EXPECT_EQ(ShotIds(), want);
        EXPECT_EQ(GroupShotIds(2), c.bRStays ? std::vector<int32_t>{nR} : std::vector<int32_t>{});
        EXPECT_EQ(GroupShotIds(6), c.bUStays ? std::vector<int32_t>{nU} : std::vector<int32_t>{});
    }
}

// A shot of the lower group that is cancelled still meets the rest of the higher group before it
// leaves; shots of one group never meet.
TEST_F(GroupHits, ACancelledShotLeavesAfterTheHigherGroup)
{
    cShot& r = Shot(1, 0, 0);
    r.m_Params.m_bVanishOnShot = 1;
    r.m_Params.m_nVanishValue = 5;
    cShot& strong = Shot(3, 0, 0);
    strong.m_Params.m_bVanishOnShot = 1;
    strong.m_Params.m_nVanishValue = 8;
    cShot& weak = Shot(3, 0, 0);
    weak.m_Params.m_bVanishOnShot = 1;
    weak.m_Params.m_nVanishValue = 2;
    cShot& sibling = Shot(1, 0, 0);
    sibling.m_Params.m_bVanishOnShot = 1;
    sibling.m_Params.m_nVanishValue = 0;
    const int32_t nStrong = strong.m_nId;
    EXPECT_EQ(scene.GroupCollisions(), 0);
    // r falls to the strong one yet cancels the weak one; the sibling (value 0) falls to the strong
    // one too. Shots of group 1 do not meet each other.
    EXPECT_EQ(ShotIds(), std::vector<int32_t>{nStrong});
    EXPECT_TRUE(GroupShotIds(1).empty());
    EXPECT_EQ(GroupShotIds(3), std::vector<int32_t>{nStrong});
}

}  // namespace
