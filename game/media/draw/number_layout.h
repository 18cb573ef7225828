// Where DDDrawNumber puts the digit cells of a number.
#pragma once

enum { DDNUMBER_MAX_DIGITS = 10 };

// The decimal digits of the value, most significant first (0 has one digit); returns the count
// (1 to 10). A negative value, which no caller should pass, gives the digits of its magnitude, so
// every digit is 0 to 9.
int DDSplitDigits(int nValue, int lpDigits[DDNUMBER_MAX_DIGITS]);

// The x of the first cell: with fewer digits than the minimum, x moves right by the missing cells
// (half of that, rounded toward 0, with the centre flag). The result is kept within the int range.
int DDNumberStartX(int x, int nCount, int nMinDigits, int nCellW, int bCentre);
