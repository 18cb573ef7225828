// The drawers of the character effects: one per effect kind (0 none .. 16), each drawing the
// character's picture distorted by its running effect and stepping the effect, and the picture
// handling they share (the picture straight from its sheet, or first stretched into a work surface
// when it is not drawable one-to-one).
//
// A drawer gets the object, the destination, the located picture, bNoAdvance and bDraw: with
// bDraw 0 nothing is drawn; unless bNoAdvance the effect steps one frame and the drawer gives
// 1 when it has ended (kind 0 never ends).
#pragma once
#include "game/media/surface_data.h"
#include "game/stage/draw/sprite.h"

#include <cmath>
#include <cstdint>

class cCharaBase;
class cEdKindEffect;

using CHARAEFFECTDRAWER = int32_t (*)(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc,
                                      int32_t bNoAdvance, int32_t bDraw);

enum {
    CHARA_EFFECT_KINDS = 17,  // kinds 0 .. 16
    STD_EFFECT_WORK_A = 67,   // the two work surfaces of the drawers
    STD_EFFECT_WORK_B = 68,
    EFFECT_BLT_TRANSPARENT = 1,
    EFFECT_TRANSPARENT_COLOR = 0,  // the colour a work surface is cleared to
};

// The diagonal of a unit square: the side of the square that holds a picture turned any way.
inline const double kSqrt2 = std::sqrt(2.0);

// The drawer of an effect kind; kind 0's for a kind outside the table.
CHARAEFFECTDRAWER CharaEffectDrawer(int32_t nKind);
// The kind of the object's running effect: the character-effect database's record of the effect
// number (record 0 with no effect; a number outside the database counts as no effect).
int32_t RunningEffectKind(const cCharaBase& obj);

// Where a drawer takes the picture from: the sheet's cell, or a work surface at (0, 0). dFactor
// multiplies the effect's lengths (the entry's scale through the work surface, else 1).
struct EFFECTPICTURE {
    DDSURFACEDATA* lpSurface;
    int32_t sx;
    int32_t sy;
    double dFactor;
    int32_t bSetBlend;  // the blit colour and operation go around the drawer's blit
};

// The entry's scale; a stored 0 or less counts as 1.
int32_t CharaScale(const cCharaBase& obj);
// A database character bitmap marked giant draws one-to-one at its own cell size, any other
// picture at scale 1 or less.
bool IsOneToOne(const cCharaBase& obj, const SPRITESOURCE& src);
// The picture stretched into a work surface: cleared to the transparent colour, then the cell
// (cellSize x base size) stretched to drawWidth x drawHeight at (0, 0) with the blend when set.
DDSURFACEDATA* DrawPictureToWork(const cCharaBase& obj, const SPRITESOURCE& src, int32_t nSurface);
// The picture copied unscaled into work surface 68 with the blend applied.
DDSURFACEDATA* DrawPictureToWorkPlain(const cCharaBase& obj, const SPRITESOURCE& src);
// The common handling: through work surface 68 when not one-to-one (only when bDraw), else the
// sheet's cell with the blend state to set. With bDraw 0 the picture is the sheet's cell.
EFFECTPICTURE EffectPicture(const cCharaBase& obj, const SPRITESOURCE& src, int32_t bDraw);
// DDSetBltColor and DDSetBltColorOp of the source's blend before a blit, their resets after it.
void BeginBlend(const EFFECTPICTURE& pic, const SPRITESOURCE& src);
void EndBlend(const EFFECTPICTURE& pic);

// The parameter Pn (1 .. 5) of the running effect's record; 0 without a record.
int32_t EffectParam(const cCharaBase& obj, int32_t n);
// The effect's value (times a factor) as a whole number, held inside the int32 range.
int32_t EffectValue(const cCharaBase& obj, double dFactor = 1.0);
// The drawer's result: the effect's step unless bNoAdvance.
int32_t StepEffect(cCharaBase& obj, int32_t bNoAdvance);
// A blink counter: unless bNoAdvance it counts a frame; reaching nPeriod it restarts at 0 and the
// toggle flips.
void CountBlink(cCharaBase& obj, int32_t nPeriod, int32_t bNoAdvance);

// The drawers (effect_drawers_*.cpp).
int32_t DrawEffectNone(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw);
int32_t DrawEffectBurst(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw);
int32_t DrawEffectSplitX(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw);
int32_t DrawEffectSplitY(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw);
int32_t DrawEffectWaveX(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw);
int32_t DrawEffectWaveY(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw);
int32_t DrawEffectBlink(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw);
int32_t DrawEffectRotateA(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw);
int32_t DrawEffectRotateB(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw);
int32_t DrawEffectTurn(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw);
int32_t DrawEffectCircle(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw);
int32_t DrawEffectMagnify(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                          int32_t bDraw);
int32_t DrawEffectLens(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw);
int32_t DrawEffectColor(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                        int32_t bDraw);
int32_t DrawEffectHalf(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw);
int32_t DrawEffectBlur(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                       int32_t bDraw);
int32_t DrawEffectMosaic(cCharaBase& obj, DDSURFACEDATA* lpScreen, SPRITESOURCE* lpSrc, int32_t bNoAdvance,
                         int32_t bDraw);
