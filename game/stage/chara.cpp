/*
 * Copies a character as its base part plus the carried item, and gives out that item by address,
 * not as a copy.
 */
#include "game/stage/chara.h"

cChara::cChara(const cChara& other) : cCharaBase(other), m_CarriedItem(other.m_CarriedItem) {}

cChara& cChara::operator=(const cChara& other)
{
    cCharaBase::operator=(other);
    m_CarriedItem = other.m_CarriedItem;
    return *this;
}

cChara::~cChara() = default;

cItem* cChara::GetDropItem() { return &m_CarriedItem; }
