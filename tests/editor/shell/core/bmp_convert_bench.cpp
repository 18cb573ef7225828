// Timing of one conversion of a 4096 x 4096 8-bit bitmap in memory (native only; not a test):
// $BUILD_ROOT/bench/bin/bench_bmp_convert
#include "editor/shell/bmp_convert.h"
#include "tests/support/bmp_build.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_ConvertBitmap4096(benchmark::State& state)
{
    BMPBUILD b;
    b.nWidth = 4096;
    b.nHeight = 4096;
    b.nBitCount = 8;
    b.pixels.resize(static_cast<size_t>(b.nWidth) * static_cast<size_t>(b.nHeight));
    // The shift and the cast keep bits 24 to 31 of the product, which scatters the colour indexes
    // over the picture: pixel 0 gets 0, pixel 1 gets 158 (0x9E3779B1 >> 24).
    for (size_t i = 0; i < b.pixels.size(); i++) b.pixels[i] = static_cast<uint8_t>((i * 2654435761u) >> 24);
    b.colors = BmpGreyTable();
    const std::string file = BuildBmp(b);
    BMPCOLOR drawing[256], second[256];
    for (int n = 0; n < 256; n++) {
        drawing[n] = {static_cast<uint8_t>(n), static_cast<uint8_t>(n / 2), static_cast<uint8_t>(255 - n), 0};
        second[n] = {static_cast<uint8_t>(n * 7), static_cast<uint8_t>(n * 13), static_cast<uint8_t>(n * 29), 0};
    }
    BMPCONVERTOPTIONS options;
    options.bTransparent = 1;
    options.nTransColor = 5;
    // Declared outside the loop, so the same buffer is passed to every iteration.
    std::vector<uint8_t> out;
    for (auto _ : state) {
        const int nResult = ConvertBitmap(reinterpret_cast<const uint8_t*>(file.data()), file.size(), drawing, second,
                                          options, out);
        // Makes the result count as used, as the next call does for the output, so the optimizer
        // cannot drop the conversion.
        benchmark::DoNotOptimize(nResult);
        benchmark::DoNotOptimize(out.data());
    }
    // The count includes the headers and the colour table: 1078 + 4096 * 4096 = 16778294 bytes for
    // one iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.size()));
}
BENCHMARK(BM_ConvertBitmap4096)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
