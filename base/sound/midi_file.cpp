/*
 * Reads a MIDI file of format 0 or 1 whole, gives the events of its tracks absolute ticks, merges
 * them in time order and writes them back as one format-0 track in memory. Create reads the bytes
 * and passes them to Init, which checks the header and passes them on to Convert. Init and Convert
 * clear m_vImage first, and Convert swaps the new image in as its last step, so a failure on the
 * way leaves it empty. The collected events point into the file contents instead of copying them,
 * so the contents must outlive the merge.
 */
#include "base/sound/midi_file.h"

#include "base/fs.h"
#include "base/log/log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A MIDI file is read whole; nothing a piece of music needs comes near this size.
const long kMaxMidiFileBytes = 64L * 1024 * 1024;

uint32_t Be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }
void PutBe32(uint8_t* p, uint32_t n)
{
    p[0] = static_cast<uint8_t>(n >> 24);
    p[1] = static_cast<uint8_t>(n >> 16);
    p[2] = static_cast<uint8_t>(n >> 8);
    p[3] = static_cast<uint8_t>(n);
}

// One event of a track: its absolute tick, its status and the bytes that follow the status.
struct TRACKEVENT {
    // 64 bits wide, so that adding up many deltas of up to 0x0FFFFFFF cannot wrap.
    uint64_t nTick;
    // Not owned: points into the file contents or at kEndOfTrackData.
    const uint8_t* lpData;
    uint32_t nLength;
    uint8_t nStatus;
};

// Type and length of the end-of-track event without its FF status; static, because a TRACKEVENT
// keeps a pointer to it.
const uint8_t kEndOfTrackData[] = {0x2F, 0x00};

// Length of the data that follows a status byte at p (bounded by end); 0 when it runs past end.
// Sets bEndOfTrack for the meta event FF 2F.
bool EventDataLength(uint8_t nStatus, const uint8_t* p, const uint8_t* end, uint32_t& nLength, bool& bEndOfTrack)
{
    size_t nAvail = static_cast<size_t>(end - p);
    bEndOfTrack = false;
    uint32_t nCount = 0;
    // Program change and channel pressure (C0-DF) carry one data byte.
    if (nStatus >= 0xC0 && nStatus <= 0xDF) {
        nLength = 1;
    } else if (nStatus == 0xF0 || nStatus == 0xF7) {
        int n = ReadVarLen(p, nAvail, nCount);
        if (n == 0) return false;
        // The length bytes count as data, so they are copied into the image with the event: F0 05
        // and five bytes give 1 + 5 = 6.
        nLength = static_cast<uint32_t>(n) + nCount;
    } else if (nStatus == 0xFF) {
        if (nAvail < 1) return false;
        int n = ReadVarLen(p + 1, nAvail - 1, nCount);
        if (n == 0) return false;
        // One more for the type byte: FF 51 03 and three bytes give 1 + 1 + 3 = 5.
        nLength = 1 + static_cast<uint32_t>(n) + nCount;
        bEndOfTrack = p[0] == 0x2F;
    } else {
        nLength = 2;
    }
    return nLength <= nAvail;
}

}  // namespace

int ReadVarLen(const uint8_t* lpBytes, size_t nAvail, uint32_t& nValue)
{
    nValue = 0;
    for (int i = 0; i < 4; i++) {
        if (static_cast<size_t>(i) >= nAvail) return 0;
        uint8_t b = lpBytes[i];
        // Each byte adds seven bits: 81 48 gives (1 << 7) | 0x48 = 200.
        nValue = (nValue << 7) | (b & 0x7F);
        if (!(b & 0x80)) return i + 1;
    }
    return 0;
}

int WriteVarLen(uint8_t* lpBytes, uint32_t nValue)
{
    if (nValue > MIDI_VARLEN_MAX) return 0;
    // Counts the seven-bit groups needed, at least one, so zero is written as a single 00. 200
    // needs two, since 200 >> 7 is 1 and 200 >> 14 is 0, and is written as 81 48.
    int n = 1;
    while (n < 4 && (nValue >> (7 * n)) != 0) n++;
    for (int i = 0; i < n; i++) {
        uint8_t b = static_cast<uint8_t>((nValue >> (7 * (n - 1 - i))) & 0x7F);
        if (i < n - 1) b |= 0x80;
        lpBytes[i] = b;
    }
    return n;
}

