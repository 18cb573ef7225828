// The stage options' undo count decision: an unchanged count keeps the history; any other count is
// judged by the undo set-up's own rule (S + 2 S N bytes for N steps, figured without overflow) on
// the memory the set-up will find, which counts what the present undo storage gives back.
#include "editor/settings/undo_limit_change.h"

#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/support/test_support.h"

#include <cstdint>

namespace {

const uint64_t kHuge = UINT64_MAX / 4;  // a snapshot whose steps pass 64 bits

uint64_t s_nFree = 0;
uint64_t InjectedFree() { return s_nFree; }

TEST(UndoLimitChange, KeepRefuseOrRebuildByTheSetUpsRule)
{
    const uint64_t S = 1000;
    const uint64_t S512 = UndoSnapshotSize(512, 512);
    // The case a 32-bit product got wrong: 19 S wraps to less than this memory.
    const uint64_t nMemory4G = 4000000000u;
    ASSERT_GT(19 * S512, nMemory4G);
    ASSERT_LT(static_cast<uint32_t>(19 * S512), nMemory4G);
    struct CASE {
        const char* lpName;
        int32_t nOld, nNew;
        uint64_t nSnapshot, nMemory;
        UNDOLIMITCHANGE want;
    } cases[] = {
        {"unchanged, no memory", 3, 3, S, 0, UNDOLIMIT_KEEP},
        {"unchanged at 0", 0, 0, S, 0, UNDOLIMIT_KEEP},
        {"turned off, no memory", 3, 0, S, 0, UNDOLIMIT_REBUILD},
        {"raised, exactly S + 10 S", 3, 5, S, 11 * S, UNDOLIMIT_REBUILD},
        {"raised, one byte short", 3, 5, S, 11 * S - 1, UNDOLIMIT_REFUSE},
        // Room for the two added steps (4 S more than the three held) is not enough: the set-up
        // also wants the stage's own snapshot, and would arm 4 steps only.
        {"raised, room for the added steps alone", 3, 5, S, 6 * S + 4 * S, UNDOLIMIT_REFUSE},
        {"raised from 0, no memory", 0, 1, S, 0, UNDOLIMIT_REFUSE},
        {"lowered, exactly S + 6 S", 5, 3, S, 7 * S, UNDOLIMIT_REBUILD},
        {"lowered, still too much", 5, 3, S, 7 * S - 1, UNDOLIMIT_REFUSE},
        {"512 x 512 to 9, short of 19 S", 0, 9, S512, nMemory4G, UNDOLIMIT_REFUSE},
        {"512 x 512 to 9, 19 S", 0, 9, S512, 19 * S512, UNDOLIMIT_REBUILD},
        {"beyond 64 bits", 0, 9, kHuge, UINT64_MAX, UNDOLIMIT_REFUSE},
        {"an empty stage's snapshot", 0, 9, 0, 0, UNDOLIMIT_REBUILD},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        EXPECT_EQ(DecideUndoLimitChange(c.nOld, c.nNew, c.nSnapshot, c.nMemory), c.want);
    }
}

// What the set-up will find: the free memory and the storage it clears first (what the slots hold
// now: each takes its layers with its first step). A count the decision takes is then armed whole,
// one it refuses would have been lowered.
TEST(UndoLimitChange, TheSetUpFindsTheFreeMemoryAndTheStorageItClears)
{
    uint64_t (*pfnOldFree)() = g_pfnFreeMemory;
    g_pfnFreeMemory = InjectedFree;
    const int32_t nOldLimit = s_nUndoLimit;
    cStageEditState state;
    cEdStage stage;
    ASSERT_EQ(stage.SetSize(40, 20, 0, 0), 1);
    const uint64_t S = UndoSnapshotSize(40, 20);

    s_nFree = 5 * S;
    EXPECT_EQ(UndoStorageBytes(state), 0u);
    EXPECT_EQ(UndoMemoryForSetup(state), 5 * S);
    s_nUndoLimit = 2;
    state.SetupUndo(2, 40, 20);  // S + 4 S: two steps armed
    ASSERT_EQ(s_nUndoLimit, 2);
    ASSERT_EQ(state.m_vUndoBlock.Count(), 2);
    EXPECT_EQ(UndoStorageBytes(state), 0u) << "no slot holds a step yet";
    // A step of the three layers fills one slot, which the set-up clears and finds free.
    PushUndo(state, UNDO_ALL, stage);
    EXPECT_EQ(UndoStorageBytes(state), S);
    s_nFree = 4 * S;
    EXPECT_EQ(UndoMemoryForSetup(state), 5 * S);

    // From 2 to 4 needs S + 8 S: taken and armed whole; from 4 to 5 needs 11 S: refused, and the
    // set-up would indeed have armed fewer.
    s_nFree = 9 * S - UndoStorageBytes(state);  // the step held is in use
    ASSERT_EQ(DecideUndoLimitChange(2, 4, S, UndoMemoryForSetup(state)), UNDOLIMIT_REBUILD);
    s_nFree = 9 * S;  // what the set-up sees once it has cleared the storage
    s_nUndoLimit = 4;
    state.SetupUndo(4, 40, 20);
    EXPECT_EQ(s_nUndoLimit, 4);
    EXPECT_EQ(state.m_vRedoItem.Count(), 4);
    s_nFree = 9 * S - UndoStorageBytes(state);
    ASSERT_EQ(DecideUndoLimitChange(4, 5, S, UndoMemoryForSetup(state)), UNDOLIMIT_REFUSE);
    s_nFree = 9 * S;
    s_nUndoLimit = 5;
    state.SetupUndo(5, 40, 20);
    EXPECT_EQ(s_nUndoLimit, 4);

    // Held rather than wrapped.
    PushUndo(state, UNDO_ALL, stage);
    ASSERT_GT(UndoStorageBytes(state), 0u);
    s_nFree = UINT64_MAX;
    EXPECT_EQ(UndoMemoryForSetup(state), UINT64_MAX);

    state.ClearUndo();
    g_pfnFreeMemory = pfnOldFree;
    s_nUndoLimit = nOldLimit;
}

}  // namespace
