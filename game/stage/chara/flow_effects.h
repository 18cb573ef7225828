// The animations that running flows start on their character (from an animation cue or the
// animation command). Each is tagged with the serial number of the flow that owns it, so that
// the flow operations can end, pause or resume them.
#pragma once
#include "base/sound/anim_player.h"

#include <cstdint>

class cFlowAnim {
public:
    cAnimPlayer m_Anim;
    int32_t m_nPriority = 0;    // 1 for animations started from a flow's animation cue
    int32_t m_nRemaining = 0;   // counts down by one per advanced drawing
    int32_t m_nHold = 0;        // the command's time in frames
    int32_t m_nFlowSerial = 0;  // serial of the flow that owns it
    int32_t m_bEnding = 0;      // the flow asked it to finish (it neither advances nor shows)
};
