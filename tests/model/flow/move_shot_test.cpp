// Movement and shot records: the bytes of new records, the members older files lack and the
// shot's upgrades and clamps.
#include "tests/model/flow/flow_fixture.h"

#include <cstring>

namespace {

using MoveTest = FlowTest;
using ShotTest = FlowTest;

// Gives the eight bytes of a double as they lie in memory, for comparison with a member saved in
// binary form.
std::string DoubleBytes(double d)
{
    std::string s(8, '\0');
    std::memcpy(&s[0], &d, 8);  // the build hosts are little-endian, as the files are
    return s;
}

TEST_F(MoveTest, NewRecordWritesItsDefaults)
{
    // The 32 members take 52 bytes. With the member count and the string count, 4 bytes each, that
    // makes the 60 bytes checked below after the version.
    cEdMove move;
    const std::string expected = cBytes()
                                     .I32(420)
                                     .I32(32)
                                     .I8(0).I8(0)                   // direction mode, direction
                                     .I16(0).I16(0)                 // angle
                                     .I8(1).I8(1).I8(1)             // mirror rotation, target X, Y
                                     .I16(0).I16(0).I16(0).I16(0)   // targets
                                     .I8(0).I8(1).I8(0).I8(0).I8(1).I8(0).I8(1).I8(0).I8(0)
                                     .I8(0)                         // time mode
                                     .I16(10).I16(0).I16(0).I16(0)  // speed, distance
                                     .I8(0)                         // unit
                                     .I16(0).I16(0)                 // extra
                                     .I8(0)                         // inertia
                                     .I16(0)                        // max speed
                                     .Raw(DoubleBytes(1.0))
                                     .I8(0)                         // no move anime
                                     .I32(0);
    const std::string bytes = FileOf(move);
    EXPECT_EQ(bytes.size(), 4u + 60);
    EXPECT_EQ(bytes, expected);
    cEdMove again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
}

cEdMove FilledMove()
{
    // The members that older layouts lack are all nonzero here, so a load that fails to clear them
    // is noticed. The others, such as speed -33 and turn brake 0.5, show whether the bytes behind
    // a gap still reach the right member.
    cEdMove move;
    move.m_nDir = 5;
    move.m_bMirrorRotation = 1;
    move.m_bKeepFacing = 1;
    move.m_nDistanceUnit = 1;
    move.m_bNoMoveAnime = 1;
    move.m_nSpeed = -33;
    move.m_dTurnBrake = 0.5;
    move.m_nExtra = 4;
    return move;
}

TEST_F(MoveTest, MembersThatOlderFilesLackReadAsZero)
{
    // The byte counts show where members joined the layout: mirror rotation at 158, the distance
    // unit at 159, and keep facing with no move anime at 162. That takes the members from 48 bytes
    // to 49, 50 and finally 52.
    struct {
        int32_t nVersion;
        int32_t nBytes;  // of the members
        int8_t bMirrorRotation, nDistanceUnit, bKeepFacing, bNoMoveAnime;
    } const kCases[] = {
        {157, 48, 0, 0, 0, 0},
        {158, 49, 1, 0, 0, 0},
        {159, 50, 1, 1, 0, 0},
        {160, 50, 1, 1, 0, 0},
        {161, 50, 1, 1, 0, 0},
        {162, 52, 1, 1, 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nVersion);
        cEdMove source = FilledMove();
        const std::string bytes = FileAtVersion(source, c.nVersion);
        // The members are framed by the version, the member count and the string count, so a
        // version-157 file has 4 + 4 + 48 + 4 = 60 bytes.
        EXPECT_EQ(bytes.size(), 4u + 4 + static_cast<size_t>(c.nBytes) + 4);
        // Read over a record whose members are not zero: the lacking ones still end at 0.
        cEdMove loaded = FilledMove();
        cMemorySource file(bytes);
        ASSERT_EQ(loaded.LoadFrom(file), 1);
        EXPECT_EQ(loaded.m_bMirrorRotation, c.bMirrorRotation);
        EXPECT_EQ(loaded.m_nDistanceUnit, c.nDistanceUnit);
        EXPECT_EQ(loaded.m_bKeepFacing, c.bKeepFacing);
        EXPECT_EQ(loaded.m_bNoMoveAnime, c.bNoMoveAnime);
        EXPECT_EQ(loaded.m_nDir, 5);
        EXPECT_EQ(loaded.m_nSpeed, -33);
        EXPECT_EQ(loaded.m_dTurnBrake, 0.5);
        EXPECT_EQ(loaded.m_nExtra, 4);
        // A record from an old file is saved again in the full current layout.
        EXPECT_EQ(FileOf(loaded).size(), 4u + 60);
    }
}

TEST_F(MoveTest, DirectionOfInput)
{
    // With input 0 the second argument alone decides, 0 for left and 1 for right. Inputs 1 to 8
    // name a direction themselves and ignore it, as the loop checks with both values.
    EXPECT_EQ(DirectionOfInput(0, 0), DIR_LEFT);
    EXPECT_EQ(DirectionOfInput(0, 1), DIR_RIGHT);
    const int32_t kExpected[9] = {0, 2, 3, 6, 7, 8, 9, 10, 11};
    for (int32_t nInput = 1; nInput <= 8; nInput++) {
        EXPECT_EQ(DirectionOfInput(nInput, 0), kExpected[nInput]);
        EXPECT_EQ(DirectionOfInput(nInput, 1), kExpected[nInput]);
    }
    // Inputs outside 0 to 8 are treated like 0, so they also follow the second argument.
    EXPECT_EQ(DirectionOfInput(9, 1), DIR_RIGHT);
    EXPECT_EQ(DirectionOfInput(-1, 0), DIR_LEFT);
}

TEST_F(ShotTest, NewRecordWritesItsDefaults)
{
    cEdShot shot;
    // The 58 members take 91 bytes, and the indexes below count from the first member, not from
    // the start of the file. Four of them start at 1; leaving one at zero would change what a new
    // shot does by default.
    std::string members(91, '\0');
    members[14] = 1;  // m_bMirrorRotation
    members[27] = 1;  // m_bMirrorX
    members[33] = 1;  // m_bUserFaction
    members[36] = 1;  // m_nScale
    const std::string bytes = FileOf(shot);
    EXPECT_EQ(bytes, cBytes().I32(420).I32(58).Raw(members).I32(0).str());
    cEdShot again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(ShotTest, FieldsAtTheirOffsets)
{
    cEdShot shot;
    shot.m_nPatternParam[2] = 0x0A0B;
    shot.m_nGraphic = 0x0102;
    shot.m_nMoveParam[0] = 0x0304;
    shot.m_bScrollSync = 1;
    shot.m_nAccelPerClone = 0x0506;
    shot.m_nPower = 0x0708090A;
    shot.m_nSummonEntry = 0x0C0D;
    shot.m_bReverseFacing = 1;
    // Only the version is cut off, so offsets here include the 4-byte member count: scroll sync at
    // 49 is byte 45 of the members. The 99 bytes are 4 + 91 + 4.
    const std::string bytes = FileOf(shot).substr(4);
    ASSERT_EQ(bytes.size(), 99u);
    // Joins two bytes with the low one first. The casts to unsigned keep a byte of 0x80 or more
    // from spreading its sign into the upper half.
    auto U16 = [&](size_t at) { return static_cast<uint8_t>(bytes[at]) | (static_cast<uint8_t>(bytes[at + 1]) << 8); };
    EXPECT_EQ(U16(10), 0x0A0B);
    EXPECT_EQ(U16(33), 0x0102);
    EXPECT_EQ(U16(43), 0x0304);
    EXPECT_EQ(bytes[49], 1);
    EXPECT_EQ(U16(57), 0x0506);
    // Power is four bytes wide, so reading two at its start gives the low half, 0x090A of
    // 0x0708090A.
    EXPECT_EQ(U16(74), 0x090A);
    EXPECT_EQ(U16(90), 0x0C0D);
    EXPECT_EQ(bytes[94], 1);
}

// A record whose upgraded members are all set, to be read over: what a file lacks must come from
// the upgrade, not from what the record held.
cEdShot FilledShotOver()
{
    cEdShot shot;
    shot.m_bMirrorRotation = 1;
    shot.m_bFailOnEnemy = 1;
    shot.m_bScrollSync = 1;
    shot.m_bAccel = 1;
    shot.m_nAccel = 50;
    shot.m_nAccelPerClone = 50;
    return shot;
}

TEST_F(ShotTest, UpgradesAtAndBelowEachThreshold)
{
    // Below 197 fail on enemy is copied from fail on player, which is 1 in each row. Below 212
    // scroll sync is worked out from the movement type: 1 for types 4, 5 and 7, 0 for types 0 and
    // 3. Mirror rotation exists from 158 and the acceleration members from 213; before that they
    // read as 0.
    struct {
        int32_t nVersion;
        int8_t nMoveType;
        int8_t bFailOnEnemyAfter, bScrollSyncAfter, bMirrorRotationAfter, bAccelAfter;
    } const kCases[] = {
        {157, 5, 1, 1, 0, 0},
        {158, 5, 1, 1, 1, 0},
        {196, 0, 1, 0, 1, 0},  // fail on enemy follows fail on player
        {197, 0, 0, 0, 1, 0},  // stored: 0
        {210, 4, 0, 1, 1, 0},
        {211, 7, 0, 1, 1, 0},  // the stored 0 is recomputed from the movement type
        {211, 3, 0, 0, 1, 0},  // the stored 1 ... likewise
        {212, 5, 0, 0, 1, 0},  // kept as stored (0); the acceleration is absent
        {213, 5, 0, 0, 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.nVersion);
        cEdShot shot;
        shot.m_nMoveType = c.nMoveType;
        shot.m_bFailOnPlayer = 1;
        shot.m_bFailOnEnemy = 0;
        // The stored value is the opposite of what types 3, 4, 5 and 7 would give, so the result
        // shows whether a load kept it or worked it out. With type 5, version 158 yields 1 but
        // version 212 keeps the stored 0.
        shot.m_bScrollSync = c.nMoveType == 3 ? 1 : 0;
        shot.m_bAccel = 1;
        shot.m_nAccel = 9;
        shot.m_nAccelPerClone = -2;
        shot.m_nPower = 77;
        cEdShot loaded = FilledShotOver();
        const std::string bytes = FileAtVersion(shot, c.nVersion);
        cMemorySource file(bytes);
        ASSERT_EQ(loaded.LoadFrom(file), 1);
        EXPECT_EQ(loaded.m_bFailOnEnemy, c.bFailOnEnemyAfter);
        EXPECT_EQ(loaded.m_bScrollSync, c.bScrollSyncAfter);
        EXPECT_EQ(loaded.m_bMirrorRotation, c.bMirrorRotationAfter);
        EXPECT_EQ(loaded.m_bAccel, c.bAccelAfter);
        // All three acceleration members appear together: either the stored 9 and -2 come back, or
        // both are 0 in spite of the 50s held before the load.
        EXPECT_EQ(loaded.m_nAccel, c.bAccelAfter ? 9 : 0);
        EXPECT_EQ(loaded.m_nAccelPerClone, c.bAccelAfter ? -2 : 0);
        // Power must read 77 at each version, so members missing from older files do not shift it.
        EXPECT_EQ(loaded.m_nPower, 77);
    }
}

TEST_F(ShotTest, ClampsScaleAndEffect)
{
    // A scale below 1 is raised to 1, while 10 passes unchanged. The fixture's database has five
    // records in each list, so effects 1 and 4 stay, and 5 and -1 become 0.
    struct {
        int8_t nScale;
        int16_t nEffect;
        int8_t nScaleSaved;
        int16_t nEffectSaved;
    } const kCases[] = {
        {0, 4, 1, 4}, {-3, 0, 1, 0}, {10, 5, 10, 0}, {1, -1, 1, 0}, {2, 1, 2, 1},
    };
    for (const auto& c : kCases) {
        cEdShot shot;
        shot.m_nScale = c.nScale;
        shot.m_nEffect = c.nEffect;
        cEdShot saved;
        ASSERT_EQ(LoadBytes(saved, FileOf(shot)), 1);
        EXPECT_EQ(saved.m_nScale, c.nScaleSaved);
        EXPECT_EQ(saved.m_nEffect, c.nEffectSaved);
    }
}

TEST_F(ShotTest, VocabularyRows)
{
    EXPECT_EQ(TextListCount(ShotPatternNames), SHOT_PATTERN_COUNT);
    EXPECT_EQ(TextListCount(ShotMoveNames), SHOT_MOVE_COUNT);
    // These spot checks would catch a row or column inserted in the middle of the parameter
    // tables, which the counts above do not cover.
    EXPECT_STREQ(ShotPatternParams[3][1].lpLabel, "列の数");
    EXPECT_EQ(ShotPatternParams[3][1].nMin, 1);
    EXPECT_EQ(ShotMoveParams[8][2].nMax, 359);
    EXPECT_EQ(ShotMoveParams[5][1].nDefault, 999);
    // Movement types 4 to 7 are the homing ones, with 3 and 8 just outside. The upgrade rows for
    // types 4, 5 and 7 turn scroll sync on, so a shift in this range would also matter for old
    // files.
    for (int32_t i = 0; i < SHOT_MOVE_COUNT; i++) EXPECT_EQ(IsHomingShotMove(i), i >= 4 && i <= 7) << i;
    EXPECT_EQ(TextListCount(FactionSourceNames), 3);
    EXPECT_EQ(TextListCount(DirectionNames), 13);
}

}  // namespace
