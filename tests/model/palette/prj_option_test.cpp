// Project options: the defaults and their bytes, files of older data versions (missing presets,
// the window placements of versions 71 to 129, flag vectors that gain groups), the default
// entries that never inherit, and the load of the file by path.
#include "tests/model/palette/palette_fixture.h"

#include "model/editor/edit_config.h"

#include <filesystem>

namespace {

using PrjOptionTest = PaletteTest;

// Makes a list of n flags equal to base and flips the ones named in set, so a test states only the
// exceptions. Flags({1}, 11, 1) is eleven flags of 1 except a 0 at index 1; Flags({5}, 11, 0) is
// eleven of 0 except a 1 at index 5. The indexes must lie below n.
cInheritFlags Flags(std::initializer_list<int> set, int32_t n, uint8_t base)
{
    cInheritFlags flags(static_cast<size_t>(n), base);
    for (int i : set) flags[i] = static_cast<uint8_t>(base ? 0 : 1);
    return flags;
}

// The file that a program of data version v wrote of the options, part by part.
std::string PrjOptionFileAt(cEdPrjOption& o, int32_t v)
{
    // The member count stands before the members in the file, so they are gathered apart and
    // counted by Add. Version 420 gives 3 + 3 + 3 + 1 + 1 = 11, version 60 gives 1 + 3 + 3 + 1 =
    // 8.
    cBytes members;
    int32_t nMembers = 0;
    auto Add = [&](int32_t n) { members.I32(n); nMembers++; };
    // Files below version 130 open with one more member. A load that did not step over it would
    // read the members after it one place off.
    if (v < 130) Add(12345);
    if (v >= 51) for (int k = 0; k < 3; k++) Add(o.m_nSrcStage[k]);
    if (v >= 70) for (int k = 0; k < 3; k++) Add(o.m_nSrcCommonPut[k]);
    if (v >= 51) for (int k = 0; k < 3; k++) Add(o.m_nSrcStagePut[k]);
    Add(o.m_bAutoFindGame);
    if (v >= 142) Add(o.m_nOldStageMode);
    cBytes bytes;
    bytes.I32(v).I32(nMembers).Raw(members);
    // The game path is the last string in both forms: the fourth after three old ones below
    // version 130, the only one from 130 on. The count written here includes it.
    if (v < 130) bytes.I32(4).Str("old1").Str("").Str("old3");
    else bytes.I32(1);
    bytes.Str(o.m_strGamePath);
    if (v >= 120) {
        bytes.Raw(StreamAtVersion(o.m_DefBlock, v));
        bytes.Raw(StreamAtVersion(o.m_DefChara, v));
        bytes.Raw(StreamAtVersion(o.m_DefItem, v));
    }
    // Versions 120 to 129 hold both the default entries and these placements, in this order. Each
    // placement is streamed at version v, since its own layout depends on the version too.
    if (v >= 71 && v < 130) {
        for (int i = 0; i < 11; i++) {
            cEdWindowPlace place;
            place.SetPlacement(i, 2 * i, 100, 50);
            bytes.Raw(StreamAtVersion(place, v));
        }
    }
    // The flag lists start at version 50, one version before the matching sources, while the
    // common palette's preset gets both at version 70.
    if (v >= 50) for (int k = 0; k < 3; k++) bytes.Raw(FlagBytes(o.m_bbInheritStage[k]));
    if (v >= 70) for (int k = 0; k < 3; k++) bytes.Raw(FlagBytes(o.m_bbInheritCommonPut[k]));
    if (v >= 50) for (int k = 0; k < 3; k++) bytes.Raw(FlagBytes(o.m_bbInheritStagePut[k]));
    return bytes;
}

// Pins the defaults of a fresh record and the start of its file, then checks that a load gives the
// same bytes again.
TEST_F(PrjOptionTest, DefaultsAndTheirBytes)
{
    cEdPrjOption o;
    EXPECT_EQ(o.m_bAutoFindGame, 1);
    EXPECT_EQ(o.m_strGamePath, "");
    EXPECT_EQ(o.m_nOldStageMode, OLD_STAGE_MOVE);
    EXPECT_EQ(o.m_DefBlock.m_nGraphic, 1);
    EXPECT_EQ(o.m_DefChara.m_nGraphic, 1);
    EXPECT_EQ(o.m_DefItem.m_nGraphic, 1);
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(o.PresetSource(PRESET_STAGE, k), 0);
        EXPECT_EQ(o.PresetSource(PRESET_COMMON_PUT, k), 1);
        EXPECT_EQ(o.PresetSource(PRESET_STAGE_PUT, k), 2);
    }
    EXPECT_EQ(o.m_bbInheritStage[1], cInheritFlags(37, 0));
    EXPECT_EQ(o.m_bbInheritCommonPut[0], Flags({1}, 11, 1));
    EXPECT_EQ(o.m_bbInheritCommonPut[1], Flags({4, 5, 33, 35}, 37, 1));
    EXPECT_EQ(o.m_bbInheritCommonPut[2], Flags({1}, 13, 1));
    for (int k = 0; k < 3; k++) EXPECT_EQ(o.m_bbInheritStagePut[k], o.m_bbInheritCommonPut[k]);

