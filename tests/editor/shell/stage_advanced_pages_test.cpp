// The two advanced pages of the stage settings in a small sheet of the test's own over the open
// stage: the collision level stored as row + 1, the frame rate range, the removal margins greyed
// with their checks and stored with them, the display modes greying their colours, the row labels
// with their defaults, the apply button, pages that were never shown writing nothing, and the two
// page templates.
#include "base/helpers.h"
#include "base/ui/hook.h"
#include "base/ui/prop_sheet.h"
#include "base/ui/wnd_list.h"
#include "editor/shell/stage_advanced2_page.h"
#include "editor/shell/stage_advanced_page.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/support/test_support.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives at most 511 bytes of the text, and an empty string for a window without text.
std::string TextOf(HWND hWnd)
{
    char sz[512] = "";
    GetWindowTextA(hWnd, sz, sizeof sz);
    return sz;
}

// The two pages in a sheet; bAdvancedFirst decides which page opens first.
class cAdvancedSheet : public cPropSheet {
public:
    // The sheet owns both pages and deletes them in its destructor. m_vPages refers to the same
    // objects.
    cStageAdvancedPage* m_lpAdv = nullptr;
    cStageAdvanced2Page* m_lpAdv2 = nullptr;

    cAdvancedSheet(cWndList* lpList, cAdvancedSheet** lplpOwner, bool bAdvancedFirst) : cPropSheet(1, nullptr, lpList)
    {
        m_lpRegistryKey = this;
        m_lpAdv = new cStageAdvancedPage(nullptr, lpList);
        m_lpAdv2 = new cStageAdvanced2Page(nullptr, lpList);
        // The order in m_vPages is the order of the tabs: the page put first is number 0 for
        // SetCurSel and is the one that opens.
        if (bAdvancedFirst) {
            m_vPages.push_back(m_lpAdv);
            m_vPages.push_back(m_lpAdv2);
        } else {
            m_vPages.push_back(m_lpAdv2);
            m_vPages.push_back(m_lpAdv);
        }
        // This runs inside the constructor, before the caller's pointer has been assigned: while
        // AddSheet runs, the fixture's m_lpSheet does not yet point to this sheet.
        lpList->AddSheet(this, lplpOwner);
    }
    ~cAdvancedSheet() override
    {
        delete m_lpAdv;
        delete m_lpAdv2;
    }
};

