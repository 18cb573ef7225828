// The title scene: the title picture with the menu of the enabled title entries, and the story
// slot list of "continue". The decisions are the title menu's (logic/title_menu.h); this class
// draws, keeps the menu's work surface and makes the requests to the main window.
#pragma once
#include "game/play/scene.h"
#include "game/shell/logic/title_menu.h"

#include <cstdint>

// The stage file chooser on the main thread (free play): 1 when a stage was chosen and loaded.
int32_t ChooseStageFile();
// The replay chooser on the main thread: 1 when a replay was chosen and loaded into buffer 0.
int32_t ChooseReplayFile();

class cSceneTitle : public cMenuScene {
public:
    cSceneTitle();
    ~cSceneTitle() override;

    void Init() override;
    void Enter() override;
    void MainMenu();
    void LoadSlotMenu();
    void Leave() override;

private:
    // The menu box (or the picture strips) into the work surface.
    void RenderMenu();
    // The work surface, re-rendered first when it was restored after a loss.
    void DrawFrame();

    cTitleMenu m_Menu;
    int32_t m_bPicture = 0;
    int32_t m_nSurface = -1;  // the work surface's index in the scene-surface vector
};
