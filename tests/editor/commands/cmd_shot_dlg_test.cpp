// The shot and summon dialogs on the Editor's templates with the Editor's registered classes,
// opened through the opener table over commands of the test's own and driven from a timer inside
// their modal loops: the parameter labels and their reset, the pattern's check boxes, new-command
// defaults and the summary row, the preview and the graphic chooser, the palette lists (also from
// the common palette window), a command stored without its record, and the summons' rules.
#include "base/ui/wnd_list.h"
#include "editor/commands/cmd_kind_classes.h"
#include "editor/commands/cmd_picker.h"
#include "editor/commands/cmd_shot_dlg.h"
#include "editor/commands/cmd_text.h"
#include "editor/entries/graphic_chooser_dlg.h"
#include "editor/entries/graphic_chooser_rules.h"
#include "editor/shell/chip_surfaces.h"
#include "model/database/database.h"
#include "model/editor/stage_edit_state.h"
#include "model/flow/command_kinds.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

HWND ShotWnd()
{
    const cCmdShotBaseDlg* d = cCmdShotBaseDlg::s_lpOpen;
    return d && d->m_bInitialized ? d->m_hWnd : nullptr;
}
std::vector<std::string> Texts(HWND h, std::initializer_list<int> ids)
{
    std::vector<std::string> v;
    for (int nId : ids) v.push_back(ItemText(h, nId));
    return v;
}
std::vector<int> States(HWND h, std::initializer_list<int> ids)
{
    std::vector<int> v;
    for (int nId : ids) v.push_back(Enabled(h, nId) ? 1 : 0);
    return v;
}
using VS = std::vector<std::string>;
using VI = std::vector<int>;

template <class L>
void Name(L& list, std::initializer_list<const char*> names)
{
    list.clear();
    list.resize(names.size());
    int32_t i = 0;
    for (const char* lpName : names) list[i++].m_strName = lpName;
}

cEdCommand ShotCommand(int nKind, bool bWithShot)
{
    cEdCommand c;
    c.m_nKind = static_cast<int8_t>(nKind);
    c.m_nTime = 30;
    if (bWithShot) c.NewShot();
    return c;
}

class CmdShotDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        RegisterCmdKindClasses();
        Name(g_EdDatabase.m_vAnime, {"", "walk"});
        Name(g_EdDatabase.m_vSound, {"", "pon"});
        Name(g_EdDatabase.m_vEffect, {"", "爆風", "煙"});
        Name(g_EdCommonPalette.m_vBlock, {"", "壁"});
        Name(g_EdCommonPalette.m_vChara, {"", "敵"});
        Name(g_EdCommonPalette.m_vItem, {"", "薬", "剣"});
        Name(g_EdStage.m_vPalBlock, {"", "床", "岩", "氷"});
        Name(g_EdStage.m_vPalChara, {"", "村人", "鳥", "犬"});
        Name(g_EdStage.m_vPalItem, {"", "鍵", "扉", "金", "銀"});
        g_StageEditState.m_nOpenFrom = 0;
    }
    void TearDown() override
    {
        EXPECT_EQ(cCmdShotBaseDlg::s_lpOpen, nullptr);
        // A rule or binding of a control the template lacks would have closed the main window.
        EXPECT_TRUE(m_Hooks.closes.empty());
        g_StageEditState.m_nOpenFrom = 0;
        g_ChipSurface[CHIP_SHOT].Release();
    }

    // Runs the kind's dialog over the command; the dialog's result.
    INT_PTR Run(uint16_t nDlgId, cEdCommand& cmd, bool bNew, std::vector<cModalDriver::STEP> vSteps)
    {
        EDITDLGDATA data;
        data.m_lpElement = &cmd;
        data.m_bNew = bNew ? 1 : 0;
        data.m_bFlowCond = 0;
        cCmdDlg* lpHolder = nullptr;
        return RunDriven(ShotWnd, std::move(vSteps),
                         [&] { return OpenCmdDlg(lpHolder, nDlgId, nullptr, data, &m_WndList, nullptr); });
    }

    cHookRecorder m_Hooks;
    cWndList m_WndList;
};

const std::initializer_list<int> kPatternLabels = {1151, 1152, 1153};
const std::initializer_list<int> kPatternEdits = {1041, 1042, 1043};

