/*
 * Keeps list walks valid across erasures by chaining the running walks, innermost first, through
 * one shared pointer. Construction links a walk in and destruction unlinks it, so walks must end
 * in reverse order of starting. BeforeErase needs the node still linked, because it steps back
 * from it.
 */
#include "game/stage/scene/chara_pass.h"

#include "game/stage/chara/chara.h"

#include <iterator>

namespace {

// The innermost walk running now.
cCharaPass* s_lpInnermostPass = nullptr;

}  // namespace

cCharaPass::cCharaPass(cList<cChara>& list) : m_lList(list), m_itAt(list.end()), m_lpOuter(s_lpInnermostPass)
{
    s_lpInnermostPass = this;
}

cCharaPass::~cCharaPass() { s_lpInnermostPass = m_lpOuter; }

cChara* cCharaPass::Next()
{
    if (m_bDone) return nullptr;
    const cList<cChara>::iterator it = m_bAtStart ? m_lList.begin() : std::next(m_itAt);
    if (it == m_lList.end()) {
        m_bDone = true;
        m_lpCurrent = nullptr;
        return nullptr;
    }
    m_itAt = it;
    m_bAtStart = false;
    m_lpCurrent = &*it;
    return m_lpCurrent;
}

void cCharaPass::BeforeErase(const cList<cChara>& list, cList<cChara>::const_iterator it)
{
    for (cCharaPass* p = s_lpInnermostPass; p; p = p->m_lpOuter) {
        // A walk sent back to the start may still hold an erased node's iterator, so m_itAt must
        // not be compared.
        if (&p->m_lList != &list || p->m_bDone || p->m_bAtStart) continue;
        if (cList<cChara>::const_iterator(p->m_itAt) != it) continue;
        if (&*it == p->m_lpCurrent) p->m_lpCurrent = nullptr;
        // The walk now resumes after the node before the erased one.
        if (it == list.begin())
            p->m_bAtStart = true;
        else
            p->m_itAt = std::prev(p->m_itAt);
    }
}
