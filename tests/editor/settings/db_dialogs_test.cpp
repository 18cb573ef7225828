// The sword position and effect frame dialogs on their templates of editor.rc, opened from the
// position and frame lists of hidden owner pages through the lists' element dialog operations and
// driven from a timer inside their modal loops: what they show of the stored element (the mirror
// flags as stored), what "OK" writes, and what "ｷｬﾝｾﾙ" and the close box leave, after an edit and
// after an insertion.
#include "base/ui/wnd_list.h"
#include "editor/controls/ctrl_groups.h"
#include "editor/settings/db_effect_rules.h"
#include "editor/settings/db_sword_rules.h"
#include "editor/settings/effect_frame_dlg.h"
#include "editor/settings/sword_pos_dlg.h"
#include "model/database/effect.h"
#include "model/database/sword.h"
#include "tests/base/ui/ui_test_support.h"
#include "tests/editor/controls/list_host.h"
#include "tests/editor/settings/db_records.h"
#include "tests/editor/shell/dlg_items.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/editor/shell/modal_driver.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Dialog ids that the two host classes below pass to cListHost, one for each owner page.
enum { IDD_SWORD_HOST = 3223, IDD_FRAME_HOST = 3236 };

// The sword type page's position list over the positions of its edit copy; the dialog edits the
// position at the current row.
class cSwordHost : public cListHost<cEdSwordPos>, public cSwordPosSource {
public:
    // The list's EditByDlg and InsertByDlg get this as their first argument; it starts as null
    // because no dialog has been opened yet.
    cSwordPosDlg* m_lpDlg = nullptr;

    explicit cSwordHost(cWndList* lpList) : cListHost(IDD_SWORD_HOST, lpList)
    {
        // The list works on m_vWork through this address, so elements added after construction, as
        // OpenSword does, still show as rows. The host therefore has to stay where it was built,
        // and the fixture keeps it behind a unique_ptr.
        SetSwordPosListData(m_List.m_Data, &m_vWork);
    }
    cEdSwordPos* EditedElement() override
    {
        // The current row is read on each call, so the result follows the selection. The range
        // check turns both "no row" (a negative index) and the append row into null: with two
        // positions the append row is index 2, and 2 < 2 fails. The pointer leads into m_vWork and
        // should not be kept across an insertion or removal.
        const int32_t n = m_List.m_Ctrl.GetCurIndex();
        return n >= 0 && n < m_vWork.Count() ? &m_vWork[n] : nullptr;
    }
};

// The effect page's frame list over the frames of its edit copy.
class cFrameHost : public cListHost<cEdEffectFrame>, public cEffectFrameSource {
public:
    // Passed to the frame list's EditByDlg and InsertByDlg in the same way as the sword host's
    // pointer.
    cEffectFrameDlg* m_lpDlg = nullptr;

    explicit cFrameHost(cWndList* lpList) : cListHost(IDD_FRAME_HOST, lpList)
    {
        // Binds the list to this host's own frames; OpenFrames fills them later, before the window
        // is created.
        SetEffectFrameListData(m_List.m_Data, &m_vWork);
    }
    cEdEffectFrame* EditedElement() override
    {
        // Same rule as in cSwordHost: an index outside the frames, the append row included, gives
        // null. For a new effect without frames this means that row 0 has no element.
        const int32_t n = m_List.m_Ctrl.GetCurIndex();
        return n >= 0 && n < m_vWork.Count() ? &m_vWork[n] : nullptr;
    }
};

// Ends a dialog the way its close box does. SendMessageA returns only after the dialog has handled
// the message, so the calling step finishes after the close request has been processed.
void Close(HWND hDlg) { SendMessageA(hDlg, WM_CLOSE, 0, 0); }