// 落雷 stored 5, 3, 2 opens with its labels and values; 拡散 resets to 30, 0, 0 and empties the
// unused labels; 包囲 and 爆発 set and clear the aim check and disable it, and OK stores that.
TEST_F(CmdShotDlgTest, ThePatternSetsUpItsParametersAndChecks)
{
    struct CASE {
        int nLast;
        int bAim;
        VS values;
    };
    for (const CASE& t : {CASE{5, 1, {"6", "0", "0"}}, CASE{4, 0, {"0", "0", "0"}}}) {
        SCOPED_TRACE(t.nLast);
        cEdCommand cmd = ShotCommand(CMD_SHOT, true);
        cEdShot& shot = *cmd.m_spShot;
        shot.m_nPattern = 3;
        shot.m_nPatternParam[0] = 5;
        shot.m_nPatternParam[1] = 3;
        shot.m_nPatternParam[2] = 2;
        shot.m_bAimAtTarget = t.bAim ? 0 : 1;
        VS openLabels, openValues, spreadLabels, spreadValues, lastValues;
        VI spreadStates, shiftStates, aimStates;
        const INT_PTR nResult = Run(IDD_CMD_SHOT, cmd, false, {[&](HWND h) {
            openLabels = Texts(h, kPatternLabels);
            openValues = Texts(h, kPatternEdits);
            ChooseRow(h, IDC_SHOT_PATTERN, 2);
            spreadLabels = Texts(h, kPatternLabels);
            spreadValues = Texts(h, kPatternEdits);
            spreadStates = States(h, kPatternEdits);
            for (int nRow = 0; nRow < 6; nRow++) {
                ChooseRow(h, IDC_SHOT_PATTERN, nRow);
                shiftStates.push_back(Enabled(h, IDC_SHOT_SHIFT_BY_ANGLE));
                aimStates.push_back(Enabled(h, IDC_SHOT_AIM));
            }
            ChooseRow(h, IDC_SHOT_PATTERN, t.nLast);
            lastValues = Texts(h, kPatternEdits);
            Click(h, IDC_CMD_OK);
        }});
        EXPECT_EQ(nResult, 1);
        EXPECT_EQ(openLabels, (VS{"間隔(hbl)", "列の数", "列の間隔(hbl)"}));
        EXPECT_EQ(openValues, (VS{"5", "3", "2"}));
        EXPECT_EQ(spreadLabels, (VS{"角度", "", ""}));
        EXPECT_EQ(spreadValues, (VS{"30", "0", "0"}));
        EXPECT_EQ(spreadStates, (VI{1, 0, 0}));
        EXPECT_EQ(shiftStates, (VI{1, 0, 1, 0, 0, 0}));
        EXPECT_EQ(aimStates, (VI{1, 1, 1, 0, 0, 0}));
        EXPECT_EQ(lastValues, t.values);
        EXPECT_EQ(shot.m_nPattern, t.nLast);
        EXPECT_EQ(shot.m_bAimAtTarget, t.bAim);
        EXPECT_EQ(shot.m_nPatternParam[0], std::stoi(t.values[0]));
    }
}

// The movement type: ウェーブ shows its three labels with 4, 4, 0; Cancel keeps the record.
TEST_F(CmdShotDlgTest, TheMovementTypeSetsUpItsParameters)
{
    cEdCommand cmd = ShotCommand(CMD_SHOT, true);
    cmd.m_spShot->m_nMoveType = 4;
    cmd.m_spShot->m_nMoveParam[1] = 500;
    const cEdShot before = *cmd.m_spShot;
    VS openValues, labels, values;
    const INT_PTR nResult = Run(IDD_CMD_SHOT, cmd, false, {[&](HWND h) {
        openValues = Texts(h, {1044, 1058, 1060});
        ChooseRow(h, IDC_SHOT_MOVE_TYPE, 8);
        labels = Texts(h, {1154, 1155, 1156});
        values = Texts(h, {1044, 1058, 1060});
        Click(h, IDC_CMD_CANCEL);
    }});
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(openValues, (VS{"0", "500", "0"}));
    EXPECT_EQ(labels, (VS{"波の最大(hbl)", "波の速度", "開始角度"}));
    EXPECT_EQ(values, (VS{"4", "4", "0"}));
    EXPECT_TRUE(*cmd.m_spShot == before);
}

