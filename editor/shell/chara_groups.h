// What the character group window shows, without a window: which of the 60 group numbers the
// characters of a stage's character layer use, the check box that stands for each group, where
// the window opens and when it is visible.
#pragma once
#include "editor/shell/editor_ids.h"
#include "model/palette/chara.h"

#include <array>
#include <cstdint>

class cEdWindowPlace;
class cEditConfig;
class cStageEditState;

// 60 groups, shown in two rows of 30 boxes (group g in row g / 30, column g % 30).
enum { CHARA_GROUP_COUNT = 60, CHARA_GROUP_ROW = 30 };

// One flag (0/1) per group number.
using CHARAGROUPS = std::array<int32_t, CHARA_GROUP_COUNT>;

// The box of the group; 0 for a number outside 0 .. 59.
uint16_t CharaGroupBoxId(int32_t nGroup);

// The groups used on the layer: every cell whose character has its group flag set marks its
// group number; a clear flag or a number outside 0 .. 59 marks nothing.
CHARAGROUPS FindUsedCharaGroups(const cEdCharaList& vLayer);

// The window's top-left corner: the stored placement when there is one, else 8 dots right of and
// 80 above the stage editor's (the window placement keeps it inside the work area).
void CharaGroupWndPos(const cEdWindowPlace& place, int32_t nEditorX, int32_t nEditorY, int32_t& x, int32_t& y);

// Whether the window is visible: with a stage open, on the character layer and while its view
// switch is on.
bool CharaGroupWndVisible(const cStageEditState& state, const cEditConfig& config);
