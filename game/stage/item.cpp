/*
 * Defines the item's defaulted destructor out of line, in one place.
 */
#include "game/stage/item.h"

cItem::~cItem() = default;
