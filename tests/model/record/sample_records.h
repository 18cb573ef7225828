// Record classes used by the record tests, the fuzz target and the benchmark: every kind of part
// the framework stores, with a member introduced at a later data version.
#pragma once
#include "model/record/record_list.h"

#include <string>

// A small record of a nested list (emptied, then filled).
class cSampleFrame : public cSaveRecord {
    SAVE_RECORD(cSampleFrame)
    cSampleFrame();
    void RegisterMembers(int32_t nVersion) override;
    // Empty, as in the project's record classes; comparisons and copies must not depend on it.
    void RegisterMembersConst(int32_t) const override {}
    bool operator==(const cSampleFrame& other) const { return IsEqual(*this, other) != 0; }

    int16_t m_nTime = 0;
    uint8_t m_nPattern = 0;
    std::string m_strNote;
};

// An optional object.
class cSampleMove : public cSaveRecord {
    SAVE_RECORD(cSampleMove)
    cSampleMove();
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cSampleMove& other) const { return IsEqual(*this, other) != 0; }

    int32_t m_nSpeed = 0;
    double m_dAngle = 0;
};

// A record with every part: members of every size, an array, strings, a member added in version
// 300 (m_nAdded, default 77), a nested list, an optional object, an int list and a byte list.
class cSampleEntry : public cSaveRecord {
    SAVE_RECORD(cSampleEntry)
    enum { ADDED_VERSION = 300, ADDED_DEFAULT = 77 };
    cSampleEntry();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    // Every field, list and optional object.
    bool operator==(const cSampleEntry& other) const;
    bool operator!=(const cSampleEntry& other) const { return !(*this == other); }
    // Fills every field with values derived from n (different n, different records).
    void Fill(int n);

    int8_t m_nKind = 0;
    uint16_t m_nFlags = 0;
    int32_t m_anParam[5] = {};
    double m_dScale = 0;
    int32_t m_nAdded = 0;
    std::string m_strName, m_strText;
    cVector<cSampleFrame> m_Frames;
    boost::shared_ptr<cSampleMove> m_spMove;
    cVector<int32_t> m_vParams;
    cVector<uint8_t> m_vFlags;
};

// A record that holds itself as an optional object (commands hold flows that hold commands).
class cSampleNode : public cSaveRecord {
    SAVE_RECORD(cSampleNode)
    cSampleNode();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;

    int32_t m_nValue = 0;
    boost::shared_ptr<cSampleNode> m_spChild;
};
