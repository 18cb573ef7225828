// The row of a list box under a screen point, from the list box's own geometry (client area, item
// height, top index), so that it holds under every font and scale.
#pragma once
#include <windows.h>

#include <cstdint>

// The row under the point, or -1 below the last row or when the list box answers nothing. The
// point's x is not looked at; a point on the top border picks the top visible row. Callers test
// first that the point lies in the window rectangle.
int32_t ListBoxRowAt(HWND hList, POINT ptScreen);
