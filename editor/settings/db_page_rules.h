// What the database window's pages share without a window: the table of the ten tabs (which list
// each edits, its dialog and record list, the first record it shows, its count range and how the
// list is padded when the page is built), the padding, the record rows' text and the rule that
// lets a record's name follow the file it names.
#pragma once
#include "base/containers.h"

#include <cstdint>
#include <string>

// The tabs in order; the same numbers as the database lists (DB_ANIME_SET ... DB_BGM).
enum { DBTAB_COUNT = 10 };

struct DBPAGEINFO {
    int32_t nTab;
    uint16_t nDialogId;   // the page's dialog template, whose caption is the tab's
    uint16_t nListId;     // the record list box
    int32_t nFirstShown;  // leading records the list never shows (record 0 on eight tabs)
    int32_t nMinCount;    // shown records "データ数" accepts at least ...
    int32_t nMaxCount;    // ... and at most
    int32_t nPadTo;       // records the list holds at least once the page is built ...
    int32_t bPadOnlyEmpty;  // ... or, with this set, only an empty list is padded (to nPadTo)
};

// The row of a tab; null outside 0 to DBTAB_COUNT - 1.
const DBPAGEINFO* FindDbPageInfo(int32_t nTab);

// Appends default records to the list as the page's row says; the number appended.
template <class T>
int32_t PadDbList(cVector<T>& list, const DBPAGEINFO& info)
{
    if (info.bPadOnlyEmpty && !list.empty()) return 0;
    int32_t nAdded = 0;
    while (list.Count() < info.nPadTo) {
        list.push_back(T());
        nAdded++;
    }
    return nAdded;
}

// The text of a record row after its number: the record's name.
template <class T>
void DbRecordRowText(std::string& strText, int32_t, const T& record)
{
    strText = record.m_strName;
}

// "ファイル名と同じ": the name becomes the path's file name without its folders and extension; a file
// name without a '.' leaves the name as it is. True when the name was set.
bool ApplyFileNameRule(const std::string& strPath, std::string& strName);
