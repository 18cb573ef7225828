// The sword type and special bitmap pages' rules without a window: the position list's rows and
// limits against the stand-in list box, the name following the left-facing bitmap only, and the
// special bitmap page's name and giant size rules.
#include "editor/settings/db_chara_sp_rules.h"
#include "editor/settings/db_sword_rules.h"

#include "tests/editor/controls/core/fake_list_box.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class cPosList : public cListOps<cEdSwordPos> {
public:
    cFakeListBox m_Box;
    intptr_t SendBox(uint32_t nMsg, uintptr_t wParam, intptr_t lParam) override
    {
        return m_Box.Send(nMsg, wParam, lParam);
    }
    void Open(const LISTDATA<cEdSwordPos>& data)
    {
        m_Box.m_bMulti = data.bMultiSel != 0;
        BindRows(data);
    }
};

cEdSwordPos Pos(int32_t nDirection, int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight, int32_t nTime)
{
    cEdSwordPos pos;
    pos.m_nDirection = nDirection;
    pos.m_nX = nX;
    pos.m_nY = nY;
    pos.m_nWidth = nWidth;
    pos.m_nHeight = nHeight;
    pos.m_nTime = nTime;
    return pos;
}

// The positions of a sword type as the page's list shows them, after the append row; a new sword
// type's one position reads as its default.
TEST(SwordPosList, RowsOfTheEditCopysPositions)
{
    cEdSwordType type;
    type.m_vPos.push_back(Pos(SWORD_UP, 0, -16, 24, 8, 5));
    type.m_vPos.push_back(Pos(SWORD_BACK, 12, 3, 64, 32, 10));
    cPosList list;
    LISTDATA<cEdSwordPos> data{};
    ASSERT_TRUE(SetSwordPosListData(data, &type.m_vPos));
    EXPECT_EQ(data.nId, IDC_SWORD_POS_LIST);
    EXPECT_EQ(data.lpSource, nullptr);
    EXPECT_EQ(data.lpBuffer, nullptr);
    list.Open(data);
    ASSERT_EQ(list.m_Box.m_vRows.size(), 4u);
    EXPECT_EQ(list.m_Box.m_vRows[0], "前(0,0) 横0 縦0 時間1");
    EXPECT_EQ(list.m_Box.m_vRows[1], "上(0,-16) 横24 縦8 時間5");
    EXPECT_EQ(list.m_Box.m_vRows[2], "後(12,3) 横64 縦32 時間10");
    EXPECT_EQ(list.m_Box.m_vRows[3].find_first_not_of('-'), std::string::npos) << "the append row";
}

// Up to 99 positions; deleting every one keeps one.
TEST(SwordPosList, OneToNinetyNinePositions)
{
    cHookRecorder hooks;
    cEdSwordType type;
    cPosList list;
    LISTDATA<cEdSwordPos> data{};
    ASSERT_TRUE(SetSwordPosListData(data, &type.m_vPos));
    list.Open(data);
    list.ResetSel(0, false);
    while (type.m_vPos.Count() < 99) ASSERT_EQ(list.Insert(), 1);
    EXPECT_EQ(list.Insert(), 0);
    EXPECT_EQ(type.m_vPos.Count(), 99);
    EXPECT_EQ(hooks.nBeeps, 1);
    list.ResetSel(0, false);
    for (int nRow = 1; nRow < 99; nRow++) list.SetCurSel(nRow, false);
    EXPECT_EQ(list.Delete(-1, false), 1);
    EXPECT_EQ(type.m_vPos.Count(), 1);
    EXPECT_EQ(list.Delete(-1, false), 0);
    EXPECT_EQ(hooks.nBeeps, 2);
}

// "ファイル名と同じ" names the sword type after its left-facing bitmap, whatever the right-facing one
// is; a path without an extension, or the flag clear, leaves the name.
TEST(SwordTypeNameRule, FollowsTheLeftBitmapOnly)
{
    struct {
        int32_t bFlag;
        const char* lpLeft;
        const char* lpRight;
        const char* lpWant;
        bool bEnabled;
    } cases[] = {
        {1, "bmp\\sword\\Blade.bmp", "bmp\\sword\\Other.bmp", "Blade", false},
        {1, "", "bmp\\sword\\Other.bmp", "old", false},
        {1, "bmp\\sword\\noext", "bmp\\sword\\Other.bmp", "old", false},
        {1, "Axe.bmp", "", "Axe", false},
        {1, "bmp\\sword\\two.dots.bmp", "", "two.dots", false},
        {0, "bmp\\sword\\Blade.bmp", "bmp\\sword\\Other.bmp", "old", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpLeft);
        cEdSwordType type;
        type.m_strName = "old";
        type.m_bNameIsFile = c.bFlag;
        type.m_strPathL = c.lpLeft;
        type.m_strPathR = c.lpRight;
        EXPECT_EQ(ApplySwordTypeNameRule(type), c.bEnabled);
        EXPECT_EQ(type.m_strName, c.lpWant);
        EXPECT_EQ(type.m_strPathR, c.lpRight);
    }
}

// The giant size rows are n x n for n = 2..10; a new record shows "×4".
TEST(CharaSpRules, GiantSizeRows)
{
    const std::vector<std::string> want = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"};
    std::vector<std::string> rows;
    for (int i = 0; g_lpGiantSizeName[i][0]; i++) rows.push_back(g_lpGiantSizeName[i]);
    EXPECT_EQ(rows, want);
    for (int32_t n = 2; n <= 10; n++) EXPECT_EQ(GiantSizeText(n), "×" + std::to_string(n * n)) << n;
    for (int32_t n : {1, 0, -1, 11, 100}) EXPECT_STREQ(GiantSizeText(n), "") << n;
    cEdBmp_CharaExc fresh;
    EXPECT_STREQ(GiantSizeText(fresh.m_nGiantSize), "×4");
}

// The size choice is enabled only for a giant character and keeps its value either way; the name
// follows the bitmap while "ファイル名と同じ" is set and its box is then disabled.
TEST(CharaSpRules, EnablesAndName)
{
    struct {
        int32_t bNameIsFile, bGiant, nSize;
        const char* lpPath;
        const char* lpWantName;
        bool bNameEnabled, bSizeEnabled;
    } cases[] = {
        {1, 0, 5, "bmp\\chara_sp\\Boss.bmp", "Boss", false, false},
        {1, 1, 10, "bmp\\chara_sp\\Boss.bmp", "Boss", false, true},
        {0, 1, 2, "bmp\\chara_sp\\Boss.bmp", "old", true, true},
        {0, 0, 7, "", "old", true, false},
        {1, 0, 3, "bmp\\chara_sp\\plain", "old", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bNameIsFile << c.bGiant << " " << c.lpPath);
        cEdBmp_CharaExc bmp;
        bmp.m_strName = "old";
        bmp.m_bNameIsFile = c.bNameIsFile;
        bmp.m_bGiant = c.bGiant;
        bmp.m_nGiantSize = c.nSize;
        bmp.m_strPath = c.lpPath;
        const CHARASPENABLES en = ApplyCharaSpRule(bmp);
        EXPECT_EQ(en.bNameEnabled, c.bNameEnabled);
        EXPECT_EQ(en.bGiantSizeEnabled, c.bSizeEnabled);
        EXPECT_EQ(bmp.m_strName, c.lpWantName);
        EXPECT_EQ(bmp.m_nGiantSize, c.nSize);
        EXPECT_EQ(bmp.m_strPath, c.lpPath);
    }
}

}  // namespace
