// Special bitmaps of single characters ("キャラの専用bmp", data\database\Bmp_CharaExc.dat),
// optionally drawn as a giant character over N x N cells.
#pragma once
#include "model/database/name_flag.h"
#include "model/record/record_list.h"

#include <string>

class cEdBmp_CharaExc : public cSaveRecord {
    SAVE_RECORD(cEdBmp_CharaExc)
    enum { NAME_IS_FILE_VERSION = 152, GIANT_VERSION = 172 };
    enum { GIANT_SIZE_MIN = 2, GIANT_SIZE_MAX = 10 };
    cEdBmp_CharaExc();
    void SetDefault();
    void RegisterMembers(int32_t nVersion) override;
    void Load(cByteSource& file) override;
    bool operator==(const cEdBmp_CharaExc& other) const { return IsEqual(*this, other) != 0; }
    bool operator!=(const cEdBmp_CharaExc& other) const { return !(*this == other); }

    int32_t m_bNameIsFile = 0;  // "ファイル名と同じ"
    int32_t m_bGiant = 0;       // "巨大キャラ"
    int32_t m_nGiantSize = 2;   // N of the N x N cells of a giant character
    std::string m_strName;
    std::string m_strPath;  // the bitmap, relative to the project folder
};
