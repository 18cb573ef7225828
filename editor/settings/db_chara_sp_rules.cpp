/*
 * Turns a giant size into its row text and applies the page's rule directly to a record.
 */
#include "editor/settings/db_chara_sp_rules.h"

#include "editor/settings/db_page_rules.h"

const char* const g_lpGiantSizeName[cEdBmp_CharaExc::GIANT_SIZE_MAX - cEdBmp_CharaExc::GIANT_SIZE_MIN + 2] = {
    "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", "",
};

const char* GiantSizeText(int32_t nSize)
{
    if (nSize < cEdBmp_CharaExc::GIANT_SIZE_MIN || nSize > cEdBmp_CharaExc::GIANT_SIZE_MAX) return "";
    // The size is a side length and the text its square: size 3 is row 1, "×9".
    return g_lpGiantSizeName[nSize - cEdBmp_CharaExc::GIANT_SIZE_MIN];
}

CHARASPENABLES ApplyCharaSpRule(cEdBmp_CharaExc& bmp)
{
    if (bmp.m_bNameIsFile) ApplyFileNameRule(bmp.m_strPath, bmp.m_strName);
    return {bmp.m_bNameIsFile == 0, bmp.m_bGiant != 0};
}
