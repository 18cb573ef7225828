// Saved records: the base of every record kept in a project file.
//
// How to write a record class
//   class cEdThing : public cSaveRecord {
//       SAVE_RECORD(cEdThing)                    // first in the class body (see below)
//   public:
//       cEdThing() { RegisterMembers(DATA_VERSION_CURRENT); SetDefault(); }
//       void SetDefault() { ClearData(); m_nSpeed = 4; }
//       void RegisterMembers(int32_t nVersion) override
//       {
//           ClearMemberList();                   // always first
//           AddMember(&m_nKind);                 // int8/uint8/int16/uint16/int32/uint32 or double
//           AddMember(m_anParam, 5);             // an array: all its elements at once
//           if (VersionAtLeast(nVersion, 130)) AddMember(&m_nSpeed);   // added in version 130
//           AddString(&m_strName);
//       }
//       void Load(cByteSource& file) override    // only when the class has parts of its own
//       {
//           cSaveRecord::Load(file);             // the generic stream first
//           LoadListFresh(m_Frames, file);       // then its parts, in the order Save writes them
//           if (g_nLoadVersion < 128) ...        // then conversions of older data
//       }
//       void Save(cByteSink& file) override { cSaveRecord::Save(file); SaveList(m_Frames, file); }
//       int8_t m_nKind; int32_t m_anParam[5]; int16_t m_nSpeed; std::string m_strName;
//       cVector<cEdFrame> m_Frames;
//   };
//   Flags are int8_t/uint8_t, never bool or enums (a file may hold any byte value).
//
// The record stream
//   A record is a signed 32-bit count n, its n registered members raw in registration order
//   (count x size bytes each, little-endian), a signed 32-bit count m, its m strings (each a
//   signed 32-bit length L = text bytes + 1; L = 1 is the empty text with nothing following;
//   otherwise the text and one zero byte), then the parts its Save appends (record_list.h:
//   lists, optional objects, int and byte lists; nested records by their own Load / Save).
//   A file is the signed 32-bit data version of its writer (g_nDataVersion, 420) followed by the
//   stream of its top record, or a list (record_list.h).
//
// Versions
//   Load registers the layout of the file's version (g_nLoadVersion) and reads; every other
//   operation registers the current layout (g_nDataVersion), so that a following Save writes
//   version 420 with every member. A member that the file does not carry keeps the value it had
//   (its default in a fresh record).
//
// Operations (record.cpp)
//   Load(path) / Save(path)       whole files; 1 = done, 0 = failed (see Damaged files)
//   LoadFrom(source) / SaveTo(sink)  the same with a byte source / sink holding the whole file
//   LoadNewestVersion(path, ext)  the newest "name.ext_999" .. "name.ext_000"
//   Load(file) / Save(file)       the record stream at the current position (virtual slots)
//   ClearData, CopyData, IsEqual, DeleteCR   over the registered members of the current version
//   File level: OpenLoadFile, OpenSaveFile, CloseDataFile (data_file.h); SetDataVersion and the
//   globals g_nDataVersion, g_nLoadVersion, g_bDeleteCR (version.h).
//
// Damaged files
//   A load never changes the record unless it read the whole record successfully: Load(path) and
//   LoadFrom read into a scratch copy (LoadScratch: CloneRecord unless the class says otherwise)
//   and take it over (TakeRecord) only on success.
//   Counts and lengths are checked against the bytes that remain, a count above the registered
//   number of members or strings is damaged data, and a file of a newer data version is refused
//   with a message. A failed load returns 0 and writes one report-log line; the caller decides
//   on its fallback. Inside Load(file), errors only mark the source failed (cByteSource::Fail);
//   code that opens files itself checks file.IsGood() at the end.
//
// Saving
//   Save(path) writes to a temporary file in the same folder, checks every write, and replaces
//   the previous file only when all of it succeeded; otherwise it returns 0 and the previous file
//   is untouched. A string is written up to its first zero byte, and the record in memory keeps
//   only that text too.
//
// Registration
//   A registration lives only for the operation that made it (Load, Save, ClearData, CopyData,
//   IsEqual, DeleteCR): those operations register the record into lists on their own stack
//   (room for 128 members and 32 strings in place, more on the heap), so that no record holds
//   lists of its own and making, copying, reading or writing a record allocates nothing for its
//   registration. RegisterMembers called outside such an operation (the constructors do)
//   registers nothing.
//
// Copies
//   Copying or assigning a record never copies a registration: a registration always points
//   at the record's own fields and is remade by every operation that needs it. Records can
//   therefore live by value in vectors. Derived classes copy all their fields (the compiler's
//   copy constructor and assignment do). Moves are the compiler's too: the fields move, and
//   the registrations stay where they are (the base's copy operations serve its moves).
//
// SAVE_RECORD(class) gives a class its scratch copies (CloneRecord, TakeRecord) and makes the
// path forms of Load and Save visible beside its own overrides. Every class of which objects
// are made needs it, also a class derived from another record class. What follows it is public.
// TakeRecord moves, and a class that does not move without throwing is refused at compile time:
// a declared destructor or copy operation without move operations beside it would turn every
// load into a copy of the whole record (and every growth of a list of them into copies).
#pragma once
#include "base/containers.h"
#include "model/record/byte_stream.h"
#include "model/record/data_file.h"
#include "model/record/version.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

