// The report-log line of the Game's timedemo ("timedemo: ..."), read back into its figures.
#pragma once
#include <cstdio>
#include <string>

// The figures of the timedemo's report line.
struct TIMEDEMOLINE {
    bool bFound = false;
    int nFrames = 0, nDrawn = 0;
    double dSeconds = 0, dFps = 0, dLogicMin = 0, dLogicMedian = 0, dLogicP95 = 0, dLogicMax = 0, dDrawMs = 0;
    // Filled as soon as the marker is found, so it can hold a line whose figures did not parse
    // while bFound is false.
    std::string text;
};

inline TIMEDEMOLINE ReadTimedemoLine(const std::string& log)
{
    TIMEDEMOLINE t;
    // Only the first occurrence counts, wherever it stands in its line; a log without one gives
    // the default result.
    const size_t nStart = log.find("timedemo: ");
    if (nStart == std::string::npos) return t;
    const size_t nEnd = log.find_first_of("\r\n", nStart);
    t.text = log.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
    // All nine conversions must succeed. A line that breaks off after "5 frames" leaves nFrames 5,
    // the rest 0 and bFound false, so check bFound before using the figures.
    t.bFound = std::sscanf(t.text.c_str(),
                           "timedemo: %d frames, %d drawn, %lf s, %lf drawn frames/s; logic ms per frame min %lf "
                           "median %lf p95 %lf max %lf; drawing ms per frame %lf",
                           &t.nFrames, &t.nDrawn, &t.dSeconds, &t.dFps, &t.dLogicMin, &t.dLogicMedian, &t.dLogicP95,
                           &t.dLogicMax, &t.dDrawMs) == 9;
    return t;
}