// Each test fills g_EdStage, opens a sheet over it, works the controls through the messages they
// would send, and calls Apply to have the pages write back. Expectations then compare the stage's
// fields and what the controls show. A page loads the stage when it is first shown, so values
// meant to be loaded must be set before Open. The stage is a global, reset before and after each
// test.
class StageAdvancedPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The spin buttons on the pages need the up-down class registered before a page is
        // created.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    static void TearDownTestSuite() { UnhookAll(); }

    void SetUp() override { g_EdStage.SetDefault(); }
    void TearDown() override
    {
        // The sheet goes before the stage is reset, so no page is still alive over the values
        // being replaced.
        Close();
        g_EdStage.SetDefault();
    }

    // Opens a sheet over the stage as it is now. With bShowBoth the second tab is visited and the
    // first shown again, because a page has no controls until it has been shown. Tests that touch
    // just the first page, or need the other untouched, can do without that.
    void Open(bool bAdvancedFirst = true, bool bShowBoth = true)
    {
        m_lpSheet = new cAdvancedSheet(&m_list, &m_lpSheet, bAdvancedFirst);
        m_lpSheet->Create();
        Pump(50, &m_list);
        ASSERT_NE(m_lpSheet->m_hSheetWnd, nullptr);
        if (bShowBoth) {
            m_lpSheet->SetCurSel(1);
            Pump(50, &m_list);
            m_lpSheet->SetCurSel(0);
            Pump(50, &m_list);
        }
    }
    void Close()
    {
        // Makes a second call harmless: TearDown closes again after tests that closed their sheet
        // themselves.
        if (!m_lpSheet) return;
        m_lpSheet->Destroy();
        // The messages left by closing are handled while the sheet object still exists, and it is
        // deleted after that.
        Pump(20, &m_list);
        SafeDelete(m_lpSheet);
    }
    // What the lead's sheet does when it applies: every page reads its controls.
    // As the Apply button does: its click takes the focus from the edit being typed in (which
    // commits it), then the pages are read.
    void Apply()
    {
        SetFocus(nullptr);
        // Both pages are read directly, without the sheet's own button, so the button's state
        // plays no part. A page that was not shown writes nothing.
        m_lpSheet->m_lpAdv->ReadControls();
        m_lpSheet->m_lpAdv2->ReadControls();
    }

    HWND Adv() const { return m_lpSheet->m_lpAdv->m_hWnd; }
    HWND Adv2() const { return m_lpSheet->m_lpAdv2->m_hWnd; }

    // The author's actions, as the controls report them.
    static void Click(HWND hPage, int nId, bool bCheck)
    {
        // BM_SETCHECK changes the mark without telling the parent, so the BN_CLICKED that a real
        // click would cause is sent by hand. Without it the page would not update its greyed
        // controls.
        HWND h = GetDlgItem(hPage, nId);
        SendMessageA(h, BM_SETCHECK, bCheck ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(h));
    }
    static void Choose(HWND hPage, int nId, int nRow)
    {
        // CB_SETCURSEL sends no CBN_SELCHANGE either, so that is added here. A row of -1, which
        // FindRow gives for a missing text, would clear the selection.
        HWND h = GetDlgItem(hPage, nId);
        SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(nRow), 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
    }
    // No notification is sent by hand: a single-line edit reports EN_CHANGE itself when its text
    // is set. This also works on a greyed edit, which the margin test uses.
    static void Type(HWND hPage, int nId, const char* lpText) { SetWindowTextA(GetDlgItem(hPage, nId), lpText); }
    static std::string Text(HWND hPage, int nId) { return TextOf(GetDlgItem(hPage, nId)); }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != FALSE; }
    static std::string SelText(HWND hPage, int nId)
    {
        HWND h = GetDlgItem(hPage, nId);
        const LRESULT nRow = SendMessageA(h, CB_GETCURSEL, 0, 0);
        // A combo with nothing selected gives a text of its own, so it is not mistaken for an
        // empty row.
        if (nRow < 0) return "(none)";
        char sz[256] = "";
        SendMessageA(h, CB_GETLBTEXT, static_cast<WPARAM>(nRow), reinterpret_cast<LPARAM>(sz));
        return sz;
    }
    static int FindRow(HWND hPage, int nId, const char* lpText)
    {
        // The start of -1 searches the whole list. The result is the row, or -1 when no row has
        // exactly this text.
        return static_cast<int>(SendMessageA(GetDlgItem(hPage, nId), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(lpText)));
    }

    cHookRecorder m_rec;
    // The sheet and its pages hold this list's address, so the sheet must be gone before the
    // fixture is. TearDown sees to that.
    cWndList m_list;
    cAdvancedSheet* m_lpSheet = nullptr;
};

