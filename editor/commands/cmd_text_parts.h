// Pieces that the command summary formatters share: checked reads of parameters, choice texts and
// the names of the project's entries and variables (empty outside their lists), and the common
// frame of a line (time part, kind text, separator). The checked write of a parameter serves the
// command dialogs' rules.
#pragma once
#include "editor/commands/cmd_text.h"
#include "model/palette/inherit.h"

#include <cstdint>
#include <string>

// Parameter n of the command, 0 when its list is shorter.
int32_t CmdParam(const cEdCommand& cmd, int32_t n);
// Parameter n of the command set to nValue when its list has it (the dialog sizes the list to the
// kind first); nothing otherwise.
void SetCmdParam(cEdCommand& cmd, int32_t n, int32_t nValue);
// A row of a choice list closed by an empty text; "" outside it.
const char* CmdChoice(const char* const* lpList, int32_t nRow);

// Names of the project data of FlowTextContext(); "" outside the lists.
const char* AnimeSetName(int32_t n);
const char* AnimeName(int32_t n);
const char* SwordTypeName(int32_t n);
const char* EffectName(int32_t n);
const char* CharaEffectName(int32_t n);
const char* ScreenEffectName(int32_t n);
const char* PictureName(int32_t n);
const char* SoundName(int32_t n);
const char* BgmName(int32_t n);
// Palette entries of kind nWhich (PALETTE_BLOCK, PALETTE_CHARA, PALETTE_ITEM of inherit.h):
// nPalette 0 the common palette, 1 the open stage's palette, others none.
const char* PaletteEntryName(int32_t nWhich, int32_t nPalette, int32_t nEntry);
// Variables: nSet 0 the common variable names, 1 the open stage's, others none.
const char* VariableName(int32_t nSet, int32_t nVar);

// " 「%s %s」": the number with at least three digits, zero-padded, and the name.
void AppendNumberedName(std::string& strText, int32_t nNumber, const char* lpName);

// Frame times in 1/10 s: an animation's sum capped at 9999 after every frame, an effect's sum
// (saturated at the 32-bit limits); 0 for an entry outside the database.
int32_t AnimeTime(int32_t nAnime);
int32_t EffectTime(int32_t nEffect);
// The duration of a character or screen effect entry (its first parameter), doubled for the run
// mode "往復実行" (saturated at the 32-bit limits); 0 outside the database.
int32_t CharaEffectTime(int32_t nEntry, int32_t nRunMode);
int32_t ScreenEffectTime(int32_t nEntry, int32_t nRunMode);

// A 64-bit value brought into the 32-bit range.
int32_t Saturate32(int64_t n);

// The kind text and the separator that follow every time part: " ◆ <kind> ◆".
void CmdKindAndSeparator(std::string& strText, const cEdCommand& cmd);
