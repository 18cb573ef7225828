/*
 * Keeps pointers to a list's block characters and brings them up to date only when asked. Live
 * indexes form a stack linked outwards from one static head, which lookups and change notices
 * walk. An erasure corrects the vector at once, a changed entry only marks it stale, and appended
 * nodes are picked up at the next request.
 */
#include "game/stage/block_chara_index.h"

#include <algorithm>
#include <iterator>

namespace {

// The innermost index living now.
cBlockCharaIndex* s_lpInnermostIndex = nullptr;

}  // namespace

cBlockCharaIndex::cBlockCharaIndex(cList<cChara>& list)
    : m_lList(list), m_itLast(list.end()), m_lpOuter(s_lpInnermostIndex)
{
    s_lpInnermostIndex = this;
}

// Restores the right head only when indexes end in the reverse order of their making, as nested
// scopes do.
cBlockCharaIndex::~cBlockCharaIndex() { s_lpInnermostIndex = m_lpOuter; }

cBlockCharaIndex* cBlockCharaIndex::Of(const cList<cChara>& list)
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter)
        if (&p->m_lList == &list) return p;
    return nullptr;
}

const cVector<cChara*>& cBlockCharaIndex::Charas()
{
    if (m_bStale) {
        Forget();
        m_bStale = false;
    }
    LookAtNewNodes();
    return m_vCharas;
}

void cBlockCharaIndex::Forget()
{
    m_vCharas.clear();
    m_itLast = m_lList.end();
    m_bNoneLooked = true;
}

void cBlockCharaIndex::LookAtNewNodes()
{
    // m_itLast is end() while nothing has been looked at, and stepping past end() is undefined,
    // hence the flag.
    cList<cChara>::iterator it = m_bNoneLooked ? m_lList.begin() : std::next(m_itLast);
    for (; it != m_lList.end(); ++it) {
        if (it->m_Entry.m_bBlock != 0) m_vCharas.push_back(&*it);
        m_itLast = it;
        m_bNoneLooked = false;
    }
}

void cBlockCharaIndex::BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it)
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter) {
        // A stale index may be left holding an iterator to the erased node, because Charas resets
        // it before use.
        if (&p->m_lList != &list || p->m_bStale || p->m_bNoneLooked) continue;
        // A node after the last one looked at is in no index yet.
        const auto found = std::find(p->m_vCharas.begin(), p->m_vCharas.end(), &*it);
        if (found != p->m_vCharas.end()) p->m_vCharas.erase(found);
        // With A, B and C looked at, erasing C moves m_itLast back to B, so a D appended later is
        // still found as the node after it.
        if (cList<cChara>::const_iterator(p->m_itLast) != it) continue;
        if (it == list.begin())
            p->Forget();  // nothing before it is left to have been looked at
        else
            p->m_itLast = std::prev(p->m_itLast);
    }
}

void cBlockCharaIndex::BeforeClear(const cList<cChara>& list)
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter)
        if (&p->m_lList == &list) p->Forget();
}

void cBlockCharaIndex::EntryChanged()
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter) p->m_bStale = true;
}
