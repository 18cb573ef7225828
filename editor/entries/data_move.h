// The data move of a palette window: a range of consecutive entries of one entry list moved,
// copied and inserted, or deleted, by entry numbers only. Entries keep their contents and no
// number stored elsewhere (inheritance parents, the item a block gives) is renumbered: after the
// operation such a number names whatever entry holds it then.
//
// Entry 0 of a palette is the blank entry: it never moves, nothing is inserted before it and it is
// never deleted. Every argument is brought into the list, so that no combination fails.
#pragma once
#include "base/containers.h"

#include <cstdint>

// The operations, in the order of the dialog's combo box.
enum { DATAMOVE_MOVE = 0, DATAMOVE_COPY = 1, DATAMOVE_DELETE = 2 };

// The combo box rows of the operations ("移動", "コピー＆挿入", "削除"), ended by an empty string.
extern const char* const DataMoveOpNames[];

// Applies the operation to entries nFrom to nTo (both included) of the list, n its count:
// - DATAMOVE_MOVE: the range ends up, in its order, in front of the entry that had number nDest
//   (nDest = n: at the end). A destination inside the range or just behind it (nFrom <= nDest <=
//   nTo + 1) leaves the list as it is.
// - DATAMOVE_COPY: copies of the range are inserted, in their order, in front of the entry that had
//   number nDest (nDest = n: appended).
// - DATAMOVE_DELETE: the range is erased; a range reaching past the end is cut at the end.
// The range is cut to entries 1 .. n - 1 and the destination brought into 1 .. n; a range whose
// last number lies below its first, an unknown operation or a list of entry 0 alone change nothing.
// 1 when the list changed, 0 when it stayed as it was.
template <class T>
int MoveData(cVector<T>& vList, int32_t nOperation, int32_t nFrom, int32_t nTo, int32_t nDest);
