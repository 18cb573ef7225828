// One game frame and the per-frame services that the scenes and the nested frame loops share:
// pacing, presentation, recovery of lost DirectDraw surfaces, input polling, the 8-bit palette
// of a palette variant and the colour cycling of menus and character effects.
#pragma once
#include <cstdint>

// Blocks until the frame timer lets the next frame start, sleeping meanwhile; also under Direct3D
// with VSync, whose present may not wait for the screen. Returns at once when unpaced or without a
// screen.
void WaitFrame();
// Shows the back buffer.
void PresentFrame();
// DirectDraw: restores and reloads the surfaces after a loss; false when one of them failed.
bool RestoreLostSurfaces();
// Polls player 0's input for this frame.
void PollInput();
// Polls player 0's input for this frame into the given record (a nested frame loop's own copy).
class cPlayerInput;
void PollInput(cPlayerInput& input);
// 8-bit DirectDraw: the screen palette and blend table of palette variant 0 to 23.
bool LoadHbtPalette(int32_t nVariant);
// One drawn frame of the colour cycling.
void CycleMenuColors();
// Draws the frame-rate text into the back buffer when the setting asks for it.
void DrawFrameRate(int nFps, uint32_t nWorkMs);

// Set by the test mode: frames follow each other without waiting for the frame timer or the
// vertical blank (the tests and the timedemo count frames, not time).
extern int32_t g_bUnpaced;
