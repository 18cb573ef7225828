// Target choice among the characters of a group list, and the point a charge or homing move aims
// at on its target.
#include "game/stage/object/targets.h"

#include "game/stage/chara/chara_base.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/start/play_stage.h"

#include <cstdlib>

namespace {

// Invincibility settings of an entry.
enum { INVINCIBLE_SHOTS_HIT = 1, INVINCIBLE_SHOTS_PASS = 2 };

// Each filter counts only when its flag is set, so nCid and nSelfId are ignored otherwise. Dead
// and inactive characters are not sorted out here; the callers do that first, each by its own
// rule.
bool Matches(const cCharaBase& c, int32_t bIdFilter, int32_t nCid, int32_t bExcludeSelf, int32_t bExcludeInvHit,
             int32_t bExcludeInvPass, int32_t bExcludeBlock, int32_t nSelfId)
{
    if (bIdFilter && c.m_Entry.m_nCharaID != nCid) return false;
    if (bExcludeSelf && c.m_nId == nSelfId) return false;
    if (bExcludeInvHit && c.m_Entry.m_nInvincible == INVINCIBLE_SHOTS_HIT) return false;
    if (bExcludeInvPass && c.m_Entry.m_nInvincible == INVINCIBLE_SHOTS_PASS) return false;
    if (bExcludeBlock && c.m_Entry.m_bBlock) return false;
    return true;
}

// The picture centre in screen dots.
int64_t CentreX(const cObject& o) { return static_cast<int64_t>(o.m_nScreenLeft) + (o.m_nDrawWidth >> 1); }
// Works from the stored screen rectangle, which must have been calculated for the current position
// and scroll. Top 100 and height 33 give 116.
int64_t CentreY(const cObject& o) { return static_cast<int64_t>(o.m_nScreenTop) + (o.m_nDrawHeight >> 1); }

// The nearest so far: a later candidate must be strictly closer.
struct NEAREST {
    // Null means nothing has been offered yet; nDistance has no meaning until then.
    cCharaBase* lpChara = nullptr;
    int64_t nDistance = 0;
    void Offer(cCharaBase* c, int64_t d)
    {
        // The strict comparison keeps the earlier candidate on a tie, so list order is part of the
        // result.
        if (!lpChara || d < nDistance) {
            lpChara = c;
            nDistance = d;
        }
    }
};

}  // namespace

// One pass keeps two winners, one for each side of the screen test, and the range decides at the
// end which of them counts.
cCharaBase* FindTarget(int32_t x, int32_t y, const cList<cCharaBase*>& list, int32_t nRange, int32_t bIdFilter,
                       int32_t nCid, int32_t bExcludeSelf, int32_t bExcludeInvHit, int32_t bExcludeInvPass,
                       int32_t bExcludeBlock, int32_t nSelfId)
{
    if (nRange != TARGET_RANGE_ON_SCREEN_FIRST && nRange != TARGET_RANGE_ALL && nRange != TARGET_RANGE_ON_SCREEN)
        return nullptr;
    NEAREST onScreen, offScreen;
    for (cCharaBase* c : list) {
        if (!c || !c->m_bActive || c->m_bDead) continue;
        if (!Matches(*c, bIdFilter, nCid, bExcludeSelf, bExcludeInvHit, bExcludeInvPass, bExcludeBlock, nSelfId))
            continue;
        const int64_t d = std::llabs(CentreX(*c) - x) + std::llabs(CentreY(*c) - y);
        // With TARGET_RANGE_ALL every candidate lands in onScreen, so the flag no longer matters
        // and the last line returns the overall nearest.
        if (nRange == TARGET_RANGE_ALL || c->m_bOnScreen)
            onScreen.Offer(c, d);
        else
            offScreen.Offer(c, d);
    }
    // On-screen-first prefers a visible character at distance 300 to a hidden one at 50. With
    // TARGET_RANGE_ON_SCREEN the hidden one is never returned, and the result may be null.
    if (nRange == TARGET_RANGE_ON_SCREEN_FIRST && !onScreen.lpChara) return offScreen.lpChara;
    return onScreen.lpChara;
}

