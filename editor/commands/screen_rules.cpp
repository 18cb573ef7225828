/*
 * Ties the controls of the screen commands to their parameters and ranges, and decides which of
 * them are enabled, ticked or cleared for the values shown. It also fills the entry lists and sets
 * up new commands by character kind, so a command's own kind goes through CharaKindOf first.
 * SetScreenCmdParallel reads the pause parameter and therefore has to run after the controls have
 * been stored.
 */
#include "editor/commands/screen_rules.h"

#include "base/name_list.h"
#include "editor/commands/cmd_text_parts.h"
#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/command_kinds.h"
#include "model/flow/param_layout.h"

namespace {

// The database rows with a fixed text in row 0, which stays when the database is empty.
template <class V>
void EntryNames(std::vector<std::string>& vNames, const V& vRecords, const char* lpFirst)
{
    MakeNameList(vNames, vRecords, lpFirst, 0, 3, 0);
    // An empty list at this point lacks even the fixed text, so it is added here and the value 0
    // can still be chosen.
    if (vNames.empty()) vNames.emplace_back(lpFirst);
}

// The position's own place (1206, 1210) is used by the screen and stage positions only.
bool UsesPlace(int32_t nPosition) { return nPosition == SCREEN_POSITION_SCREEN || nPosition == SCREEN_POSITION_STAGE; }

}  // namespace

// The array sizes come from the enums in the header: a row too many does not compile, a row too
// few leaves a zero-filled one at the end.
const PARAMCOMBOROW EffectCmdCombos[EFFECT_CMD_COMBOS] = {
    {IDC_SCREEN_CMD_POSITION, PARAM_EFFECT_POSITION, EffectPositionNames},
};
const PARAMEDITROW EffectCmdEdits[EFFECT_CMD_EDITS] = {
    {IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_X_SPIN, PARAM_EFFECT_X, 0, 511},
    {IDC_SCREEN_CMD_Y, IDC_SCREEN_CMD_Y_SPIN, PARAM_EFFECT_Y, 0, 511},
    {IDC_SCREEN_CMD_SHIFT_X, IDC_SCREEN_CMD_SHIFT_X_SPIN, PARAM_EFFECT_SHIFT_X, -999, 999},
    {IDC_SCREEN_CMD_SHIFT_Y, IDC_SCREEN_CMD_SHIFT_Y_SPIN, PARAM_EFFECT_SHIFT_Y, -999, 999},
    {IDC_SCREEN_CMD_SCALE, IDC_SCREEN_CMD_SCALE_SPIN, PARAM_EFFECT_SCALE, 1, 1000},
};
const PARAMCHECKROW EffectCmdChecks[EFFECT_CMD_CHECKS] = {
    {IDC_SCREEN_CMD_PAUSE, PARAM_EFFECT_PAUSE},
};

const PARAMCOMBOROW KindEffectCmdCombos[KIND_EFFECT_CMD_COMBOS] = {
    {IDC_EFFECT_CMD_RUN, PARAM_CHARA_EFFECT_RUN, EffectRunNames},
};
const PARAMCHECKROW KindEffectCmdChecks[KIND_EFFECT_CMD_CHECKS] = {
    {IDC_EFFECT_CMD_LOOP, PARAM_CHARA_EFFECT_LOOP},
};

// Position, place, shift, scale and pause use the same control ids as the effect's tables but bind
// the picture's parameters, so the tables of the two kinds are not interchangeable.
const PARAMCOMBOROW PictureCmdCombos[PICTURE_CMD_COMBOS] = {
    {IDC_SCREEN_CMD_POSITION, PARAM_PICTURE_POSITION, EffectPositionNames},
    {IDC_PICTURE_CMD_SHOW, PARAM_PICTURE_SHOW, ShowTimeNames},
};
const PARAMEDITROW PictureCmdEdits[PICTURE_CMD_EDITS] = {
    {IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_X_SPIN, PARAM_PICTURE_X, 0, 511},
    {IDC_SCREEN_CMD_Y, IDC_SCREEN_CMD_Y_SPIN, PARAM_PICTURE_Y, 0, 511},
    {IDC_SCREEN_CMD_SHIFT_X, IDC_SCREEN_CMD_SHIFT_X_SPIN, PARAM_PICTURE_SHIFT_X, -999, 999},
    {IDC_SCREEN_CMD_SHIFT_Y, IDC_SCREEN_CMD_SHIFT_Y_SPIN, PARAM_PICTURE_SHIFT_Y, -999, 999},
    {IDC_SCREEN_CMD_SCALE, IDC_SCREEN_CMD_SCALE_SPIN, PARAM_PICTURE_SCALE, 1, 1000},
    {IDC_PICTURE_CMD_TIME, IDC_PICTURE_CMD_TIME_SPIN, PARAM_PICTURE_TIME, 1, 9999},
};
const PARAMCHECKROW PictureCmdChecks[PICTURE_CMD_CHECKS] = {
    {IDC_PICTURE_CMD_FRONT, PARAM_PICTURE_FRONT},
    {IDC_SCREEN_CMD_PAUSE, PARAM_PICTURE_PAUSE},
};

