// The OGG module's decoder on tone.ogg: half a second (11,025 frames) of a 440 Hz sine at
// 22,050 Hz, mono, amplitude 12,000 (made by data/make_tone.sh).
#include "base/sound/vox/vox_player.h"
#include "base/sound/vox/vox_source.h"
#include "tests/support/test_support.h"

#include <cstdlib>

namespace {

const int64_t kToneFrames = 11025;

std::vector<uint8_t> ToneBytes()
{
    std::string s = ReadFileBytes("tone.ogg");
    EXPECT_FALSE(s.empty()) << "tone.ogg beside the test";
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Reads until the source ends (at most nLimit frames); the frames read.
std::vector<int16_t> ReadAll(cVoxSource& src, int64_t nLimit, uint32_t nChunk = 1000)
{
    std::vector<int16_t> out;
    std::vector<int16_t> buf(nChunk);
    while (static_cast<int64_t>(out.size()) < nLimit) {
        uint32_t n = src.Read(buf.data(), nChunk);
        out.insert(out.end(), buf.begin(), buf.begin() + n);
        if (n < nChunk) break;
    }
    return out;
}

TEST(VoxSource, DecodesTheToneToItsLength)
{
    cVoxSource src;
    ASSERT_TRUE(src.Open(ToneBytes()));
    EXPECT_EQ(src.Channels(), 1);
    EXPECT_EQ(src.Rate(), 22050);
    EXPECT_EQ(src.Length(), kToneFrames);
    std::vector<int16_t> pcm = ReadAll(src, 100000);
    EXPECT_EQ(static_cast<int64_t>(pcm.size()), kToneFrames);
    EXPECT_TRUE(src.Ended());
    int16_t buf[10];
    EXPECT_EQ(src.Read(buf, 10), 0u);

    // It is the tone: its peak is near 12,000 and it crosses zero twice per period of 440 Hz.
    int nPeak = 0, nCrossings = 0;
    for (size_t i = 1000; i < pcm.size() - 1000; i++) {
        nPeak = std::max(nPeak, std::abs(int(pcm[i])));
        if ((pcm[i - 1] < 0) != (pcm[i] < 0)) nCrossings++;
    }
    EXPECT_NEAR(nPeak, 12000, 1500);
    EXPECT_NEAR(nCrossings, 2 * 440 * (pcm.size() - 2000) / 22050, 8);
}

TEST(VoxSource, RepeatsAsManyPassesAsAsked)
{
    cVoxSource src;
    ASSERT_TRUE(src.Open(ToneBytes()));
    std::vector<int16_t> once = ReadAll(src, 100000);

    src.SetRepeatCount(2);
    src.Rewind();
    std::vector<int16_t> thrice = ReadAll(src, 1000000, 777);
    ASSERT_EQ(static_cast<int64_t>(thrice.size()), 3 * kToneFrames);
    EXPECT_EQ(src.Pass(), 3);
    // Each pass starts again from the first frame.
    EXPECT_TRUE(std::equal(once.begin(), once.end(), thrice.begin() + kToneFrames));
    EXPECT_TRUE(std::equal(once.begin(), once.end(), thrice.begin() + 2 * kToneFrames));

    src.SetRepeatCount(VOX_REPEAT_ENDLESS);
    src.Rewind();
    std::vector<int16_t> endless = ReadAll(src, 10 * kToneFrames);
    EXPECT_GE(static_cast<int64_t>(endless.size()), 10 * kToneFrames);
    EXPECT_FALSE(src.Ended());
}

TEST(VoxSource, RefusesWhatIsNotAnOggVorbisStream)
{
    std::vector<uint8_t> tone = ToneBytes();
    struct CASE {
        const char* lpWhat;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"first page only", std::vector<uint8_t>(tone.begin(), tone.begin() + 58)},
        {"WAV header", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
    };
    for (const CASE& c : cases) {
        cVoxSource src;
        EXPECT_FALSE(src.Open(c.bytes)) << c.lpWhat;
        EXPECT_FALSE(src.IsOpen());
        int16_t buf[4];
        EXPECT_EQ(src.Read(buf, 4), 0u);
    }
}

}  // namespace
