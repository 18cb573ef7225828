// The paste guard of the block page and item page 1: distance conditions make sense only for
// characters, so those pages refuse to paste a clipboard of conditions that holds one.
#pragma once
#include <cstdint>
#include <vector>

class cEdCondition;

// True for the paste commands of the entry pages' condition list (its accelerator and popup paste
// ids); the low 16 bits of a WM_COMMAND word are the command id.
bool IsCondPasteCmd(uint32_t nCmdWord);
// True when a condition of the distance kind is among them.
bool HasDistanceCond(const std::vector<cEdCondition>& conds);
// The pages' check before a command reaches their condition list: for a paste command while the
// list's clipboard holds a distance condition, the error box "「距離条件」の貼り付けはできません！"
// and true (the page drops the command); false otherwise, with nothing shown.
bool RefuseCondPaste(uint32_t nCmdWord, const std::vector<cEdCondition>& clipboard);
