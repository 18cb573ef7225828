/*
 * Builds WAV images in memory with WaveFile, runs them through WaveParse by way of Parse, and
 * compares the format fields and sample bytes that come back. Damaged images are made by changing
 * or dropping bytes of a good one, and must be refused with no samples delivered. The last test
 * takes the same kind of image through a file on disk and WaveReadFile.
 */
#include "base/sound/wave_file.h"
#include "tests/base/sound/sound_fixtures.h"
#include "tests/support/test_support.h"

namespace {

bool Parse(const BYTES& b, WAVEDATA& data) { return WaveParse(b.data(), b.size(), data); }

TEST(WaveParse, ReadsFormatAndSamples)
{
    BYTES samples = {0x80, 0x90, 0xA0, 0x70, 0x60};
    WAVEDATA data;
    ASSERT_TRUE(Parse(WaveFile(1, 1, 22050, 8, samples), data));
    EXPECT_EQ(data.format.wFormatTag, 1);
    EXPECT_EQ(data.format.nChannels, 1);
    EXPECT_EQ(data.format.nSamplesPerSec, 22050u);
    EXPECT_EQ(data.format.nAvgBytesPerSec, 22050u);
    EXPECT_EQ(data.format.nBlockAlign, 1);
    EXPECT_EQ(data.format.wBitsPerSample, 8);
    EXPECT_EQ(data.samples, samples);

    // The same WAVEDATA is filled again, so the second parse must replace the five earlier
    // samples: 8 bytes, not 13. A block is 2 channels x 16 bits / 8 = 4 bytes.
    ASSERT_TRUE(Parse(WaveFile(1, 2, 44100, 16, BYTES(8, 1)), data));
    EXPECT_EQ(data.format.nBlockAlign, 4);
    EXPECT_EQ(data.samples.size(), 8u);
}

TEST(WaveParse, SkipsOtherChunksWithTheirPadding)
{
    // A "LIST" chunk of odd size (padded) and a "fact" chunk before the data.
    BYTES extra;
    AppendText(extra, "LIST");
    // The size field says 3 but four bytes follow: a parser that stepped by 3 would land on the
    // pad byte and miss the next chunk's name.
    AppendLe(extra, 3, 4);
    extra.insert(extra.end(), {'a', 'b', 'c', 0});
    AppendText(extra, "fact");
    AppendLe(extra, 4, 4);
    AppendLe(extra, 5, 4);
    WAVEDATA data;
    ASSERT_TRUE(Parse(WaveFile(1, 1, 11025, 8, {1, 2, 3}, extra), data));
    EXPECT_EQ(data.samples, (BYTES{1, 2, 3}));
}

TEST(WaveParse, TrustsTheRiffSizeOnlyAsFarAsTheBytesGo)
{
    BYTES file = WaveFile(1, 1, 8000, 8, {7, 7});
    file[4] = 0xFF;  // RIFF size far beyond the file
    file[5] = 0xFF;
    WAVEDATA data;
    ASSERT_TRUE(Parse(file, data));
    EXPECT_EQ(data.samples, (BYTES{7, 7}));
}

TEST(WaveParse, RefusesWhatIsNotPcmOrIsCutShort)
{
    BYTES good = WaveFile(1, 1, 8000, 8, {1, 2, 3, 4});
    // Changes one byte in a copy, so good stays intact for the other cases. Offsets used below: 0
    // "RIFF", 8 "WAVE", 12 the fmt chunk's name, 16 its size, 36 the data chunk's name, 40 its
    // size.
    auto with = [&](size_t nAt, uint8_t b) {
        BYTES f = good;
        f[nAt] = b;
        return f;
    };
    struct CASE {
        const char* lpWhat;
        BYTES file;
    } cases[] = {
        {"compressed (ADPCM)", WaveFile(2, 1, 8000, 4, {1, 2, 3, 4})},
        {"IEEE float", WaveFile(3, 1, 8000, 32, {1, 2, 3, 4})},
        {"empty", {}},
        {"not RIFF", with(0, 'X')},
        {"not WAVE", with(8, 'X')},
        {"no fmt chunk", with(12, 'X')},
        {"no data chunk", with(36, 'X')},
        {"data cut short", BYTES(good.begin(), good.end() - 1)},
        {"fmt chunk past the end", with(16, 0xF0)},
        {"data size past the end", with(40, 0xFF)},
        {"header only", BYTES(good.begin(), good.begin() + 12)},
    };
    for (const CASE& c : cases) {
        // Fresh for each case, so samples found after a refusal could only come from that parse.
        WAVEDATA data;
        EXPECT_FALSE(Parse(c.file, data)) << c.lpWhat;
        EXPECT_TRUE(data.samples.empty()) << c.lpWhat;
    }
}

TEST(WaveParse, ReadsAFile)
{
    cTempDir dir;
    std::string path = dir / "a.wav";
    WriteFileBytes(path, AsString(WaveFile(1, 1, 22050, 8, {9, 8, 7})));
    WAVEDATA data;
    ASSERT_TRUE(WaveReadFile(path.c_str(), data));
    EXPECT_EQ(data.samples, (BYTES{9, 8, 7}));
    EXPECT_FALSE(WaveReadFile((dir / "none.wav").c_str(), data));
}

}  // namespace
