// The sword type and effect pages of the database window as the stage editor opens it (command
// 40063), over lists of the test's own: the record rows and "データ数" limits, the nested position
// and frame lists with their dialogs driven from inside their modal loops, the file-name rule on
// the left-facing bitmap, what OK writes into SwordType.dat and Effect.dat, and a save of
// Effect.dat that fails.
#include "base/ui/wnd_list.h"
#include "editor/settings/database_wnd.h"
#include "editor/settings/db_effect_page.h"
#include "editor/settings/db_sword_page.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_value_dlg.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/database/database.h"
#include "model/palette/palette.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/settings/database_sheet_fixture.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/editor_window_fixture.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// The row text of the position list shows each of these values except bMirrorX, so the tests check
// the mirror flag in the dialog or in the saved file.
cEdSwordPos Pos(int32_t nDir, int32_t nX, int32_t nY, int32_t nW, int32_t nH, int32_t nTime, int32_t bMirrorX)
{
    cEdSwordPos pos;
    pos.m_nDirection = nDir;
    pos.m_nX = nX;
    pos.m_nY = nY;
    pos.m_nWidth = nW;
    pos.m_nHeight = nH;
    pos.m_nTime = nTime;
    pos.m_bMirrorX = bMirrorX;
    return pos;
}

// SendDlgItemMessageA returns after the button's click has been handled, so a step that clicks OK
// or cancel has ended its dialog's input by the time it returns.
void ClickIn(HWND hDlg, int nId) { SendDlgItemMessageA(hDlg, nId, BM_CLICK, 0, 0); }

// Runs the sheet over three sword types and five effects whose names, paths and sizes carry their
// index, so that a value taken from the wrong record shows up in the text compared.
class DbSwordEffectPagesTest : public cDatabaseSheetTest {
protected:
    // The lists are filled in memory and then saved, and the file bytes are read last: m_vBefore
    // therefore holds what the test itself put on disk.
    void SetUp() override
    {
        cDatabaseSheetTest::SetUp();
        g_EdDatabase.m_vSwordType.clear();
        for (int i = 0; i < 3; i++) {
            g_EdDatabase.m_vSwordType.push_back(cEdSwordType());
            // The reference is taken after push_back, because growing the list may move its
            // records; it is not used past the next push_back.
            cEdSwordType& type = g_EdDatabase.m_vSwordType[i];
            type.m_strName = "sw" + std::to_string(i);
            type.m_strPathL = "bmp\\sword\\L" + std::to_string(i) + ".bmp";
            type.m_strPathR = "bmp\\sword\\R" + std::to_string(i) + ".bmp";
        }
        // assign replaces the position a new sword type is constructed with. Types 1 and 2 keep
        // theirs, which the first test reads as "前(0,0) 横0 縦0 時間1". The two positions here differ
        // in the mirror flag, 1 and 0, so a lost flag can be noticed.
        g_EdDatabase.m_vSwordType[0].m_vPos.assign(1, Pos(SWORD_FRONT, 4, 2, 16, 16, 3, 1));
        g_EdDatabase.m_vSwordType[0].m_vPos.push_back(Pos(SWORD_UP, 0, -16, 24, 8, 5, 0));
        g_EdDatabase.m_vEffect.clear();
        for (int i = 0; i < 5; i++) {
            g_EdDatabase.m_vEffect.push_back(cEdEffect());
            cEdEffect& effect = g_EdDatabase.m_vEffect[i];
            effect.m_strName = "e" + std::to_string(i);
            effect.m_strPath = "bmp\\effect\\e" + std::to_string(i) + ".bmp";
            // Record 1 gets 41 by 21, the numbers the effect page must show first, since it hides
            // record 0.
            effect.m_nWidth = 40 + i;
            effect.m_nHeight = 20 + i;
            effect.m_bAllowGiant = 1;
            // The names set above equal the file names without extension, so the flag and the name
            // agree from the start.
            effect.m_bNameIsFile = 1;
            // Effect i gets the rows "i-2" and "i+1-3", cell before time: record 1 shows "1-2" and
            // "2-3", record 3 shows "3-2" and "4-3".
            effect.m_vFrame.push_back(EffectFrame(i, 2));
            effect.m_vFrame.push_back(EffectFrame(i + 1, 3));
        }
        ASSERT_EQ(g_EdDatabase.SaveAll(), 1);
        // One entry for each path, in the order of g_lpDatabasePath, so the DB_ constants that
        // index the paths index the bytes too.
        for (const char* lpPath : g_lpDatabasePath) m_vBefore.push_back(ReadFileBytes(lpPath));
    }
    // The database and the palette are globals that outlive a test; they go back to their defaults
    // after the base class has done its own teardown.
    void TearDown() override
    {
        cDatabaseSheetTest::TearDown();
        g_EdDatabase.SetDefault();
        g_EdCommonPalette.SetDefaultPalette();
    }

