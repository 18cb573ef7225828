#include "model/record/record.h"

#include "base/log/log.h"
#include "base/paths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <typeinfo>
#include <vector>

namespace {

const char kBadMemberCount[] = "メンバー数が不正です";
const char kBadStringCount[] = "文字列の数が不正です";
const char kBadStringLength[] = "文字列の長さが不正です";
const char kNoTerminator[] = "文字列に終端がありません";
const char kStringTooLong[] = "文字列が長すぎます";

}  // namespace

// A list of registration entries that keeps its first N entries in place and only the rest on the
// heap: a registration lives on the stack of the operation that makes it, and most records
// register fewer entries than that, so registering allocates nothing.
template <class T, size_t N>
class cRegistrationList {
public:
    cRegistrationList() = default;
    cRegistrationList(const cRegistrationList&) = delete;
    cRegistrationList& operator=(const cRegistrationList&) = delete;

    void push_back(const T& entry)
    {
        if (m_nCount < N)
            m_aFirst[m_nCount] = entry;
        else
            m_vRest.push_back(entry);
        m_nCount++;
    }
    void clear()
    {
        m_nCount = 0;
        m_vRest.clear();
    }
    int32_t Count() const { return static_cast<int32_t>(m_nCount); }
    // nPos below Count().
    T& operator[](int32_t nPos)
    {
        const size_t n = static_cast<size_t>(nPos);
        return n < N ? m_aFirst[n] : m_vRest[n - N];
    }

private:
    size_t m_nCount = 0;
    T m_aFirst[N];
    std::vector<T> m_vRest;
};

using MEMBERLIST = cRegistrationList<SAVEMEMBER, 128>;
using STRINGLIST = cRegistrationList<SAVESTRING, 32>;

struct SAVEREGISTRATION {
    MEMBERLIST members;
    STRINGLIST strings;
};

// The registration of one record for the time of one operation: the record registers itself
// into lists that the operation holds, and its registration is gone when the operation ends. An
// operation that runs inside another one (a hook that reads another record) has lists of its own.
class cRegisteredRecord {
public:
    cRegisteredRecord(const cSaveRecord& record, int32_t nVersion, bool bReadOnly)
        : m_Record(record), m_lpSaved(record.m_lpRegistration)
    {
        m_Record.m_lpRegistration = &m_Lists;
        try {
            if (bReadOnly) m_Record.RegisterMembersConst(nVersion);
            // RegisterMembers changes only the registration: a record that is only read is
            // registered too.
            const_cast<cSaveRecord&>(m_Record).RegisterMembers(nVersion);
        } catch (...) {
            m_Record.m_lpRegistration = m_lpSaved;
            throw;
        }
    }
    ~cRegisteredRecord() { m_Record.m_lpRegistration = m_lpSaved; }
    cRegisteredRecord(const cRegisteredRecord&) = delete;
    cRegisteredRecord& operator=(const cRegisteredRecord&) = delete;

    MEMBERLIST& Members() { return m_Lists.members; }
    STRINGLIST& Strings() { return m_Lists.strings; }

private:
    const cSaveRecord& m_Record;
    SAVEREGISTRATION* m_lpSaved;
    SAVEREGISTRATION m_Lists;
};

namespace {

// The strings (count, then each string) as they are registered.
void LoadStrings(STRINGLIST& strings, cByteSource& file)
{
    int32_t nStrings = 0;
    if (!file.ReadI32(nStrings)) return;
    if (nStrings < 0 || nStrings > strings.Count()) {
        file.Fail(kBadStringCount);
        return;
    }
    for (int32_t i = 0; i < nStrings; i++) {
        int32_t nLength = 0;
        if (!file.ReadI32(nLength)) return;
        if (nLength < 1 || (nLength > 1 && static_cast<uint64_t>(nLength) > file.Remaining())) {
            file.Fail(kBadStringLength);
            return;
        }
        std::string& str = *strings[i].lpString;
        if (nLength == 1) {
            str.clear();
            continue;
        }
        // Read in place (the bytes are there: the length was checked against them); the text
        // ends at the first zero byte.
        str.resize(static_cast<size_t>(nLength));
        if (!file.Read(&str[0], str.size())) return;
        const size_t nText = str.find('\0');
        if (nText == std::string::npos) {
            file.Fail(kNoTerminator);
            return;
        }
        str.resize(nText);
    }
}

// Carriage returns out of the strings as they are registered.
void RemoveCR(STRINGLIST& strings)
{
    for (int32_t i = 0; i < strings.Count(); i++) {
        std::string& str = *strings[i].lpString;
        str.erase(std::remove(str.begin(), str.end(), '\r'), str.end());
    }
}

}  // namespace