    const std::string bytes = FileOf(o);
    // 11 members of 4 bytes, then one string.
    EXPECT_EQ(bytes.substr(0, 8), cBytes().I32(420).I32(11).str());
    // The strings start at byte 52: 4 for the version, 4 for the member count and 11 * 4 for the
    // members. The first 1 is the string count.
    EXPECT_EQ(bytes.substr(52, 8), cBytes().I32(1).I32(1).str());
    cEdPrjOption again;
    // Set away from the default, so that the 0 expected below must come from the file and not from
    // the constructor.
    again.m_nOldStageMode = 2;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(again.m_nOldStageMode, 0);
    EXPECT_EQ(FileOf(again), bytes);
}

// The changed members differ from their defaults, so a part that was not saved or not loaded shows
// up as a default value. The last check ties PrjOptionFileAt to the real layout at version 420.
TEST_F(PrjOptionTest, EveryPartRoundTripsAtTheCurrentVersion)
{
    cEdPrjOption o;
    o.m_strGamePath = "C:\\games\\Game.exe";
    o.m_bAutoFindGame = 0;
    o.m_nOldStageMode = OLD_STAGE_DELETE;
    o.m_nSrcCommonPut[1] = 0;
    o.m_bbInheritStagePut[2][4] = 0;
    o.m_DefChara.m_strName = "hero";
    o.m_DefChara.m_FlowList.resize(1);
    o.m_DefChara.m_FlowList[0].m_CondList.resize(1);
    const std::string bytes = FileOf(o);
    cEdPrjOption again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(again.m_strGamePath, o.m_strGamePath);
    EXPECT_EQ(again.m_nOldStageMode, OLD_STAGE_DELETE);
    EXPECT_EQ(again.m_nSrcCommonPut[1], 0);
    EXPECT_EQ(again.m_bbInheritStagePut[2], o.m_bbInheritStagePut[2]);
    EXPECT_TRUE(again.m_DefChara == o.m_DefChara);
    EXPECT_EQ(FileOf(again), bytes);
    // The hand-written form of the file agrees with the record's own.
    EXPECT_EQ(PrjOptionFileAt(o, 420), bytes);
}

// Version 60 lies between 51 and 70: the stage and stage placing presets are in the file, the
// common placing preset is not, and the load must leave that one at its defaults.
TEST_F(PrjOptionTest, Version60HasNoPlacingPresetOfTheCommonPalette)
{
    cEdPrjOption o;
    o.m_nSrcStage[0] = 1;
    o.m_nSrcStage[2] = 1;
    o.m_nSrcStagePut[0] = 0;
    o.m_nSrcCommonPut[1] = 0;  // not in a version 60 file
    // The lists are written shorter than today's 11, 37 and 13 flags, so that the load has to put
    // in the groups that came later.
    o.m_bbInheritStage[0] = cInheritFlags(10, 1);
    o.m_bbInheritStage[1] = cInheritFlags(30, 0);
    o.m_bbInheritStage[2] = cInheritFlags(12, 0);
    o.m_bbInheritStagePut[0] = cInheritFlags(10, 0);
    o.m_bbInheritStagePut[1] = cInheritFlags(30, 0);
    o.m_bbInheritStagePut[2] = cInheritFlags(12, 0);
    cEdPrjOption loaded;
    ASSERT_EQ(LoadBytes(loaded, PrjOptionFileAt(o, 60)), 1);

    EXPECT_EQ(loaded.m_nSrcStage[0], 1);
    EXPECT_EQ(loaded.m_nSrcStage[2], 1);
    EXPECT_EQ(loaded.m_nSrcStagePut[0], 0);
    for (int k = 0; k < 3; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(loaded.m_nSrcCommonPut[k], 1);
        EXPECT_EQ(loaded.m_bbInheritCommonPut[k], DefaultPresetFlags(PRESET_COMMON_PUT, k));
    }
    // Each group added later comes in as 0 in "ステージ" and 1 in the placing presets.
    EXPECT_EQ(loaded.m_bbInheritStage[0], Flags({5}, 11, 1));
    // The ten block flags were all 0 and group 5 goes in as 1; in the stage preset above, ten
    // flags of 1 get a 0 at the same index.
    EXPECT_EQ(loaded.m_bbInheritStagePut[0], Flags({5}, 11, 0));
    EXPECT_EQ(loaded.m_bbInheritStage[1], cInheritFlags(37, 0));
    // 30 flags come back as 37, with 1 at the five listed indexes and 0 at the other 32.
    EXPECT_EQ(loaded.m_bbInheritStagePut[1], Flags({3, 15, 21, 25, 29}, 37, 0));
    EXPECT_EQ(loaded.m_bbInheritStage[2], cInheritFlags(13, 0));
    EXPECT_EQ(loaded.m_bbInheritStagePut[2], Flags({7}, 13, 0));
    EXPECT_EQ(loaded.m_strGamePath, "");
    EXPECT_EQ(FileOf(loaded).substr(0, 8), cBytes().I32(420).I32(11).str());
}

