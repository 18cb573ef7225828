// The parts of the block-character pass (cStageScene::BlockCharaCollisions): the proposals that
// the block characters make where the object should be put, the flying object's pass, and the
// walking object's scan of the list and what it then does with the proposals.
#pragma once
#include "game/stage/block/block_chara_geometry.h"

#include <cstdint>

class cStageScene;

// Where one side's block characters would put the object on the axis: the proposal (empty while it
// holds -1), the proposing character's velocity on that axis, its id and the character itself
// (valid until a trigger fires; the id stays good after).
struct BLOCKCHARAPROPOSAL {
    double dPos = -1;
    double dV = 0;
    int32_t nId = 0;
    cChara* lpChara = nullptr;

    bool Has() const { return dPos != -1; }
    // The character's position replaces the proposal when it is the first or lies further out
    // (bLarger: the larger position is further out).
    bool Offer(double dNew, double dVelocity, cChara& chara, bool bLarger)
    {
        if (Has() && (bLarger ? !(dNew > dPos) : !(dNew < dPos))) return false;
        dPos = dNew;
        dV = dVelocity;
        nId = chara.m_nId;
        lpChara = &chara;
        return true;
    }
    void Drop() { *this = BLOCKCHARAPROPOSAL(); }
};

// What a walking object's scan of the block characters found, with the working rectangles taken
// when the pass started.
struct WALKINGCONTACTS {
    BLOCKCHARAPROPOSAL land;   // y, standing on a character
    BLOCKCHARAPROPOSAL head;   // y, under a character
    BLOCKCHARAPROPOSAL left;   // x, pushed right by a character on the left
    BLOCKCHARAPROPOSAL right;  // x, pushed left by a character on the right
    bool bMet = false;         // some block character overlapped the box
    DRECT rStart{};            // the box at the start of the pass
    DRECT rUpper{};            // its upper half
};

// The pass for an object that flies and meets blocks (contactMode 1 or 2).
int32_t BlockCharaFlying(cStageScene& scene, cCharaBase& obj, cList<cChara>& list);
// The walking object's contacts with the block characters that overlap its box, in list order.
// Sets the contact flags the characters cause and, for a landing candidate, moveState20 and
// contactRect.
WALKINGCONTACTS ScanWalkingContacts(cCharaBase& obj, cList<cChara>& list);
// Acts on the contacts: the head bump, the push from both sides, the landing, the side pushes,
// the triggers, the squeeze, the separation from blocks and the ride's bookkeeping. 0, or 2 when
// the object is squeezed.
int32_t SettleWalkingContacts(cStageScene& scene, cCharaBase& obj, cList<cChara>& list, WALKINGCONTACTS& c);
// Whether the object fits at height y, where a head bump or a landing would put it: a copy of it
// moved there (its far edge and cells following, held as its own move would hold it) touches no
// block and, unless lpList is null, no block character of the list but nExcludedId.
bool FitsAtY(const cCharaBase& obj, double y, const cList<cChara>* lpList, int32_t nExcludedId);