cSaveRecord::~cSaveRecord() = default;

void cSaveRecord::RegisterMembersConst(int32_t) const {}

void cSaveRecord::RegisterMembers(int32_t) {}

void cSaveRecord::ClearMemberList()
{
    if (!m_lpRegistration) return;
    m_lpRegistration->members.clear();
    m_lpRegistration->strings.clear();
}

void cSaveRecord::Add(void* lpData, int32_t nCount, uint8_t nSize)
{
    if (m_lpRegistration) m_lpRegistration->members.push_back(SAVEMEMBER{this, lpData, nCount, nSize});
}

void cSaveRecord::AddString(std::string* lpString, int32_t nCount)
{
    if (!m_lpRegistration) return;
    for (int32_t i = 0; i < nCount; i++) m_lpRegistration->strings.push_back(SAVESTRING{this, lpString});
}

// ---- the stream ----

void cSaveRecord::Load(cByteSource& file)
{
    cRegisteredRecord reg(*this, g_nLoadVersion, false);
    MEMBERLIST& members = reg.Members();
    int32_t nMembers = 0;
    if (file.ReadI32(nMembers)) {
        // More members than this version registers would be read into nothing: damaged data.
        if (nMembers < 0 || nMembers > members.Count()) file.Fail(kBadMemberCount);
        for (int32_t i = 0; i < nMembers && file.IsGood(); i++) {
            SAVEMEMBER& member = members[i];
            file.ReadElements(member.lpData, member.nCount, member.nSize);
        }
    }
    LoadStrings(reg.Strings(), file);
    if (g_bDeleteCR) RemoveCR(reg.Strings());
}

void cSaveRecord::Save(cByteSink& file)
{
    cRegisteredRecord reg(*this, g_nDataVersion, false);
    MEMBERLIST& members = reg.Members();
    file.WriteI32(members.Count());
    // The members in one write, gathered side by side (on the stack up to 1 KB).
    size_t nBytes = 0;
    for (int32_t i = 0; i < members.Count(); i++)
        if (members[i].nCount > 0) nBytes += static_cast<size_t>(members[i].nCount) * members[i].nSize;
    uint8_t abGathered[1024];
    std::vector<uint8_t> gathered;
    uint8_t* lpGathered = abGathered;
    if (nBytes > sizeof abGathered) {
        gathered.resize(nBytes);
        lpGathered = gathered.data();
    }
    size_t nAt = 0;
    for (int32_t i = 0; i < members.Count(); i++) {
        const SAVEMEMBER& member = members[i];
        if (member.nCount <= 0) continue;
        StoreElements(lpGathered + nAt, member.lpData, member.nCount, member.nSize);
        nAt += static_cast<size_t>(member.nCount) * member.nSize;
    }
    if (nBytes) file.Write(lpGathered, nBytes);
    STRINGLIST& strings = reg.Strings();
    file.WriteI32(strings.Count());
    for (int32_t i = 0; i < strings.Count(); i++) {
        std::string& str = *strings[i].lpString;
        // The text ends at its first zero byte, in the file and in memory.
        size_t nText = str.find('\0');
        if (nText != std::string::npos) str.resize(nText);
        if (str.size() >= static_cast<size_t>(INT32_MAX)) {
            file.Fail(kStringTooLong);
            return;
        }
        file.WriteI32(static_cast<int32_t>(str.size() + 1));
        if (!str.empty()) file.Write(str.c_str(), str.size() + 1);
    }
}

// ---- generic operations ----

void cSaveRecord::ClearData()
{
    cRegisteredRecord reg(*this, g_nDataVersion, false);
    MEMBERLIST& members = reg.Members();
    for (int32_t i = 0; i < members.Count(); i++) {
        const SAVEMEMBER& member = members[i];
        if (member.nCount > 0) std::memset(member.lpData, 0, static_cast<size_t>(member.nCount) * member.nSize);
    }
    STRINGLIST& strings = reg.Strings();
    for (int32_t i = 0; i < strings.Count(); i++) strings[i].lpString->clear();
}