TEST_F(StageAdvancedPagesTest, TheCollisionLevelIsStoredAsItsRowPlusOneAndThePrecisionAsItsRow)
{
    struct CASE {
        int nId;
        const char* lpText;
        int32_t nStored;
    };
    // The hit level list runs on from one speed limit to the next: level 1 at 60 is row 0 and
    // stored as 1, level 10 at 600 is row 9 and stored as 10, and level 1 at 600 is row 10 and
    // stored as 11. The precision is stored without the added one, so its first row is 0.
    const CASE cases[] = {
        {IDC_ADV_HIT_LEVEL, "レベル10 (速度制限=600)", 10},
        {IDC_ADV_HIT_LEVEL, "レベル1 (速度制限=600)", 11},
        {IDC_ADV_HIT_LEVEL, "レベル1 (速度制限=60)", 1},
        {IDC_ADV_HIT_LEVEL, "レベル9 (速度制限=600)", 19},
        {IDC_ADV_SHOT_PRECISION, "最大 (当たり判定レベルと同じ)", 0},
        {IDC_ADV_SHOT_PRECISION, "5 (対応速度=最大300)", 5},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.lpText);
        g_EdStage.SetDefault();
        // Neither precision case uses 2, so each of them has to change the stored value.
        g_EdStage.m_nShotPrecision = 2;
        Open();
        EXPECT_EQ(SelText(Adv(), IDC_ADV_HIT_LEVEL), "レベル10 (速度制限=600)");
        EXPECT_EQ(SelText(Adv(), IDC_ADV_SHOT_PRECISION), "2 (対応速度=最大120)");
        // The row is looked up by its text, so the cases tie the text the author reads to the
        // stored number without naming a row.
        const int nRow = FindRow(Adv(), c.nId, c.lpText);
        ASSERT_GE(nRow, 0);
        Choose(Adv(), c.nId, nRow);
        Apply();
        EXPECT_EQ(c.nId == IDC_ADV_HIT_LEVEL ? g_EdStage.m_nHitLevel : g_EdStage.m_nShotPrecision, c.nStored);
        // The stage is not reset between this and the next Open, so the selection seen there can
        // come only from the stored value.
        Close();
        // And the stored value selects the same text again.
        Open();
        EXPECT_EQ(SelText(Adv(), c.nId), c.lpText);
        Close();
    }
    EXPECT_TRUE(m_rec.boxes.empty());
}

TEST_F(StageAdvancedPagesTest, TheFrameRateStaysWithin30To120)
{
    Open();
    int nMin = 0, nMax = 0;
    // UDM_GETRANGE32 writes the two limits through the pointers passed.
    SendMessageA(GetDlgItem(Adv(), IDC_ADV_FRAME_RATE_SPIN), UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nMin),
                 reinterpret_cast<LPARAM>(&nMax));
    EXPECT_EQ(nMin, 30);
    EXPECT_EQ(nMax, 120);
    EXPECT_EQ(Text(Adv(), IDC_ADV_FRAME_RATE), "60");
    struct CASE {
        const char* lpTyped;
        const char* lpShown;  // after Apply
        int32_t nStored;
    };
    // One value above the range, one below and one inside: 200 becomes 120, 5 becomes 30 and 75
    // stays.
    for (const CASE& c : {CASE{"200", "120", 120}, CASE{"5", "30", 30}, CASE{"75", "75", 75}}) {
        SCOPED_TRACE(c.lpTyped);
        Type(Adv(), IDC_ADV_FRAME_RATE, c.lpTyped);
        EXPECT_EQ(Text(Adv(), IDC_ADV_FRAME_RATE), c.lpTyped);  // as typed until Apply
        Apply();
        EXPECT_EQ(g_EdStage.m_nFrameRate, c.nStored);
        EXPECT_EQ(Text(Adv(), IDC_ADV_FRAME_RATE), c.lpShown);
    }
}

