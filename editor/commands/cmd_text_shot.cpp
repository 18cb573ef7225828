// Summary lines of the kinds that create something: ショット, ソード and the three summons.
#include "base/helpers.h"
#include "editor/commands/cmd_text.h"
#include "editor/commands/cmd_text_parts.h"
#include "model/flow/move.h"
#include "model/flow/shot.h"

#include <cstdint>
#include <string>

namespace {

// Block summon modes of m_nSummonBlockMode (SummonBlockModeNames).
enum { SUMMON_BLOCK_PUT = 0, SUMMON_BLOCK_REMOVE = 1, SUMMON_BLOCK_TOGGLE = 2 };

// The command time and the kind; the shot record, or null when the command has none (then the
// line ends there).
const cEdShot* ShotLineStart(std::string& strText, const cEdCommand& cmd)
{
    CmdTimeText(strText, cmd, cmd.m_nTime);
    CmdKindAndSeparator(strText, cmd);
    return cmd.m_spShot.get();
}

// " 「%s %s」" of the summoned entry in the palette of the shot record.
void SummonedEntry(std::string& strText, const cEdShot& shot, int32_t nWhich)
{
    const int32_t nEntry = shot.m_nSummonEntry;
    AppendNumberedName(strText, nEntry, PaletteEntryName(nWhich, shot.m_nSummonPalette, nEntry));
}

}  // namespace

void CmdTextShot(std::string& strText, const cEdCommand& cmd)
{
    const cEdShot* lpShot = ShotLineStart(strText, cmd);
    if (!lpShot) return;
    const cEdShot& shot = *lpShot;
    StrAppendF(strText, " %s 数%d(%d)", CmdChoice(ShotPatternNames, shot.m_nPattern), int(shot.m_nCount),
               int(shot.m_nClones));
    strText += ' ';
    strText += CmdChoice(DirectionNames, shot.m_nDir);
    if (shot.m_nAngleShift != 0) StrAppendF(strText, "%d", int(shot.m_nAngleShift));
    StrAppendF(strText, " 速%d 威%d %s", int(shot.m_nSpeed), int(shot.m_nPower),
               CmdChoice(ShotMoveNames, shot.m_nMoveType));
}

void CmdTextSword(std::string& strText, const cEdCommand& cmd)
{
    const cEdShot* lpShot = ShotLineStart(strText, cmd);
    if (!lpShot) return;
    // The movement type byte holds the sword type.
    StrAppendF(strText, " %s 威%d", SwordTypeName(lpShot->m_nMoveType), int(lpShot->m_nPower));
}

void CmdTextSummonBlock(std::string& strText, const cEdCommand& cmd)
{
    const cEdShot* lpShot = ShotLineStart(strText, cmd);
    if (!lpShot) return;
    switch (lpShot->m_nSummonBlockMode) {
    case SUMMON_BLOCK_REMOVE: strText += " ブロックを消す"; break;
    case SUMMON_BLOCK_PUT:
    case SUMMON_BLOCK_TOGGLE: SummonedEntry(strText, *lpShot, PALETTE_BLOCK); break;
    default: break;
    }
}

void CmdTextSummonChara(std::string& strText, const cEdCommand& cmd)
{
    if (const cEdShot* lpShot = ShotLineStart(strText, cmd)) SummonedEntry(strText, *lpShot, PALETTE_CHARA);
}

void CmdTextSummonItem(std::string& strText, const cEdCommand& cmd)
{
    if (const cEdShot* lpShot = ShotLineStart(strText, cmd)) SummonedEntry(strText, *lpShot, PALETTE_ITEM);
}
