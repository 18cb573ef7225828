// The block characters of a character list, kept beside it while a logic step runs, so that the
// block-character pass of every object looks at them alone instead of walking the whole list.
//
// An index lives as long as its scope (the play frame opens one for each logic step) and is found
// by the list it was made for; the walks of the pass (ForBlockEntries) use the innermost live index
// of their list, and walk the whole list when there is none. Indexes may nest; they run on the game
// thread.
//
// Invariant: while an index lives, its characters are exactly the nodes of its list whose entry
// is a block character (m_Entry.m_bBlock != 0), in list order. It holds because, while it lives,
//  - nodes are only appended at the list's end (PlaceCharas, SummonChara): the nodes after the
//    last one looked at are looked at when the index is next asked;
//  - a node leaves the list only through EraseChara, which calls BeforeErase first, and the list
//    is emptied only after BeforeClear;
//  - an entry's block flag changes only through the set-up of a character or an assignment of
//    one (cCharaBase::SetupObject, cCharaBase::operator=), which call EntryChanged: the whole list
//    is looked at again.
// Whether a block character is dead, active or the object itself is read where it is met.
#pragma once
#include "base/containers.h"
#include "game/stage/chara.h"

#include <cstddef>

class cBlockCharaIndex {
public:
    explicit cBlockCharaIndex(cList<cChara>& list);
    ~cBlockCharaIndex();
    cBlockCharaIndex(const cBlockCharaIndex&) = delete;
    cBlockCharaIndex& operator=(const cBlockCharaIndex&) = delete;

    // The innermost live index of the list, or null.
    static cBlockCharaIndex* Of(const cList<cChara>& list);
    // The block characters of the list in list order, brought up to date first.
    const cVector<cChara*>& Charas();

    // Every erasure of a character node goes through here first (EraseChara).
    static void BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it);
    // The list is about to be emptied.
    static void BeforeClear(const cList<cChara>& list);
    // Some character's entry changed its block flag.
    static void EntryChanged();

private:
    void Forget();
    void LookAtNewNodes();

    cList<cChara>& m_lList;
    cVector<cChara*> m_vCharas;
    cList<cChara>::iterator m_itLast;      // the last node looked at
    bool m_bNoneLooked = true;             // no node looked at yet: the next is the list's first
    bool m_bStale = false;                 // the whole list is to be looked at again
    cBlockCharaIndex* m_lpOuter = nullptr;  // the index this one lives inside
};

// Calls fn(chara) for every character of the list whose entry is a block character, in list order,
// until fn gives true; true then. The characters come from the list's live index when there is one,
// else from a walk of the whole list. fn must not change the list.
template <class LIST, class FN>
bool ForBlockEntries(LIST& list, FN fn)
{
    if (cBlockCharaIndex* lpIndex = cBlockCharaIndex::Of(list)) {
        const cVector<cChara*>& v = lpIndex->Charas();
        for (std::size_t i = 0; i < v.size(); i++)
            if (fn(*v[i])) return true;
        return false;
    }
    for (auto& chara : list)
        if (chara.m_Entry.m_bBlock != 0 && fn(chara)) return true;
    return false;
}
