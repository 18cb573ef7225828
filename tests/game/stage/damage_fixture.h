// A stage scene for the tests of HP, damage, knock-back and death: StageFixture with a recorder of
// the triggers fired (object and number, in order), the stage's four invincibility times and the
// play data's part score restored afterwards.
#pragma once
#include "game/flow/trigger.h"
#include "game/play/chara_stock.h"
#include "tests/game/stage/stage_fixture.h"

#include <utility>
#include <vector>

class DamageFixture : public StageFixture {
protected:
    DamageFixture()
        : m_pfnSavedTrigger(g_pfnTriggerFired),
          m_nSavedPlayerAny(g_PlayStage.m_nPlayerGuardAny),
          m_nSavedPlayerSame(g_PlayStage.m_nPlayerGuardSame),
          m_nSavedEnemyAny(g_PlayStage.m_nEnemyGuardAny),
          m_nSavedEnemySame(g_PlayStage.m_nEnemyGuardSame),
          m_nSavedPartScore(g_PlayData.m_nPartScore)
    {
        Fired().clear();
        g_pfnTriggerFired = RecordTrigger;
    }
    ~DamageFixture() override
    {
        g_pfnTriggerFired = m_pfnSavedTrigger;
        g_PlayStage.m_nPlayerGuardAny = m_nSavedPlayerAny;
        g_PlayStage.m_nPlayerGuardSame = m_nSavedPlayerSame;
        g_PlayStage.m_nEnemyGuardAny = m_nSavedEnemyAny;
        g_PlayStage.m_nEnemyGuardSame = m_nSavedEnemySame;
        g_PlayData.m_nPartScore = m_nSavedPartScore;
    }

    // Every trigger fired since the fixture started: (object, trigger number).
    static std::vector<std::pair<const cCharaBase*, int32_t>>& Fired()
    {
        static std::vector<std::pair<const cCharaBase*, int32_t>> s_fired;
        return s_fired;
    }
    // The numbers of the triggers fired on one object, in order.
    static std::vector<int32_t> FiredOn(const cCharaBase& c)
    {
        std::vector<int32_t> v;
        for (const auto& f : Fired())
            if (f.first == &c) v.push_back(f.second);
        return v;
    }

    // A character (kind 1) with the given maximum HP, at full HP.
    static void MakeChara(cCharaBase& c, int32_t nMaxHP)
    {
        c.m_nKind = 1;
        c.m_Entry.m_nHP = nMaxHP;
        c.m_nHP = nMaxHP;
    }

private:
    static void RecordTrigger(const cCharaBase* lpObject, int32_t nTrigger) { Fired().push_back({lpObject, nTrigger}); }

    void (*m_pfnSavedTrigger)(const cCharaBase*, int32_t);
    int32_t m_nSavedPlayerAny, m_nSavedPlayerSame, m_nSavedEnemyAny, m_nSavedEnemySame;
    int32_t m_nSavedPartScore;
};
