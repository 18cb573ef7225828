// Commands: the bytes of a new command, parameters by kind, the upgrade rows at and below each
// threshold (also with short parameter lists), validation against the database and the
// palettes, deep copies and equality.
#include "tests/model/flow/flow_fixture.h"

#include <vector>

namespace {

using CommandTest = FlowTest;
using Params = std::vector<int32_t>;

// The stream of a shot record as a program of data version nVersion writes it.
std::string ShotStreamAt(const cEdShot& source, int32_t nVersion)
{
    // Save runs on a copy, so whatever it may change in the record does not reach source.
    cEdShot shot(source);
    // The version to write is taken from a global, not from an argument. It is put back before
    // returning, because the tests go on to load and save under the normal version.
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    shot.Save(sink);
    g_nDataVersion = nSaved;
    return sink.Bytes();
}

// A whole command file, built field by field: an old or damaged command keeps exactly the
// parameters given.
std::string CommandFile(int32_t nVersion, int nOwner, int nKind, const Params& params, const std::string& shot = "",
                        int nTime = 0, int nSound = 0, int nAnime = 0)
{
    cBytes b;
    // Order and widths have to match what cEdCommand reads, since a single wrong width shifts
    // every field after it. The kind goes through eight bits, which is why the tests can pass -128
    // to 127.
    b.I32(nVersion).I32(8).I8(nOwner).I8(nKind).I16(nTime).I16(0).I8(0).I16(nSound).I8(1).I16(nAnime);
    b.I32(1).Str("");
    b.I32(0);  // no movement record
    // An empty string stands for no shot record. Otherwise the raw stream follows the flag and
    // must have been written for the same nVersion, because the command and its record are loaded
    // under one version.
    if (shot.empty()) b.I32(0);
    else b.I32(1).Raw(shot);
    b.I32(0);  // no nested flows
    // The count is that of the list given, not that of the kind. A saved cEdCommand could not
    // supply such input, as saving writes exactly the kind's count.
    b.I32(static_cast<int64_t>(params.size()));
    for (int32_t v : params) b.I32(v);
    return b;
}

// Copied into a std::vector so that the result can be compared directly with the expected lists.
Params ParamsOf(const cEdCommand& cmd) { return Params(cmd.m_ParamList.begin(), cmd.m_ParamList.end()); }

TEST_F(CommandTest, NewCommandWritesItsDefaults)
{
    cEdCommand cmd;
    EXPECT_FALSE(cmd.m_spMove);
    EXPECT_FALSE(cmd.m_spShot);
    const std::string expected = cBytes()
                                     .I32(420)
                                     .I32(8)
                                     .I8(0).I8(0).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0)
                                     .I32(1).I32(1)  // one string, empty
                                     .I32(0).I32(0)  // no movement, no shot record
                                     .I32(0)         // no nested flows
                                     .I32(0);        // no parameters
    const std::string bytes = FileOf(cmd);
    EXPECT_EQ(bytes, expected);
    cEdCommand again;
    // Loading and saving again must give the same bytes: a default command of the current version
    // is touched by neither the upgrade rows nor the validation.
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(CommandTest, FullCommandRoundTrips)
{
    cEdCommand cmd;
    cmd.m_nKind = CMD_MESSAGE;
    cmd.m_strText = "こんにちは";
    // Sound 4 and animation 2 must lie inside the fixture's lists. Validation on load sets a
    // number outside them to 0, and the loaded command would then differ from this one.
    cmd.m_nTime = 30;
    cmd.m_nSound = 4;
    cmd.m_nAnime = 2;
    cmd.m_ParamList.assign(10, 7);
    cmd.NewMove();
    cmd.m_spMove->m_nSpeed = -4;
    cmd.NewShot();
    cmd.m_spShot->m_nGraphic = 12;
    cmd.m_FlowList.resize(1);
    cmd.m_FlowList[0].m_nTrigger = 3;
    const std::string bytes = FileOf(cmd);
    cEdCommand again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_TRUE(again == cmd);
    // The byte comparison also catches a saved field that operator== might not look at.
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(CommandTest, ParametersByKind)
{
    struct {
        int nOwner, nKind;
        size_t nGiven;
        int nKindAfter;
        size_t nParamsAfter;
    } const kCases[] = {
        {0, CMD_STATUS, 3, CMD_STATUS, 18},      // 15 zeros appended
        {0, CMD_WAIT, 2, CMD_WAIT, 0},           // surplus dropped
        {0, CMD_PICTURE, 11, CMD_PICTURE, 11},
        {0, CMD_CODE, 4, CMD_CODE, 0},
        {1, ITEM_CMD_CHANGE_FLOW, 0, ITEM_CMD_CHANGE_FLOW, 2},
        {1, 7, 1, 7, 18},                        // item ステータスの操作
        {1, 21, 2, 21, 0},
        {2, 7, 0, 7, 18},                        // any owner but 0 takes the item table
        // Kinds outside their tables (only damaged files hold them) become no command.
        {0, CHARA_CMD_KINDS, 5, 0, 0},
        {0, -1, 5, 0, 0},
        {0, 127, 1, 0, 0},
        {1, ITEM_CMD_KINDS, 3, 0, 0},
        {1, -128, 3, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nOwner << "/" << c.nKind);
        cEdCommand cmd;
        // Every given parameter is 1, so zeros in a lengthened list can only come from the load.
        ASSERT_EQ(LoadBytes(cmd, CommandFile(420, c.nOwner, c.nKind, Params(c.nGiven, 1))), 1);
        EXPECT_EQ(cmd.m_nKind, c.nKindAfter);
        EXPECT_EQ(cmd.m_ParamList.size(), c.nParamsAfter);
        // Asked after the load, so it answers for the repaired kind: a command of kind 127 has
        // become kind 0 and reports no parameters.
        EXPECT_EQ(cmd.KindParamCount(), static_cast<int32_t>(c.nParamsAfter));
        // Saved with exactly the count of its kind.
        const std::string bytes = FileOf(cmd);
        // The parameters end the file, so their count sits 4 + 4 * n bytes before the end. For the
        // 18 of a status command that is 76 bytes, for a wait command the last 4.
        EXPECT_EQ(bytes.substr(bytes.size() - 4 - 4 * c.nParamsAfter, 4), cBytes().I32(static_cast<int64_t>(c.nParamsAfter)).str());
    }
    // A command edited in memory is saved with the count of its kind as well.
    cEdCommand edited;
    edited.m_nKind = CMD_JUMP;
    // A jump takes five parameters, so the two nines are followed by three zeros once saved.
    edited.m_ParamList.assign(2, 9);
    cEdCommand saved;
    ASSERT_EQ(LoadBytes(saved, FileOf(edited)), 1);
    EXPECT_EQ(ParamsOf(saved), (Params{9, 9, 0, 0, 0}));
}

TEST_F(CommandTest, KindTables)
{
    EXPECT_STREQ(CharaCmdKindTable[CMD_STATUS].lpName, "ステータスの操作");
    EXPECT_STREQ(ItemCmdKindTable[ITEM_CMD_CHANGE_FLOW].lpName, "フローの変更");
    // Item kinds 2 to 21 are the character kinds 17 to 36 under the same names and counts.
    for (int32_t k = 2; k < ITEM_CMD_KINDS; k++) {
        // The offset is 15, so item kind 2 pairs with character kind 17 and item kind 21 with 36.
        // Adding a kind to one table without the other breaks this pairing, and item commands
        // would follow the rules of a different character kind.
        SCOPED_TRACE(k);
        EXPECT_STREQ(ItemCmdKindTable[k].lpName, CharaCmdKindTable[k + ITEM_KIND_OFFSET].lpName);
        EXPECT_EQ(ItemCmdKindTable[k].nParams, CharaCmdKindTable[k + ITEM_KIND_OFFSET].nParams);
        EXPECT_EQ(CharaKindOf(CMD_OWNER_ITEM, k), k + ITEM_KIND_OFFSET);
    }
    // A change of flow exists for items only, so it has no character kind to map to and gives -1.
    EXPECT_EQ(CharaKindOf(CMD_OWNER_ITEM, ITEM_CMD_CHANGE_FLOW), -1);
    EXPECT_EQ(CharaKindOf(CMD_OWNER_CHARA, 37), -1);
    // 22 is the first index past the item table. The lookup has to answer null here, and callers
    // must test for it.
    EXPECT_EQ(FindCmdKind(CMD_OWNER_ITEM, 22), nullptr);
}

// One row of the upgrade table: a file of version nVersion with the parameters in must load as
// out, with the kind unchanged. lpName only labels a failure.
struct CMDUPGRADECASE {
    const char* lpName;
    int32_t nVersion;
    int nOwner, nKind;
    Params in, out;
};

// Index 4 holds the left row 10 and index 13 the right row 12. Both move by two up to version 167,
// to 12 and 14, and by one at 168, to 11 and 13. These constants must stand above kCmdUpgrades,
// which copies them while it is initialised, and that runs from top to bottom.
const Params kStatusLeft10Right12 = {0, 0, 0, 0, 10, 0, 2, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0};
// Index 3 is 1 here and 0 in the list above. The row moves for both values, while the cases with a
// 2 there leave it alone.
const Params kStatusLeft7 = {0, 0, 0, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// Takes the list by value, so the shared constants stay unchanged and calls can be nested to alter
// two positions.
Params With(Params p, size_t i, int32_t v)
{
    p[i] = v;
    return p;
}

// Many cases come in pairs around a threshold, to tell an upgrade from plain padding. A target
// list at 188 gets its 0 inserted at index 2 and the later values move along; at 189 the 0 is only
// appended. Row numbers stop at a limit: graphic 118 becomes 119, but 119 stays, and INT32_MAX
// must not be increased, as that would overflow. Padding comes before the upgrade, so graphic {3}
// becomes {3, 0, 0} and then {3, 1, 0}.
const CMDUPGRADECASE kCmdUpgrades[] = {
    {"stage clear 144", 144, 0, CMD_STAGE_CLEAR, {1, 2}, {1, 2, 0, 0, 0}},
    {"stage clear 145", 145, 0, CMD_STAGE_CLEAR, {1, 2}, {1, 2, 0, 0, 0}},
    {"bgm 165", 165, 0, CMD_BGM, {3}, {3, 1}},
    {"bgm 165 overwrites the loop flag", 165, 0, CMD_BGM, {3, 0}, {3, 1}},
    {"bgm 166", 166, 0, CMD_BGM, {3}, {3, 0}},
    {"item bgm 165", 165, 1, 20, {3}, {3, 1}},
    {"status 167: both rows", 167, 0, CMD_STATUS, kStatusLeft10Right12, With(With(kStatusLeft10Right12, 4, 12), 13, 14)},
    {"status 168: the row at 5", 168, 0, CMD_STATUS, kStatusLeft10Right12, With(With(kStatusLeft10Right12, 4, 11), 13, 13)},
    {"status 150 p4 = 7", 150, 0, CMD_STATUS, With(kStatusLeft10Right12, 4, 7), With(With(kStatusLeft10Right12, 4, 8), 13, 14)},
    {"status 150 system left", 150, 0, CMD_STATUS, With(kStatusLeft10Right12, 3, 2),
     With(With(kStatusLeft10Right12, 3, 2), 13, 14)},
    {"status 150 variable left", 150, 0, CMD_STATUS, With(kStatusLeft10Right12, 0, 1),
     With(With(kStatusLeft10Right12, 0, 1), 13, 14)},
    {"status 150 system right", 150, 0, CMD_STATUS, With(kStatusLeft10Right12, 12, 2),
     With(With(kStatusLeft10Right12, 12, 2), 4, 12)},
    {"status 202 p4 = 7", 202, 0, CMD_STATUS, kStatusLeft7, With(kStatusLeft7, 4, 8)},
    {"status 203", 203, 0, CMD_STATUS, kStatusLeft7, kStatusLeft7},
    {"item status 202", 202, 1, 7, kStatusLeft7, With(kStatusLeft7, 4, 8)},
    {"target 188", 188, 0, CMD_TARGET, {11, 12, 13, 14, 15, 16, 17, 18, 19}, {11, 12, 0, 13, 14, 15, 16, 17, 18, 19}},
    {"target 189", 189, 0, CMD_TARGET, {11, 12, 13, 14, 15, 16, 17, 18, 19}, {11, 12, 13, 14, 15, 16, 17, 18, 19, 0}},
    {"item target 188", 188, 1, 6, {11, 12, 13}, {11, 12, 0, 13, 0, 0, 0, 0, 0, 0}},
    {"picture 193", 193, 0, CMD_PICTURE, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9}},
    {"picture 194", 194, 0, CMD_PICTURE, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
    {"chara effect 194", 194, 0, CMD_CHARA_EFFECT, {2, 1}, {2, 0, 1}},
    {"chara effect 195", 195, 0, CMD_CHARA_EFFECT, {2, 1}, {2, 1, 0}},
    {"screen effect 194", 194, 0, CMD_SCREEN_EFFECT, {3, 1}, {3, 0, 1}},
    {"item screen effect 194", 194, 1, 15, {3, 1}, {3, 0, 1}},
    {"chara summon 202", 202, 0, CMD_SUMMON_CHARA, {5, 6}, {}},
    {"flow operation 202", 202, 0, CMD_FLOW, {1}, {1, 0, 0}},
    {"status2 209", 209, 0, CMD_STATUS2, {1, 6, 1}, {1, 7, 1}},
    {"status2 209 row 5", 209, 0, CMD_STATUS2, {0, 5, 1}, {0, 5, 1}},
    {"status2 209 system", 209, 0, CMD_STATUS2, {2, 6, 1}, {2, 6, 1}},
    {"status2 210", 210, 0, CMD_STATUS2, {1, 6, 1}, {1, 6, 1}},
    {"item status2 209", 209, 1, 8, {1, 6, 1}, {1, 7, 1}},
    {"graphic 218", 218, 0, CMD_GRAPHIC, {3, 5, -2}, {3, 6, -2}},
    {"graphic 200 at 119", 200, 0, CMD_GRAPHIC, {3, 119, 0}, {3, 119, 0}},
    {"graphic 218 other sheet", 218, 0, CMD_GRAPHIC, {1, 5, 0}, {1, 5, 0}},
    {"graphic 219", 219, 0, CMD_GRAPHIC, {3, 5, 0}, {3, 5, 0}},
    {"item graphic 218", 218, 1, 10, {3, 118, 0}, {3, 119, 0}},
    // Short and empty lists from old or damaged files: brought to the kind's count first.
    {"status 150, no parameters", 150, 0, CMD_STATUS, {}, Params(18, 0)},
    {"status 150, five parameters", 150, 0, CMD_STATUS, {0, 0, 0, 0, 10}, With(Params(18, 0), 4, 12)},
    {"status2 150, no parameters", 150, 0, CMD_STATUS2, {}, {0, 0, 0}},
    {"graphic 150, one parameter", 150, 0, CMD_GRAPHIC, {3}, {3, 1, 0}},
    {"target 150, no parameters", 150, 0, CMD_TARGET, {}, Params(10, 0)},
    {"picture 150, one parameter", 150, 0, CMD_PICTURE, {4}, {4, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"status 150, largest row", 150, 0, CMD_STATUS, With(Params(18, 0), 4, INT32_MAX), With(Params(18, 0), 4, INT32_MAX)},
};

TEST_F(CommandTest, UpgradeRows)
{
    for (const CMDUPGRADECASE& c : kCmdUpgrades) {
        SCOPED_TRACE(c.lpName);
        cEdCommand cmd;
        ASSERT_EQ(LoadBytes(cmd, CommandFile(c.nVersion, c.nOwner, c.nKind, c.in)), 1);
        EXPECT_EQ(cmd.m_nKind, c.nKind);
        // The whole list is compared, so an upgrade that disturbs a neighbouring parameter fails
        // as well.
        EXPECT_EQ(ParamsOf(cmd), c.out);
    }
}

TEST_F(CommandTest, ShotGraphicMovesUpBelow220)
{
    struct {
        int32_t nVersion;
        int nKind;
        int16_t nGraphic, nAfter;
    } const kCases[] = {
        {219, CMD_SHOT, 5, 6}, {219, CMD_SHOT, 119, 119}, {100, CMD_SHOT, 32767, 119}, {219, CMD_SHOT, -4, -3},
        {220, CMD_SHOT, 5, 5}, {219, CMD_SUMMON_BLOCK, 5, 5},
    };
    // Below 220 the graphic of a shot goes up by one and stops at 119: 5 becomes 6, -4 becomes -3,
    // 119 stays. 32767 also ends at 119, so the sum must not wrap in 16 bits before the limit is
    // applied. A block summon carries the same record but keeps its graphic.
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " " << c.nGraphic);
        cEdShot shot;
        shot.m_nGraphic = c.nGraphic;
        cEdCommand cmd;
        // One version serves both the shot stream and the command around it, so the reader finds
        // the layout it expects.
        ASSERT_EQ(LoadBytes(cmd, CommandFile(c.nVersion, 0, c.nKind, {}, ShotStreamAt(shot, c.nVersion))), 1);
        ASSERT_TRUE(cmd.m_spShot);
        EXPECT_EQ(cmd.m_spShot->m_nGraphic, c.nAfter);
    }
    // Without a shot record the row has nothing to do.
    cEdCommand bare;
    ASSERT_EQ(LoadBytes(bare, CommandFile(219, 0, CMD_SHOT, {})), 1);
    EXPECT_FALSE(bare.m_spShot);
}

TEST_F(CommandTest, DatabaseReferencesAreRepairedInRange)
{
    struct {
        const char* lpName;
        int32_t nDbSize;
        int nOwner, nKind;
        int32_t p0, p0After;
    } const kCases[] = {
        {"anime -1", 5, 0, CMD_ANIME, -1, 1},
        {"anime = count", 5, 0, CMD_ANIME, 5, 1},
        {"anime in range", 5, 0, CMD_ANIME, 4, 4},
        {"anime set -1", 5, 0, CMD_ANIME_SET, -1, 0},
        {"effect", 5, 0, CMD_EFFECT, 9, 1},
        {"chara effect", 5, 0, CMD_CHARA_EFFECT, 9, 1},
        {"screen effect", 5, 0, CMD_SCREEN_EFFECT, -7, 1},
        {"picture", 5, 0, CMD_PICTURE, 5, 1},
        {"sound", 5, 0, CMD_SOUND, 100, 1},
        {"bgm", 5, 0, CMD_BGM, 6, 1},
        {"item anime", 5, 1, 12, 8, 1},
        {"item bgm", 5, 1, 20, 8, 1},
        {"jump keeps its parameters", 5, 0, CMD_JUMP, 99, 99},
        // Entry 1 does not exist in a list of one: the repair takes entry 0.
        {"anime in a list of one", 1, 0, CMD_ANIME, 3, 0},
        {"picture in a list of one", 1, 0, CMD_PICTURE, -1, 0},
        {"sound in an empty list", 0, 0, CMD_SOUND, 3, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lpName);
        // Must come before the load, because validation compares the references with the list
        // sizes of that moment.
        SetDatabaseSizes(c.nDbSize);
        const CMDKINDNAME* lpKind = FindCmdKind(c.nOwner, c.nKind);
        ASSERT_NE(lpKind, nullptr);
        // The list gets the kind's own length, so the load neither pads nor cuts it and only the
        // repair can change a value.
        Params in(static_cast<size_t>(lpKind->nParams), 1);
        in[0] = c.p0;
        cEdCommand cmd;
        ASSERT_EQ(LoadBytes(cmd, CommandFile(420, c.nOwner, c.nKind, in)), 1);
        // In a list of five, 0 to 4 are valid, so 4 stays while 5 and -1 are replaced. The
        // replacement is entry 1, except for an animation set, which takes 0, and for lists too
        // short to have an entry 1.
        EXPECT_EQ(cmd.m_ParamList[0], c.p0After);
        if (lpKind->nParams > 1) {
            EXPECT_EQ(cmd.m_ParamList[1], 1);
        }
    }
}

TEST_F(CommandTest, SoundAndAnimeOfEveryCommand)
{
    struct {
        int nSound, nAnime, nSoundAfter, nAnimeAfter;
    } const kCases[] = {{-3, 4, 0, 4}, {5, 5, 0, 0}, {4, -1, 4, 0}, {0, 0, 0, 0}};
    for (const auto& c : kCases) {
        cEdCommand cmd;
        // A wait command has no parameters, so only its own sound and animation are at stake.
        // Unlike a parameter, either one falls back to 0 when out of range: with five entries 4 is
        // kept, 5 and -3 are not.
        ASSERT_EQ(LoadBytes(cmd, CommandFile(420, 0, CMD_WAIT, {}, "", 0, c.nSound, c.nAnime)), 1);
        EXPECT_EQ(cmd.m_nSound, c.nSoundAfter);
        EXPECT_EQ(cmd.m_nAnime, c.nAnimeAfter);
    }
}

void SetSwordTimes(int32_t nType, const std::vector<int32_t>& times)
{
    // nType must already exist in the database; only the positions inside the type are resized.
    cVector<cEdSwordPos>& positions = g_EdDatabase.m_vSwordType[nType].m_vPos;
    positions.resize(times.size());
    for (size_t i = 0; i < times.size(); i++) positions[static_cast<int32_t>(i)].m_nTime = times[i];
}

TEST_F(CommandTest, SwordTimeComesFromItsSwordType)
{
    // Type 0 gets a time of its own because sword types out of range fall back to it.
    SetSwordTimes(0, {4});
    SetSwordTimes(2, {10, 25, 7});
    SetSwordTimes(3, {5000, 7000});
    struct {
        int8_t nSwordType;
        int8_t nTypeAfter;
        int16_t nTimeAfter;
    } const kCases[] = {{2, 2, 42}, {3, 3, 9999}, {5, 0, 4}, {-1, 0, 4}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nSwordType);
        cEdShot shot;
        // In a sword command the shot's m_nMoveType holds the index of the sword type.
        shot.m_nMoveType = c.nSwordType;
        cEdCommand cmd;
        ASSERT_EQ(LoadBytes(cmd, CommandFile(420, 0, CMD_SWORD, {}, ShotStreamAt(shot, 420), 777)), 1);
        EXPECT_EQ(cmd.m_spShot->m_nMoveType, c.nTypeAfter);
        // The time is the sum over the positions of the type, and the 777 in the file is
        // overwritten. Type 2 gives 10 + 25 + 7 = 42; type 3 would give 12000 and is held at 9999.
        // For 5 and -1 the type has to be repaired first, so that the sum is the 4 of type 0.
        EXPECT_EQ(cmd.m_nTime, c.nTimeAfter);
    }
    // A sword command without a shot record keeps its time.
    cEdCommand bare;
    ASSERT_EQ(LoadBytes(bare, CommandFile(420, 0, CMD_SWORD, {}, "", 777)), 1);
    EXPECT_EQ(bare.m_nTime, 777);
}

TEST_F(CommandTest, SwordWithoutSwordTypesNeverIndexesTheEmptyList)
{
    g_EdDatabase.m_vSwordType.clear();
    cEdShot shot;
    shot.m_nMoveType = 3;
    cEdCommand cmd;
    ASSERT_EQ(LoadBytes(cmd, CommandFile(420, 0, CMD_SWORD, {}, ShotStreamAt(shot, 420), 55)), 1);
    // The type becomes 0 although no entry 0 exists. Code that uses it as an index must still
    // check that the list is not empty.
    EXPECT_EQ(cmd.m_spShot->m_nMoveType, 0);
    // With no positions to add up, the time from the file is kept.
    EXPECT_EQ(cmd.m_nTime, 55);
    // Saving validates again, just as safely.
    EXPECT_EQ(FileOf(cmd).substr(0, 4), Head420());
    // (TearDown checks that nothing asked the main window to close.)
}

TEST_F(CommandTest, CopiesOwnTheirMovementAndShotRecords)
{
    cEdCommand source;
    source.m_nKind = CMD_MOVE_LINE;
    source.NewMove();
    source.m_spMove->m_nSpeed = 20;
    source.NewShot();
    source.m_spShot->m_nPower = 5;
    source.m_FlowList.resize(1);
    source.m_FlowList[0].m_CmdList.resize(1);
    source.m_FlowList[0].m_CmdList[0].NewMove();

    cEdCommand copy(source);
    ASSERT_TRUE(copy.m_spMove && copy.m_spShot);
    // Different addresses show that the records were duplicated. Two commands sharing one would
    // change together, and could both try to free it.
    EXPECT_NE(copy.m_spMove.get(), source.m_spMove.get());
    EXPECT_NE(copy.m_spShot.get(), source.m_spShot.get());
    // Equality goes by the contents of the records; comparing their addresses would fail here.
    EXPECT_TRUE(copy == source);
    // The edits reach both records and one nested two levels down, so a copy that is deep only at
    // the top is found out too.
    copy.m_spMove->m_nSpeed = -1;
    copy.m_spShot->m_nPower = 9;
    copy.m_FlowList[0].m_CmdList[0].m_spMove->m_nAngle = 45;
    EXPECT_EQ(source.m_spMove->m_nSpeed, 20);
    EXPECT_EQ(source.m_spShot->m_nPower, 5);
    EXPECT_EQ(source.m_FlowList[0].m_CmdList[0].m_spMove->m_nAngle, 0);
    EXPECT_TRUE(copy != source);

    cEdCommand assigned;
    // The target starts with a shot record of its own, so the assignment has to replace one and
    // create the other.
    assigned.NewShot();
    assigned = source;
    EXPECT_NE(assigned.m_spMove.get(), source.m_spMove.get());
    EXPECT_NE(assigned.m_spShot.get(), source.m_spShot.get());
    assigned.m_spShot->m_nPower = 1;
    EXPECT_EQ(source.m_spShot->m_nPower, 5);

    // A source without records empties the target's.
    cEdCommand plain;
    assigned = plain;
    EXPECT_FALSE(assigned.m_spMove);
    EXPECT_FALSE(assigned.m_spShot);

    // Lists of commands copy element by element, deeply too.
    cEdCommandList list(1, source);
    // Copying the list must go through the command's copy constructor. A bytewise copy of the
    // elements would share the records, and the 3 below would show up in list.
    cEdCommandList listCopy(list);
    listCopy[0].m_spMove->m_nSpeed = 3;
    EXPECT_EQ(list[0].m_spMove->m_nSpeed, 20);
}

TEST_F(CommandTest, Equality)
{
    cEdCommand a, b;
    a.m_nKind = b.m_nKind = CMD_JUMP;
    a.m_ParamList.assign(5, 1);
    b.m_ParamList.assign(5, 1);
    EXPECT_TRUE(a == b);
    // Each difference is undone before the next is made, so every comparison hangs on a single
    // field.
    b.m_ParamList[3] = 2;
    EXPECT_TRUE(a != b);
    b.m_ParamList[3] = 1;
    // A record on one side only makes the commands unequal, even though it holds nothing but
    // defaults.
    b.NewShot();
    EXPECT_TRUE(a != b);
    // Now both have a default record, and two separate objects with the same content count as
    // equal.
    a.NewShot();
    EXPECT_TRUE(a == b);
    a.m_strText = "x";
    EXPECT_TRUE(a != b);
    a.m_strText.clear();
    a.m_FlowList.resize(1);
    EXPECT_TRUE(a != b);
}

TEST_F(CommandTest, PaletteReferences)
{
    // The counts stand in the order blocks, characters, items. They differ from each other so that
    // a check against the wrong list shows: item 5 is valid only against the 6.
    const PALETTECOUNTS common = {4, 5, 6};
    const PALETTECOUNTS stage = {2, 2, 2};
    struct {
        const char* lpName;
        int nOwner, nKind;
        int8_t nPalette;
        int16_t nEntry;
        int8_t nPaletteAfter;
        int16_t nEntryAfter;
    } const kShotCases[] = {
        {"shot drop common in range", 0, CMD_SHOT, DROP_COMMON, 5, DROP_COMMON, 5},
        {"shot drop common out", 0, CMD_SHOT, DROP_COMMON, 6, DROP_NONE, 0},
        {"sword drop stage out", 0, CMD_SWORD, DROP_STAGE, 2, DROP_NONE, 0},
        {"sword drop stage negative", 0, CMD_SWORD, DROP_STAGE, -1, DROP_NONE, 0},
        {"drop of another palette", 0, CMD_SHOT, 5, 99, 5, 99},
        {"block summon common out", 0, CMD_SUMMON_BLOCK, SUMMON_COMMON, 4, SUMMON_COMMON, 1},
        {"chara summon stage out", 0, CMD_SUMMON_CHARA, SUMMON_STAGE, 7, SUMMON_STAGE, 1},
        {"item summon common in range", 0, CMD_SUMMON_ITEM, SUMMON_COMMON, 5, SUMMON_COMMON, 5},
        {"summon of another palette", 0, CMD_SUMMON_ITEM, 2, 50, 2, 50},
    };
    for (const auto& c : kShotCases) {
        SCOPED_TRACE(c.lpName);
        cEdCommand cmd;
        cmd.m_nOwner = static_cast<int8_t>(c.nOwner);
        cmd.m_nKind = static_cast<int8_t>(c.nKind);
        cmd.NewShot();
        // Shot and sword commands refer to a palette through the drop pair, summons through the
        // summon pair. The same condition picks the fields to fill and the fields to check.
        const bool bSummon = c.nKind != CMD_SHOT && c.nKind != CMD_SWORD;
        (bSummon ? cmd.m_spShot->m_nSummonPalette : cmd.m_spShot->m_nDropPalette) = c.nPalette;
        (bSummon ? cmd.m_spShot->m_nSummonEntry : cmd.m_spShot->m_nDropItem) = c.nEntry;
        // Called directly with its counts as arguments, so no load or database rule has a part in
        // the result. A drop out of range is removed, palette and item together, while a summon
        // keeps its palette and takes entry 1. A palette number that is neither common nor stage
        // is left alone, whatever its entry.
        cmd.CheckPaletteRefs(common, stage);
        EXPECT_EQ(bSummon ? cmd.m_spShot->m_nSummonPalette : cmd.m_spShot->m_nDropPalette, c.nPaletteAfter);
        EXPECT_EQ(bSummon ? cmd.m_spShot->m_nSummonEntry : cmd.m_spShot->m_nDropItem, c.nEntryAfter);
    }

    struct {
        int nOwner, nKind;
        Params in, out;
        PALETTECOUNTS stageCounts;
    } const kItemCases[] = {
        {0, CMD_GET_ITEM, {0, 6}, {0, 1}, stage},
        {0, CMD_GET_ITEM, {1, 1}, {1, 1}, stage},
        {0, CMD_GET_ITEM, {1, 2}, {1, 1}, stage},
        {1, 9, {1, -5}, {1, 1}, stage},
        {0, CMD_GET_ITEM, {3, 99}, {3, 99}, stage},
        // A stage palette without item 1: the repair takes entry 0.
        {0, CMD_GET_ITEM, {1, 4}, {1, 0}, PALETTECOUNTS{1, 1, 1}},
        // A list too short for the rule is left to CheckData.
        {0, CMD_GET_ITEM, {1}, {1}, stage},
    };
    for (const auto& c : kItemCases) {
        cEdCommand cmd;
        cmd.m_nOwner = static_cast<int8_t>(c.nOwner);
        cmd.m_nKind = static_cast<int8_t>(c.nKind);
        cmd.m_ParamList.assign(c.in.begin(), c.in.end());
        // Parameter 0 selects the palette, 0 for common and 1 for stage, and parameter 1 the item.
        // {0, 6} is one past the six common items and becomes {0, 1}. The stage counts come from
        // the row, so that a palette with a single item can be tried.
        cmd.CheckPaletteRefs(common, c.stageCounts);
        EXPECT_EQ(ParamsOf(cmd), c.out);
    }

    // Nested flows are checked too.
    cEdCommand outer;
    outer.m_nOwner = CMD_OWNER_ITEM;
    outer.m_nKind = ITEM_CMD_CHANGE_FLOW;
    outer.m_FlowList.resize(1);
    outer.m_FlowList[0].m_CmdList.resize(1);
    // A reference into the nested list, valid only while neither list is resized.
    cEdCommand& inner = outer.m_FlowList[0].m_CmdList[0];
    // The owner of the inner command stays at its default 0, so its kind is read as a character
    // kind although the outer command belongs to an item.
    inner.m_nKind = CMD_GET_ITEM;
    inner.m_ParamList = {0, 40};
    outer.CheckPaletteRefs(common, stage);
    EXPECT_EQ(outer.m_FlowList[0].m_CmdList[0].m_ParamList[1], 1);
}

TEST_F(CommandTest, GameRemovesTestPlayFlowsOfNestedLists)
{
    cEdCommand cmd;
    cmd.m_nOwner = CMD_OWNER_ITEM;
    cmd.m_nKind = ITEM_CMD_CHANGE_FLOW;
    // The first and the last flow are marked for test play, so the removal has to cope with both
    // ends and keep the middle one, known by its ID 2.
    cmd.m_FlowList.resize(3);
    cmd.m_FlowList[0].m_bTestPlayOnly = 1;
    cmd.m_FlowList[1].m_nID = 2;
    cmd.m_FlowList[2].m_bTestPlayOnly = 1;
    // Saved once, before the loop changes the model side, so that each load starts from the same
    // three flows.
    const std::string bytes = FileOf(cmd);

    struct {
        int32_t nSide, bTestPlay, bAlways;
        size_t nFlows;
    } const kCases[] = {
        {MODEL_EDITOR, 0, 0, 3},
        {MODEL_GAME, 0, 0, 1},
        {MODEL_GAME, 1, 0, 3},
        {MODEL_GAME, 0, 1, 3},
    };
    for (const auto& c : kCases) {
        // All three globals have to be set before the load, which is where the flows are dropped.
        // That happens only in the game, and only if neither a test play start nor the system's
        // setting asks to keep them.
        g_nModelSide = c.nSide;
        g_bTestPlayStart = c.bTestPlay;
        g_EdSystem.m_bTestFlowAlways = c.bAlways;
        cEdCommand loaded;
        ASSERT_EQ(LoadBytes(loaded, bytes), 1);
        // Asserted, since the check below reads flow 0.
        ASSERT_EQ(loaded.m_FlowList.size(), c.nFlows);
        if (c.nFlows == 1) {
            EXPECT_EQ(loaded.m_FlowList[0].m_nID, 2);
        }
    }
}

}  // namespace
