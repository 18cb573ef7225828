// The scene framework: the manager creates and deletes scene objects in order, a change of scene
// takes effect on the next frame, and the front-end frame runs Init once and then the states.
#include "game/play/menu_cursor.h"
#include "game/play/player_input.h"
#include "game/play/scene.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

// Calls are logged in order, so comparing the whole vector also shows that nothing else ran. Tests
// clear it before the frame they look at.
std::vector<std::string> s_log;

// A scene that logs each step of its life with its id. It goes from Enter to Menu, stays there
// while m_nNext is negative, and otherwise asks for the next scene and moves to its leave state.
class cProbeScene : public cMenuScene {
public:
    explicit cProbeScene(int32_t nId) : cMenuScene(3), m_nId(nId)
    {
        // STATEPROC points to a member of a base class, so a method of this class needs the cast;
        // the call is valid because the object really is a cProbeScene.
        SetStates({static_cast<STATEPROC>(&cProbeScene::Menu)});
        s_log.push_back("new " + std::to_string(nId));
    }
    ~cProbeScene() override { s_log.push_back("delete " + std::to_string(m_nId)); }
    void Init() override { s_log.push_back("init " + std::to_string(m_nId)); }
    void Enter() override
    {
        s_log.push_back("enter " + std::to_string(m_nId));
        // State 1 is the first procedure given to SetStates, so the next frame runs Menu.
        m_nState = 1;
    }
    void Menu()
    {
        s_log.push_back("menu " + std::to_string(m_nId));
        if (m_nNext >= 0) {
            g_SceneManager.m_nNextScene = m_nNext;
            // Changes the state number and returns; Leave itself runs on the following frame.
            m_nState = LeaveState();
        }
    }
    void Leave() override
    {
        s_log.push_back("leave " + std::to_string(m_nId));
        // Once this has run, the manager has the chosen scene as its current one and this id as
        // the previous one, but this object still exists.
        FinishLeave(m_nId, false);
    }
    int32_t m_nId;
    // Negative means stay in the menu; 0 would not do, as it is the id of the title scene.
    int32_t m_nNext = -1;
};

bool s_bFailAlloc = false;
int s_nOutOfMemory = 0;

cScene* CreateProbe(int32_t nId)
{
    if (s_bFailAlloc) return nullptr;
    return new cProbeScene(nId);
}

struct SceneFixture : ::testing::Test {
    // The scene manager is a global, so objects and ids of an earlier test are cleared before each
    // test to make its first StepScene start from the title.
    void SetUp() override
    {
        s_log.clear();
        s_bFailAlloc = false;
        s_nOutOfMemory = 0;
        g_pfnCreateScene = CreateProbe;
        g_pfnSceneOutOfMemory = [] { s_nOutOfMemory++; };
        g_SceneManager.DeleteScenes();
        g_SceneManager.m_nScene = 0;
        g_SceneManager.m_nNextScene = 0;
        g_SceneManager.m_nPrevScene = 0;
        g_lpStageScene = nullptr;
        if (g_vPlayerInput.empty()) g_vPlayerInput.resize(1);
    }
    void TearDown() override
    {
        g_SceneManager.DeleteScenes();
        g_pfnCreateScene = nullptr;
        g_pfnSceneOutOfMemory = nullptr;
    }
};

TEST_F(SceneFixture, FirstFrameCreatesAndInitialises)
{
    // Creation, Init and Enter share one frame. The second frame adds just the menu, so Init is
    // not run again.
    g_SceneManager.StepScene();
    EXPECT_EQ(s_log, (std::vector<std::string>{"new 0", "init 0", "enter 0"}));
    s_log.clear();
    g_SceneManager.StepScene();
    EXPECT_EQ(s_log, (std::vector<std::string>{"menu 0"}));
}

