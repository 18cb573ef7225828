// The two small records of a stage: a background layer (cEdStageBack) and an auto-vanish set
// (cEdDirSet: how far beyond each screen edge objects of one kind vanish).
#pragma once
#include "model/record/record_list.h"

#include <string>

class cEdStageBack : public cSaveRecord {
    SAVE_RECORD(cEdStageBack)

public:
    cEdStageBack();
    // Registered members 0, file name empty; shown from the start, colour number 16, both
    // scroll speeds 0.1.
    void SetDefault();
    // Older layouts: version 60 and below keep one 32-bit number in the place of each scroll
    // speed, version 61 one in the place of each of the two further doubles (read and dropped).
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdStageBack& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdStageBack& other) const { return !(*this == other); }

    int32_t m_bShowFirst = 0;   // shown from the start (62)
    int32_t m_bFillColor = 0;   // a colour instead of the image
    int32_t m_nColor = 0;       // colour number 16 to 207
    int32_t m_bFront = 0;       // drawn in front of the characters
    double m_dSpeedX = 0;       // -640 to 640; 1.00 = the player's speed (61)
    double m_dSpeedY = 0;       // -480 to 480 (61)
    int32_t m_bAutoScrollX = 0; // (61)
    int32_t m_bAutoScrollY = 0; // (61)
    double m_dExtra[2] = {0, 0};  // set by no Editor control, only copied (62)
    std::string m_strFileName;  // the image, up to 260 characters

private:
    int32_t m_nDropped[2] = {0, 0};  // older files' values that nothing reads
};

// Sides of an auto-vanish set, in file order.
enum { DIR_SET_LEFT = 0, DIR_SET_RIGHT = 1, DIR_SET_TOP = 2, DIR_SET_BOTTOM = 3 };

class cEdDirSet : public cSaveRecord {
    SAVE_RECORD(cEdDirSet)

public:
    cEdDirSet();
    // The four flags (before version 125 only the left one), then the four distances.
    void RegisterMembers(int32_t nVersion) override;
    // Flags left, right, top, bottom, then the distances in the same order.
    void Set(int32_t bLeft, int32_t bRight, int32_t bTop, int32_t bBottom, int32_t nLeft, int32_t nRight,
             int32_t nTop, int32_t nBottom);
    bool operator==(const cEdDirSet& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdDirSet& other) const { return !(*this == other); }

    int32_t m_abSide[4] = {0, 0, 0, 0};  // vanish beyond this side (DIR_SET_...)
    int32_t m_anDist[4] = {0, 0, 0, 0};  // bl beyond the screen edge, 0 to 99
};
