/*
 * Defines sample records that together use each kind of stored part. RegisterMembers lists the
 * addresses of fields in file order, and the base class works from that list to save, load, clear
 * and compare. Lists and optional objects are outside it, so the Load and Save overrides handle
 * them after the base stream, in the same order on both sides. Constructors register before they
 * clear, because clearing walks the registered members.
 */
#include "tests/model/record/sample_records.h"

cSampleFrame::cSampleFrame()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    ClearData();
}

void cSampleFrame::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nTime);
    AddMember(&m_nPattern);
    AddString(&m_strNote);
}

cSampleMove::cSampleMove()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    ClearData();
    // Must follow ClearData, which would set it back to 0.
    m_nSpeed = 4;
}

void cSampleMove::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nSpeed);
    AddMember(&m_dAngle);
}

cSampleEntry::cSampleEntry()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    SetDefault();
}

void cSampleEntry::SetDefault()
{
    ClearData();
    // Set after ClearData, which zeroes it. The lists and the optional object are not registered,
    // so they are emptied one by one below.
    m_nAdded = ADDED_DEFAULT;
    m_Frames.clear();
    m_spMove.reset();
    m_vParams.clear();
    m_vFlags.clear();
}

void cSampleEntry::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nKind);
    AddMember(&m_nFlags);
    AddMember(m_anParam, 5);
    AddMember(&m_dScale);
    // Last of the members, so that the positions of the earlier ones are the same in old and new
    // files: four members at 299, five from 300 on.
    if (VersionAtLeast(nVersion, ADDED_VERSION)) AddMember(&m_nAdded);
    AddString(&m_strName);
    AddString(&m_strText);
}

void cSampleEntry::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    LoadListFresh(m_Frames, file);
    LoadOptional(m_spMove, file);
    LoadIntList(m_vParams, file);
    LoadByteList(m_vFlags, file);
}

void cSampleEntry::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveList(m_Frames, file);
    SaveOptional(m_spMove, file);
    SaveIntList(m_vParams, file);
    SaveByteList(m_vFlags, file);
}

bool cSampleEntry::operator==(const cSampleEntry& other) const
{
    // IsEqual covers only the registered fields, so the lists are compared separately.
    if (!IsEqual(*this, other) || m_Frames != other.m_Frames || m_vParams != other.m_vParams ||
        m_vFlags != other.m_vFlags)
        return false;
    // If either object is absent, the records are equal only when both are; past this line both
    // pointers can be followed.
    if (!m_spMove || !other.m_spMove) return !m_spMove && !other.m_spMove;
    return *m_spMove == *other.m_spMove;
}

void cSampleEntry::Fill(int n)
{
    // For n from 0 up this stays between -50 and 49, within int8_t.
    m_nKind = static_cast<int8_t>(n % 100 - 50);
    m_nFlags = static_cast<uint16_t>(0x8000 + n);
    for (int i = 0; i < 5; i++) m_anParam[i] = n * 1000 + i - 2;
    m_dScale = 0.5 + n;
    m_nAdded = n + 1;
    m_strName = "name " + std::to_string(n);
    m_strText = (n % 3 == 0) ? "" : "text\r\nline " + std::to_string(n);
    // Sizes come from remainders, so nearby n cover empty and filled parts. For n = 7: three
    // frames, an object because 7 is odd, two parameters and one flag.
    m_Frames.resize(static_cast<size_t>(n % 4));
    for (size_t i = 0; i < m_Frames.size(); i++) {
        m_Frames[static_cast<int32_t>(i)].m_nTime = static_cast<int16_t>(n + static_cast<int>(i));
        m_Frames[static_cast<int32_t>(i)].m_nPattern = static_cast<uint8_t>(i);
        m_Frames[static_cast<int32_t>(i)].m_strNote = i % 2 ? "f" : "";
    }
    m_spMove.reset();
    if (n % 2) {
        m_spMove.reset(new cSampleMove());
        m_spMove->m_nSpeed = -n;
        m_spMove->m_dAngle = n / 8.0;
    }
    m_vParams.assign(static_cast<size_t>(n % 5), n);
    m_vFlags.assign(static_cast<size_t>(n % 3), static_cast<uint8_t>(n));
}

cSampleNode::cSampleNode()
{
    RegisterMembers(DATA_VERSION_CURRENT);
    ClearData();
}

void cSampleNode::RegisterMembers(int32_t nVersion)
{
    ClearMemberList();
    AddMember(&m_nValue);
}

void cSampleNode::Load(cByteSource& file)
{
    cSaveRecord::Load(file);
    // The child is a node with its own optional child, so loading recurses until a node without
    // one.
    LoadOptional(m_spChild, file);
}

void cSampleNode::Save(cByteSink& file)
{
    cSaveRecord::Save(file);
    SaveOptional(m_spChild, file);
}
