/*
 * Counts and reads rows of static text tables; TextListRow measures its list on each call and
 * leaves the range check to TableRow.
 */
#include "model/flow/choice_list.h"

int32_t TextListCount(const char* const* lpList)
{
    int32_t n = 0;
    while (lpList[n][0] != '\0') n++;
    return n;
}

const char* TextListRow(const char* const* lpList, int32_t nRow)
{
    return TableRow(lpList, TextListCount(lpList), nRow);
}

const char* TableRow(const char* const* lpTable, int32_t nCount, int32_t nRow)
{
    if (nRow < 0 || nRow >= nCount) return "";
    return lpTable[nRow];
}