uint16_t cMidiFile::TimeDivision() const
{
    return m_vImage.size() >= MIDI_IMAGE_FIRST_EVENT ? Be16(&m_vImage[12]) : 0;
}

void cMidiFile::Create(const char* lpFileName)
{
    m_strFileName = lpFileName ? lpFileName : "";
    m_vImage.clear();
    FILE* fp = FileOpen(m_strFileName.c_str(), "rb");
    if (!fp) {
        ReportLogAndError("Midi %s Create ファイルが開けません", m_strFileName.c_str());
        return;
    }
    std::vector<uint8_t> contents;
    bool bOk = std::fseek(fp, 0, SEEK_END) == 0;
    long nSize = bOk ? std::ftell(fp) : -1;
    if (nSize < 0 || nSize > kMaxMidiFileBytes || std::fseek(fp, 0, SEEK_SET) != 0) {
        bOk = false;
    } else {
        contents.resize(static_cast<size_t>(nSize));
        // An empty file counts as read; Init then refuses it as too short.
        bOk = nSize == 0 || std::fread(contents.data(), 1, contents.size(), fp) == contents.size();
    }
    std::fclose(fp);
    if (!bOk) {
        ReportLogAndError("Midi %s Create ファイルが読めません", m_strFileName.c_str());
        return;
    }
    Init(contents);
}

bool cMidiFile::Init(const std::vector<uint8_t>& contents)
{
    m_vImage.clear();
    const char* lpName = m_strFileName.c_str();
    const uint8_t* p = contents.data();
    size_t n = contents.size();
    if (n < 4 || std::memcmp(p, "MThd", 4) != 0) {
        ReportLogAndError("Midi %s Init 標準MIDIでない(4)", lpName);
        return false;
    }
    // The header data must be exactly 6 bytes long, because Init and Convert look for the first
    // track at the fixed offset 8 + 6 = 14.
    if (n < 14 || Be32(p + 4) != 6) {
        ReportLogAndError("Midi %s Init 標準MIDIでない(6)", lpName);
        return false;
    }
    uint16_t nFormat = Be16(p + 8);
    if (nFormat == 2) {
        ReportLogAndError("Midi %s Init 対応フォーマットが2でない", lpName);
        return false;
    }
    if (nFormat > 2) {
        ReportLogAndError("Midi %s Init 対応フォーマットが0または1でない", lpName);
        return false;
    }
    if (n < 18 || std::memcmp(p + 14, "MTrk", 4) != 0) {
        ReportLogAndError("Midi %s Init 標準MIDIでない(4)", lpName);
        return false;
    }
    return Convert(contents);
}