void cSaveRecord::CopyData(const cSaveRecord& source)
{
    if (&source == this) return;
    cRegisteredRecord to(*this, g_nDataVersion, false);
    cRegisteredRecord from(source, g_nDataVersion, true);
    int32_t nMembers = std::min(to.Members().Count(), from.Members().Count());
    for (int32_t i = 0; i < nMembers; i++) {
        const SAVEMEMBER& mt = to.Members()[i];
        const SAVEMEMBER& mf = from.Members()[i];
        if (mt.nSize == mf.nSize && mt.nCount == mf.nCount && mt.nCount > 0)
            std::memmove(mt.lpData, mf.lpData, static_cast<size_t>(mt.nCount) * mt.nSize);
    }
    int32_t nStrings = std::min(to.Strings().Count(), from.Strings().Count());
    for (int32_t i = 0; i < nStrings; i++) *to.Strings()[i].lpString = *from.Strings()[i].lpString;
}

int cSaveRecord::IsEqual(const cSaveRecord& a, const cSaveRecord& b)
{
    if (&a == &b) return 1;
    cRegisteredRecord ra(a, g_nDataVersion, true);
    cRegisteredRecord rb(b, g_nDataVersion, true);
    MEMBERLIST& am = ra.Members();
    MEMBERLIST& bm = rb.Members();
    STRINGLIST& as = ra.Strings();
    STRINGLIST& bs = rb.Strings();
    if (am.Count() != bm.Count() || as.Count() != bs.Count()) return 0;
    for (int32_t i = 0; i < am.Count(); i++) {
        const SAVEMEMBER& ma = am[i];
        const SAVEMEMBER& mb = bm[i];
        if (ma.nSize != mb.nSize || ma.nCount != mb.nCount) return 0;
        if (ma.nCount <= 0) continue;
        if (ma.nSize == 8) {
            for (int32_t k = 0; k < ma.nCount; k++) {
                double da, db;
                std::memcpy(&da, static_cast<const uint8_t*>(ma.lpData) + 8 * k, 8);
                std::memcpy(&db, static_cast<const uint8_t*>(mb.lpData) + 8 * k, 8);
                if (!(da == db)) return 0;
            }
        } else if (std::memcmp(ma.lpData, mb.lpData, static_cast<size_t>(ma.nCount) * ma.nSize) != 0) {
            return 0;
        }
    }
    for (int32_t i = 0; i < as.Count(); i++)
        if (*as[i].lpString != *bs[i].lpString) return 0;
    return 1;
}

void cSaveRecord::DeleteCR()
{
    cRegisteredRecord reg(*this, g_nDataVersion, false);
    RemoveCR(reg.Strings());
}

// ---- whole files ----

int cSaveRecord::LoadBody(cByteSource& file)
{
    std::unique_ptr<cSaveRecord> scratch = LoadScratch();
    const cSaveRecord* lpScratch = scratch.get();
    if (!lpScratch || typeid(*lpScratch) != typeid(*this)) {
        // A class without SAVE_RECORD of its own would be cut down to its base class here.
        ReportLog("%s : SAVE_RECORD がないクラスです（%s）", file.Name().c_str(), typeid(*this).name());
        return 0;
    }
    scratch->Load(file);
    if (!file.IsGood()) {
        ReportDamagedFile(file);
        return 0;
    }
    TakeRecord(*scratch);
    return 1;
}

int cSaveRecord::LoadFrom(cByteSource& file)
{
    if (!ReadDataHead(file)) return 0;
    return LoadBody(file);
}

int cSaveRecord::Load(const char* lpPath)
{
    std::unique_ptr<cFileSource> file = OpenLoadFile(lpPath);
    if (!file) return 0;
    int nResult = LoadBody(*file);
    CloseDataFile(file);
    return nResult;
}

int cSaveRecord::SaveTo(cByteSink& file)
{
    WriteDataHead(file);
    Save(file);
    return file.IsGood() ? 1 : 0;
}

int cSaveRecord::Save(const char* lpPath)
{
    std::unique_ptr<cFileSink> file = OpenSaveFile(lpPath);
    if (!file) return 0;
    Save(*file);
    return CloseDataFile(file);
}

int cSaveRecord::LoadNewestVersion(const char* lpPath, const char* lpExt)
{
    char szPath[PATH_BUF];
    if (!FindNewestVersion(szPath, lpPath, lpExt)) return 0;
    return Load(szPath);
}
