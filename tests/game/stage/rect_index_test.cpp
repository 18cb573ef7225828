// The rectangle index against a walk over every rectangle with RectsMeet: random sets on fields
// from a few dots to far taller than wide, with rectangles lower or narrower than a dot, edges that
// are not numbers, infinite and huge edges, and look-ups from every position on.
#include "game/stage/hits/group_hits.h"
#include "game/stage/hits/rect_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// Checks cRectIndex::Query against a plain loop that calls RectsMeet on the rectangles one by one.
// For each field and seed, one cRectDice makes the rectangles, then the look-ups and their start
// numbers, so a failing case repeats from its seed. A last test builds one index twice, to show
// that nothing of the first build is left in the answers.
struct FIELD {
    const char* lpName;
    double dWidth;
    double dHeight;
    int32_t nRects;
};

class cRectDice {
public:
    cRectDice(uint32_t nSeed, const FIELD& f) : m_Gen(nSeed), m_Field(f) {}

    // Right and bottom are inclusive: a width of 1 gives right equal to left, and 0 gives right
    // one less than left. The odd edges are written over the finished rectangle, so a later one
    // can replace an earlier one.
    DRECT Rect()
    {
        const double x = Coord(m_Field.dWidth), y = Coord(m_Field.dHeight);
        const double w = Chance(8) ? Int(-8, 0) : Int(1, 60), h = Chance(8) ? Int(-8, 0) : Int(1, 60);
        DRECT r{x, y, x + w - 1, y + h - 1};
        if (Chance(2)) Edge(r) = std::nan("");
        if (Chance(2)) Edge(r) = Chance(50) ? kInf : -kInf;
        if (Chance(2)) Edge(r) = Chance(50) ? 1e300 : -1e300;
        if (Chance(3)) r.dBottom = r.dTop + Int(300, 3000);  // taller than a band
        return r;
    }
    int32_t Int(int32_t a, int32_t b) { return std::uniform_int_distribution<int32_t>(a, b)(m_Gen); }
    // Int includes both ends, so Chance(8) holds for the draws 0 to 7 out of 100.
    bool Chance(int32_t nPercent) { return Int(0, 99) < nPercent; }

private:
    static constexpr double kInf = std::numeric_limits<double>::infinity();
    // Starting at -40 puts some rectangles partly or wholly off the field; the half dots give
    // edges between whole numbers.
    double Coord(double dExtent) { return Int(-40, static_cast<int32_t>(dExtent)) + (Chance(15) ? 0.5 : 0.0); }
    double& Edge(DRECT& r)
    {
        switch (Int(0, 3)) {
            case 0: return r.dLeft;
            case 1: return r.dTop;
            case 2: return r.dRight;
            default: return r.dBottom;
        }
    }
    // Every draw moves this on, so adding or reordering draws changes all later rectangles and
    // look-ups of a seed.
    std::mt19937 m_Gen;
    FIELD m_Field;
};

// The numbers come out ascending, and the test compares whole vectors, so Query must give the same
// order. A negative nFrom counts as 0; one past the end gives an empty list.
std::vector<int32_t> MetByWalk(const std::vector<DRECT>& vRects, const DRECT& r, int32_t nFrom)
{
    std::vector<int32_t> v;
    for (int32_t i = nFrom < 0 ? 0 : nFrom; i < static_cast<int32_t>(vRects.size()); i++)
        if (RectsMeet(r, vRects[static_cast<size_t>(i)])) v.push_back(i);
    return v;
}

const FIELD kFields[] = {
    {"tiny", 20, 20, 30},          {"screen", 640, 480, 200},    {"wide", 20000, 480, 400},
    {"tall", 640, 20000, 400},      {"large", 8000, 8000, 600},   {"empty", 640, 480, 0},
    {"one", 640, 480, 1},
};

TEST(RectIndexTest, ALookUpGivesWhatAWalkOverEveryRectangleGives)
{
    for (const FIELD& f : kFields) {
        for (uint32_t nSeed = 1; nSeed <= 6; nSeed++) {
            cRectDice d(nSeed * 7919u + static_cast<uint32_t>(f.nRects), f);
            std::vector<DRECT> vRects;
            for (int32_t i = 0; i < f.nRects; i++) vRects.push_back(d.Rect());
            // Sometimes many rectangles on one spot, sharing their edges.
            if (f.nRects > 2 && d.Chance(50))
                for (int32_t i = 0; i < f.nRects / 4; i++) vRects[static_cast<size_t>(d.Int(0, f.nRects - 1))] = vRects[0];
            const std::vector<DRECT> vCopy = vRects;
            cRectIndex index;
            index.Build(vRects);
            ASSERT_EQ(index.Count(), f.nRects) << f.lpName;
            // Kept across the look-ups, so results left over from the one before would show up as
            // a mismatch.
            std::vector<int32_t> vOut;
            for (int32_t q = 0; q < 300; q++) {
                // The count check keeps Int from being called with the range 0 to -1 on the empty
                // field.
                const DRECT r = d.Chance(20) && f.nRects > 0 ? vCopy[static_cast<size_t>(d.Int(0, f.nRects - 1))] : d.Rect();
                const int32_t nFrom = d.Chance(50) ? 0 : d.Int(-2, f.nRects + 1);
                index.Query(r, nFrom, vOut);
                ASSERT_EQ(vOut, MetByWalk(vCopy, r, nFrom))
                    << f.lpName << " seed " << nSeed << " query " << q << " (" << r.dLeft << ", " << r.dTop << ", "
                    << r.dRight << ", " << r.dBottom << ") from " << nFrom;
            }
        }
    }
}

TEST(RectIndexTest, ABuildPicturesTheNewRectanglesOnly)
{
    // A second build over other rectangles (fewer, elsewhere, in other bands) forgets the first.
    cRectIndex index;
    std::vector<DRECT> vFirst;
    for (int32_t i = 0; i < 50; i++) vFirst.push_back(DRECT{i * 10.0, i * 100.0, i * 10.0 + 9, i * 100.0 + 9});
    index.Build(vFirst);
    std::vector<DRECT> vSecond = {DRECT{0, 0, 9, 9}, DRECT{5000, 5000, 5009, 5009}};
    index.Build(vSecond);
    std::vector<int32_t> vOut;
    index.Query(DRECT{-1e9, -1e9, 1e9, 1e9}, 0, vOut);
    EXPECT_EQ(vOut, (std::vector<int32_t>{0, 1}));
    // This is exactly rectangle 10 of the first build (10 x 10 = 100, 10 x 100 = 1000), and
    // neither rectangle of the second lies there.
    index.Query(DRECT{100, 1000, 109, 1009}, 0, vOut);
    EXPECT_TRUE(vOut.empty());
}

}  // namespace
