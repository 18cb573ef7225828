/*
 * Keeps the defaulted item destructor out of line, in one place.
 */
#include "game/stage/item/item.h"

cItem::~cItem() = default;
