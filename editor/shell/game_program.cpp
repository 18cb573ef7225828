/*
 * Finds a project's Game by reading the string resources of program files as plain bytes.
 * ReadStringResource loads a whole file into memory, and LoadStringResource walks it from the DOS
 * header through the PE headers and section table to the resource tree and one string. Offsets
 * taken from the file go through cImageView, whose bounds checks turn a damaged image into a plain
 * false. IsGameProgram compares string 1 with the marker, and FindGameProgram chooses between
 * searching the folder and the configured path.
 */
#include "editor/shell/game_program.h"

#include "base/fs.h"
#include "base/platform.h"
#include "model/palette/prj_option.h"

#include <cstdio>

namespace {

// Programs larger than this are not read (a Game is a few megabytes).
const long kMaxImageBytes = 256L * 1024 * 1024;
// RT_STRING, the predefined resource type number of string tables.
const uint32_t kRtString = 6;

// A bounded window on the image: every read is checked against its length.
class cImageView {
public:
    // The view only points into the caller's bytes, so the buffer must outlive it and every view
    // cut from it.
    cImageView(const uint8_t* lpData, size_t nSize) : m_lpData(lpData), m_nSize(nSize) {}

    // Compares by subtraction because nOffset + nBytes could wrap around for huge values from the
    // file. The first test keeps m_nSize - nOffset from going below zero.
    bool Has(size_t nOffset, size_t nBytes) const { return nOffset <= m_nSize && nBytes <= m_nSize - nOffset; }
    bool U16(size_t nOffset, uint32_t& value) const
    {
        if (!Has(nOffset, 2)) return false;
        value = static_cast<uint32_t>(m_lpData[nOffset]) | (static_cast<uint32_t>(m_lpData[nOffset + 1]) << 8);
        return true;
    }
    bool U32(size_t nOffset, uint32_t& value) const
    {
        if (!Has(nOffset, 4)) return false;
        value = 0;
        // Goes from the highest byte down, as the file stores the lowest first: 45 50 00 00 gives
        // 0x00004550.
        for (int i = 3; i >= 0; i--) value = (value << 8) | m_lpData[nOffset + static_cast<size_t>(i)];
        return true;
    }
    // The part [nOffset, nOffset + nBytes) as a view of its own.
    bool Sub(size_t nOffset, size_t nBytes, cImageView& view) const
    {
        if (!Has(nOffset, nBytes)) return false;
        view = cImageView(m_lpData + nOffset, nBytes);
        return true;
    }
    size_t Size() const { return m_nSize; }

private:
    const uint8_t* m_lpData;
    size_t m_nSize;
};

// The file bytes of an image range given by its relative virtual address: the section's raw data
// that holds it, cut to nBytes.
bool MapRva(const cImageView& file, size_t nSections, size_t nSectionTable, uint32_t nRva, uint32_t nBytes,
            cImageView& view)
{
    for (size_t i = 0; i < nSections; i++) {
        // A section header takes 40 bytes, with the virtual address at 12, the raw data size at 16
        // and the raw data's file position at 20.
        const size_t nEntry = nSectionTable + i * 40;
        uint32_t nVa = 0, nRawSize = 0, nRawPos = 0;
        if (!file.U32(nEntry + 12, nVa) || !file.U32(nEntry + 16, nRawSize) || !file.U32(nEntry + 20, nRawPos))
            return false;
        // The first test guards the unsigned subtraction. With nVa 0x3000 and nRawSize 0x200, the
        // address 0x3010 lies 0x10 into the section, while 0x3200 is already outside.
        if (nRva < nVa || nRva - nVa >= nRawSize) continue;
        // A range that runs past the raw data (a zero-filled tail in memory) is cut to it.
        const uint32_t nInto = nRva - nVa;
        if (nBytes > nRawSize - nInto) nBytes = nRawSize - nInto;
        return file.Sub(static_cast<size_t>(nRawPos) + nInto, nBytes, view);
    }
    return false;
}

// The entry of a resource directory (at nDir of the resource view) with that numeric id, or the
// first entry when bFirst; its offset field in nTarget.
bool FindEntry(const cImageView& res, uint32_t nDir, uint32_t nId, bool bFirst, uint32_t& nTarget)
{
    // The 16-byte directory header ends with the counts of named and numbered entries. The 8-byte
    // entries follow, named ones first, so one loop covers both groups.
    uint32_t nNamed = 0, nIds = 0;
    if (!res.U16(static_cast<size_t>(nDir) + 12, nNamed) || !res.U16(static_cast<size_t>(nDir) + 14, nIds))
        return false;
    const size_t nCount = static_cast<size_t>(nNamed) + nIds;
    for (size_t i = 0; i < nCount; i++) {
        const size_t nEntry = static_cast<size_t>(nDir) + 16 + i * 8;
        uint32_t nName = 0, nOffset = 0;
        if (!res.U32(nEntry, nName) || !res.U32(nEntry + 4, nOffset)) return false;
        // A set high bit marks a name given as a string, which must not be taken for a number.
        if (bFirst || ((nName & 0x80000000u) == 0 && nName == nId)) {
            nTarget = nOffset;
            return true;
        }
    }
    return false;
}

// A subdirectory entry's offset (its high bit set) within the resource view.
bool SubDirectory(uint32_t nTarget, uint32_t& nDir)
{
    // Without the high bit the offset leads to a data entry, and reading that as a directory would
    // give nonsense.
    if ((nTarget & 0x80000000u) == 0) return false;
    nDir = nTarget & 0x7FFFFFFFu;
    return true;
}

}  // namespace

