// The video lines of the Game's report log.
#pragma once

// Appends "VRAM Total", "VRAM Free" and "RR" lines (CR LF like every line of the log) to the report log when a DirectDraw screen is open;
// 1, or 0 when the report log cannot be opened.
int ReportVideoInfo();
