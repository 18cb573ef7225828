// Shared pieces of the loader fuzz targets: a failed check aborts (libFuzzer keeps the input that
// caused it), message boxes answer at once, and a loaded record must survive a save and a load
// unchanged.
#pragma once
#include "base/platform.h"
#include "model/record/byte_stream.h"

#include <cstdlib>
#include <string>

inline int SilentBox(void*, const char*, const char*, unsigned) { return BOX_ANSWER_OK; }

inline void Check(bool bCondition)
{
    if (!bCondition) std::abort();
}

// The whole file of a record, as SaveTo writes it; the save must succeed.
template <class R>
std::string FileOf(R& record)
{
    cMemorySink sink;
    Check(record.SaveTo(sink) == 1);
    return sink.Bytes();
}

// A record saved, loaded into a fresh record and saved again gives the same bytes.
template <class R>
void CheckRoundTrip(R& record)
{
    const std::string bytes = FileOf(record);
    R again;
    cMemorySource source(bytes);
    Check(again.LoadFrom(source) == 1);
    Check(FileOf(again) == bytes);
}
