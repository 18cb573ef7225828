// The row texts of the record lists over flows, sword positions, sword types and commands, and the
// command summary tables through which the pages that own the command lists write command rows.
#pragma once
#include <cstdint>
#include <string>

class cEdFlow;
class cEdSwordPos;
class cEdSwordType;
class cEdCommand;

// A flow: "×" with its command count, its group letter and its ID letter ("-" outside the letters).
void FormatFlowRow(std::string& strText, int32_t nIndex, const cEdFlow& flow);
// A sword position: direction name (empty outside the four directions), offsets, size and time.
void FormatSwordPosRow(std::string& strText, int32_t nIndex, const cEdSwordPos& pos);
// A sword type: its name as it is.
void FormatSwordTypeRow(std::string& strText, int32_t nIndex, const cEdSwordType& type);

// The owners of command lists: character commands and item commands.
enum { CMDROWS_CHARA = 0, CMDROWS_ITEM = 1, CMDROWS_OWNER_COUNT = 2 };

// Writes the one-line summary of a command (the text arrives empty).
using CMDSUMMARYFN = void (*)(std::string& strText, const cEdCommand& cmd);

// Registers the owner's summary table, one entry per command kind (null entries write nothing);
// a null table or a count of 0 or less leaves the owner without a table. An owner outside the
// owners is ignored.
void RegisterCmdSummaries(int32_t nOwner, const CMDSUMMARYFN* lpTable, int32_t nCount);
// Removes the owner's table, but only when it is still the given one.
void UnregisterCmdSummaries(int32_t nOwner, const CMDSUMMARYFN* lpTable);

// The row of a command through the owner's table: empty without a table, for a kind outside it or
// a null entry.
void FormatCommandRow(int32_t nOwner, std::string& strText, const cEdCommand& cmd);
// The row-text functions of the character and item command lists.
void FormatCharaCommandRow(std::string& strText, int32_t nIndex, const cEdCommand& cmd);
void FormatItemCommandRow(std::string& strText, int32_t nIndex, const cEdCommand& cmd);
