// The world map scene (scene 1): the story's map of chips and world events with the player's
// marker, the world information and ranking under the marker, the confirmation before a world's
// stage, and the start of an uncleared world's stage when the map shows the marker on it. The
// decisions are the world map logic's (logic/worldmap_logic.h); this class draws and makes the
// requests to the main window.
#pragma once
#include "game/play/scene.h"
#include "game/shell/logic/worldmap_logic.h"

#include <cstdint>

class cSceneWorldMap : public cMenuScene {
public:
    cSceneWorldMap();
    ~cSceneWorldMap() override;

    void Init() override;
    void Enter() override;
    void MapCursor();
    void EnterStage();
    void Leave() override;

    // The scene's steps by the names the rest of the Game knows them by.
    const cEdWorldEventPage* ActivePage(const cEdWorldEvent& event) const;
    void MoveMapCursor(uint32_t nDir) { m_Map.MoveMapCursor(nDir); }
    void ShowWorldInfo() { m_Map.ShowWorldInfo(); }
    void PrepareStageStart();

private:
    // Takes the logic's state, substate and next scene.
    void Follow();
    // Plays the sounds of a step and the cursor sound for the axes.
    void Sounds(const MAPSTEP& step, uint32_t nDir, int nAxes);
    // The stage of the world under the marker, its newest version, for play; the error box when
    // it cannot be loaded.
    bool LoadWorldStage();
    // One frame of the map: background, chips, events, marker, lives and, with bInfo, the world
    // information and the ranking panel.
    void DrawFrame(bool bInfo);

    cWorldMapLogic m_Map;
    int32_t m_nMarkerCounter = 0;
};