bool cMidiFile::Convert(const std::vector<uint8_t>& contents)
{
    m_vImage.clear();
    const char* lpName = m_strFileName.c_str();
    const uint8_t* lpFile = contents.data();
    const size_t nFile = contents.size();
    // Convert is public and may be called without Init; the track count and time division read
    // below need these bytes.
    if (nFile < 18) return false;
    const uint16_t nTracks = Be16(lpFile + 10);
    if (nTracks == 0) {
        ReportLogAndError("Midi %s Init トラックがない", lpName);
        return false;
    }

    // Read every track. A track is the chunk "MTrk" with its length; each read stays inside
    // the chunk and the file, and the next track starts where the chunk ends.
    std::vector<std::vector<TRACKEVENT>> tracks(nTracks);
    uint64_t nMaxTick = 0;
    size_t nPos = 14;
    for (uint16_t t = 0; t < nTracks; t++) {
        // nPos never passes nFile, because the step at the end of the loop is bounded by what is
        // left, so the subtraction cannot wrap.
        if (nFile - nPos < 8 || std::memcmp(lpFile + nPos, "MTrk", 4) != 0) {
            ReportLogAndError("Midi %s Init 標準MIDIでない(4)", lpName);
            return false;
        }
        const size_t nChunk = Be32(lpFile + nPos + 4);
        const uint8_t* p = lpFile + nPos + 8;
        // A chunk length that reaches beyond the file is cut to the file's end.
        const uint8_t* end = p + std::min(nChunk, nFile - nPos - 8);
        uint64_t nTick = 0;
        uint8_t nRunning = 0;
        bool bEnded = false;
        while (!bEnded) {
            uint32_t nDelta = 0;
            int nUsed = ReadVarLen(p, static_cast<size_t>(end - p), nDelta);
            // A delta time with no event byte after it ends the track unfinished, and the file is
            // refused below.
            if (nUsed == 0 || p + nUsed >= end) break;
            p += nUsed;
            nTick += nDelta;
            uint8_t nStatus = nRunning;
            // A byte without the high bit is already data, and the previous status applies again
            // (running status). After 90 3C 40, the bytes 00 3C 00 are delta 0 and another 90
            // event. The status is stored with every event, as the merge may put another track's
            // event in between.
            if (*p & 0x80) nStatus = *p++;
            if (!(nStatus & 0x80)) break;  // data without any status
            nRunning = nStatus;
            uint32_t nLength = 0;
            if (!EventDataLength(nStatus, p, end, nLength, bEnded)) break;
            // The tracks' own end-of-track events are left out, since one in the middle would end
            // the merged sequence early. Their delta times still count in nTick and so in
            // nMaxTick.
            if (!bEnded) tracks[t].push_back(TRACKEVENT{nTick, p, nLength, nStatus});
            p += nLength;
        }
        if (!bEnded) {
            ReportLogAndError("Midi %s Init トラック%dが途中で終わっている", lpName, static_cast<int>(t));
            return false;
        }
        nMaxTick = std::max(nMaxTick, nTick);
        nPos += 8 + std::min(nChunk, nFile - nPos - 8);
    }
    // The one end-of-track event has the highest tick and stands last in the last track, so the
    // stable sort keeps it behind every other event, even on equal ticks.
    tracks.back().push_back(TRACKEVENT{nMaxTick, kEndOfTrackData, sizeof(kEndOfTrackData), 0xFF});

    // Merge: tracks in order, then a stable sort by tick (on equal ticks the lower track first).
    std::vector<TRACKEVENT> events;
    for (const std::vector<TRACKEVENT>& track : tracks) events.insert(events.end(), track.begin(), track.end());
    std::stable_sort(events.begin(), events.end(),
                     [](const TRACKEVENT& a, const TRACKEVENT& b) { return a.nTick < b.nTick; });

    std::vector<uint8_t> image(MIDI_IMAGE_FIRST_EVENT);
    std::memcpy(&image[0], "MThd", 4);
    PutBe32(&image[4], 6);
    // Format 0 with one track, whatever the source had.
    image[8] = 0;
    image[9] = 0;
    image[10] = 0;
    image[11] = 1;
    // The time division is taken over unchanged, so the ticks keep their length.
    image[12] = lpFile[12];
    image[13] = lpFile[13];
    std::memcpy(&image[14], "MTrk", 4);
    uint64_t nPrevTick = 0;
    for (const TRACKEVENT& ev : events) {
        uint8_t var[4];
        // Ticks become deltas again: 0, 96, 96, 480 give 0, 96, 0, 384. The sort keeps the
        // difference from going below zero.
        uint64_t nDelta = ev.nTick - nPrevTick;
        int n = nDelta <= MIDI_VARLEN_MAX ? WriteVarLen(var, static_cast<uint32_t>(nDelta)) : 0;
        if (n == 0) {
            ReportLogAndError("Midi %s Init 時間が長すぎる", lpName);
            return false;
        }
        nPrevTick = ev.nTick;
        image.insert(image.end(), var, var + n);
        image.push_back(ev.nStatus);
        image.insert(image.end(), ev.lpData, ev.lpData + ev.nLength);
    }
    // The track length is known only now that the events are written; it leaves out the 22 bytes
    // before them.
    PutBe32(&image[MIDI_IMAGE_TRACK_LENGTH], static_cast<uint32_t>(image.size() - MIDI_IMAGE_FIRST_EVENT));
    m_vImage.swap(image);
    return true;
}