bool LoadStringResource(const uint8_t* lpImage, size_t nSize, uint32_t nId, std::u16string& text)
{
    text.clear();
    if (!lpImage) return false;
    const cImageView file(lpImage, nSize);
    uint32_t nMagic = 0, nPeOffset = 0, nSignature = 0;
    // 0x5A4D is "MZ" read low byte first; the field at 0x3C holds the file offset of the PE
    // header.
    if (!file.U16(0, nMagic) || nMagic != 0x5A4D || !file.U32(0x3C, nPeOffset)) return false;
    const size_t nPe = nPeOffset;
    if (!file.U32(nPe, nSignature) || nSignature != 0x00004550) return false;
    uint32_t nSections = 0, nOptSize = 0, nOptMagic = 0;
    // The file header follows the 4-byte signature, so its section count lies at 4 + 2 and the
    // optional header's size at 4 + 16. The optional header itself begins at 4 + 20.
    if (!file.U16(nPe + 6, nSections) || !file.U16(nPe + 20, nOptSize)) return false;
    const size_t nOpt = nPe + 24;
    if (!file.U16(nOpt, nOptMagic)) return false;
    // The directory count lies at 92 in a 32-bit image (0x10B) and at 108 in a 64-bit one (0x20B),
    // whose address fields are wider.
    size_t nDirCountAt = 0;
    if (nOptMagic == 0x10B)
        nDirCountAt = 92;
    else if (nOptMagic == 0x20B)
        nDirCountAt = 108;
    else
        return false;
    uint32_t nDirCount = 0, nResRva = 0, nResSize = 0;
    // Skips the 4-byte count and two 8-byte entries, for example 92 + 4 + 16 = 112.
    const size_t nResDirAt = nDirCountAt + 4 + 2 * 8;  // the third data directory
    if (!file.U32(nOpt + nDirCountAt, nDirCount) || nDirCount < 3 || nResDirAt + 8 > nOptSize) return false;
    if (!file.U32(nOpt + nResDirAt, nResRva) || !file.U32(nOpt + nResDirAt + 4, nResSize)) return false;
    const size_t nSectionTable = nOpt + nOptSize;
    if (nResRva == 0 || nResSize == 0 || !file.Has(nSectionTable, static_cast<size_t>(nSections) * 40)) return false;

    cImageView res(nullptr, 0);
    if (!MapRva(file, nSections, nSectionTable, nResRva, nResSize, res)) return false;
    // Type, name (the block), language (the first one): each a subdirectory but the last.
    uint32_t nTarget = 0, nTypeDir = 0, nNameDir = 0;
    if (!FindEntry(res, 0, kRtString, false, nTarget) || !SubDirectory(nTarget, nTypeDir)) return false;
    // Blocks are numbered from 1 and hold 16 strings each: string 1 is slot 1 of block 1, string
    // 16 is slot 0 of block 2.
    if (!FindEntry(res, nTypeDir, nId / 16 + 1, false, nTarget) || !SubDirectory(nTarget, nNameDir)) return false;
    if (!FindEntry(res, nNameDir, 0, true, nTarget) || (nTarget & 0x80000000u) != 0) return false;
    uint32_t nDataRva = 0, nDataSize = 0;
    if (!res.U32(nTarget, nDataRva) || !res.U32(static_cast<size_t>(nTarget) + 4, nDataSize)) return false;
    cImageView block(nullptr, 0);
    // The data entry holds an address in the image, not an offset in the resource view, so it is
    // mapped through the section table again.
    if (!MapRva(file, nSections, nSectionTable, nDataRva, nDataSize, block)) return false;

    // Sixteen counted UTF-16 strings, each read within the block's size.
    size_t nAt = 0;
    // An unused slot still takes its 2-byte length of 0, so the strings before the wanted one must
    // be stepped over one by one.
    for (uint32_t i = 0; i < 16; i++) {
        uint32_t nLength = 0;
        if (!block.U16(nAt, nLength) || !block.Has(nAt + 2, static_cast<size_t>(nLength) * 2)) return false;
        if (i == nId % 16) {
            for (uint32_t c = 0; c < nLength; c++) {
                uint32_t nUnit = 0;
                // The result can be ignored, as the whole string was checked against the block
                // above.
                block.U16(nAt + 2 + static_cast<size_t>(c) * 2, nUnit);
                text.push_back(static_cast<char16_t>(nUnit));
            }
            return !text.empty();
        }
        nAt += 2 + static_cast<size_t>(nLength) * 2;
    }
    return false;
}

