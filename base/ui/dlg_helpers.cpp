/*
 * Writes an entry's number into a label through a temporary string, and fills toolbar button
 * records from an all-zero start.
 */
#include "base/ui/dlg_helpers.h"

#include <cstring>
#include <string>

void SetEntryNoText(cCtrl& ctrl, int32_t nNumber)
{
    std::string str;
    StrFormat(str, "No.%d", nNumber);
    ctrl.SetText(str.c_str());
}

void ClearToolButton(TOOLBUTTON& button) { std::memset(&button, 0, sizeof button); }

void InitButton(TOOLBUTTON& button, int nBitmap, int nCommand, uint8_t nState, uint8_t nStyle, const char* lpTip)
{
    // Must come first, as it would wipe the fields set below.
    ClearToolButton(button);
    button.tb.iBitmap = nBitmap;
    button.tb.idCommand = nCommand;
    button.tb.fsState = nState;
    button.tb.fsStyle = nStyle;
    button.lpToolTip = lpTip;
}
