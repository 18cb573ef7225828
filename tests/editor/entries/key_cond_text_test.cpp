// The key-condition row text of the flow page.
#include "editor/entries/key_cond_text.h"

#include "model/flow/key_cond.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { KEY_Z = 11, KEY_X = 12 };

cEdKeyCond KeyCond(int32_t nMin, int32_t nMax, bool bUnlimited, int32_t nJudge, const std::vector<int32_t>& vPressed,
                   const std::vector<int32_t>& vReleased = {})
{
    cEdKeyCond key;
    key.m_nPressMin = static_cast<int16_t>(nMin);
    key.m_nPressMax = static_cast<int16_t>(nMax);
    key.m_bPressUnlimited = bUnlimited ? 1 : 0;
    key.m_nJudgeType = static_cast<int8_t>(nJudge);
    for (int32_t n : vPressed) key.m_KeyList[n] = KEY_STATE_PRESSED;
    for (int32_t n : vReleased) key.m_KeyList[n] = KEY_STATE_RELEASED;
    return key;
}

std::string Row(const cEdKeyCond& key)
{
    std::string strText = "old text";
    FormatKeyCondition(strText, 3, key);
    return strText;
}

TEST(KeyCondRowTest, TimesKeysAndSeparators)
{
    struct {
        cEdKeyCond key;
        const char* lpText;
    } cases[] = {
        {KeyCond(1, 5, false, 0, {KEY_Z, KEY_X}), "1～5 ： Z + X"},
        {KeyCond(1, 5, false, 1, {KEY_Z, KEY_X}), "1～5 ： Z ･ X"},
        {KeyCond(1, 5, true, 2, {KEY_Z, KEY_X}), "1～∞ ： Z / X"},
        // Released keys and keys of no interest are not listed.
        {KeyCond(1, 5, false, 0, {KEY_Z}, {KEY_X}), "1～5 ： Z"},
        {KeyCond(1, 5, false, 0, {}, {KEY_Z, KEY_X}), "1～5 ： "},
        {KeyCond(1, 5, false, 1, {}), "1～5 ： "},
        // A new key condition.
        {cEdKeyCond(), "0～0 ： "},
        {KeyCond(12, 300, false, 0, {0}), "12～300 ： 方n"},
        // Every key, in list order, whatever order they were set in.
        {KeyCond(2, 9, false, 2, {18, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 17, 16, 15, 14, 13, 12, 11}),
         "2～9 ： 方n / ← / → / ↑ / ↓ / ←↑ / ←↓ / →↑ / →↓ / 方向 / アn / Z / X / C / V / A / S / D / F"},
        // A judge type outside the table joins with "+".
        {KeyCond(1, 1, false, 7, {1, 2}), "1～1 ： ← + →"},
    };
    for (const auto& c : cases) EXPECT_EQ(Row(c.key), c.lpText);
}

TEST(KeyCondRowTest, ShortOrLongKeyListsDoNotReadOutside)
{
    cEdKeyCond key = KeyCond(1, 2, false, 0, {KEY_Z});
    key.m_KeyList.resize(12);
    EXPECT_EQ(Row(key), "1～2 ： Z");
    key.m_KeyList.assign(25, KEY_STATE_ANY);
    key.m_KeyList[24] = KEY_STATE_PRESSED;
    key.m_KeyList[1] = KEY_STATE_PRESSED;
    EXPECT_EQ(Row(key), "1～2 ： ←");
}

TEST(KeyCondRowTest, HalfWidthDotIsOneByte)
{
    // The programs' strings are in the Windows code page: the half-width dot is one byte there,
    // and removing the last separator leaves the key names whole.
    EXPECT_EQ(std::strlen(KeyCondJudgeSeparators[1]), 1u);
    EXPECT_EQ(Row(KeyCond(3, 4, false, 1, {15, 16, 17})), "3～4 ： A ･ S ･ D");
    EXPECT_EQ(Row(KeyCond(3, 4, false, 1, {13})), "3～4 ： C");
}

}  // namespace
