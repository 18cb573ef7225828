// Lists of records, int lists, byte lists and optional objects after a record's generic stream,
// and list files (a whole file that is one list of records).
//
// Encodings (signed 32-bit little-endian numbers):
//   list of records   count c, then c record streams (each with the parts its class appends)
//   int list          count c, then c values of 4 bytes
//   byte list         count c, then c bytes
//   optional object   a flag (written 1 or 0, read: any non-zero is present), then the object's
//                     record stream when present
//   list file         data version (420), count c, c record streams; count 0 is 8 bytes long
//
// Readers check every count against the bytes that remain (a record stream takes at least its two
// counts, 8 bytes), so damaged data never makes them allocate more than the data could describe;
// a bad count marks the source failed and leaves the list as it was. Lists and optional objects
// nest at most cByteSource::MAX_NESTING levels deep.
//
// LoadListFile / LoadListFrom read into a copy of the list and take it over only on success: a
// failed load (0) leaves the list as it was.
//
// List assignment and copy are cVector's own: assignment resizes the target to the source (new
// positions default-constructed, surplus removed) and assigns element by element; a copy copies
// every record. Each copied record's registration describes its own fields (record.h).
#pragma once
#include "model/record/record.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <algorithm>
#include <type_traits>

// The smallest record stream: its member count and its string count.
enum { RECORD_MIN_BYTES = 8 };
// The memory a list may set aside for each byte of the file still to read.
enum { RECORD_ROOM_PER_BYTE = 16 };

// Reads a list of records: records already in the list stay and are read over, new positions get
// default-constructed records, surplus records are removed.
template <class T, class C>
void LoadList(cVector<T, C>& list, cByteSource& file)
{
    cNestGuard nest(file);
    int32_t nCount = 0;
    if (!nest.Ok() || !file.ReadCount(nCount, RECORD_MIN_BYTES)) return;
    if (list.Count() > nCount) list.erase(list.begin() + nCount, list.end());
    // Room for the whole list at once, as far as the bytes still to read could fill it: a count
    // that the file cannot back with data makes no more room than its bytes would need in memory.
    const uint64_t nBacked = file.Remaining() * RECORD_ROOM_PER_BYTE / sizeof(T);
    list.reserve(static_cast<size_t>(std::min<uint64_t>(static_cast<uint64_t>(nCount), nBacked)));
    for (int32_t i = 0; i < nCount && file.IsGood(); i++) {
        if (i == list.Count()) list.emplace_back();
        list[i].Load(file);
    }
}

// Reads a list nested in a record: emptied first, then filled with default-constructed records
// read from the file, so that nothing of the earlier content survives.
template <class T, class C>
void LoadListFresh(cVector<T, C>& list, cByteSource& file)
{
    list.clear();
    LoadList(list, file);
}

// Writes the count and every record's stream.
template <class T, class C>
void SaveList(cVector<T, C>& list, cByteSink& file)
{
    file.WriteI32(list.Count());
    for (int32_t i = 0; i < list.Count() && file.IsGood(); i++) list[i].Save(file);
}

namespace record_list_detail {

template <class T, class C>
int LoadListBody(cVector<T, C>& list, cByteSource& file)
{
    cVector<T, C> scratch(list);
    LoadList(scratch, file);
    if (!file.IsGood()) {
        ReportDamagedFile(file);
        return 0;
    }
    if (g_bDeleteCR)
        for (int32_t i = 0; i < scratch.Count(); i++) scratch[i].DeleteCR();
    list.swap(scratch);
    return 1;
}

}  // namespace record_list_detail

// A list file: 1 = read; 0 = cannot be opened, refused or damaged (the list unchanged).
// With g_bDeleteCR set, every record's strings lose their carriage returns.
template <class T, class C>
int LoadListFile(cVector<T, C>& list, const char* lpPath)
{
    std::unique_ptr<cFileSource> file = OpenLoadFile(lpPath);
    if (!file) return 0;
    int nResult = record_list_detail::LoadListBody(list, *file);
    CloseDataFile(file);
    return nResult;
}

// A list file: 1 = written and in place; 0 = failed, the previous file unchanged.
template <class T, class C>
int SaveListFile(cVector<T, C>& list, const char* lpPath)
{
    std::unique_ptr<cFileSink> file = OpenSaveFile(lpPath);
    if (!file) return 0;
    SaveList(list, *file);
    return CloseDataFile(file);
}

// The same with the whole file in a byte source / sink.
template <class T, class C>
int LoadListFrom(cVector<T, C>& list, cByteSource& file)
{
    if (!ReadDataHead(file)) return 0;
    return record_list_detail::LoadListBody(list, file);
}

template <class T, class C>
int SaveListTo(cVector<T, C>& list, cByteSink& file)
{
    WriteDataHead(file);
    SaveList(list, file);
    return file.IsGood() ? 1 : 0;
}

// Int list (signed or unsigned 32-bit): resized to the count, then read over.
template <class I, class C>
void LoadIntList(cVector<I, C>& list, cByteSource& file)
{
    static_assert(std::is_integral<I>::value && sizeof(I) == 4, "an int list holds 32-bit integers");
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, 4)) return;
    list.assign(static_cast<size_t>(nCount), 0);
    if (nCount) file.ReadElements(list.data(), nCount, 4);
}

template <class I, class C>
void SaveIntList(const cVector<I, C>& list, cByteSink& file)
{
    static_assert(std::is_integral<I>::value && sizeof(I) == 4, "an int list holds 32-bit integers");
    file.WriteI32(list.Count());
    if (!list.empty()) file.WriteElements(list.data(), list.Count(), 4);
}

// Byte list (int8_t, uint8_t or char values; flag vectors such as inheritance flags).
template <class B, class C>
void LoadByteList(cVector<B, C>& list, cByteSource& file)
{
    static_assert(std::is_integral<B>::value && sizeof(B) == 1 && !std::is_same<B, bool>::value,
                  "a byte list holds 8-bit integers");
    int32_t nCount = 0;
    if (!file.ReadCount(nCount, 1)) return;
    list.assign(static_cast<size_t>(nCount), 0);
    if (nCount) file.Read(list.data(), static_cast<size_t>(nCount));
}

template <class B, class C>
void SaveByteList(const cVector<B, C>& list, cByteSink& file)
{
    static_assert(std::is_integral<B>::value && sizeof(B) == 1 && !std::is_same<B, bool>::value,
                  "a byte list holds 8-bit integers");
    file.WriteI32(list.Count());
    if (!list.empty()) file.Write(list.data(), list.size());
}

// Optional object: the object held so far is released; a present object is created with its
// defaults and read.
template <class T>
void LoadOptional(boost::shared_ptr<T>& lpObject, cByteSource& file)
{
    cNestGuard nest(file);
    int32_t nFlag = 0;
    if (!nest.Ok() || !file.ReadI32(nFlag)) return;
    lpObject.reset();
    if (nFlag == 0) return;
    // The object and its count in one allocation.
    boost::shared_ptr<T> object = boost::make_shared<T>();
    object->Load(file);
    lpObject = std::move(object);
}

template <class T>
void SaveOptional(const boost::shared_ptr<T>& lpObject, cByteSink& file)
{
    if (!lpObject) {
        file.WriteI32(0);
        return;
    }
    file.WriteI32(1);
    lpObject->Save(file);
}
