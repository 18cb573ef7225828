// The world event dialog on its template of editor.rc, run over events of the test's own in a
// project folder of its own and driven from a timer inside its modal loop (messages only): the
// enable rules of the event type and the variable row, what "OK" and "ｷｬﾝｾﾙ" leave in the event,
// the page rows, the start stage chosen with "参照", the rename of a common variable with "_" and
// the graphic rows of the event bitmap.
#include "editor/settings/world_event_dlg.h"
#include "editor/shell/chip_surfaces.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/input_string_dlg.h"
#include "model/database/gval_info.h"
#include "model/record/byte_stream.h"
#include "model/record/record_list.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/editor/shell/var_names.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<std::string>;

HWND EventDlg() { return OpenWnd<cWorldEventDlg>(); }
// The innermost dialog open.
HWND Innermost()
{
    if (HWND h = InputDlg()) return h;
    return EventDlg();
}

cEdWorldEventPage Page(int32_t nType, int32_t nWorldNo, const char* lpWorldName = "")
{
    cEdWorldEventPage p;
    p.m_nType = nType;
    p.m_nWorldNo = nWorldNo;
    p.m_strWorldName = lpWorldName;
    return p;
}

cEdWorldEvent Event(const char* lpName, std::initializer_list<cEdWorldEventPage> pages)
{
    cEdWorldEvent e;
    e.m_nX = 4;
    e.m_nY = 6;
    e.m_strName = lpName;
    e.m_PageList = cVector<cEdWorldEventPage>(pages);
    return e;
}

std::string Bytes(cEdWorldEvent& e)
{
    cMemorySink sink;
    e.Save(sink);
    return sink.Bytes();
}

void SelectPage(HWND h, int nRow)
{
    HWND hList = GetDlgItem(h, IDC_WEV_PAGES);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, static_cast<WPARAM>(nRow), FALSE);
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_WEV_PAGES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

const std::initializer_list<int> kWorldFields = {IDC_WEV_WORLD_NO, IDC_WEV_WORLD_NAME, IDC_WEV_STAGE,
                                                 IDC_WEV_PASS,     IDC_WEV_PLAY,       IDC_WEV_GAME_CLEAR};

class WorldEventDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        GetCurrentDirectoryA(MAX_PATH, m_szOldDir);
        ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
        ASSERT_TRUE(CreateDirectoryA("data", nullptr));
        m_vSavedVars = g_GValInfo;
        g_GValInfo.clear();
        for (int i = 0; i < 6; i++) {
            g_GValInfo.push_back(cEdGValInfo());
            g_GValInfo[i].m_strName = "var" + std::to_string(i);
        }
        // The event bitmap: two rows of graphics.
        ASSERT_TRUE(g_ChipSurface[CHIP_WORLD_EVENT].Create(64, 64, 24, 1));
    }
    void TearDown() override
    {
        EXPECT_EQ(cWorldEventDlg::s_lpInstance, nullptr);
        g_ChipSurface[CHIP_WORLD_EVENT].Release();
        g_GValInfo = m_vSavedVars;
        cWorldEventDlg::s_pfnBeforeWrite = nullptr;
        SetCurrentDirectoryA(m_szOldDir);
    }

    int32_t Run(cEdWorldEvent& e, std::vector<cModalDriver::STEP> vSteps)
    {
        return RunDriven(Innermost, std::move(vSteps), [&] { return RunWorldEventDlg(nullptr, e, &m_WndList); });
    }

    cTempDir m_Dir;
    char m_szOldDir[MAX_PATH] = "";
    cHookRecorder m_Hooks;
    cWndList m_WndList;
    cVector<cEdGValInfo> m_vSavedVars;
};

