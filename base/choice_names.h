// The fixed choice lists that the condition and variable-operation dialogs share, in the form of
// a combo box's string table: the rows in order, closed by an empty text. A stored choice is the
// row number plus the offset the dialog gives with the list.
#pragma once

// Character variables 1 to 8 (offset 1: row 0 is variable 1).
extern const char* const CharaVarNames[9];
// Variable operations (offset 0): "＝" to "X ％", also the status operations of commands.
extern const char* const VarOpNames[8];
// Comparisons of a condition (offset 0).
extern const char* const CompareNames[7];
// The sense of a condition (offset 0).
extern const char* const CondSenseNames[3];
