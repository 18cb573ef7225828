// The Editor configuration: defaults and their bytes, files of the older versions with their
// scratch and dropped strings and missing placements, the values older files lack, mirrored
// shown flags and window positions pulled onto the present screen.
#include "model/editor/edit_config.h"
#include "tests/model/record/record_fixture.h"

#include <filesystem>

namespace {

// The screen that the tests pretend to have. These stand outside the fixture because TestScreen is
// a plain function with no fixture object to ask.
int s_nScreenWidth = 1280;
int s_nScreenHeight = 1024;

void TestScreen(int* pnWidth, int* pnHeight)
{
    *pnWidth = s_nScreenWidth;
    *pnHeight = s_nScreenHeight;
}

class EditConfigTest : public RecordTest {
protected:
    // Puts the size back to 1280 x 1024 before each test, since one test narrows the screen and
    // the variables outlive it.
    void SetUp() override
    {
        RecordTest::SetUp();
        s_nScreenWidth = 1280;
        s_nScreenHeight = 1024;
        g_Platform.pfnGetScreenSize = TestScreen;  // restored by the hook recorder
    }

    // The file that a program of data version v wrote: the members of that version, its strings
    // in their order with the given scratch texts, and (from 130) the eleven placements.
    static std::string FileAtVersion(const cEditConfig& c, int32_t v, const std::string& scratch)
    {
        // Members are gathered apart from the file because their count stands before them and is
        // known only at the end. The strings below are handled the same way.
        cBytes members;
        int32_t nMembers = 0;
        auto Add = [&](int32_t n) { members.I32(n); nMembers++; };
        // The order of these lines is the order in the file, and later versions put most of their
        // members in front of the older ones. Version 72 has 6 members, version 95 has 12 and
        // version 420 has all 17.
        if (v >= 288) { Add(c.m_nStatusBarHeight); Add(c.m_nToolBarHeight); }
        if (v >= 130) Add(c.m_nNewStagePalette);
        if (v >= 95) { Add(c.m_nBlockPage); Add(c.m_nCharaPage); Add(c.m_nItemPage); }
        if (v >= 198) { Add(c.m_nResizeDirX); Add(c.m_nResizeDirY); }
        Add(c.m_bEditPlacedEvent);
        Add(c.m_bEditBeforePlacing);
        Add(c.m_bAutoWorldNumber);
        Add(c.m_bConvTransparent);
        Add(c.m_nConvTransColor);
        if (v >= 87) { Add(c.m_bConvReplaceLine); Add(c.m_nConvLineIn); Add(c.m_nConvLineOut); }
        Add(c.m_bConvOverwrite);
        cBytes strings;
        int32_t nStrings = 0;
        auto Str = [&](const std::string& s) { strings.Str(s); nStrings++; };
        // The scratch string comes first below version 129, is absent at 129, stands before the
        // output path at 130 only, and is gone from 131 on. A reader that misplaces it would take
        // the scratch text for a path.
        if (v < 129) Str(scratch);
        if (v >= 73) Str(c.m_strLastStage);
        if (v >= 130) { Str(c.m_strTemplateStage); Str(c.m_strPaletteFile); }
        if (v == 130) Str(scratch);
        Str(c.m_strConvOutput);
        cBytes bytes;
        bytes.I32(v).I32(nMembers).Raw(members).I32(nStrings).Raw(strings);
        if (v >= 130) {
            // Each placement is a record of its own: the member count, six values, and the string
            // count 0.
            for (const cEdWindowPlace& place : c.m_Place) {
                bytes.I32(v >= 122 ? 6 : 5).I32(place.m_bStored).I32(place.m_nX).I32(place.m_nY);
                bytes.I32(place.m_nWidth).I32(place.m_nHeight).I32(place.m_bShown).I32(0);
            }
        }
        return bytes;
    }