TEST_F(StageAdvancedPagesTest, AMarginIsGreyWhileItsCheckIsClearAndBothAreStored)
{
    // Every side of every group: flags on the even rows, a margin of its own per row.
    for (int i = 0; i < ADV_VANISH_ROWS; i++) {
        // Row i is side i % 4 of group i / 4, so row 13 is side 1 of group 3. The margins run from
        // 10 upwards and differ in each row, which shows up two rows that are mixed up.
        g_EdStage.m_DirSet[i / 4].m_abSide[i % 4] = i % 2 == 0;
        g_EdStage.m_DirSet[i / 4].m_anDist[i % 4] = 10 + i;
    }
    Open();
    for (int i = 0; i < ADV_VANISH_ROWS; i++) {
        SCOPED_TRACE(i);
        // The checks, edits and spins each have consecutive ids, with row i at the first id plus
        // i.
        const int nCheck = IDC_ADV_VANISH_CHECK + i, nEdit = IDC_ADV_VANISH_EDIT + i;
        EXPECT_EQ(IsDlgButtonChecked(Adv(), nCheck), i % 2 == 0 ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(Text(Adv(), nEdit), std::to_string(10 + i));
        EXPECT_EQ(Enabled(Adv(), nEdit), i % 2 == 0);
        EXPECT_EQ(Enabled(Adv(), IDC_ADV_VANISH_SPIN + i), i % 2 == 0);
        // Turn every row round: a cleared check greys its edit, which keeps what it shows.
        Click(Adv(), nCheck, i % 2 != 0);
        // The notification alone must bring the edit's state into line, as the page is not
        // activated again in between.
        EXPECT_EQ(Enabled(Adv(), nEdit), i % 2 != 0);
        // The even rows have just been greyed and still get a new text, to show below that a
        // greyed margin is stored too.
        Type(Adv(), nEdit, std::to_string(50 + i).c_str());
    }
    Type(Adv(), IDC_ADV_VANISH_EDIT, "150");  // beyond the range
    Apply();
    // Row 0 is greyed by now, and its margin is still cut to the limit of 99 and shown that way.
    EXPECT_EQ(Text(Adv(), IDC_ADV_VANISH_EDIT), "99");
    for (int i = 0; i < ADV_VANISH_ROWS; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g_EdStage.m_DirSet[i / 4].m_abSide[i % 4], i % 2 != 0 ? 1 : 0);
        // The margin is stored whatever the check says: row 2 has its flag cleared and still holds
        // 52.
        EXPECT_EQ(g_EdStage.m_DirSet[i / 4].m_anDist[i % 4], i == 0 ? 99 : 50 + i);
    }
    // The groups in file order: the last row is the enemies' shots' bottom side.
    EXPECT_EQ(g_EdStage.m_DirSet[DIRSET_ENEMY_SHOT].m_anDist[DIR_SET_BOTTOM], 50 + 19);
    // Row 4 is the first side of the second group, 4 / 4 = 1 and 4 % 4 = 0.
    EXPECT_EQ(g_EdStage.m_DirSet[DIRSET_BLOCK_ENEMY].m_anDist[DIR_SET_LEFT], 50 + 4);
}

TEST_F(StageAdvancedPagesTest, TheTwoSwitchesAreBound)
{
    // The two start opposite to each other and both are turned round, so controls bound to each
    // other's field would show.
    g_EdStage.m_bUseZ = 1;
    g_EdStage.m_bNoDamageOffScreen = 0;
    Open();
    EXPECT_EQ(IsDlgButtonChecked(Adv(), IDC_ADV_USE_Z), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(Adv(), IDC_ADV_NO_DAMAGE_OFF_SCREEN), BST_UNCHECKED);
    Click(Adv(), IDC_ADV_USE_Z, false);
    Click(Adv(), IDC_ADV_NO_DAMAGE_OFF_SCREEN, true);
    Apply();
    EXPECT_EQ(g_EdStage.m_bUseZ, 0);
    EXPECT_EQ(g_EdStage.m_bNoDamageOffScreen, 1);
}

