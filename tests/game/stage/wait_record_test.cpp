// The wait record as its users set it: only a message that waits for a key, without the no-delay
// flag, is shown for a while before the key is taken; every setting clears the spare word.
#include "game/stage/scene/wait_record.h"

#include <gtest/gtest.h>

namespace {

TEST(WaitRecord, SetGivesTheKeyDelayOnlyToAKeyMessageWithoutTheNoDelayFlag)
{
    struct CASE {
        int32_t nKind, bKeyMode, nFrames, bNoDelay, nDelay;
    };
    const CASE cases[] = {
        {WAIT_MESSAGE, 1, 0, 0, WAIT_KEY_DELAY},
        {WAIT_MESSAGE, 1, 40, 1, 0},
        {WAIT_MESSAGE, 0, 40, 0, 0},
        {WAIT_GAME, 0, 18, 0, 0},
        {WAIT_GAME, 1, 18, 0, 0},
        {WAIT_EFFECT, 0, 25, 0, 0},
        {WAIT_PICTURE, 1, 0, 0, 0},
        {WAIT_PICTURE, 1, 0, 1, 0},
        {WAIT_EXTRA_LIFE, 0, 30, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " key " << c.bKeyMode << " no delay " << c.bNoDelay);
        cWaitRecord w;
        w.m_nDelay = 77;
        w.m_nSpare = 5;
        w.Set(c.nKind, c.bKeyMode, c.nFrames, c.bNoDelay);
        EXPECT_EQ(w.m_nKind, c.nKind);
        EXPECT_EQ(w.m_bKeyMode, c.bKeyMode);
        EXPECT_EQ(w.m_nFrames, c.nFrames);
        EXPECT_EQ(w.m_nDelay, c.nDelay);
        EXPECT_EQ(w.m_nSpare, 0);
    }
    EXPECT_EQ(WAIT_KEY_DELAY, 10);
}

}  // namespace