const PARAMSLIDERROW ColorCmdSliders[COLOR_CMD_SLIDERS] = {
    {IDC_COLOR_CMD_R, IDC_COLOR_CMD_R_NUMBER, PARAM_COLOR_R, 0, 255, 30, 1},
    {IDC_COLOR_CMD_G, IDC_COLOR_CMD_G_NUMBER, PARAM_COLOR_G, 0, 255, 30, 1},
    {IDC_COLOR_CMD_B, IDC_COLOR_CMD_B_NUMBER, PARAM_COLOR_B, 0, 255, 30, 1},
    {IDC_COLOR_CMD_STRENGTH, IDC_COLOR_CMD_STRENGTH_NUMBER, PARAM_COLOR_STRENGTH, 0, 100, 10, 1},
};
const PARAMEDITROW ColorCmdEdits[COLOR_CMD_EDITS] = {
    {IDC_COLOR_CMD_TIME, IDC_COLOR_CMD_TIME_SPIN, PARAM_COLOR_TIME, 0, 999},
    {IDC_COLOR_CMD_FLASHES, IDC_COLOR_CMD_FLASHES_SPIN, PARAM_COLOR_FLASHES, 1, 99},
};
const PARAMCHECKROW ColorCmdChecks[COLOR_CMD_CHECKS] = {
    {IDC_COLOR_CMD_RESTORE, PARAM_COLOR_RESTORE},
    {IDC_COLOR_CMD_FLASH, PARAM_COLOR_FLASH},
};

const PARAMCOMBOROW BackCmdCombos[BACK_CMD_COMBOS] = {
    {IDC_BACK_CMD_ACTION, PARAM_BACK_ACTION, BackActionNames},
};
const PARAMEDITROW BackCmdEdits[BACK_CMD_EDITS] = {
    {IDC_BACK_CMD_LAYER, IDC_BACK_CMD_LAYER_SPIN, PARAM_BACK_LAYER, 1, 8},
};

void EffectCmdRules(int32_t nEntry, int32_t nPosition, MOVECTRLSTATES& s)
{
    // Only entry 0 removes the effect. The value -1 of a list without a selection counts as an
    // effect to show and leaves the controls enabled.
    const bool bShown = nEntry != 0;
    s.Enable({IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_SHIFT_X, IDC_SCREEN_CMD_SHIFT_Y, IDC_SCREEN_CMD_SCALE,
              IDC_SCREEN_CMD_PAUSE},
             bShown);
    // Entry 5 with position 3 enables both edits; position 0, or entry 0 with any position,
    // disables them.
    s.Enable({IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_Y}, bShown && UsesPlace(nPosition));
}

void PictureCmdRules(int32_t nEntry, int32_t nPosition, int32_t nShow, MOVECTRLSTATES& s)
{
    const bool bShown = nEntry != 0;
    s.Enable({IDC_SCREEN_CMD_POSITION, IDC_SCREEN_CMD_SHIFT_X, IDC_SCREEN_CMD_SHIFT_Y, IDC_PICTURE_CMD_FRONT,
              IDC_SCREEN_CMD_SCALE, IDC_PICTURE_CMD_SHOW},
             bShown);
    s.Enable({IDC_SCREEN_CMD_X, IDC_SCREEN_CMD_Y}, bShown && UsesPlace(nPosition));
    if (!bShown) {
        // Removing the pictures takes none of the display's values.
        s.Enable({IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE}, false);
        // Leaving here keeps the pause mark untouched, whatever the duration row says.
        return;
    }
    switch (nShow) {
    case SHOW_UNTIL_KEY:
        // Waiting for the key always pauses the game.
        s.Enable({IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE}, false);
        // The mark is set although the box is disabled, because OK stores disabled controls too
        // and SetScreenCmdParallel derives the parallel flag from it.
        s.sTicked.insert(IDC_SCREEN_CMD_PAUSE);
        break;
    case SHOW_UNTIL_STAGE_END:
        // A picture that stays to the end never holds the game.
        s.Enable({IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE}, false);
        s.sCleared.insert(IDC_SCREEN_CMD_PAUSE);
        break;
    case SHOW_FOR_TIME:
        s.Enable({IDC_PICTURE_CMD_TIME, IDC_SCREEN_CMD_PAUSE}, true);
        break;
    default:
        break;
    }
}

