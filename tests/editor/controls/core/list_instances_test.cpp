// Every element type that the Editor's record lists hold works in the list: rows, a new element
// with the type's defaults, copy and paste of a whole element, clear back to the defaults. And the
// four animations of an animation set, which no operation may add to or take from.
#include "editor/controls/list_ops.h"
#include "editor/controls/string_list.h"
#include "model/database/anime.h"
#include "model/database/chara_bitmap.h"
#include "model/database/effect.h"
#include "model/database/media.h"
#include "model/database/sword.h"
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/flow/flow.h"
#include "model/flow/key_cond.h"
#include "model/record/byte_stream.h"
#include "model/stage/stage_parts.h"
#include "model/worldmap/worldmap_event.h"
#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <class T>
std::string Bytes(const T& rec)
{
    cMemorySink sink;
    const_cast<T&>(rec).Save(sink);
    return sink.Bytes();
}

template <class T>
void IndexRow(std::string& strText, int32_t nIndex, const T&)
{
    strText = "#" + std::to_string(nIndex);
}

template <class T>
class ListInstanceTest : public ::testing::Test {};
using ElementTypes =
    ::testing::Types<cEdAnime, cEdAnimeSet, cEdAnimeFrame, cEdBgm, cEdBmp_CharaExc, cEdEffect, cEdEffectFrame,
                     cEdCharaEffect, cEdPicture, cEdScrEffect, cEdSound, cEdSwordType, cEdSwordPos, cEdCondition,
                     cEdFlow, cEdKeyCond, cEdCommand, cEdWorldEvent, cEdWorldEventPage, cEdStageBack>;
TYPED_TEST_SUITE(ListInstanceTest, ElementTypes);

TYPED_TEST(ListInstanceTest, ElementsMoveWhole)
{
    using T = TypeParam;
    cHookRecorder hooks;
    // A database-style list: element 0 reserved, the others shown; element 2 differs from the
    // defaults in every registered member.
    cVector<T> work;
    for (int i = 0; i < 3; i++) work.push_back(T());
    work[2].ClearData();
    const std::string def = Bytes(T()), cleared = Bytes(work[2]);
    T buffer;
    LISTDATA<T> data;
    data.Set(1, nullptr, &work, &buffer, 1, IndexRow<T>, 1, 1, 999, 1, 1, 0);
    cFakeBoxList<T> list;
    list.Open(data);
    EXPECT_EQ(list.m_Box.m_vRows.size(), 3u);  // two elements and the append row
    EXPECT_EQ(list.m_Box.m_vRows[0], "1 #1");
    EXPECT_EQ(Bytes(buffer), def);

    // Copy of the cleared element, pasted before the first: a whole copy.
    list.ResetSel(1, true);
    EXPECT_EQ(Bytes(buffer), cleared);
    ASSERT_EQ(list.Copy(), 1);
    list.ResetSel(0, true);
    ASSERT_EQ(list.Paste(), 1);
    ASSERT_EQ(work.Count(), 4);
    EXPECT_EQ(Bytes(work[1]), cleared);
    EXPECT_EQ(Bytes(work[3]), cleared);
    EXPECT_EQ(Bytes(buffer), cleared);
    // Clear: the type's defaults again.
    ASSERT_EQ(list.Clear(), 1);
    EXPECT_EQ(Bytes(work[1]), def);
    EXPECT_EQ(Bytes(buffer), def);
    // New: one more default element at the end; element 0 never touched.
    ASSERT_EQ(list.New(), 1);
    ASSERT_EQ(work.Count(), 5);
    EXPECT_EQ(Bytes(work[4]), def);
    EXPECT_EQ(Bytes(work[0]), def);
    EXPECT_EQ(hooks.nBeeps, 0);
}

// The animation set's four animations: a fixed count, no append row.
TEST(ListInstances, TheFourAnimationsOfASetStayFour)
{
    cHookRecorder hooks;
    cVector<cEdAnime> anims;
    for (int i = 0; i < 4; i++) anims.push_back(cEdAnime());
    cEdAnime buffer;
    LISTDATA<cEdAnime> data;
    data.Set(1160, nullptr, &anims, &buffer, 0, IndexRow<cEdAnime>, 0, 4, 4, 0, 0, 0);
    cFakeBoxList<cEdAnime> list;
    list.Open(data);
    ASSERT_EQ(list.m_Box.m_vRows.size(), 4u);
    list.SetCurSel(1, true);
    ASSERT_EQ(list.Copy(), 1);
    EXPECT_EQ(list.New(), 0);
    EXPECT_EQ(list.Insert(), 0);
    EXPECT_EQ(list.Delete(-1, false), 0);
    EXPECT_EQ(list.Paste(), 0);
    EXPECT_EQ(list.Cut(), 0);
    EXPECT_EQ(hooks.nBeeps, 5);
    EXPECT_EQ(anims.Count(), 4);
    EXPECT_EQ(list.m_Box.m_vRows.size(), 4u);
}

}  // namespace

namespace {

void NameRow(std::string& strText, int32_t, const std::string& name) { strText = name; }

// The file-name list: names added once or as they come, emptied, and the selection kept valid.
TEST(ListInstances, TheFileNameList)
{
    cHookRecorder hooks;
    cVector<std::string> names;
    std::string buffer;
    LISTDATA<std::string> data;
    data.Set(1328, nullptr, &names, &buffer, 0, NameRow, 0, 0, 1000, 0, 1, 0);
    cStringListOps<cFakeBoxList<std::string>> list;
    list.Open(data);
    list.AddItem("a.bmp", 1);
    list.AddItem("a.bmp", 1);
    list.AddItems({"b.bmp", "a.bmp", "c.bmp"}, 1);
    EXPECT_EQ(names, (cVector<std::string>{"a.bmp", "b.bmp", "c.bmp"}));
    EXPECT_EQ(list.m_Box.m_vRows.size(), 4u);  // and the append row
    list.AddItem("a.bmp", 0);
    EXPECT_EQ(names.Count(), 4);
    // Clear on a string: the empty string.
    list.ResetSel(1, true);
    EXPECT_EQ(buffer, "b.bmp");
    ASSERT_EQ(list.Clear(), 1);
    EXPECT_EQ(names[1], "");
    list.Reset();
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(list.m_Box.m_vRows.size(), 1u);
    EXPECT_EQ(hooks.nBeeps, 0);

    // The unique adds on their own: bytes compare exactly.
    cVector<std::string> v{"X.bmp"};
    EXPECT_EQ(AddUnique(v, "x.bmp"), 1);
    EXPECT_EQ(AddUnique(v, "X.bmp"), 0);
    EXPECT_EQ(AddUniqueAll(v, {"X.bmp", "x.bmp"}), 0);
    EXPECT_EQ(AddUniqueAll(v, {"X.bmp", "y.bmp"}), 1);
    EXPECT_EQ(v, (cVector<std::string>{"X.bmp", "x.bmp", "y.bmp"}));
}

}  // namespace
