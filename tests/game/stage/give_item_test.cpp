// Giving an item to a character: which items are given, what giving does (the item's sound, its
// commands' result), the entries that blocks and shots name, and the item made for the moment
// from such an entry.
#include "game/stage/item/give_item.h"
#include "game/stage/item/item.h"
#include "model/palette/palette.h"
#include "tests/game/stage/block_fixture.h"

#include <string>

namespace {

class GiveItems : public BlockFixture {
protected:
    GiveItems() : m_savedCommonItems(g_EdCommonPalette.m_vItem), m_savedStageItems(g_PlayStage.m_vPalItem)
    {
        Player1().m_nHP = 10;
    }
    ~GiveItems() override
    {
        g_EdCommonPalette.m_vItem = m_savedCommonItems;
        g_PlayStage.m_vPalItem = m_savedStageItems;
    }

    // An active item with a picture and database sound 2 (sound table entry 18).
    static cItem ActiveItem()
    {
        cItem item;
        item.m_nGraphicCell = 5;
        item.m_Entry.m_nGraphic = 5;
        item.m_Entry.m_nSound = 2;
        item.m_bActive = 1;
        return item;
    }

private:
    cEdItemList m_savedCommonItems;
    cEdItemList m_savedStageItems;
};

TEST_F(GiveItems, WhichItemsAreGiven)
{
    struct CASE {
        const char* lpName;
        void (*change)(cItem&);
        int32_t nSounds;
    } cases[] = {
        {"an active item with a picture", [](cItem&) {}, 1},
        {"taken while touched (pick-up kind 1)", [](cItem& i) { i.m_Entry.m_nTakeMode = 1; }, 1},
        {"without a picture", [](cItem& i) { i.m_nGraphicCell = 0; }, 0},
        {"one that cannot be taken (pick-up kind 2)", [](cItem& i) { i.m_Entry.m_nTakeMode = 2; }, 0},
        {"not active", [](cItem& i) { i.m_bActive = 0; }, 0},
        {"without a sound: given in silence", [](cItem& i) { i.m_Entry.m_nSound = 0; }, 0},
        {"not shown above the taker", [](cItem& i) { i.m_Entry.m_bShowOnTake = 0; }, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        s_requests.clear();
        cItem item = ActiveItem();
        c.change(item);
        EXPECT_EQ(GiveItem(&item, &Player1()), 0);
        EXPECT_EQ(SoundRequests(18), c.nSounds);
        EXPECT_EQ(static_cast<int32_t>(s_requests.size()), c.nSounds);
    }
    cItem item = ActiveItem();
    s_requests.clear();
    EXPECT_EQ(GiveItem(nullptr, &Player1()), 0);
    EXPECT_EQ(GiveItem(&item, nullptr), 0);
    EXPECT_TRUE(s_requests.empty());
}

// The result is that of the item's commands: 2 when the taker is left without HP.
TEST_F(GiveItems, TheResultOfTheCommands)
{
    cItem item = ActiveItem();
    item.m_Entry.m_CmdList.push_back(cEdCommand());
    cChara chara;
    chara.m_nHP = 3;
    EXPECT_EQ(GiveItem(&item, &chara), 0);
    chara.m_nHP = 0;
    EXPECT_EQ(GiveItem(&item, &chara), 2);
    EXPECT_EQ(SoundRequests(18), 2) << "the sound plays whatever the commands give";
}

TEST_F(GiveItems, TheEntryABlockOrAShotNames)
{
    g_EdCommonPalette.m_vItem.assign(3, cEdItem());
    g_PlayStage.m_vPalItem.assign(2, cEdItem());
    struct CASE {
        int32_t nSource;
        int32_t nIndex;
        const cEdItem* lpWant;
    } cases[] = {
        {1, 0, &g_EdCommonPalette.m_vItem[0]}, {1, 2, &g_EdCommonPalette.m_vItem[2]},
        {2, 1, &g_PlayStage.m_vPalItem[1]},    {1, 3, nullptr},
        {2, 2, nullptr},                       {2, -1, nullptr},
        {0, 1, nullptr},                       {3, 1, nullptr},
        {-1, 1, nullptr},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(FindPaletteItem(c.nSource, c.nIndex), c.lpWant) << "source " << c.nSource << ", index " << c.nIndex;
}

// An item made for the moment from a palette entry is given although a released item is set up
// inactive; its entry's commands run on the taker and the entry's sound plays.
TEST_F(GiveItems, AnItemMadeForTheMomentIsGiven)
{
    cEdItem entry;
    entry.m_nGraphic = 7;
    entry.m_nSound = 5;
    entry.m_nGiant = 0;

    cItem released;
    released.Setup(0, entry, 0);
    ASSERT_EQ(released.m_bActive, 0) << "a released item starts inactive";
    EXPECT_EQ(GiveItem(&released, &Player1()), 0);
    EXPECT_EQ(SoundRequests(21), 0);

    EXPECT_EQ(GiveTemporaryItem(entry, &Player1()), 0);
    EXPECT_EQ(SoundRequests(21), 1);
    Player1().m_nHP = 0;
    EXPECT_EQ(GiveTemporaryItem(entry, &Player1()), 2);

    // An entry that cannot be taken stays so.
    entry.m_nTakeMode = 2;
    s_requests.clear();
    Player1().m_nHP = 10;
    EXPECT_EQ(GiveTemporaryItem(entry, &Player1()), 0);
    EXPECT_TRUE(s_requests.empty());
}

}  // namespace
