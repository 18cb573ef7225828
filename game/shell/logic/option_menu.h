// The option menu: which entries it lists, what each state does with the conditioned input
// (sounds, editing a value with wrap-around, the name entry, leaving) and the value texts. The
// scene draws and applies; this decides.
#pragma once
#include "base/containers.h"
#include "base/history.h"
#include "game/play/option_data.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cEdSystemText;

// Entry types: an entry's position in the system data's option list.
enum {
    OPTION_PALETTE = 0,
    OPTION_MUSIC = 1,
    OPTION_VOLUME = 2,
    OPTION_RANKING = 3,
    OPTION_NAME = 4,
    OPTION_BACK = 5,
    OPTION_TYPES = 6,
};

// Menu layout: cursor origin, entry labels and values.
enum {
    OPTION_CURSOR_X = 48,
    OPTION_TOP_Y = 96,
    OPTION_ROW_STEP = 16,
    OPTION_LABEL_X = 64,
    OPTION_VALUE_X = 208,
    OPTION_EDIT_CURSOR_X = 192,
};

// The value being edited.
struct OPTIONEDIT {
    int32_t nType = -1;
    int32_t nBefore = 0;
    int32_t* lpValue = nullptr;
    int32_t nMin = 0;
    int32_t nMax = 0;
};

// The conditioned input of one frame.
struct OPTIONINPUT {
    uint32_t nDir = 0;     // auto-repeated direction word
    int32_t bDecide = 0;   // button 1, one-shot
    int32_t bCancel = 0;   // button 2, one-shot
};

// What the scene does after a step.
struct OPTIONSTEP {
    int32_t nSound = -1;      // system sound to play (-1 none)
    int32_t nApplyType = -1;  // a value of this type changed: apply it
    int32_t bRender = 0;      // render the menu into the work surface again
    int32_t bNameEntry = 0;   // run the name entry, then render again
    int32_t bLeave = 0;       // leave for the title
};

// Types of the enabled entries in list order; the palette variant alone when none is enabled.
std::vector<int32_t> ListOptionTypes(const cVector<cEdSystemText>& list);

// The value text of an entry type (empty for the name-less ones and a mode outside its table).
std::string OptionValueText(const cOptionData& options, int32_t nType);

// Points the edit at a type's value with its range; false for the types without a value.
bool BeginOptionEdit(cOptionData& options, int32_t nType, OPTIONEDIT& edit);
// Up adds one, down subtracts one (up beats down), wrapping at both ends; true when it stepped.
bool StepOptionEdit(OPTIONEDIT& edit, uint32_t nDir);

class cOptionMenu {
public:
    // Lists the entries; substate 0.
    void Init(const cVector<cEdSystemText>& list);
    // One frame of the menu state: moves the cursor (top entry of cursor) and decides.
    OPTIONSTEP Step(cHistory& cursor, cOptionData& options, const OPTIONINPUT& in);
    // The listed type under the cursor row (the first one for a row outside the list).
    int32_t TypeAt(int32_t nRow) const;

    std::vector<int32_t> m_vTypes;
    OPTIONEDIT m_Edit;
    int32_t m_nSubState = 0;

private:
    OPTIONSTEP Choose(cHistory& cursor, cOptionData& options, const OPTIONINPUT& in);
    OPTIONSTEP Edit(cHistory& cursor, const OPTIONINPUT& in);
};
