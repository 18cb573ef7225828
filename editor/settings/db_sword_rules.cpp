/*
 * Applies the name rule to a sword type and wires its position list, both without a window.
 */
#include "editor/settings/db_sword_rules.h"

#include "editor/controls/list_rows.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/settings/db_page_rules.h"

bool ApplySwordTypeNameRule(cEdSwordType& type)
{
    if (!type.m_bNameIsFile) return true;
    // The result is ignored: even when the path yields no name, the flag keeps the name box
    // disabled.
    ApplyFileNameRule(type.m_strPathL, type.m_strName);
    return false;
}

bool SetSwordPosListData(LISTDATA<cEdSwordPos>& data, cVector<cEdSwordPos>* lpPositions)
{
    return SetWiredListData(data, ELIST_SWORD_POS, nullptr, lpPositions, nullptr, FormatSwordPosRow);
}
