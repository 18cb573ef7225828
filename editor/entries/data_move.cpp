#include "editor/entries/data_move.h"

#include "model/palette/block.h"
#include "model/palette/chara.h"
#include "model/palette/item.h"

#include <algorithm>

const char* const DataMoveOpNames[] = {"移動", "コピー＆挿入", "削除", ""};

template <class T>
int MoveData(cVector<T>& vList, int32_t nOperation, int32_t nFrom, int32_t nTo, int32_t nDest)
{
    const int32_t n = vList.Count();
    // The range within entries 1 .. n - 1: nothing is left of it past the end or when reversed.
    nFrom = std::max(nFrom, 1);
    nTo = std::min(nTo, n - 1);
    if (nFrom > nTo) return 0;
    nDest = std::max(1, std::min(nDest, n));
    const auto first = vList.begin() + nFrom;
    const auto last = vList.begin() + nTo + 1;

    switch (nOperation) {
    case DATAMOVE_MOVE:
        // In front of the entry that had number nDest: the range turns with the entries between.
        if (nDest < nFrom) {
            std::rotate(vList.begin() + nDest, first, last);
            return 1;
        }
        if (nDest > nTo + 1) {
            std::rotate(first, last, vList.begin() + nDest);
            return 1;
        }
        // At its own place or inside itself: where it is already.
        return 0;
    case DATAMOVE_COPY: {
        // Copied aside first: the insertion moves the range it copies.
        const cVector<T> vCopies(first, last);
        vList.insert(vList.begin() + nDest, vCopies.begin(), vCopies.end());
        return 1;
    }
    case DATAMOVE_DELETE:
        vList.erase(first, last);
        return 1;
    default:
        return 0;
    }
}

template int MoveData<cEdBlock>(cEdBlockList&, int32_t, int32_t, int32_t, int32_t);
template int MoveData<cEdChara>(cEdCharaList&, int32_t, int32_t, int32_t, int32_t);
template int MoveData<cEdItem>(cEdItemList&, int32_t, int32_t, int32_t, int32_t);
