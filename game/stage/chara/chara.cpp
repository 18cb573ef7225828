/*
 * Copying runs the base part first and then CopyOwn, which the copy constructor and the assignment
 * share.
 */
#include "game/stage/chara/chara.h"

cChara::cChara(const cChara& other) : cCharaBase(other) { CopyOwn(other); }

cChara& cChara::operator=(const cChara& other)
{
    cCharaBase::operator=(other);
    CopyOwn(other);
    return *this;
}

cChara::~cChara() = default;

// A field added to cChara must be added here too, or the copy kept in the character list loses its
// value.
void cChara::CopyOwn(const cChara& other)
{
    if (this == &other) return;
    m_bInView = other.m_bInView;
    m_bActing = other.m_bActing;
    m_CarriedItem = other.m_CarriedItem;
    m_nIconCounter = other.m_nIconCounter;
    m_bIgnoreViewX = other.m_bIgnoreViewX;
    m_bIgnoreViewY = other.m_bIgnoreViewY;
    m_bWokeOnce = other.m_bWokeOnce;
    m_nSpareWord = other.m_nSpareWord;
}

cItem* cChara::GetDropItem() { return &m_CarriedItem; }