void ScreenColorRules(bool bRestore, bool bFlash, MOVECTRLSTATES& s)
{
    s.Enable({IDC_COLOR_CMD_R, IDC_COLOR_CMD_G, IDC_COLOR_CMD_B, IDC_COLOR_CMD_STRENGTH, IDC_COLOR_CMD_FLASH},
             !bRestore);
    // bFlash is the mark as it was before this clearing, so the count below tests bRestore as
    // well; bFlash alone would leave it enabled.
    if (bRestore) s.sCleared.insert(IDC_COLOR_CMD_FLASH);
    // A cleared "瞬間表示" takes its count along.
    s.Enable({IDC_COLOR_CMD_FLASHES}, !bRestore && bFlash);
}

void MakeScreenCmdEntryNames(std::vector<std::string>& vNames, int32_t nCharaKind, const cEdDatabase& db)
{
    // Clearing first gives an unlisted kind an empty list instead of the rows of the previous
    // call.
    vNames.clear();
    switch (nCharaKind) {
    case CMD_EFFECT: EntryNames(vNames, db.m_vEffect, "エフェクトの消去"); break;
    case CMD_CHARA_EFFECT: EntryNames(vNames, db.m_vCharaEffect, "なし"); break;
    case CMD_SCREEN_EFFECT: EntryNames(vNames, db.m_vScrEffect, "なし"); break;
    case CMD_PICTURE: EntryNames(vNames, db.m_vPicture, "ピクチャーの消去"); break;
    default: break;
    }
}

void SetNewScreenCmdDefaults(cEdCommand& cmd)
{
    const int32_t nKind = CharaKindOf(cmd.m_nOwner, cmd.m_nKind);
    // Relies on the six kinds being numbered without a gap from CMD_EFFECT to CMD_BACKGROUND.
    // Other kinds return before the time and the parallel flag are touched.
    if (nKind < CMD_EFFECT || nKind > CMD_BACKGROUND) return;
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
    switch (nKind) {
    case CMD_EFFECT:
        SetCmdParam(cmd, PARAM_EFFECT_ENTRY, 1);
        // The scale edit starts at 1, so a scale left at 0 would lie outside its range.
        SetCmdParam(cmd, PARAM_EFFECT_SCALE, 100);
        break;
    case CMD_CHARA_EFFECT:
    case CMD_SCREEN_EFFECT:
        SetCmdParam(cmd, PARAM_CHARA_EFFECT_ENTRY, 1);
        break;
    case CMD_PICTURE:
        SetCmdParam(cmd, PARAM_PICTURE_ENTRY, 1);
        SetCmdParam(cmd, PARAM_PICTURE_FRONT, 1);
        SetCmdParam(cmd, PARAM_PICTURE_SCALE, 100);
        SetCmdParam(cmd, PARAM_PICTURE_TIME, 10);
        break;
    case CMD_SCREEN_COLOR:
        // Clears the whole list, whatever its length; the other kinds set only the named
        // parameters and keep the rest.
        for (int32_t& n : cmd.m_ParamList) n = 0;
        break;
    case CMD_BACKGROUND:
        SetCmdParam(cmd, PARAM_BACK_LAYER, 1);
        SetCmdParam(cmd, PARAM_BACK_ACTION, 0);
        break;
    default:
        break;
    }
}

void SetScreenCmdParallel(cEdCommand& cmd)
{
    // A picture shown until a key has its pause ticked, so its flag becomes 0 and it runs alone.
    switch (CharaKindOf(cmd.m_nOwner, cmd.m_nKind)) {
    case CMD_EFFECT: cmd.m_bParallel = MessageParallelFlag(CmdParam(cmd, PARAM_EFFECT_PAUSE)); break;
    case CMD_PICTURE: cmd.m_bParallel = MessageParallelFlag(CmdParam(cmd, PARAM_PICTURE_PAUSE)); break;
    default: break;
    }
}