cCharaBase* FindNearest(int32_t x, int32_t y, const cList<cCharaBase*>& list)
{
    const int32_t nRange = g_PlayStage.m_bNoDamageOffScreen ? TARGET_RANGE_ON_SCREEN : TARGET_RANGE_ON_SCREEN_FIRST;
    // The single filter set is the one for invincible characters that shots pass through; block
    // characters stay eligible.
    return FindTarget(x, y, list, nRange, 0, 0, 0, 0, 1, 0, 0);
}

// Applies the filters of FindNearest once and fixes the range too. Take must run again after a
// candidate moves, dies or changes its flags, and the stored pointers are good only while those
// characters exist.
void cNearestSnapshot::Take(const cList<cCharaBase*>& list)
{
    m_nRange = g_PlayStage.m_bNoDamageOffScreen ? TARGET_RANGE_ON_SCREEN : TARGET_RANGE_ON_SCREEN_FIRST;
    m_vCandidates.clear();
    for (cCharaBase* c : list) {
        if (!c || !c->m_bActive || c->m_bDead) continue;
        if (!Matches(*c, 0, 0, 0, 0, 1, 0, 0)) continue;
        m_vCandidates.push_back({CentreX(*c), CentreY(*c), c, c->m_bOnScreen});
    }
}

cCharaBase* cNearestSnapshot::Find(int32_t x, int32_t y) const
{
    // Mirrors the two winners of FindTarget; the order and tie rule must stay the same in both, or
    // a snapshot search would pick another character than FindNearest.
    NEAREST onScreen, offScreen;
    for (const CANDIDATE& c : m_vCandidates) {
        const int64_t d = std::llabs(c.nX - x) + std::llabs(c.nY - y);
        if (c.bOnScreen)
            onScreen.Offer(c.lpChara, d);
        else
            offScreen.Offer(c.lpChara, d);
    }
    if (m_nRange == TARGET_RANGE_ON_SCREEN_FIRST && !onScreen.lpChara) return offScreen.lpChara;
    return onScreen.lpChara;
}

cCharaBase* cNearestSnapshot::FindFrom(const cObject& from) const
{
    // The centres are 64-bit sums, so they are clamped to fit the int32 parameters.
    return Find(ClampToInt32(CentreX(from)), ClampToInt32(CentreY(from)));
}

cCharaBase* FindCharaByGroup(const cList<cCharaBase*>& list, int32_t bIdFilter, int32_t nCid, int32_t bExcludeSelf,
                             int32_t bExcludeInvHit, int32_t bExcludeInvPass, int32_t bExcludeBlock,
                             int32_t nSelfId)
{
    // List order alone decides: the first match ends the search, whatever its distance or screen
    // flag.
    for (cCharaBase* c : list) {
        if (!c || c->m_bDead) continue;
        if (Matches(*c, bIdFilter, nCid, bExcludeSelf, bExcludeInvHit, bExcludeInvPass, bExcludeBlock, nSelfId))
            return c;
    }
    return nullptr;
}

cCharaBase* cObject::FindNearestChara(const cList<cCharaBase*>& list) const
{
    return FindNearest(ClampToInt32(CentreX(*this)), ClampToInt32(CentreY(*this)), list);
}

// Adds the move's target offset to the picture centre in screen dots: centre (320, 240) with
// offset (32, -16) gives (352, 224). An output that is not written keeps the caller's value, so tx
// and ty must be set beforehand.
void cCharaBase::GetMoveTarget(double& tx, double& ty, const cCommandInstance& move) const
{
    const double cx = static_cast<double>(CentreX(*this));
    const double cy = static_cast<double>(CentreY(*this));
    // A move without a definition counts as free on both axes.
    const cEdMove* lpMove = move.m_lpDef ? move.m_lpDef->m_spMove.get() : nullptr;
    const bool bNoMoveX = lpMove && lpMove->m_bNoMoveX;
    const bool bNoMoveY = lpMove && lpMove->m_bNoMoveY;
    if (bNoMoveX && !bNoMoveY) {
        ty = cy + move.m_nTargetY;
    } else if (!bNoMoveX && !bNoMoveY) {
        tx = cx + move.m_nTargetX;
        ty = cy + move.m_nTargetY;
    } else {
        tx = cx + move.m_nTargetX;
    }
}
