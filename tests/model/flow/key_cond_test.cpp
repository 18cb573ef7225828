// Key conditions: the bytes of a new one, key lists of other lengths, states out of range.
#include "tests/model/flow/flow_fixture.h"

namespace {

using KeyCondTest = FlowTest;

// A key condition stream with the given key states.
std::string KeyCondStream(const std::string& keys)
{
    return cBytes().I32(5).I8(1).I16(10).I16(20).I8(0).I8(2).I32(0).I32(static_cast<int64_t>(keys.size())).Raw(keys);
}

TEST_F(KeyCondTest, NewKeyConditionWritesElevenBytesAndNineteenKeys)
{
    cEdKeyCond key;
    const std::string expected = cBytes().I32(420).I32(5).Raw(std::string(7, '\0')).I32(0).I32(19).Raw(std::string(19, '\0'));
    EXPECT_EQ(FileOf(key), expected);

    key.m_nPressMin = 0x0102;
    key.m_nJudgeType = 2;
    key.m_KeyList[11] = KEY_STATE_PRESSED;
    std::string keys(19, '\0');
    keys[11] = 1;
    EXPECT_EQ(FileOf(key), cBytes().I32(420).I32(5).I8(0).I16(0x0102).I16(0).I8(0).I8(2).I32(0).I32(19).Raw(keys).str());
}

TEST_F(KeyCondTest, KeyListsOfOtherLengths)
{
    // Twenty entries are kept and written back.
    std::string twenty(20, '\0');
    twenty[19] = 2;
    const std::string bytes = Head420() + KeyCondStream(twenty);
    cEdKeyCond key;
    ASSERT_EQ(LoadBytes(key, bytes), 1);
    EXPECT_EQ(key.m_KeyList.Count(), 20);
    EXPECT_EQ(FileOf(key), bytes);

    // A shorter list gains keys of no interest, so that every key can be read.
    cEdKeyCond shorter;
    ASSERT_EQ(LoadBytes(shorter, Head420() + KeyCondStream(std::string("\x01\x02\x01", 3))), 1);
    ASSERT_EQ(shorter.m_KeyList.Count(), KEY_COND_KEYS);
    EXPECT_EQ(shorter.m_KeyList[0], 1);
    EXPECT_EQ(shorter.m_KeyList[2], 1);
    EXPECT_EQ(shorter.m_KeyList[18], 0);

    cEdKeyCond none;
    ASSERT_EQ(LoadBytes(none, Head420() + KeyCondStream("")), 1);
    EXPECT_EQ(none.m_KeyList.Count(), KEY_COND_KEYS);
}

TEST_F(KeyCondTest, StatesOutOfRangeReadAsNoInterest)
{
    std::string keys(19, '\0');
    keys[0] = 3;
    keys[1] = static_cast<char>(-1);
    keys[2] = 2;
    keys[3] = 127;
    cEdKeyCond key;
    ASSERT_EQ(LoadBytes(key, Head420() + KeyCondStream(keys)), 1);
    EXPECT_EQ(key.m_KeyList[0], KEY_STATE_ANY);
    EXPECT_EQ(key.m_KeyList[1], KEY_STATE_ANY);
    EXPECT_EQ(key.m_KeyList[2], KEY_STATE_RELEASED);
    EXPECT_EQ(key.m_KeyList[3], KEY_STATE_ANY);
    EXPECT_EQ(key.m_nPressMin, 10);
    EXPECT_EQ(key.m_nPressMax, 20);
}

TEST_F(KeyCondTest, EqualityCoversTheKeys)
{
    cEdKeyCond a, b;
    EXPECT_TRUE(a == b);
    b.m_KeyList[11] = KEY_STATE_PRESSED;  // "Z"
    EXPECT_TRUE(a != b);
    a = b;
    EXPECT_TRUE(a == b);
    a.m_bFacingRelative = 1;
    EXPECT_TRUE(a != b);
    EXPECT_STREQ(KeyCondKeyNames[11], "Z");
    EXPECT_EQ(TextListCount(KeyCondKeyNames), KEY_COND_KEYS);
    EXPECT_EQ(TextListCount(KeyStateNames), KEY_STATE_COUNT);
}

}  // namespace
