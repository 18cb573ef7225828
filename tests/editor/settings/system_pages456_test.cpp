// Tabs "4", "5" and "6" of the system settings sheet as the stage editor opens it (command 40122)
// in the test's own process over a data\System.dat of the built-in settings: the System.ini keys
// as the built-in settings show them and bound by their kinds, tab 4's rules on screen, each check
// box storing only its own flag, typed texts and numbers stored (limits counted in characters,
// numbers held to their ranges), and an Apply without edits keeping the file's bytes.
#include "base/text_limit.h"
#include "editor/settings/system_text_rules.h"
#include "model/record/byte_stream.h"
#include "tests/editor/settings/system_sheet_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const int32_t kTab4 = 3, kTab5 = 4, kTab6 = 5;

// The first byte where two files differ, -1 for equal ones (the files are too long to print).
long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; i++)
        if (a[i] != b[i]) return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}

class SystemPages456Test : public cSystemSheetTest {
protected:
    // The built-in settings' reset keeps the unused default of each key (the text of a number key),
    // so the keys a test changed are made afresh for the tests after it.
    void TearDown() override
    {
        cSystemSheetTest::TearDown();
        g_EdSystem.m_IniKeyList.clear();
        g_EdSystem.SetDefaultSystem();
    }
    void Apply()
    {
        Press(PSBTN_APPLYNOW);
        ASSERT_NE(CurrentSystemSheet(), nullptr);
    }
    // The bytes a record saves.
    static std::string Bytes(cEdSystem& sys)
    {
        cMemorySink sink;
        EXPECT_TRUE(sys.SaveTo(sink));
        return sink.Bytes();
    }
};

TEST_F(SystemPages456Test, Tab6ShowsTheBuiltInKeysAndTheEditorNeverWritesSystemIni)
{
    ASSERT_EQ(GetFileAttributesA("System.ini"), INVALID_FILE_ATTRIBUTES);
    Open(kTab6);
    struct ROW {
        int nKey;
        const char* lpKey;
        int nDefault;
        const char* lpDefault;
    };
    const ROW kRows[] = {{1418, "Direct3D", 1423, "1"}, {1419, "WindowMode", 1426, "0"}, {1420, "Bpp", 1428, "0"},
                         {1421, "VSync", 1430, "2"},    {1422, "ShowFps", 1425, "1"},    {1432, "FreeStage", 1433, ""}};
    for (const ROW& row : kRows) {
        SCOPED_TRACE(row.lpKey);
        EXPECT_EQ(Text(row.nKey), row.lpKey);
        EXPECT_EQ(Text(row.nDefault), row.lpDefault);
        EXPECT_TRUE(Enabled(row.nKey));
        EXPECT_TRUE(Enabled(row.nDefault));
    }
    // A renamed key, a default typed beyond the range and a stage path: only data\System.dat.
    SetText(1422, "ShowFrames");
    SetText(1430, "100");
    SetText(1433, "data\\stg4\\free.tst");
    Apply();
    cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_IniKeyList[INI_SHOWFPS].m_strKey, "ShowFrames");
    EXPECT_EQ(saved.m_IniKeyList[INI_SHOWFPS].m_nDefault, 1);
    EXPECT_EQ(saved.m_IniKeyList[INI_VSYNC].m_nDefault, 99);
    EXPECT_EQ(saved.m_IniKeyList[INI_FREESTAGE].m_strDefault, "data\\stg4\\free.tst");
    EXPECT_EQ(saved.m_IniKeyList[INI_FREESTAGE].m_nKind, cEdSystemText2::KIND_TEXT);
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(GetFileAttributesA("System.ini"), INVALID_FILE_ATTRIBUTES);
}

// The defaults are bound by each key's kind as the sheet opens: a number key on a text row takes a
// number, a text key on a number row keeps the number untouched.
TEST_F(SystemPages456Test, Tab6BindsEachDefaultByItsKeysKind)
{
    g_EdSystem.m_IniKeyList[INI_WINDOWMODE].Set("WindowMode", "full");
    g_EdSystem.m_IniKeyList[INI_WINDOWMODE].m_nDefault = 7;
    g_EdSystem.m_IniKeyList[INI_FREESTAGE].Set("FreeStage", 12);
    Open(kTab6);
    EXPECT_EQ(Text(1426), "full");
    EXPECT_EQ(Text(1433), "12");
    SetText(1426, "window 2");
    SetText(1433, "100");
    Apply();
    const cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_IniKeyList[INI_WINDOWMODE].m_strDefault, "window 2");
    EXPECT_EQ(saved.m_IniKeyList[INI_WINDOWMODE].m_nDefault, 7);
    EXPECT_EQ(saved.m_IniKeyList[INI_FREESTAGE].m_nDefault, 99);
}

