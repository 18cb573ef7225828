// Plays a set of frame animations tick by tick and answers which cell (image index) to draw.
// An animation is a list of frames ending with a control frame: -3 jump to another animation,
// -2 restart, -1 hold the last real frame.
#pragma once
#include "base/containers.h"

#include <cstdint>

enum {
    ANIM_CODE_JUMP = -3,     // duration field: the animation to jump to
    ANIM_CODE_RESTART = -2,
    ANIM_CODE_HOLD = -1,
};

struct ANIMFRAME {
    int32_t nCell;         // cell to draw (0 or more), or a control code
    int32_t nDuration;     // ticks (0 and 1 last one tick); for a jump: the animation number
    int32_t nNoInterrupt;  // non-zero: Start without force is refused while this frame shows
};

typedef cVector<ANIMFRAME> cAnimation;
typedef cVector<cAnimation> cAnimationList;

class cAnimPlayer {
public:
    // Empties the player, resets animation, frame and tick counter, and copies the list.
    void SetAnimations(const cAnimationList& list);
    // Makes this player's list a frame-by-frame copy of the given one.
    void CopyAnimations(const cAnimationList& list);
    // Without force, refused (0) while the current frame is not interruptible; otherwise
    // switches to frame 0 of the animation and returns 1.
    int Start(int32_t nAnimation, int bForce);
    // 1 without change when the animation is already current; otherwise as Start.
    int Change(int32_t nAnimation, int bForce);
    // Advances one tick; returns the cell to draw (0 without animations).
    int32_t Step();
    // The cell of the current frame.
    int32_t GetCell();
    // Destroys every animation and resets animation, frame and tick counter.
    void Clear();
    // Built-in table: pointers to frames written as three integers each (cell, duration,
    // no-interrupt flag in the low byte), each animation ended by a frame with a negative cell;
    // the list ends with a null pointer. Nothing happens without a table.
    void SetAnimationTable(const int32_t* const* lpTable);

    cAnimationList m_vAnimation;
    int32_t m_nAnimation = 0;
    int32_t m_nFrame = 0;
    int32_t m_nTick = 0;

private:
    ANIMFRAME& CurrentFrame() { return m_vAnimation[m_nAnimation][m_nFrame]; }
};
