// Summary lines of the movement kinds (ウエイト to ジャンプ) and of ワープ.
#include "base/helpers.h"
#include "editor/commands/cmd_text.h"
#include "editor/commands/cmd_text_parts.h"
#include "editor/commands/move_rules.h"
#include "model/flow/move.h"
#include "model/flow/param_layout.h"

#include <cstdint>
#include <string>

namespace {

// A circle movement stores its mode in the same m_nTimeMode field as the other movements but
// numbers it differently. These values must not be mixed with the MOVE_ modes tested in
// MoveTimePart.
enum { CIRCLE_BY_TIME = 0, CIRCLE_BY_SPEED = 1 };
// Direction settings of m_nDirMode (MoveDirModeNames) and of a warp (WarpModeNames).
enum { MOVE_BY_DIRECTION = 0, MOVE_TO_TARGET = 1 };
// These are values of the same m_nDirMode field as the line above, but 1 measures from the target
// here, where a movement goes to it.
enum { WARP_BY_DIRECTION = 0, WARP_FROM_TARGET = 1, WARP_TO_POSITION = 2 };

// The time part of kinds 2, 3, 5, 6, 7: the estimate for speed and distance, else the command time.
void MoveTimePart(std::string& strText, const cEdCommand& cmd, const cEdMove& move)
{
    // Only this mode lacks a set time, so it is computed and marked with "?". Speed 20 over 3 hbl
    // gives "4.0?", or "P-4.0?" when parallel.
    if (move.m_nTimeMode == MOVE_SPEED_DISTANCE) {
        std::string strEstimate;
        AppendDecimal(strEstimate, CmdEstimatedTimeFraction(move.m_nSpeed, move.m_nDistance, move.m_nDistanceUnit), 1);
        CmdFormatParallel(strText, cmd, "%s?", strEstimate.c_str());
    } else {
        CmdTimeText(strText, cmd, cmd.m_nTime);
    }
}

// Shows the two values that the mode fixes and leaves out the third, which follows from them. A
// distance in hbl has no suffix and one in dots does, so 48 dots read "距48dot". An unknown mode
// adds nothing.
void MoveSpeedPart(std::string& strText, const cEdCommand& cmd, const cEdMove& move)
{
    const char* lpUnit = move.m_nDistanceUnit == MOVE_UNIT_DOT ? "dot" : "";
    switch (move.m_nTimeMode) {
    case MOVE_TIME_SPEED: StrAppendF(strText, " 時%d 速%d", int(cmd.m_nTime), int(move.m_nSpeed)); break;
    case MOVE_TIME_DISTANCE: StrAppendF(strText, " 時%d 距%d%s", int(cmd.m_nTime), int(move.m_nDistance), lpUnit); break;
    case MOVE_SPEED_DISTANCE:
        StrAppendF(strText, " 速%d 距%d%s", int(move.m_nSpeed), int(move.m_nDistance), lpUnit);
        break;
    default: break;
    }
}

// The direction part of 直線移動 (bBothTargets false) and 画面外回避移動 (true: the target
// position shows both values whatever its "given" flags).
void MoveDirectionPart(std::string& strText, const cEdMove& move, bool bBothTargets)
{
    // The angle is attached to the direction name without a space, and 0 is left out. An unknown
    // direction has an empty name but still shows a non-zero angle.
    if (move.m_nDirMode == MOVE_BY_DIRECTION) {
        strText += ' ';
        strText += CmdChoice(DirectionNames, move.m_nDir);
        if (move.m_nAngle != 0) StrAppendF(strText, "%d", int(move.m_nAngle));
    } else if (move.m_nDirMode == MOVE_TO_TARGET) {
        // A coordinate that is not given prints as "-", so a target with only x at 5 reads
        // "(5,-)". bBothTargets overrides the flags, not the stored coordinates.
        const bool bX = bBothTargets || move.m_bTargetX;
        const bool bY = bBothTargets || move.m_bTargetY;
        // The case with both values must be tested first. The two branches after it rely on
        // exactly one flag being set.
        if (bX && bY)
            StrAppendF(strText, " 目標(%d,%d)", int(move.m_nTargetX), int(move.m_nTargetY));
        else if (bX)
            StrAppendF(strText, " 目標(%d,-)", int(move.m_nTargetX));
        else if (bY)
            StrAppendF(strText, " 目標(-,%d)", int(move.m_nTargetY));
        else
            strText += " 目標(-,-)";
    }
}

// A movement line: time part, kind, separator, the direction part when asked, the speed part.
// Without a movement record: the command time and the kind only.
enum { DIR_PART_NONE, DIR_PART_STRAIGHT, DIR_PART_EVADE };
// nDirPart decides whether a direction appears and whether the target flags count. The three
// values are those of the enum above.
void MoveLine(std::string& strText, const cEdCommand& cmd, int nDirPart)
{
    // The record is optional, so this test has to stay ahead of the dereference below. The speed
    // and direction parts need the record and are skipped without it.
    if (!cmd.m_spMove) {
        CmdTimeText(strText, cmd, cmd.m_nTime);
        CmdKindAndSeparator(strText, cmd);
        return;
    }
    const cEdMove& move = *cmd.m_spMove;
    // The parts only append, so the order of these calls is the order in the line. The speed part
    // comes last because it may add nothing.
    MoveTimePart(strText, cmd, move);
    CmdKindAndSeparator(strText, cmd);
    if (nDirPart != DIR_PART_NONE) MoveDirectionPart(strText, move, nDirPart == DIR_PART_EVADE);
    MoveSpeedPart(strText, cmd, move);
}

// The command time and the kind, no detail.
void TimeAndKind(std::string& strText, const cEdCommand& cmd)
{
    // Uses the stored time as it is, with no estimate. It serves the kinds without a movement
    // digest and is the fallback for a circle movement without a record.
    CmdTimeText(strText, cmd, cmd.m_nTime);
    CmdKindAndSeparator(strText, cmd);
}

}  // namespace