// Reads the rows back from the list box itself rather than from m_vWork, so a test also notices
// when the records changed but the display did not, or the reverse.
std::vector<std::string> ElementRows(HWND hHost, int nList)
{
    std::vector<std::string> v;
    // A failed LB_GETCOUNT gives LB_ERR, which is -1; the loop then does not run and the result is
    // empty.
    const int n = static_cast<int>(SendDlgItemMessageA(hHost, nList, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; i++) {
        // LB_GETTEXT takes no buffer size, so row texts have to stay below 512 bytes with their
        // terminator.
        char sz[512] = {};
        SendDlgItemMessageA(hHost, nList, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sz));
        // The append row is dashes.
        if (sz[0] == '-' && sz[1] == '-') continue;
        v.push_back(sz);
    }
    return v;
}

// Builds a position from the fields the tests vary. The source coordinates are fixed at 32 and 64,
// which is why these two numbers stand third and fourth in the texts that SwordShown gives for
// such a position.
cEdSwordPos Pos(int32_t nDirection, int32_t nX, int32_t nY, int32_t nWidth, int32_t nHeight, int32_t nTime,
                int32_t bMirrorX, int32_t bMirrorY)
{
    cEdSwordPos pos;
    pos.m_nDirection = nDirection;
    pos.m_nX = nX;
    pos.m_nY = nY;
    pos.m_nWidth = nWidth;
    pos.m_nHeight = nHeight;
    pos.m_nTime = nTime;
    pos.m_bMirrorX = bMirrorX;
    pos.m_bMirrorY = bMirrorY;
    pos.m_nSrcX = 32;
    pos.m_nSrcY = 64;
    return pos;
}

// Everything the sword position dialog shows, in one text.
std::string SwordShown(HWND h)
{
    std::string str;
    // The order of the ids fixes the order of the expected texts: X, Y, source X, source Y, width,
    // height, time. A position at (0,-16) with size 24 by 8 and time 5 reads "0 -16 32 64 24 8 5
    // ", followed by the flags and the direction.
    for (int nId : {IDC_SWORD_POS_X, IDC_SWORD_POS_Y, IDC_SWORD_POS_SRC_X, IDC_SWORD_POS_SRC_Y, IDC_SWORD_POS_WIDTH,
                    IDC_SWORD_POS_HEIGHT, IDC_SWORD_POS_TIME})
        str += ItemText(h, nId) + " ";
    // A cleared flag adds "- " instead of nothing, so the text tells which of the two boxes is
    // set: "mx - " for X only, "- my " for Y only.
    str += Checked(h, IDC_SWORD_POS_MIRROR_X) ? "mx " : "- ";
    str += Checked(h, IDC_SWORD_POS_MIRROR_Y) ? "my " : "- ";
    return str + ComboText(h, IDC_SWORD_POS_DIRECTION);
}

// Copies the elements out, so the result is a snapshot that later edits of the list do not touch.
// It also turns a record's cVector into the std::vector that OpenFrames takes.
template <class T>
std::vector<T> Elements(const cVector<T>& v)
{
    return std::vector<T>(v.begin(), v.end());
}

