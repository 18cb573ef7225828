// The indexed passes of shots against characters and of characters against characters that the play
// runs against the plain passes that test every pair, on random scenes made from seeds: crowds of characters and shots of a few groups on a
// small area, every setting that decides a hit mixed in (activity, death, invincibility, blocks,
// screen, power, impact, items, piercing, swords, hit lists, narrow and odd areas), and flows that
// summon characters and shots, move characters and switch them off while the pass runs. Both must
// give the same events in the same order (triggers with the HP then, sounds, the shots left at each
// event) and leave the same scene.
#include "game/flow/trigger.h"
#include "game/stage/chara/chara.h"
#include "game/stage/hits/group_hits.h"
#include "game/stage/scene/requests.h"
#include "game/stage/shot/shot.h"
#include "model/palette/palette.h"
#include "tests/game/stage/damage_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_runLog;
cStageScene* s_lpRun = nullptr;  // the scene of the run under way
cDice* s_lpFlows = nullptr;      // what the flows of that run do
int32_t s_nFlowActions = 0;
int32_t s_nFlowBudget = 0;

// A group: mostly the first four, so that groups meet often.
int32_t Group(cDice& d) { return d.Chance(85) ? d.Int(0, 3) : d.Int(4, 7); }

// An area on a 160 x 160 field: mostly whole dots of 2 to 40, sometimes half dots, sometimes
// narrower than a dot (the right edge before the left one, by up to 8 dots), rarely not a number.
DRECT Area(cDice& d)
{
    const double x = d.Int(0, 160) + (d.Chance(15) ? 0.5 : 0.0);
    const double y = d.Int(0, 160) + (d.Chance(15) ? 0.5 : 0.0);
    const int32_t w = d.Chance(6) ? d.Int(-8, 0) : d.Int(2, 40);
    const int32_t h = d.Int(2, 40);
    DRECT r{x, y, x + w - 1, y + h - 1};
    if (d.Chance(2)) r.dLeft = std::nan("");
    return r;
}

void SetUpChara(cDice& d, cCharaBase& c, int32_t nId, int32_t nGroup)
{
    c.m_nId = nId;
    c.m_nKind = 1;
    c.m_nGroup = nGroup;
    c.m_Entry.m_nForce = static_cast<int8_t>(nGroup);
    c.m_bActive = d.Chance(90);
    c.m_bDead = d.Chance(5);
    c.m_bOnScreen = d.Chance(80);
    c.m_Entry.m_nInvincible = static_cast<int8_t>(d.Chance(80) ? 0 : d.Int(1, 2));
    c.m_nInvincibleSteps = d.Chance(80) ? 0 : d.Int(1, 3);
    c.m_Entry.m_bBlock = static_cast<int8_t>(d.Chance(10));
    c.m_Entry.m_nBodyPower = d.Chance(40) ? 0 : d.Int(1, 20);
    c.m_Entry.m_nBodyImpact = static_cast<int8_t>(d.Chance(85) ? 0 : d.Int(-3, 3));
    c.m_Entry.m_nHP = 40;
    c.m_nHP = d.Int(1, 40);
    c.m_BodyHit.Rect = Area(d);
    c.m_ShotHit.Rect = d.Chance(70) ? c.m_BodyHit.Rect : Area(d);
}

cChara& AddChara(cDice& d, cStageScene& s)
{
    s.m_lCharas.push_back(cChara());
    cChara& c = s.m_lCharas.back();
    SetUpChara(d, c, s.m_nNextCharaId++, Group(d));
    s.m_vCharaGroups[c.m_nGroup].push_back(&c);
    return c;
}

