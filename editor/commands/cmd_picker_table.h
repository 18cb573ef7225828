// The command pickers' panel without a window: the button of each entry (the entry index is the
// command kind) and the kind dialog each kind of each owner opens.
#pragma once
#include "editor/shell/editor_ids.h"

#include <cstdint>

enum {
    CMD_PICKER_ENTRIES = 46,  // entry 0 is empty; 1 to 45 have buttons
};

// The button of entry k: 1267 to 1298 for entries 1 to 32, then 1300 to 1312 (1299 is skipped);
// 0 for entry 0 and entries outside the panel.
uint16_t CmdPickerButtonId(int32_t nEntry);
// The entry whose button has the id; -1 when no entry has it.
int32_t CmdPickerEntryOfButton(uint16_t nButtonId);
// The template of the kind dialog of a kind of the owner (CMD_OWNER_CHARA or CMD_OWNER_ITEM; item
// kinds 2 to 21 open the dialogs of character kinds 17 to 36); 0 for kinds without one.
uint16_t CmdKindDialogId(int32_t nOwner, int32_t nKind);
