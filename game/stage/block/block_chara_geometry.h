// The measures of block-character contact: the box of an object as a rectangle, how far two
// rectangles overlap as the contact rules count it, whether a line of dots meets a character, and
// which characters are solid to an object.
#pragma once
#include "game/stage/chara/chara.h"
#include "game/stage/object/geometry.h"

#include <cstdint>

// How far P overlaps Q, both with inclusive edges. Each measure runs from the edge of the one
// that starts further in to the far edge of the other: P.right - Q.left + 1 when Q starts right
// of P, else Q.right - P.left + 1; the same downwards. So for a rectangle that lies wholly inside
// the other the measures are not the size of the intersection. Both 0 when they do not meet.
struct OVERLAPMEASURES {
    double dWidth;
    double dHeight;
};
OVERLAPMEASURES OverlapMeasures(const DRECT& p, const DRECT& q);

// The object's box (x, y, right, bottom).
DRECT BoxOf(const cObject& obj);

// The line of dots from (x1, y1) to (x2, y2), vertical or horizontal, meets the character's box.
bool SegmentMeets(const cObject& chara, double x1, double y1, double x2, double y2);

// A character that is a block to the object: its entry is a block character, it lives and is
// active, and it is not the object itself (told apart by id).
bool IsBlockCharaFor(const cChara& chara, const cObject& obj);

// An object that flies through blocks meets no block character either.
bool FliesThroughBlocks(const cObject& obj);

// Kind 0 is a player character, any other kind a computer character.
bool IsPlayerKind(const cObject& obj);
