// The map menu scene (scene 2): opened by cancelling on the world map; saves the story to a slot,
// switches autosave, goes back to the map or to the title.
#pragma once
#include "game/play/scene.h"
#include "game/shell/logic/mapmenu_logic.h"

#include <cstdint>
#include <vector>

class cSceneMapMenu : public cMenuScene {
public:
    cSceneMapMenu();
    ~cSceneMapMenu() override;
    void Init() override;
    void Enter() override;
    void Leave() override;
    void MapMenu();
    void SaveToSlot();
    void Autosave();
    void BackToMap();
    void QuitToTitle();

    int32_t m_nEntries = 0;             // listed entries
    std::vector<int32_t> m_vTypes;      // their types
    int32_t m_nSlotTop = 0;             // first visible row of the slot list
    int32_t m_nSlotRows = 0;            // visible rows of the slot list

private:
    // The window box with the listed labels and the total score line on a cleared screen.
    void DrawMenu();
    // The slot list on a cleared screen.
    void DrawSlots();
    // Plays the sound, makes the play-data change, changes the cursor stack and the state.
    void Apply(const MAPMENUSTEP& step, int32_t nSlot);
};
