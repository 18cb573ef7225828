// Which cell of the block map an object's outline meets: the points sampled on a side line, under
// the feet and at the corners, and which of several blocks is chosen.
#include "base/log/log.h"
#include "tests/game/stage/block_fixture.h"
#include "tests/support/test_support.h"

#include <set>
#include <string>

namespace {

class BlockScan : public BlockFixture {
protected:
    // The rows (vertical line) or columns (horizontal line) of the given range in which a lone
    // solid block is found by the scan.
    template <class SCAN>
    std::set<int32_t> Seen(int32_t nFirst, int32_t nLast, bool bRows, int32_t nFixed, SCAN scan)
    {
        std::set<int32_t> seen;
        for (int32_t n = nFirst; n <= nLast; n++) {
            FillBlockMapEmpty();
            const int32_t nColumn = bRows ? nFixed : n;
            const int32_t nRow = bRows ? n : nFixed;
            Put(nColumn, nRow, Block(1));
            if (scan() == Index(nColumn, nRow)) seen.insert(n);
        }
        return seen;
    }
};

// A side line is sampled at scale + 1 points one base size less one dot apart from its first dot:
// with a base size of 40 dots from dot 670 (row or column 20) the points are 670, 709, 748, 787,
// so a block in row 21 between the first two is never seen, and a larger object reaches further.
TEST_F(BlockScan, ASideLineIsSampledAtScalePlusOnePoints)
{
    struct CASE {
        int8_t nScale;
        int32_t nBase;
        std::set<int32_t> seen;
    } cases[] = {
        {1, 40, {20, 22}},
        {2, 40, {20, 22, 23}},
        {3, 40, {20, 22, 23, 24}},
        {2, 32, {20, 21, 22}},  // 670, 701, 732: three points per side at scale 2
        {0, 40, {20}},          // one point
        {-1, 40, {}},           // no point: cell 0
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << int(c.nScale) << ", base " << c.nBase);
        cChara obj;
        MakeChara(obj, 680, 670, c.nBase, c.nBase, c.nScale);
        const int32_t nBottom = 670 + c.nBase * c.nScale - 1;
        EXPECT_EQ(Seen(18, 26, true, 21, [&] { return scene.ScanBlockLine(obj, 680, 670, 680, nBottom); }), c.seen)
            << "vertical";
        const int32_t nRight = 670 + c.nBase * c.nScale - 1;
        EXPECT_EQ(Seen(18, 26, false, 21, [&] { return scene.ScanBlockLine(obj, 670, 680, nRight, 680); }), c.seen)
            << "horizontal";
    }
}

// Of equally hard blocks a vertical line takes the topmost, a horizontal line the one nearest its
// centre (the first of two equally near); a harder block wins wherever it is.
TEST_F(BlockScan, EqualBlocksAndHarderBlocksOnALine)
{
    cChara obj;
    MakeChara(obj, 650, 650, 32, 32, 2);  // 64 x 64; points 650, 681, 712 on both axes
    struct CASE {
        const char* lpName;
        int8_t anType[3];     // the blocks of cells 20, 21, 22 along the line
        int32_t nVertical;    // the row chosen on the vertical line x = 660
        int32_t nHorizontal;  // the column chosen on the horizontal line y = 660, centre 681
    } cases[] = {
        {"all solid", {1, 1, 1}, 20, 21},
        {"both ends solid, equally near the centre", {1, 0, 1}, 20, 20},
        {"two solid", {0, 1, 1}, 21, 21},
        {"the last one deadly", {1, 1, 2}, 22, 22},
        {"the first one deadly", {2, 1, 1}, 20, 20},
        {"nothing solid: the first point", {0, 0, 0}, 20, 21},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        FillBlockMapEmpty();
        for (int32_t i = 0; i < 3; i++) {
            Put(20, 20 + i, Block(c.anType[i]));
            Put(20 + i, 20, Block(c.anType[i]));
        }
        EXPECT_EQ(scene.ScanBlockLine(obj, 660, 650, 660, 713), Index(20, c.nVertical));
        EXPECT_EQ(scene.ScanBlockLine(obj, 650, 660, 713, 660), Index(c.nHorizontal, 20));
    }
}

TEST_F(BlockScan, ALineThatIsNeitherVerticalNorHorizontalGivesCellZero)
{
    PutRow(0, 30, 20, Block(2));
    cChara obj;
    MakeChara(obj, 650, 650);
    EXPECT_EQ(scene.ScanBlockLine(obj, 650, 650, 681, 681), 0);
}

