// Shots in the stage scene's lists, their hit rectangle, and the links between a shot and the
// character it is aimed at.
#include "base/log/log.h"
#include "game/stage/shot/shot.h"
#include "tests/game/stage/stage_fixture.h"
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ShotList : public StageFixture {
protected:
    void SetUp() override
    {
        report = dir / "Report.txt";
        ASSERT_EQ(InitReportLog(report.c_str()), 1);
    }
    static cShot Shot(int32_t nId, int32_t nGroup)
    {
        cShot s;
        s.m_nId = nId;
        s.m_nGroup = nGroup;
        return s;
    }
    cTempDir dir;
    std::string report;
    cHookRecorder hooks;
};

TEST_F(ShotList, ShotsOfOneGroupKeepTheirOrderInBothLists)
{
    AddShot(Shot(1, 3));
    AddShot(Shot(2, 5));
    cShot* lpThird = AddShot(Shot(3, 3));
    ASSERT_EQ(scene.m_lShots.size(), 3u);
    int32_t nWant = 1;
    for (const cShot& s : scene.m_lShots) EXPECT_EQ(s.m_nId, nWant++);
    const cList<cShot*>& group = scene.m_vShotGroups[3];
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group.front(), &scene.m_lShots.front());
    EXPECT_EQ(group.back(), lpThird);
    EXPECT_EQ(lpThird->m_nId, 3);
    EXPECT_EQ(scene.m_vShotGroups[5].front()->m_nId, 2);
    EXPECT_EQ(ReadFileBytes(report), "");
    EXPECT_TRUE(hooks.closes.empty());
}

TEST_F(ShotList, GroupOutsideTheListsReportsAndTakesListZero)
{
    for (int32_t nGroup : {9, -1}) {
        AddShot(Shot(7, nGroup));
        EXPECT_EQ(scene.m_vShotGroups[0].back()->m_nGroup, nGroup);
    }
    EXPECT_EQ(scene.m_lShots.size(), 2u);
    EXPECT_EQ(scene.m_vShotGroups[0].size(), 2u);
    const std::string size = std::to_string(sizeof(cList<cShot*>));
    EXPECT_EQ(ReadFileBytes(report), "err V[9] ( 8 , " + size + " )\r\nerr V[-1] ( 8 , " + size + " )\r\n");
    ASSERT_EQ(hooks.closes.size(), 2u);
    EXPECT_EQ(hooks.closes[0].nAction, CLOSE_POST);
}

TEST_F(ShotList, HitRectangleFromTheTruncatedPosition)
{
    cShot s;
    s.m_HitRect.nOffsetX = 4;
    s.m_HitRect.nWidth = 10;
    s.m_HitRect.nOffsetY = -2;
    s.m_HitRect.nHeight = 1;
    s.m_dX = 100.9;
    s.m_dY = -3.7;
    s.UpdateBoundsX();
    s.UpdateBoundsY();
    EXPECT_EQ(s.m_HitRect.Rect.dLeft, 104);
    EXPECT_EQ(s.m_HitRect.Rect.dRight, 113);
    EXPECT_EQ(s.m_HitRect.Rect.dTop, -5);  // toward zero
    EXPECT_EQ(s.m_HitRect.Rect.dBottom, -5);

    // A scale change takes the hit box from its values at scale 1.
    s.m_HitRect.nBaseOffsetX = 3;
    s.m_HitRect.nBaseOffsetY = -1;
    s.m_HitRect.nBaseWidth = 6;
    s.m_HitRect.nBaseHeight = 5;
    s.OnScaleChanged(3);
    EXPECT_EQ(s.m_HitRect.nOffsetX, 9);
    EXPECT_EQ(s.m_HitRect.nOffsetY, -3);
    EXPECT_EQ(s.m_HitRect.nWidth, 18);
    EXPECT_EQ(s.m_HitRect.nHeight, 15);
    s.UpdateBoundsX();
    EXPECT_EQ(s.m_HitRect.Rect.dRight, 100 + 9 + 18 - 1);
}

TEST_F(ShotList, ADestroyedShotLeavesItsTarget)
{
    cChara target;
    cShot other;
    {
        cShot s;
        s.m_nId = 4;
        s.m_Params.m_nPower = 12;
        target.m_nId = 7;
        s.m_lHitList.push_back(target.m_nId);
        s.m_lpTarget = &target;
        target.m_vOwnedObjects.push_back(&other);
        target.m_vOwnedObjects.push_back(&s);
        target.m_vOwnedObjects.push_back(&s);

        // A copy is a plain value copy and is not registered with the target.
        cShot copy(s);
        EXPECT_EQ(copy.m_lpTarget, &target);
        EXPECT_EQ(copy.m_Params.m_nPower, 12);
        EXPECT_EQ(std::vector<int32_t>(copy.m_lHitList.begin(), copy.m_lHitList.end()), std::vector<int32_t>{7});
        EXPECT_EQ(target.m_vOwnedObjects.Count(), 3);
    }
    ASSERT_EQ(target.m_vOwnedObjects.Count(), 1);
    EXPECT_EQ(target.m_vOwnedObjects[0], &other);
}

TEST_F(ShotList, ClearingTheSceneReleasesShotsBeforeTheirTargets)
{
    scene.m_lCharas.push_back(cChara());
    cChara& target = scene.m_lCharas.back();
    cShot s;
    s.m_lpTarget = &target;
    cShot* lpShot = AddShot(s);
    target.m_vOwnedObjects.push_back(lpShot);
    // The scene's destructor runs at the end of the test; under the address sanitizer a shot that
    // outlived its target would touch freed memory.
}

}  // namespace
