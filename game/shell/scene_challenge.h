// The challenge scene (scene 3): the list of the challenge courses with their cleared marks and
// best scores and, optionally, the ranking of the course under the cursor; choosing a course
// starts its first stage, cancel goes back to the title.
#pragma once
#include "game/play/scene.h"
#include "game/shell/logic/challenge_logic.h"

#include <cstdint>

class cSceneChallenge : public cMenuScene {
public:
    cSceneChallenge();
    ~cSceneChallenge() override;
    void Init() override;
    void Enter() override;
    void Leave() override;
    void CourseSelect();

    int32_t m_nTop = 0;      // first visible row
    int32_t m_nCourses = 0;  // selectable courses
    int32_t m_nVisible = 0;  // rows shown
    int32_t m_bPanel = 0;    // the picture has the ranking panel

private:
    // The list's picture into the work surface.
    void Render();
    // The work surface (rendered again after a loss) and the colour cycle.
    void DrawFrame();
    void Recount();
};
