// Loading and saving a large list file (6,000 and 60,000 sample entries: about 1 and 10 MB), on
// disk and in memory; the two sizes show that the time grows linearly with the file.
//   $BUILD_ROOT/bench/bin/bench_record_lists
#include "tests/model/record/sample_records.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Every entry carries its members, two strings of about 60 bytes, frames, a movement, an int
// list and a byte list: about 170 bytes in the file.
cVector<cSampleEntry> LargeList(int nEntries)
{
    cVector<cSampleEntry> list(static_cast<size_t>(nEntries));
    for (int i = 0; i < list.Count(); i++) {
        list[i].Fill(i);
        // Entry 5999 gets 14 + 4 + 40 = 58 characters, so the text's length hardly varies between
        // entries.
        list[i].m_strText = "text of entry " + std::to_string(i) + std::string(40, 'x');
    }
    return list;
}

cVector<cSampleEntry>& SharedList(int nEntries)
{
    // The benchmark library may call a function several times while it looks for an iteration
    // count, so each size is built once and kept. References into a std::map stay valid when
    // another size is added.
    static std::map<int, cVector<cSampleEntry>> s_lists;
    auto it = s_lists.find(nEntries);
    if (it == s_lists.end()) it = s_lists.emplace(nEntries, LargeList(nEntries)).first;
    return it->second;
}

std::string ListBytes(int nEntries)
{
    cMemorySink sink;
    SaveListTo(SharedList(nEntries), sink);
    return sink.Bytes();
}

std::string BenchPath() { return std::string(P_tmpdir) + "/bench_record_lists.dat"; }

void BM_SaveListToMemory(benchmark::State& state)
{
    cVector<cSampleEntry>& list = SharedList(static_cast<int>(state.range(0)));
    int64_t nBytes = 0;
    for (auto _ : state) {
        cMemorySink sink;
        SaveListTo(list, sink);
        // Added up from what each sink really received, so no separate save is needed to learn the
        // size.
        nBytes += static_cast<int64_t>(sink.Written());
    }
    state.SetBytesProcessed(nBytes);
}

void BM_LoadListFromMemory(benchmark::State& state)
{
    const std::string bytes = ListBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new list for each pass, so nothing is reused from the previous load; freeing it is
        // part of the measured time.
        cVector<cSampleEntry> list;
        cMemorySource source(bytes);
        if (!LoadListFrom(list, source)) state.SkipWithError("load failed");
        // Keeps the compiler from dropping the load because its result is not used.
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_SaveListFile(benchmark::State& state)
{
    cVector<cSampleEntry>& list = SharedList(static_cast<int>(state.range(0)));
    const std::string path = BenchPath();
    for (auto _ : state)
        if (!SaveListFile(list, path.c_str())) state.SkipWithError("save failed");
    // The list is saved to memory once more only to learn its size; this happens after the timed
    // loop and does not count.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ListBytes(static_cast<int>(state.range(0))).size()));
}

void BM_LoadListFile(benchmark::State& state)
{
    const std::string path = BenchPath();
    // Written before the loop, so only loading is timed. The path is the one BM_SaveListFile uses,
    // and a file it left there is replaced.
    SaveListFile(SharedList(static_cast<int>(state.range(0))), path.c_str());
    for (auto _ : state) {
        cVector<cSampleEntry> list;
        if (!LoadListFile(list, path.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ListBytes(static_cast<int>(state.range(0))).size()));
    std::remove(path.c_str());
}

}  // namespace

// Arg arrives as state.range(0), the number of entries. With linear growth the larger size takes
// about ten times as long while the bytes per second stay about the same.
BENCHMARK(BM_SaveListToMemory)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListFromMemory)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveListFile)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListFile)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