// A version 100 file has no default entries, so eleven placements stand between the game path and
// the flag lists. Reading them at a wrong size would make the flag lists start in the wrong place.
TEST_F(PrjOptionTest, Version100SkipsTheWindowPlacementsBeforeItsFlagLists)
{
    cEdPrjOption o;
    o.m_strGamePath = "Game.exe";
    o.m_nSrcCommonPut[2] = 0;
    o.m_bbInheritStage[0] = cInheritFlags(11, 1);
    o.m_bbInheritCommonPut[1] = cInheritFlags(37, 0);
    // The list is already 37 long when the load puts in four groups below this index, so the flag
    // moves from 36 to 40, past the size the list is cut to. That is why the expected list has no
    // 1 for it.
    o.m_bbInheritCommonPut[1][36] = 1;
    o.m_bbInheritStagePut[2] = cInheritFlags(13, 0);
    o.m_DefBlock.m_strName = "not in a version 100 file";
    cEdPrjOption loaded;
    ASSERT_EQ(LoadBytes(loaded, PrjOptionFileAt(o, 100)), 1);
    EXPECT_EQ(loaded.m_strGamePath, "Game.exe");
    EXPECT_EQ(loaded.m_nSrcCommonPut[2], 0);
    EXPECT_EQ(loaded.m_DefBlock.m_strName, "");
    EXPECT_EQ(loaded.m_DefBlock.m_nGraphic, 1);
    EXPECT_EQ(loaded.m_bbInheritStage[0], cInheritFlags(11, 1));
    // The character flags of version 100 gain four groups: 3 and the three of later versions.
    EXPECT_EQ(loaded.m_bbInheritCommonPut[1], Flags({3, 21, 25, 29}, 37, 0));
    EXPECT_EQ(loaded.m_bbInheritStage[1], cInheritFlags(37, 0));
    EXPECT_EQ(loaded.m_bbInheritStagePut[2], cInheritFlags(13, 0));
    // Version 71 is the first with placements (without their stored flag), 129 the last.
    for (int32_t v : {71, 129}) {
        // At 129 the three default entries also come before the placements; at 71 there are none.
        SCOPED_TRACE(v);
        cEdPrjOption older;
        ASSERT_EQ(LoadBytes(older, PrjOptionFileAt(o, v)), 1);
        EXPECT_EQ(older.m_strGamePath, "Game.exe");
    }
}

TEST_F(PrjOptionTest, Version167CharacterFlagsAndVersion141StageMode)
{
    cEdPrjOption o;
    for (int p = 0; p < 3; p++) {
        // The outer index picks the preset and the inner one the kind, so presets[p][1] is the
        // character list of each preset in turn.
        cInheritFlags* presets[3] = {o.m_bbInheritStage, o.m_bbInheritCommonPut, o.m_bbInheritStagePut};
        presets[p][1] = cInheritFlags(34, 0);
    }
    o.m_nOldStageMode = OLD_STAGE_KEEP;
    cEdPrjOption loaded;
    // The record starts with a different mode, so OLD_STAGE_KEEP can only come from the file,
    // which has the member from version 142 on.
    loaded.m_nOldStageMode = OLD_STAGE_DELETE;
    ASSERT_EQ(LoadBytes(loaded, PrjOptionFileAt(o, 167)), 1);
    EXPECT_EQ(loaded.m_bbInheritStage[1], cInheritFlags(37, 0));
    EXPECT_EQ(loaded.m_bbInheritCommonPut[1], Flags({21, 25, 29}, 37, 0));
    EXPECT_EQ(loaded.m_bbInheritStagePut[1], Flags({21, 25, 29}, 37, 0));
    EXPECT_EQ(loaded.m_nOldStageMode, OLD_STAGE_KEEP);

    cEdPrjOption at141;
    // The version 141 file has no stage mode. The load must then set the default and not keep what
    // the record held before, or the result would depend on the record's history.
    at141.m_nOldStageMode = OLD_STAGE_DELETE;
    ASSERT_EQ(LoadBytes(at141, PrjOptionFileAt(o, 141)), 1);
    EXPECT_EQ(at141.m_nOldStageMode, OLD_STAGE_MOVE);
}