void AddRandomShot(cDice& d, cStageScene& s)
{
    cShot shot;
    shot.m_nId = s.m_nNextShotId++;
    shot.m_nGroup = Group(d);
    shot.m_bIsShot = d.Chance(85);
    shot.m_bActive = 1;
    shot.m_bOnScreen = d.Chance(85);
    shot.m_HitRect.Rect = Area(d);
    shot.m_Params.m_nPower = d.Chance(30) ? 0 : d.Int(1, 15);
    shot.m_Params.m_nImpact = static_cast<int8_t>(d.Chance(85) ? 0 : d.Int(1, 3));
    shot.m_Params.m_nDropPalette = static_cast<int8_t>(d.Chance(85) ? DROP_NONE : DROP_COMMON);
    shot.m_Params.m_nDropItem = static_cast<int16_t>(d.Int(0, 2));  // 2: not in the palette
    shot.m_Params.m_bPassCharas = static_cast<int8_t>(d.Chance(20));
    shot.m_Params.m_bVanishOnShot = static_cast<int8_t>(d.Chance(40));
    shot.m_Params.m_nVanishValue = static_cast<int8_t>(d.Int(0, 3));
    for (int32_t i = d.Int(0, 2); i > 0; i--) shot.m_lHitList.push_back(d.Int(0, s.m_nNextCharaId));
    AddShot(shot);
}

void MakeScene(uint32_t nSeed, cStageScene& s)
{
    cDice d(nSeed);
    s.m_vPlayers.resize(1);
    cPlayer& p = s.m_vPlayers[0];
    SetUpChara(d, p, s.m_nNextCharaId++, Group(d));
    p.m_nKind = 0;
    p.m_Entry.m_nHP = 30;
    p.m_nHP = d.Int(1, 30);
    if (d.Chance(60)) s.m_vCharaGroups[p.m_nGroup].push_back(&p);
    for (int32_t i = d.Int(0, 30); i > 0; i--) AddChara(d, s);
    for (int32_t i = d.Int(0, 40); i > 0; i--) AddRandomShot(d, s);
}

// What a flow started by a trigger does now and then: summons a character or a shot, moves a
// character, or switches one off. Characters are picked by their place in the list, so that both
// runs do the same.
void FlowsOf(const cCharaBase*, int32_t)
{
    cDice& d = *s_lpFlows;
    if (s_nFlowBudget == 0 || !d.Chance(30)) return;
    s_nFlowBudget--;
    s_nFlowActions++;
    cStageScene& s = *s_lpRun;
    switch (d.Int(0, 3)) {
    case 0:
        AddChara(d, s);
        break;
    case 1:
        AddRandomShot(d, s);
        break;
    default:
        if (s.m_lCharas.empty()) break;
        auto it = s.m_lCharas.begin();
        std::advance(it, d.Int(0, static_cast<int32_t>(s.m_lCharas.size()) - 1));
        if (d.Chance(70)) {
            it->m_ShotHit.Rect = Area(d);
            it->m_BodyHit.Rect = it->m_ShotHit.Rect;
        } else {
            it->m_bActive = 0;
        }
        break;
    }
}

void NoteRunTrigger(const cCharaBase* lpObject, int32_t nTrigger)
{
    std::ostringstream line;
    line << "trigger " << nTrigger << " on " << lpObject->m_nId << " hp " << lpObject->m_nHP << " shots "
         << s_lpRun->m_lShots.size();
    s_runLog.push_back(line.str());
    FlowsOf(lpObject, nTrigger);
}

int32_t NoteRunRequest(const MAINREQUEST& request)
{
    s_runLog.push_back("request " + std::to_string(request.nRequest) + " " + std::to_string(request.nParam1));
    return 0;
}

void DumpChara(std::ostringstream& out, const cCharaBase& c)
{
    out << "chara " << c.m_nId << " hp " << c.m_nHP << " dead " << c.m_bDead << " inv " << c.m_nInvincibleSteps
        << " from";
    for (const INVINCIBLETIMER& t : c.m_lInvincibleFrom) out << " " << t.nKey << ":" << t.nSteps;
    out << " knock " << c.m_bKnockedBack << " " << c.m_dKnockX << " " << c.m_dKnockY << " active " << c.m_bActive
        << "\n";
}

std::string DumpScene(const cStageScene& s)
{
    std::ostringstream out;
    DumpChara(out, s.m_vPlayers[0]);
    for (const cChara& c : s.m_lCharas) DumpChara(out, c);
    for (const cShot& shot : s.m_lShots) {
        out << "shot " << shot.m_nId << " group " << shot.m_nGroup << " hit";
        for (int32_t nId : shot.m_lHitList) out << " " << nId;
        out << "\n";
    }
    for (int32_t g = 0; g < STAGE_GROUPS; g++) {
        out << "group " << g << ":";
        for (const cCharaBase* lpChara : s.m_vCharaGroups[g]) out << " " << lpChara->m_nId;
        out << " /";
        for (const cShot* lpShot : s.m_vShotGroups[g]) out << " " << lpShot->m_nId;
        out << "\n";
    }
    return out.str();
}

