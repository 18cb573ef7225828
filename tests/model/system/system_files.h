// System.dat files of older data versions, written field by field in the layout of that version
// (used by the tests and the seed writer).
#pragma once
#include "model/system/system.h"
#include "model/system/text_list.h"

// The file of the record as a program of data version nVersion wrote it: the record stream
// registered for that version, then the lists that version has.
inline std::string SystemFileAt(cEdSystem& rec, int32_t nVersion)
{
    const int32_t nSaved = g_nDataVersion;
    g_nDataVersion = nVersion;
    cMemorySink sink;
    sink.WriteI32(nVersion);
    rec.cSaveRecord::Save(sink);  // the stream only: no check, no lists
    SaveByteList(rec.m_StockList, sink);
    SaveList(rec.m_StatusList, sink);
    SaveIntList(rec.m_LivesList, sink);
    if (nVersion >= 191) SaveIntList(rec.m_InfiniteLivesList, sink);
    if (nVersion >= 186) SaveList(rec.m_RankingList, sink);
    SaveTextList(rec.m_TermList, sink);
    SaveTextList(rec.m_SoundList, sink);
    SaveIntList(rec.m_BgmList, sink);
    if (nVersion >= 202) SaveByteList(rec.m_BgmLoopList, sink);
    SaveList(rec.m_TitleMenu, sink);
    SaveList(rec.m_MapMenu, sink);
    SaveList(rec.m_OptionMenu, sink);
    SaveList(rec.m_IniKeyList, sink);
    g_nDataVersion = nSaved;
    rec.RegisterMembers(nSaved);
    return sink.Bytes();
}

// The same file at the current version, but without the check that Save runs first.
inline std::string SystemFileUnchecked(cEdSystem& rec) { return SystemFileAt(rec, DATA_VERSION_CURRENT); }