// A new shot opens with its defaults; three shots and OK give the summary row.
TEST_F(CmdShotDlgTest, ANewShotOpensWithItsDefaultsAndReadsAsItsRow)
{
    cEdCommand cmd = ShotCommand(CMD_SHOT, false);
    VS texts, combos;
    bool bPassBlocks = false;
    const INT_PTR nResult = Run(IDD_CMD_SHOT, cmd, true, {[&](HWND h) {
        bPassBlocks = Checked(h, IDC_SHOT_PASS_BLOCKS);
        texts = Texts(h, {IDC_SHOT_SPEED, IDC_SHOT_POWER, IDC_SHOT_Z, IDC_SHOT_GRAPHIC, IDC_CMD_TIME});
        combos = {ComboText(h, IDC_SHOT_EFFECT), ComboText(h, IDC_CMD_ANIME), ComboText(h, IDC_CMD_SOUND)};
        SetDlgItemTextA(h, IDC_SHOT_COUNT, "3");
        Click(h, IDC_CMD_OK);
    }});
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(bPassBlocks);
    EXPECT_EQ(texts, (VS{"20", "1", "3", "1", "1"}));
    EXPECT_EQ(combos, (VS{"01 爆風", "01 walk", "01 pon"}));
    std::string row;
    CmdTextShot(row, cmd);
    EXPECT_EQ(row, "1 ◆ ショット ◆ 直進A 数3(0) 前 速20 威1 直進");
}

// The preview is the shot sheet's 16 x 16 cell of the typed graphic; 120 and more read as 119, whose
// cell is the sheet's last.
TEST_F(CmdShotDlgTest, ThePreviewCopiesTheGraphicsCellOfTheShotSheet)
{
    cGdiSurface& sheet = g_ChipSurface[CHIP_SHOT];
    ASSERT_TRUE(sheet.Create(128, 480, 24, 0));
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 128; x++) SetPixel(sheet.m_hDC, x, y, RGB(x * 2, y / 2, (x / 16) * 30 + (y / 16) % 30));
    struct CASE {
        const char* lpTyped;
        int x, y;
        const char* lpShown;
    };
    // A number past the last cell stays as typed; the preview shows the cell OK would store.
    const CASE cases[] = {{"31", 32, 16, "31"}, {"119", 96, 464, "119"}, {"120", 96, 464, "120"}, {"1", 0, 16, "1"}};
    for (const CASE& t : cases) {
        SCOPED_TRACE(t.lpTyped);
        cEdCommand cmd = ShotCommand(CMD_SHOT, true);
        int nDiffer = -1;
        std::string shown;
        Run(IDD_CMD_SHOT, cmd, false, {[&](HWND h) {
            SetDlgItemTextA(h, IDC_SHOT_GRAPHIC, t.lpTyped);
            shown = ItemText(h, IDC_SHOT_GRAPHIC);
            auto* lpPic = FindCtrlOrNull(cCmdShotDlg::s_lpInstance->m_vBitmap, IDC_SHOT_PREVIEW);
            if (!lpPic) return;
            const cGdiSurface& pic = lpPic->m_Ctrl.m_gsDraw;
            nDiffer = 0;
            for (int y = 0; y < 16; y++)
                for (int x = 0; x < 16; x++)
                    nDiffer += GetPixel(pic.m_hDC, x, y) != GetPixel(sheet.m_hDC, t.x + x, t.y + y);
            Click(h, IDC_CMD_CANCEL);
        }});
        EXPECT_EQ(shown, t.lpShown);
        EXPECT_EQ(nDiffer, 0);
    }
}

// "一覧" opens the chooser on the shot sheet; a click on cell 40 writes 40 into the graphic edit.
TEST_F(CmdShotDlgTest, TheListButtonChoosesFromTheShotSheet)
{
    cEdCommand cmd = ShotCommand(CMD_SHOT, true);
    cmd.m_spShot->m_nGraphic = 7;
    int nSheet = -1;
    std::string shown;
    const INT_PTR nResult = Run(IDD_CMD_SHOT, cmd, false,
                                {[&](HWND h) { Post(h, IDC_SHOT_CHOOSE); },
                                 [&](HWND) {
                                     cGraphicDlg* lpChooser = cGraphicDlg::s_lpInstance;
                                     if (!lpChooser || !lpChooser->m_hWnd) return;
                                     nSheet = lpChooser->Sheet();
                                     int32_t x = 0, y = 0;
                                     GraphicCellCorner(40, x, y);
                                     SendMessageA(lpChooser->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x + 5, y + 5));
                                 },
                                 [&](HWND h) {
                                     shown = ItemText(h, IDC_SHOT_GRAPHIC);
                                     Click(h, IDC_CMD_OK);
                                 }});
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(nSheet, GRAPHIC_SHEET_SHOT);
    EXPECT_EQ(shown, "40");
    EXPECT_EQ(cmd.m_spShot->m_nGraphic, 40);
}

