// What the enable rules of the system settings pages work on, without a window: a rule is a pure
// function from control values (SYSCTRLREAD) to control states (SYSCTRLSTATES); the page base
// (system_page.h) reads its controls for it and applies the states.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// The state a rule gives one control: enabled or not, and for a check box, cleared.
struct SYSCTRLSTATE {
    uint16_t nId;
    bool bEnable;
    bool bClear = false;
};
using SYSCTRLSTATES = std::vector<SYSCTRLSTATE>;
// What a rule reads: a control's current value by id (a check box 0/1, a combo its row, a value
// edit its number).
using SYSCTRLREAD = std::function<int32_t(uint16_t nId)>;
