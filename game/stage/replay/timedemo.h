// The timedemo: a replay played back as fast as the Game can draw, measuring what each play frame
// costs. The stage's play frame reports the time of its logic and of its drawing; at the end of
// the recording the summary goes to the report log and the Game closes instead of playing the
// replay again.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class cTimedemo {
public:
    // One play frame: its logic time, and its drawing time (bDrawn: the frame was drawn; frames
    // that end early, at a death or the end of the stage, are not).
    void AddFrame(double dLogicMs, bool bDrawn, double dDrawMs);
    // The summary line: frames played, frames drawn, wall time (s), drawn frames per second, logic
    // ms per frame as min, median, 95th percentile and max, and drawing ms per drawn frame.
    std::string Summary(double dWallSeconds) const;
    int32_t Frames() const { return static_cast<int32_t>(m_vLogicMs.size()); }
    int32_t DrawnFrames() const { return m_nDrawn; }

    // The value at fraction q (0 .. 1) of the sorted values, nearest rank; 0 for none.
    static double Percentile(std::vector<double> values, double q);

private:
    std::vector<double> m_vLogicMs;
    int32_t m_nDrawn = 0;
    double m_dDrawMs = 0;
};

// The running timedemo, or null (set by the Game's test mode). While it is set the play frame
// measures itself and the end of the recording calls g_pfnTimedemoEnd instead of restarting.
extern cTimedemo* g_lpTimedemo;
extern void (*g_pfnTimedemoEnd)();
