// Sword types (data\database\SwordType.dat): a bitmap for each facing and the positions that
// say, frame by frame, where the sword is drawn, which part of the bitmap shows and how long.
#pragma once
#include "model/record/record_list.h"

#include <string>

// Attack directions of a sword position ("攻撃方向").
enum { SWORD_FRONT = 0, SWORD_BACK = 1, SWORD_UP = 2, SWORD_DOWN = 3 };
// Their names by value, ended by an empty text.
extern const char* const g_lpSwordDirectionName[5];

class cEdSwordPos : public cSaveRecord {
    SAVE_RECORD(cEdSwordPos)
    // Everything after the offsets came with version 138.
    enum { DETAIL_VERSION = 138 };
    cEdSwordPos();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    bool operator==(const cEdSwordPos& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdSwordPos& other) const { return !(*this == other); }

    int32_t m_nX = 0;           // "位置のズレX(dot)"
    int32_t m_nY = 0;           // "位置のズレY(dot)"
    int32_t m_bMirrorX = 1;     // "右向きなら反転" for X
    int32_t m_bMirrorY = 0;     // "右向きなら反転" for Y
    int32_t m_nDirection = 0;   // SWORD_...
    int32_t m_nSrcX = 0;        // "表示元座標"
    int32_t m_nSrcY = 0;
    int32_t m_nWidth = 0;       // "横幅"
    int32_t m_nHeight = 0;      // "縦幅"
    int32_t m_nTime = 0;        // "表示時間(1/10s)"
};

class cEdSwordType : public cSaveRecord {
    SAVE_RECORD(cEdSwordType)
    enum { NAME_IS_FILE_VERSION = 151 };
    cEdSwordType();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    void Save(cByteSink& file) override;
    bool operator==(const cEdSwordType& other) const;
    bool operator!=(const cEdSwordType& other) const { return !(*this == other); }

    int32_t m_bNameIsFile = 0;  // "ファイル名と同じ"
    std::string m_strName;
    std::string m_strPathL;  // "ビットマップ（左向き用）"
    std::string m_strPathR;  // "ビットマップ（右向き用）"
    cVector<cEdSwordPos> m_vPos;  // in display order
};
