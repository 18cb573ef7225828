/*
 * Holds the texts of the shared choice lists; moving a row would change what an already stored row
 * number means.
 */
#include "base/choice_names.h"

const char* const CharaVarNames[9] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4", "5 キャラ変数-5",
                                      "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8", ""};
const char* const VarOpNames[8] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};
const char* const CompareNames[7] = {"である", "でない", "以上", "以下", "より上", "より下", ""};
const char* const CondSenseNames[3] = {"なら", "でないなら", ""};
