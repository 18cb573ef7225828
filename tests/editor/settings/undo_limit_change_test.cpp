// The stage options' undo count decision: an unchanged count keeps the history, a lowered one
// always rebuilds, a raised one needs snapshot x added steps x 2 bytes free, figured in 64 bits
// (a large stage passes 32 bits) and refused when even that overflows.
#include "editor/settings/undo_limit_change.h"

#include "editor/shell/stage_undo.h"
#include "tests/support/test_support.h"

#include <cstdint>

namespace {

const uint64_t kHuge = UINT64_MAX / 4;  // a snapshot whose added steps pass 64 bits

TEST(UndoLimitChange, AddedBytesInSixtyFourBitsWithoutWrapping)
{
    const uint64_t S512 = UndoSnapshotSize(512, 512);
    struct CASE {
        int32_t nOld, nNew;
        uint64_t nSnapshot, nWant;
    } cases[] = {
        {3, 5, 1000, 4000},
        {0, 1, 7, 14},
        {5, 3, 1000, 0},  // nothing added
        {4, 4, 1000, 0},
        {0, 9, S512, 18 * S512},
        {INT32_MIN, INT32_MAX, 1, 2 * uint64_t(UINT32_MAX)},  // the widest span of counts
        {0, 9, kHuge, UINT64_MAX},                             // held, not wrapped
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nOld << " -> " << c.nNew << " of " << c.nSnapshot);
        EXPECT_EQ(AddedUndoBytes(c.nOld, c.nNew, c.nSnapshot), c.nWant);
    }
}

TEST(UndoLimitChange, KeepRefuseOrRebuild)
{
    const uint64_t S512 = UndoSnapshotSize(512, 512);
    // The case the 32-bit product got wrong: 18 S wraps to less than this free memory.
    const uint64_t nFree4G = 4000000000u;
    ASSERT_GT(18 * S512, nFree4G);
    ASSERT_LT(static_cast<uint32_t>(18 * S512), nFree4G);
    struct CASE {
        const char* lpName;
        int32_t nOld, nNew;
        uint64_t nSnapshot, nFree;
        UNDOLIMITCHANGE want;
    } cases[] = {
        {"unchanged, no memory", 3, 3, 1000, 0, UNDOLIMIT_KEEP},
        {"unchanged at 0", 0, 0, 1000, 0, UNDOLIMIT_KEEP},
        {"lowered, no memory", 5, 3, 1000, 0, UNDOLIMIT_REBUILD},
        {"turned off", 3, 0, 1000, 0, UNDOLIMIT_REBUILD},
        {"raised, exactly enough", 3, 5, 1000, 4000, UNDOLIMIT_REBUILD},
        {"raised, one byte short", 3, 5, 1000, 3999, UNDOLIMIT_REFUSE},
        {"raised from 0, no memory", 0, 1, 1000, 0, UNDOLIMIT_REFUSE},
        {"512 x 512 to 9, short of 18 S", 0, 9, S512, nFree4G, UNDOLIMIT_REFUSE},
        {"512 x 512 to 9, 18 S free", 0, 9, S512, 18 * S512, UNDOLIMIT_REBUILD},
        {"beyond 64 bits", 0, 9, kHuge, UINT64_MAX, UNDOLIMIT_REFUSE},
        {"an empty stage's snapshot", 0, 9, 0, 0, UNDOLIMIT_REBUILD},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EXPECT_EQ(DecideUndoLimitChange(c.nOld, c.nNew, c.nSnapshot, c.nFree), c.want);
    }
}

}  // namespace