// Holds one owner page for each dialog. A test first calls OpenSword or OpenFrames, then
// constructs a cModalDriver, and only then calls an Edit or Insert method. That order matters: the
// call stays inside the dialog's modal loop until the dialog ends, so the steps that operate the
// dialog must already be waiting. Records and rows are compared after the call returns.
class DbDialogsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The templates contain msctls_updown32 controls. Their window class has to be registered
        // before a dialog is created, or the creation fails.
        INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&icc);
    }
    void SetUp() override
    {
        // Builds the hosts only; their windows come with OpenSword and OpenFrames. A test that
        // needs just one page leaves the other without a window.
        m_lpSword = std::make_unique<cSwordHost>(&m_WndList);
        m_lpFrame = std::make_unique<cFrameHost>(&m_WndList);
    }
    // Also called by the table tests between two cases, so it has to leave the fixture ready for
    // another SetUp.
    void TearDown() override
    {
        // Each dialog object must be gone by now. An instance pointer still set here would carry
        // over into the next case or test.
        EXPECT_EQ(cSwordPosDlg::s_lpInstance, nullptr);
        EXPECT_EQ(cEffectFrameDlg::s_lpInstance, nullptr);
        // The windows are destroyed while their host objects still exist; the objects go
        // afterwards.
        m_lpSword->Destroy();
        m_lpFrame->Destroy();
        m_lpSword.reset();
        m_lpFrame.reset();
    }
    void OpenSword(const std::vector<cEdSwordPos>& v, int32_t nRow)
    {
        // The positions are added before Create, so the list has its elements when its window
        // appears. They are appended to what the host already holds, so a second call needs a
        // fresh host from SetUp.
        for (const cEdSwordPos& pos : v) m_lpSword->m_vWork.push_back(pos);
        m_lpSword->Create(0, 0);
        Pump(10, &m_WndList);
        // The row is selected last, as the list needs its window and rows first. An nRow equal to
        // the number of positions selects the append row.
        m_lpSword->List().ResetSel(nRow, true);
    }
    void OpenFrames(const std::vector<cEdEffectFrame>& v, int32_t nRow)
    {
        // Same order as OpenSword: frames first, then the window, then pending messages, then the
        // selection.
        for (const cEdEffectFrame& frame : v) m_lpFrame->m_vWork.push_back(frame);
        m_lpFrame->Create(0, 0);
        Pump(10, &m_WndList);
        m_lpFrame->List().ResetSel(nRow, true);
    }
    // As the pages run them: centred on the list, other windows left as they are.
    int32_t EditSword()
    {
        // Returns after the dialog has ended; the tests expect IDOK after "OK" and 0 after "ｷｬﾝｾﾙ"
        // or the close box.
        return m_lpSword->List().EditByDlg(m_lpSword->m_lpDlg, IDD_SWORD_POS, &m_WndList, LISTDLG_KEEP_WINDOWS, 1);
    }
    int32_t InsertSword()
    {
        // Returns after the dialog has ended: 1 if the new position was kept, 0 if the insertion
        // was cancelled.
        return m_lpSword->List().InsertByDlg(m_lpSword->m_lpDlg, IDD_SWORD_POS, &m_WndList, LISTDLG_KEEP_WINDOWS, 1);
    }
    int32_t EditFrame()
    {
        return m_lpFrame->List().EditByDlg(m_lpFrame->m_lpDlg, IDD_EFFECT_FRAME, &m_WndList, LISTDLG_KEEP_WINDOWS, 1);
    }
    int32_t InsertFrame()
    {
        return m_lpFrame->List().InsertByDlg(m_lpFrame->m_lpDlg, IDD_EFFECT_FRAME, &m_WndList, LISTDLG_KEEP_WINDOWS,
                                             1);
    }
    std::vector<std::string> SwordRows() const { return ElementRows(m_lpSword->m_hWnd, IDC_SWORD_POS_LIST); }
    std::vector<std::string> FrameRows() const { return ElementRows(m_lpFrame->m_hWnd, IDC_EFFECT_FRAME_LIST); }

    cHookRecorder m_Hooks;
    // Declared before the hosts, which receive its address. Members are destroyed in reverse
    // order, so the window list outlives both of them.
    cWndList m_WndList;
    std::unique_ptr<cSwordHost> m_lpSword;
    std::unique_ptr<cFrameHost> m_lpFrame;
};

