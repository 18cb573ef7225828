// The presentation commands that change the running character: its graphic, its base animation
// set, the animations its flows start and its character effect.
#include "game/flow/cmd_show.h"

#include "game/flow/status_operand.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/start/start_tables.h"
#include "model/database/database.h"
#include "model/flow/param_layout.h"

// Applies a command's parameters to the character it runs on, and does nothing without one. The
// graphic is written straight into the character's fields, while the other bodies first check
// their number against a database list or start table and leave the character unchanged when it
// fails.
void CmdGraphic(cCharaBase* lpChara, const cEdCommand& cmd)
{
    if (!lpChara) return;
    cCharaBase& chara = *lpChara;
    const int32_t nNumber = CommandParam(cmd, PARAM_GRAPHIC_NUMBER);
    chara.m_Entry.m_nGraphicKind = static_cast<int8_t>(CommandParam(cmd, PARAM_GRAPHIC_SHEET));
    chara.m_Entry.m_nGraphic = static_cast<int16_t>(nNumber);
    chara.m_Entry.m_nGraphicShift = static_cast<int16_t>(CommandParam(cmd, PARAM_GRAPHIC_SHIFT));
    // Copied from the entry after narrowing, so both agree: 70000 becomes 4464 in each.
    chara.m_nGraphicCell = chara.m_Entry.m_nGraphic;
}

void CmdBaseAnimSet(cCharaBase* lpChara, const cEdCommand& cmd)
{
    if (!lpChara) return;
    const int32_t nSet = CommandParam(cmd, PARAM_DB_ENTRY);
    // The check sees the full 32-bit number; after the cast below, 65537 would pass for set 1.
    if (!IndexChecked(nSet, g_EdDatabase.m_vAnimeSet.Count(), sizeof(cEdAnimeSet))) return;
    lpChara->SetAnimSet(static_cast<int16_t>(nSet), 0);
}

void CmdAnime(cCharaBase* lpChara, const cEdCommand& cmd, int32_t nFlowSerial)
{
    if (!lpChara) return;
    const int32_t nAnime = CommandParam(cmd, PARAM_DB_ENTRY);
    if (!IndexChecked(nAnime, g_vAnimeTable.Count(), sizeof(g_vAnimeTable[0]))) return;
    cAnimation frames;
    for (const RUNFRAME& f : g_vAnimeTable[nAnime]) frames.push_back(ANIMFRAME{f.nValue, f.nDuration, f.nFlag});
    lpChara->m_lFlowEffects.push_front(cFlowAnim());
    // The new element is filled in place through this reference, and its frames must be added
    // before Start.
    cFlowAnim& anim = lpChara->m_lFlowEffects.front();
    anim.m_Anim.m_vAnimation.push_back(frames);
    // The flow operations pass this serial to end, resume or remove a flow's animations.
    anim.m_nFlowSerial = nFlowSerial;
    anim.m_Anim.Start(0, 1);
}

void CmdCharaEffect(cCharaBase* lpChara, const cEdCommand& cmd)
{
    if (!lpChara) return;
    const int32_t nEffect = CommandParam(cmd, PARAM_CHARA_EFFECT_ENTRY);
    // Both tables are read by the same number, so it must lie inside each.
    if (!IndexChecked(nEffect, g_vCharaEffectTableA.Count(), sizeof(g_vCharaEffectTableA[0])) ||
        !IndexChecked(nEffect, g_vCharaEffectTableB.Count(), sizeof(g_vCharaEffectTableB[0])))
        return;
    lpChara->m_Effect.Set(nEffect, CommandParam(cmd, PARAM_CHARA_EFFECT_RUN), CommandParam(cmd, PARAM_CHARA_EFFECT_LOOP));
}