    // A configuration with a value in every member and string.
    static cEditConfig Filled()
    {
        cEditConfig c;
        c.m_nStatusBarHeight = 22;
        c.m_nToolBarHeight = 30;
        c.m_nNewStagePalette = 3;
        c.m_nBlockPage = 1;
        c.m_nCharaPage = 2;
        c.m_nItemPage = 1;
        c.m_nResizeDirX = 1;
        c.m_nResizeDirY = 1;
        c.m_bEditPlacedEvent = 1;
        c.m_bEditBeforePlacing = 0;
        c.m_bAutoWorldNumber = 0;
        c.m_bConvTransparent = 0;
        c.m_nConvTransColor = 200;
        c.m_bConvReplaceLine = 1;
        c.m_nConvLineIn = 4;
        c.m_nConvLineOut = 12;
        c.m_bConvOverwrite = 1;
        c.m_strLastStage = ".\\data\\stg4\\Last.stg4_420";
        c.m_strTemplateStage = "data\\stg4\\T.stg4_***";
        c.m_strPaletteFile = "data\\plt4\\P.plt4";
        c.m_strConvOutput = "bmp\\out";
        // The positions stay well inside the test screen, the last at 100, 200, so the load has no
        // reason to move them. SetPlacement also marks the placement as stored.
        for (int i = 0; i < PLACE_COUNT; i++) c.m_Place[i].SetPlacement(10 * i, 20 * i, 300, 200);
        // The three stage palettes are hidden together because the character and item flags follow
        // the block flag. Hiding just one would make a file that changes when it is loaded and
        // saved again.
        c.m_Place[PLACE_STAGE_BLOCK].m_bShown = 0;
        c.m_Place[PLACE_STAGE_CHARA].m_bShown = 0;
        c.m_Place[PLACE_STAGE_ITEM].m_bShown = 0;
        return c;
    }
};

TEST_F(EditConfigTest, DefaultsAndTheirBytes)
{
    cEditConfig c;
    EXPECT_EQ(c.m_nStatusBarHeight, 20);
    EXPECT_EQ(c.m_nToolBarHeight, 28);
    EXPECT_EQ(c.m_nNewStagePalette, 1);
    EXPECT_EQ(c.m_bEditBeforePlacing, 1);
    EXPECT_EQ(c.m_bAutoWorldNumber, 1);
    EXPECT_EQ(c.m_bConvTransparent, 1);
    EXPECT_EQ(c.m_nConvLineIn, 1);
    EXPECT_EQ(c.m_nConvLineOut, 15);
    EXPECT_EQ(c.m_strTemplateStage, "data\\stg4\\Default.stg4_***");
    EXPECT_EQ(c.m_strConvOutput, "bmp\\convert");
    EXPECT_EQ(c.m_strLastStage, "");
    for (const cEdWindowPlace& place : c.m_Place) {
        EXPECT_EQ(place.m_bStored, 0);
        EXPECT_EQ(place.m_bShown, 1);
    }
    const std::string bytes = FileOf(c);
    // Compares the real save with the layout built by hand above, so a mistake shared by save and
    // load cannot hide.
    EXPECT_EQ(bytes, FileAtVersion(c, 420, ""));
    cEditConfig again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);

    const cEditConfig filled = Filled();
    // The save works on a copy because it may change the configuration it writes, as it does with
    // the palette flags.
    cEditConfig copy = filled;
    const std::string filledBytes = FileOf(copy);
    ASSERT_EQ(LoadBytes(again, filledBytes), 1);
    EXPECT_EQ(again.m_strPaletteFile, filled.m_strPaletteFile);
    EXPECT_EQ(again.m_Place[PLACE_MAP_EVENT].m_nY, 200);
    EXPECT_EQ(FileOf(again), filledBytes);
}

