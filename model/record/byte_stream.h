// Byte streams of the data files: a source that records are read from and a sink that they are
// written to. A source or sink is either a file or a memory buffer, so that the same loaders read
// project files, test fixtures and fuzz inputs.
//
// Both keep a sticky failure: the first read that cannot be satisfied (the data ends early, or a
// loader found the data damaged and called Fail) marks the stream failed, and every later read
// reads nothing and hands back zero bytes. A loader can therefore read on without testing every
// call and look at IsGood() once at the end. Likewise every write after a failed write is dropped.
//
// Numbers in the files are little-endian; ReadI32 / WriteI32 and the element helpers convert.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

class cByteSource {
public:
    virtual ~cByteSource();
    cByteSource(const cByteSource&) = delete;
    cByteSource& operator=(const cByteSource&) = delete;

    // Reads exactly nSize bytes. When fewer remain, or the source has failed, fills the
    // destination with zero bytes, marks the source failed and returns false.
    bool Read(void* lpDest, size_t nSize);
    // A signed 32-bit little-endian number (0 when it cannot be read).
    bool ReadI32(int32_t& nValue);
    // A signed 32-bit count of items that take at least nMinBytesEach bytes each: a negative
    // count, or one whose items could not fit in the bytes that remain, is damaged data.
    // False (and the count 0) when it cannot be read or is damaged.
    bool ReadCount(int32_t& nCount, uint32_t nMinBytesEach);
    // nCount elements of nSize bytes (1, 2, 4 or 8) each, little-endian in the data, into memory.
    bool ReadElements(void* lpDest, int32_t nCount, uint32_t nSize);

    // Bytes that have not been read yet.
    uint64_t Remaining() const { return static_cast<uint64_t>(m_lpEnd - m_lpCur) + m_nBeyond; }
    // True while nothing has failed.
    bool IsGood() const { return m_lpFailure == nullptr; }
    // Marks the source failed (damaged data); the first reason is kept for the report.
    void Fail(const char* lpReason);
    // Why it failed ("" while it is good).
    const char* FailReason() const { return m_lpFailure ? m_lpFailure : ""; }
    // The file's path, or a name given to a memory buffer (for messages).
    const std::string& Name() const { return m_strName; }
    // The caller tells the user of any failure of this source in a message of its own, with
    // FailReason(): a refused file then only fails the source, without a box of the reader's.
    void LeaveMessagesToCaller() { m_bCallerTells = true; }
    bool CallerTells() const { return m_bCallerTells; }

    // Nesting of lists and optional objects: Enter fails the source (damaged data) beyond
    // MAX_NESTING levels, so that a hostile file cannot exhaust the stack through recursive
    // records. Use cNestGuard rather than calling these directly.
    enum { MAX_NESTING = 256 };
    bool Enter();
    void Leave() { m_nDepth--; }

protected:
    explicit cByteSource(std::string name);
    // The bytes that can be read now, and how many follow them.
    void SetWindow(const uint8_t* lpBegin, const uint8_t* lpEnd, uint64_t nBeyond);
    // Moves the window on once it is used up; false when nothing more could be read.
    virtual bool NextWindow() { return false; }

private:
    const uint8_t* m_lpCur = nullptr;
    const uint8_t* m_lpEnd = nullptr;
    uint64_t m_nBeyond = 0;
    const char* m_lpFailure = nullptr;
    int32_t m_nDepth = 0;
    bool m_bCallerTells = false;
    std::string m_strName;
};

// One level of nesting for the time of a scope; Ok() is false when it was one level too deep.
class cNestGuard {
public:
    explicit cNestGuard(cByteSource& file) : m_file(file), m_bOk(file.Enter()) {}
    ~cNestGuard() { m_file.Leave(); }
    bool Ok() const { return m_bOk; }

private:
    cByteSource& m_file;
    bool m_bOk;
};

// Reads a buffer that the caller keeps alive for the life of the source.
class cMemorySource : public cByteSource {
public:
    cMemorySource(const void* lpData, size_t nSize, std::string name = "(memory)");
    explicit cMemorySource(const std::string& bytes, std::string name = "(memory)");
    // Not from a temporary: the source would outlive its bytes.
    cMemorySource(std::string&& bytes, std::string name = "(memory)") = delete;
};