struct RUN {
    std::vector<std::string> log;
    std::string state;
};

// Up to three logic steps of the scene made from the seed: the play's group hits, or the same with
// the plain passes of shots against characters and of characters against characters.
RUN Play(uint32_t nSeed, bool bPlain)
{
    cStageScene s;
    g_lpStageScene = &s;
    s_lpRun = &s;
    cDice flows(nSeed ^ 0x5EEDu);
    s_lpFlows = &flows;
    s_nFlowBudget = 12;
    MakeScene(nSeed, s);
    s.m_vCollisionStepMask.assign(1, 1);
    s.m_nSubStepIndex = 1;
    s_runLog.clear();
    for (int32_t nStep = 0; nStep < 3; nStep++) {
        s.m_vPlayers[0].CountInvincibility();
        for (cChara& c : s.m_lCharas) c.CountInvincibility();
        int32_t nResult = 0;
        if (bPlain) {
            nResult = ShotsAgainstCharasPlain(s);
            if (nResult == 0) nResult = CharasAgainstCharasPlain(s);
            if (nResult == 0) ShotsAgainstShots(s);
        } else {
            nResult = s.GroupCollisions();
        }
        s_runLog.push_back("result " + std::to_string(nResult));
        if (nResult != 0) break;
    }
    RUN run{s_runLog, DumpScene(s)};
    s_lpRun = nullptr;
    s_lpFlows = nullptr;
    return run;
}

class GroupHitsDifferential : public DamageFixture {
protected:
    GroupHitsDifferential()
        : m_bSavedOffScreen(g_PlayStage.m_bNoDamageOffScreen), m_savedCommonItems(g_EdCommonPalette.m_vItem)
    {
        g_pfnTriggerFired = NoteRunTrigger;
        g_pfnMainRequest = NoteRunRequest;
        g_PlayStage.m_nEnemyGuardAny = 1;
        g_PlayStage.m_nEnemyGuardSame = 2;
        g_PlayStage.m_nPlayerGuardAny = 1;
        g_PlayStage.m_nPlayerGuardSame = 3;
        cEdItem item;
        item.m_nGraphic = 1;
        item.m_nSound = 1;
        g_EdCommonPalette.m_vItem.assign(2, item);
    }
    ~GroupHitsDifferential() override
    {
        g_lpStageScene = &scene;
        g_pfnMainRequest = NoMainRequest;
        g_PlayStage.m_bNoDamageOffScreen = m_bSavedOffScreen;
        g_EdCommonPalette.m_vItem = m_savedCommonItems;
    }

private:
    int32_t m_bSavedOffScreen;
    cEdItemList m_savedCommonItems;
};

TEST_F(GroupHitsDifferential, TheIndexedPassMeetsWhatThePlainPassMeets)
{
    int32_t nShotHits = 0, nBodyTouches = 0, nDeaths = 0, nStopped = 0;
    s_nFlowActions = 0;
    for (uint32_t nSeed = 1; nSeed <= 400; nSeed++) {
        g_PlayStage.m_bNoDamageOffScreen = nSeed % 3 == 0;
        const RUN plain = Play(nSeed, true);
        const RUN indexed = Play(nSeed, false);
        ASSERT_EQ(indexed.log, plain.log) << "seed " << nSeed;
        ASSERT_EQ(indexed.state, plain.state) << "seed " << nSeed;
        for (const std::string& line : plain.log) {
            nShotHits += line.rfind("trigger 7 ", 0) == 0;
            nBodyTouches += line.rfind("trigger 4 ", 0) == 0;
            nDeaths += line.rfind("trigger 3 ", 0) == 0;
            nStopped += line == "result 2" || line == "result 1";
        }
    }
    // The scenes are crowded enough to exercise what matters.
    EXPECT_GT(nShotHits, 2000);
    EXPECT_GT(nBodyTouches, 1000);
    EXPECT_GT(nDeaths, 100);
    EXPECT_GT(nStopped, 20);
    EXPECT_GT(s_nFlowActions, 1000);
}

}  // namespace