TEST_F(PrjOptionTest, DefaultEntriesNeverInherit)
{
    // The common palette gets real entries, so that there is something to inherit from and cleared
    // flags are not just the result of missing parents.
    FillPalette(g_EdCommonPalette, 3);
    g_EdCommonPalette.m_vBlock[2].m_strName = "parent";
    // 120 is the first version with default entries in the file; there they are followed by the
    // window placements.
    for (int32_t v : {420, 167, 120}) {
        SCOPED_TRACE(v);
        cEdPrjOption o;
        o.m_DefBlock.m_bbInherit.assign(11, 1);
        o.m_DefChara.m_bbInherit.assign(37, 1);
        o.m_DefItem.m_bbInherit.assign(13, 1);
        cEdPrjOption loaded;
        ASSERT_EQ(LoadBytes(loaded, PrjOptionFileAt(o, v)), 1);
        EXPECT_EQ(loaded.m_DefBlock.m_bbInherit, cInheritFlags(11, 0));
        EXPECT_EQ(loaded.m_DefChara.m_bbInherit, cInheritFlags(37, 0));
        EXPECT_EQ(loaded.m_DefItem.m_bbInherit, cInheritFlags(13, 0));
    }
}

// A damaged file whose flag lists are shorter than the kinds' group counts: each list is brought
// to its size with the flags it had and the missing ones 0, and the load says so once; a sound
// file reports nothing.
TEST_F(PrjOptionTest, ShortFlagListsOfADamagedFileAreBroughtToTheirSize)
{
    // The sound file is loaded first, while the report has no line about flags; after the damaged
    // load the text could no longer show that.
    cEdPrjOption o;
    ASSERT_EQ(LoadBytes(o, PrjOptionFileAt(o, 420)), 1);
    EXPECT_EQ(ReportText().find("継承フラグ"), std::string::npos);

    cEdPrjOption damaged;
    damaged.m_bbInheritStage[0].resize(3);             // block: 3 of 11
    damaged.m_bbInheritCommonPut[1].resize(20);        // character: 20 of 37, flags 1 but 4 and 5
    damaged.m_bbInheritStagePut[2].clear();            // item: none of 13
    damaged.m_bbInheritStagePut[1].assign(40, 1);      // character: 40, cut to 37
    cEdPrjOption loaded;
    ASSERT_EQ(LoadBytes(loaded, PrjOptionFileAt(damaged, 420)), 1);
    EXPECT_EQ(loaded.m_bbInheritStage[0], cInheritFlags(11, 0));
    // The 20 stored flags keep their values, with 0 at 4 and 5, and indexes 20 to 36 are filled
    // with 0. The defaults of the preset are not used for the missing ones.
    cInheritFlags chara = Flags({4, 5}, 37, 1);
    for (int i = 20; i < 37; i++) chara[i] = 0;
    EXPECT_EQ(loaded.m_bbInheritCommonPut[1], chara);
    EXPECT_EQ(loaded.m_bbInheritStagePut[2], cInheritFlags(13, 0));
    EXPECT_EQ(loaded.m_bbInheritStagePut[1], cInheritFlags(37, 1));
    // The lists that were sound are as they were written.
    EXPECT_EQ(loaded.m_bbInheritCommonPut[0], Flags({1}, 11, 1));
    const std::string report = ReportText();
    // Four lists are damaged, yet the text must be found once only: the second search starts one
    // byte after the first hit.
    const size_t nAt = report.find("継承フラグ");
    ASSERT_NE(nAt, std::string::npos) << report;
    EXPECT_EQ(report.find("継承フラグ", nAt + 1), std::string::npos) << "one line per load";
    // What the load mended is saved in its full form.
    EXPECT_EQ(FileOf(loaded), PrjOptionFileAt(loaded, 420));
}

TEST_F(PrjOptionTest, FileByPath)
{
    const std::filesystem::path saved = std::filesystem::current_path();
    // The option path is relative, so the test works from its own folder and needs a data folder
    // there. The working directory belongs to the whole process and is put back at the end for the
    // tests that follow.
    std::filesystem::current_path(dir.Path());
    std::filesystem::create_directory("data");
    cEdPrjOption o;
    o.m_strGamePath = "play.exe";
    ASSERT_EQ(o.Save(PRJ_OPTION_PATH), 1);
    cEdPrjOption loaded;
    ASSERT_EQ(loaded.Load(PRJ_OPTION_PATH), 1);
    EXPECT_EQ(loaded.m_strGamePath, "play.exe");
    std::filesystem::current_path(saved);
}

}  // namespace
