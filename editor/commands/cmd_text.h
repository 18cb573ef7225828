// The one-line summaries of commands in the command lists: the time the command takes, its kind
// name and a digest of its settings, e.g. "4.0? ◆ 直線移動 ◆ 前 速20 距3". Every formatter appends
// to the text it is given (the lists pass an empty one) and reads the command and the project data
// of FlowTextContext(); none changes anything.
//
// A line never ends the Editor, whatever the command holds:
// - a name outside its list (database entry, palette entry, variable) is empty, its number is
//   still shown ("「1234 」");
// - a choice outside its fixed table (direction, pattern, operator, ...) gives an empty text;
// - a parameter that the command's list does not have reads as 0;
// - a kind that reads a movement record (2 to 7, ワープ) or a shot record (11 to 15) and lacks it
//   shows its time part and kind text only: the command's time for kinds 2 to 7 and 11 to 15,
//   0 for ワープ, then " ◆ <kind> ◆" ("30 ◆ 直線移動 ◆");
// - computed times (animation and effect frame sums, character and screen effect durations,
//   colour change time × flashes) are formed and printed in 32 bits, saturated at the 32-bit
//   limits; the animation sum keeps its cap of 9999.
// Estimates ("4.0?") are written through AppendDecimal: exact fractions rounded half away from
// zero, the same text in every build.
#pragma once
#include "base/strings.h"
#include "editor/commands/decimal_text.h"
#include "editor/controls/list_rows.h"
#include "model/flow/command.h"

#include <cstdint>
#include <string>

// Shared parts of the lines.
// "P-%d" when the parallel flag is 1, else "%d".
void CmdTimeText(std::string& strText, const cEdCommand& cmd, int32_t nTime);
// Formats (at most 255 characters), then appends "P-%s" when the parallel flag is 1, else "%s".
void CmdFormatParallel(std::string& strText, const cEdCommand& cmd, const char* lpFormat, ...) TS_PRINTF(3, 4);
// " ◆".
void CmdSeparator(std::string& strText);
// " ◆ " and the kind name from the item kind table (owner non-zero) or the character kind table;
// a kind outside its table gives " ◆ ".
void CmdKindText(std::string& strText, const cEdCommand& cmd);

// Estimated time in 1/10 s of a movement at nSpeed (1/10 dot per frame) over nDistance hbl
// (nUnit 0) or dots (nUnit 1): 0 at speed 0, else D * 10 / (speed * 6), D in dots.
DECIMALFRACTION CmdEstimatedTimeFraction(int32_t nSpeed, int32_t nDistance, int32_t nUnit);
double CmdEstimatedTime(int32_t nSpeed, int32_t nDistance, int32_t nUnit);
// Estimated time in 1/10 s of a circle movement from nStart to nEnd degrees at nSpeed degrees per
// step: 0 at speed 0, else (end - start) * 10 / (speed * 6); negative when end < start.
DECIMALFRACTION CmdEstimatedTime2Fraction(int32_t nEnd, int32_t nStart, int32_t nSpeed);
double CmdEstimatedTime2(int32_t nEnd, int32_t nStart, int32_t nSpeed);

// Character command kinds 1 to 36.
void CmdTextWait(std::string& strText, const cEdCommand& cmd);
void CmdTextStraightMove(std::string& strText, const cEdCommand& cmd);
void CmdTextGroundTurnMove(std::string& strText, const cEdCommand& cmd);
void CmdTextCircleMove(std::string& strText, const cEdCommand& cmd);
void CmdTextChargeMove(std::string& strText, const cEdCommand& cmd);
void CmdTextHomingMove(std::string& strText, const cEdCommand& cmd);
void CmdTextAvoidOffscreenMove(std::string& strText, const cEdCommand& cmd);
void CmdTextDisableMove(std::string& strText, const cEdCommand& cmd);
void CmdTextDirection(std::string& strText, const cEdCommand& cmd);
void CmdTextJump(std::string& strText, const cEdCommand& cmd);
void CmdTextShot(std::string& strText, const cEdCommand& cmd);
void CmdTextSword(std::string& strText, const cEdCommand& cmd);
void CmdTextSummonBlock(std::string& strText, const cEdCommand& cmd);
void CmdTextSummonChara(std::string& strText, const cEdCommand& cmd);
void CmdTextSummonItem(std::string& strText, const cEdCommand& cmd);
void CmdTextFlowOperation(std::string& strText, const cEdCommand& cmd);
void CmdTextStageClear(std::string& strText, const cEdCommand& cmd);
void CmdTextGameWait(std::string& strText, const cEdCommand& cmd);
void CmdTextMessage(std::string& strText, const cEdCommand& cmd);
void CmdTextWarp(std::string& strText, const cEdCommand& cmd);
void CmdTextTarget(std::string& strText, const cEdCommand& cmd);
void CmdTextStatus(std::string& strText, const cEdCommand& cmd);
void CmdTextStatus2(std::string& strText, const cEdCommand& cmd);
void CmdTextItemGet(std::string& strText, const cEdCommand& cmd);
void CmdTextGraphic(std::string& strText, const cEdCommand& cmd);
void CmdTextBaseAnimSet(std::string& strText, const cEdCommand& cmd);
void CmdTextAnime(std::string& strText, const cEdCommand& cmd);
void CmdTextEffect(std::string& strText, const cEdCommand& cmd);
void CmdTextCharaEffect(std::string& strText, const cEdCommand& cmd);
void CmdTextScreenEffect(std::string& strText, const cEdCommand& cmd);
void CmdTextPicture(std::string& strText, const cEdCommand& cmd);
void CmdTextScreenColor(std::string& strText, const cEdCommand& cmd);
void CmdTextBackground(std::string& strText, const cEdCommand& cmd);
void CmdTextSound(std::string& strText, const cEdCommand& cmd);
void CmdTextBgm(std::string& strText, const cEdCommand& cmd);
void CmdTextCode(std::string& strText, const cEdCommand& cmd);
// Item command kind 1 (フローの変更).
void CmdTextFlowChange(std::string& strText, const cEdCommand& cmd);

// The summary tables by kind: characters (entry 0 null, 1 to 36 the formatters above in kind
// order) and items (entry 0 null, 1 CmdTextFlowChange, 2 to 21 those of character kinds 17 to 36).
extern const CMDSUMMARYFN CharaCmdSummaries[CHARA_CMD_KINDS];
extern const CMDSUMMARYFN ItemCmdSummaries[ITEM_CMD_KINDS];
