// Player 1 picking up items in the logic steps: an item taken once is given and leaves the stage;
// one taken while touched is given again only after the player left it; one that cannot be taken,
// an inactive one and one beside the item area are not touched; "アイテムに当たった時" fires on
// every touch; a taker left without HP ends the pass at once. What giving an item shows: its icon
// rising above player 1 for 30 frames when the item asks for it.
#include "game/stage/item/give_item.h"
#include "game/stage/item/item.h"
#include "tests/game/stage/block_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum { TAKE_ONCE = 0, TAKE_TOUCH = 1, TAKE_NEVER = 2 };

class ItemPickUp : public BlockFixture {
protected:
    ItemPickUp()
    {
        cPlayer& p = MakePlayer(1000, 600);
        p.m_nHP = 10;
        // The player's item area: (1000, 600) .. (1029, 629).
        PutItemArea(1000, 600);
    }

    // Player 1's item area, 30 x 30 from (x, y).
    void PutItemArea(double x, double y)
    {
        DRECT& r = Player1().m_ItemHit.Rect;
        r.dLeft = x;
        r.dTop = y;
        r.dRight = x + 29;
        r.dBottom = y + 29;
    }

    // An active item of the scene's list with a picture, database sound nSound (table entry
    // 16 + nSound) and the pick-up kind, its 20 x 20 box at (x, y).
    cItem& AddItem(int32_t nId, int8_t nTake, double x, double y, int16_t nSound = 2)
    {
        cEdItem entry;
        entry.m_nGraphic = 5;
        entry.m_nSound = nSound;
        entry.m_nTakeMode = nTake;
        scene.m_lItems.push_back(cItem());
        cItem& item = scene.m_lItems.back();
        item.Setup(nId, entry, 0);
        item.m_nWidth = 20;
        item.m_nHeight = 20;
        MoveItem(item, x, y);
        item.m_bActive = 1;
        return item;
    }
    static void MoveItem(cItem& item, double x, double y)
    {
        item.m_dX = x;
        item.m_dY = y;
        item.ClampX(-1);  // the far edges only
        item.ClampY(-1);
    }

    std::vector<int32_t> ItemIds() const
    {
        std::vector<int32_t> v;
        for (const cItem& i : scene.m_lItems) v.push_back(i.m_nId);
        return v;
    }
    std::vector<int32_t> Touched() { return {Player1().m_lTouchedItems.begin(), Player1().m_lTouchedItems.end()}; }
    // "アイテムに当たった時" fired on player 1 so far.
    int32_t ItemHits()
    {
        const std::vector<int32_t> fired = FiredOn(Player1());
        return static_cast<int32_t>(std::count(fired.begin(), fired.end(), TRIGGER_ITEM_HIT));
    }
};

// An item taken once: touched, given (its sound), and gone from the list; the next pass finds
// nothing. An item beside it that the area does not reach stays.
TEST_F(ItemPickUp, AnItemTakenOnceIsGivenOnceAndRemoved)
{
    AddItem(1, TAKE_ONCE, 1010, 610);
    AddItem(2, TAKE_ONCE, 1040, 610, 3);
    EXPECT_EQ(scene.PickUpItems(Player1()), 0);
    EXPECT_EQ(ItemIds(), (std::vector<int32_t>{2}));
    EXPECT_EQ(FiredOn(Player1()), (std::vector<int32_t>{TRIGGER_ITEM_HIT}));
    EXPECT_EQ(SoundRequests(18), 1);
    EXPECT_EQ(s_requests.size(), 1u);
    EXPECT_TRUE(Touched().empty()) << "only items taken while touched are remembered";

    EXPECT_EQ(scene.PickUpItems(Player1()), 0);
    EXPECT_EQ(ItemHits(), 1);
    EXPECT_EQ(s_requests.size(), 1u);
    EXPECT_EQ(ItemIds(), (std::vector<int32_t>{2}));
}