TEST_F(StageAdvancedPagesTest, ShowingABoxNotAtAllGreysItsColourAndKeepsIt)
{
    // Each of the player's displays: its mode and colour combos and its stage row.
    struct CASE {
        int nMode, nColor, nRow;
    };
    const CASE cases[] = {{1318, 1319, HIT_SHOW_BLOCK},
                          {1268, 1269, HIT_SHOW_CHARA},
                          {1274, 1275, HIT_SHOW_ITEM},
                          {1278, 1279, HIT_SHOW_SHOT}};
    for (int r = 0; r < HIT_SHOW_COUNT; r++) {
        // The modes alternate between 1 and 2, both of which leave the colour enabled at the
        // start. The colours count up from 3, so each display has one of its own.
        g_EdStage.m_anPlayerHitShow[r] = 1 + r % 2;
        g_EdStage.m_anPlayerHitColor[r] = 3 + r;
    }
    Open();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nMode);
        EXPECT_EQ(SelText(Adv2(), c.nMode), HitRangeShowNames[1 + c.nRow % 2]);
        EXPECT_EQ(SelText(Adv2(), c.nColor), HitRangeColorNames[3 + c.nRow]);
        EXPECT_TRUE(Enabled(Adv2(), c.nColor));
        // The first mode, stored as 0. Choosing it must grey the colour at once, before Apply.
        Choose(Adv2(), c.nMode, FindRow(Adv2(), c.nMode, "表示しない"));
        EXPECT_FALSE(Enabled(Adv2(), c.nColor));
        EXPECT_EQ(SelText(Adv2(), c.nColor), HitRangeColorNames[3 + c.nRow]);
    }
    Apply();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nMode);
        EXPECT_EQ(g_EdStage.m_anPlayerHitShow[c.nRow], 0);
        // The greyed colour is written back unchanged, so turning the display on again later finds
        // the old choice.
        EXPECT_EQ(g_EdStage.m_anPlayerHitColor[c.nRow], 3 + c.nRow);
    }
    // "枠のみ表示" enables the colour again.
    Choose(Adv2(), 1318, FindRow(Adv2(), 1318, "枠のみ表示"));
    EXPECT_TRUE(Enabled(Adv2(), 1319));
    Choose(Adv2(), 1319, FindRow(Adv2(), 1319, "虹"));
    Apply();
    // The numbers stored for the two texts chosen above: 2 for the mode and 7 for the colour.
    EXPECT_EQ(g_EdStage.m_anPlayerHitShow[HIT_SHOW_BLOCK], 2);
    EXPECT_EQ(g_EdStage.m_anPlayerHitColor[HIT_SHOW_BLOCK], 7);
}

TEST_F(StageAdvancedPagesTest, RowLabelsGainTheDefaultsOnceAndTheDefaultsAreTheStages)
{
    Open();
    // The template's text followed by the default width and height, and by the position where the
    // row has a combo for it. The rows without one end after the height.
    EXPECT_EQ(Text(Adv2(), 12862), "歩行時：対ブロック (16,24,下)");
    EXPECT_EQ(Text(Adv2(), 12863), "飛行時：対ブロック (16,16,中)");
    EXPECT_EQ(Text(Adv2(), 1290), "対ショット (12,8)");
    EXPECT_EQ(Text(Adv2(), 1293), "対キャラ (28,28)");
    // A fresh stage holds exactly the values the labels call the defaults.
    cEdStage fresh;
    fresh.SetDefault();
    for (const STAGEHITROW& row : StageHitRows) {
        SCOPED_TRACE(row.nLabelId);
        const std::string label = Text(Adv2(), row.nLabelId);
        const std::string suffix = HitRowDefaultSuffix(row);
        // The label must be longer than the suffix, which shows that its own text is still there.
        // It also keeps the subtraction in the next line from wrapping round.
        ASSERT_GT(label.size(), suffix.size());
        EXPECT_EQ(label.substr(label.size() - suffix.size()), suffix);
        EXPECT_EQ(Text(Adv2(), row.nWidthId), std::to_string(row.nDefWidth));
        EXPECT_EQ(Text(Adv2(), row.nHeightId), std::to_string(row.nDefHeight));
        // An id of 0 marks a row that has no position combo.
        if (row.nPosId) {
            EXPECT_EQ(SelText(Adv2(), row.nPosId), HitRangePosNames[row.nDefPos]);
        }
    }
    Close();
    // A sheet opened again starts from the templates' texts.
    Open();
    EXPECT_EQ(Text(Adv2(), 12862), "歩行時：対ブロック (16,24,下)");
    EXPECT_EQ(Text(Adv2(), 1303), "対ショット (16,16)");
}

