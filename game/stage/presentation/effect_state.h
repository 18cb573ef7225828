// Character and screen effects on a stage: the state of one running effect, the four tables of
// prepared start states (character and screen effects, each normal and reversed) that the
// database load builds once, and the stepping of a running effect's value.
//
// A table entry and a running effect share one record. Starting an effect copies the prepared
// values of its table entry; "反転実行" takes the entry of the reversed table, whose record is the
// reversed copy of the database list (start and end exchanged); "往復実行" switches between the
// two tables at every round.
#pragma once
#include "base/containers.h"
#include "model/database/effect.h"

#include <cstdint>

// The parameters of an effect record (cEdKindEffect::m_anParam): the running time in 1/10 s, then
// the kind's four values.
enum { EFFECT_PARAM_TIME = 0, EFFECT_PARAM_1, EFFECT_PARAM_2, EFFECT_PARAM_3, EFFECT_PARAM_4 };

enum {
    EFFECT_RUN_NORMAL = 0,   // "通常実行"
    EFFECT_RUN_REVERSE = 1,  // "反転実行"
    EFFECT_RUN_ROUND = 2,    // "往復実行"
};

// The values that starting an effect copies from its table entry.
struct EFFECTVALUES {
    int32_t nFrom = 0;      // start value (character effects)
    int32_t nTo = 0;        // end value (character effects)
    double dCurrent = 0;    // character effects: the current value; screen effects: the timers'
                            // second value
    double dSpeed = 0;      // change per frame
    int32_t nWork1 = 0;     // values for the drawers
    int32_t nWork2 = 0;
    double dScrValue = 0;   // screen effects: the current value
};

// One effect: a table entry or a running effect. nId 0 = none.
struct CHARAEFFECTSTATE {
    int32_t nId = 0;                           // effect number (16 bits)
    const cEdKindEffect* lpRecord = nullptr;   // the record in the normal or reversed list copy
    int32_t nRunType = EFFECT_RUN_NORMAL;
    int32_t bLoop = 0;                         // "ループ実行"
    int32_t bReversedNow = 0;                  // the reversed variant runs
    int32_t nTicks = 0;                        // frames since the (re)start
    EFFECTVALUES v;
};

using EFFECTTABLE = cVector<CHARAEFFECTSTATE>;

// The prepared start states: A from the database lists, B from the reversed copies.
extern EFFECTTABLE g_vCharaEffectTableA, g_vCharaEffectTableB;
extern EFFECTTABLE g_vScrEffectTableA, g_vScrEffectTableB;

// Prepares the table entry of record n. lpList is the normal list (bReversed 0) or its reversed
// copy (bReversed 1), whose record n gets its start and end exchanged here.
void SetupCharaEffect(CHARAEFFECTSTATE& entry, cVector<cEdCharaEffect>& list, int32_t n, int32_t bReversed);
void SetupScrEffect(CHARAEFFECTSTATE& entry, cVector<cEdScrEffect>& list, int32_t n, int32_t bReversed);

// A character effect running on an object.
class cCharaEffect : public CHARAEFFECTSTATE {
public:
    // Starts effect id from the tables (A, or B for "反転実行").
    void Set(int32_t nId, int32_t nRunType, int32_t bLoop);
    // The next round: "往復実行" switches direction; the entry is copied again.
    void Restart();
    // Moves the value one frame towards the end; 1 when the effect has ended.
    int32_t Step();
};

// The stage's screen effect.
class cScrEffect : public CHARAEFFECTSTATE {
public:
    void Set(int32_t nId, int32_t nRunType, int32_t bLoop);
    void Restart();
    // Moves the screen value one frame from nFrom towards nTo at the speed, comparing its whole
    // part with the end; 1 when the effect has ended.
    int32_t Step(int32_t nFrom, int32_t nTo, double dSpeed);
};
