// Small helpers of the Editor's windows: the number label of an entry page and the toolbar button
// records.
#pragma once
#include "base/ui/ctrl.h"
#include "base/ui/wnd.h"

// The label's text becomes "No.%d" with the number.
void SetEntryNoText(cCtrl& ctrl, int32_t nNumber);

// Fills the whole record, tool tip included, with zero bytes.
void ClearToolButton(TOOLBUTTON& button);
// Clears the record, then sets the bitmap index, command id, state, style and tool-tip text; the
// reserved bytes, the data and the string index stay 0.
void InitButton(TOOLBUTTON& button, int nBitmap, int nCommand, uint8_t nState, uint8_t nStyle, const char* lpTip);
