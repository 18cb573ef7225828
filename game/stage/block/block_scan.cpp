// Which block of the block map an object touches: the most solid cell on one side of its outline,
// under its feet, or at the four corners of the cells it covers. Positions are truncated toward
// zero to whole dots; a dot lies in column x >> 5 and row y >> 5. The most solid cell is the one
// whose block is the hardest for the object's group: 2 (deadly to a player character) before 1
// (solid) before 0.
#include "game/stage/block/block_map.h"
#include "game/stage/object/int_clamp.h"
#include "game/stage/scene/stage_scene.h"

#include <cstdlib>

namespace {

// The cell of a dot and how hard its block is for the group.
struct SAMPLE {
    int32_t nCell;
    int32_t nHit;
};

// The dots of one scan: the map's width shift and the group, taken once.
class cSampler {
public:
    explicit cSampler(int32_t nGroup) : m_nShift(BlockCellShift()), m_nGroup(nGroup) {}
    SAMPLE operator()(int32_t x, int32_t y) const
    {
        // Arithmetic shifts: a dot left of or above the map lies in a negative column or row,
        // which the checked access of the map reports.
        const int32_t nCell = BlockCellIndexFor(x >> 5, y >> 5, m_nShift);
        return {nCell, g_vBlockMap[nCell].GetHitType(m_nGroup)};
    }

private:
    int32_t m_nShift;
    int32_t m_nGroup;
};

// The dot i steps of nStep from n (held to int32).
int32_t StepFrom(int32_t n, int32_t i, int32_t nStep)
{
    return ClampToInt32(static_cast<int64_t>(n) + static_cast<int64_t>(i) * nStep);
}

// The best of the points of one horizontal row so far: harder wins, and among equals the point
// nearest the centre (the first of two equally near).
class cRowChoice {
public:
    explicit cRowChoice(int32_t nCentre) : m_nCentre(nCentre) {}
    void Offer(int32_t x, const SAMPLE& s)
    {
        const int64_t nDistance = std::llabs(static_cast<int64_t>(x) - m_nCentre);
        if (s.nHit > m_nBestHit || (s.nHit == m_nBestHit && nDistance < m_nBestDistance)) {
            m_nBestHit = s.nHit;
            m_nBestDistance = nDistance;
            m_nCell = s.nCell;
        }
    }
    int32_t Cell() const { return m_nCell; }

private:
    int32_t m_nCentre;
    int32_t m_nBestHit = -1;
    int64_t m_nBestDistance = INT32_MAX;
    int32_t m_nCell = 0;
};

}  // namespace

int32_t cStageScene::ScanBlockLine(const cCharaBase& obj, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    // One point more than the scale: a larger object is sampled at one point per base size.
    const int32_t nPoints = obj.m_Entry.m_nGiant + 1;
    if (x1 == x2) {
        const cSampler sample(obj.m_nGroup);
        int32_t nBestHit = -1;
        int32_t nCell = 0;
        for (int32_t i = 0; i < nPoints; i++) {
            const SAMPLE s = sample(x1, StepFrom(y1, i, obj.m_nBaseHeight - 1));
            // Strictly harder: of equals the topmost stays.
            if (s.nHit > nBestHit) {
                nBestHit = s.nHit;
                nCell = s.nCell;
            }
        }
        return nCell;
    }
    if (y1 == y2) {
        const cSampler sample(obj.m_nGroup);
        cRowChoice choice(ClampToInt32((static_cast<int64_t>(x1) + x2) >> 1));
        for (int32_t i = 0; i < nPoints; i++) {
            const int32_t x = StepFrom(x1, i, obj.m_nBaseWidth - 1);
            choice.Offer(x, sample(x, y1));
        }
        return choice.Cell();
    }
    return 0;
}

int32_t cStageScene::ScanFootRow(const cCharaBase& obj) const
{
    // An even number of intervals, so that the centre of the row is one of the points.
    const int32_t nScale = obj.m_Entry.m_nGiant;
    const int32_t nCount = (nScale & 1) ? nScale + 2 : nScale + 1;
    if (nCount < 2) return 0;
    const int32_t nStep = obj.m_nWidth / (nCount - 1);
    const int32_t nLeft = TruncToInt32(obj.m_dX);
    const int32_t nRight = TruncToInt32(obj.m_dRight);
    const int32_t y = TruncToInt32(obj.m_dBottom);
    const cSampler sample(obj.m_nGroup);
    cRowChoice choice(ClampToInt32((static_cast<int64_t>(nLeft) + nRight) >> 1));
    for (int32_t i = 0; i < nCount; i++) {
        // The last point is the right edge itself, whatever the division left over.
        const int32_t x = i == nCount - 1 ? nRight : StepFrom(nLeft, i, nStep);
        choice.Offer(x, sample(x, y));
    }
    return choice.Cell();
}

int32_t cStageScene::BlockAtCorners(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom,
                                    int32_t nGroup) const
{
    const int32_t anCorner[4][2] = {{nLeft, nTop}, {nRight, nTop}, {nLeft, nBottom}, {nRight, nBottom}};
    int32_t nBestHit = -1;
    int32_t nCell = 0;
    for (const auto& c : anCorner) {
        const int32_t nIndex = BlockCellIndex(c[0], c[1]);
        const int32_t nHit = g_vBlockMap[nIndex].GetHitType(nGroup);
        if (nHit > nBestHit) {
            nBestHit = nHit;
            nCell = nIndex;
        }
    }
    return nCell;
}
