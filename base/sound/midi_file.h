// Standard MIDI Files of format 0 or 1, read whole and converted into one format-0 event
// sequence in memory (the converted image that the MIDI stream player feeds to the device).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Layout of the converted image: a complete format-0 file whose events start at byte 22.
enum {
    MIDI_IMAGE_TRACK_LENGTH = 18,  // big-endian track length (image size - 22)
    MIDI_IMAGE_FIRST_EVENT = 22,
    MIDI_VARLEN_MAX = 0x0FFFFFFF,  // largest value a variable-length quantity holds
};

// Reads a variable-length quantity from at most nAvail bytes. Returns the bytes used (1-4);
// 0 when four bytes all carried the continuation bit or the bytes ended first.
int ReadVarLen(const uint8_t* lpBytes, size_t nAvail, uint32_t& nValue);
// Writes a variable-length quantity (most significant group first). Returns the bytes written
// (1-4); 0, writing nothing, for values above 0x0FFFFFFF.
int WriteVarLen(uint8_t* lpBytes, uint32_t nValue);

class cMidiFile {
public:
    cMidiFile() = default;
    // Reads and converts the file (Create).
    explicit cMidiFile(const char* lpFileName) { Create(lpFileName); }
    virtual ~cMidiFile() = default;

    // Reads the file whole and converts it; the image stays empty when that fails (each failure
    // writes its line to the report and error logs).
    void Create(const char* lpFileName);
    // Checks the header of the file contents and converts them; false (no image) on failure.
    bool Init(const std::vector<uint8_t>& contents);
    // Converts the tracks of a checked file into the image; false (no image) on failure.
    bool Convert(const std::vector<uint8_t>& contents);

    bool HasImage() const { return !m_vImage.empty(); }
    const std::vector<uint8_t>& Image() const { return m_vImage; }
    // Big-endian time division (bytes 12-13 of the image); 0 without an image.
    uint16_t TimeDivision() const;

    std::string m_strFileName;
    std::vector<uint8_t> m_vImage;  // empty: the file could not be read or converted
};
