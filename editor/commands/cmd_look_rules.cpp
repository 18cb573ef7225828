/*
 * Fills in what the look commands' dialogs need without a window: control limits by graphic kind,
 * a stand-alone character for the preview, the rows of the two database lists, and the first
 * values of new commands. The name builders read the database passed in, while the default setters
 * write into the command, whose parameter list must already have the size of its kind.
 */
#include "editor/commands/cmd_look_rules.h"

#include "base/name_list.h"
#include "editor/commands/cmd_text_parts.h"
#include "model/database/database.h"
#include "model/flow/command.h"
#include "model/flow/param_layout.h"
#include "model/palette/chara.h"

namespace {

enum { GRAPHIC_KIND_CHARA = 1 };

// Neither kind shows the time or the parallel flag: the command takes no time of its own and the
// flow goes on at once.
void SetUnshownTime(cEdCommand& cmd)
{
    cmd.m_nTime = 0;
    cmd.m_bParallel = 1;
}

}  // namespace

GRAPHICKINDRULE GraphicCmdRule(int32_t nKind, int32_t nSpecialCount)
{
    return GraphicKindRule(nKind, nSpecialCount, -GRAPHIC_CMD_CHARA_SHIFT_MAX, GRAPHIC_CMD_CHARA_SHIFT_MAX,
                           -GRAPHIC_CMD_SPECIAL_SHIFT_MAX, GRAPHIC_CMD_SPECIAL_SHIFT_MAX);
}

cEdChara GraphicCmdPreviewChara(int32_t nKind, int32_t nNumber, int32_t nShift)
{
    cEdChara chara;
    chara.m_nGraphicKind = static_cast<int8_t>(nKind);
    chara.m_nGraphic = static_cast<int16_t>(nNumber);
    chara.m_nGraphicShift = static_cast<int16_t>(nShift);
    chara.m_bFaceRight = 0;
    chara.m_nMarkShow = 0;
    chara.m_nFlight = 0;
    chara.m_nInvincible = 0;
    chara.m_bBlock = 0;
    return chara;
}

void MakeAnimeSetCmdNames(std::vector<std::string>& vNames, const cEdDatabase& db)
{
    // The numbers are the first entry, the digits and the amount added to the shown number: entry
    // 0 reads "001", and row 0 stores 0.
    MakeNameList(vNames, db.m_vAnimeSet, nullptr, 0, 3, 1);
}

void MakeAnimeRunNames(std::vector<std::string>& vNames, const cEdDatabase& db)
{
    // Starts at entry 1 and adds nothing, so entry 1 reads "001" and the row stores its index plus
    // 1.
    MakeNameList(vNames, db.m_vAnime, nullptr, 1, 3, 0);
}

void SetNewGraphicCmdDefaults(cEdCommand& cmd)
{
    SetUnshownTime(cmd);
    SetCmdParam(cmd, PARAM_GRAPHIC_SHEET, GRAPHIC_KIND_CHARA);
    SetCmdParam(cmd, PARAM_GRAPHIC_NUMBER, 1);
    SetCmdParam(cmd, PARAM_GRAPHIC_SHIFT, 0);
}

void SetNewAnimeSetCmdDefaults(cEdCommand& cmd)
{
    SetUnshownTime(cmd);
    SetCmdParam(cmd, PARAM_DB_ENTRY, 0);
}

void SetNewAnimeRunCmdDefaults(cEdCommand& cmd)
{
    SetUnshownTime(cmd);
    SetCmdParam(cmd, PARAM_DB_ENTRY, 1);
}
