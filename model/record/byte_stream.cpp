/*
 * Moves record bytes between the loaders and a file or memory buffer, in little-endian order on
 * any host. A source reads from a window of bytes in memory and asks NextWindow for more when it
 * is used up; Remaining counts the window plus what lies beyond it, and sizes are checked against
 * that before anything is copied. A sink gathers writes in a buffer and drains it at a threshold.
 * The first failure sticks in both, and a file sink touches its target only in Commit, once all
 * the data has been written and closed.
 */
#include "model/record/byte_stream.h"

#include "base/fs.h"

#include <algorithm>
#include <cstring>

namespace {

const char kEndedEarly[] = "ファイルが途中で終わっています";
const char kBadCount[] = "件数が不正です";
const char kTooDeep[] = "入れ子が深すぎます";
const char kReadError[] = "読み込みエラー";
const char kWriteError[] = "書き込みエラー";

enum { FILE_BUFFER_BYTES = 64 * 1024 };

#if defined(__BYTE_ORDER__) && defined(__ORDER_BIG_ENDIAN__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
constexpr bool kHostLittleEndian = false;
#else
// Also chosen when the compiler does not define the byte order macros.
constexpr bool kHostLittleEndian = true;
#endif

// Reverses the bytes of every element (little-endian data on a big-endian host).
void SwapElements(uint8_t* lpData, int32_t nCount, uint32_t nSize)
{
    // Single bytes have no order. A 4-byte element 01 02 03 04 becomes 04 03 02 01.
    if (nSize < 2) return;
    for (int32_t i = 0; i < nCount; i++, lpData += nSize) std::reverse(lpData, lpData + nSize);
}

}  // namespace

// ---- cByteSource ----

cByteSource::cByteSource(std::string name) : m_strName(std::move(name)) {}
cByteSource::~cByteSource() = default;

void cByteSource::SetWindow(const uint8_t* lpBegin, const uint8_t* lpEnd, uint64_t nBeyond)
{
    m_lpCur = lpBegin;
    m_lpEnd = lpEnd;
    m_nBeyond = nBeyond;
}

void cByteSource::Fail(const char* lpReason)
{
    // Only the pointer is kept, so a reason must outlive the stream, as a string literal does.
    // Later reasons are ignored.
    if (!m_lpFailure) m_lpFailure = lpReason ? lpReason : kReadError;
}

bool cByteSource::Read(void* lpDest, size_t nSize)
{
    uint8_t* lpOut = static_cast<uint8_t*>(lpDest);
    // Tested before any copying, so a read that is too long consumes nothing.
    if (!IsGood() || nSize > Remaining()) {
        Fail(kEndedEarly);
        if (nSize) std::memset(lpDest, 0, nSize);
        return false;
    }
    while (nSize > 0) {
        // A read may span windows: with 4 bytes left here and 10 wanted, 4 are copied, the next
        // pass finds the window empty and fetches another, and the last 6 come from there.
        size_t nHere = std::min(nSize, static_cast<size_t>(m_lpEnd - m_lpCur));
        if (nHere == 0) {
            if (!NextWindow()) {
                Fail(kReadError);
                std::memset(lpOut, 0, nSize);
                return false;
            }
            continue;
        }
        std::memcpy(lpOut, m_lpCur, nHere);
        m_lpCur += nHere;
        lpOut += nHere;
        nSize -= nHere;
    }
    return true;
}

bool cByteSource::ReadI32(int32_t& nValue)
{
    uint8_t b[4];
    bool bOk = Read(b, 4);
    // Built by shifts, so host byte order does not matter: 2C 01 00 00 gives 300. After a failed
    // read the bytes are 0, and so is the value.
    nValue = static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                  static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
    return bOk;
}

bool cByteSource::ReadCount(int32_t& nCount, uint32_t nMinBytesEach)
{
    if (!ReadI32(nCount)) return false;
    // Stops a damaged count before a list is sized by it: 1000 items of at least 8 bytes need
    // 8000, so with 500 bytes left the count is refused. The product is formed in 64 bits and
    // cannot overflow.
    if (nCount < 0 || static_cast<uint64_t>(nCount) * nMinBytesEach > Remaining()) {
        Fail(kBadCount);
        nCount = 0;
        return false;
    }
    return true;
}