std::string NarrowResourceText(const std::u16string& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (char16_t c : text) {
        // Half-width katakana keep their order in the single-byte range: 0xFF71 becomes 0xB1, and
        // the last one, 0xFF9F, becomes 0xDF.
        if (c < 0x80)
            narrow.push_back(static_cast<char>(c));
        else if (c >= 0xFF61 && c <= 0xFF9F)
            narrow.push_back(static_cast<char>(c - 0xFF61 + 0xA1));
        else
            narrow.push_back('?');
    }
    return narrow;
}

bool LoadStringResource(const uint8_t* lpImage, size_t nSize, uint32_t nId, std::string& text)
{
    std::u16string wide;
    const bool bFound = LoadStringResource(lpImage, nSize, nId, wide);
    // Converted even after a failure: wide is then empty, so text is emptied too and no old value
    // remains.
    text = NarrowResourceText(wide);
    return bFound;
}

bool ReadStringResource(const char* lpPath, uint32_t nId, std::u16string& text)
{
    text.clear();
    FILE* fp = FileOpen(lpPath, "rb");
    if (!fp) return false;
    std::vector<uint8_t> bytes;
    long nLength = -1;
    if (std::fseek(fp, 0, SEEK_END) == 0) nLength = std::ftell(fp);
    // A failed seek or tell leaves nLength at -1, so it is refused here together with empty and
    // oversized files.
    if (nLength > 0 && nLength <= kMaxImageBytes && std::fseek(fp, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(nLength));
        // A short read empties the buffer, so a partly read program counts as unreadable.
        if (std::fread(bytes.data(), 1, bytes.size(), fp) != bytes.size()) bytes.clear();
    }
    std::fclose(fp);
    return !bytes.empty() && LoadStringResource(bytes.data(), bytes.size(), nId, text);
}

bool ReadStringResource(const char* lpPath, uint32_t nId, std::string& text)
{
    std::u16string wide;
    const bool bFound = ReadStringResource(lpPath, nId, wide);
    text = NarrowResourceText(wide);
    return bFound;
}

bool IsGameProgram(const char* lpPath)
{
    std::u16string text;
    // Compares the UTF-16 text, before any character could be replaced by '?'.
    return ReadStringResource(lpPath, 1, text) && text == u"GAME";
}

int ListExeFiles(std::vector<std::string>& names)
{
    names.clear();
    g_Platform.pfnFindFiles(".", "exe", names);
    return names.empty() ? 0 : 1;
}

std::string FindGameByResource()
{
    std::vector<std::string> names;
    if (!ListExeFiles(names)) return std::string();
    // Each candidate is read whole until one matches, so the cost grows with the number and size
    // of the programs in the folder.
    for (const std::string& name : names) {
        if (IsGameProgram(name.c_str())) return name;
    }
    return std::string();
}

std::string FindGameProgram()
{
    if (g_EdPrjOption.m_bAutoFindGame) return FindGameByResource();
    const std::string& path = g_EdPrjOption.m_strGamePath;
    // Only existence is tested here; the configured program is not checked for the Game's marker.
    if (!path.empty() && g_Platform.pfnPathExists(path.c_str())) return path;
    return std::string();
}
