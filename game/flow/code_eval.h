// The code-execution evaluator: one statement such as "hp = hp + 10", "sys.time = tg.v3" or
// "C5 = rand(0,5)" run over a context. Groups and the calls of rand are worked out first, on the
// text; the flat statement left is split into tokens at blanks and reduced by three precedence
// levels (* / % before + - before =), each level left to right. Every assignment is clamped to
// its field's range. The first error shows its box (or debug box), sets the context's error flag
// and ends the whole statement; assignments made before it stay.
#pragma once
#include "game/flow/code_context.h"
#include "model/flow/code_words.h"

#include <cstdint>

// Runs one statement: clears the error flag, refuses a statement over the limits, evaluates it
// and, on success, starts the HP and SP gauges of the running character for the changes made.
// 1 on success, 0 after an error.
int32_t RunCode(const char* lpText, cCodeContext& ctx);
// Groups and function calls, then EvalCode on what is left; its value (0 after an error).
int32_t ParseCode(const char* lpText, cCodeContext& ctx);
// Tokens and reduction of a flat statement; the last value computed (0 after an error).
int32_t EvalCode(const char* lpText, cCodeContext& ctx);