TEST_F(SceneFixture, ChangeTakesEffectOnTheNextFrame)
{
    g_SceneManager.StepScene();
    g_SceneManager.StepScene();
    // The cast holds because CreateProbe is the factory for all scenes here. The target is set
    // after two frames, when the probe is already in its menu.
    static_cast<cProbeScene*>(g_SceneManager.m_lpTitle)->m_nNext = SCENE_OPTION;
    s_log.clear();
    g_SceneManager.StepScene();  // menu chooses, leave state waits for the next frame
    EXPECT_EQ(s_log, (std::vector<std::string>{"menu 0"}));
    s_log.clear();
    g_SceneManager.StepScene();
    EXPECT_EQ(s_log, (std::vector<std::string>{"leave 0"}));
    EXPECT_EQ(g_SceneManager.m_nScene, SCENE_OPTION);
    EXPECT_EQ(g_SceneManager.m_nPrevScene, SCENE_TITLE);
    EXPECT_NE(g_SceneManager.m_lpTitle, nullptr);  // still alive until the next frame
    s_log.clear();
    g_SceneManager.StepScene();
    // The old scene goes before the new one is made, so the two do not exist side by side.
    EXPECT_EQ(s_log, (std::vector<std::string>{"delete 0", "new 5", "init 5", "enter 5"}));
    EXPECT_EQ(g_SceneManager.m_lpTitle, nullptr);
    EXPECT_NE(g_SceneManager.m_lpOption, nullptr);
}

TEST_F(SceneFixture, SwitchDeletesInItsOrderAndKeepsTheCurrent)
{
    // Fill every slot directly, then switch to the stage.
    for (int32_t nId = 0; nId < SCENE_COUNT; nId++) *g_SceneManager.Slot(nId) = new cProbeScene(nId);
    cScene* lpStage = g_SceneManager.m_lpStage;
    s_log.clear();
    g_SceneManager.SwitchScene(SCENE_STAGE);
    // The order is fixed and is not that of the ids: 2 goes before 1. The stage, id 4, already
    // fills its slot, so it is neither deleted nor created again.
    EXPECT_EQ(s_log, (std::vector<std::string>{"delete 0", "delete 2", "delete 1", "delete 3", "delete 5"}));
    EXPECT_EQ(g_SceneManager.m_lpStage, lpStage);
    s_log.clear();
    // An id without a slot deletes what is left and creates nothing; -1 is accepted in the same
    // way.
    g_SceneManager.SwitchScene(6);
    EXPECT_EQ(s_log, (std::vector<std::string>{"delete 4"}));
    g_SceneManager.SwitchScene(-1);
    for (int32_t nId = 0; nId < SCENE_COUNT; nId++) EXPECT_EQ(*g_SceneManager.Slot(nId), nullptr);
}

TEST_F(SceneFixture, StageSceneIsRemembered)
{
    g_SceneManager.SwitchScene(SCENE_STAGE);
    EXPECT_EQ(g_lpStageScene, g_SceneManager.m_lpStage);
    ASSERT_NE(g_lpStageScene, nullptr);
    g_SceneManager.SwitchScene(SCENE_TITLE);
    EXPECT_EQ(g_SceneManager.m_lpStage, nullptr);
}

TEST_F(SceneFixture, FailedAllocationReportsAndRunsNoFrame)
{
    s_bFailAlloc = true;
    g_SceneManager.m_nScene = SCENE_STAGE;
    // The address is compared and not followed; it must be non-null so that the later nullptr
    // shows the failed creation replaced it.
    g_lpStageScene = reinterpret_cast<cScene*>(&s_log);  // any stale value
    g_SceneManager.StepScene();
    EXPECT_EQ(s_nOutOfMemory, 1);
    EXPECT_EQ(g_lpStageScene, nullptr);
    EXPECT_TRUE(s_log.empty());
    // The scene id survives the failure, so the next step simply tries to create the stage again.
    s_bFailAlloc = false;
    g_SceneManager.StepScene();
    EXPECT_EQ(s_log, (std::vector<std::string>{"new 4", "init 4", "enter 4"}));
}

TEST_F(SceneFixture, LeaveResetsTheMenuCursor)
{
    g_SceneManager.StepScene();
    g_MenuCursor.Push(1);
    g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW] = 3;
    static_cast<cProbeScene*>(g_SceneManager.m_lpTitle)->m_nNext = SCENE_WORLDMAP;
    // The first step lets the menu choose and the second runs Leave, which resets the cursor
    // before the world map scene is created.
    g_SceneManager.StepScene();
    g_SceneManager.StepScene();
    EXPECT_EQ(g_MenuCursor.Count(), 1);
    EXPECT_EQ(g_MenuCursor.m_lpCurrent->nValue[CURSOR_ROW], 0);
}

}  // namespace
