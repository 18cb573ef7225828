// Which objects take part in a logic step: player 1 always; characters whose appearance
// conditions hold, and of those the ones whose activity test passes act; items whose conditions
// hold; every shot. Each gets its on-screen flag of the step.
#include "game/stage/object/conditions.h"
#include "game/stage/scene/stage_scene.h"

void cStageScene::UpdateActivity()
{
    cPlayer& player1 = m_vPlayers[0];
    player1.m_bActive = 1;
    player1.m_bOnScreen = 1;

    m_vActivityFlags.assign(ACTIVITY_FLAGS, 0);

    // Every character is marked before any is tested: a group is active when any of its
    // characters is in view.
    for (cChara& chara : m_lCharas) {
        if (TestCharaConditions(chara)) {
            chara.m_bActive = 1;
            chara.m_bOnScreen = chara.IsOnScreen();
            chara.MarkActivity(m_vActivityFlags);
        } else {
            chara.m_bActive = 0;
            chara.m_bOnScreen = 0;
        }
    }
    for (cChara& chara : m_lCharas) chara.m_bActing = chara.m_bActive && chara.TestActivity(m_vActivityFlags);

    for (cItem& item : m_lItems) {
        item.m_bActive = TestItemConditions(item);
        item.m_bOnScreen = item.m_bActive ? item.IsOnScreen() : 0;
    }
    for (cShot& shot : m_lShots) {
        shot.m_bActive = 1;
        shot.m_bOnScreen = shot.IsOnScreen();
    }
}
