// A walk over the stage's character list that survives removals. Whatever takes characters off the
// list while a walk runs (a death, the pending HP check, an expired life), the walk goes on with
// the next character still in the list, characters appended meanwhile included, and never hands
// out a removed one. Walks may nest; they run on the game thread.
#pragma once
#include "base/containers.h"

class cChara;

class cCharaPass {
public:
    explicit cCharaPass(cList<cChara>& list);
    ~cCharaPass();
    cCharaPass(const cCharaPass&) = delete;
    cCharaPass& operator=(const cCharaPass&) = delete;

    // The first character, then each next one; null at the end.
    cChara* Next();
    // The character last handed out, or null once it has left the list.
    cChara* Current() const { return m_lpCurrent; }

    // Every erasure of a character node goes through here first (EraseChara).
    static void BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it);

private:
    cList<cChara>& m_lList;
    cList<cChara>::iterator m_itAt;  // the walk resumes after this node
    bool m_bAtStart = true;          // the walk resumes at the list's beginning
    bool m_bDone = false;
    cChara* m_lpCurrent = nullptr;
    cCharaPass* m_lpOuter = nullptr;  // the walk this one runs inside
};