// "道" and "壁" set the world number to 0 and grey the world fields; "ワールド" enables them again,
// keeping the 0. "変数条件なし" greys the value and comparison, keeping what they hold.
TEST_F(WorldEventDlgTest, EventTypeAndVariableRowDecideWhatIsEnabled)
{
    for (int nType : {EVENT_ROAD, EVENT_WALL}) {
        SCOPED_TRACE(nType);
        cEdWorldEventPage p = Page(EVENT_WORLD, 5, "森");
        p.m_nVar = 2;
        p.m_nVarValue = 7;
        p.m_nVarCompare = 3;
        cEdWorldEvent e = Event("e", {p});
        std::vector<bool> atOpen, greyed, back, varOn, varOff;
        std::string greyedNo, backNo, value, compare;
        EXPECT_EQ(Run(e, {[&](HWND h) {
                      atOpen = EnabledOf(h, kWorldFields);
                      varOn = EnabledOf(h, {IDC_WEV_VALUE, IDC_WEV_COMPARE});
                      ChooseRow(h, IDC_WEV_TYPE, nType);
                      greyed = EnabledOf(h, kWorldFields);
                      greyedNo = ItemText(h, IDC_WEV_WORLD_NO);
                      ChooseRow(h, IDC_WEV_TYPE, EVENT_WORLD);
                      back = EnabledOf(h, kWorldFields);
                      backNo = ItemText(h, IDC_WEV_WORLD_NO);
                      ChooseRow(h, IDC_WEV_VAR, 0);
                      varOff = EnabledOf(h, {IDC_WEV_VALUE, IDC_WEV_COMPARE});
                      value = ItemText(h, IDC_WEV_VALUE);
                      compare = ComboText(h, IDC_WEV_COMPARE);
                      Click(h, IDC_WEV_OK);
                  }}),
                  1);
        EXPECT_EQ(atOpen, std::vector<bool>(6, true));
        EXPECT_EQ(varOn, (std::vector<bool>{true, true}));
        EXPECT_EQ(greyed, std::vector<bool>(6, false));
        EXPECT_EQ(greyedNo, "0");
        EXPECT_EQ(back, std::vector<bool>(6, true));
        EXPECT_EQ(backNo, "0");
        EXPECT_EQ(varOff, (std::vector<bool>{false, false}));
        EXPECT_EQ(value, "7");
        EXPECT_EQ(compare, "以下");
        ASSERT_EQ(e.m_PageList.Count(), 1);
        const cEdWorldEventPage& got = e.m_PageList[0];
        EXPECT_EQ(got.m_nType, EVENT_WORLD);
        EXPECT_EQ(got.m_nWorldNo, 0);
        EXPECT_EQ(got.m_nVar, 0);
        EXPECT_EQ(got.m_nVarValue, 7);
        EXPECT_EQ(got.m_nVarCompare, 3);
        EXPECT_EQ(got.m_strWorldName, "森");
    }
}

