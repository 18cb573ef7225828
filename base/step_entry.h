// Stepping an open entry page of the Editor to the previous or next entry of the records it edits.
//
// The page holds a pointer to the record vector it edits (m_lpEntries) and the working copy its
// controls are bound to (m_Entry), and offers ReadControls, UpdateControls and Redraw of its
// dialog and an entry operation that copies a record into the working copy and refills and
// rebinds its controls. SetPageEntry calls the page's SetEntry; a page whose entry operation has
// another name gives an overload of SetPageEntry for its class.
#pragma once
#include "base/helpers.h"

#include <cstdint>

template <class PAGE, class T>
void SetPageEntry(PAGE& page, T* lpEntry)
{
    page.SetEntry(lpEntry);
}

// Stores the page's edits into the record at the current index, moves the index by the delta
// (entry 0 is never editable: past the last entry it wraps to entry 1 and back), makes the record
// there the current entry and the page's, shows it, writes its number into the label when one is
// given (SetEntryNoText) and redraws the page.
template <class T, class PAGE, class LABEL>
void StepEntry(T*& lpCurrent, int32_t& nIndex, int32_t nDelta, PAGE& page, LABEL* lpLabel)
{
    page.ReadControls();
    auto& vRecords = *page.m_lpEntries;
    vRecords[nIndex] = page.m_Entry;
    AddWrap(nIndex, nDelta, int32_t(1), static_cast<int32_t>(vRecords.size()) - 1);
    lpCurrent = &vRecords[nIndex];
    SetPageEntry(page, lpCurrent);
    page.UpdateControls();
    if (lpLabel) SetEntryNoText(*lpLabel, nIndex);
    page.Redraw();
}
