// The sword dialog on its template of editor.rc with the class the Editor registers: a new sword
// made through the flow page's picker (type row 0, the type's time in the disabled time edit, the
// row the list shows), the time a type gives on OK and that Cancel keeps, the faction's enable
// rule, the obtained item's palettes by open-from mode with the stored values OK keeps, and a
// sword stored without its shot record. Driven from a timer inside the modal loops (messages only).
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_picker_table.h"
#include "editor/commands/cmd_sword_dlg.h"
#include "editor/entries/flow_page.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <string>
#include <vector>

namespace {

cEdSwordType SwordType(const char* lpName, std::vector<int32_t> vTimes)
{
    cEdSwordType t;
    t.m_strName = lpName;
    t.m_vPos.clear();
    for (int32_t nTime : vTimes) {
        cEdSwordPos pos;
        pos.m_nTime = nTime;
        t.m_vPos.push_back(pos);
    }
    return t;
}

template <class V>
void NamedItems(V& vItems, std::vector<const char*> vNames)
{
    vItems.clear();
    for (const char* lpName : vNames) {
        cEdItem item;
        item.m_strName = lpName;
        vItems.push_back(item);
    }
}

// An existing sword with its shot record: type 1, common palette entry 2.
cEdCommand ExistingSword()
{
    cEdCommand c;
    c.m_nKind = CMD_SWORD;
    c.m_nTime = 12;
    c.NewShot();
    c.m_spShot->m_nMoveType = 1;
    c.m_spShot->m_nPower = 5;
    c.m_spShot->m_nDropPalette = DROP_COMMON;
    c.m_spShot->m_nDropItem = 2;
    return c;
}

class CmdSwordDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
        RegisterCmdKindClasses();
    }
    void SetUp() override
    {
        g_StageEditState.Reset();
        g_EdDatabase.m_vSwordType.clear();
        g_EdDatabase.m_vSwordType.push_back(SwordType("剣", {4, 6}));
        g_EdDatabase.m_vSwordType.push_back(SwordType("槍", {5, 7}));
        g_EdDatabase.m_vSwordType.push_back(SwordType("無", {0, 0}));
        g_EdDatabase.m_vSwordType.push_back(SwordType("長", {6000, 6000}));
        g_EdDatabase.m_vSound.clear();
        g_EdDatabase.m_vAnime.clear();
        g_EdDatabase.m_vEffect.clear();
        // Entry 0 of a palette is never listed.
        NamedItems(g_EdCommonPalette.m_vItem, {"", "コイン", "鍵", "薬"});
        NamedItems(g_EdStage.m_vPalItem, {"", "星", "旗"});
    }
    void TearDown() override
    {
        EXPECT_EQ(cCmdSwordDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cCmdSelectDlg::s_lpInstance, nullptr);
        cFlowPage::s_pTempFlows = nullptr;
        g_StageEditState.Reset();
        g_EdDatabase.m_vSwordType.clear();
        g_EdCommonPalette.m_vItem.clear();
        g_EdStage.m_vPalItem.clear();
    }

    INT_PTR RunDirect(cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        cCmdDlg* lpDlg = nullptr;
        cModalDriver drv(OpenWnd<cCmdSwordDlg>, std::move(vSteps));
        const INT_PTR nResult = OpenCmdDlg(lpDlg, IDD_CMD_SWORD, nullptr, data, &m_WndList, nullptr);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(drv.Left(), 0u);
        return nResult;
    }

    cWndList m_WndList;
};

