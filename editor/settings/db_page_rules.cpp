#include "editor/settings/db_page_rules.h"

#include "base/paths.h"

namespace {

const DBPAGEINFO kPages[DBTAB_COUNT] = {
    // tab, dialog, list, first shown, count range, padded to, only an empty list
    {0, 212, 1159, 0, 1, 999, 1, 1},  // "基本アニメセット"
    {1, 226, 1160, 1, 1, 999, 2, 0},  // "アニメ"
    {2, 141, 1054, 1, 1, 999, 2, 0},  // "キャラの専用bmp"
    {3, 222, 1207, 0, 1, 99, 1, 1},   // "ソードタイプ"
    {4, 211, 1158, 1, 1, 999, 2, 0},  // "エフェクト"
    {5, 210, 1157, 1, 1, 999, 2, 0},  // "キャラエフェクト"
    {6, 235, 1224, 1, 1, 999, 2, 0},  // "画面エフェクト"
    {7, 237, 1232, 1, 1, 999, 2, 0},  // "ピクチャー"
    {8, 199, 1057, 1, 1, 999, 2, 0},  // "効果音"
    {9, 220, 1198, 1, 1, 999, 2, 0},  // "BGM"
};

}  // namespace

const DBPAGEINFO* FindDbPageInfo(int32_t nTab)
{
    if (nTab < 0 || nTab >= DBTAB_COUNT) return nullptr;
    return &kPages[nTab];
}

bool ApplyFileNameRule(const std::string& strPath, std::string& strName)
{
    std::string strFile = strPath;
    StripDirectoryStr(strFile);
    if (!RemoveExtensionStr(strFile)) return false;
    strName = strFile;
    return true;
}