TEST_F(StageAdvancedPagesTest, EveryHitBoxEditWritesItsOwnField)
{
    Open();
    // Through the ids alone: the boxes the Game reads for each of them.
    struct CASE {
        int nId;
        const char* lpTyped;
        int32_t* lpField;
        int32_t nStored;
    };
    // Most values are stored as typed, but two lie beyond their box's limit: 40 becomes 32 and 20
    // becomes 16. The field pointers are taken here and read after Apply has written to the stage.
    const CASE cases[] = {
        {1272, "20", &g_EdStage.m_anPlayerHit[PLAYER_HIT_ITEM][0], 20},
        {11226, "9", &g_EdStage.m_anPlayerHit[PLAYER_HIT_SHOT][1], 9},
        {1304, "31", &g_EdStage.m_anPlayerHit[PLAYER_HIT_FLY_CHARA][0], 31},
        {11232, "40", &g_EdStage.m_anPlayerHit[PLAYER_HIT_WALK_BLOCK][1], 32},
        {1280, "7", &g_EdStage.m_anEnemyHit[ENEMY_HIT_WALK_CHARA][0], 7},
        {11229, "3", &g_EdStage.m_anEnemyHit[ENEMY_HIT_SHOT][1], 3},
        {1282, "5", &g_EdStage.m_anOtherHit[OTHER_HIT_ITEM_CHARA][0], 5},
        {1284, "20", &g_EdStage.m_anOtherHit[OTHER_HIT_PLAYER_SHOT_CHARA][0], 16},
        {11236, "2", &g_EdStage.m_anOtherHit[OTHER_HIT_ENEMY_SHOT_SHOT][1], 2},
    };
    // Everything is typed before one Apply, so an edit that wrote into another one's field would
    // spoil that case.
    for (const CASE& c : cases) Type(Adv2(), c.nId, c.lpTyped);
    Choose(Adv2(), 1310, 0);  // the enemies' walking box against characters: centred
    Choose(Adv2(), 1317, 1);  // the player's flying box against blocks: at the bottom
    Apply();
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.nId);
        EXPECT_EQ(*c.lpField, c.nStored);
    }
    EXPECT_EQ(g_EdStage.m_anEnemyHitPos[ENEMY_HIT_WALK_CHARA], 0);
    EXPECT_EQ(g_EdStage.m_anPlayerHitPos[PLAYER_HIT_FLY_BLOCK], 1);
    EXPECT_EQ(g_EdStage.m_anPlayerHitPos[PLAYER_HIT_WALK_BLOCK], 1);  // untouched rows keep theirs
}

TEST_F(StageAdvancedPagesTest, APageNeverShownWritesNothing)
{
    // Each page takes its turn as the hidden one, by being put second in a sheet whose second tab
    // is not visited.
    for (bool bAdvancedFirst : {true, false}) {
        SCOPED_TRACE(bAdvancedFirst ? "page 242 never shown" : "page 241 never shown");
        g_EdStage.SetDefault();
        Open(bAdvancedFirst, false);
        cDlg* lpHidden = bAdvancedFirst ? static_cast<cDlg*>(m_lpSheet->m_lpAdv2) : m_lpSheet->m_lpAdv;
        // No controls were bound, which is what leaves ReadControls with nothing to write.
        EXPECT_TRUE(lpHidden->m_vCtrl.empty());
        // The stage changes under the sheet; a page that had loaded the old values would write
        // them back.
        g_EdStage.m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][0] = 7;
        // The four changes cover fields of both pages, so the same checks serve whichever page is
        // hidden.
        g_EdStage.m_anPlayerHitShow[HIT_SHOW_ITEM] = 2;
        g_EdStage.m_DirSet[DIRSET_ITEM].m_anDist[DIR_SET_TOP] = 77;
        g_EdStage.m_nFrameRate = 90;
        // Called for the hidden page alone. Apply would also read the page that was shown, and
        // that one did load the values from before the change.
        lpHidden->ReadControls();
        EXPECT_EQ(g_EdStage.m_anEnemyHit[ENEMY_HIT_FLY_BLOCK][0], 7);
        EXPECT_EQ(g_EdStage.m_anPlayerHitShow[HIT_SHOW_ITEM], 2);
        EXPECT_EQ(g_EdStage.m_DirSet[DIRSET_ITEM].m_anDist[DIR_SET_TOP], 77);
        EXPECT_EQ(g_EdStage.m_nFrameRate, 90);
        Close();
    }
}

