/*
 * Translates between picker buttons, command kinds and dialog templates without keeping any state;
 * apart from the flow change, item kinds borrow the character table.
 */
#include "editor/commands/cmd_picker_table.h"

#include "model/flow/command_kinds.h"

namespace {

// Character kinds 1 to 36, in kind order.
const uint16_t kCharaKindDialogs[CHARA_CMD_KINDS] = {
    0,   207, 208, 259, 260, 261, 214, 262, 273, 263, 243, 209, 224, 258, 256, 257, 225, 245, 244,
    239, 264, 265, 215, 266, 268, 232, 230, 227, 234, 213, 231, 233, 238, 240, 228, 229, 252,
};

}  // namespace

uint16_t CmdPickerButtonId(int32_t nEntry)
{
    if (nEntry < 1 || nEntry >= CMD_PICKER_ENTRIES) return 0;
    return static_cast<uint16_t>(nEntry <= 32 ? 1266 + nEntry : 1267 + nEntry);
}

int32_t CmdPickerEntryOfButton(uint16_t nButtonId)
{
    // Searching through the forward mapping keeps both directions in step; starting at 1 stops id
    // 0 from finding entry 0.
    for (int32_t k = 1; k < CMD_PICKER_ENTRIES; k++)
        if (CmdPickerButtonId(k) == nButtonId) return k;
    return -1;
}

uint16_t CmdKindDialogId(int32_t nOwner, int32_t nKind)
{
    if (nOwner == CMD_OWNER_CHARA) return nKind >= 1 && nKind < CHARA_CMD_KINDS ? kCharaKindDialogs[nKind] : 0;
    if (nKind == ITEM_CMD_CHANGE_FLOW) return IDD_CMD_FLOW_CHANGE;
    // Item kind 2 becomes character kind 17, giving template 245.
    const int32_t nCharaKind = CharaKindOf(CMD_OWNER_ITEM, nKind);
    return nCharaKind > 0 ? kCharaKindDialogs[nCharaKind] : 0;
}