    // Stands in for the base's Open so that m_nSubList follows the page. A page reached without
    // this or Show would leave the nested-list helpers on the previous page's list.
    void Open(int32_t nTab)
    {
        cDatabaseSheetTest::Open(nTab);
        SetSubList(nTab);
    }
    void Show(int32_t nTab)
    {
        cDatabaseSheetTest::Show(nTab);
        SetSubList(nTab);
    }
    void SetSubList(int32_t nTab)
    {
        // Any page other than the sword types counts as the effect page, so the nested-list
        // helpers make sense on these two pages alone. The casts give both arms of the choice one
        // type.
        m_nSubList = nTab == DB_SWORD_TYPE ? static_cast<int>(IDC_SWORD_POS_LIST) : static_cast<int>(IDC_EFFECT_FRAME_LIST);
    }
    void SelectSubRows(std::initializer_list<int> rows) { SelectIn(m_nSubList, rows); }
    // The element rows of the nested list, without its append row.
    std::vector<std::string> SubRows() const
    {
        // The append row is the last one and is dropped. The check for an empty list matters
        // because pop_back on an empty vector is undefined.
        std::vector<std::string> v = RowsOf(m_nSubList);
        if (!v.empty()) v.pop_back();
        return v;
    }
    // Compares whole files byte by byte with the state after SetUp; nList is an index into
    // g_lpDatabasePath.
    bool Unchanged(int nList) const { return ReadFileBytes(g_lpDatabasePath[nList]) == m_vBefore[nList]; }
    // Loads into a database of its own, so the checks see what is in the files and not what
    // g_EdDatabase holds in memory.
    static cEdDatabase Saved()
    {
        cEdDatabase db;
        db.LoadAll();
        return db;
    }

    // 0 until Open or Show has run, so neither SubRows nor SelectSubRows is of use before that.
    uint16_t m_nSubList = 0;
    std::vector<std::string> m_vBefore;
};

TEST_F(DbSwordEffectPagesTest, SwordTypesShowRecordZeroFirstAndStopAtNinetyNine)
{
    Open(DB_SWORD_TYPE);
    std::vector<std::string> rows = Rows();
    // Three records and the append row.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 3),
              (std::vector<std::string>{"1 sw0", "2 sw1", "3 sw2"}));
    EXPECT_EQ(Text(1002), "sw0");
    EXPECT_EQ(Text(1208), "bmp\\sword\\L0.bmp");
    EXPECT_EQ(Text(1210), "bmp\\sword\\R0.bmp");
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"前(4,2) 横16 縦16 時間3", "上(0,-16) 横24 縦8 時間5"}));
    // Another record shows its own positions: the default one.
    SelectRows({2});
    EXPECT_EQ(Text(1002), "sw2");
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"前(0,0) 横0 縦0 時間1"}));

    // "データ数" takes at most 99; "新規" beyond them beeps.
    SetCount("150");
    // The 150 is cut to 99 records, and the append row makes 100.
    EXPECT_EQ(Rows().size(), 100u);
    // With 99 records the numbers take two digits, so the same record that read "1 sw0" now reads
    // "01 sw0".
    EXPECT_EQ(Rows()[0], "01 sw0");
    const int nBeeps = m_hooks.nBeeps;
    Click(1066);
    EXPECT_EQ(Rows().size(), 100u);
    EXPECT_GT(m_hooks.nBeeps, nBeeps);
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    ASSERT_EQ(db.m_vSwordType.Count(), 99);
    EXPECT_EQ(db.m_vSwordType[0].m_strName, "sw0");
    EXPECT_EQ(db.m_vSwordType[0].m_vPos.Count(), 2);
    // Records added by the count come with one default position, as constructed, and not with an
    // empty list.
    EXPECT_EQ(db.m_vSwordType[98].m_vPos.Count(), 1);
    EXPECT_EQ(db.m_vSwordType[98].m_vPos[0].m_nTime, 1);
}