TEST_F(DbDialogsTest, SwordPositionTemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_SWORD_POS);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"ソードの位置");
    ExpectDialogItems(t, {
        {1040, L"Edit", L""},
        {1045, L"msctls_updown32", L""},
        {1048, L"Edit", L""},
        {1049, L"msctls_updown32", L""},
        {1053, L"Button", L"右向きなら反転"},
        {1055, L"Button", L"右向きなら反転"},
        {1128, L"ComboBox", L""},
        {1216, L"Edit", L""},
        {1217, L"msctls_updown32", L""},
        {1218, L"Edit", L""},
        {1219, L"msctls_updown32", L""},
        {11210, L"Edit", L""},
        {11212, L"msctls_updown32", L""},
        {11211, L"Edit", L""},
        {11166, L"msctls_updown32", L""},
        {1113, L"Edit", L""},
        {1114, L"msctls_updown32", L""},
        {1000, L"Button", L"OK"},
        {1001, L"Button", L"ｷｬﾝｾﾙ"},
    });
    // The mask separates the button type from the other style bits. An auto check box changes its
    // own state when clicked, and the tests below rely on that when they flip the mirror flags
    // with a single click.
    for (uint32_t nId : {1053u, 1055u})
        EXPECT_EQ(t.Item(nId)->nStyle & BS_TYPEMASK, static_cast<uint32_t>(BS_AUTOCHECKBOX)) << nId;
    std::vector<std::wstring> labels;
    for (const DLGITEMINFO& item : t.items)
        if (item.nId == 0xFFFF || item.nId == 0xFFFFFFFF) labels.push_back(item.title);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"位置のズレX(dot)", L"位置のズレY(dot)", L"攻撃方向", L"方向",
                                                 L"表示元座標（ビットマップのどこから表示するか）", L"X", L"Y", L"幅",
                                                 L"横幅", L"縦幅", L"表示時間(1/10s)"}));
}

TEST_F(DbDialogsTest, EffectFrameTemplateIsAsDesigned)
{
    DLGINFO t = ReadDialogTemplate(IDD_EFFECT_FRAME);
    ASSERT_TRUE(t.bFound);
    EXPECT_TRUE(t.title == L"アニメ");
    ExpectDialogItems(t, {
        {1202, L"Edit", L""},
        {1203, L"msctls_updown32", L""},
        {1204, L"Edit", L""},
        {1205, L"msctls_updown32", L""},
        {1000, L"Button", L"OK"},
        {1001, L"Button", L"ｷｬﾝｾﾙ"},
    });
    std::vector<std::wstring> labels;
    for (const DLGITEMINFO& item : t.items)
        if (item.nId == 0xFFFF || item.nId == 0xFFFFFFFF) labels.push_back(item.title);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"コマ", L"表示時間(1/10s)"}));
}

