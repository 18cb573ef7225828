// Text lists after a record's stream: a signed 32-bit count, then each text as the record texts
// are kept (a signed 32-bit length with the closing zero; 1 is the empty text with nothing
// following, otherwise the text and its zero byte).
#pragma once
#include "model/record/record.h"

#include <string>

// Reads a text list over the list (emptied first). A damaged count or length marks the source
// failed. With g_bDeleteCR set, the texts lose their carriage returns.
void LoadTextList(cVector<std::string>& list, cByteSource& file);
// Writes the count and every text up to its first zero byte.
void SaveTextList(const cVector<std::string>& list, cByteSink& file);
