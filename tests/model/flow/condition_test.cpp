// Conditions: the bytes of a new condition, the layouts of older files and the upgrade rows at
// and just below each threshold.
#include "tests/model/flow/flow_fixture.h"

namespace {

using ConditionTest = FlowTest;

TEST_F(ConditionTest, NewConditionWritesSeventeenZeroMembers)
{
    // The expected file is the version 420, the member count 17, 28 zero bytes and a string count
    // of 0. The 28 bytes come from eleven one-byte members, three of four bytes and two of two
    // bytes: 11 + 12 + 4 + 1 for the kind.
    cEdCondition cond;
    const std::string expected = cBytes().I32(420).I32(17).Raw(std::string(28, '\0')).I32(0);
    const std::string bytes = FileOf(cond);
    EXPECT_EQ(bytes, expected);

    // Loading into a second record and saving that one shows that nothing is lost or altered
    // between read and write.
    cEdCondition again;
    ASSERT_EQ(LoadBytes(again, bytes), 1);
    EXPECT_EQ(FileOf(again), bytes);
}

TEST_F(ConditionTest, MembersLieInRegistrationOrder)
{
    // Values such as 0x01020304 and 300 do not fit a narrower member, and the negative ones must
    // keep their sign, so a changed width shows in the bytes. Reordering the registration would
    // make existing files load into the wrong members.
    cEdCondition cond;
    cond.m_nKind = 4;
    cond.m_nValue = 0x01020304;
    cond.m_nRandMin = -2;
    cond.m_nRandMax = 7;
    cond.m_nLeftTarget = 1;
    cond.m_nLeftItem = 3;
    cond.m_nLeftType = 1;
    cond.m_nLeftScope = 1;
    cond.m_nVar = 300;
    cond.m_nRightType = 3;
    cond.m_nRightTarget = 2;
    cond.m_nRightItem = 4;
    cond.m_nRightScope = 1;
    cond.m_nRightVar = -5;
    cond.m_nCompare = 5;
    cond.m_bPercent = 1;
    cond.m_nDirection = 6;
    const std::string expected = cBytes()
                                     .I32(420)
                                     .I32(17)
                                     .I8(4)
                                     .I32(0x01020304)
                                     .I32(-2)
                                     .I32(7)
                                     .I8(1).I8(3).I8(1).I8(1)
                                     .I16(300)
                                     .I8(3).I8(2).I8(4).I8(1)
                                     .I16(-5)
                                     .I8(5).I8(1).I8(6)
                                     .I32(0);
    EXPECT_EQ(FileOf(cond), expected);
}

// A version-109 file: kind, value, two 16-bit values nothing uses, comparison, percent flag,
// direction.
TEST_F(ConditionTest, Version109DropsTheTwoOldValuesWithoutShiftingTheRest)
{
    // The head counts seven members because the two unused values still take part in the count and
    // in the layout. Both are nonzero, so a reader that skipped too few or too many bytes would
    // show it in the comparison, percent flag or direction.
    const std::string bytes = cBytes()
                                  .I32(109)
                                  .I32(7)
                                  .I8(1)
                                  .I32(-25)
                                  .I16(0x7777)
                                  .I16(-1)
                                  .I8(3)
                                  .I8(1)
                                  .I8(2)
                                  .I32(0);
    cEdCondition cond;
    ASSERT_EQ(LoadBytes(cond, bytes), 1);
    EXPECT_EQ(cond.m_nKind, 1);
    EXPECT_EQ(cond.m_nValue, -25);
    EXPECT_EQ(cond.m_nCompare, 3);
    EXPECT_EQ(cond.m_bPercent, 1);
    EXPECT_EQ(cond.m_nDirection, 2);
    // The file has nothing for these members, so they keep the zeros of a new condition. They also
    // show that 0x7777 and -1 were discarded and did not land in a newer member.
    EXPECT_EQ(cond.m_nRandMin, 0);
    EXPECT_EQ(cond.m_nLeftTarget, 0);
    EXPECT_EQ(cond.m_nLeftItem, 0);
    EXPECT_EQ(cond.m_nVar, 0);
    EXPECT_EQ(cond.m_nRightVar, 0);
    // Written again with every member of today.
    EXPECT_EQ(FileOf(cond).size(), 4u + 4 + 28 + 4);
}

TEST_F(ConditionTest, Version42HasNoPercentFlag)
{
    // The percent flag is set before saving, yet a version-42 file has no place for it, so it must
    // come back as 0. The direction lies behind the gap and must still read 4. The size adds up to
    // 23 bytes: version, member count, 1 + 4 + 2 + 2 + 1 + 1 for the members, and the string
    // count.
    cEdCondition cond;
    cond.m_nKind = 1;
    cond.m_bPercent = 1;
    cond.m_nDirection = 4;
    const std::string bytes = FileAtVersion(cond, 42);
    EXPECT_EQ(bytes.size(), 4u + 4 + 1 + 4 + 2 + 2 + 1 + 1 + 4);
    cEdCondition loaded;
    ASSERT_EQ(LoadBytes(loaded, bytes), 1);
    EXPECT_EQ(loaded.m_bPercent, 0);
    EXPECT_EQ(loaded.m_nDirection, 4);
    // One version later the flag is part of the layout, which pins the threshold at 43.
    EXPECT_EQ(ReadAtVersion(cond, 43).m_bPercent, 1);
}

// One row holds what an old file stores and what a load must turn it into. The types and targets
// are inputs only; they decide whether an item number is shifted. The table shows left items
// moving with left type 0, right items with right type 2, and neither with target 2.
struct CONDUPGRADECASE {
    const char* lpName;
    int32_t nVersion;
    int8_t nKind, nLeftType, nLeftTarget, nLeftItem, nRightType, nRightTarget, nRightItem, nCompare;
    int8_t nKindAfter, nLeftItemAfter, nRightItemAfter, nCompareAfter;
};

// Files of 210 and later are never touched; every threshold is tried just below and at it.
const CONDUPGRADECASE kCondUpgrades[] = {
    // name                        ver  kind lT lTg lI rT rTg rI cmp -> kind lI rI cmp
    {"old distance kind 5 at 159", 159, 5, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0},
    {"status kind 4 stays at 159", 159, 4, 1, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0},
    {"kind 5 at 160", 160, 5, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0},
    {"on a block at 160 inverts", 160, 6, 0, 0, 2, 0, 0, 0, 0, 6, 2, 0, 1},
    {"on a block, not, at 160", 160, 6, 0, 0, 2, 0, 0, 0, 1, 6, 2, 0, 0},
    {"facing left at 160 stays", 160, 6, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0},
    {"on a block at 161", 161, 6, 0, 0, 2, 0, 0, 0, 0, 6, 2, 0, 0},
    // 167: both the row at 10 (168) and the row at 5 (203) apply.
    {"status 10 vs 12 at 167", 167, 4, 0, 0, 10, 2, 1, 12, 2, 4, 12, 14, 2},
    {"status 9 vs 9 at 167", 167, 4, 0, 0, 9, 2, 0, 9, 0, 4, 10, 10, 0},
    {"status 10 at 168", 168, 4, 0, 0, 10, 2, 1, 12, 0, 4, 11, 13, 0},
    {"system status at 167", 167, 4, 0, 2, 12, 2, 2, 3, 0, 4, 12, 3, 0},
    {"left variable at 167", 167, 4, 1, 0, 12, 0, 0, 12, 0, 4, 12, 12, 0},
    {"status 7 at 202", 202, 4, 0, 1, 7, 2, 0, 4, 0, 4, 8, 4, 0},
    {"status 5 at 202", 202, 4, 0, 0, 5, 2, 0, 5, 0, 4, 6, 6, 0},
    {"status 7 at 203", 203, 4, 0, 1, 7, 2, 0, 4, 0, 4, 7, 4, 0},
    {"state value 6 at 209", 209, 5, 0, 1, 6, 0, 0, 0, 0, 5, 7, 0, 0},
    {"state value 5 at 209", 209, 5, 0, 0, 5, 0, 0, 0, 0, 5, 5, 0, 0},
    {"system state at 209", 209, 5, 0, 2, 6, 0, 0, 0, 0, 5, 6, 0, 0},
    {"state value 6 at 210", 210, 5, 0, 1, 6, 0, 0, 0, 0, 5, 6, 0, 0},
    {"status 12 at 419", 419, 4, 0, 0, 12, 2, 0, 12, 0, 4, 12, 12, 0},
};

TEST_F(ConditionTest, UpgradeRows)
{
    // Each row is written under its own version and read back by the current rules, so upgrades
    // stack. Status item 10 at version 167 becomes 11 by the step for files below 168, then 12 by
    // the step for files below 203. Item 9 is under the first step's start of 10 and moves once,
    // to 10. At version 168 only the second step is left, so 10 becomes 11.
    for (const CONDUPGRADECASE& c : kCondUpgrades) {
        SCOPED_TRACE(c.lpName);
        cEdCondition cond;
        cond.m_nKind = c.nKind;
        cond.m_nLeftType = c.nLeftType;
        cond.m_nLeftTarget = c.nLeftTarget;
        cond.m_nLeftItem = c.nLeftItem;
        cond.m_nRightType = c.nRightType;
        cond.m_nRightTarget = c.nRightTarget;
        cond.m_nRightItem = c.nRightItem;
        cond.m_nCompare = c.nCompare;
        // The value has no part in these upgrades; 1234 must come through each row unchanged.
        cond.m_nValue = 1234;
        const cEdCondition loaded = ReadAtVersion(cond, c.nVersion);
        EXPECT_EQ(loaded.m_nKind, c.nKindAfter);
        EXPECT_EQ(loaded.m_nLeftItem, c.nLeftItemAfter);
        EXPECT_EQ(loaded.m_nRightItem, c.nRightItemAfter);
        EXPECT_EQ(loaded.m_nCompare, c.nCompareAfter);
        EXPECT_EQ(loaded.m_nValue, 1234);
    }
}

TEST_F(ConditionTest, EqualityAndListCopies)
{
    cEdCondList a(3), b;
    a[1].m_nKind = 7;
    a[1].m_nDirection = 6;
    b = a;
    EXPECT_TRUE(a == b);
    // The assignment has to copy the conditions themselves. If both lists shared them, this write
    // would change a as well and the lists would still compare equal.
    b[1].m_nDirection = 5;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a[1] != b[1]);
    b.pop_back();
    EXPECT_FALSE(a == b);
}

TEST_F(ConditionTest, VocabularyTexts)
{
    EXPECT_STREQ(CondKindNames[0], "");
    EXPECT_STREQ(CondKindNames[7], "距離条件");
    // Seven rows make 6 the highest valid direction, so the index used below is the last entry.
    EXPECT_EQ(TextListCount(CondDirNames), 7);
    EXPECT_STREQ(CondDirNames[6], "円");
    EXPECT_EQ(TextListCount(CondModeNames), 2);
    EXPECT_EQ(TextListCount(CondDistNames), 2);
    // A kind from a damaged file shows as no text.
    EXPECT_STREQ(TableRow(CondKindNames, COND_KIND_COUNT, 9), "");
}

}  // namespace