// The foot row runs from the left edge to the right edge at an odd number of points: scale + 2
// points for an odd scale, scale + 1 for an even one, width / (points - 1) apart, the last one on
// the right edge itself.
TEST_F(BlockScan, TheFootRowIsSampledFromEdgeToEdgeThroughTheCentre)
{
    struct CASE {
        const char* lpName;
        int8_t nScale;
        int32_t nBaseWidth;
        double x;
        std::set<int32_t> seen;
    } cases[] = {
        // 650, 690, 729: column 21 is seen only through the middle point x + width / 2.
        {"scale 1, width 80", 1, 80, 650.0, {20, 21, 22}},
        // 641, 673, 704: x, x + width / 2, right.
        {"scale 2", 2, 32, 641.0, {20, 21, 22}},
        // 650, 674, 698, 722, 745: column 22 is seen only through the fourth point.
        {"scale 3", 3, 32, 650.0, {20, 21, 22, 23}},
        // Fractions are cut: 671, 703, 734 (right 734.9); rounded they would all lie in 21 and 22.
        {"scale 2 at x = 671.9", 2, 32, 671.9, {20, 21, 22}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        cChara obj;
        MakeChara(obj, c.x, 600, c.nBaseWidth, 32, c.nScale);
        const int32_t nRow = static_cast<int32_t>(obj.m_dBottom) >> 5;
        EXPECT_EQ(Seen(17, 25, false, nRow, [&] { return scene.ScanFootRow(obj); }), c.seen);
    }
}

// Among equal blocks under the feet the one nearest the centre of the row is the ground; the
// first of two equally near.
TEST_F(BlockScan, TheFootRowPrefersTheCentre)
{
    cChara obj;
    MakeChara(obj, 650, 600, 32, 32, 3);  // points 650, 674, 698, 722, 745 in columns 20, 21, 21, 22, 23; centre 697
    const int32_t nRow = static_cast<int32_t>(obj.m_dBottom) >> 5;
    struct CASE {
        std::vector<int32_t> solid;
        int32_t nChosen;
    } cases[] = {
        {{20, 21, 22, 23}, 21}, {{20, 22}, 22}, {{20, 23}, 20}, {{23}, 23}, {{}, 21},
    };
    for (const CASE& c : cases) {
        FillBlockMapEmpty();
        for (int32_t col : c.solid) Put(col, nRow, Block(1));
        EXPECT_EQ(scene.ScanFootRow(obj), Index(c.nChosen, nRow)) << "solid columns: " << c.solid.size();
    }
    // Two points equally near the centre: scale 1, width 81 gives 650, 690, 730 (columns 20, 21,
    // 22) with the centre 690; without the middle block both ends are 40 dots away.
    cChara wide;
    MakeChara(wide, 650, 600, 81, 32, 1);
    const int32_t nWideRow = static_cast<int32_t>(wide.m_dBottom) >> 5;
    FillBlockMapEmpty();
    Put(20, nWideRow, Block(1));
    Put(22, nWideRow, Block(1));
    EXPECT_EQ(scene.ScanFootRow(wide), Index(20, nWideRow));
}

// The corners in the order top-left, top-right, bottom-left, bottom-right: the hardest block, the
// first of equals; with nothing solid the top-left cell.
TEST_F(BlockScan, TheHardestCornerCell)
{
    struct CASE {
        int8_t anType[4];  // top-left, top-right, bottom-left, bottom-right
        int32_t nCorner;
    } cases[] = {
        {{0, 0, 0, 0}, 0}, {{1, 1, 1, 1}, 0}, {{0, 1, 1, 0}, 1}, {{0, 0, 1, 1}, 2},
        {{1, 1, 1, 2}, 3}, {{0, 2, 2, 1}, 1}, {{0, 0, 0, 1}, 3},
    };
    const int32_t anCell[4][2] = {{20, 20}, {22, 20}, {20, 23}, {22, 23}};
    for (const CASE& c : cases) {
        FillBlockMapEmpty();
        for (int32_t i = 0; i < 4; i++) Put(anCell[i][0], anCell[i][1], Block(c.anType[i]));
        EXPECT_EQ(scene.BlockAtCorners(20, 20, 22, 23, 0), Index(anCell[c.nCorner][0], anCell[c.nCorner][1]))
            << int(c.anType[0]) << int(c.anType[1]) << int(c.anType[2]) << int(c.anType[3]);
    }
    // A block that lets the asking group through is not solid for it.
    FillBlockMapEmpty();
    cEdBlock passable = Block(2);
    passable.m_nIgnoreForce = 3;
    Put(20, 20, passable);
    Put(22, 23, Block(1));
    EXPECT_EQ(scene.BlockAtCorners(20, 20, 22, 23, 3), Index(22, 23));
    EXPECT_EQ(scene.BlockAtCorners(20, 20, 22, 23, 0), Index(20, 20));
}

// A point above the map is read through the checked access: each is reported, the main window is
// asked to close and the first cell stands in for it.
TEST_F(BlockScan, APointOutsideTheMapIsReportedAndReadsTheFirstCell)
{
    cTempDir dir;
    const std::string report = dir / "Report.txt";
    ASSERT_EQ(InitReportLog(report.c_str()), 1);
    cHookRecorder hooks;
    Put(0, 0, Block(1));
    cChara obj;
    MakeChara(obj, 650, 0);
    // Points -40 and -9: rows -2 and -1 of column 20.
    EXPECT_EQ(scene.ScanBlockLine(obj, 650, -40, 650, -9), BlockCellIndex(20, -2));
    const std::string size = std::to_string(sizeof(cEdBlock));
    EXPECT_EQ(ReadFileBytes(report), "err V[" + std::to_string(BlockCellIndex(20, -2)) + "] ( " +
                                         std::to_string(g_vBlockMap.Count()) + " , " + size + " )\r\nerr V[" +
                                         std::to_string(BlockCellIndex(20, -1)) + "] ( " +
                                         std::to_string(g_vBlockMap.Count()) + " , " + size + " )\r\n");
    EXPECT_EQ(hooks.closes.size(), 2u);
}

}  // namespace