bool cByteSource::ReadElements(void* lpDest, int32_t nCount, uint32_t nSize)
{
    if (nCount <= 0) return IsGood();
    uint64_t nBytes = static_cast<uint64_t>(nCount) * nSize;
    if (nBytes > Remaining()) {
        Fail(kEndedEarly);
        return false;
    }
    if (!Read(lpDest, static_cast<size_t>(nBytes))) return false;
    if (!kHostLittleEndian) SwapElements(static_cast<uint8_t*>(lpDest), nCount, nSize);
    return true;
}

bool cByteSource::Enter()
{
    // The level is counted even when it is refused, because cNestGuard calls Leave in either case.
    // Level 256 is the last one accepted.
    if (++m_nDepth > MAX_NESTING) {
        Fail(kTooDeep);
        return false;
    }
    return IsGood();
}

cMemorySource::cMemorySource(const void* lpData, size_t nSize, std::string name) : cByteSource(std::move(name))
{
    const uint8_t* p = static_cast<const uint8_t*>(lpData);
    // The whole buffer is one window with nothing beyond it, so NextWindow is not needed.
    SetWindow(p, p + nSize, 0);
}

cMemorySource::cMemorySource(const std::string& bytes, std::string name)
    : cMemorySource(bytes.data(), bytes.size(), std::move(name))
{
}

cFileSource::cFileSource(const char* lpPath) : cByteSource(lpPath ? lpPath : "")
{
    m_fp = FileOpen(lpPath, "rb");
    if (!m_fp) return;
    // The size bounds every count and length read from the file.
    long nSize = -1;
    if (std::fseek(m_fp, 0, SEEK_END) == 0) nSize = std::ftell(m_fp);
    if (nSize < 0 || std::fseek(m_fp, 0, SEEK_SET) != 0) {
        Close();
        return;
    }
    m_nUnread = static_cast<uint64_t>(nSize);
    m_buffer.resize(static_cast<size_t>(std::min<uint64_t>(m_nUnread, FILE_BUFFER_BYTES)));
    // Starts with an empty window and the whole file beyond it, so the first read fills the
    // buffer. An empty file has 0 bytes remaining and fails at the first read of any length.
    SetWindow(nullptr, nullptr, m_nUnread);
}

cFileSource::~cFileSource() { Close(); }

void cFileSource::Close()
{
    if (m_fp) std::fclose(m_fp);
    m_fp = nullptr;
}

bool cFileSource::NextWindow()
{
    if (!m_fp || m_nUnread == 0 || m_buffer.empty()) return false;
    size_t nWant = static_cast<size_t>(std::min<uint64_t>(m_nUnread, m_buffer.size()));
    size_t nGot = std::fread(m_buffer.data(), 1, nWant, m_fp);
    if (nGot == 0) return false;
    // Reduced before SetWindow, which takes it as the bytes beyond. A file of 100000 bytes gives a
    // window of 65536 with 34464 beyond, then one of 34464 with 0 beyond.
    m_nUnread -= nGot;
    SetWindow(m_buffer.data(), m_buffer.data() + nGot, nGot < nWant ? 0 : m_nUnread);
    if (nGot < nWant) m_nUnread = 0;  // the file shrank: what is left is all there is
    return true;
}

// ---- cByteSink ----

cByteSink::cByteSink(std::string name, size_t nDrainAt) : m_nDrainAt(nDrainAt), m_strName(std::move(name)) {}
cByteSink::~cByteSink() = default;

void cByteSink::Fail(const char* lpReason)
{
    if (!m_lpFailure) m_lpFailure = lpReason ? lpReason : kWriteError;
}

