// The fixed vocabulary of character and screen effects: each kind's name, its speed note (how
// fast it draws with and without Direct3D) and the caption, range and default of its five
// parameters. The database window fills its kind choice, labels and limits from these tables.
#pragma once
#include "model/database/effect.h"

#include <cstdint>

// One parameter of a kind; an empty caption means the kind does not use it.
struct EFFECTPARAM {
    const char* lpCaption;
    int16_t nMin, nMax, nDefault;
};

enum { CHARA_EFFECT_KIND_COUNT = 16, SCR_EFFECT_KIND_COUNT = 13 };

// Names and notes of kinds 1..N at index 0..N-1, each table ended by an empty text.
extern const char* const g_lpCharaEffectName[CHARA_EFFECT_KIND_COUNT + 1];
extern const char* const g_lpCharaEffectNote[CHARA_EFFECT_KIND_COUNT + 1];
extern const char* const g_lpScrEffectName[SCR_EFFECT_KIND_COUNT + 1];
extern const char* const g_lpScrEffectNote[SCR_EFFECT_KIND_COUNT + 1];
// The parameters of kinds 0..N (kind 0: five unused entries).
extern const EFFECTPARAM g_CharaEffectParam[CHARA_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT];
extern const EFFECTPARAM g_ScrEffectParam[SCR_EFFECT_KIND_COUNT + 1][EFFECT_PARAM_COUNT];

// The parameters of a kind in one of the tables above; null for a kind outside 0..nKindCount.
const EFFECTPARAM* EffectParams(const EFFECTPARAM (*lpTable)[EFFECT_PARAM_COUNT], int nKindCount, int32_t nKind);
// A kind chosen in the editor: when it differs from the previous one, every parameter becomes
// the new kind's default. 1 when the parameters were set.
int ChangeEffectKind(cEdKindEffect& effect, const EFFECTPARAM (*lpTable)[EFFECT_PARAM_COUNT], int nKindCount,
                     int32_t nNewKind);
