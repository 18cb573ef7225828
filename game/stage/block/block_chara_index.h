// The block characters of a character list, kept beside it while a logic step runs, so that the
// block-character pass of every object looks at them alone instead of walking the whole list;
// their boxes ordered by position, so that the pass of an object meets only those near its box;
// and every character of the list by its id, so that a rider finds the character it rides at once.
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
//
// The boxes are a picture taken when they are first asked for and taken anew after the block
// characters changed (above) or moved: a block character moves in its own step (the play frame
// tells the index after each, BoxesMoved), its set moves tell it too (cChara::OnMovedX,
// cChara::OnMovedY), which a change of its scale by another character's flow ends in too
// (cCharaBase::AdjustForScale).
//
// The ids: every node looked at is kept with the id it had then, ordered by id and, among equal
// ids, by list order, so that a look-up finds the first character of the list with the id as a
// walk of the whole list does. An id that changes (the assignment of a character) calls
// EntryChanged; a character is set up (given its id) on the node appended for it before anything
// asks the index.
#pragma once
#include "base/containers.h"
#include "game/stage/chara/chara.h"
#include "game/stage/hits/rect_index.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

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
    // The first character of the list with the id, or null.
    cChara* FindId(int32_t nId);
    // Calls fn(chara) for the block characters whose boxes meet r (inclusive edges), in list
    // order, until fn gives true; true then. fn must not change the list. Where the boxes cannot
    // be looked up (r has an edge that is not a number, or fn itself asks for such a walk) it is
    // called for every block character: fn tests the boxes itself.
    template <class FN>
    bool ForNear(const DRECT& r, FN fn);

    // Every erasure of a character node goes through here first (EraseChara).
    static void BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it);
    // The list is about to be emptied.
    static void BeforeClear(const cList<cChara>& list);
    // Some character's entry changed its block flag, or a character its id.
    static void EntryChanged();
    // A block character moved (or may have): the boxes are pictured anew when next asked for.
    static void BoxesMoved();

private:
    void Forget();
    void LookAtNewNodes();
    void ForgetId(const cChara& chara);
    void PictureBoxes();

    // A node looked at and its id then.
    struct IDENTRY {
        int32_t nId;
        cChara* lpChara;
    };

    cList<cChara>& m_lList;
    cVector<cChara*> m_vCharas;
    cList<cChara>::iterator m_itLast;      // the last node looked at
    bool m_bNoneLooked = true;             // no node looked at yet: the next is the list's first
    bool m_bStale = false;                 // the whole list is to be looked at again
    cBlockCharaIndex* m_lpOuter = nullptr;  // the index this one lives inside
    // The nodes looked at by id, equal ids in list order; sorted only when m_bIdsSorted.
    std::vector<IDENTRY> m_vIds;
    bool m_bIdsSorted = true;
    // The boxes of m_vCharas by position, and the positions of one walk (ForNear).
    cRectIndex m_Boxes;
    bool m_bBoxesStale = true;
    bool m_bNearBusy = false;
    std::vector<DRECT> m_vBoxes;
    std::vector<int32_t> m_vNear;
};

template <class FN>
bool cBlockCharaIndex::ForNear(const DRECT& r, FN fn)
{
    const cVector<cChara*>& v = Charas();
    if (m_bNearBusy || std::isnan(r.dLeft) || std::isnan(r.dTop) || std::isnan(r.dRight) || std::isnan(r.dBottom)) {
        for (std::size_t i = 0; i < v.size(); i++)
            if (fn(*v[i])) return true;
        return false;
    }
    PictureBoxes();
    m_Boxes.Query(r, 0, m_vNear);
    m_bNearBusy = true;
    bool bFound = false;
    for (const int32_t nPos : m_vNear) {
        if (fn(*v[static_cast<std::size_t>(nPos)])) {
            bFound = true;
            break;
        }
    }
    m_bNearBusy = false;
    return bFound;
}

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

// As ForBlockEntries, for the block characters whose boxes meet r (inclusive edges) at least: with
// a live index only those, else every one (fn tests the boxes itself).
template <class LIST, class FN>
bool ForBlockEntriesNear(LIST& list, const DRECT& r, FN fn)
{
    if (cBlockCharaIndex* lpIndex = cBlockCharaIndex::Of(list)) return lpIndex->ForNear(r, fn);
    return ForBlockEntries(list, fn);
}

// The first character of the list with the id (block character or not), or null: from the list's
// live index when there is one, else by a walk of the whole list.
template <class LIST>
auto FindCharaById(LIST& list, int32_t nId) -> decltype(&*list.begin())
{
    if (cBlockCharaIndex* lpIndex = cBlockCharaIndex::Of(list)) return lpIndex->FindId(nId);
    for (auto& chara : list)
        if (chara.m_nId == nId) return &chara;
    return nullptr;
}