// An item taken while touched stays on the stage: given on the first step the player touches it,
// not again while the player stays on it, and again after it left and came back. The trigger
// fires on every step of a touch.
TEST_F(ItemPickUp, AnItemTakenWhileTouchedIsGivenOnEachNewTouch)
{
    AddItem(7, TAKE_TOUCH, 1010, 610);
    struct STEP {
        double dAreaX;   // the item area's left edge this step
        int32_t nGiven;  // the item's sounds so far
        int32_t nHits;   // "アイテムに当たった時" so far
        std::vector<int32_t> touched;
    } steps[] = {
        {1000, 1, 1, {7}}, {1001, 1, 2, {7}}, {1000, 1, 3, {7}}, {1050, 1, 3, {}},
        {1051, 1, 3, {}},  {990, 2, 4, {7}},  {990, 2, 5, {7}},  {1030, 2, 5, {}}, {1029, 3, 6, {7}},
    };
    int32_t nStep = 0;
    for (const STEP& s : steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++nStep);
        PutItemArea(s.dAreaX, 600);
        EXPECT_EQ(scene.PickUpItems(Player1()), 0);
        EXPECT_EQ(SoundRequests(18), s.nGiven);
        EXPECT_EQ(ItemHits(), s.nHits);
        EXPECT_EQ(Touched(), s.touched);
        EXPECT_EQ(ItemIds(), (std::vector<int32_t>{7}));
    }
}

