// The stage's presentation lists (effects, messages, pictures) are drawn in list order, and an
// entry that reports it has ended leaves its list. A nested frame loop draws while the game thread
// stands inside the command that owns such an entry, so a draw of a nested loop only marks the
// ended entry: it is drawn no more, and the game thread's next draw erases it.
#pragma once
#include "base/containers.h"

#include <cstdint>

// Draws each entry of the list: fnDraw(entry, index) gives 1 when the entry has ended; index
// counts the entries that stay before it (the erased ones' places move down). fnMark(entry) gives
// the entry's int32_t ended mark; fnErase(list, it) erases an entry and gives the position after
// it. bNested: the draw of a nested frame loop.
template <class T, class DRAW, class MARK, class ERASE>
void DrawEntryList(cList<T>& list, int32_t bNested, DRAW fnDraw, MARK fnMark, ERASE fnErase)
{
    int32_t nIndex = 0;
    for (typename cList<T>::iterator it = list.begin(); it != list.end();) {
        int32_t& bEnded = fnMark(*it);
        if (!bEnded && fnDraw(*it, nIndex)) bEnded = 1;
        if (bEnded && !bNested) {
            it = fnErase(list, it);
            continue;
        }
        ++it;
        nIndex++;
    }
}