TEST_F(EditConfigTest, OlderVersionsWithTheirScratchAndMissingParts)
{
    cEditConfig filled = Filled();
    const cEditConfig defaults;
    // The versions stand on both sides of each change in the layout. 129 to 131 follow one another
    // because the scratch string vanishes, returns in another place and vanishes again.
    const int32_t kVersions[] = {72, 73, 86, 87, 94, 95, 128, 129, 130, 131, 197, 198, 287, 288, 419};
    for (int32_t v : kVersions) {
        SCOPED_TRACE(v);
        cEditConfig loaded;
        ASSERT_EQ(LoadBytes(loaded, FileAtVersion(filled, v, "dropped text")), 1);
        // Below the version that brought a value, the load must give the default; from that
        // version on, the stored value. The references a to d each choose the side for one
        // threshold: at version 94, a and d are the filled configuration, b and c the defaults.
        const cEditConfig& a = v >= 73 ? filled : defaults;
        EXPECT_EQ(loaded.m_strLastStage, a.m_strLastStage);
        const cEditConfig& b = v >= 130 ? filled : defaults;
        EXPECT_EQ(loaded.m_strTemplateStage, b.m_strTemplateStage);
        EXPECT_EQ(loaded.m_strPaletteFile, b.m_strPaletteFile);
        EXPECT_EQ(loaded.m_nNewStagePalette, b.m_nNewStagePalette);
        EXPECT_EQ(loaded.m_Place[PLACE_CHARA_GROUP].m_bStored, b.m_Place[PLACE_CHARA_GROUP].m_bStored);
        EXPECT_EQ(loaded.m_Place[PLACE_MAP_CHIP].m_nX, b.m_Place[PLACE_MAP_CHIP].m_nX);
        // The item palette is compared with the block palette on purpose, because its own flag is
        // replaced by the block's.
        EXPECT_EQ(loaded.m_Place[PLACE_STAGE_ITEM].m_bShown, b.m_Place[PLACE_STAGE_BLOCK].m_bShown);
        EXPECT_EQ(loaded.m_strConvOutput, filled.m_strConvOutput);
        const cEditConfig& c = v >= 95 ? filled : defaults;
        EXPECT_EQ(loaded.m_nCharaPage, c.m_nCharaPage);
        const cEditConfig& d = v >= 87 ? filled : defaults;
        EXPECT_EQ(loaded.m_nConvLineIn, d.m_nConvLineIn);
        EXPECT_EQ(loaded.m_nConvLineOut, d.m_nConvLineOut);
        EXPECT_EQ(loaded.m_bConvOverwrite, 1);
        EXPECT_EQ(loaded.m_nConvTransColor, 200);
        // Read over a configuration that holds other values: what the file lacks is reset.
        cEditConfig over = Filled();
        over.m_nResizeDirX = over.m_nResizeDirY = 1;
        over.m_nStatusBarHeight = over.m_nToolBarHeight = 99;
        ASSERT_EQ(LoadBytes(over, FileAtVersion(filled, v, "dropped text")), 1);
        EXPECT_EQ(over.m_nResizeDirX, v >= 198 ? 1 : 0);
        EXPECT_EQ(over.m_nResizeDirY, v >= 198 ? 1 : 0);
        EXPECT_EQ(over.m_nStatusBarHeight, v >= 288 ? 22 : 20);
        EXPECT_EQ(over.m_nToolBarHeight, v >= 288 ? 30 : 28);
        // The dropped strings are nowhere, and the next save is a version 420 file.
        const std::string saved = FileOf(loaded);
        EXPECT_EQ(saved.find("dropped text"), std::string::npos);
        // The file starts with the version and the member count, with no list count between them,
        // as it holds a single record.
        EXPECT_EQ(saved.substr(0, 8), cBytes().I32(420).I32(17).str());
    }
}

TEST_F(EditConfigTest, ShownFlagsOfTheCharacterAndItemPalettesFollowTheBlockPalettes)
{
    cEditConfig c = Filled();
    c.m_Place[PLACE_COMMON_BLOCK].m_bShown = 0;
    c.m_Place[PLACE_COMMON_CHARA].m_bShown = 1;
    c.m_Place[PLACE_COMMON_ITEM].m_bShown = 1;
    c.m_Place[PLACE_STAGE_BLOCK].m_bShown = 1;
    c.m_Place[PLACE_STAGE_CHARA].m_bShown = 0;
    c.m_Place[PLACE_CHARA_GROUP].m_bShown = 0;
    // As the file holds them, then as a load and a save leave them.
    const std::string file = FileAtVersion(c, 420, "");
    cEditConfig loaded;
    ASSERT_EQ(LoadBytes(loaded, file), 1);
    EXPECT_EQ(loaded.m_Place[PLACE_COMMON_CHARA].m_bShown, 0);
    EXPECT_EQ(loaded.m_Place[PLACE_COMMON_ITEM].m_bShown, 0);
    EXPECT_EQ(loaded.m_Place[PLACE_STAGE_CHARA].m_bShown, 1);
    EXPECT_EQ(loaded.m_Place[PLACE_STAGE_ITEM].m_bShown, 1);
    // The character group window is not one of the palettes that follow, so it keeps its own flag.
    EXPECT_EQ(loaded.m_Place[PLACE_CHARA_GROUP].m_bShown, 0);
    cEditConfig saved = c;
    cEditConfig reread;
    ASSERT_EQ(LoadBytes(reread, FileOf(saved)), 1);
    // The save brings the flags into line in the object it writes from, not just in the file.
    EXPECT_EQ(saved.m_Place[PLACE_COMMON_ITEM].m_bShown, 0);
    EXPECT_EQ(reread.m_Place[PLACE_STAGE_ITEM].m_bShown, 1);
}

