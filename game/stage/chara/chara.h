// A stage character other than the player: enemies, block characters and summoned characters.
// Besides what every character does, it decides in each logic step whether it acts at all (on
// screen, with its action group, or once woken for good), it carries one item, which it drops
// when it dies, and it shows that item as a blinking icon over its head. Characters live by value
// in the stage scene's character list; the set-up builds one and the list keeps a copy.
#pragma once
#include "base/containers.h"
#include "game/media/surface_data.h"
#include "game/stage/chara/chara_base.h"
#include "game/stage/item/item.h"

#include <cstdint>

class cChara : public cCharaBase {
public:
    // The base part empty and an empty carried item; not in view, not acting, never woken.
    cChara() = default;
    // The base copy (flows relinked to the copy's own entry), then the carried item and the
    // activity fields.
    cChara(const cChara& other);
    cChara& operator=(const cChara& other);
    ~cChara() override;

    // ---- set-up and placing (chara_place.cpp) ----
    // Sets up a newly constructed character from its entry (a scale of 0 in the entry becomes 1)
    // at the place (map dots, the cell centre), with the clone number: box and picture from the
    // stage's enemy ranges (a block character fills its cell), hit areas, scale, the carried
    // item (a copy of lpCarried, or none), the action range and the flows.
    void Setup(int32_t nId, cEdChara& entry, const cItem* lpCarried, double dPlaceX, double dPlaceY,
               int16_t nCloneIndex);
    // Puts the character on a stage cell (column and row without the border) at the entry's
    // scale: centred on the cell horizontally, its bottom on the cell's bottom.
    void SetBlockPos(int32_t nColumn, int32_t nRow);

    // ---- virtual operations ----
    // A block character's areas take the box; otherwise both areas are their base x nNew.
    void OnScaleChanged(int32_t nNew) override;
    // The two areas' rectangles from the position truncated to whole dots.
    void UpdateBoundsX() override;
    void UpdateBoundsY() override;
    // The carried item (empty when the character carries none).
    cItem* GetDropItem() override;
    // Holds the character in the map; the clamp's code (CLAMP_...).
    int32_t OnMovedX() override;
    int32_t OnMovedY() override;
    // One logic step on each axis (chara_step.cpp), the knock-back before the character's own
    // movement. StepX: 0 inside the scroll area, 1 outside it, 2 outside the stage area, 4 held
    // at the map's left or right edge. StepY: 0, 1 and 2 as StepX above the view, 4 below the
    // scroll area; walking: 3 held at the map's top, 7 below the stage area or at the map's
    // bottom; flying: 5 below the stage area, 8 held at the map's top or bottom.
    int32_t StepX() override;
    int32_t StepY() override;
    // The character's flows for one logic step (chara_flows.cpp); 1 when it must die or vanish.
    int32_t RunFlows(int32_t bDying) override;
    // The jump command "ジャンプ" (chara_jump.cpp): the first of airborne, jump blocked, knocked
    // back and the no-ground counter that is non-zero, with nothing done; else the jump starts
    // at the command's speed and 1.
    int32_t Jump(cCommandInstance& move) override;

    // ---- activity (chara_activity.cpp) ----
    // The view test of the step: inView; when it passes, the character's action group (if it has
    // one) is marked in the activity flags. 1 when it passes.
    int32_t MarkActivity(cVector<uint8_t>& vActivityFlags);
    // Whether the character acts in this step: in view, its action group marked, or walking and
    // in a jump or woken and in the air. Acting wakes it, makes it act for good with judgement
    // type 1 and computes its screen rectangle. 1 when it acts.
    int32_t TestActivity(const cVector<uint8_t>& vActivityFlags);

    // ---- drawing (chara_item_icon.cpp) ----
    // Once per drawn frame after the character: the carried item's 16 x 16 icon over its head,
    // hidden for 63 frames, then shown for 33 of every 96.
    void DrawCarriedItemIcon(DDSURFACEDATA* lpScreen);

    int32_t m_bInView = 0;      // passed the view test in this logic step
    int32_t m_bActing = 0;      // acts in this logic step
    cItem m_CarriedItem;        // present when its carried flag is set
    int32_t m_nIconCounter = 0; // drawn frames of the carried-item icon, 0..95 between frames
    int32_t m_bIgnoreViewX = 0; // the view test skips the horizontal axis
    int32_t m_bIgnoreViewY = 0; // the view test skips the vertical axis
    int32_t m_bWokeOnce = 0;    // has acted at least once
    int32_t m_nSpareWord = 0;

private:
    // Every field of cChara after the base part.
    void CopyOwn(const cChara& other);
};

// Erases a character of the stage scene's character list: the links of other objects to it are
// cleared, it leaves its group list and the character list. Returns the position after it.
cList<cChara>::iterator EraseChara(cList<cChara>& list, cList<cChara>::iterator it);
