// Timings of the pixel effects over a full 640x480 32-bit screen and a 64x64 character, drawn the
// way the stage draws them (screen effects without the colour key, character effects with it).
//   $BUILD_ROOT/bench/bin/bench_media_pixels
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "game/media/pixels/char_effects.h"
#include "game/media/pixels/circle_lens.h"
#include "game/media/pixels/half_blend.h"
#include "game/media/pixels/mosaic_blur.h"
#include "game/media/pixels/rotation.h"
#include "game/media/pixels/split_pixels.h"

namespace {
// Times each effect by calling it once per benchmark iteration on surfaces that are built once and
// shared by the whole program. The first benchmark argument picks the screen or the character
// case, and the helpers W, H, Src and Key turn it into size, source and colour key; a second
// argument, where there is one, carries a cell size, radius or depth. Destinations are not
// refilled between iterations, so an effect draws over what earlier ones left. The BENCHMARK lines
// at the end register the functions and their arguments, and BENCHMARK_MAIN runs them.
const uint32_t kTrans = 0x00FF00FF;

struct cSurface {
  // Fills the surface with noise from a fixed seed, so each run of the program times the same
  // pixels. Two surfaces of one size start out identical.
  cSurface(int w, int h) : m_v(static_cast<size_t>(w) * h) {
    uint32_t seed = 12345;
    for (size_t k = 0; k < m_v.size(); ++k) {
      seed = seed * 1103515245u + 12345u;
      // About one pixel in seven becomes the key colour, scattered rather than in blocks, so keyed
      // drawing meets many short runs. The others keep 24 bits, with the top byte 0.
      m_v[k] = (seed >> 8) % 7 == 0 ? kTrans : (seed >> 4) & 0x00FFFFFF;
    }
    // The view points into m_v of this same object. A copied cSurface would still view the first
    // one's pixels, which is why the accessors below return references to statics.
    m_View.m_lpBits = reinterpret_cast<uint8_t*>(m_v.data());
    // Rows have no padding here, so the pitch, counted in pixels, equals the width.
    m_View.m_nPitch = w;
    m_View.m_nWidth = w;
    m_View.m_nHeight = h;
    m_View.m_nBitCount = 32;
    m_View.m_dwTransColor = kTrans;
  }
  std::vector<uint32_t> m_v;
  DDPIXELVIEW m_View;
};

cSurface& Screen() { static cSurface s(640, 480); return s; }
cSurface& Work() { static cSurface s(640, 480); return s; }
cSurface& Chara() { static cSurface s(64, 64); return s; }
const DDPIXELVIEW& Src(bool bScreen) { return bScreen ? Work().m_View : Chara().m_View; }
int W(bool bScreen) { return bScreen ? 640 : 64; }
int H(bool bScreen) { return bScreen ? 480 : 64; }
// The key is on for the character and off for the screen; the functions for the large screen pass
// BLT_OPAQUE instead.
bool Key(bool bScreen) { return !bScreen; }

// Effects over the screen (range(0) = 1) or a character drawn at (100, 100) (range(0) = 0).
// The plain copy of the same rectangle: the measure the effects are read against.
void Copy(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) BltFastPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), Src(s), 0, 0, Key(s));
}
void Wave(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  // The phase moves on by one each iteration, so successive frames are not the same wave.
  int phase = 0;
  for (auto _ : st) {
    cPixelBlits blits(Screen().m_View, Src(s));
    WaveBlits(blits, s ? 0 : 100, s ? 0 : 100, W(s), H(s), 2, 8.0, phase++, 0, 0, Key(s), false);
  }
}
void Split(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) SplitPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), 4, 3, Src(s), 0, 0, Key(s), true);
}
// The same split blit by blit (strip by strip down the whole height).
void SplitBlitByBlit(benchmark::State& st) {
  // Takes the same arguments as Split, so the two timings differ only by the way the split is
  // drawn.
  const bool s = st.range(0) != 0;
  for (auto _ : st) {
    // Built inside the loop, so the cost of setting up the blitter counts in the timing.
    cPixelBlits blits(Screen().m_View, Src(s));
    SplitBlits(blits, s ? 0 : 100, s ? 0 : 100, W(s), H(s), 4, 3, 0, 0, Key(s), true);
  }
}
void Turn(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  int step = 0;
  for (auto _ : st) {
    cPixelBlits blits(Screen().m_View, Src(s), Src(s));
    // The step runs through 0 to 639 on the screen and 0 to 63 on the character, then starts
    // again, so the timing averages over the whole turn.
    TurnBlits(blits, s ? 0 : 100, s ? 0 : 100, W(s), H(s), 0, 0, 0, 0, W(s), H(s), Key(s), (step++) % W(s), 0);
  }
}
// The copy, the split and the turn over a 1280x960 screen: four times the pixels should take
// about four times as long.
cSurface& LargeScreen() { static cSurface s(1280, 960); return s; }
// Separate from Work, so that the large copy reads and writes different memory: 1,228,800 pixels
// each, against 307,200 for the normal screen.
cSurface& LargeWork() { static cSurface s(1280, 960); return s; }
void CopyLarge(benchmark::State& st) {
  for (auto _ : st) BltFastPixels(LargeScreen().m_View, 0, 0, 1280, 960, LargeWork().m_View, 0, 0, BLT_OPAQUE);
}
void SplitLarge(benchmark::State& st) {
  for (auto _ : st) SplitPixels(LargeScreen().m_View, 0, 0, 1280, 960, 4, 3, LargeWork().m_View, 0, 0, BLT_OPAQUE, true);
}
void TurnLarge(benchmark::State& st) {
  int step = 0;
  for (auto _ : st) {
    cPixelBlits blits(LargeScreen().m_View, LargeWork().m_View, LargeWork().m_View);
    TurnBlits(blits, 0, 0, 1280, 960, 0, 0, 0, 0, 1280, 960, BLT_OPAQUE, (step++) % 1280, 0);
  }
}
void Burst(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) {
    cPixelBlits blits(Screen().m_View, Src(s));
    BurstBlits(blits, s ? 0 : 100, s ? 0 : 100, W(s), H(s), 0, 0, 12, Key(s));
  }
}
void Circle(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) {
    cPixelBlits blits(Screen().m_View, Src(s));
    // The character drawn at (100, 100) has its middle at 100 + 64 / 2 = 132. On the screen, 400
    // is the distance from the middle to a corner, as 320 and 240 are the short sides of a right
    // triangle with that long side.
    CircleBlits(blits, s ? 320 : 132, s ? 240 : 132, W(s) / 2, H(s) / 2, s ? 400 : 32, W(s) / 2, H(s) / 2,
                W(s), Key(s));
  }
}
void Rotation(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  int angle = 30;
  for (auto _ : st) {
    RotatePixels(Screen().m_View, s ? 320 : 132, s ? 240 : 132, W(s), H(s), W(s) / 2, H(s) / 2, angle, Src(s), 0, 0,
                 Key(s));
    // Alternating 30 and 45 gives each call an angle different from the one before, so nothing
    // kept for an unchanged angle could help.
    angle = angle == 30 ? 45 : 30;
  }
}
void RotationReference(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  int angle = 30;
  for (auto _ : st) {
    RotatePixelsReference(Screen().m_View, s ? 320 : 132, s ? 240 : 132, W(s), H(s), W(s) / 2, H(s) / 2, angle,
                          Src(s), 0, 0, Key(s));
    // The same alternation as in Rotation, so both average over the same two angles.
    angle = angle == 30 ? 45 : 30;
  }
}
void HalfBlend(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) HalfBlendPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), Src(s), 0, 0, Key(s), nullptr);
}
void HalfBlendOpaque(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  for (auto _ : st) HalfBlendPixelsOpaque(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), Src(s), 0, 0, Key(s));
}
void ColourBlend(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  static uint8_t palette[1024] = {};
  // Entry 31 of 256 entries of four bytes starts at byte 124. Its first byte is the only one that
  // is not 0, and 31 is also the index passed to the effect.
  palette[4 * 31] = 200;
  for (auto _ : st)
    HalfBlendColorPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), Src(s), 0, 0, Key(s), palette, nullptr,
                         31, 2);
}
void Mosaic(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  // The cell size comes from the second argument, so a registration of this function must use Args
  // with two values.
  const int cell = static_cast<int>(st.range(1));
  for (auto _ : st) MosaicPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), cell, Src(s), 0, 0, Key(s));
}
void MosaicReference(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  const int cell = static_cast<int>(st.range(1));
  for (auto _ : st)
    MosaicPixelsReference(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), cell, Src(s), 0, 0, Key(s));
}
void Blur(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  const int r = static_cast<int>(st.range(1));
  // One radius serves both directions.
  for (auto _ : st) BlurPixels(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), r, r, Src(s), 0, 0, Key(s));
}
void BlurReference(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  const int r = static_cast<int>(st.range(1));
  for (auto _ : st)
    BlurPixelsReference(Screen().m_View, s ? 0 : 100, s ? 0 : 100, W(s), H(s), r, r, Src(s), 0, 0, Key(s));
}
void Lens(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  // Half the screen's height or half the character's size, so the lens touches the top and bottom
  // of what it covers: on the screen it spans rows 0 to 480 around 240.
  const int r = s ? 240 : 32;
  for (auto _ : st)
    LensPixels(Screen().m_View, s ? 320 : 132, s ? 240 : 132, r, static_cast<int>(st.range(1)), Src(s), r, r, 640, 480);
}
// The lens with its depth changing every frame (from range(1) to twice that and back): the
// offsets kept from the frame before never serve.
void LensChanging(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  const int r = s ? 240 : 32, m0 = static_cast<int>(st.range(1));
  int step = 0;
  for (auto _ : st) {
    // Goes up and down by one per frame without a jump: with m0 = 40, steps 0 to 40 give 40 to 80
    // and steps 41 to 79 give 79 down to 41. The next step is 0 again, depth 40.
    const int m = m0 + (step < m0 ? step : 2 * m0 - step);
    // m0 must be above 0, or this divides by zero.
    step = (step + 1) % (2 * m0);
    LensPixels(Screen().m_View, s ? 320 : 132, s ? 240 : 132, r, m, Src(s), r, r, 640, 480);
  }
}
// Same centre, radius and source as Lens, with a fixed depth, so it compares with Lens and not
// with LensChanging.
void LensReference(benchmark::State& st) {
  const bool s = st.range(0) != 0;
  const int r = s ? 240 : 32;
  for (auto _ : st)
    LensPixelsReference(Screen().m_View, s ? 320 : 132, s ? 240 : 132, r, static_cast<int>(st.range(1)), Src(s), r, r,
                        640, 480);
}
}  // namespace

