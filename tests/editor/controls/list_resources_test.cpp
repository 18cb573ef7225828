// The record lists' keys and menus in the Editor's resources, read back entry by entry from the
// compiled script, and their agreement with the id sets the lists take by kind and style.
#include "editor/controls/list_keys.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One entry of a compiled accelerator table.
struct ACCELROW {
    uint16_t nFlags;  // FVIRTKEY, FCONTROL, FNOINVERT, ...; the end mark taken off
    uint16_t nKey;
    uint16_t nId;
    bool operator==(const ACCELROW& o) const { return nFlags == o.nFlags && nKey == o.nKey && nId == o.nId; }
};

std::ostream& operator<<(std::ostream& os, const ACCELROW& r)
{
    return os << "{flags " << r.nFlags << ", key " << r.nKey << ", id " << r.nId << "}";
}

// The table's entries in resource order; bEndMarked: only the last entry carries the end mark.
std::vector<ACCELROW> ReadAccelTable(uint16_t nId, bool& bEndMarked)
{
    std::vector<ACCELROW> rows;
    bEndMarked = false;
    HRSRC hRes = FindResourceA(nullptr, MAKEINTRESOURCEA(nId), MAKEINTRESOURCEA(9) /* accelerators */);
    if (!hRes) return rows;
    const uint8_t* p = static_cast<const uint8_t*>(LockResource(LoadResource(nullptr, hRes)));
    DWORD nSize = SizeofResource(nullptr, hRes);
    bool bEnded = false;
    for (DWORD i = 0; i + 8 <= nSize && !bEnded; i += 8) {
        uint16_t w[4];
        memcpy(w, p + i, sizeof w);
        bEnded = (w[0] & 0x80) != 0;
        rows.push_back(ACCELROW{static_cast<uint16_t>(w[0] & 0x7F), w[1], w[2]});
        bEndMarked = bEnded && i + 8 == nSize;
    }
    return rows;
}

const uint16_t kCtrlKey = FVIRTKEY | FCONTROL | FNOINVERT, kPlainKey = FVIRTKEY | FNOINVERT;

// The keys of tables 105 to 112, one row per key in resource order; 0 = no entry.
const struct {
    uint16_t nKey;
    uint16_t nFlags;
    uint16_t nIds[8];
} kAccelKeys[] = {
    {'C', kCtrlKey, {40001, 40012, 40022, 40001, 40022, 40012, 40091, 40091}},
    {'D', kCtrlKey, {40162, 0, 0, 0, 0, 0, 0, 0}},
    {'G', kCtrlKey, {40133, 40153, 40155, 40133, 0, 0, 40158, 0}},
    {'I', kCtrlKey, {40002, 40013, 40023, 40033, 40036, 40034, 40092, 40101}},
    {'N', kCtrlKey, {40003, 40014, 40024, 40003, 40024, 40014, 40093, 40093}},
    {'O', kCtrlKey, {40004, 40015, 40025, 40004, 40025, 40015, 40094, 40094}},
    {'S', kCtrlKey, {40005, 40016, 40026, 40005, 40026, 40016, 40095, 40095}},
    {'T', kCtrlKey, {40006, 40154, 40156, 40006, 0, 0, 40157, 0}},
    {'V', kCtrlKey, {40007, 40017, 40027, 40007, 40027, 40017, 40096, 40096}},
    {VK_DELETE, kPlainKey, {40008, 40018, 40028, 40032, 40037, 40035, 40097, 40102}},
    {VK_F5, kPlainKey, {40165, 0, 0, 0, 0, 0, 0, 0}},
    {VK_SPACE, kPlainKey, {40163, 0, 0, 0, 0, 0, 0, 0}},
    {'X', kCtrlKey, {40009, 40019, 40029, 40009, 40029, 40019, 40098, 40098}},
    {'Y', kCtrlKey, {40010, 40020, 40030, 40010, 40030, 40020, 40099, 40099}},
    {'Z', kCtrlKey, {40011, 40021, 40031, 40011, 40031, 40021, 40100, 40100}},
};

TEST(ListAccelResourceTest, TablesHoldExactlyTheirKeysInOrder)
{
    for (uint16_t nTable = 105; nTable <= 112; nTable++) {
        SCOPED_TRACE(testing::Message() << "table " << nTable);
        std::vector<ACCELROW> expect;
        for (const auto& k : kAccelKeys)
            if (uint16_t nId = k.nIds[nTable - 105]) expect.push_back(ACCELROW{k.nFlags, k.nKey, nId});
        bool bEndMarked;
        std::vector<ACCELROW> rows = ReadAccelTable(nTable, bEndMarked);
        EXPECT_EQ(rows, expect);
        EXPECT_TRUE(bEndMarked);
        // The table also loads the way the window framework loads it.
        HACCEL hAccel = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nTable));
        ASSERT_NE(hAccel, nullptr);
        EXPECT_EQ(CopyAcceleratorTableA(hAccel, nullptr, 0), static_cast<int>(expect.size()));
        DestroyAcceleratorTable(hAccel);
    }
}

// One item of a menu: a separator has id 0 and no text.
struct MENUROW {
    uint16_t nId;
    std::wstring text;
    bool operator==(const MENUROW& o) const { return nId == o.nId && text == o.text; }
};

