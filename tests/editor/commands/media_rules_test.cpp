// The sound effect, music and code-execution commands without a window: the rows their choice
// boxes offer, when the music preview plays, the cut of a code text to the bytes the command
// stores, and the values a new command starts with.
#include "editor/commands/media_rules.h"

#include "base/text_limit.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class R>
cVector<R> Records(const std::vector<std::string>& names)
{
    cVector<R> v;
    for (const std::string& name : names) {
        R r;
        r.m_strName = name;
        v.push_back(r);
    }
    return v;
}

const std::string kA = "\x82\xa0";  // "あ" in Shift-JIS: a lead and a trail byte

std::string As(size_t n) { return std::string(n, 'a'); }

}  // namespace

// The sound box starts at entry 1 (no "none" row); the music box starts with the stop, also over a
// database without entries.
TEST(MediaRulesTest, TheChoiceBoxesListTheirEntries)
{
    struct CASE {
        std::vector<std::string> records;
        std::vector<std::string> sound, bgm;
    };
    const CASE cases[] = {
        {{"", "jump", "hit", "coin"},
         {"001 jump", "002 hit", "003 coin"},
         {"BGMの停止", "001 jump", "002 hit", "003 coin"}},
        {{"zero"}, {}, {"BGMの停止"}},
        {{}, {}, {"BGMの停止"}},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.records.size());
        std::vector<std::string> sound = {"stale"}, bgm = {"stale"};
        MakeSoundCmdNames(sound, Records<cEdSound>(t.records));
        MakeBgmCmdNames(bgm, Records<cEdBgm>(t.records));
        EXPECT_EQ(sound, t.sound);
        EXPECT_EQ(bgm, t.bgm);
    }
}

// "再生" plays only a value naming an entry: not the stop (0), nothing below it and nothing past the
// last entry.
TEST(MediaRulesTest, TheMusicPreviewPlaysOnlyAnEntry)
{
    struct CASE {
        int32_t nValue, nCount;
        bool bPlays;
    };
    const CASE cases[] = {
        {-1, 3, false}, {0, 3, false}, {1, 3, true}, {2, 3, true}, {3, 3, false},
        {1, 1, false},  {1, 0, false}, {1, 2, true}, {2147483647, 3, false},
    };
    for (const CASE& t : cases) EXPECT_EQ(MusicPreviewPlays(t.nValue, t.nCount), t.bPlays) << t.nValue << "/" << t.nCount;
}

// The stored code text: 100 bytes at most, never half a character and never a lead byte last
// without its partner when cut; what is 100 bytes or shorter stays as typed.
TEST(MediaRulesTest, TheCodeTextIsCutBetweenCharacters)
{
    struct CASE {
        const char* lpName;
        std::string text, expected;
    };
    const CASE cases[] = {
        {"empty", "", ""},
        {"100 bytes", As(100), As(100)},
        {"101 bytes", As(101), As(100)},
        {"a long text", As(300), As(100)},
        {"double-byte ends at 100", As(98) + kA, As(98) + kA},
        {"double-byte ends at 100, more after", As(98) + kA + "b", As(98) + kA},
        {"lead byte is the 100th", As(99) + kA, As(99)},
        {"lead byte is the 100th, more after", As(99) + kA + "bcd", As(99)},
        {"lone lead byte is the 100th", As(99) + "\x82 " + "c", As(99)},
        {"half-width kana is the 100th", As(99) + "\xb1" + "b", As(99) + "\xb1"},
        {"trail-like byte after a pair", As(97) + kA + "\x82\x40" + "x", As(97) + kA},
        {"only double-byte characters", [] { std::string s; for (int i = 0; i < 51; i++) s += kA; return s; }(),
         [] { std::string s; for (int i = 0; i < 50; i++) s += kA; return s; }()},
        {"uncut lone lead byte stays", As(99) + "\x82", As(99) + "\x82"},
    };
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpName);
        const std::string cut = CodeTextCut(t.text);
        EXPECT_EQ(cut, t.expected);
        EXPECT_EQ(CodeTextCut(cut), cut) << "a stored text is cut no further";
    }
}

// Every cut of mixed texts around the limit: a prefix of at most 100 bytes, as long as the
// characters allow (at most one character short), ending on a whole character.
TEST(MediaRulesTest, EveryCutKeepsWholeCharacters)
{
    for (size_t nPrefix = 90; nPrefix <= 101; nPrefix++)
        for (const std::string& tail : {kA + kA + kA + kA + kA + kA, std::string("\x82 \x82 \x82 \x82 \x82 \x82 ")}) {
            const std::string text = As(nPrefix) + tail;
            const std::string cut = CodeTextCut(text);
            SCOPED_TRACE(nPrefix);
            ASSERT_LE(cut.size(), static_cast<size_t>(CODE_TEXT_BYTES));
            EXPECT_GE(cut.size(), static_cast<size_t>(CODE_TEXT_BYTES) - 1);
            EXPECT_EQ(text.compare(0, cut.size(), cut), 0);
            EXPECT_EQ(SjisCharCount(cut) + SjisCharCount(text.substr(cut.size())), SjisCharCount(text))
                << "no character split";
            EXPECT_FALSE(IsSjisLead(static_cast<uint8_t>(cut.back()))) << "no lead byte left last";
        }
}

// A new command of each kind, for a character and for an item: time 0, parallel execution, entry 1
// for the sound and the music; every other field stays as it was.
TEST(MediaRulesTest, ANewCommandStartsWithItsKindsDefaults)
{
    struct CASE {
        int8_t nKind;
        void (*pfnDefaults)(cEdCommand&);
        std::vector<int32_t> params;
    };
    const CASE cases[] = {
        {CMD_SOUND, SetNewSoundCmdDefaults, {1}},
        {CMD_BGM, SetNewBgmCmdDefaults, {1, -9}},
        {CMD_CODE, SetNewCodeCmdDefaults, {}},
    };
    for (const CASE& t : cases)
        for (int8_t nOwner : {int8_t(CMD_OWNER_CHARA), int8_t(CMD_OWNER_ITEM)}) {
            SCOPED_TRACE(t.nKind * 10 + nOwner);
            cEdCommand c;
            c.m_nOwner = nOwner;
            c.m_nKind = nOwner == CMD_OWNER_ITEM ? int8_t(t.nKind - ITEM_KIND_OFFSET) : t.nKind;
            c.m_nTime = 55;
            c.m_nTimePerClone = 3;
            c.m_bParallel = 0;
            c.m_nSound = 2;
            c.m_bSoundOnScreenOnly = 0;
            c.m_nAnime = 4;
            c.m_strText = "old";
            c.m_ParamList.resize(c.KindParamCount(), -9);
            ASSERT_EQ(c.m_ParamList.Count(), static_cast<int32_t>(t.params.size()));
            t.pfnDefaults(c);
            EXPECT_EQ(c.m_nTime, 0);
            EXPECT_EQ(c.m_bParallel, 1);
            EXPECT_EQ(std::vector<int32_t>(c.m_ParamList.begin(), c.m_ParamList.end()), t.params);
            EXPECT_EQ(c.m_nTimePerClone, 3);
            EXPECT_EQ(c.m_nSound, 2);
            EXPECT_EQ(c.m_bSoundOnScreenOnly, 0);
            EXPECT_EQ(c.m_nAnime, 4);
            EXPECT_EQ(c.m_strText, "old");
        }
}