// "挿入" and "編集" through the dialog: a cancelled insertion or edit leaves the positions as they
// were (the stored mirror flag 0 too); a confirmed edit reaches the record and the file.
TEST_F(DbSwordEffectPagesTest, SwordPositionsChangeOnlyThroughOk)
{
    Open(DB_SWORD_TYPE);
    const std::vector<std::string> before = SubRows();
    SelectSubRows({1});
    // Starts as true, the opposite of what is expected, so the check below also fails if the step
    // that reads the box does not run.
    bool bShownChecked = true;
    {
        // The driver has to exist before the click: the click starts the dialog's modal loop, and
        // the steps run inside it, in order, each with the dialog's handle. The braces end one
        // driver before the next is made.
        cModalDriver drv(OpenWnd<cSwordPosDlg>, {[](HWND h) { SetDlgItemTextA(h, IDC_SWORD_POS_X, "9"); },
                                    [](HWND h) { ClickIn(h, IDC_SWORD_POS_CANCEL); }});
        Click(1214);  // "挿入"
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
    }
    EXPECT_EQ(SubRows(), before);
    {
        cModalDriver drv(OpenWnd<cSwordPosDlg>, {[&](HWND h) {
                                        // Read before the cancel, while the dialog still exists.
                                        // The position being edited is the one stored with mirror
                                        // flag 0.
                                        bShownChecked = IsDlgButtonChecked(h, IDC_SWORD_POS_MIRROR_X) == BST_CHECKED;
                                        SetDlgItemTextA(h, IDC_SWORD_POS_Y, "-30");
                                    },
                                    [](HWND h) { ClickIn(h, IDC_SWORD_POS_CANCEL); }});
        Click(1212);  // "編集" of 上(0,-16)
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_FALSE(bShownChecked);
    EXPECT_EQ(SubRows(), before);

    // A confirmed insertion stands before the row that was current; that row stays current.
    {
        cModalDriver drv(OpenWnd<cSwordPosDlg>, {[](HWND h) {
                                        // Item 3 is 下. CB_SETCURSEL sends the parent no
                                        // CBN_SELCHANGE, so this step relies on the dialog taking
                                        // the choice from the box itself.
                                        SendDlgItemMessageA(h, IDC_SWORD_POS_DIRECTION, CB_SETCURSEL, 3, 0);
                                        SetDlgItemTextA(h, IDC_SWORD_POS_TIME, "7");
                                    },
                                    [](HWND h) { ClickIn(h, IDC_SWORD_POS_OK); }});
        Click(1214);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(SubRows(), (std::vector<std::string>{before[0], "下(0,0) 横0 縦0 時間7", before[1]}));
    {
        cModalDriver drv(OpenWnd<cSwordPosDlg>, {[](HWND h) { SetDlgItemTextA(h, IDC_SWORD_POS_WIDTH, "30"); },
                                    [](HWND h) { ClickIn(h, IDC_SWORD_POS_OK); }});
        // No row is selected again here. The insertion moved the current row from 1 to 2, and the
        // edit must land on 上(0,-16) at its new place.
        Click(1212);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(SubRows()[2], "上(0,-16) 横30 縦8 時間5");
    // Another record and back: the working copy kept the positions.
    SelectRows({1});
    // Going to record 1 and back makes the page fill the list from the working copy again, instead
    // of showing rows left over in the box.
    SelectRows({0});
    EXPECT_EQ(SubRows().size(), 3u);
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    ASSERT_EQ(db.m_vSwordType[0].m_vPos.Count(), 3);
    EXPECT_EQ(db.m_vSwordType[0].m_vPos[1].m_nDirection, SWORD_DOWN);
    // The insertion did not touch the mirror box, so this is the dialog's default of 1. The edited
    // position below must keep its stored 0, although its dialog was confirmed.
    EXPECT_EQ(db.m_vSwordType[0].m_vPos[1].m_bMirrorX, 1);
    EXPECT_EQ(db.m_vSwordType[0].m_vPos[2].m_nWidth, 30);
    EXPECT_EQ(db.m_vSwordType[0].m_vPos[2].m_bMirrorX, 0);
    // Record 1 was only looked at; the file and the list in memory must agree on it.
    EXPECT_EQ(db.m_vSwordType[1], g_EdDatabase.m_vSwordType[1]);
}

// Deleting both of two rows leaves one, and deleting that last one is refused with a beep. The
// same holds on both pages, so one table drives them in one open sheet.
TEST_F(DbSwordEffectPagesTest, DeletingPositionsOrFramesKeepsOne)
{
    struct CASE {
        int32_t nTab;
        uint16_t nDelete;
        int nRows;
    };
    const CASE kCases[] = {{DB_SWORD_TYPE, IDC_SWORD_POS_DELETE, 2}, {DB_EFFECT, IDC_EFFECT_FRAME_DELETE, 2}};
    Open(DB_SWORD_TYPE);
    for (const CASE& c : kCases) {
        Show(c.nTab);
        ASSERT_EQ(SubRows().size(), static_cast<size_t>(c.nRows));
        const std::string last = SubRows().back();
        SelectSubRows({0, 1});
        Click(c.nDelete);
        EXPECT_EQ(SubRows().size(), 1u) << c.nTab;
        // Counted after the first deletion, so a beep from that one cannot pass for the refusal of
        // the second.
        const int nBeeps = m_hooks.nBeeps;
        SelectSubRows({0});
        Click(c.nDelete);
        EXPECT_EQ(SubRows().size(), 1u) << c.nTab;
        EXPECT_GT(m_hooks.nBeeps, nBeeps) << c.nTab;
    }
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    EXPECT_EQ(db.m_vSwordType[0].m_vPos.Count(), 1);
    // Row 0 of the effect page is record 1, while row 0 of the sword page is record 0. Effect 2
    // was not selected and keeps its two frames.
    EXPECT_EQ(db.m_vEffect[1].m_vFrame.Count(), 1);
    EXPECT_EQ(db.m_vEffect[2].m_vFrame.Count(), 2);
}

// "ファイル名と同じ" on the sword type page follows the left-facing bitmap, typed or chosen with its
// "参照", never the right-facing one.
TEST_F(DbSwordEffectPagesTest, SwordNameFollowsTheLeftBitmapOnly)
{
    Open(DB_SWORD_TYPE);
    SelectRows({1});
    // Switches "ファイル名と同じ" on: the name changes at once from "sw1" to "L1", taken from
    // bmp\sword\L1.bmp, and its box is disabled.
    Click(14390);
    EXPECT_FALSE(Enabled(1002));
    EXPECT_EQ(Text(1002), "L1");
    struct CASE {
        int nButton;
        int nBox;
        const char* lpFile;
        const char* lpName;
    };
    // The order matters, as each row starts from the name the one before left: the right bitmap
    // leaves "L1", the left one makes it "Blade", and the right one again must not disturb that.
    const CASE kCases[] = {
        {1211, 1210, "bmp\\sword\\Right.bmp", "L1"},
        {1209, 1208, "bmp\\sword\\Blade.bmp", "Blade"},
        {1211, 1210, "bmp\\sword\\Other.bmp", "Blade"},
    };
    for (const CASE& c : kCases) {
        // A new recorder for each choice, so the count of one below means this click and not an
        // earlier one.
        cFileChoiceRecorder files;
        files.answers = {m_dir / c.lpFile};
        Click(c.nButton);
        ASSERT_EQ(files.asked.size(), 1u);
        EXPECT_EQ(files.asked[0].folder, "bmp\\sword\\");
        EXPECT_EQ(files.asked[0].title, "ビットマップの選択");
        EXPECT_EQ(files.asked[0].description, "BitmapFile ( *.bmp )");
        EXPECT_EQ(Text(c.nBox), c.lpFile);
        EXPECT_EQ(Text(1002), c.lpName) << c.lpFile;
    }
    // Typing goes the same way as choosing: the right box leaves the name alone, the left box
    // below changes it.
    SetText(1210, "bmp\\sword\\Typed.bmp");
    EXPECT_EQ(Text(1002), "Blade");
    SetText(1208, "bmp\\sword\\Edge.bmp");
    EXPECT_EQ(Text(1002), "Edge");
    // The record's row in the list takes the new name as well; row 1 is numbered 2 because this
    // page shows its records from record 0.
    EXPECT_EQ(Rows()[1], "2 Edge");
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    EXPECT_EQ(db.m_vSwordType[1].m_strName, "Edge");
    EXPECT_EQ(db.m_vSwordType[1].m_bNameIsFile, 1);
    EXPECT_EQ(db.m_vSwordType[1].m_strPathR, "bmp\\sword\\Typed.bmp");
}

TEST_F(DbSwordEffectPagesTest, EffectRowsAndCount)
{
    // The count typed leaves out the hidden record 0, so "2" saves three records and "6" saves
    // seven.
    struct CASE {
        const char* lpCount;
        int32_t nRecords;  // in Effect.dat, record 0 included
    };
    // One count below the four shown records and one above, to cover both dropping and adding.
    const CASE kCases[] = {{"2", 3}, {"6", 7}};
    for (const CASE& c : kCases) {
        Open(DB_EFFECT);
        std::vector<std::string> rows = Rows();
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
                  (std::vector<std::string>{"1 e1", "2 e2", "3 e3", "4 e4"}));
        // The name follows the file on these records: the box is disabled and shows it.
        EXPECT_EQ(Text(1002), "e1");
        EXPECT_FALSE(Enabled(1002));
        EXPECT_EQ(Text(11210), "41");
        EXPECT_EQ(Text(11211), "21");
        EXPECT_TRUE(Checked(1225));
        EXPECT_EQ(SubRows(), (std::vector<std::string>{"1-2", "2-3"}));
        SetCount(c.lpCount);
        Press(PSBTN_OK);
        ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
        const cEdDatabase db = Saved();
        ASSERT_EQ(db.m_vEffect.Count(), c.nRecords) << c.lpCount;
        // Checks the old records that are left: three of them after "2", all five after "6".
        for (int32_t i = 0; i < c.nRecords && i < 5; i++) EXPECT_EQ(db.m_vEffect[i].m_strName, "e" + std::to_string(i));
        for (int32_t i = 5; i < c.nRecords; i++) {
            // Runs for "6" alone, over records 5 and 6, which must equal a newly constructed
            // effect.
            EXPECT_EQ(db.m_vEffect[i], cEdEffect()) << i;
            EXPECT_EQ(db.m_vEffect[i].m_nWidth, 32);
        }
        // Puts back the five effects on disk and then in memory. Without both steps the second
        // case would open on three records and fail the row count above.
        WriteFileBytes(g_lpDatabasePath[DB_EFFECT], m_vBefore[DB_EFFECT]);
        g_EdDatabase.LoadAll();
    }
}

// With rows 1 and 3 selected and the caret on 3, an edit reaches record 3 alone; "クリア" resets
// both but keeps their frames.
TEST_F(DbSwordEffectPagesTest, EffectEditsReachTheCaretRecordAndClearKeepsFrames)
{
    Open(DB_EFFECT);
    // Rows 0 and 2 are records 1 and 3; the page shows the values of record 3, where the caret is.
    SelectRows({0, 2});
    EXPECT_EQ(Text(1002), "e3");
    Click(14390);  // the name is the author's again
    SetText(1002, "炎");
    SetText(11210, "64");
    // Row 0 is selected too but keeps its name, as the edits go to the caret's record.
    EXPECT_EQ(Rows()[0], "1 e1");
    EXPECT_EQ(Rows()[2], "3 炎");
    Click(1056);  // "クリア"
    EXPECT_EQ(Rows()[0], "1 ");
    EXPECT_EQ(Rows()[2], "3 ");
    EXPECT_EQ(Text(1002), "");
    EXPECT_EQ(Text(1003), "");
    // Cleared sizes return to the default of 32, not to 0.
    EXPECT_EQ(Text(11210), "32");
    EXPECT_EQ(Text(11211), "32");
    EXPECT_FALSE(Checked(1225));
    EXPECT_FALSE(Checked(14390));
    // Clearing also takes the file-name rule off, so the name can be typed again.
    EXPECT_TRUE(Enabled(1002));
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"3-2", "4-3"}));
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    for (int32_t i : {1, 3}) {
        const cEdEffect& e = db.m_vEffect[i];
        EXPECT_EQ(e.m_strName, "") << i;
        EXPECT_EQ(e.m_strPath, "") << i;
        EXPECT_EQ(e.m_bNameIsFile, 0) << i;
        EXPECT_EQ(e.m_bAllowGiant, 0) << i;
        EXPECT_EQ(e.m_nWidth, 32) << i;
        EXPECT_EQ(e.m_nHeight, 32) << i;
        // The frames are compared with the list in memory after OK; the rows above have already
        // shown those of record 3 unchanged.
        EXPECT_EQ(e.m_vFrame, g_EdDatabase.m_vEffect[i].m_vFrame) << i;
    }
    // The neighbours of the selected records keep their names.
    EXPECT_EQ(db.m_vEffect[2].m_strName, "e2");
    EXPECT_EQ(db.m_vEffect[4].m_strName, "e4");
}

