// The keys as the flows read them right now: the instantaneous key condition and the direction
// held when a flow starts, on inputs whose key-event lists were recorded from direction and button
// words as a frame records them.
#include "game/stage/object/key_conditions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The input of a frame in which the direction word and the button word were held (after a frame
// with nothing held).
cPlayerInput Input(uint16_t nDir, uint16_t nButtons)
{
    cPlayerInput input;
    input.ResetKeyEvents();
    input.RecordKeyEvents();
    input.m_nDir = nDir;
    input.m_nButton = nButtons;
    input.RecordKeyEvents();
    return input;
}

// A key condition with the given key states (key index, state) and the others "--".
cEdKeyCond KeyCond(int8_t nMode, std::vector<std::pair<int32_t, int8_t>> states)
{
    cEdKeyCond k;
    k.m_nJudgeType = nMode;
    for (const auto& s : states) k.m_KeyList[s.first] = s.second;
    return k;
}

TEST(PressedKeyIndex, TheFirstDirectionListHeldNow)
{
    struct CASE {
        const char* lpWhat;
        uint16_t nDir;
        int32_t nWant;
    } cases[] = {
        {"nothing held: list 0 (no direction) holds", 0, 0},
        {"left", DIRKEY_LEFT, 1},
        {"right", DIRKEY_RIGHT, 2},
        {"up", DIRKEY_UP, 3},
        {"down", DIRKEY_DOWN, 4},
        {"left and down", DIRKEY_LEFT | DIRKEY_DOWN, 6},
        {"right and down", DIRKEY_RIGHT | DIRKEY_DOWN, 8},
        {"left and right: only list 9 (any direction)", DIRKEY_LEFT | DIRKEY_RIGHT, 9},
    };
    for (const CASE& c : cases) EXPECT_EQ(GetPressedKeyIndex(Input(c.nDir, 0)), c.nWant) << c.lpWhat;

    // No list holds: before any frame was recorded, and after the lists were reset.
    EXPECT_EQ(GetPressedKeyIndex(cPlayerInput()), 0);
    cPlayerInput reset = Input(DIRKEY_DOWN, 0);
    reset.ResetKeyEvents();
    EXPECT_EQ(GetPressedKeyIndex(reset), 0);
    // A direction released again is not held.
    cPlayerInput released = Input(DIRKEY_UP, 0);
    released.m_nDir = 0;
    released.RecordKeyEvents();
    EXPECT_EQ(GetPressedKeyIndex(released), 0);
}

TEST(KeyCondNow, WithoutAnyKeyOnlyTheMatchModesFail)
{
    const cPlayerInput input = Input(DIRKEY_LEFT, 1);
    for (int8_t nMode : {0, 3, -1, 100}) EXPECT_TRUE(TestKeyCondNow(input, KeyCond(nMode, {}))) << int(nMode);
    for (int8_t nMode : {1, 2}) EXPECT_FALSE(TestKeyCondNow(input, KeyCond(nMode, {}))) << int(nMode);
}

TEST(KeyCondNow, StatesAgainstTheKeysHeldInEachMode)
{
    enum { ANY = 0, PRESSED = 1, RELEASED = 2 };
    // Key indexes: 0..9 the direction lists (1 left, 2 right, 9 any direction), 10..18 the
    // button lists (10 no button, 11 button 1, 18 button 8).
    struct CASE {
        const char* lpWhat;
        uint16_t nDir, nButtons;
        std::vector<std::pair<int32_t, int8_t>> states;
        bool bAll, bAny, bOne;
    } cases[] = {
        {"one key held", DIRKEY_LEFT, 0, {{1, PRESSED}}, true, true, true},
        {"one key not held", DIRKEY_RIGHT, 0, {{1, PRESSED}}, false, false, false},
        {"one key released", DIRKEY_RIGHT, 0, {{1, RELEASED}}, true, true, true},
        {"a released key held", DIRKEY_LEFT, 0, {{1, RELEASED}}, false, false, false},
        {"one of two held", DIRKEY_LEFT, 0, {{1, PRESSED}, {2, PRESSED}}, false, true, true},
        {"both of two", DIRKEY_LEFT, 1, {{1, PRESSED}, {11, PRESSED}}, true, true, false},
        {"held and released", DIRKEY_LEFT, 0, {{2, RELEASED}, {1, PRESSED}}, true, true, false},
        {"any direction", DIRKEY_DOWN, 0, {{9, PRESSED}}, true, true, true},
        {"no button", DIRKEY_UP, 0, {{10, PRESSED}}, true, true, true},
        {"no button, while one is held", 0, 4, {{10, PRESSED}}, false, false, false},
        {"the last button", 0, 0x80, {{18, PRESSED}, {17, RELEASED}}, true, true, false},
        {"a state no table has", DIRKEY_LEFT, 0, {{1, 3}}, false, false, false},
        {"a state no table has beside a match", DIRKEY_LEFT, 0, {{1, PRESSED}, {5, 3}}, false, true, true},
        {"three matches", DIRKEY_LEFT, 0x81, {{1, PRESSED}, {11, PRESSED}, {18, PRESSED}}, true, true, false},
    };
    for (const CASE& c : cases) {
        const cPlayerInput input = Input(c.nDir, c.nButtons);
        EXPECT_EQ(TestKeyCondNow(input, KeyCond(0, c.states)), c.bAll) << c.lpWhat << ", mode 0";
        EXPECT_EQ(TestKeyCondNow(input, KeyCond(1, c.states)), c.bAny) << c.lpWhat << ", mode 1";
        EXPECT_EQ(TestKeyCondNow(input, KeyCond(2, c.states)), c.bOne) << c.lpWhat << ", mode 2";
        EXPECT_TRUE(TestKeyCondNow(input, KeyCond(3, c.states))) << c.lpWhat << ", mode 3";
    }
}

}  // namespace
