/*
 * Collects the current list sizes of the global database into a plain snapshot, so that a whole
 * tree of flows can be checked against one set of numbers. The snapshot does not follow later
 * changes of the database; the sword time is asked from the database at each call.
 */
#include "model/flow/flow_refs.h"

#include "model/database/database.h"

FLOWDBREFS FlowDatabaseRefs()
{
    const cEdDatabase& db = g_EdDatabase;
    FLOWDBREFS refs;
    refs.nAnimeSets = db.m_vAnimeSet.Count();
    refs.nAnimes = db.m_vAnime.Count();
    refs.nSwordTypes = db.m_vSwordType.Count();
    refs.nEffects = db.m_vEffect.Count();
    refs.nCharaEffects = db.m_vCharaEffect.Count();
    refs.nScrEffects = db.m_vScrEffect.Count();
    refs.nPictures = db.m_vPicture.Count();
    refs.nSounds = db.m_vSound.Count();
    refs.nBgms = db.m_vBgm.Count();
    return refs;
}

int32_t FlowSwordTypeTime(int32_t nSwordType) { return g_EdDatabase.GetSwordTypeTime(nSwordType); }
