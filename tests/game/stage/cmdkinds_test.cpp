// The command-kinds stage on the stage harness: every kind of the character command table and the
// item kinds of its item run in its play, and each executor leaves its mark on the play, so that
// the comparison of the play with the real Game's sees a kind that does nothing: the play with the
// executor's table entry emptied differs from the whole play in its states, its requests or the
// frames of its nested loops.
#include "game/flow/execute_command.h"
#include "game/flow/item_commands.h"
#include "game/stage/scene/requests.h"
#include "game/stage/scene/sound_requests.h"
#include "game/stage/scene/stage_scene.h"
#include "model/flow/command_kinds.h"
#include "model/system/system_tables.h"
#include "tests/game/stage/cmdkinds_fixture.h"
#include "tests/game/stage/cmdkinds_play.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

// The calls of every executor of both tables while a cCountedTables lives; the executors
// themselves still run.
std::array<int32_t, COMMAND_KIND_COUNT> s_anCharaCalls{};
std::array<int32_t, ITEM_COMMAND_COUNT> s_anItemCalls{};
std::array<COMMANDPROC, COMMAND_KIND_COUNT> s_aCharaSaved{};
std::array<ITEMCOMMANDPROC, ITEM_COMMAND_COUNT> s_aItemSaved{};

template <size_t K>
void CountedChara(cCharaBase* lpChara, cCommandInstance& cmd)
{
    s_anCharaCalls[K]++;
    if (s_aCharaSaved[K]) s_aCharaSaved[K](lpChara, cmd);
}

template <size_t K>
int32_t CountedItem(cCharaBase* lpOwner, cEdCommand& cmd)
{
    s_anItemCalls[K]++;
    return s_aItemSaved[K] ? s_aItemSaved[K](lpOwner, cmd) : 0;
}

template <size_t... K>
constexpr std::array<COMMANDPROC, sizeof...(K)> CharaCounters(std::index_sequence<K...>)
{
    return {&CountedChara<K>...};
}

template <size_t... K>
constexpr std::array<ITEMCOMMANDPROC, sizeof...(K)> ItemCounters(std::index_sequence<K...>)
{
    return {&CountedItem<K>...};
}

class cCountedTables {
public:
    cCountedTables()
    {
        const auto chara = CharaCounters(std::make_index_sequence<COMMAND_KIND_COUNT>());
        const auto item = ItemCounters(std::make_index_sequence<ITEM_COMMAND_COUNT>());
        for (size_t k = 0; k < chara.size(); k++) {
            s_aCharaSaved[k] = g_CommandTable[k];
            g_CommandTable[k] = chara[k];
            s_anCharaCalls[k] = 0;
        }
        for (size_t k = 0; k < item.size(); k++) {
            s_aItemSaved[k] = g_ItemCommandTable[k];
            g_ItemCommandTable[k] = item[k];
            s_anItemCalls[k] = 0;
        }
    }
    ~cCountedTables()
    {
        for (size_t k = 0; k < s_aCharaSaved.size(); k++) g_CommandTable[k] = s_aCharaSaved[k];
        for (size_t k = 0; k < s_aItemSaved.size(); k++) g_ItemCommandTable[k] = s_aItemSaved[k];
    }
    cCountedTables(const cCountedTables&) = delete;
    cCountedTables& operator=(const cCountedTables&) = delete;
};

// One table entry replaced by an executor that does nothing while it lives (a null entry of the
// character table does nothing; the item table has an executor in every entry).
int32_t NoItemCommand(cCharaBase*, cEdCommand&) { return 0; }

template <class PROC>
class cEmptied {
public:
    cEmptied(PROC& entry, PROC nothing) : m_entry(entry), m_saved(entry) { m_entry = nothing; }
    ~cEmptied() { m_entry = m_saved; }
    cEmptied(const cEmptied&) = delete;
    cEmptied& operator=(const cEmptied&) = delete;

private:
    PROC& m_entry;
    PROC m_saved;
};

// The item kinds that the stage's item runs.
const int32_t kItemKinds[] = {ITEM_CMD_CHANGE_FLOW, CMD_STATUS - ITEM_KIND_OFFSET};

TEST(CmdKinds, ThePlayRunsEveryKindAndEndsWithTheClear)
{
    cCountedTables counted;
    CMDKINDSPLAY play;
    std::string failure;
    ASSERT_TRUE(PlayCmdKinds(play, &failure)) << failure;
    for (int32_t k = 1; k < CHARA_CMD_KINDS; k++)
        EXPECT_GT(s_anCharaCalls[static_cast<size_t>(k)], 0) << "kind " << k << " " << CharaCmdKindTable[k].lpName;
    for (int32_t k : kItemKinds)
        EXPECT_GT(s_anItemCalls[static_cast<size_t>(k)], 0) << "item kind " << k << " " << ItemCmdKindTable[k].lpName;
    EXPECT_EQ(play.nEndState, STAGE_RESULT);
    // The game wait, the pausing message, effect and picture held the play in nested loops for
    // their times: the wait's and the message's 5/10 s, the effect's three frames of 2/10 s and the
    // picture's 3/10 s.
    EXPECT_EQ(play.nNestedFrames, 30 + 30 + 36 + 18);
    // Sound 1 of the database (entry 17 of the sound table, after the system sounds) and music 5
    // with its loop flag were requested.
    const std::string sound = " " + std::to_string(MAINREQUEST_PLAYSE) + " " + std::to_string(SYSTEM_SOUND_COUNT);
    const std::string music = " " + std::to_string(MAINREQUEST_BGM) + " " + std::to_string(BGM_REQUEST_DATABASE);
    EXPECT_NE(play.requests.find(sound + " 0 0\n"), std::string::npos) << play.requests;
    EXPECT_NE(play.requests.find(music + " 5 1\n"), std::string::npos) << play.requests;
}

// What a play shows of a kind: its state hashes, its requests and its nested frames (a play that
// did not end counts as different).
bool SamePlay(const CMDKINDSPLAY& a, const CMDKINDSPLAY& b)
{
    return a.hashes == b.hashes && a.requests == b.requests && a.nNestedFrames == b.nNestedFrames &&
           a.nEndState == b.nEndState;
}

TEST(CmdKinds, EachKindLeavesItsMarkOnThePlay)
{
    CMDKINDSPLAY whole;
    std::string failure;
    ASSERT_TRUE(PlayCmdKinds(whole, &failure)) << failure;
    // Kind 1 (ウエイト) has no executor: the command only takes its time.
    for (int32_t k = CMD_WAIT + 1; k < CHARA_CMD_KINDS; k++) {
        SCOPED_TRACE("kind " + std::to_string(k) + " " + CharaCmdKindTable[k].lpName);
        cEmptied<COMMANDPROC> emptied(g_CommandTable[k], nullptr);
        CMDKINDSPLAY without;
        const bool bEnded = PlayCmdKinds(without, &failure);
        EXPECT_FALSE(bEnded && SamePlay(whole, without));
    }
    for (int32_t k : kItemKinds) {
        SCOPED_TRACE("item kind " + std::to_string(k) + " " + ItemCmdKindTable[k].lpName);
        cEmptied<ITEMCOMMANDPROC> emptied(g_ItemCommandTable[k], NoItemCommand);
        CMDKINDSPLAY without;
        const bool bEnded = PlayCmdKinds(without, &failure);
        EXPECT_FALSE(bEnded && SamePlay(whole, without));
    }
}

}  // namespace