TEST_F(SystemPages456Test, Tab4StatusAndMenuRulesOnScreen)
{
    Open(kTab4);
    // The built-in settings: every item shown with its symbol, so the captions are greyed.
    for (int nId : {1362, 1363, 1323, 1365, 1369, 1391, 1372}) EXPECT_TRUE(Enabled(nId)) << nId;
    for (int nId : {1002, 1003, 1004, 1005, 1006}) EXPECT_FALSE(Enabled(nId)) << nId;

    Click(1361);  // the score item's "表示" cleared
    for (int nId : {1362, 1003, 1363, 1323}) EXPECT_FALSE(Enabled(nId)) << nId;
    EXPECT_TRUE(Enabled(1358));
    EXPECT_TRUE(Enabled(1359));
    Click(1361);  // set again with "シンボルを表示" set: the caption stays grey
    EXPECT_TRUE(Enabled(1362));
    EXPECT_TRUE(Enabled(1363));
    EXPECT_FALSE(Enabled(1003));
    Click(1362);
    EXPECT_TRUE(Enabled(1003));
    // HP hidden: its "数値を表示" stays enabled.
    Click(1364);
    EXPECT_FALSE(Enabled(1365));
    EXPECT_TRUE(Enabled(1369));

    // "リプレイ → " cleared greys its text; Apply stores flag 0 and keeps the text.
    EXPECT_TRUE(Enabled(1011));
    Click(1378);
    EXPECT_FALSE(Enabled(1011));
    EXPECT_TRUE(Enabled(1010));
    EXPECT_EQ(Text(1011), "リプレイ");
    EXPECT_TRUE(ApplyEnabled());
    Apply();
    const cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_TitleMenu[4].m_bEnable, 0);
    EXPECT_EQ(saved.m_TitleMenu[4].m_strText, "リプレイ");
    EXPECT_EQ(saved.m_TitleMenu[3].m_bEnable, 1);
    // Switching to another tab and back applies the rules again from the controls.
    Show(kTab5);
    Show(kTab4);
    EXPECT_FALSE(Enabled(1011));
    EXPECT_TRUE(Enabled(1003));
}

// The menu checks carry their entries' names with " → ", the picture check its two lines.
TEST_F(SystemPages456Test, Tab4ChecksShowTheirLabels)
{
    Open(kTab4);
    for (const SYSMENU& menu : SystemMenus)
        for (int32_t i = 0; i < menu.nRows; i++) EXPECT_EQ(Text(menu.lpRows[i].nCheckId), menu.lpRows[i].lpLabel);
    EXPECT_EQ(Text(IDC_SYSTEM_TITLE_PICTURE), "タイトル画面では画像を表示\r\n画像のパスは「bmp\\GameMode.bmp」");
    EXPECT_EQ(Text(1361), "表示");
    EXPECT_EQ(Text(1362), "シンボルを表示");
    EXPECT_EQ(Text(1369), "数値を表示");
}

// Each check box of tab 4, toggled alone and applied, changes exactly its own flag.
TEST_F(SystemPages456Test, Tab4EachCheckStoresOnlyItsOwnFlag)
{
    using FLIP = std::function<void(cEdSystem&)>;
    struct CHECK {
        int nId;
        FLIP fnFlip;
    };
    std::vector<CHECK> checks = {{1366, [](cEdSystem& s) { s.m_bTitlePicture ^= 1; }}};
    const int kShow[] = {1358, 1361, 1364, 1367, 1370};
    const int kSymbol[] = {1359, 1362, 1365, 1368, 1371};
    for (int i = 0; i < SYSTEM_STATUS_COUNT; i++) {
        checks.push_back({kShow[i], [i](cEdSystem& s) { s.m_StatusList[i].m_bShow ^= 1; }});
        checks.push_back({kSymbol[i], [i](cEdSystem& s) { s.m_StatusList[i].m_bSymbol ^= 1; }});
    }
    checks.push_back({1369, [](cEdSystem& s) { s.m_StatusList[2].m_bShowNumber ^= 1; }});
    checks.push_back({1391, [](cEdSystem& s) { s.m_StatusList[3].m_bShowNumber ^= 1; }});
    const int kTitle[] = {1374, 1375, 1376, 1377, 1378, 1379, 1383};
    const int kMap[] = {1380, 1381, 1382, 1390};
    const int kOption[] = {1384, 1385, 1386, 1387, 1388, 1389};
    for (int i = 0; i < 7; i++) checks.push_back({kTitle[i], [i](cEdSystem& s) { s.m_TitleMenu[i].m_bEnable ^= 1; }});
    for (int i = 0; i < 4; i++) checks.push_back({kMap[i], [i](cEdSystem& s) { s.m_MapMenu[i].m_bEnable ^= 1; }});
    for (int i = 0; i < 6; i++) checks.push_back({kOption[i], [i](cEdSystem& s) { s.m_OptionMenu[i].m_bEnable ^= 1; }});

    Open(kTab4);
    for (const CHECK& check : checks) {
        SCOPED_TRACE(check.nId);
        Click(check.nId);
        Apply();
        cEdSystem expected;
        expected.SetDefaultSystem();
        check.fnFlip(expected);
        EXPECT_EQ(FirstDifference(ReadFileBytes(SYSTEM_DATA_PATH), Bytes(expected)), -1);
        Click(check.nId);
    }
    Apply();
    EXPECT_EQ(FirstDifference(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore), -1);
}

