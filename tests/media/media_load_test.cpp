// Loads every file of the generated media with the project's own readers: the BMP reader of the
// drawing surfaces, the WAV reader of the sound effects, the MIDI converter of the music player
// and the decoder of the OGG module.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/bitmap.h"
#include "base/sound/midi_file.h"
#include "base/sound/vox/vox_source.h"
#include "base/sound/wave_file.h"

namespace fs = std::filesystem;

namespace {

// Reads the environment on each call. An unset MEDIA_DIR gives an empty path, which SetUp turns
// into a skip.
fs::path MediaDir() {
    const char* lpDir = std::getenv("MEDIA_DIR");
    return lpDir ? fs::path(lpDir) : fs::path();
}

// Searches subfolders too and compares the extension exactly, dot and case included, so "A.BMP" is
// not found for ".bmp". The iterator throws on a folder that does not exist, so the check in SetUp
// has to come first.
std::vector<fs::path> FilesWithExtension(const char* lpExt) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(MediaDir())) {
        if (entry.is_regular_file() && entry.path().extension() == lpExt) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the files run in the same order each
    // time.
    std::sort(files.begin(), files.end());
    return files;
}

class MediaLoadTest : public ::testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the tests need no folder check
    // of their own.
    void SetUp() override {
        if (MediaDir().empty() || !fs::is_directory(MediaDir())) GTEST_SKIP() << "MEDIA_DIR not set";
    }
};

TEST_F(MediaLoadTest, EveryBitmapLoadsWithThePaletteOfTheProject) {
    BMPCOLOR palette[256];
    const std::string strPalette = (MediaDir() / "bmp" / "plt" / "Palette.bmp").string();
    ASSERT_TRUE(BmpReadPalette(strPalette.c_str(), palette));
    // The Editor takes the transparent index from entry 0 and the mask index from entry 15.
    EXPECT_EQ(palette[0].r | palette[0].g | palette[0].b, 0);
    // The OR of the three parts is 0 only if each part is 0, so this asks for pure black.
    EXPECT_EQ(palette[15].r | palette[15].g | palette[15].b, 0);

    const auto files = FilesWithExtension(".bmp");
    ASSERT_GE(files.size(), 36u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        BMPIMAGE image;
        ASSERT_EQ(BmpReadFile(file.string().c_str(), image), BMPREAD_OK);
        // Only the immediate parent folder counts: an image directly in e_bmp must have 24 bits,
        // any other 8.
        const bool bToolbar = file.parent_path().filename() == "e_bmp";
        EXPECT_EQ(image.nBitCount, bToolbar ? 24 : 8);
        // Palette2.bmp must still be an 8-bit image, but its colours may differ from the project's
        // palette.
        if (image.nBitCount == 8 && file.filename() != "Palette2.bmp") {
            for (int i = 0; i < 256; ++i) {
                ASSERT_EQ(image.colors[i].r, palette[i].r) << i;
                ASSERT_EQ(image.colors[i].g, palette[i].g) << i;
                ASSERT_EQ(image.colors[i].b, palette[i].b) << i;
            }
        }
    }
}

TEST_F(MediaLoadTest, CharacterAndShotSheetsMirrorCellByCell) {
    struct Case { const char* lpName; int nCell; };
    const Case cases[] = {{"Character1.bmp", 32}, {"Character8.bmp", 32}, {"Shot.bmp", 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lpName);
        BMPIMAGE image;
        ASSERT_EQ(BmpReadFile((MediaDir() / "bmp" / c.lpName).string().c_str(), image), BMPREAD_OK);
        ASSERT_EQ(image.nWidth % c.nCell, 0);
        // The mirroring works in place, so it gets a copy and image.bits stays as the reference.
        std::vector<uint8_t> mirrored = image.bits;
        BmpMirrorCells(mirrored.data(), image.nWidth, image.nHeight, image.nStride, 1, c.nCell, 0);
        // The first cell's left column becomes its right column.
        for (int y = 0; y < image.nHeight; ++y) {
            // With cells of 32, byte 31 of a row must now hold what byte 0 held. Rows are found by
            // the stride, which can be larger than the width.
            ASSERT_EQ(mirrored[y * image.nStride + c.nCell - 1], image.bits[y * image.nStride]) << y;
        }
        // Mirroring twice must restore the whole buffer, which also covers the cells and columns
        // the loop above does not look at.
        BmpMirrorCells(mirrored.data(), image.nWidth, image.nHeight, image.nStride, 1, c.nCell, 0);
        EXPECT_EQ(mirrored, image.bits);
    }
}

TEST_F(MediaLoadTest, EverySoundIsPcmWave) {
    // The count is exact, so adding or removing a .wav file means changing the sum below.
    const auto files = FilesWithExtension(".wav");
    // the system sounds, the default project's effects and the Editor's preview file
    ASSERT_EQ(files.size(), 17u + 3u + 1u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        WAVEDATA data;
        ASSERT_TRUE(WaveReadFile(file.string().c_str(), data));
        EXPECT_EQ(data.format.wFormatTag, WAVE_FORMAT_TAG_PCM);
        // One block holds one sample per channel: 2 channels of 16 bits give 4 bytes.
        EXPECT_EQ(data.format.nBlockAlign, data.format.nChannels * data.format.wBitsPerSample / 8);
        EXPECT_FALSE(data.samples.empty());
        EXPECT_EQ(data.samples.size() % data.format.nBlockAlign, 0u);
    }
}

TEST_F(MediaLoadTest, EveryMidiFileConvertsToOneTrackEndingInEndOfTrack) {
    const auto files = FilesWithExtension(".mid");
    ASSERT_EQ(files.size(), 5u);
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        cMidiFile midi(file.string().c_str());
        ASSERT_TRUE(midi.HasImage());
        const auto& image = midi.Image();
        // Stops the test before size() - 3 could wrap below zero on a short image.
        ASSERT_GT(image.size(), size_t(MIDI_IMAGE_FIRST_EVENT + 3));
        // FF 2F 00 is the MIDI end-of-track event, and it must be the last thing in the image.
        EXPECT_EQ(image[image.size() - 3], 0xFF);
        EXPECT_EQ(image[image.size() - 2], 0x2F);
        EXPECT_EQ(image[image.size() - 1], 0x00);
        EXPECT_EQ(midi.TimeDivision(), 480);
    }
}

TEST_F(MediaLoadTest, TheOggMusicDecodes) {
    const auto files = FilesWithExtension(".ogg");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::ifstream in(file, std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        cVoxSource source;
        ASSERT_TRUE(source.Open(std::move(bytes)));
        EXPECT_EQ(source.Rate(), 22050);
        // At 22050 the length must be above 110250, so the read of 4096 below cannot reach the
        // end.
        EXPECT_GT(source.Length(), source.Rate() * 5);
        // Read counts frames while the buffer counts samples: 4096 stereo frames need 8192
        // entries.
        std::vector<int16_t> frames(4096 * source.Channels());
        EXPECT_EQ(source.Read(frames.data(), 4096), 4096u);
    }
}

}  // namespace