TEST_F(EditConfigTest, WindowsArePulledOntoThePresentScreen)
{
    // A window moves only when its corner lies at or beyond an edge. At x 1200 with width 300 it
    // may hang over, but at 1280 it is pulled back to 1280 - 300 = 980. Negative positions become
    // 0, and so does one whose window is wider than the screen, where 1280 - 2000 would be below
    // 0. Without a size, the corner stops at the last pixel, 1279.
    struct {
        const char* lpCase;
        int32_t nX, nY, nWidth, nHeight;
        int32_t nXAfter, nYAfter;
    } const kCases[] = {
        {"on the screen", 100, 50, 300, 200, 100, 50},
        {"hanging over the right edge", 1200, 900, 300, 200, 1200, 900},
        {"far right and below", 5000, 3000, 300, 200, 980, 824},
        {"starting at the right edge", 1280, 1024, 300, 200, 980, 824},
        {"negative", -40, -3000, 300, 200, 0, 0},
        {"larger than the screen", 9000, 9000, 2000, 2000, 0, 0},
        {"no size stored", 5000, 5000, 0, 0, 1279, 1023},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpCase);
        cEditConfig config;
        config.m_Place[PLACE_WORLD_MAP].SetPlacement(c.nX, c.nY, c.nWidth, c.nHeight);
        cEditConfig loaded;
        ASSERT_EQ(LoadBytes(loaded, FileOf(config)), 1);
        const cEdWindowPlace& place = loaded.m_Place[PLACE_WORLD_MAP];
        EXPECT_EQ(place.m_nX, c.nXAfter);
        EXPECT_EQ(place.m_nY, c.nYAfter);
        // Only the position is corrected. The size stays as stored, even when it is larger than
        // the screen.
        EXPECT_EQ(place.m_nWidth, c.nWidth);
        EXPECT_EQ(place.m_nHeight, c.nHeight);
        EXPECT_EQ(place.m_bStored, 1);
        EXPECT_LT(place.m_nX, 1280);
        EXPECT_LT(place.m_nY, 1024);
    }
    // The screen of the run that loads, not of the one that saved.
    cEditConfig config;
    config.m_Place[PLACE_STAGE_EDITOR].SetPlacement(1000, 10, 200, 100);
    const std::string bytes = FileOf(config);
    // The file was saved while 1000 was a valid position. On a screen 800 wide the load moves the
    // window to 800 - 200 = 600.
    s_nScreenWidth = 800;
    cEditConfig loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_Place[PLACE_STAGE_EDITOR].m_nX, 600);
}

TEST_F(EditConfigTest, FileByPathAndAMissingFile)
{
    // The configuration path is relative, so the test works from its own temporary folder. The
    // current folder belongs to the whole process and is put back at the end for the tests that
    // follow.
    const std::filesystem::path saved = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    cEditConfig c;
    EXPECT_EQ(c.Load(EDIT_CONFIG_PATH), 0);  // no e_data: the defaults stay
    EXPECT_EQ(c.m_nToolBarHeight, 28);
    std::filesystem::create_directory("e_data");
    // Changes a value away from its default, so the load below proves that the file was read.
    c.m_strLastStage = ".\\data\\stg4\\B.stg4_420";
    ASSERT_EQ(c.Save(EDIT_CONFIG_PATH), 1);
    cEditConfig loaded;
    ASSERT_EQ(loaded.Load(EDIT_CONFIG_PATH), 1);
    EXPECT_EQ(loaded.m_strLastStage, c.m_strLastStage);
    std::filesystem::current_path(saved);
}

}  // namespace
