// The wait that a nested frame loop counts down: who started it, the frames drawn before it counts
// or takes a key, whether it ends on the decide button or when its frames run out.
#pragma once
#include <cstdint>

// Who started the wait (m_nKind).
enum {
    WAIT_GAME = 0,        // the game-wait command
    WAIT_MESSAGE = 1,     // the message command
    WAIT_EFFECT = 2,      // the effect command
    WAIT_PICTURE = 3,     // the picture command
    WAIT_EXTRA_LIFE = 4,  // the extra-life display
};

// Frames a message that waits for a key is shown before the key is taken.
enum { WAIT_KEY_DELAY = 10 };

class cWaitRecord {
public:
    // Stores the kind, the key mode and the frames and clears the spare word; a message waiting for
    // a key without bNoDelay first shows WAIT_KEY_DELAY frames, every other wait none.
    void Set(int32_t nKind, int32_t bKeyMode, int32_t nFrames, int32_t bNoDelay);

    int32_t m_nKind = 0;     // WAIT_...
    int32_t m_nDelay = 0;    // frames drawn before the wait counts or a key is taken
    int32_t m_bKeyMode = 0;  // ends on a new press of the decide button
    int32_t m_nFrames = 0;   // frames left without the key mode
    int32_t m_nSpare = 0;
};