// Edits on two pages, a page inserted: "ｷｬﾝｾﾙ" (or the close box) leaves the event byte for byte
// as it was; "OK" stores every one of them, the world map editor's step taken first.
TEST_F(WorldEventDlgTest, CancelLeavesTheEventAsItWasAndOkStoresEveryPage)
{
    static int s_nBeforeWrite;
    cWorldEventDlg::s_pfnBeforeWrite = [] { s_nBeforeWrite++; };
    for (int nEnd : {int(IDC_WEV_CANCEL), 0, int(IDC_WEV_OK)}) {
        SCOPED_TRACE(nEnd);
        s_nBeforeWrite = 0;
        cEdWorldEvent e = Event("城", {Page(EVENT_WORLD, 1, "草原"), Page(EVENT_ROAD, 0)});
        const std::string before = Bytes(e);
        V rows, edited;
        EXPECT_EQ(Run(e, {[&](HWND h) {
                      rows = ListRows(h, IDC_WEV_PAGES);
                      Type(h, IDC_WEV_NAME, "塔");
                      Type(h, IDC_WEV_WORLD_NAME, "砂漠");
                      Type(h, IDC_WEV_WORLD_NO, "12");
                      SelectPage(h, 1);
                      ChooseRow(h, IDC_WEV_TYPE, EVENT_WALL);
                      Type(h, IDC_WEV_SCORE, "500");
                      SelectPage(h, 2);
                      Click(h, IDC_WEV_INSERT);
                      edited = ListRows(h, IDC_WEV_PAGES);
                      if (nEnd)
                          Click(h, nEnd);
                      else
                          SendMessageA(h, WM_CLOSE, 0, 0);
                  }}),
                  nEnd == IDC_WEV_OK ? 1 : 0);
        EXPECT_EQ(rows, (V{"ワールド番号 1", "ワールド番号 0", kAppendRow}));
        EXPECT_EQ(edited, (V{"ワールド番号 12", "ワールド番号 0", "ワールド番号 0", kAppendRow}));
        if (nEnd != IDC_WEV_OK) {
            EXPECT_EQ(Bytes(e), before);
            EXPECT_EQ(s_nBeforeWrite, 0);
            continue;
        }
        EXPECT_EQ(s_nBeforeWrite, 1);
        EXPECT_EQ(e.m_strName, "塔");
        EXPECT_EQ(e.m_nX, 4);
        EXPECT_EQ(e.m_nY, 6);
        ASSERT_EQ(e.m_PageList.Count(), 3);
        EXPECT_EQ(e.m_PageList[0].m_strWorldName, "砂漠");
        EXPECT_EQ(e.m_PageList[0].m_nWorldNo, 12);
        EXPECT_EQ(e.m_PageList[1].m_nType, EVENT_WALL);
        EXPECT_EQ(e.m_PageList[1].m_nNeedScore, 500);
        cEdWorldEventPage fresh;
        cMemorySink a, b;
        e.m_PageList[2].Save(a);
        fresh.Save(b);
        EXPECT_EQ(a.Bytes(), b.Bytes()) << "a default page";
    }
}

// "参照" asks in data\stg4 for stage files; a file of the project is stored from "data\" on, one
// outside it changes nothing but for a box over the dialog that says where the file must lie.
TEST_F(WorldEventDlgTest, BrowseStoresStageFilesOfTheProjectOnly)
{
    cTempDir outside;
    cFileChoiceRecorder files;
    files.answers = {m_Dir / "data\\stg4\\W1.stg4_420", outside / "X.stg4_420"};
    cEdWorldEvent e = Event("e", {Page(EVENT_WORLD, 1)});
    std::string first, second;
    HWND hDlg = nullptr;
    EXPECT_EQ(Run(e, {[&](HWND h) {
                  hDlg = h;
                  Click(h, IDC_WEV_BROWSE);
                  first = ItemText(h, IDC_WEV_STAGE);
                  Click(h, IDC_WEV_BROWSE);
                  second = ItemText(h, IDC_WEV_STAGE);
                  Click(h, IDC_WEV_OK);
              }}),
              1);
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(files.asked[0].folder, "data\\stg4");
    EXPECT_EQ(files.asked[0].title, "ステージファイルの選択");
    EXPECT_EQ(files.asked[0].description, "StageFile ( *.stg4_* )");
    EXPECT_EQ(files.asked[0].pattern, "*.stg4_*");
    EXPECT_EQ(first, "data\\stg4\\W1.stg4_420");
    EXPECT_EQ(second, first);
    EXPECT_EQ(e.m_PageList[0].m_strStage, "data\\stg4\\W1.stg4_420");
    ASSERT_EQ(m_Hooks.boxes.size(), 1u);
    EXPECT_EQ(m_Hooks.boxes[0].hOwner, static_cast<void*>(hDlg));
    EXPECT_EQ(m_Hooks.boxes[0].text.rfind("プロジェクトフォルダの外にあるファイルは指定できません！", 0), 0u);
    EXPECT_NE(m_Hooks.boxes[0].text.find("「data\\stg4」"), std::string::npos) << m_Hooks.boxes[0].text;
}