// Reads a file through a buffer (see OpenLoadFile for opening a data file).
class cFileSource : public cByteSource {
public:
    // Opens the file for reading; IsOpen() tells whether it opened.
    explicit cFileSource(const char* lpPath);
    ~cFileSource() override;
    bool IsOpen() const { return m_fp != nullptr; }
    void Close();

protected:
    bool NextWindow() override;

private:
    FILE* m_fp = nullptr;
    uint64_t m_nUnread = 0;  // bytes of the file not yet in the buffer
    std::vector<uint8_t> m_buffer;
};

class cByteSink {
public:
    virtual ~cByteSink();
    cByteSink(const cByteSink&) = delete;
    cByteSink& operator=(const cByteSink&) = delete;

    // Appends the bytes; false (and nothing written from here on) after a failed write.
    bool Write(const void* lpData, size_t nSize);
    bool WriteI32(int32_t nValue);
    // nCount elements of nSize bytes (1, 2, 4 or 8) each from memory, little-endian.
    bool WriteElements(const void* lpData, int32_t nCount, uint32_t nSize);

    bool IsGood() const { return m_lpFailure == nullptr; }
    void Fail(const char* lpReason);
    const char* FailReason() const { return m_lpFailure ? m_lpFailure : ""; }
    const std::string& Name() const { return m_strName; }
    // Bytes accepted so far.
    uint64_t Written() const { return m_nDrained + m_buffer.size(); }

protected:
    cByteSink(std::string name, size_t nDrainAt);
    // Hands the buffered bytes on (and empties the buffer); false when they could not be written.
    bool DrainBuffer();
    virtual bool Drain(const uint8_t* lpData, size_t nSize) { return true; }
    // Whether the destination takes a total of nTotal bytes (a size limit); true by default.
    virtual bool Allows(uint64_t nTotal) const { return true; }
    std::vector<uint8_t> m_buffer;

private:
    size_t m_nDrainAt;
    uint64_t m_nDrained = 0;
    const char* m_lpFailure = nullptr;
    std::string m_strName;
};

// Copies nCount elements of nSize bytes (1, 2, 4 or 8) each from memory to lpTo as the files hold
// them (little-endian), for a writer that gathers several pieces into one Write.
void StoreElements(uint8_t* lpTo, const void* lpData, int32_t nCount, uint32_t nSize);

// Collects the bytes in memory; a limit (for tests) makes every write beyond it fail.
class cMemorySink : public cByteSink {
public:
    explicit cMemorySink(std::string name = "(memory)");
    // Writes that would take the total beyond nLimit bytes fail.
    void SetLimit(uint64_t nLimit) { m_nLimit = nLimit; }
    std::string Bytes() const
    {
        return m_buffer.empty() ? std::string()
                                : std::string(reinterpret_cast<const char*>(m_buffer.data()), m_buffer.size());
    }

protected:
    bool Allows(uint64_t nTotal) const override { return nTotal <= m_nLimit; }

private:
    uint64_t m_nLimit = UINT64_MAX;
};

// Writes a file through a buffer. Opened by OpenSaveFile, which writes into a temporary file
// beside the target; CloseDataFile then checks everything and puts it in place of the target.
class cFileSink : public cByteSink {
public:
    // Creates (or truncates) lpTempPath for writing; the file becomes lpPath when committed.
    cFileSink(const char* lpPath, const char* lpTempPath);
    // Without a commit the temporary file is removed and the target stays as it was.
    ~cFileSink() override;
    bool IsOpen() const { return m_fp != nullptr; }
    // Writes what is buffered, flushes to the disk, closes and replaces the target with the
    // temporary file; 1 when all of it succeeded. Otherwise the temporary file is removed and
    // the target is untouched. The sink is closed afterwards either way.
    int Commit();
    const std::string& TargetPath() const { return m_strPath; }

protected:
    bool Drain(const uint8_t* lpData, size_t nSize) override;

private:
    void Abandon();
    FILE* m_fp = nullptr;
    std::string m_strPath, m_strTempPath;
};