// Arg 1 = full screen, 0 = character.
BENCHMARK(Copy)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wave)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Split)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(SplitBlitByBlit)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Turn)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
// The large variants read no range, so they are registered without arguments.
BENCHMARK(CopyLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(SplitLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(TurnLarge)->Unit(benchmark::kMicrosecond);
BENCHMARK(Burst)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Circle)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Rotation)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(RotationReference)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(HalfBlend)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(HalfBlendOpaque)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(ColourBlend)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
// The pairs are {screen or character, cell size}.
BENCHMARK(Mosaic)->Args({1, 2})->Args({1, 8})->Args({1, 32})->Args({0, 4})->Unit(benchmark::kMicrosecond);
// Each pair here also appears for Mosaic, so every reference time has a counterpart.
BENCHMARK(MosaicReference)->Args({1, 2})->Args({1, 32})->Args({0, 4})->Unit(benchmark::kMicrosecond);
// Radius 17: the inner pixels' count 1,156 has no 16-bit multiplier, the means come from floats.
BENCHMARK(Blur)->Args({1, 1})->Args({1, 4})->Args({1, 16})->Args({1, 17})->Args({0, 2})->Args({0, 8})->Unit(benchmark::kMicrosecond);
BENCHMARK(BlurReference)->Args({1, 4})->Args({0, 8})->Unit(benchmark::kMicrosecond);
// The second value is the lens depth, in the LensChanging line the lowest depth of its sweep.
BENCHMARK(Lens)->Args({1, 40})->Args({1, 200})->Args({0, 10})->Unit(benchmark::kMicrosecond);
BENCHMARK(LensChanging)->Args({1, 40})->Args({0, 10})->Unit(benchmark::kMicrosecond);

BENCHMARK(LensReference)->Args({1, 200})->Args({0, 10})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