// "なし" disables the item list and OK keeps the stored number; "ステージパレット" lists the stage
// palette's items.
TEST_F(CmdShotDlgTest, TheObtainedItemFollowsItsPalette)
{
    cEdCommand cmd = ShotCommand(CMD_SHOT, true);
    cmd.m_spShot->m_nDropPalette = DROP_COMMON;
    cmd.m_spShot->m_nDropItem = 2;
    VS paletteRows, commonRows, stageRows;
    std::string commonItem, stageItem;
    int bNoneEnabled = -1;
    Run(IDD_CMD_SHOT, cmd, false, {[&](HWND h) {
        paletteRows = ComboRows(h, IDC_SHOT_DROP_PALETTE);
        commonRows = ComboRows(h, IDC_SHOT_DROP_ITEM);
        commonItem = ComboText(h, IDC_SHOT_DROP_ITEM);
        ChooseRow(h, IDC_SHOT_DROP_PALETTE, DROP_STAGE);
        stageRows = ComboRows(h, IDC_SHOT_DROP_ITEM);
        stageItem = ComboText(h, IDC_SHOT_DROP_ITEM);
        ChooseRow(h, IDC_SHOT_DROP_PALETTE, DROP_NONE);
        bNoneEnabled = Enabled(h, IDC_SHOT_DROP_ITEM);
        Click(h, IDC_CMD_OK);
    }});
    EXPECT_EQ(paletteRows, (VS{"なし", "コモンパレット", "ステージパレット"}));
    EXPECT_EQ(commonRows, (VS{"001 薬", "002 剣"}));
    EXPECT_EQ(commonItem, "002 剣");
    EXPECT_EQ(stageRows, (VS{"001 鍵", "002 扉", "003 金", "004 銀"}));
    EXPECT_EQ(stageItem, "002 扉");
    EXPECT_EQ(bNoneEnabled, 0);
    EXPECT_EQ(cmd.m_spShot->m_nDropPalette, DROP_NONE);
    EXPECT_EQ(cmd.m_spShot->m_nDropItem, 2);
}

// From the common palette window the list has no "ステージパレット"; a command that names the stage
// palette keeps its palette and item unless the author picks a row, and its item list is the stage
// palette's. Picking "コモンパレット" refills the list, where the item keeps its number.
TEST_F(CmdShotDlgTest, FromTheCommonPaletteWindowAStagePaletteValueIsKept)
{
    g_StageEditState.m_nOpenFrom = 2;
    struct CASE {
        int nPick;  // -1: none
        int nStoredItem;
        const char *lpStageItem, *lpAfterPick;
        int nPalette;
    };
    for (const CASE& t : {CASE{-1, 3, "003 金", "003 金", DROP_STAGE}, CASE{DROP_COMMON, 2, "002 扉", "002 剣", DROP_COMMON}}) {
        SCOPED_TRACE(t.nPick);
        cEdCommand cmd = ShotCommand(CMD_SHOT, true);
        cmd.m_spShot->m_nDropPalette = DROP_STAGE;
        cmd.m_spShot->m_nDropItem = static_cast<int16_t>(t.nStoredItem);
        VS paletteRows, itemRows;
        std::string palette, item, afterPick;
        Run(IDD_CMD_SHOT, cmd, false, {[&](HWND h) {
            paletteRows = ComboRows(h, IDC_SHOT_DROP_PALETTE);
            palette = ComboText(h, IDC_SHOT_DROP_PALETTE);
            itemRows = ComboRows(h, IDC_SHOT_DROP_ITEM);
            item = ComboText(h, IDC_SHOT_DROP_ITEM);
            if (t.nPick >= 0) ChooseRow(h, IDC_SHOT_DROP_PALETTE, t.nPick);
            afterPick = ComboText(h, IDC_SHOT_DROP_ITEM);
            Click(h, IDC_CMD_OK);
        }});
        EXPECT_EQ(paletteRows, (VS{"なし", "コモンパレット"}));
        EXPECT_EQ(palette, "");
        EXPECT_EQ(itemRows, (VS{"001 鍵", "002 扉", "003 金", "004 銀"}));
        EXPECT_EQ(item, t.lpStageItem);
        EXPECT_EQ(afterPick, t.lpAfterPick);
        EXPECT_EQ(cmd.m_spShot->m_nDropPalette, t.nPalette);
        EXPECT_EQ(cmd.m_spShot->m_nDropItem, t.nStoredItem);
    }
}