std::ostream& operator<<(std::ostream& os, const MENUROW& r)
{
    std::string str;
    for (wchar_t c : r.text) str += c < 0x80 ? static_cast<char>(c) : '?';
    return os << "{" << r.nId << ", " << str << " (" << r.text.size() << ")}";
}

std::wstring MenuText(HMENU hMenu, UINT nPos)
{
    wchar_t buf[256] = {};
    GetMenuStringW(hMenu, nPos, buf, 256, MF_BYPOSITION);
    return buf;
}

// The items of the menu's single popup; strTitle gets the popup's title, nTopItems the number of
// top-level items.
std::vector<MENUROW> ReadListMenu(uint16_t nMenu, std::wstring& strTitle, int& nTopItems)
{
    std::vector<MENUROW> rows;
    HMENU hMenu = LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(nMenu));
    nTopItems = hMenu ? GetMenuItemCount(hMenu) : -1;
    if (!hMenu) return rows;
    strTitle = MenuText(hMenu, 0);
    if (HMENU hPopup = GetSubMenu(hMenu, 0)) {
        for (int i = 0; i < GetMenuItemCount(hPopup); i++) {
            UINT nState = GetMenuState(hPopup, static_cast<UINT>(i), MF_BYPOSITION);
            if (nState & MF_SEPARATOR)
                rows.push_back(MENUROW{0, L""});
            else
                rows.push_back(MENUROW{static_cast<uint16_t>(GetMenuItemID(hPopup, i)), MenuText(hPopup, static_cast<UINT>(i))});
        }
    }
    DestroyMenu(hMenu);
    return rows;
}

const wchar_t kCut[] = L"切り取り", kCopy[] = L"コピー", kPaste[] = L"貼り付け", kClear[] = L"データのクリア",
              kInsert[] = L"新規挿入", kDelete[] = L"削除";

TEST(ListMenuResourceTest, MenusHoldOnePopupWithExactlyTheirItems)
{
    const MENUROW sep = {0, L""};
    struct {
        uint16_t nMenu;
        std::vector<MENUROW> items;
    } cases[] = {
        {112, {{40038, kCut}, {40039, kCopy}, {40040, kPaste}, sep, {40041, kClear}}},
        {113, {{40103, kCut}, {40104, kCopy}, {40105, kPaste}, sep, {40113, kClear}}},
        {114, {{40108, kCut}, {40109, kCopy}, {40110, kPaste}, sep, {40114, kClear}}},
        {176, {{40115, kCut}, {40116, kCopy}, {40117, kPaste}, sep, {40118, kClear}}},
        {115, {{40038, kCut}, {40039, kCopy}, {40040, kPaste}, sep, {40042, kInsert}, sep, {40043, kDelete}}},
        {116, {{40103, kCut}, {40104, kCopy}, {40105, kPaste}, sep, {40106, kInsert}, sep, {40107, kDelete}}},
        {117, {{40108, kCut}, {40109, kCopy}, {40110, kPaste}, sep, {40111, kInsert}, sep, {40112, kDelete}}},
        {177, {{40115, kCut}, {40116, kCopy}, {40117, kPaste}, sep, {40119, kInsert}, sep, {40120, kDelete}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "menu " << c.nMenu);
        std::wstring strTitle;
        int nTopItems;
        std::vector<MENUROW> rows = ReadListMenu(c.nMenu, strTitle, nTopItems);
        EXPECT_EQ(nTopItems, 1);
        EXPECT_TRUE(strTitle == L"メニュー");
        EXPECT_EQ(rows, c.items);
    }
}

// Every id set names a table whose keys reach the set's slots, and a menu whose items carry the
// set's popup ids; a slot the set leaves 0 has no key and no item of its own.
TEST(ListIdSetResourceTest, TablesAndMenusCarryTheIdsOfTheirSets)
{
    for (int32_t nKind = LISTKIND_FIRST; nKind <= LISTKIND_LAST; nKind++) {
        for (int32_t nStyle : {LISTSTYLE_APPEND, LISTSTYLE_INSERT}) {
            SCOPED_TRACE(testing::Message() << "kind " << nKind << " style " << nStyle);
            const LISTIDSET* lpSet = FindListIdSet(nStyle, nKind);
            ASSERT_NE(lpSet, nullptr);
            bool bEndMarked;
            std::vector<ACCELROW> rows = ReadAccelTable(lpSet->nAccelTable, bEndMarked);
            for (int32_t nSlot = 0; nSlot < LISTSLOT_COUNT; nSlot++) {
                uint16_t nId = lpSet->accel.nId[nSlot];
                if (!nId) continue;
                LISTKEY key = ListSlotKey(nSlot);
                ACCELROW want = {key.bCtrl ? kCtrlKey : kPlainKey, static_cast<uint16_t>(key.nVirtKey), nId};
                EXPECT_EQ(std::count(rows.begin(), rows.end(), want), 1) << "slot " << nSlot;
            }
            std::wstring strTitle;
            int nTopItems;
            std::vector<MENUROW> items = ReadListMenu(lpSet->nPopupMenu, strTitle, nTopItems);
            std::vector<uint16_t> vMenuIds, vSetIds;
            for (const MENUROW& item : items)
                if (item.nId) vMenuIds.push_back(item.nId);
            for (uint16_t nId : lpSet->popup.nId)
                if (nId) vSetIds.push_back(nId);
            EXPECT_EQ(vMenuIds, vSetIds);
        }
    }
}

}  // namespace
