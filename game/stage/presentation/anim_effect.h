// The animation effects of a stage: a cell animation of the Effect database played at a place,
// started by the effect command or shown as the hit effect where two objects met. The stage
// scene keeps them in m_lEffects and draws them over the objects.
#pragma once
#include "base/sound/anim_player.h"
#include "game/media/surface_data.h"
#include "game/stage/object/geometry.h"

#include <cstdint>

class cEdEffect;

class cEffect {
public:
    // An effect of the effect command at (x, y) in stage dots, w x h dots (stretched when the
    // width differs from the record's cell width), then its animation from the first frame.
    void Set(int32_t nEffect, double x, double y, int32_t nWidth, int32_t nHeight, int32_t bPauses);
    // The hit effect between two areas: centred on their overlap (a zero area when they do not
    // overlap) and shaken by up to 4 dots each way, times the scale when the record lets the
    // effect grow with the attacker's scale; it never pauses the game. Draws two numbers of the
    // Game's random sequence (x first, then y).
    void SpawnHitEffect(int32_t nEffect, const DRECT& rectA, const DRECT& rectB, int32_t nScale);
    // The animation player gets the record's one frame animation, started at frame 0.
    void SetupAnim(int32_t nEffect);
    // One frame onto the surface; 1 when the effect has ended (a record without frames ends at
    // once). bPaused: a nested frame loop draws; only an effect that pauses the game advances then.
    int32_t Draw(DDSURFACEDATA* lpSurface, int32_t bPaused);

    int32_t m_nEffect = 0;      // its low 16 bits index the Effect list
    double m_dX = 0;            // top-left in stage dots
    double m_dY = 0;
    int32_t m_nWidth = 0;       // drawn size
    int32_t m_nHeight = 0;
    int32_t m_bStretched = 0;   // drawn stretched from the record's cell size
    cAnimPlayer m_Anim;
    int32_t m_bPauses = 0;      // "一時停止"
    int32_t m_bEnded = 0;       // ended in a nested loop's draw, erased by the game thread's next
};

// The index into the Effect list that an effect number names (its low 16 bits). One outside the
// list writes "err V[%d] ( %d , %d )" to both logs, closes the Game, gives an empty list one
// default record and yields 0.
int32_t EffectIndex(int32_t nEffect);
// The record of that index (EffectIndex's result).
const cEdEffect& EffectRecord(int32_t nIndex);
