#include "base/containers.h"
#include "base/ctrl_group.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct GROUPDLG;

// A control that records each binding: the descriptor is the id it takes.
struct GROUPCTRL {
    uint16_t m_nId = 0;
    void Attach(GROUPDLG* lpDlg, const uint16_t& nId);
};

struct GROUPDLG {
    std::vector<GROUPCTRL*> m_vCtrl;  // the bound controls
    std::vector<uint16_t> m_vBinds;   // every binding in order
};

void GROUPCTRL::Attach(GROUPDLG* lpDlg, const uint16_t& nId)
{
    m_nId = nId;
    lpDlg->m_vBinds.push_back(nId);
}

using cGroup = cCtrlGroup<GROUPCTRL, uint16_t>;

// A dialog's groups as the entry pages register them: record vectors, fixed buttons, the record
// list (the first group of its vector) and a fixed picture, interleaved.
struct GroupSetFixture : ::testing::Test {
    cVector<cGroup> vCombo, vButton, vCheck, vList;
    cGroup picture;
    cCtrlGroupSet<GROUPDLG> set;
    GROUPDLG dlg;

    void SetUp() override
    {
        AddCtrlGroup(vCombo) = 10;
        AddCtrlGroup(vCombo) = 11;
        AddCtrlGroup(vButton) = 20;
        AddCtrlGroup(vCheck) = 30;
        AddCtrlGroup(vList) = 40;
        AddCtrlGroup(vList) = 41;  // not the record list: never bound
        picture.m_Data = 50;
        set.AddRecord(vCombo);
        set.AddFixed(vButton);
        set.AddRecordList(vList);
        set.AddRecord(vCheck);
        set.AddFixedCtrl(picture);
    }
};

TEST_F(GroupSetFixture, AttachBindsEveryGroupInRegistrationOrder)
{
    set.Attach(&dlg);
    EXPECT_EQ(dlg.m_vBinds, (std::vector<uint16_t>{10, 11, 20, 40, 30, 50}));
    const std::vector<GROUPCTRL*> vExpected{&vCombo[0].m_Ctrl, &vCombo[1].m_Ctrl, &vButton[0].m_Ctrl,
                                            &vList[0].m_Ctrl,  &vCheck[0].m_Ctrl, &picture.m_Ctrl};
    EXPECT_EQ(dlg.m_vCtrl, vExpected);
    EXPECT_EQ(vList[1].m_Ctrl.m_nId, 0);
}

TEST_F(GroupSetFixture, RebindBindsTheRecordGroupsAgainWithTheirNewDescriptors)
{
    set.Attach(&dlg);
    dlg.m_vBinds.clear();
    // Another record: the descriptors are refilled, a vector of the record grows by one.
    vCombo[0].m_Data = 12;
    AddCtrlGroup(vCheck) = 31;
    vButton[0].m_Data = 21;
    picture.m_Data = 51;
    vList[0].m_Data = 42;
    set.Rebind(&dlg);
    EXPECT_EQ(dlg.m_vBinds, (std::vector<uint16_t>{12, 11, 42, 30, 31}));
    EXPECT_EQ(vCombo[0].m_Ctrl.m_nId, 12);
    EXPECT_EQ(vButton[0].m_Ctrl.m_nId, 20);
    EXPECT_EQ(picture.m_Ctrl.m_nId, 50);
    // Nothing is appended: the controls already stand in the bound controls.
    EXPECT_EQ(dlg.m_vCtrl.size(), 6u);
}

}  // namespace
