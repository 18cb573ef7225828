// The Game's start-up tables from the database: the ten database lists read once from
// data\database\, the run-time copies of the character and screen effects, and the frame tables
// of the animations and effects that the runtime steps through every frame.
#pragma once
#include "game/stage/presentation/effect_state.h"
#include "model/database/database.h"

#include <cstdint>

// One frame of a run-time frame table.
struct RUNFRAME {
    int32_t nValue;     // the frame's cell, or an end code (-2 restart, -4 end)
    int32_t nDuration;  // frames: the display time in 1/10 s x 6
    int32_t nFlag;
};

enum { RUNFRAME_RESTART = -2, RUNFRAME_END = -4 };

// One entry per database record; each entry its frames and one end entry.
using FRAMETABLE = cVector<cVector<RUNFRAME>>;

extern FRAMETABLE g_vAnimeTable;
extern FRAMETABLE g_vEffectTable;

// The Game's load of the ten database files from data\database\ in list order, without a
// fallback: the first file that cannot be read stops it with "%s のロードに失敗！" naming the
// file (the lists read so far stay) and gives 0. Then FixFirstEffects and 1.
int LoadDatabase(cEdDatabase& db);

// The run-time copies: the working lists take the character-effect and screen-effect lists.
void CopyEffectLists(cEdDatabase& db);

// Rebuild a frame table from the animation list / the effect list. Record 0 is the "none" record:
// its frames last 0 frames, carry the flag 1 and it ends with a restart (-2, 0, 1). Every other
// record ends with (-4, 0, 0); an animation's frames carry the flag 1 from the first frame whose
// run-command mark is set onwards, an effect's frames the flag 0. Durations beyond the int32
// range are held to it.
void BuildAnimeTables(const cEdDatabase& db, FRAMETABLE& table);
void BuildEffectTables(const cEdDatabase& db, FRAMETABLE& table);

// The prepared character-effect (screen-effect) start states: both tables get one entry per
// record; entry i of table A is prepared from record i of the database list, entry i of table B
// from record i of the working copy, which the preparation reverses. Run once after
// CopyEffectLists (a second run would reverse the copy back).
void BuildCharaEffectTables(cEdDatabase& db, EFFECTTABLE& tableA, EFFECTTABLE& tableB);
void BuildScrEffectTables(cEdDatabase& db, EFFECTTABLE& tableA, EFFECTTABLE& tableB);