// "挿入", "ソード" in the picker: type row 0 with its total 10 in the disabled time edit; choosing
// "槍" shows 12, OK stores it and the list reads the sword.
TEST_F(CmdSwordDlgTest, ANewSwordOpensOnTypeZeroWithItsTimeAndStoresTheChosenTypesTime)
{
    cEdFlowList flows;
    flows.push_back(cEdFlow());
    g_StageEditState.m_nLayer = 2;
    cFlowPage::s_pTempFlows = &flows;
    cFlowPage::s_nTempFlowOp = TEMPFLOW_ADD;
    cFlowPage::s_nTempFlowId = 0;
    std::string typeShown, timeShown, timeAfter, effectShown;
    std::vector<std::string> typeRows, cmdRows;
    bool bTimeEnabled = true, bFactionEnabled = true, bFactionAfter = false;
    cFlowPage page(&m_WndList);
    cModalDriver drv(
        [&page]() {
            if (HWND h = OpenWnd<cCmdSwordDlg>()) return h;
            if (HWND h = OpenWnd<cCmdSelectDlg>()) return h;
            return page.m_bInitialized && page.m_hWnd ? page.m_hWnd : HWND(nullptr);
        },
        {[](HWND h) { Post(h, IDC_FLOW_CMD_INSERT); }, [](HWND h) { Post(h, CmdPickerButtonId(CMD_SWORD)); },
         [&](HWND h) {
             EXPECT_EQ(h, OpenWnd<cCmdSwordDlg>());
             typeShown = ComboText(h, IDC_SWORD_TYPE);
             typeRows = ComboRows(h, IDC_SWORD_TYPE);
             timeShown = ItemText(h, IDC_CMD_TIME);
             bTimeEnabled = Enabled(h, IDC_CMD_TIME);
             bFactionEnabled = Enabled(h, IDC_SWORD_FACTION);
             Click(h, IDC_SWORD_USER_FACTION);
             bFactionAfter = Enabled(h, IDC_SWORD_FACTION);
             ChooseRow(h, IDC_SWORD_TYPE, 1);
             timeAfter = ItemText(h, IDC_CMD_TIME);
             Click(h, IDC_CMD_OK);
         },
         [&](HWND h) {
             cmdRows = ListRows(h, IDC_FLOW_CMD_LIST);
             Click(h, IDC_FLOW_OK);
         }});
    EXPECT_EQ(page.DoModal(0), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    EXPECT_EQ(typeShown, "00 剣");
    EXPECT_EQ(typeRows, (std::vector<std::string>{"00 剣", "01 槍", "02 無", "03 長"}));
    EXPECT_EQ(timeShown, "10");
    EXPECT_FALSE(bTimeEnabled);
    EXPECT_FALSE(bFactionEnabled) << "\"使用者と同じ\" starts checked";
    EXPECT_TRUE(bFactionAfter);
    EXPECT_EQ(timeAfter, "12");
    ASSERT_EQ(flows[0].m_CmdList.Count(), 1);
    const cEdCommand& c = flows[0].m_CmdList[0];
    ASSERT_TRUE(c.m_spShot);
    EXPECT_EQ(c.m_nTime, 12);
    EXPECT_EQ(c.m_spShot->m_nMoveType, 1);
    EXPECT_EQ(c.m_spShot->m_nPower, 10);
    EXPECT_EQ(c.m_spShot->m_bUserFaction, 0);
    ASSERT_FALSE(cmdRows.empty());
    EXPECT_EQ(cmdRows[0], "12 ◆ ソード ◆ 槍 威10");
}

// OK stores the chosen type's time brought into 1 to 9999; Cancel after choosing keeps the time and
// the type; a type whose positions changed gives its new total on the next OK.
TEST_F(CmdSwordDlgTest, OkTakesTheTypesTimeWithinItsRangeAndCancelKeepsIt)
{
    struct CASE {
        int nRow;
        bool bOk;
        int16_t nTime;
        int8_t nType;
    };
    for (const CASE& t : {CASE{2, true, 1, 2}, CASE{3, true, 9999, 3}, CASE{0, true, 10, 0}, CASE{3, false, 12, 1}}) {
        SCOPED_TRACE(t.nRow * 10 + t.bOk);
        cEdCommand c = ExistingSword();
        const INT_PTR nResult = RunDirect(c, false, {[&](HWND h) {
                                              ChooseRow(h, IDC_SWORD_TYPE, t.nRow);
                                              Click(h, t.bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
                                          }});
        EXPECT_EQ(nResult, t.bOk ? 1 : 0);
        EXPECT_EQ(c.m_nTime, t.nTime);
        EXPECT_EQ(c.m_spShot->m_nMoveType, t.nType);
    }
    cEdCommand c = ExistingSword();
    g_EdDatabase.m_vSwordType[1].m_vPos[0].m_nTime = 30;
    std::string shown;
    EXPECT_EQ(RunDirect(c, false, {[&](HWND h) {
                            shown = ItemText(h, IDC_CMD_TIME);
                            Click(h, IDC_CMD_OK);
                        }}),
              1);
    EXPECT_EQ(shown, "37");
    EXPECT_EQ(c.m_nTime, 37);
}

// The palettes offered by the open-from mode, the entries of the chosen palette, and what OK stores:
// "なし" disables the entry and keeps its number; a palette without a row (a stage palette entry
// where only the common palette is offered) keeps palette and number unless a palette is picked.
TEST_F(CmdSwordDlgTest, TheObtainedItemFollowsItsPaletteAndKeepsWhatNoRowShows)
{
    struct SEEN {
        std::vector<std::string> palettes, items;
        std::string palette, item;
        bool bItem = false;
    };
    auto Look = [](HWND h) {
        SEEN s;
        s.palettes = ComboRows(h, IDC_SWORD_DROP_PALETTE);
        s.items = ComboRows(h, IDC_SWORD_DROP_ITEM);
        s.palette = ComboText(h, IDC_SWORD_DROP_PALETTE);
        s.item = ComboText(h, IDC_SWORD_DROP_ITEM);
        s.bItem = Enabled(h, IDC_SWORD_DROP_ITEM);
        return s;
    };
    const std::vector<std::string> kAll = {"なし", "コモンパレット", "ステージパレット"};
    const std::vector<std::string> kCommonOnly = {"なし", "コモンパレット"};
    const std::vector<std::string> kCommonItems = {"001 コイン", "002 鍵", "003 薬"};
    const std::vector<std::string> kStageItems = {"001 星", "002 旗"};

    // Placed character (mode 0): "なし", then the stage palette's entries, OK.
    {
        cEdCommand c = ExistingSword();
        SEEN atOpen, onNone, onStage;
        EXPECT_EQ(RunDirect(c, false, {[&](HWND h) {
                                atOpen = Look(h);
                                ChooseRow(h, IDC_SWORD_DROP_PALETTE, 0);
                                onNone = Look(h);
                                ChooseRow(h, IDC_SWORD_DROP_PALETTE, 2);
                                onStage = Look(h);
                                ChooseRow(h, IDC_SWORD_DROP_PALETTE, 0);
                                Click(h, IDC_CMD_OK);
                            }}),
                  1);
        EXPECT_EQ(atOpen.palettes, kAll);
        EXPECT_EQ(atOpen.items, kCommonItems);
        EXPECT_EQ(atOpen.item, "002 鍵");
        EXPECT_TRUE(atOpen.bItem);
        EXPECT_FALSE(onNone.bItem);
        EXPECT_TRUE(onNone.items.empty());
        EXPECT_EQ(onStage.items, kStageItems);
        EXPECT_EQ(onStage.item, "002 旗") << "out of \"なし\" the stored number comes back";
        EXPECT_TRUE(onStage.bItem);
        EXPECT_EQ(c.m_spShot->m_nDropPalette, DROP_NONE);
        EXPECT_EQ(c.m_spShot->m_nDropItem, 2) << "\"なし\" keeps the stored number";
    }
    // Common palette window (mode 2): no stage palette row; a stored stage palette entry shows no
    // palette row, lists the stage's entries and is kept on OK; picking "コモンパレット" changes it.
    g_StageEditState.m_nOpenFrom = 2;
    for (bool bPick : {false, true}) {
        SCOPED_TRACE(bPick);
        cEdCommand c = ExistingSword();
        c.m_spShot->m_nDropPalette = DROP_STAGE;
        c.m_spShot->m_nDropItem = 2;
        SEEN atOpen;
        EXPECT_EQ(RunDirect(c, false, {[&](HWND h) {
                                atOpen = Look(h);
                                if (bPick) {
                                    ChooseRow(h, IDC_SWORD_DROP_PALETTE, 1);
                                    ChooseRow(h, IDC_SWORD_DROP_ITEM, 2);
                                }
                                Click(h, IDC_CMD_OK);
                            }}),
                  1);
        EXPECT_EQ(atOpen.palettes, kCommonOnly);
        EXPECT_EQ(atOpen.palette, "");
        EXPECT_EQ(atOpen.items, kStageItems);
        EXPECT_EQ(atOpen.item, "002 旗");
        EXPECT_EQ(c.m_spShot->m_nDropPalette, bPick ? DROP_COMMON : DROP_STAGE);
        EXPECT_EQ(c.m_spShot->m_nDropItem, bPick ? 3 : 2);
    }
}

// A sword stored without its shot record is edited on a record of the dialog's own: Cancel leaves
// the command without one, OK attaches it with the values shown.
TEST_F(CmdSwordDlgTest, ASwordWithoutItsRecordGetsOneOnlyOnOk)
{
    for (bool bOk : {false, true}) {
        SCOPED_TRACE(bOk);
        cEdCommand c;
        c.m_nKind = CMD_SWORD;
        c.m_nTime = 3;
        std::string typeShown;
        EXPECT_EQ(RunDirect(c, false, {[&](HWND h) {
                                typeShown = ComboText(h, IDC_SWORD_TYPE);
                                SetDlgItemTextA(h, IDC_SWORD_POWER, "42");
                                Click(h, bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
                            }}),
                  bOk ? 1 : 0);
        EXPECT_EQ(typeShown, "00 剣");
        EXPECT_EQ(static_cast<bool>(c.m_spShot), bOk);
        EXPECT_EQ(c.m_nTime, bOk ? 10 : 3);
        if (c.m_spShot) {
            EXPECT_EQ(c.m_spShot->m_nPower, 42);
        }
    }
}

}  // namespace
