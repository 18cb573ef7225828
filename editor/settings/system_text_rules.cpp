/*
 * Holds the control tables of tabs 4 to 6 and the decisions drawn from them: how a key's default
 * is bound and which tab 4 controls are enabled. A row's position is also its element index in the
 * record's list, so table order and record order must stay the same.
 */
#include "editor/settings/system_text_rules.h"

const SYSSTATUSROW SystemStatusRows[SYSTEM_STATUS_COUNT] = {
    {"ワールドスコア", 1358, 1359, 1002, 1360, 1373, 1, 9, 0},
    {"スコア", 1361, 1362, 1003, 1363, 1323, 1, 9, 0},
    {"HP", 1364, 1365, 1004, 0, 0, 0, 0, 1369},
    {"SP", 1367, 1368, 1005, 0, 0, 0, 0, 1391},
    {"残り人数", 1370, 1371, 1006, 1372, 1326, 1, 2, 0},
};

namespace {

// Ids cannot be computed from the position: the last row jumps to 1383 because 1380 to 1382 belong
// to the map menu.
const SYSMENUROW kTitleMenu[SYSTEM_TITLE_MENU_COUNT] = {
    {1374, 1007, "はじめから → "}, {1375, 1008, "つづきから → "}, {1376, 1009, "チャレンジ → "},
    {1377, 1010, "フリー → "},     {1378, 1011, "リプレイ → "},   {1379, 1012, "オプション → "},
    {1383, 1016, "しゅうりょう → "},
};
const SYSMENUROW kMapMenu[SYSTEM_MAP_MENU_COUNT] = {
    {1380, 1013, "セーブ → "},
    {1381, 1014, "オートセーブ → "},
    {1382, 1015, "もどる → "},
    {1390, 1023, "タイトルへ → "},
};
const SYSMENUROW kOptionMenu[SYSTEM_OPTION_MENU_COUNT] = {
    {1384, 1017, "カラー → "},         {1385, 1018, "BGM → "},              {1386, 1019, "SE → "},
    {1387, 1020, "ランキング登録 → "}, {1388, 1021, "ランキング登録名 → "}, {1389, 1022, "もどる → "},
};

}  // namespace

// Page4Rows addresses these menus by the fixed indices 0, 1 and 2, so a new order here must be
// followed there.
const SYSMENU SystemMenus[SYSTEM_MENU_COUNT] = {
    {"タイトルメニュー", kTitleMenu, SYSTEM_TITLE_MENU_COUNT, &cEdSystem::m_TitleMenu},
    {"ワールドマップメニュー", kMapMenu, SYSTEM_MAP_MENU_COUNT, &cEdSystem::m_MapMenu},
    {"オプションメニュー", kOptionMenu, SYSTEM_OPTION_MENU_COUNT, &cEdSystem::m_OptionMenu},
};

// Ids 1375 to 1391 also name other controls in tab 4's tables; an id is meaningful only together
// with its dialog.
const SYSTERMROW SystemTermRows[SYSTEM_TERM_COUNT] = {
    {1375, 8, "ワールド →"},
    {1376, 8, "ステージ →"},
    {1377, 8, "スコア →"},
    {1378, 8, "ハイスコア →"},
    {1379, 8, "トータルスコア →"},
    {1380, 8, "スコア →"},
    {1381, 8, "残り時間 →"},
    {1382, 8, "クリア時間 →"},
    {1383, 8, "残りHP →"},
    {1384, 8, "残りSP →"},
    {1385, 12, "ステージに挑む →"},
    {1386, 12, "やっぱりやめる →"},
    {1387, 12, "セーブする →"},
    {1388, 12, "やっぱりやめる →"},
    {1389, 12, "オートセーブＯＮ →"},
    {1390, 12, "オートセーブＯＦＦ →"},
    {1391, 24, "保存先が不明です！一度は「セーブ」して下さい！"},
    {1392, 12, "タイトルへ戻る →"},
    {1393, 12, "やっぱりやめる →"},
    {1394, 12, "しゅうりょう →"},
    {1395, 12, "つづける →"},
    {1396, 12, "リトライ →"},
    {1397, 12, "リトライ →"},
    {1398, 12, "マップへ戻る →"},
    {1399, 16, "Vキーでジャンルの切り替え →"},
    {1400, 16, "スペースキーでタイトルへ戻る →"},
    {1401, 16, "スペースキーで終了 →"},
    {1402, 16, "Ｆ3キーでランキングへ登録 →"},
};

const SYSINIROW SystemIniRows[SYSTEM_INI_KEY_COUNT] = {
    {"Direct3Dの使用", 1418, 1423, 1424}, {"ウインドウモード", 1419, 1426, 1427},
    {"色数", 1420, 1428, 1429},           {"垂直同期", 1421, 1430, 1431},
    {"FPSの表示", 1422, 1425, 1434},      {"遊ぶステージ", 1432, 1433, 0},
};

int32_t SystemIniBinding(int32_t nRow, int32_t nKind)
{
    if (nKind == cEdSystemText2::KIND_INT) return SYSINI_BIND_VALUE;
    if (nKind == cEdSystemText2::KIND_TEXT) return SYSINI_BIND_TEXT;
    // The range test comes first, so a row outside the table is never looked up and binds as a
    // value. With an unknown kind, row 2 has spin 1429 and binds as a value, row 5 has spin 0 and
    // binds as text.
    const bool bTemplateText = nRow >= 0 && nRow < SYSTEM_INI_KEY_COUNT && SystemIniRows[nRow].nSpinId == 0;
    return bTemplateText ? SYSINI_BIND_TEXT : SYSINI_BIND_VALUE;
}

void StatusItemRules(const SYSSTATUSROW& row, bool bShow, bool bSymbol, SYSCTRLSTATES& vOut)
{
    vOut.push_back({row.nSymbolId, bShow});
    // With both flags set the caption is disabled but the digits stay enabled. No state here sets
    // bClear, so a disabled symbol check is not asked to drop its tick.
    vOut.push_back({row.nCaptionId, bShow && !bSymbol});
    // HP and SP have 0 here and add only the two states above; the tests keep a state for id 0 out
    // of the list.
    if (row.nDigitsId) vOut.push_back({row.nDigitsId, bShow});
    if (row.nDigitsSpinId) vOut.push_back({row.nDigitsSpinId, bShow});
}

SYSCTRLSTATES SystemPage4Rules(const SYSCTRLREAD& read)
{
    SYSCTRLSTATES v;
    for (const SYSSTATUSROW& row : SystemStatusRows) StatusItemRules(row, read(row.nShowId) != 0, read(row.nSymbolId) != 0, v);
    for (const SYSMENU& menu : SystemMenus)
        for (int32_t i = 0; i < menu.nRows; i++) v.push_back({menu.lpRows[i].nEditId, read(menu.lpRows[i].nCheckId) != 0});
    return v;
}
