/*
 * Checks what the vector and list containers do at positions outside their range, and how the
 * vector's insert, erase and fill calls treat such positions. A failed access logs one line with
 * the position, element count and element size, requests a close, and still hands back an element
 * where one exists. The fixture sends both logs to files in a temporary directory and the hook
 * recorder collects the close requests, so the tests compare file text and recorded actions.
 */
#include "base/containers.h"
#include "base/fs.h"
#include "base/log/log.h"
#include "tests/support/test_support.h"

#include <cstring>

namespace {

class CheckedAccess : public ::testing::Test {
protected:
    void SetUp() override
    {
        report = dir / "Report.txt";
        error = dir / "EC.txt";
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
        InitErrorLog(1, error.c_str());
    }
    // Runs before the members are destroyed, so the error log is off by the time dir goes away.
    void TearDown() override { InitErrorLog(0, ""); }
    cTempDir dir;
    std::string report, error;
    cHookRecorder hooks;
};

TEST_F(CheckedAccess, VectorAndListPositions)
{
    struct CASE {
        int32_t nPos;
        const char* lpLine;  // null: in range, nothing logged
        int nVector;  // what a vector hands back: element 0 on failure
        int nList;    // what a list hands back: its zero default element on failure
    } cases[] = {
        {0, nullptr, 10, 10},
        {2, nullptr, 30, 30},
        {-1, "err %c[-1] ( 3 , 4 )", 10, 0},
        {3, "err %c[3] ( 3 , 4 )", 10, 0},
        {1000, "err %c[1000] ( 3 , 4 )", 10, 0},
    };
    for (char kind : {'V', 'L'}) {
        for (const CASE& c : cases) {
            // The framework has already called this once; calling it per case starts the report
            // empty again. The error file and the recorded closes are reset separately, so an
            // in-range case can expect no trace of the failure before it.
            SetUp();
            FileRemove(error.c_str());
            hooks.closes.clear();
            int nGot;
            if (kind == 'V') {
                cVector<int32_t> v{10, 20, 30};
                nGot = v[c.nPos];
            } else {
                cList<int32_t> l{10, 20, 30};
                nGot = l[c.nPos];
            }
            SCOPED_TRACE(std::string(1, kind) + " position " + std::to_string(c.nPos));
            EXPECT_EQ(nGot, kind == 'V' ? c.nVector : c.nList);
            if (!c.lpLine) {
                EXPECT_EQ(ReadFileBytes(report), "");
                EXPECT_FALSE(FileExists(error));
                EXPECT_TRUE(hooks.closes.empty());
            } else {
                char line[64];
                std::snprintf(line, sizeof(line), c.lpLine, kind);
                EXPECT_EQ(ReadFileBytes(report), std::string(line) + "\r\n");
                EXPECT_EQ(ReadFileBytes(error), std::string(line) + "\r\n");
                ASSERT_EQ(hooks.closes.size(), 1u);
                EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);
                EXPECT_EQ(hooks.closes[0].hWnd, g_hMainWnd.load());
            }
        }
    }
}

TEST_F(CheckedAccess, EmptyVectorLogsClosesThenThrows)
{
    cVector<double> v;
    // With no element 0 to fall back on, the access can only throw, but the log line and the close
    // request come first.
    EXPECT_THROW((void)v[0], std::out_of_range);
    EXPECT_EQ(ReadFileBytes(report), "err V[0] ( 0 , 8 )\r\n");
    EXPECT_EQ(hooks.closes.size(), 1u);
}

TEST_F(CheckedAccess, ApplicationVariantDestroysAtOnce)
{
    cVector<int32_t, cAppClose> v{1};
    cList<int16_t, cAppClose> l;
    (void)v[5];
    (void)l[0];
    ASSERT_EQ(hooks.closes.size(), 2u);
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_DESTROY);
    EXPECT_EQ(hooks.closes[1].nAction, CLOSE_DESTROY);
    EXPECT_EQ(ReadFileBytes(report), "err V[5] ( 1 , 4 )\r\nerr L[0] ( 0 , 2 )\r\n");
}

TEST_F(CheckedAccess, ListFailuresShareOneDefaultElement)
{
    struct ITEM {
        int32_t a = 0;
        std::string s;
    };
    cList<ITEM> l;
    // The write lands in the shared default element, so the next failed access reads 42. ITEM is
    // local to this test, which keeps the changed default away from lists of other element types.
    l[7].a = 42;
    EXPECT_EQ(l[-3].a, 42);
    EXPECT_EQ(&l[1], &cList<ITEM>::DefaultElement());
}

TEST_F(CheckedAccess, ReadOnlyFormsAreChecked)
{
    const cVector<int32_t> v{5, 6};
    const cList<int32_t> l{5, 6};
    EXPECT_EQ(v[1], 6);
    EXPECT_EQ(l[1], 6);
    // Position 2 equals the count, so it fails and yields element 0, which is 5.
    EXPECT_EQ(v[2], 5);
    EXPECT_EQ(hooks.closes.size(), 1u);
}

TEST(VectorEdits, InsertEraseFill)
{
    cHookRecorder hooks;
    cVector<int32_t> v;
    v.Insert(3, 1);  // empty: appends
    v.Insert(0, 0);  // becomes first
    v.Insert(2, 2);  // at the count: appends
    v.Insert(99, 3);
    EXPECT_EQ(v, (cVector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(v.Erase(4), 0);
    EXPECT_EQ(v.Erase(0), 1);
    EXPECT_EQ(v, (cVector<int32_t>{1, 2, 3}));

    cVector<int32_t> w{1, 2, 3, 4, 5};
    EXPECT_EQ(w.EraseN(3, 5), 0);  // two before the end: removes 2, then runs out
    EXPECT_EQ(w, (cVector<int32_t>{1, 2, 3}));
    // A count of zero or less removes nothing yet returns 1; only running out of elements gives 0.
    EXPECT_EQ(w.EraseN(0, 0), 1);
    EXPECT_EQ(w.EraseN(0, -2), 1);
    EXPECT_EQ(w.size(), 3u);
    EXPECT_EQ(w.Fill(9), 3);
    EXPECT_EQ(w, (cVector<int32_t>{9, 9, 9}));
    cVector<int32_t> e;
    EXPECT_EQ(e.Fill(1), 0);
    EXPECT_TRUE(hooks.closes.empty());
}

}  // namespace
