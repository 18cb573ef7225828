/*
 * Supplies the sword dialog's name lists, command time, enable states and starting values. On OK,
 * DropChoiceOnOk resolves the palette through DropListPalette, the same function that picks the
 * palette for the entry list, so what is stored agrees with what was listed.
 */
#include "editor/commands/sword_rules.h"

#include "base/name_list.h"
#include "model/database/database.h"
#include "model/flow/command.h"

namespace {

// What a new sword is: the shot record's values besides its record defaults.
const int32_t kNewSwordPower = 10;
const int8_t kNewSwordZ = 3;

}  // namespace

void MakeSwordTypeNames(std::vector<std::string>& vNames, const cEdDatabase& db)
{
    MakeNameList(vNames, db.m_vSwordType, nullptr, 0, 2, 0);
}

void MakeEffectNames(std::vector<std::string>& vNames, const cEdDatabase& db)
{
    MakeNameList(vNames, db.m_vEffect, "なし", 0, 2, 0);
}

int16_t SwordCommandTime(const cEdDatabase& db, int32_t nType)
{
    const int16_t nTotal = db.GetSwordTypeTime(nType);
    if (nTotal < 1) return 1;
    return nTotal > cEdDatabase::SWORD_TIME_MAX ? int16_t(cEdDatabase::SWORD_TIME_MAX) : nTotal;
}

SWORDCTRLSTATES SwordCtrlStates(bool bUserFaction, int32_t nPalette)
{
    return {!bUserFaction, nPalette != DROP_NONE};
}

void SetNewSwordDefaults(cEdCommand& cmd)
{
    // Must come first: the lines below write through m_spShot into the record created here.
    cmd.NewShot();
    cEdShot& shot = *cmd.m_spShot;
    shot.m_bPassBlocks = 1;
    shot.m_bPassCharas = 1;
    shot.m_bVanishOnShot = 0;
    shot.m_nPower = kNewSwordPower;
    shot.m_nZ = kNewSwordZ;
    shot.m_nEffect = 1;
    cmd.m_nAnime = 1;
    cmd.m_nSound = 1;
}

int32_t DropListPalette(int32_t nShown, int32_t nStoredPalette) { return nShown < 0 ? nStoredPalette : nShown; }

DROPCHOICE DropChoiceOnOk(const DROPCHOICE& read, const DROPCHOICE& stored)
{
    DROPCHOICE out;
    out.nPalette = DropListPalette(read.nPalette, stored.nPalette);
    // Tests the palette resolved above, not the one read. Example: no palette row, DROP_STAGE
    // stored and entry 4 read give DROP_STAGE with 4; an entry read as 0 keeps the stored entry.
    out.nItem = out.nPalette == DROP_NONE || read.nItem < 1 ? stored.nItem : read.nItem;
    return out;
}