// "新規" gives a 32 by 32 effect without frames; "挿入" cancelled adds nothing, confirmed adds "0-1".
TEST_F(DbSwordEffectPagesTest, NewEffectGetsItsFirstFrameByInsert)
{
    Open(DB_EFFECT);
    Click(1066);
    // Four old records, the new one and the append row.
    ASSERT_EQ(Rows().size(), 6u);
    EXPECT_EQ(Rows()[4], "5 ");
    EXPECT_EQ(Text(11210), "32");
    EXPECT_EQ(Text(11211), "32");
    EXPECT_FALSE(Checked(1225));
    // Uses RowsOf because SubRows drops the append row, and the point here is that this row is
    // there with nothing before it.
    EXPECT_EQ(RowsOf(IDC_EFFECT_FRAME_LIST).size(), 1u);  // the append row only
    {
        cModalDriver drv(OpenWnd<cEffectFrameDlg>, {[](HWND h) { SetDlgItemTextA(h, IDC_EFFECT_FRAME_CELL, "8"); },
                                    [](HWND h) { ClickIn(h, IDC_EFFECT_FRAME_CANCEL); }});
        Click(1227);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
    }
    EXPECT_EQ(RowsOf(IDC_EFFECT_FRAME_LIST).size(), 1u);
    {
        // Confirmed without typing, so the row "0-1" is made of the dialog's defaults, cell 0 and
        // time 1; the 8 typed before the cancel must not come back.
        cModalDriver drv(OpenWnd<cEffectFrameDlg>, {[](HWND h) { ClickIn(h, IDC_EFFECT_FRAME_OK); }});
        Click(1227);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"0-1"}));
    // Double click on the frame: edited in the dialog.
    SelectSubRows({0});
    {
        cModalDriver drv(OpenWnd<cEffectFrameDlg>, {[](HWND h) { SetDlgItemTextA(h, IDC_EFFECT_FRAME_TIME, "12"); },
                                    [](HWND h) { ClickIn(h, IDC_EFFECT_FRAME_OK); }});
        HWND hList = GetDlgItem(m_hPage, IDC_EFFECT_FRAME_LIST);
        // Sends the page the notification a list box gives on a double click, so no mouse input is
        // needed. The pump after it lets pending messages run before the result is checked.
        SendMessageA(m_hPage, WM_COMMAND, MAKEWPARAM(IDC_EFFECT_FRAME_LIST, LBN_DBLCLK),
                     reinterpret_cast<LPARAM>(hList));
        PumpLikeTheEditor(20);
        EXPECT_FALSE(drv.TimedOut());
    }
    EXPECT_EQ(SubRows(), (std::vector<std::string>{"0-12"}));
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    const cEdDatabase db = Saved();
    // The new effect is record 5, after the five that SetUp made.
    ASSERT_EQ(db.m_vEffect.Count(), 6);
    ASSERT_EQ(db.m_vEffect[5].m_vFrame.Count(), 1);
    EXPECT_EQ(db.m_vEffect[5].m_vFrame[0], EffectFrame(0, 12));
    EXPECT_EQ(db.m_vEffect[5].m_nWidth, 32);
}