void CmdTextWait(std::string& strText, const cEdCommand& cmd) { TimeAndKind(strText, cmd); }

void CmdTextStraightMove(std::string& strText, const cEdCommand& cmd) { MoveLine(strText, cmd, DIR_PART_STRAIGHT); }

// No direction is shown for this kind, even if the record holds one.
void CmdTextGroundTurnMove(std::string& strText, const cEdCommand& cmd) { MoveLine(strText, cmd, DIR_PART_NONE); }

void CmdTextCircleMove(std::string& strText, const cEdCommand& cmd)
{
    // Circle movements can't go through MoveLine, as they give the record's fields another
    // meaning, but they need the same guard against a missing record.
    if (!cmd.m_spMove) {
        TimeAndKind(strText, cmd);
        return;
    }
    // Start angle m_nAngle, end angle m_nDistance, angle per step m_nSpeed.
    const cEdMove& move = *cmd.m_spMove;
    // From 0 to 360 degrees at 6 per step the estimate reads "100.0?". If the end angle lies below
    // the start, the estimate has a minus sign.
    if (move.m_nTimeMode == CIRCLE_BY_SPEED) {
        std::string strEstimate;
        AppendDecimal(strEstimate, CmdEstimatedTime2Fraction(move.m_nDistance, move.m_nAngle, move.m_nSpeed), 1);
        CmdFormatParallel(strText, cmd, "%s?", strEstimate.c_str());
    } else {
        CmdTimeText(strText, cmd, cmd.m_nTime);
    }
    CmdKindAndSeparator(strText, cmd);
    // Any mode other than these two prints only the angles, after a time part that falls back to
    // the command time.
    if (move.m_nTimeMode == CIRCLE_BY_TIME)
        StrAppendF(strText, " 時%d", int(cmd.m_nTime));
    else if (move.m_nTimeMode == CIRCLE_BY_SPEED)
        StrAppendF(strText, " 速%d", int(move.m_nSpeed));
    // The angles are shown for every mode. m_nDistance is the end angle here, so no distance unit
    // is added.
    StrAppendF(strText, " 角%d～%d", int(move.m_nAngle), int(move.m_nDistance));
}

void CmdTextChargeMove(std::string& strText, const cEdCommand& cmd) { MoveLine(strText, cmd, DIR_PART_NONE); }

void CmdTextHomingMove(std::string& strText, const cEdCommand& cmd) { MoveLine(strText, cmd, DIR_PART_NONE); }

// The evading variant shows both target coordinates even when their flags are off.
void CmdTextAvoidOffscreenMove(std::string& strText, const cEdCommand& cmd) { MoveLine(strText, cmd, DIR_PART_EVADE); }

void CmdTextDisableMove(std::string& strText, const cEdCommand& cmd) { TimeAndKind(strText, cmd); }

void CmdTextDirection(std::string& strText, const cEdCommand& cmd)
{
    TimeAndKind(strText, cmd);
    strText += ' ';
    // The facing comes from the parameter list and not from the movement record, so no test for a
    // record is needed here.
    strText += CmdChoice(FacingNames, CmdParam(cmd, PARAM_DIRECTION_FACING));
}

void CmdTextJump(std::string& strText, const cEdCommand& cmd)
{
    // A jump shows no number for its time, neither stored nor estimated: the part is "?" or "P-?".
    CmdFormatParallel(strText, cmd, "?");
    CmdKindAndSeparator(strText, cmd);
    // Jump types 0 and 1 show the highest jump, 2 the lowest and the highest.
    switch (CmdParam(cmd, PARAM_JUMP_TYPE)) {
    // Types 0 and 1 ignore the stored minimum, so a value left there does not appear.
    case 0:
    case 1: StrAppendF(strText, " 高さ%d", int(CmdParam(cmd, PARAM_JUMP_MAX_HEIGHT))); break;
    case 2:
        // A minimum of 2 and a maximum of 5 read "高さ2～5". The two are printed in this order
        // without being compared.
        StrAppendF(strText, " 高さ%d～%d", int(CmdParam(cmd, PARAM_JUMP_MIN_HEIGHT)),
                   int(CmdParam(cmd, PARAM_JUMP_MAX_HEIGHT)));
        break;
    default: break;
    }
}

void CmdTextWarp(std::string& strText, const cEdCommand& cmd)
{
    // The time is always 0 here, and the stored command time is not used, in contrast to the
    // movement lines.
    CmdTimeText(strText, cmd, 0);
    CmdKindAndSeparator(strText, cmd);
    // The time and kind are already written, so a warp without a record still gives a readable
    // line.
    if (!cmd.m_spMove) return;
    const cEdMove& move = *cmd.m_spMove;
    strText += ' ';
    // The mode name goes in before the mode is examined. An unknown mode has an empty name and
    // matches neither branch below, so the line ends after the space.
    strText += CmdChoice(WarpModeNames, move.m_nDirMode);
    // Both relative modes print a direction and a distance and differ only in the mode name before
    // them. The distance has no unit suffix here, whatever the record's unit is.
    if (move.m_nDirMode == WARP_BY_DIRECTION || move.m_nDirMode == WARP_FROM_TARGET)
        StrAppendF(strText, " %s 距%d", CmdChoice(DirectionNames, move.m_nDir), int(move.m_nDistance));
    else if (move.m_nDirMode == WARP_TO_POSITION)
        StrAppendF(strText, " %s (%d,%d)", CmdChoice(WarpBaseNames, move.m_nTargetBase), int(move.m_nTargetX),
                   int(move.m_nTargetY));
}