TEST_F(StageAdvancedPagesTest, ChangesEnableTheApplyButtonAndActivationRefreshesTheEnables)
{
    Open();
    // The sheet's own Apply button, found by the id the system's property sheets give it.
    HWND hApply = GetDlgItem(m_lpSheet->m_hSheetWnd, 0x3021);
    ASSERT_NE(hApply, nullptr);
    EXPECT_FALSE(IsWindowEnabled(hApply)) << "loading the controls is no change";
    // A fresh stage has this check clear or set as its default says; after this it is clear, so
    // the margin's edit belongs greyed.
    Click(Adv(), IDC_ADV_VANISH_CHECK, false);
    EXPECT_TRUE(IsWindowEnabled(hApply));

    // Something else enabled the grey edits: coming back to the page greys them again.
    EnableWindow(GetDlgItem(Adv(), IDC_ADV_VANISH_EDIT), TRUE);
    EnableWindow(GetDlgItem(Adv2(), 1319), TRUE);
    // Row 0 shows no box and so greys the colour. The colour is then enabled by hand again, which
    // leaves a state that contradicts the mode for the activation to put right.
    Choose(Adv2(), 1318, 0);
    EnableWindow(GetDlgItem(Adv2(), 1319), TRUE);
    m_lpSheet->SetCurSel(1);
    Pump(50, &m_list);
    EXPECT_FALSE(Enabled(Adv2(), 1319));
    // The first page was not current while its edit stood enabled against its check, so returning
    // to it is the activation being tested.
    m_lpSheet->SetCurSel(0);
    Pump(50, &m_list);
    EXPECT_FALSE(Enabled(Adv(), IDC_ADV_VANISH_EDIT));
}