class cSaveRecord;

// One registered binary member: count consecutive elements of size bytes (1, 2 and 4: integers,
// 8: a 64-bit floating-point number).
struct SAVEMEMBER {
    cSaveRecord* lpOwner;
    void* lpData;
    int32_t nCount;
    uint8_t nSize;
};

// One registered string member.
struct SAVESTRING {
    cSaveRecord* lpOwner;
    std::string* lpString;
};

// The registered members and strings of one record (record.cpp).
struct SAVEREGISTRATION;

class cSaveRecord {
public:
    cSaveRecord() = default;
    // Copies start without a registration (it would point into the source).
    cSaveRecord(const cSaveRecord&) noexcept {}
    cSaveRecord& operator=(const cSaveRecord&) noexcept { return *this; }
    virtual ~cSaveRecord();

    // ---- virtual operations, in slot order ----
    // A hook called on a record that is only read (the source of CopyData, both sides of
    // IsEqual) before the framework registers its members; does nothing here. Overriding it is
    // harmless: those operations register the record themselves.
    virtual void RegisterMembersConst(int32_t nVersion) const;
    // Registers the members saved at that version, in file order (empty in the base).
    virtual void RegisterMembers(int32_t nVersion);
    // Reads the record stream at the file's position (registered for g_nLoadVersion, read,
    // registered for g_nDataVersion). Errors mark the file failed.
    virtual void Load(cByteSource& file);
    // Writes the record stream (registered for g_nDataVersion).
    virtual void Save(cByteSink& file);
    // A new record of this class copied from this one; TakeRecord takes over such a copy's
    // content (by moving). Both come from SAVE_RECORD.
    virtual std::unique_ptr<cSaveRecord> CloneRecord() const = 0;
    virtual void TakeRecord(cSaveRecord& source) = 0;
    // The scratch copy that a whole-file load (Load(path), LoadFrom) reads into: CloneRecord
    // here. A class whose Load makes a part anew whatever it held may start the copy without it.
    virtual std::unique_ptr<cSaveRecord> LoadScratch() { return CloneRecord(); }

    // ---- generic operations over the members registered for g_nDataVersion ----
    // Every registered member to zero bytes, every registered string empty.
    void ClearData();
    // Every registered member and string from a record of the same class (lists not copied).
    void CopyData(const cSaveRecord& source);
    // 1 when every registered member (integers, or floating-point values for 8-byte elements)
    // and every registered string are equal, else 0. Lists are compared by the caller.
    static int IsEqual(const cSaveRecord& a, const cSaveRecord& b);
    // Removes every carriage return (byte 13) from the registered strings (not nested records).
    void DeleteCR();

    // ---- whole files ----
    // 1 = read; 0 = cannot be opened, refused or damaged, the record unchanged.
    int Load(const char* lpPath);
    // 1 = written and in place; 0 = failed, the previous file unchanged.
    int Save(const char* lpPath);
    // Load of the newest existing file "path with the extension lpExt" + "_999" .. "_000".
    int LoadNewestVersion(const char* lpPath, const char* lpExt);
    // The same as Load(path) / Save(path) with the whole file in a byte source / sink.
    int LoadFrom(cByteSource& file);
    int SaveTo(cByteSink& file);

protected:
    // ---- registration (only from RegisterMembers) ----
    void ClearMemberList();
    void AddMember(int8_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 1); }
    void AddMember(uint8_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 1); }
    void AddMember(int16_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 2); }
    void AddMember(uint16_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 2); }
    void AddMember(int32_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 4); }
    void AddMember(uint32_t* lpData, int32_t nCount = 1) { Add(lpData, nCount, 4); }
    void AddMember(double* lpData, int32_t nCount = 1) { Add(lpData, nCount, 8); }
    // count entries that all name the same string (every record passes 1).
    void AddString(std::string* lpString, int32_t nCount = 1);

private:
    friend class cRegisteredRecord;
    void Add(void* lpData, int32_t nCount, uint8_t nSize);
    // The lists that the running operation registers this record into (record.cpp), in
    // registration order = file order; null outside an operation. Mutable: a registration is a
    // cache of addresses, also of a record that is only read.
    mutable SAVEREGISTRATION* m_lpRegistration = nullptr;
    // Reads the body of a whole file into a scratch copy and takes it over on success.
    int LoadBody(cByteSource& file);
};

#define SAVE_RECORD(cls)                                                                                  \
public:                                                                                                   \
    using cSaveRecord::Load;                                                                              \
    using cSaveRecord::Save;                                                                              \
    std::unique_ptr<cSaveRecord> CloneRecord() const override { return std::unique_ptr<cSaveRecord>(new cls(*this)); } \
    void TakeRecord(cSaveRecord& source) override                                                         \
    {                                                                                                     \
        static_assert(std::is_nothrow_move_assignable<cls>::value && std::is_nothrow_move_constructible<cls>::value, \
                      "a record moves: no declared destructor or copy without its move operations"); \
        *this = std::move(static_cast<cls&>(source));                                                     \
    }
