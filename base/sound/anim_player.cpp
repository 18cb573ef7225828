/*
 * Steps through frame animations by keeping three numbers, the animation, the frame and the ticks
 * spent on it, as a position in the player's own list. Step moves that position and acts on
 * control frames, while Start sets it directly. The current frame is looked up by plain indexing,
 * so animation numbers must lie inside the loaded list.
 */
#include "base/sound/anim_player.h"

void cAnimPlayer::SetAnimations(const cAnimationList& list)
{
    Clear();
    CopyAnimations(list);
}

void cAnimPlayer::CopyAnimations(const cAnimationList& list)
{
    m_vAnimation.clear();
    for (const cAnimation& anim : list) {
        cAnimation copy;
        for (const ANIMFRAME& frame : anim) copy.push_back(frame);
        m_vAnimation.push_back(copy);
    }
}

int cAnimPlayer::Start(int32_t nAnimation, int bForce)
{
    // A player without animations has no current frame to protect.
    if (!bForce && !m_vAnimation.empty() && CurrentFrame().nNoInterrupt) return 0;
    m_nAnimation = nAnimation;
    m_nFrame = 0;
    m_nTick = 0;
    return 1;
}

int cAnimPlayer::Change(int32_t nAnimation, int bForce)
{
    if (nAnimation == m_nAnimation) return 1;
    return Start(nAnimation, bForce);
}

int32_t cAnimPlayer::Step()
{
    if (m_vAnimation.empty()) return 0;
    m_nTick++;
    // A duration of 3 keeps the frame for counts 0, 1 and 2; the step that reaches 3 moves on.
    if (m_nTick >= CurrentFrame().nDuration) {
        m_nTick = 0;
        m_nFrame++;
        const ANIMFRAME& frame = CurrentFrame();
        switch (frame.nCell) {
        case ANIM_CODE_JUMP:
            // Forced, because the current frame is now the control frame, and its own no-interrupt
            // flag must not refuse the jump.
            Start(frame.nDuration, 1);
            break;
        case ANIM_CODE_RESTART:
            m_nFrame = 0;
            break;
        case ANIM_CODE_HOLD:
            m_nFrame--;
            break;
        }
    }
    return GetCell();
}

int32_t cAnimPlayer::GetCell() { return m_vAnimation.empty() ? 0 : CurrentFrame().nCell; }

void cAnimPlayer::Clear()
{
    m_vAnimation.clear();
    m_nAnimation = 0;
    m_nFrame = 0;
    m_nTick = 0;
}

void cAnimPlayer::SetAnimationTable(const int32_t* const* lpTable)
{
    if (!lpTable) return;
    Clear();
    for (const int32_t* const* lpEntry = lpTable; *lpEntry; lpEntry++) {
        cAnimation anim;
        for (const int32_t* p = *lpEntry;; p += 3) {
            anim.push_back(ANIMFRAME{p[0], p[1], p[2] & 0xFF});
            // Tested after the push, because Step needs the control frame inside the animation.
            if (p[0] < 0) break;
        }
        m_vAnimation.push_back(anim);
    }
}
