// The option scene (scene 5): the player's settings, edited in a menu; palette and volume apply at
// once, music and the ranking settings when they are used; leaving saves user_data\Option.dat.
#pragma once
#include "game/play/scene.h"
#include "game/shell/logic/option_menu.h"

class cSceneOption : public cMenuScene {
public:
    cSceneOption();
    ~cSceneOption() override;
    void Init() override;
    void Enter() override;
    void Leave() override;
    void OptionMenu();

    cOptionMenu m_Menu;  // listed entry types and the value being edited

private:
    // The window box, the title and every listed entry with its value into the work surface.
    void Render();
    // The work surface (rendered again after a loss), the colour cycle.
    void DrawFrame();
    void Apply(int32_t nType);
};

// Sets the first buffer of every sound of the table to the volume of a volume step.
void ApplySoundVolume(int32_t nStep);
