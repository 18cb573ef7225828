/*
 * Turns a scene number into a newly allocated scene object, and draws a run of system texts as one
 * block of menu lines.
 */
#include "game/shell/scenes.h"

#include "game/media/screen.h"
#include "game/play/menu_cursor.h"
#include "game/play/menu_texts.h"
#include "game/shell/game_globals.h"
#include "game/shell/scene_challenge.h"
#include "game/shell/scene_mapmenu.h"
#include "game/shell/scene_option.h"
#include "game/shell/scene_title.h"
#include "game/shell/scene_worldmap.h"
#include "game/stage/scene/stage_scene.h"
#include "model/system/system.h"

#include <new>
#include <string>
#include <vector>

// Each call allocates a new object and keeps no pointer to it, so the caller must hold the result.
cScene* CreateGameScene(int32_t nId)
{
    if (nId == SCENE_STAGE) return new (std::nothrow) cStageScene();
    if (nId == SCENE_TITLE) return new (std::nothrow) cSceneTitle();
    if (nId == SCENE_OPTION) return new (std::nothrow) cSceneOption();
    if (nId == SCENE_WORLDMAP) return new (std::nothrow) cSceneWorldMap();
    if (nId == SCENE_MAPMENU) return new (std::nothrow) cSceneMapMenu();
    if (nId == SCENE_CHALLENGE) return new (std::nothrow) cSceneChallenge();
    return nullptr;
}

void DrawMenuTexts(int x, int y, int32_t nFirst, int32_t nCount, int bCursor)
{
    if (nCount <= 0) return;
    const std::vector<const char*> texts = SystemTexts(g_EdSystem, nFirst, nCount);
    const std::string block = MenuTextBlock(texts, bCursor);
    // Width and height use 16 pixels per character and line: three texts give a box 48 high.
    // Passing the block through "%s" keeps a percent sign in a text from being read as a format.
    DrawTextInBoxF(&g_Fonts[1], &BackBuffer, x, y, 16 * MenuWidthChars(texts, bCursor), 16 * nCount, "%s",
                   block.c_str());
}