// The dialog shows the position as stored, both mirror flags included (a stored 0 stays unchecked),
// with the four directions in the combo; "ｷｬﾝｾﾙ" or the close box after changing everything leaves
// the position and the rows as they were.
TEST_F(DbDialogsTest, SwordPositionShowsTheStoredFlagsAndCancelKeepsThem)
{
    struct {
        const char* lpWhat;
        bool bClose;
        int32_t bMirrorX, bMirrorY;
        const char* lpShown;
    } cases[] = {
        {"cancel, x clear", false, 0, 1, "0 -16 32 64 24 8 5 - my 上"},
        {"close, x clear", true, 0, 0, "0 -16 32 64 24 8 5 - - 上"},
        {"cancel, x set", false, 1, 0, "0 -16 32 64 24 8 5 mx - 上"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // The framework sets the fixture up once per test, not once per case. Without these two
        // calls OpenSword would append to the positions of the case before.
        TearDown();
        SetUp();
        // The edited position is row 1, and row 0 differs from it in every value given here except
        // the mirror flags of some cases. A dialog that read the first element instead of the
        // current one would show a different text.
        OpenSword({Pos(SWORD_FRONT, 1, 2, 3, 4, 5, 1, 1), Pos(SWORD_UP, 0, -16, 24, 8, 5, c.bMirrorX, c.bMirrorY)}, 1);
        const std::vector<cEdSwordPos> before = Elements(m_lpSword->m_vWork);
        const std::vector<std::string> rows = SwordRows();
        std::string shown;
        std::vector<std::string> directions;
        const bool bClose = c.bClose;
        // The first step reads the dialog before it changes anything, and the second ends it.
        // Capturing locals by reference is possible because the steps run inside EditSword, while
        // those locals are still alive.
        cModalDriver drv(OpenWnd<cSwordPosDlg>, {[&](HWND h) {
                                        shown = SwordShown(h);
                                        directions = ComboRows(h, IDC_SWORD_POS_DIRECTION);
                                        // Each click inverts a box, so both flags on screen differ
                                        // from the stored ones in all three cases.
                                        Click(h, IDC_SWORD_POS_MIRROR_X);
                                        Click(h, IDC_SWORD_POS_MIRROR_Y);
                                        SetDlgItemTextA(h, IDC_SWORD_POS_X, "7");
                                        SetDlgItemTextA(h, IDC_SWORD_POS_TIME, "99");
                                        SendDlgItemMessageA(h, IDC_SWORD_POS_DIRECTION, CB_SETCURSEL, 3, 0);
                                    },
                                    [bClose](HWND h) {
                                        if (bClose)
                                            Close(h);
                                        else
                                            Click(h, IDC_SWORD_POS_CANCEL);
                                    }});
        EXPECT_EQ(EditSword(), 0);
        EXPECT_FALSE(drv.TimedOut());
        // No step may be left over; otherwise the dialog could have ended before the edits were
        // made, and the unchanged position would prove nothing.
        EXPECT_EQ(drv.Left(), 0u);
        EXPECT_EQ(shown, c.lpShown);
        EXPECT_EQ(directions, (std::vector<std::string>{"前", "後", "上", "下"}));
        EXPECT_TRUE(Elements(m_lpSword->m_vWork) == before);
        // Checks the flag directly as well, so this result does not depend on what the element
        // comparison covers.
        EXPECT_EQ(m_lpSword->m_vWork[1].m_bMirrorX, c.bMirrorX);
        EXPECT_EQ(SwordRows(), rows);
    }
}

// "OK" writes every control into the current position (values beyond a range stored at its end)
// and the row shows it; a cleared mirror flag stays clear when the dialog opens again.
TEST_F(DbDialogsTest, SwordPositionOkStoresEveryField)
{
    // X starts mirrored and Y does not. One click on each box therefore swaps them, and the stored
    // result must be X 0, Y 1.
    OpenSword({Pos(SWORD_FRONT, 1, 2, 3, 4, 5, 1, 0), Pos(SWORD_BACK, 6, 7, 8, 9, 10, 1, 0)}, 0);
    const cEdSwordPos other = m_lpSword->m_vWork[1];
    cModalDriver drv(OpenWnd<cSwordPosDlg>, {[](HWND h) {
                                    Click(h, IDC_SWORD_POS_MIRROR_X);
                                    Click(h, IDC_SWORD_POS_MIRROR_Y);
                                    SetDlgItemTextA(h, IDC_SWORD_POS_X, "0");
                                    SetDlgItemTextA(h, IDC_SWORD_POS_Y, "-16");
                                    // Beyond the range on purpose: 700 must be stored as 639,
                                    // while the 100 typed for source Y lies inside its range and
                                    // stays.
                                    SetDlgItemTextA(h, IDC_SWORD_POS_SRC_X, "700");
                                    SetDlgItemTextA(h, IDC_SWORD_POS_SRC_Y, "100");
                                    SetDlgItemTextA(h, IDC_SWORD_POS_WIDTH, "24");
                                    SetDlgItemTextA(h, IDC_SWORD_POS_HEIGHT, "8");
                                    SetDlgItemTextA(h, IDC_SWORD_POS_TIME, "5");
                                    // Index 2 in the order 前, 後, 上, 下 is 上, stored as SWORD_UP.
                                    SendDlgItemMessageA(h, IDC_SWORD_POS_DIRECTION, CB_SETCURSEL, 2, 0);
                                },
                                [](HWND h) { Click(h, IDC_SWORD_POS_OK); }});
    EXPECT_EQ(EditSword(), IDOK);
    EXPECT_FALSE(drv.TimedOut());
    const cEdSwordPos& got = m_lpSword->m_vWork[0];
    EXPECT_EQ(got.m_nX, 0);
    EXPECT_EQ(got.m_nY, -16);
    EXPECT_EQ(got.m_bMirrorX, 0);
    EXPECT_EQ(got.m_bMirrorY, 1);
    EXPECT_EQ(got.m_nDirection, SWORD_UP);
    EXPECT_EQ(got.m_nSrcX, 639);
    EXPECT_EQ(got.m_nSrcY, 100);
    EXPECT_EQ(got.m_nWidth, 24);
    EXPECT_EQ(got.m_nHeight, 8);
    EXPECT_EQ(got.m_nTime, 5);
    EXPECT_TRUE(m_lpSword->m_vWork[1] == other);
    // The row text leaves out the source coordinates and the mirror flags, so those are covered
    // only by the field checks above. The second row must keep its old text.
    EXPECT_EQ(SwordRows(), (std::vector<std::string>{"上(0,-16) 横24 縦8 時間5", "後(6,7) 横8 縦9 時間10"}));

    // Opened again and cancelled: the box shows the cleared flag and the position keeps it.
    std::string shown;
    cModalDriver again(OpenWnd<cSwordPosDlg>, {[&](HWND h) {
                                      shown = SwordShown(h);
                                      Click(h, IDC_SWORD_POS_CANCEL);
                                  }});
    EXPECT_EQ(EditSword(), 0);
    EXPECT_FALSE(again.TimedOut());
    // The source X now reads 639, the stored value, and not the 700 that was typed.
    EXPECT_EQ(shown, "0 -16 639 100 24 8 5 - my 上");
    EXPECT_EQ(m_lpSword->m_vWork[0].m_bMirrorX, 0);
}

// "挿入" opens the dialog on a default position (X mirrored, time 0) before the current row:
// "ｷｬﾝｾﾙ" leaves the positions as they were; "OK" keeps it with what was typed, and the row
// current before is current again, so that a second insertion follows the first.
TEST_F(DbDialogsTest, SwordPositionInsertion)
{
    // Row 1 is current, so an insertion goes between the two positions.
    OpenSword({Pos(SWORD_FRONT, 1, 2, 3, 4, 5, 0, 0), Pos(SWORD_BACK, 6, 7, 8, 9, 10, 0, 0)}, 1);
    const std::vector<cEdSwordPos> before = Elements(m_lpSword->m_vWork);
    const std::vector<std::string> rows = SwordRows();
    std::string shown;
    cModalDriver cancel(OpenWnd<cSwordPosDlg>, {[&](HWND h) {
                                       shown = SwordShown(h);
                                       SetDlgItemTextA(h, IDC_SWORD_POS_X, "50");
                                   },
                                   [](HWND h) { Click(h, IDC_SWORD_POS_CANCEL); }});
    EXPECT_EQ(InsertSword(), 0);
    EXPECT_FALSE(cancel.TimedOut());
    // All seven numbers of the default are 0, the source coordinates included, since this position
    // does not come from Pos with its 32 and 64.
    EXPECT_EQ(shown, "0 0 0 0 0 0 0 mx - 前");
    EXPECT_TRUE(Elements(m_lpSword->m_vWork) == before);
    EXPECT_EQ(SwordRows(), rows);
    // The cancelled insertion must also restore the selection, or the insertions below would start
    // from another row.
    EXPECT_EQ(m_lpSword->List().GetCurIndex(), 1);

    // The first pass inserts at index 1 and moves 後 to 2, where it is current again. The second
    // pass inserts before it at index 2 and moves it to 3. The times 11 and 12 therefore end up in
    // the order in which they were entered.
    for (const char* lpTime : {"11", "12"}) {
        cModalDriver ok(OpenWnd<cSwordPosDlg>, {[lpTime](HWND h) {
                                       SetDlgItemTextA(h, IDC_SWORD_POS_TIME, lpTime);
                                       Click(h, IDC_SWORD_POS_OK);
                                   }});
        EXPECT_EQ(InsertSword(), 1);
        EXPECT_FALSE(ok.TimedOut());
    }
    EXPECT_EQ(SwordRows(), (std::vector<std::string>{"前(1,2) 横3 縦4 時間5", "前(0,0) 横0 縦0 時間11",
                                                     "前(0,0) 横0 縦0 時間12", "後(6,7) 横8 縦9 時間10"}));
    // Only the time was typed, so the mirror flag of the default position has to pass through "OK"
    // unchanged.
    EXPECT_EQ(m_lpSword->m_vWork[1].m_bMirrorX, 1);
    EXPECT_EQ(m_lpSword->List().GetCurIndex(), 3);
}

// The frame dialog shows the frame; "OK" writes both boxes (held in 0..640 and 0..999), "ｷｬﾝｾﾙ"
// and the close box leave the frame.
TEST_F(DbDialogsTest, EffectFrameEditWritesOnlyOnOk)
{
    struct {
        const char* lpWhat;
        int nEnd;  // 1000 OK, 1001 cancel, 0 close box
        const char* lpCell;
        const char* lpTime;
        // The rows expected after the dialog has ended. In "ok held" the typed 9999 and 1000
        // become the upper ends, 640 and 999; after cancel or close the second row is still 5-6.
        std::vector<std::string> want;
    } cases[] = {
        {"ok", IDC_EFFECT_FRAME_OK, "12", "30", {"3-4", "12-30"}},
        {"ok held", IDC_EFFECT_FRAME_OK, "9999", "1000", {"3-4", "640-999"}},
        {"cancel", IDC_EFFECT_FRAME_CANCEL, "12", "30", {"3-4", "5-6"}},
        {"close", 0, "12", "30", {"3-4", "5-6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lpWhat);
        // Fresh hosts for each case, as OpenFrames appends its frames to those already present.
        TearDown();
        SetUp();
        OpenFrames({EffectFrame(3, 4), EffectFrame(5, 6)}, 1);
        std::string shown;
        const int nEnd = c.nEnd;
        const char* lpCell = c.lpCell;
        const char* lpTime = c.lpTime;
        cModalDriver drv(OpenWnd<cEffectFrameDlg>, {[&](HWND h) {
                                        shown = ItemText(h, IDC_EFFECT_FRAME_CELL) + " " +
                                                ItemText(h, IDC_EFFECT_FRAME_TIME);
                                        SetDlgItemTextA(h, IDC_EFFECT_FRAME_CELL, lpCell);
                                        SetDlgItemTextA(h, IDC_EFFECT_FRAME_TIME, lpTime);
                                    },
                                    [nEnd](HWND h) {
                                        // 0 is not a button to click here but selects the close
                                        // box.
                                        if (nEnd)
                                            Click(h, nEnd);
                                        else
                                            Close(h);
                                    }});
        EXPECT_EQ(EditFrame(), c.nEnd == IDC_EFFECT_FRAME_OK ? IDOK : 0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(shown, "5 6");
        EXPECT_EQ(FrameRows(), c.want);
        // Editing must write into the existing frame and not add one, whichever way the dialog
        // ends.
        EXPECT_EQ(m_lpFrame->m_vWork.Count(), 2);
    }
}

// A new effect has no frames: "挿入" opens the dialog on the default frame (0, 1), "ｷｬﾝｾﾙ" leaves
// the list empty, "OK" adds the row "0-1".
TEST_F(DbDialogsTest, EffectFrameInsertionIntoANewEffect)
{
    cEdEffect fresh;
    // Without frames, row 0 is the append row, which ElementRows skips; the check below therefore
    // finds no rows although the list box shows one.
    OpenFrames(Elements(fresh.m_vFrame), 0);
    ASSERT_TRUE(FrameRows().empty());
    std::string shown;
    cModalDriver cancel(OpenWnd<cEffectFrameDlg>, {[&](HWND h) {
                                       shown = ItemText(h, IDC_EFFECT_FRAME_CELL) + " " +
                                               ItemText(h, IDC_EFFECT_FRAME_TIME);
                                       // Typed only to be discarded: if the cancelled frame
                                       // stayed, the row and the count below would show it.
                                       SetDlgItemTextA(h, IDC_EFFECT_FRAME_CELL, "9");
                                       Click(h, IDC_EFFECT_FRAME_CANCEL);
                                   }});
    EXPECT_EQ(InsertFrame(), 0);
    EXPECT_FALSE(cancel.TimedOut());
    EXPECT_EQ(shown, "0 1");
    EXPECT_TRUE(FrameRows().empty());
    EXPECT_EQ(m_lpFrame->m_vWork.Count(), 0);

    // Nothing is typed this time, so "OK" has to store the default frame as the dialog showed it,
    // cell 0 and time 1.
    cModalDriver ok(OpenWnd<cEffectFrameDlg>, {[](HWND h) { Click(h, IDC_EFFECT_FRAME_OK); }});
    EXPECT_EQ(InsertFrame(), 1);
    EXPECT_FALSE(ok.TimedOut());
    EXPECT_EQ(FrameRows(), (std::vector<std::string>{"0-1"}));
}

// Without an element to edit (an owner that gives none, or no owner) the dialogs end with 0 as
// soon as they open.
TEST_F(DbDialogsTest, WithoutAnElementNothingOpens)
{
    // Both lists are empty and row 0 is the append row. EditedElement finds 0 < 0 false and
    // returns null, which makes each host an owner that gives no element.
    OpenSword({}, 0);
    OpenFrames({}, 0);
    ASSERT_EQ(m_lpSword->EditedElement(), nullptr);
    ASSERT_EQ(m_lpFrame->EditedElement(), nullptr);
    // The casts give both entries the type cWnd*, which the braced list needs to have one element
    // type.
    for (cWnd* lpOwner : {static_cast<cWnd*>(m_lpSword.get()), static_cast<cWnd*>(nullptr)}) {
        // The dialog is constructed directly and not through the list operations, so that the
        // owner can also be null.
        cSwordPosDlg dlg(IDD_SWORD_POS, lpOwner, 1, &m_WndList, nullptr, 0);
        EXPECT_EQ(dlg.Position(), nullptr);
        // The driver gets no steps, so DoModal has to return without any input. The window lookup
        // checks the instance first, because it may be asked when no dialog exists.
        cModalDriver drv([]() { return cSwordPosDlg::s_lpInstance ? cSwordPosDlg::s_lpInstance->m_hWnd : nullptr; },
                         {});
        EXPECT_EQ(dlg.DoModal(0), 0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(dlg.m_bInitialized, 0);
    }
    // The same two owners for the frame dialog: a page whose list has no frame, then none at all.
    for (cWnd* lpOwner : {static_cast<cWnd*>(m_lpFrame.get()), static_cast<cWnd*>(nullptr)}) {
        cEffectFrameDlg dlg(IDD_EFFECT_FRAME, lpOwner, 1, &m_WndList, nullptr, 0);
        EXPECT_EQ(dlg.Frame(), nullptr);
        cModalDriver drv(
            []() { return cEffectFrameDlg::s_lpInstance ? cEffectFrameDlg::s_lpInstance->m_hWnd : nullptr; }, {});
        EXPECT_EQ(dlg.DoModal(0), 0);
        EXPECT_FALSE(drv.TimedOut());
        EXPECT_EQ(dlg.m_bInitialized, 0);
    }
}

}  // namespace
