// The animation and animation-set pages and the pattern dialog without a window: the rows of the
// frame and animation lists, the sample graphic's ranges by kind, the preview animation and the
// frame the previews draw, and what "編集" and "クリア" do to an animation set.
#pragma once
#include "base/sound/anim_player.h"
#include "model/database/anime.h"
#include "model/palette/chara.h"

#include <cstdint>
#include <string>

// Limits of a frame list and of one frame.
enum {
    ANIME_FRAMES_MIN = 1,
    ANIME_FRAMES_MAX = 99,
    ANIME_CELL_MIN = 0,
    ANIME_CELL_MAX = 299,
    ANIME_TIME_MIN = 1,
    ANIME_TIME_MAX = 9999,
};

// Ticks of 1/60 s that one unit of display time (1/10 s) lasts in a preview.
enum { ANIME_TICKS_PER_TENTH = 6 };

// Row of a frame: "実行 %d-%d" with the run-command mark, else "%d-%d" (cell, display time).
void AnimeFrameRowText(std::string& strText, int32_t nIndex, const cEdAnimeFrame& frame);
// Row of an animation of a set: "%s ×%d" (name, number of frames).
void AnimeSetRowText(std::string& strText, int32_t nIndex, const cEdAnime& anime);

// The sample graphic's controls for a kind: the start frame box (enabled; its range, which only
// the character and special bitmap kinds set: the others leave the box as it is), the number box
// range and the graphic chooser button. nCharaExcRecords: records of the special bitmap list,
// record 0 included. A box whose range is set has its value brought into it (ClampVal).
struct ANIMESAMPLERULE {
    bool bStartEnabled;
    bool bStartRanged;
    int32_t nStartMin, nStartMax;
    int32_t nNumberMin, nNumberMax;
    bool bChooserEnabled;
};
ANIMESAMPLERULE AnimeSampleRule(int32_t nKind, int32_t nCharaExcRecords);

// The animation a preview plays: every frame as (cell, display time x 6 ticks), then the restart
// entry (-2, 0); an empty list gives the restart entry alone.
cAnimation AnimePreviewAnimation(const cVector<cEdAnimeFrame>& vFrames);

// True for the rows of a set's animation list that show a flying animation (飛行, 飛行移動).
bool IsFlyingSetRow(int32_t nRow);
// The frame a preview draws: the start frame plus the animation's cell, plus the set's flying
// offset while a flying row of the set's list is selected (nSetRow -1: no set list).
int32_t AnimePreviewFrame(int32_t nStart, int32_t nCell, int32_t nSetRow, int32_t nFlyOffset);
// The character entry a preview draws: a default entry with the graphic kind, number and frame.
cEdChara AnimePreviewChara(int32_t nKind, int32_t nNumber, int32_t nFrame);

// What the pattern dialog does to its animation as it is built: an empty frame list gets one
// default frame (kept even when the dialog is cancelled). True when a frame was added.
bool PadAnimeFrames(cEdAnime& anime);

// "編集" on animation nIndex of a set: the set's sample graphic (kind, number, start frame), held
// by animation 0, is copied into it. Nothing for an index outside the list.
void CopySetSample(cEdAnimeSet& set, int32_t nIndex);