// "_" on "変数条件なし" only beeps; on variable 3 the name input opens on its name, and the new name
// shows in the combo and is in data\GValInfo.dat at once, staying after "ｷｬﾝｾﾙ".
TEST_F(WorldEventDlgTest, RenameBeepsOnRowZeroAndWritesTheNamesAtOnce)
{
    cEdWorldEvent e = Event("e", {Page(EVENT_WORLD, 1)});
    const std::string before = Bytes(e);
    std::string asked, shown;
    int nBeepsOnRowZero = -1;
    bool bInputOnRowZero = true;
    EXPECT_EQ(Run(e, {[&](HWND h) {
                          ChooseRow(h, IDC_WEV_VAR, 0);
                          Click(h, IDC_WEV_RENAME);
                          nBeepsOnRowZero = m_Hooks.nBeeps;
                          bInputOnRowZero = InputDlg() != nullptr;
                          ChooseRow(h, IDC_WEV_VAR, 3);
                          Post(h, IDC_WEV_RENAME);
                      },
                      [&](HWND h) {
                          ASSERT_EQ(h, InputDlg());
                          asked = ItemText(h, IDC_INPUT_EDIT);
                          SetDlgItemTextA(h, IDC_INPUT_EDIT, "鍵の数");
                          Post(h, IDC_INPUT_OK);
                      },
                      [&](HWND h) {
                          ASSERT_EQ(h, EventDlg());
                          shown = ComboText(h, IDC_WEV_VAR);
                          Click(h, IDC_WEV_CANCEL);
                      }}),
              0);
    EXPECT_EQ(nBeepsOnRowZero, 1);
    EXPECT_FALSE(bInputOnRowZero);
    EXPECT_EQ(asked, "var3");
    EXPECT_EQ(shown, "003 鍵の数");
    EXPECT_EQ(g_GValInfo[3].m_strName, "鍵の数");
    cVector<cEdGValInfo> saved;
    ASSERT_EQ(LoadListFile(saved, g_lpGValInfoPath), 1);
    ASSERT_EQ(saved.Count(), 6);
    EXPECT_EQ(saved[3].m_strName, "鍵の数");
    EXPECT_EQ(Bytes(e), before) << "the event itself unchanged";
    EXPECT_TRUE(m_Hooks.boxes.empty());
}

// The graphic rows follow the event bitmap's height (32 dots a row); the variable rows start with
// "変数条件なし".
TEST_F(WorldEventDlgTest, GraphicAndVariableRowsFollowTheProject)
{
    for (int nHeight : {64, 96}) {
        SCOPED_TRACE(nHeight);
        g_ChipSurface[CHIP_WORLD_EVENT].Release();
        ASSERT_TRUE(g_ChipSurface[CHIP_WORLD_EVENT].Create(64, nHeight, 24, 1));
        cEdWorldEventPage p = Page(EVENT_WORLD, 1);
        p.m_nGraphic = 1;
        cEdWorldEvent e = Event("e", {p});
        V graphics, vars;
        std::string graphic;
        EXPECT_EQ(Run(e, {[&](HWND h) {
                      graphics = ComboRows(h, IDC_WEV_GRAPHIC);
                      graphic = ComboText(h, IDC_WEV_GRAPHIC);
                      vars = ComboRows(h, IDC_WEV_VAR);
                      Click(h, IDC_WEV_CANCEL);
                  }}),
                  0);
        EXPECT_EQ(graphics, nHeight == 64 ? (V{"1", "2"}) : (V{"1", "2", "3"}));
        EXPECT_EQ(graphic, "2");
        EXPECT_EQ(vars, (V{"変数条件なし", "001 var1", "002 var2", "003 var3", "004 var4", "005 var5"}));
    }
}

}  // namespace
