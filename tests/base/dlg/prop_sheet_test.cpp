// Property sheets of framework pages: creation, page selection and refresh, the missing
// context-help button, and the deletion of a closed sheet by the registry.
#include "base/ui/prop_sheet.h"
#include "tests/base/dlg/dlg_test_support.h"
#include "tests/support/test_support.h"

namespace {

// A sheet with two pages, registered with the address of its owner's pointer.
class cTestSheet : public cPropSheet {
public:
    cTestDlg* m_lpPageA;
    cTestDlg* m_lpPageB;
    bool* m_lpDeleted;

    // The sheet creates its two pages itself and passes no parent for them; the first test checks
    // that they end up with the sheet's owner as parent class. With a null lplpOwnerPtr the sheet
    // stays out of the registry, which the last test relies on.
    cTestSheet(cWnd* lpOwner, cWndList* lpList, cTestSheet** lplpOwnerPtr, bool* lpDeleted)
        : cPropSheet(1, lpOwner, lpList), m_lpDeleted(lpDeleted)
    {
        m_lpRegistryKey = this;
        m_lpPageA = new cTestDlg(IDD_TEST_PAGE_A, nullptr, WNDKIND_PAGE, lpList);
        m_lpPageB = new cTestDlg(IDD_TEST_PAGE_B, nullptr, WNDKIND_PAGE, lpList);
        m_vPages.push_back(m_lpPageA);
        m_vPages.push_back(m_lpPageB);
        if (lplpOwnerPtr) lpList->AddSheet(this, lplpOwnerPtr);
    }
    // The pages belong to the sheet and are deleted before the base class destructor runs, while
    // m_vPages still holds their addresses. The flag is written through a pointer, so the test's
    // bool must outlive the sheet.
    ~cTestSheet() override
    {
        delete m_lpPageA;
        delete m_lpPageB;
        if (m_lpDeleted) *m_lpDeleted = true;
    }
};

// Members are destroyed in reverse order: the owner window's object goes first, then the registry,
// and the recorder last, so it outlives both of them.
struct PropSheetTest : ::testing::Test {
    cHookRecorder rec;
    cWndList list;
    cTestFrame owner;
    void SetUp() override
    {
        owner.SetGeometry(200, 100, 50, 50, 800, 800, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0);
        ASSERT_NE(owner.CreateTestWindow(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50), nullptr);
    }
    static void TearDownTestSuite() { UnhookAll(); }
};

TEST_F(PropSheetTest, PagesAreModelessFrameworkDialogsOfTheSheet)
{
    bool bDeleted = false;
    // The address of lpSheet is taken before the variable has its value. That works because the
    // registry needs only the place, through which it can clear the owner's pointer when it
    // deletes the sheet.
    cTestSheet* lpSheet = new cTestSheet(&owner, &list, &lpSheet, &bDeleted);
    lpSheet->Create();
    Pump(50, &list);
    HWND hSheet = lpSheet->m_hSheetWnd;
    ASSERT_NE(hSheet, nullptr);
    // The owner may show up through either call, so one match is enough.
    EXPECT_EQ(GetParent(hSheet) == owner.m_hWnd || GetWindow(hSheet, GW_OWNER) == owner.m_hWnd, true);
    EXPECT_EQ(GetWindowLongPtrA(hSheet, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0) << "a context-help button";

    cTestDlg* a = lpSheet->m_lpPageA;
    cTestDlg* b = lpSheet->m_lpPageB;
    for (cTestDlg* p : {a, b}) {
        EXPECT_EQ(p->m_bModeless, 1);
        EXPECT_EQ(p->m_lpSheet, lpSheet);
        EXPECT_EQ(p->m_lpParentClass, &owner);
        EXPECT_EQ(p->m_hSheetWnd, hSheet);
    }
    // The first page initialised with the sheet and registered itself; the second waits.
    EXPECT_EQ(a->m_nInits, 1);
    // A property sheet creates a page's dialog when the page is first shown, so page B has no
    // window and no registry entry until it is selected.
    EXPECT_EQ(b->m_nInits, 0);
    EXPECT_TRUE(list.HasWnd(a));
    EXPECT_FALSE(list.HasWnd(b));
    EXPECT_EQ(lpSheet->GetCurSel(), 0);
    EXPECT_TRUE(a->IsActive());

    lpSheet->SetCurSel(1);
    Pump(50, &list);
    EXPECT_EQ(lpSheet->GetCurSel(), 1);
    EXPECT_EQ(b->m_nInits, 1);
    EXPECT_TRUE(list.HasWnd(b));
    EXPECT_TRUE(b->IsActive());
    EXPECT_FALSE(a->IsActive());
    // Selecting pages may already have caused redraws, so the counts are taken here and only the
    // difference made by RefreshCurrentPage is checked: none for A, one for B.
    int nA = a->m_nRedraws, nB = b->m_nRedraws;
    lpSheet->RefreshCurrentPage();
    EXPECT_EQ(a->m_nRedraws, nA);
    EXPECT_EQ(b->m_nRedraws, nB + 1);

    lpSheet->Destroy();
    EXPECT_FALSE(IsWindow(hSheet));
    EXPECT_EQ(lpSheet->m_hSheetWnd, nullptr);
    delete lpSheet;
    EXPECT_TRUE(bDeleted);
    EXPECT_TRUE(list.m_cgSheet.empty());
    EXPECT_TRUE(list.m_cgWnd.empty());  // deleted pages leave the registry
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(PropSheetTest, ASheetClosedByTheUserIsDeletedAtTheNextMessage)
{
    for (int nButton : {PSBTN_OK, PSBTN_CANCEL}) {
        SCOPED_TRACE(nButton == PSBTN_OK ? "OK" : "Cancel");
        bool bDeleted = false;
        cTestSheet* lpSheet = new cTestSheet(&owner, &list, &lpSheet, &bDeleted);
        lpSheet->Create();
        Pump(50, &list);
        HWND hSheet = lpSheet->m_hSheetWnd;
        ASSERT_NE(hSheet, nullptr);

        // OK and Cancel do not destroy a modeless property sheet. It only stops reporting a
        // current page, and the program has to destroy the window afterwards.
        SendMessageA(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(nButton), 0);
        // The sheet reports no current page once the button's work is done.
        ASSERT_TRUE(PumpUntil([&] { return !SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }, 2000));
        // PumpUntil was not given the registry, so nothing has had the chance to delete the sheet
        // yet and both the object and the owner's pointer are still there.
        EXPECT_NE(lpSheet, nullptr);
        EXPECT_FALSE(bDeleted);

        // The registry acts when a message passes through the loop that was given the list. The
        // empty message makes sure that there is one.
        PostMessageA(owner.m_hWnd, WM_NULL, 0, 0);
        Pump(20, &list);
        EXPECT_EQ(lpSheet, nullptr);  // the owner's pointer
        EXPECT_TRUE(bDeleted);
        EXPECT_FALSE(IsWindow(hSheet));
        EXPECT_TRUE(list.m_cgSheet.empty());
        EXPECT_TRUE(list.m_cgWnd.empty());
    }
    EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(PropSheetTest, TheCallbackRemovesTheContextHelpButtonOnlyWhenInitialised)
{
    // A plain window with the context-help style stands in for the sheet, so the callback can be
    // called directly, one notification at a time.
    HWND h = CreateWindowExA(WS_EX_CONTEXTHELP, "STATIC", "", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 50, 50,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    // At this notification a real sheet has no window yet, so the callback must leave the style
    // alone and act only on PSCB_INITIALIZED.
    EXPECT_EQ(PropSheetCallback(h, PSCB_PRECREATE, 0), 0);
    EXPECT_NE(GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    EXPECT_EQ(PropSheetCallback(h, PSCB_INITIALIZED, 0), 0);
    EXPECT_EQ(GetWindowLongPtrA(h, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
    DestroyWindow(h);
}

TEST_F(PropSheetTest, ASheetThatWasNeverRegisteredSaysSoWhenDeleted)
{
    bool bDeleted = false;
    // The null owner pointer skips AddSheet, so the destructor finds no entry and reports it in a
    // message box. The count is asserted first because the next check indexes the list.
    delete new cTestSheet(&owner, &list, nullptr, &bDeleted);
    EXPECT_TRUE(bDeleted);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "ウインドウの破棄に失敗！");
}

}  // namespace