// The page templates: child pages with their captions, every bound control of the right class,
// and the texts the author reads on them.
TEST(StageAdvancedPageTemplates, ArePagesWithEveryControlAndText)
{
    struct PAGE {
        int nId;
        const wchar_t* lpCaption;
    };
    for (PAGE page : {PAGE{IDD_STAGE_ADVANCED, L"高度な設定"}, PAGE{IDD_STAGE_ADVANCED2, L"高度な設定2"}}) {
        DLGINFO t = ReadDialogTemplate(page.nId);
        ASSERT_TRUE(t.bFound) << page.nId;
        EXPECT_TRUE(t.title == page.lpCaption);
        // A sheet puts its pages inside its own window, so the templates must be child windows and
        // not popups.
        EXPECT_NE(t.nStyle & WS_CHILD, 0u);
        EXPECT_EQ(t.nStyle & WS_POPUP, 0u);
    }
    // The ASSERT leaves just this lambda, before the missing item is used, and the other controls
    // are still checked. Class names are compared without regard to case, as Windows itself treats
    // them.
    auto ExpectItem = [](const DLGINFO& t, uint32_t nId, const wchar_t* lpClass) {
        const DLGITEMINFO* lpItem = t.Item(nId);
        ASSERT_NE(lpItem, nullptr) << nId;
        EXPECT_EQ(_wcsicmp(lpItem->cls.c_str(), lpClass), 0) << nId;
    };
    // Looks for each text among all items of the template, whatever their ids. A failure names the
    // length because the wide text is not printed.
    auto ExpectTexts = [](const DLGINFO& t, std::initializer_list<const wchar_t*> texts) {
        for (const wchar_t* lpText : texts) {
            const bool bFound = std::any_of(t.items.begin(), t.items.end(),
                                            [&](const DLGITEMINFO& item) { return item.title == lpText; });
            EXPECT_TRUE(bFound) << "missing text, length " << wcslen(lpText);
        }
    };

    const DLGINFO adv = ReadDialogTemplate(IDD_STAGE_ADVANCED);
    ExpectItem(adv, IDC_ADV_FRAME_RATE, L"Edit");
    ExpectItem(adv, IDC_ADV_FRAME_RATE_SPIN, L"msctls_updown32");
    ExpectItem(adv, IDC_ADV_HIT_LEVEL, L"ComboBox");
    ExpectItem(adv, IDC_ADV_SHOT_PRECISION, L"ComboBox");
    ExpectItem(adv, IDC_ADV_USE_Z, L"Button");
    ExpectItem(adv, IDC_ADV_NO_DAMAGE_OFF_SCREEN, L"Button");
    for (uint32_t i = 0; i < ADV_VANISH_ROWS; i++) {
        ExpectItem(adv, IDC_ADV_VANISH_CHECK + i, L"Button");
        ExpectItem(adv, IDC_ADV_VANISH_EDIT + i, L"Edit");
        ExpectItem(adv, IDC_ADV_VANISH_SPIN + i, L"msctls_updown32");
    }
    ExpectTexts(adv, {L"フレームレート", L"当たり判定レベル", L"キャラ対ショットの当たり判定精度", L"自動消滅",
                      L"敵(非ブロック)", L"敵(ブロック)", L"アイテム", L"主人公のショット", L"敵のショット",
                      L"画面左端＋", L"画面右端＋", L"画面上端＋", L"画面下端＋", L"(bl)より左なら消滅",
                      L"(bl)より右なら消滅", L"(bl)より上なら消滅", L"(bl)より下なら消滅",
                      L"※「60」を推奨。\n※Direct3D使用時は垂直同期が有効（System.iniで「VSync」が「0」以外）だと「60」で固定される。",
                      L"※「レベル10」以外での動作は無保障（詳細はヘルプを参照）",
                      L"キャラ・アイテム・ショット・ソードの「Z座標」を有効にする（OFFにすると実行速度が上がります）",
                      L"画面外ではダメージを受けない（OFFにすると実行速度が大幅に落ちます）"});
    // Row 13 is 13 / 4 = 3, the fourth group, and 13 % 4 = 1, its second side.
    EXPECT_EQ(adv.Item(IDC_ADV_VANISH_CHECK + 13)->title, L"画面右端＋");  // the player's shots, right

    const DLGINFO adv2 = ReadDialogTemplate(IDD_STAGE_ADVANCED2);
    // The same tables the open pages are checked with drive this loop, so a row added to them
    // needs its controls in the template too.
    for (const STAGEHITROW& row : StageHitRows) {
        ExpectItem(adv2, row.nLabelId, L"Static");
        ExpectItem(adv2, row.nWidthId, L"Edit");
        ExpectItem(adv2, row.nHeightId, L"Edit");
        ExpectItem(adv2, row.nWidthSpinId, L"msctls_updown32");
        ExpectItem(adv2, row.nHeightSpinId, L"msctls_updown32");
        if (row.nPosId) ExpectItem(adv2, row.nPosId, L"ComboBox");
    }
    for (const STAGEHITSHOW& show : StageHitShows) {
        ExpectItem(adv2, show.nModeId, L"ComboBox");
        ExpectItem(adv2, show.nColorId, L"ComboBox");
    }
    // The bare texts of the template. The defaults are added when the page loads, which makes
    // label 1293 read "対キャラ (28,28)" on an open page.
    EXPECT_EQ(adv2.Item(12860)->title, L"歩行時：対キャラ");
    EXPECT_EQ(adv2.Item(1287)->title, L"対アイテム");
    EXPECT_EQ(adv2.Item(1293)->title, L"対キャラ");
    EXPECT_EQ(adv2.Item(1303)->title, L"対ショット");
    ExpectTexts(adv2, {L"主人公", L"敵", L"アイテム", L"主人公のショット", L"敵のショット"});
}

}  // namespace