// Typed captions, menu texts and digits are stored, the digits held to their ranges; a limit
// counts a double-byte character as one.
TEST_F(SystemPages456Test, Tab4StoresTypedTextsAndDigits)
{
    g_EdSystem.m_StatusList[1].m_bSymbol = 0;  // the score caption editable
    Open(kTab4);
    ASSERT_TRUE(Enabled(1003));
    SetText(1003, "ＳＣＯＲ");
    SetText(1016, "おしまい");
    SetText(1023, "たいとるへもどる");  // 8 characters, 16 bytes
    SetText(1363, "10");
    SetText(1372, "5");
    SetText(1360, "0");
    Apply();
    const cEdSystem saved = Saved();
    EXPECT_EQ(saved.m_StatusList[1].m_strLabel, "ＳＣＯＲ");
    EXPECT_EQ(saved.m_TitleMenu[6].m_strText, "おしまい");
    EXPECT_EQ(saved.m_MapMenu[3].m_strText, "たいとるへもどる");
    EXPECT_EQ(saved.m_StatusList[1].m_nDigits, 9);
    EXPECT_EQ(saved.m_StatusList[4].m_nDigits, 2);
    EXPECT_EQ(saved.m_StatusList[0].m_nDigits, 1);
    // Nothing else moved.
    EXPECT_EQ(saved.m_StatusList[4].m_strLabel, "人");
    EXPECT_EQ(saved.m_MapMenu[2].m_strText, "もどる");
}

// Each term edit stores its own term; a text longer than its limit keeps at most that many
// characters.
TEST_F(SystemPages456Test, Tab5EachEditStoresItsOwnTerm)
{
    Open(kTab5);
    for (int32_t i = 0; i < SYSTEM_TERM_COUNT; i++) EXPECT_EQ(Text(SystemTermRows[i].nEditId), g_EdSystem.m_TermList[i]);
    EXPECT_EQ(Text(1391), "保存先が不明です！一度は「セーブ」して下さい！");
    for (int32_t i = 0; i < SYSTEM_TERM_COUNT; i++)
        SetText(SystemTermRows[i].nEditId, ("term" + std::to_string(i)).c_str());
    Apply();
    cEdSystem saved = Saved();
    for (int32_t i = 0; i < SYSTEM_TERM_COUNT; i++) EXPECT_EQ(saved.m_TermList[i], "term" + std::to_string(i)) << i;

    SetText(1375, "ワールドワールドワ");  // 9 characters where 8 are allowed
    SetText(1376, "すてーじすてーじ");    // 8
    Apply();
    saved = Saved();
    EXPECT_LE(CountChars(saved.m_TermList[0].c_str()), 8);
    EXPECT_EQ(saved.m_TermList[0].rfind("ワールドワールド", 0), 0u) << saved.m_TermList[0];
    EXPECT_EQ(saved.m_TermList[1], "すてーじすてーじ");
}

// Tabs 4, 5 and 6 opened and applied without an edit: every built-in text is kept whole (several
// are longer in bytes than their limits in characters), so the file's bytes do not change.
TEST_F(SystemPages456Test, ApplyWithoutEditsKeepsTheFile)
{
    Open(kTab4);
    Show(kTab5);
    Show(kTab6);
    ASSERT_NE(m_lpSheet->m_alpPage[kTab4]->m_hWnd, nullptr);
    ASSERT_NE(m_lpSheet->m_alpPage[kTab5]->m_hWnd, nullptr);
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore);
}

// Cancel after edits on the three tabs leaves the record and the file as they were.
TEST_F(SystemPages456Test, CancelKeepsRecordAndFile)
{
    Open(kTab4);
    Click(1378);
    SetText(1007, "START");
    Show(kTab5);
    SetText(1380, "SCORE");
    Show(kTab6);
    SetText(1418, "D3D");
    Press(PSBTN_CANCEL);
    EXPECT_EQ(CurrentSystemSheet(), nullptr);
    EXPECT_EQ(ReadFileBytes(SYSTEM_DATA_PATH), m_strBefore);
    EXPECT_EQ(Bytes(g_EdSystem), m_strBefore);
}

}  // namespace