// A command stored without its shot record is edited in a record of the dialog's own: Cancel
// leaves it without one, OK gives it the record with the values typed.
TEST_F(CmdShotDlgTest, ACommandWithoutItsRecordGetsOneOnlyOnOk)
{
    struct KIND {
        int nKind;
        uint16_t nDlgId;
    };
    for (const KIND& k : {KIND{CMD_SHOT, IDD_CMD_SHOT}, KIND{CMD_SUMMON_BLOCK, IDD_CMD_SUMMON_BLOCK},
                          KIND{CMD_SUMMON_CHARA, IDD_CMD_SUMMON_CHARA}, KIND{CMD_SUMMON_ITEM, IDD_CMD_SUMMON_ITEM}}) {
        SCOPED_TRACE(k.nKind);
        for (bool bOk : {false, true}) {
            cEdCommand cmd = ShotCommand(k.nKind, false);
            const INT_PTR nResult = Run(k.nDlgId, cmd, false, {[&](HWND h) {
                SetDlgItemTextA(h, IDC_SHOT_COUNT, "4");
                SetDlgItemTextA(h, IDC_SHOT_SHIFT_X, "-12");
                Click(h, bOk ? IDC_CMD_OK : IDC_CMD_CANCEL);
            }});
            EXPECT_EQ(nResult, bOk ? 1 : 0);
            ASSERT_EQ(bool(cmd.m_spShot), bOk);
            if (!bOk) continue;
            EXPECT_EQ(cmd.m_spShot->m_nCount, 4);
            EXPECT_EQ(cmd.m_spShot->m_nShiftX, -12);
            EXPECT_EQ(cmd.m_nTime, 30);
        }
    }
}

// A new character summon: lifetime 100 switched on, "獲得スコアを0にする"; the faction number takes
// 0 to 8 and is enabled only with "番号で指定"; the pattern parameters work as the shot's.
TEST_F(CmdShotDlgTest, TheCharacterSummon)
{
    cEdCommand cmd = ShotCommand(CMD_SUMMON_CHARA, false);
    bool bLifetime = false, bZeroScore = false;
    std::string lifetime, faction;
    VI factionStates;
    VS spreadValues;
    const INT_PTR nResult = Run(IDD_CMD_SUMMON_CHARA, cmd, true, {[&](HWND h) {
        bLifetime = Checked(h, IDC_SUMMON_LIFETIME_ON);
        bZeroScore = Checked(h, IDC_SUMMON_ZERO_SCORE);
        lifetime = ItemText(h, IDC_SUMMON_LIFETIME);
        for (int nRow = 0; nRow < 3; nRow++) {
            ChooseRow(h, IDC_SUMMON_FACTION_SOURCE, nRow);
            factionStates.push_back(Enabled(h, IDC_SHOT_FACTION));
        }
        EnterText(h, IDC_SHOT_FACTION, "9");
        faction = ItemText(h, IDC_SHOT_FACTION);
        ChooseRow(h, IDC_SHOT_PATTERN, 2);
        spreadValues = Texts(h, kPatternEdits);
        Click(h, IDC_CMD_OK);
    }});
    EXPECT_EQ(nResult, 1);
    EXPECT_TRUE(bLifetime);
    EXPECT_TRUE(bZeroScore);
    EXPECT_EQ(lifetime, "100");
    EXPECT_EQ(factionStates, (VI{0, 0, 1}));
    EXPECT_EQ(faction, "8");
    EXPECT_EQ(spreadValues, (VS{"30", "0", "0"}));
    const cEdShot& s = *cmd.m_spShot;
    EXPECT_EQ((VI{s.m_nFaction, s.m_nFactionSource, s.m_bRange, s.m_nRange, s.m_nSummonEntry, s.m_nPatternParam[0]}),
              (VI{8, 2, 1, 100, 1, 30}));
}