// A save that cannot write Effect.dat names it, writes none of the ten files and keeps the sheet
// open with the edits, so that OK tries again and then writes them all.
TEST_F(DbSwordEffectPagesTest, FailedEffectSaveKeepsTheSheetOpen)
{
    // Edits two pages, one stored in the file that will fail and one in another file, so the
    // checks can tell whether the second was written or lost.
    Open(DB_EFFECT);
    SetText(11211, "48");
    Show(DB_SWORD_TYPE);
    SetText(1002, "剣");
    // Effect.dat held open without sharing: nothing may write or replace it.
    HANDLE hLock = CreateFileA(g_lpDatabasePath[DB_EFFECT], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Without the lock the save would succeed and the test would show nothing.
    ASSERT_NE(hLock, INVALID_HANDLE_VALUE);
    Press(PSBTN_OK);
    // Released before the checks: a failing ASSERT leaves the function at once and would keep the
    // handle open, and the byte comparison below has to open Effect.dat itself.
    CloseHandle(hLock);
    ASSERT_NE(CurrentDatabaseWnd(), nullptr);
    EXPECT_TRUE(IsWindowVisible(m_lpSheet->m_hSheetWnd));
    ASSERT_EQ(m_hooks.boxes.size(), 1u);
    EXPECT_NE(m_hooks.boxes[0].text.find("Effect.dat"), std::string::npos);
    for (int i = 0; i < DB_LIST_COUNT; i++) {
        if (i != DB_EFFECT) {
            // The message names the failed file alone, none of the other paths.
            EXPECT_EQ(m_hooks.boxes[0].text.find(g_lpDatabasePath[i]), std::string::npos) << i;
        }
    }
    // No file was written: the database on disk stays whole as it was.
    for (int i = 0; i < DB_LIST_COUNT; i++) EXPECT_TRUE(Unchanged(i)) << g_lpDatabasePath[i];
    // The sword page is still in front with the typed name in its box.
    EXPECT_EQ(Text(1002), "剣");

    // Nothing is typed again, so what this OK writes comes from the edits the sheet kept.
    Press(PSBTN_OK);
    EXPECT_EQ(CurrentDatabaseWnd(), nullptr);
    cEdDatabase db;
    ASSERT_EQ(LoadListFile(db.m_vEffect, g_lpDatabasePath[DB_EFFECT]), 1);
    // The height was typed with row 0 current, which is record 1 on the effect page.
    EXPECT_EQ(db.m_vEffect[1].m_nHeight, 48);
    ASSERT_EQ(LoadListFile(db.m_vSwordType, g_lpDatabasePath[DB_SWORD_TYPE]), 1);
    EXPECT_EQ(db.m_vSwordType[0].m_strName, "剣");
    // Still the one box from the first attempt: the second OK reported nothing.
    EXPECT_EQ(m_hooks.boxes.size(), 1u);
}

}  // namespace
