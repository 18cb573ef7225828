// Choice lists: static arrays of choice texts closed by an empty text. A stored choice is a row
// number; readers take a row through TextListRow, which hands back the empty text for a row that
// the list does not have (a damaged file may hold any number).
#pragma once
#include <cstdint>

// Rows before the closing empty text.
int32_t TextListCount(const char* const* lpList);
// The text of a row, or "" when the row is not in the list.
const char* TextListRow(const char* const* lpList, int32_t nRow);
// The text of a row of a fixed-size table (nCount rows, no closing text), or "" outside it.
const char* TableRow(const char* const* lpTable, int32_t nCount, int32_t nRow);