// A new block summon has 1057 checked and 1054 clear; "ブロックを消す" disables the palette, the entry
// and both checks, whose values are still stored; switching to the stage palette refills the entry
// list and keeps the number.
TEST_F(CmdShotDlgTest, TheBlockSummon)
{
    cEdCommand cmd = ShotCommand(CMD_SUMMON_BLOCK, false);
    bool bFailOnPlayer = true, bFailOnEnemy = false;
    VS commonRows, stageRows;
    std::string stageEntry;
    VI removeStates;
    Run(IDD_CMD_SUMMON_BLOCK, cmd, true, {[&](HWND h) {
        bFailOnPlayer = Checked(h, IDC_SUMMON_FAIL_ON_PLAYER);
        bFailOnEnemy = Checked(h, IDC_SUMMON_FAIL_ON_ENEMY);
        commonRows = ComboRows(h, IDC_SUMMON_ENTRY);
        ChooseRow(h, IDC_SUMMON_PALETTE, SUMMON_STAGE);
        stageRows = ComboRows(h, IDC_SUMMON_ENTRY);
        ChooseRow(h, IDC_SUMMON_ENTRY, 2);
        ChooseRow(h, IDC_SUMMON_PALETTE, SUMMON_COMMON);
        ChooseRow(h, IDC_SUMMON_PALETTE, SUMMON_STAGE);
        stageEntry = ComboText(h, IDC_SUMMON_ENTRY);
        Click(h, IDC_SUMMON_FAIL_ON_PLAYER);
        ChooseRow(h, IDC_SUMMON_MODE, 1);
        removeStates = States(h, {IDC_SUMMON_PALETTE, IDC_SUMMON_ENTRY, IDC_SUMMON_FAIL_ON_PLAYER,
                                  IDC_SUMMON_FAIL_ON_ENEMY});
        Click(h, IDC_CMD_OK);
    }});
    EXPECT_FALSE(bFailOnPlayer);
    EXPECT_TRUE(bFailOnEnemy);
    EXPECT_EQ(commonRows, (VS{"001 壁"}));
    EXPECT_EQ(stageRows, (VS{"001 床", "002 岩", "003 氷"}));
    EXPECT_EQ(stageEntry, "003 氷") << "the number outlives a palette without it once it is back";
    EXPECT_EQ(removeStates, (VI{0, 0, 0, 0}));
    const cEdShot& s = *cmd.m_spShot;
    EXPECT_EQ((VI{s.m_nSummonBlockMode, s.m_nSummonPalette, s.m_nSummonEntry, s.m_bFailOnPlayer, s.m_bFailOnEnemy}),
              (VI{1, SUMMON_STAGE, 3, 1, 1}));
}

// From the common palette window every summon offers only "コモンパレット"; a stored stage palette
// and its entry stay.
TEST_F(CmdShotDlgTest, FromTheCommonPaletteWindowTheSummonsOfferOnlyTheCommonPalette)
{
    g_StageEditState.m_nOpenFrom = 2;
    struct KIND {
        int nKind;
        uint16_t nDlgId;
        VS stageRows;
    };
    const KIND kinds[] = {{CMD_SUMMON_BLOCK, IDD_CMD_SUMMON_BLOCK, {"001 床", "002 岩", "003 氷"}},
                          {CMD_SUMMON_CHARA, IDD_CMD_SUMMON_CHARA, {"001 村人", "002 鳥", "003 犬"}},
                          {CMD_SUMMON_ITEM, IDD_CMD_SUMMON_ITEM, {"001 鍵", "002 扉", "003 金", "004 銀"}}};
    for (const KIND& k : kinds) {
        SCOPED_TRACE(k.nKind);
        cEdCommand cmd = ShotCommand(k.nKind, true);
        cmd.m_spShot->m_nSummonPalette = SUMMON_STAGE;
        cmd.m_spShot->m_nSummonEntry = 3;
        VS paletteRows, entryRows;
        Run(k.nDlgId, cmd, false, {[&](HWND h) {
            paletteRows = ComboRows(h, IDC_SUMMON_PALETTE);
            entryRows = ComboRows(h, IDC_SUMMON_ENTRY);
            Click(h, IDC_CMD_OK);
        }});
        EXPECT_EQ(paletteRows, (VS{"コモンパレット"}));
        EXPECT_EQ(entryRows, k.stageRows);
        EXPECT_EQ(cmd.m_spShot->m_nSummonPalette, SUMMON_STAGE);
        EXPECT_EQ(cmd.m_spShot->m_nSummonEntry, 3);
    }
}

}  // namespace
