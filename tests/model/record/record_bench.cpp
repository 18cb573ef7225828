// Loading and saving a large list file (about 10 MB of sample entries), on disk and in memory.
//   $BUILD_ROOT/native/bin/bench_record_lists
#include "tests/model/record/sample_records.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// About 10 MB: every entry carries its members, two strings of about 60 bytes, frames, a
// movement, an int list and a byte list.
cVector<cSampleEntry> LargeList()
{
    cVector<cSampleEntry> list(60000);
    for (int i = 0; i < list.Count(); i++) {
        list[i].Fill(i);
        list[i].m_strText = "text of entry " + std::to_string(i) + std::string(40, 'x');
    }
    return list;
}

cVector<cSampleEntry>& SharedList()
{
    static cVector<cSampleEntry> s_list = LargeList();
    return s_list;
}

std::string ListBytes()
{
    cMemorySink sink;
    SaveListTo(SharedList(), sink);
    return sink.Bytes();
}

std::string BenchPath() { return std::string(P_tmpdir) + "/bench_record_lists.dat"; }

void BM_SaveListToMemory(benchmark::State& state)
{
    cVector<cSampleEntry>& list = SharedList();
    int64_t nBytes = 0;
    for (auto _ : state) {
        cMemorySink sink;
        SaveListTo(list, sink);
        nBytes += static_cast<int64_t>(sink.Written());
    }
    state.SetBytesProcessed(nBytes);
}

void BM_LoadListFromMemory(benchmark::State& state)
{
    const std::string bytes = ListBytes();
    for (auto _ : state) {
        cVector<cSampleEntry> list;
        cMemorySource source(bytes);
        if (!LoadListFrom(list, source)) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}

void BM_SaveListFile(benchmark::State& state)
{
    cVector<cSampleEntry>& list = SharedList();
    const std::string path = BenchPath();
    for (auto _ : state)
        if (!SaveListFile(list, path.c_str())) state.SkipWithError("save failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ListBytes().size()));
}

void BM_LoadListFile(benchmark::State& state)
{
    const std::string path = BenchPath();
    SaveListFile(SharedList(), path.c_str());
    for (auto _ : state) {
        cVector<cSampleEntry> list;
        if (!LoadListFile(list, path.c_str())) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(list.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(ListBytes().size()));
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK(BM_SaveListToMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListFromMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveListFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadListFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
