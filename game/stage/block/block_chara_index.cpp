/*
 * Keeps the block characters and ids of a list at hand by reading its nodes lazily: a query first
 * takes in whatever was appended since the last one. Live indexes form a chain from the innermost
 * outwards, and the static notices walk it to repair or mark each index concerned. Erasures must
 * be announced while the node still exists, because the index holds raw pointers and an iterator
 * to it.
 */
#include "game/stage/block/block_chara_index.h"

#include "game/stage/block/block_chara_geometry.h"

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

// Puts the outer index back at the head, which is right only if indexes end in the reverse order
// of their creation, as nested scopes do.
cBlockCharaIndex::~cBlockCharaIndex() { s_lpInnermostIndex = m_lpOuter; }

cBlockCharaIndex* cBlockCharaIndex::Of(const cList<cChara>& list)
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter)
        if (&p->m_lList == &list) return p;
    return nullptr;
}

const cVector<cChara*>& cBlockCharaIndex::Charas()
{
    // Forget comes before the look at new nodes, so that the latter starts again from the list's
    // beginning.
    if (m_bStale) {
        Forget();
        m_bStale = false;
    }
    LookAtNewNodes();
    return m_vCharas;
}

cChara* cBlockCharaIndex::FindId(int32_t nId)
{
    Charas();
    if (!m_bIdsSorted) {
        // Stable: equal ids keep their list order.
        std::stable_sort(m_vIds.begin(), m_vIds.end(), [](const IDENTRY& a, const IDENTRY& b) { return a.nId < b.nId; });
        m_bIdsSorted = true;
    }
    // Finds the first of equal ids: list ids 7, 3, 7 sort to 3, 7, 7, and a search for 7 gives the
    // earlier node.
    const auto it = std::lower_bound(m_vIds.begin(), m_vIds.end(), nId,
                                     [](const IDENTRY& e, int32_t n) { return e.nId < n; });
    return it != m_vIds.end() && it->nId == nId ? it->lpChara : nullptr;
}

void cBlockCharaIndex::Forget()
{
    m_vCharas.clear();
    m_vIds.clear();
    m_bIdsSorted = true;
    m_bBoxesStale = true;
    m_itLast = m_lList.end();
    m_bNoneLooked = true;
}

void cBlockCharaIndex::LookAtNewNodes()
{
    cList<cChara>::iterator it = m_bNoneLooked ? m_lList.begin() : std::next(m_itLast);
    for (; it != m_lList.end(); ++it) {
        if (it->m_Entry.m_bBlock != 0) {
            m_vCharas.push_back(&*it);
            m_bBoxesStale = true;
        }
        // While sorted, the last entry has the largest id, so one comparison is enough: appending
        // 5 after 3, 7 clears the flag until FindId sorts again.
        if (!m_vIds.empty() && it->m_nId < m_vIds.back().nId) m_bIdsSorted = false;
        m_vIds.push_back(IDENTRY{it->m_nId, &*it});
        m_itLast = it;
        m_bNoneLooked = false;
    }
}

void cBlockCharaIndex::ForgetId(const cChara& chara)
{
    auto first = m_vIds.begin(), last = m_vIds.end();
    // Sorted entries allow a search among equal ids only; removing one keeps the order, so the
    // flag stays as it is.
    if (m_bIdsSorted) {
        const auto range = std::equal_range(m_vIds.begin(), m_vIds.end(), IDENTRY{chara.m_nId, nullptr},
                                            [](const IDENTRY& a, const IDENTRY& b) { return a.nId < b.nId; });
        first = range.first;
        last = range.second;
    }
    auto found = std::find_if(first, last, [&](const IDENTRY& e) { return e.lpChara == &chara; });
    // Not under its id: a node not looked at yet (or, were its id changed unannounced, anywhere).
    if (found == last)
        found = std::find_if(m_vIds.begin(), m_vIds.end(), [&](const IDENTRY& e) { return e.lpChara == &chara; });
    if (found != m_vIds.end()) m_vIds.erase(found);
}

void cBlockCharaIndex::PictureBoxes()
{
    if (!m_bBoxesStale) return;
    m_vBoxes.clear();
    // Box i belongs to m_vCharas[i]; ForNear turns the positions it gets back into characters by
    // this.
    for (const cChara* lpChara : m_vCharas) m_vBoxes.push_back(BoxOf(*lpChara));
    m_Boxes.Build(m_vBoxes);
    m_bBoxesStale = false;
}

void cBlockCharaIndex::BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it)
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter) {
        // A stale index drops all its pointers before it is next read, and one that has looked at
        // nothing holds none.
        if (&p->m_lList != &list || p->m_bStale || p->m_bNoneLooked) continue;
        // A node after the last one looked at is in no index yet.
        const auto found = std::find(p->m_vCharas.begin(), p->m_vCharas.end(), &*it);
        if (found != p->m_vCharas.end()) {
            p->m_vCharas.erase(found);
            p->m_bBoxesStale = true;
        }
        p->ForgetId(*it);
        // The last node looked at is leaving: step back while it is still linked, or the next look
        // would advance from an erased node.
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
    // Only marks, for whichever list; the rebuilding waits until Charas is next called, so several
    // changes in a row cost one walk.
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter) p->m_bStale = true;
}

void cBlockCharaIndex::BoxesMoved()
{
    for (cBlockCharaIndex* p = s_lpInnermostIndex; p; p = p->m_lpOuter) p->m_bBoxesStale = true;
}