// Two items taken while touched are remembered apart: leaving one forgets that one only.
TEST_F(ItemPickUp, TouchesAreRememberedPerItem)
{
    cItem& a = AddItem(3, TAKE_TOUCH, 1000, 600, 2);
    AddItem(4, TAKE_TOUCH, 1010, 610, 3);
    EXPECT_EQ(scene.PickUpItems(Player1()), 0);
    EXPECT_EQ(Touched(), (std::vector<int32_t>{3, 4}));
    MoveItem(a, 2000, 600);
    EXPECT_EQ(scene.PickUpItems(Player1()), 0);
    EXPECT_EQ(Touched(), (std::vector<int32_t>{4}));
    MoveItem(a, 1000, 600);
    EXPECT_EQ(scene.PickUpItems(Player1()), 0);
    EXPECT_EQ(Touched(), (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(SoundRequests(18), 2);
    EXPECT_EQ(SoundRequests(19), 1);
}

// Which items the area touches: the edges count on both sides (a box sharing only its edge row or
// column with the area touches it), one dot away does not; inactive items and items that cannot
// be taken are never touched, neither fire the trigger nor are remembered.
TEST_F(ItemPickUp, WhichItemsAreTouched)
{
    // The area is (1000, 600) .. (1029, 629); the boxes are 20 x 20.
    struct CASE {
        const char* lpWhat;
        int8_t nTake;
        int32_t bActive;
        double x, y;
        bool bTouched;
    } cases[] = {
        {"inside", TAKE_ONCE, 1, 1005, 605, true},
        {"sharing the area's left column", TAKE_ONCE, 1, 981, 605, true},
        {"sharing the area's right column", TAKE_ONCE, 1, 1029, 605, true},
        {"sharing the area's top row", TAKE_TOUCH, 1, 1005, 581, true},
        {"sharing the area's bottom row", TAKE_TOUCH, 1, 1005, 629, true},
        {"sharing only a corner", TAKE_ONCE, 1, 1029, 629, true},
        {"one dot left", TAKE_ONCE, 1, 980, 605, false},
        {"one dot right", TAKE_ONCE, 1, 1030, 605, false},
        {"one dot above", TAKE_TOUCH, 1, 1005, 580, false},
        {"one dot below", TAKE_TOUCH, 1, 1005, 630, false},
        {"not active", TAKE_ONCE, 0, 1005, 605, false},
        {"not active, taken while touched", TAKE_TOUCH, 0, 1005, 605, false},
        {"cannot be taken", TAKE_NEVER, 1, 1005, 605, false},
        {"pick-up kind 3", 3, 1, 1005, 605, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lItems.clear();
        Player1().m_lTouchedItems.clear();
        s_fired.clear();
        s_requests.clear();
        AddItem(9, c.nTake, c.x, c.y).m_bActive = c.bActive;
        EXPECT_EQ(scene.PickUpItems(Player1()), 0);
        EXPECT_EQ(ItemHits(), c.bTouched ? 1 : 0);
        EXPECT_EQ(SoundRequests(18), c.bTouched ? 1 : 0);
        const bool bGone = c.bTouched && c.nTake == TAKE_ONCE;
        EXPECT_EQ(ItemIds().size(), bGone ? 0u : 1u);
        EXPECT_EQ(Touched().size(), c.bTouched && c.nTake == TAKE_TOUCH ? 1u : 0u);
    }
}

// A taker left without HP by an item's commands ends the pass at once with 2: the item taken once
// is gone all the same, the items after it are not touched in this pass; the next pass goes on
// with them.
TEST_F(ItemPickUp, ATakerWithoutHpEndsThePassAtOnce)
{
    AddItem(1, TAKE_ONCE, 1040, 610, 1);  // out of reach
    AddItem(2, TAKE_ONCE, 1010, 610, 2).m_Entry.m_CmdList.push_back(cEdCommand());
    AddItem(3, TAKE_TOUCH, 1000, 600, 3);
    AddItem(4, TAKE_ONCE, 1005, 605, 4);
    Player1().m_nHP = 0;
    EXPECT_EQ(scene.PickUpItems(Player1()), 2);
    EXPECT_EQ(ItemIds(), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(ItemHits(), 1);
    EXPECT_EQ(SoundRequests(18), 1);
    EXPECT_EQ(s_requests.size(), 1u);
    EXPECT_TRUE(Touched().empty());

    // The next item's commands run on a taker still at HP 0: 2 again, one item further on.
    EXPECT_EQ(scene.PickUpItems(Player1()), 2);
    EXPECT_EQ(SoundRequests(19), 1);
    EXPECT_EQ(Touched(), (std::vector<int32_t>{3}));
    EXPECT_EQ(ItemIds(), (std::vector<int32_t>{1, 3, 4}));
}

// An item that asks for it ("取得時、キャラの頭上にアイテムを表示") shows its picture as an icon above
// player 1 for 30 frames, whoever takes it; the icon holds while the game waits. Items that do not
// ask show nothing, and neither do items that are not given.
TEST_F(ItemPickUp, TheItemGetIconAbovePlayer1)
{
    Player1().m_nId = 5;
    struct CASE {
        const char* lpWhat;
        int8_t bShow;
        int32_t bActive;
        bool bByPlayer;  // taken by player 1 in the pick-up, else given to another character
        bool bShown;
    } cases[] = {
        {"picked up", 1, 1, true, true},
        {"given to another character", 1, 1, false, true},
        {"not asked for", 0, 1, true, false},
        {"not given (inactive)", 1, 0, false, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        scene.m_lItems.clear();
        scene.m_lMessages.clear();
        cItem& item = AddItem(2, TAKE_ONCE, 1010, 610);
        item.m_Entry.m_bShowOnTake = c.bShow;
        item.m_Entry.m_nGraphicKind = 1;  // a character sheet
        item.m_nGraphicCell = 37;
        item.m_Entry.m_nFrame = 4;
        item.m_bActive = c.bActive;
        if (c.bByPlayer) {
            EXPECT_EQ(scene.PickUpItems(Player1()), 0);
        } else {
            cChara other;
            other.m_nId = 9;
            other.m_nHP = 3;
            EXPECT_EQ(GiveItem(&item, &other), 0);
        }
        if (!c.bShown) {
            EXPECT_TRUE(scene.m_lMessages.empty());
            continue;
        }
        ASSERT_EQ(scene.m_lMessages.Count(), 1);
        const cMessage& m = scene.m_lMessages.front();
        EXPECT_EQ(m.m_nKind, 2) << "a graphic icon";
        EXPECT_EQ(m.m_nIconSource, 1);
        EXPECT_EQ(m.m_nIconCell, 37);
        EXPECT_EQ(m.m_nIconFrame, 4);
        EXPECT_EQ(m.m_nPositionMode, 4) << "above player 1";
        EXPECT_EQ(m.m_nObjectId, 5);
        EXPECT_EQ(m.m_nDisplayMode, 2) << "for a time";
        EXPECT_EQ(m.m_nFramesLeft, 30);
        EXPECT_EQ(m.m_bPauses, 0);
    }
}

}  // namespace
