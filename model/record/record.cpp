#include "model/record/record.h"

#include "base/log/log.h"
#include "base/paths.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <typeinfo>

namespace {

const char kBadMemberCount[] = "メンバー数が不正です";
const char kBadStringCount[] = "文字列の数が不正です";
const char kBadStringLength[] = "文字列の長さが不正です";
const char kNoTerminator[] = "文字列に終端がありません";
const char kStringTooLong[] = "文字列が長すぎます";

}  // namespace

cSaveRecord::~cSaveRecord() = default;

void cSaveRecord::RegisterMembersConst(int32_t) const {}

void cSaveRecord::RegisterForReading(int32_t nVersion) const
{
    RegisterMembersConst(nVersion);
    // RegisterMembers changes only the mutable registration lists.
    const_cast<cSaveRecord*>(this)->RegisterMembers(nVersion);
}

void cSaveRecord::RegisterMembers(int32_t) {}

void cSaveRecord::ClearMemberList()
{
    m_MemberList.clear();
    m_StringList.clear();
}

void cSaveRecord::Add(void* lpData, int32_t nCount, uint8_t nSize)
{
    m_MemberList.push_back(SAVEMEMBER{this, lpData, nCount, nSize});
}

void cSaveRecord::AddString(std::string* lpString, int32_t nCount)
{
    for (int32_t i = 0; i < nCount; i++) m_StringList.push_back(SAVESTRING{this, lpString});
}

// ---- the stream ----

void cSaveRecord::Load(cByteSource& file)
{
    RegisterMembers(g_nLoadVersion);
    int32_t nMembers = 0;
    if (file.ReadI32(nMembers)) {
        // More members than this version registers would be read into nothing: damaged data.
        if (nMembers < 0 || nMembers > m_MemberList.Count()) file.Fail(kBadMemberCount);
        for (int32_t i = 0; i < nMembers && file.IsGood(); i++) {
            SAVEMEMBER& member = m_MemberList[i];
            file.ReadElements(member.lpData, member.nCount, member.nSize);
        }
    }
    LoadStrings(file);
    if (g_bDeleteCR) RemoveCR();
    if (g_nDataVersion != g_nLoadVersion) RegisterMembers(g_nDataVersion);
}

void cSaveRecord::LoadStrings(cByteSource& file)
{
    int32_t nStrings = 0;
    if (!file.ReadI32(nStrings)) return;
    if (nStrings < 0 || nStrings > m_StringList.Count()) {
        file.Fail(kBadStringCount);
        return;
    }
    std::string buffer;
    for (int32_t i = 0; i < nStrings; i++) {
        int32_t nLength = 0;
        if (!file.ReadI32(nLength)) return;
        if (nLength < 1 || (nLength > 1 && static_cast<uint64_t>(nLength) > file.Remaining())) {
            file.Fail(kBadStringLength);
            return;
        }
        std::string& str = *m_StringList[i].lpString;
        if (nLength == 1) {
            str.clear();
            continue;
        }
        buffer.resize(static_cast<size_t>(nLength));
        if (!file.Read(&buffer[0], buffer.size())) return;
        size_t nText = buffer.find('\0');
        if (nText == std::string::npos) {
            file.Fail(kNoTerminator);
            return;
        }
        str.assign(buffer, 0, nText);
    }
}

void cSaveRecord::Save(cByteSink& file)
{
    RegisterMembers(g_nDataVersion);
    file.WriteI32(m_MemberList.Count());
    for (int32_t i = 0; i < m_MemberList.Count(); i++) {
        const SAVEMEMBER& member = m_MemberList[i];
        file.WriteElements(member.lpData, member.nCount, member.nSize);
    }
    SaveStrings(file);
}

void cSaveRecord::SaveStrings(cByteSink& file)
{
    file.WriteI32(m_StringList.Count());
    for (int32_t i = 0; i < m_StringList.Count(); i++) {
        std::string& str = *m_StringList[i].lpString;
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
    RegisterMembers(g_nDataVersion);
    for (int32_t i = 0; i < m_MemberList.Count(); i++) {
        const SAVEMEMBER& member = m_MemberList[i];
        if (member.nCount > 0) std::memset(member.lpData, 0, static_cast<size_t>(member.nCount) * member.nSize);
    }
    for (int32_t i = 0; i < m_StringList.Count(); i++) m_StringList[i].lpString->clear();
}

void cSaveRecord::CopyData(const cSaveRecord& source)
{
    if (&source == this) return;
    RegisterMembers(g_nDataVersion);
    source.RegisterForReading(g_nDataVersion);
    int32_t nMembers = std::min(m_MemberList.Count(), source.m_MemberList.Count());
    for (int32_t i = 0; i < nMembers; i++) {
        const SAVEMEMBER& to = m_MemberList[i];
        const SAVEMEMBER& from = source.m_MemberList[i];
        if (to.nSize == from.nSize && to.nCount == from.nCount && to.nCount > 0)
            std::memmove(to.lpData, from.lpData, static_cast<size_t>(to.nCount) * to.nSize);
    }
    int32_t nStrings = std::min(m_StringList.Count(), source.m_StringList.Count());
    for (int32_t i = 0; i < nStrings; i++) *m_StringList[i].lpString = *source.m_StringList[i].lpString;
}

int cSaveRecord::IsEqual(const cSaveRecord& a, const cSaveRecord& b)
{
    if (&a == &b) return 1;
    a.RegisterForReading(g_nDataVersion);
    b.RegisterForReading(g_nDataVersion);
    if (a.m_MemberList.Count() != b.m_MemberList.Count() || a.m_StringList.Count() != b.m_StringList.Count())
        return 0;
    for (int32_t i = 0; i < a.m_MemberList.Count(); i++) {
        const SAVEMEMBER& ma = a.m_MemberList[i];
        const SAVEMEMBER& mb = b.m_MemberList[i];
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
    for (int32_t i = 0; i < a.m_StringList.Count(); i++)
        if (*a.m_StringList[i].lpString != *b.m_StringList[i].lpString) return 0;
    return 1;
}

void cSaveRecord::DeleteCR()
{
    RegisterMembers(g_nDataVersion);
    RemoveCR();
}

void cSaveRecord::RemoveCR()
{
    for (int32_t i = 0; i < m_StringList.Count(); i++) {
        std::string& str = *m_StringList[i].lpString;
        str.erase(std::remove(str.begin(), str.end(), '\r'), str.end());
    }
}

// ---- whole files ----

int cSaveRecord::LoadBody(cByteSource& file)
{
    std::unique_ptr<cSaveRecord> scratch = CloneRecord();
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