bool cByteSink::Write(const void* lpData, size_t nSize)
{
    if (!IsGood()) return false;
    // Asked with the total this write would reach, so a write over the limit is dropped whole
    // rather than cut short.
    if (!Allows(Written() + nSize)) {
        Fail(kWriteError);
        return false;
    }
    // Grown and copied into rather than inserted: records write their members a few bytes at a
    // time, and a range insert costs several times a copy at that size.
    const size_t nAt = m_buffer.size();
    m_buffer.resize(nAt + nSize);
    if (nSize) std::memcpy(&m_buffer[nAt], lpData, nSize);
    if (m_buffer.size() >= m_nDrainAt) return DrainBuffer();
    return true;
}

bool cByteSink::WriteI32(int32_t nValue)
{
    uint32_t u = static_cast<uint32_t>(nValue);
    uint8_t b[4] = {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
                    static_cast<uint8_t>(u >> 24)};
    return Write(b, 4);
}

bool cByteSink::WriteElements(const void* lpData, int32_t nCount, uint32_t nSize)
{
    if (nCount <= 0) return IsGood();
    size_t nBytes = static_cast<size_t>(nCount) * nSize;
    if (kHostLittleEndian) return Write(lpData, nBytes);
    // Swapped in a copy, since the caller's data must stay unchanged.
    std::vector<uint8_t> swapped(static_cast<const uint8_t*>(lpData), static_cast<const uint8_t*>(lpData) + nBytes);
    SwapElements(swapped.data(), nCount, nSize);
    return Write(swapped.data(), nBytes);
}

void StoreElements(uint8_t* lpTo, const void* lpData, int32_t nCount, uint32_t nSize)
{
    if (nCount <= 0) return;
    std::memcpy(lpTo, lpData, static_cast<size_t>(nCount) * nSize);
    if (!kHostLittleEndian) SwapElements(lpTo, nCount, nSize);
}

bool cByteSink::DrainBuffer()
{
    if (m_buffer.empty()) return IsGood();
    bool bOk = IsGood() && Drain(m_buffer.data(), m_buffer.size());
    // Counted and cleared even after a failure: Written() tells the bytes accepted, not those on
    // disk, and failed bytes are not tried again.
    m_nDrained += m_buffer.size();
    m_buffer.clear();
    if (!bOk) Fail(kWriteError);
    return bOk;
}

// The threshold is never reached, so everything stays in m_buffer, where Bytes() reads it.
cMemorySink::cMemorySink(std::string name) : cByteSink(std::move(name), SIZE_MAX) {}

cFileSink::cFileSink(const char* lpPath, const char* lpTempPath)
    : cByteSink(lpPath ? lpPath : "", FILE_BUFFER_BYTES), m_strPath(lpPath ? lpPath : ""),
      m_strTempPath(lpTempPath ? lpTempPath : "")
{
    // The extra 256 bytes let a small write cross the drain threshold without a reallocation.
    m_buffer.reserve(FILE_BUFFER_BYTES + 256);
    m_fp = FileOpen(m_strTempPath.c_str(), "wb");
    if (!m_fp) Fail(kWriteError);
}

cFileSink::~cFileSink() { Abandon(); }

bool cFileSink::Drain(const uint8_t* lpData, size_t nSize) { return FileWrite(m_fp, lpData, nSize); }

void cFileSink::Abandon()
{
    // Commit clears m_fp, so after it the destructor removes nothing.
    if (!m_fp) return;
    FileClose(m_fp);
    m_fp = nullptr;
    FileRemove(m_strTempPath.c_str());
}

int cFileSink::Commit()
{
    if (!m_fp) return 0;
    // On the disk before it replaces the previous file.
    bool bOk = DrainBuffer() && FileFlushToDisk(m_fp);
    // The close stands first so that it runs even when draining or flushing failed.
    bOk = FileClose(m_fp) && bOk;
    m_fp = nullptr;
    // Reached with bOk set only if no earlier write failed, because DrainBuffer returns false on a
    // failed sink even when its buffer is empty.
    if (bOk) bOk = FileReplace(m_strTempPath.c_str(), m_strPath.c_str());
    if (!bOk) {
        Fail(kWriteError);
        FileRemove(m_strTempPath.c_str());
        return 0;
    }
    return 1;
}
