// The status stock over the palette's character entry, and the Game's play data with it.
#pragma once
#include "game/play/carry_over.h"
#include "model/palette/chara.h"

// The entry fields of one stock flag (STOCK_GRAPHIC .. STOCK_SIGHT, STOCK_MAX_HP .. STOCK_FLOWS).
void CopyStockField(cEdChara& to, const cEdChara& from, int nFlag);
// The character effect a store takes from the character's current effect.
void SetStockEffect(cEdChara& to, int16_t nEffect);
// A stocked graphic number 0 (no character) becomes 1.
void FixStockGraphic(cEdChara& e);

using cCarryOver = cCarryOverOf<cEdChara>;
using cPlayData = cPlayDataOf<cEdChara>;

// The record of the game in progress.
extern cPlayData g_PlayData;
