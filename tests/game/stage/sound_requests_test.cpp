// The sound and music requests of the stage runtime, as the main window receives them through the
// request hook.
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks that sound and music calls become the expected MAINREQUEST and hand the hook's answer
// back to the caller. The fixture binds RecordRequest to the global hook g_pfnMainRequest, so a
// call under test lands in s_requests and returns s_nResult. The tests share both variables, and
// SetUp resets them.
std::vector<MAINREQUEST> s_requests;
int32_t s_nResult = 0;

int32_t RecordRequest(const MAINREQUEST& request)
{
    s_requests.push_back(request);
    return s_nResult;
}

class SoundRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        s_requests.clear();
        s_nResult = 0;
        g_pfnMainRequest = RecordRequest;
    }
    // The hook is a global that outlives the fixture, so it goes back to NoMainRequest before
    // another test can reach this recorder.
    void TearDown() override { g_pfnMainRequest = NoMainRequest; }

    static void ExpectRequest(const MAINREQUEST& a, const MAINREQUEST& e)
    {
        EXPECT_EQ(a.nRequest, e.nRequest);
        EXPECT_EQ(a.nParam1, e.nParam1);
        EXPECT_EQ(a.nParam2, e.nParam2);
        EXPECT_EQ(a.nValue, e.nValue);
    }
};

// The entry is the low 16 bits plus 16: system sounds hold entries 0 to 16, so sound 1 becomes 17
// and 300 becomes 316.
TEST_F(SoundRequestTest, DatabaseSoundsComeAfterTheSeventeenSystemSounds)
{
    struct CASE {
        int32_t n;
        int32_t nEntry;  // -1: no request
    };
    // Only the low 16 bits of the number count: 0x10000 is sound 0, 0x10001 sound 1.
    const CASE cases[] = {{0, -1}, {1, 17}, {5, 21}, {0x10000, -1}, {0x10001, 17}, {300, 316}};
    for (const CASE& c : cases) {
        s_requests.clear();
        // Nonzero, so the outcomes differ: 9 came through the hook, 0 means PlaySE returned
        // without calling it.
        s_nResult = 9;
        const int32_t nResult = PlaySE(c.n);
        if (c.nEntry < 0) {
            EXPECT_TRUE(s_requests.empty()) << c.n;
            EXPECT_EQ(nResult, 0) << c.n;
        } else {
            ASSERT_EQ(s_requests.size(), 1u) << c.n;
            ExpectRequest(s_requests[0], {MAINREQUEST_PLAYSE, c.nEntry, 0, 0});
            EXPECT_EQ(nResult, 9);
        }
    }
}

TEST_F(SoundRequestTest, SystemSoundsAndMusicAreRequestedWithTheirParameters)
{
    s_nResult = 3;
    EXPECT_EQ(PlaySystemSE(SE_PLAYER_DEATH), 3);
    EXPECT_EQ(PlaySystemSE(SE_CURSOR), 3);
    EXPECT_EQ(RequestBgm(12, 1), 3);
    EXPECT_EQ(RequestBgm(0, 0), 3);  // entry 0 stops the music
    ASSERT_EQ(s_requests.size(), 4u);
    ExpectRequest(s_requests[0], {MAINREQUEST_PLAYSE, 8, 0, 0});
    // System sounds go out unshifted, so number 0 is a real sound here, unlike in PlaySE.
    ExpectRequest(s_requests[1], {MAINREQUEST_PLAYSE, 0, 0, 0});
    ExpectRequest(s_requests[2], {MAINREQUEST_BGM, 4, 12, 1});
    ExpectRequest(s_requests[3], {MAINREQUEST_BGM, 4, 0, 0});
}

TEST_F(SoundRequestTest, WithoutABindingNothingIsRequested)
{
    g_pfnMainRequest = NoMainRequest;
    EXPECT_EQ(PlaySystemSE(SE_DECIDE), 0);
    EXPECT_EQ(PlaySE(1), 0);
    EXPECT_EQ(RequestBgm(2, 1), 0);
    EXPECT_TRUE(s_requests.empty());
}

}  // namespace
