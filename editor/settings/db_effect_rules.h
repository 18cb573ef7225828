// The rules of the database window's effect pages without a window: the kind rule of the character
// and screen effect pages (combo row, note, the five parameter boxes' labels, ranges, enables and
// values, the colour swatch, and the last applied kind that decides when a kind's defaults are
// written), and the frame list of the effect page (its rows and its descriptor).
#pragma once
#include "editor/controls/list_ops.h"
#include "editor/shell/editor_ids.h"
#include "model/database/effect.h"
#include "model/database/effect_vocab.h"

#include <cstdint>
#include <string>

// The kind vocabulary of one page.
struct EFFECTKINDTABLE {
    const char* const* lpNames;                         // kinds 1..N at 0..N-1, ended by an empty text
    const char* const* lpNotes;                         // the same order
    const EFFECTPARAM (*lpParams)[EFFECT_PARAM_COUNT];  // kinds 0..N
    int32_t nKindCount;                                 // N
    int32_t nSwatchKind;                                // the kind whose colour parameter has a swatch; 0: none
};

// The character effect page's kinds ("色変化" shows its swatch) and the screen effect page's.
extern const EFFECTKINDTABLE g_CharaEffectKinds;
extern const EFFECTKINDTABLE g_ScrEffectKinds;

enum {
    EFFECT_SWATCH_PARAM = 3,       // the parameter that holds the swatch's palette colour ("色")
    EFFECT_WIDE_MIN = -9999,       // the range every box gets before another record is loaded
    EFFECT_WIDE_MAX = 9999,
    EFFECT_NO_KIND_APPLIED = -1,   // the last applied kind before the rule first ran
};

// The parameters of a kind: kind 0 and every kind outside the table read as the empty row (five
// unused parameters), never past the table.
const EFFECTPARAM* EffectKindParams(const EFFECTKINDTABLE& table, int32_t nKind);
// The kind's note; empty for kind 0 and every kind outside the table.
const char* EffectKindNote(const EFFECTKINDTABLE& table, int32_t nKind);
// The combo row of a kind (kind - 1); -1 (no row) for kind 0 and every kind outside the table.
int32_t EffectKindRow(const EFFECTKINDTABLE& table, int32_t nKind);
// The kind a combo row stands for (row + 1); 0 while the combo shows no row or a row it lacks.
int32_t EffectRowKind(const EFFECTKINDTABLE& table, int32_t nRow);

// One parameter box as the page holds it: its range and the value it shows.
struct EFFECTBOX {
    int32_t nMin;
    int32_t nMax;
    int32_t nValue;
};

// What the rule shows beside the boxes.
struct EFFECTKINDVIEW {
    const char* lpNote = "";                      // static 1455
    const char* lpLabel[EFFECT_PARAM_COUNT] = {};  // the parameters' statics
    int32_t bEnabled[EFFECT_PARAM_COUNT] = {};    // a box is enabled while its label is not empty
    int32_t bShowSwatch = 0;                      // bitmap 1185
    int32_t nSwatchColor = 0;                     // its palette colour: the colour parameter's value
};

class cEffectKindRule {
public:
    enum { SET_RANGES = 1, SET_DEFAULTS = 2 };

    // The rule for the kind the combo shows (0 for none). With SET_RANGES every box takes the kind's
    // range and its value is brought into it. With SET_DEFAULTS, once a kind has been applied and
    // this one differs, every box shows the kind's default, and the kind becomes the last applied
    // one. The view is filled from the boxes as they are left.
    void Apply(const EFFECTKINDTABLE& table, int32_t nKind, EFFECTBOX aBox[EFFECT_PARAM_COUNT], int32_t nFlags,
               EFFECTKINDVIEW& view);

    // Another record became current: every box is widened, shows the record's parameter and then
    // takes its kind's range, so that the record keeps its own values. Its kind becomes the last
    // applied kind, so that choosing that same kind again in the combo changes nothing.
    void ShowRecord(const EFFECTKINDTABLE& table, const cEdKindEffect& effect, EFFECTBOX aBox[EFFECT_PARAM_COUNT],
                    EFFECTKINDVIEW& view);

    int32_t LastKind() const { return m_nLastKind; }
    // Back to "no kind applied yet" (a page's first show).
    void Reset() { m_nLastKind = EFFECT_NO_KIND_APPLIED; }

private:
    int32_t m_nLastKind = EFFECT_NO_KIND_APPLIED;
};

// The effect page's frame list: rows "%d-%d" (cell, display time).
void FormatEffectFrameRow(std::string& strText, int32_t nIndex, const cEdEffectFrame& frame);

enum { EFFECT_FRAME_MIN = 1, EFFECT_FRAME_MAX = 99 };

// The frame list bound to the frames of the page's edit copy (no source, no buffer): multi-select,
// no row numbers, 1..99 frames, the append row.
void SetEffectFrameListData(LISTDATA<cEdEffectFrame>& data, cVector<cEdEffectFrame>* lpFrames);
