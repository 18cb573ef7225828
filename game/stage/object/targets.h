// Choosing a character among the characters and players of one group list (the target command,
// the aimed shots): by the distance of its picture centre from a screen point, or the first that
// matches.
#pragma once
#include "base/containers.h"

#include <cstdint>
#include <vector>

class cCharaBase;
class cObject;

// Which candidates FindTarget weighs.
enum {
    TARGET_RANGE_ON_SCREEN_FIRST = 0,  // "全範囲（画面内のキャラ優先）"
    TARGET_RANGE_ALL = 1,              // "全範囲"
    TARGET_RANGE_ON_SCREEN = 2,        // "画面内のみ"
};

// The nearest candidate of the list to the screen point (x, y), by |dx| + |dy| to its picture
// centre; on a tie the earlier one. A candidate is active and not dead, has the character ID cid
// when bIdFilter is set, and is not excluded: itself (its id is nSelfId), invincible with shots
// hitting (1), invincible with shots passing (2), a block character. Null when none, or for a
// range other than TARGET_RANGE_...
cCharaBase* FindTarget(int32_t x, int32_t y, const cList<cCharaBase*>& list, int32_t nRange, int32_t bIdFilter,
                       int32_t nCid, int32_t bExcludeSelf, int32_t bExcludeInvHit, int32_t bExcludeInvPass,
                       int32_t bExcludeBlock, int32_t nSelfId);
// The nearest character that shots do not pass through: only on screen when the stage spares
// off-screen characters from damage, else on screen first.
cCharaBase* FindNearest(int32_t x, int32_t y, const cList<cCharaBase*>& list);
// FindNearest over one group list as it stands when taken: the candidates' picture centres and
// screen flags in list order, for many searches while none of them changes (the shots' step, where
// every homing shot looks for the nearest character in each logic step). Find gives what
// FindNearest gives on the list at the time it was taken.
class cNearestSnapshot {
public:
    void Take(const cList<cCharaBase*>& list);
    cCharaBase* Find(int32_t x, int32_t y) const;
    // From the object's picture centre, as cObject::FindNearestChara looks.
    cCharaBase* FindFrom(const cObject& from) const;

private:
    struct CANDIDATE {
        int64_t nX;
        int64_t nY;
        cCharaBase* lpChara;
        int32_t bOnScreen;
    };
    std::vector<CANDIDATE> m_vCandidates;
    int32_t m_nRange = 0;
};

// The first character of the list, in order, that is not dead and matches as FindTarget's
// candidates do (active or not).
cCharaBase* FindCharaByGroup(const cList<cCharaBase*>& list, int32_t bIdFilter, int32_t nCid, int32_t bExcludeSelf,
                             int32_t bExcludeInvHit, int32_t bExcludeInvPass, int32_t bExcludeBlock,
                             int32_t nSelfId);
