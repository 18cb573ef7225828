#include "editor/settings/system_page6.h"

#include "editor/settings/system_text_rules.h"

#include <utility>

namespace {

using S = cEdSystem;

// Key I: the identifier, then the default as its kind says (a number 0..99 with its spin, or a
// text of 260 bytes, a stage file path for "遊ぶステージ").
template <int32_t I>
void AddKeyRow(std::vector<SYSBINDING>& vRows)
{
    constexpr auto L = &S::m_IniKeyList;
    const SYSINIROW& row = SystemIniRows[I];
    vRows.push_back(SysText(row.nKeyId, &SysElementMember<L, I, &cEdSystemText2::m_strKey>, SYSTEM_INI_KEY_LIMIT));
    if (SystemIniBinding(I, g_EdSystem.m_IniKeyList[I].m_nKind) == SYSINI_BIND_TEXT)
        vRows.push_back(
            SysText(row.nDefaultId, &SysElementMember<L, I, &cEdSystemText2::m_strDefault>, SYSTEM_INI_TEXT_LIMIT));
    else
        vRows.push_back(SysValue(row.nDefaultId, &SysElementMember<L, I, &cEdSystemText2::m_nDefault>,
                                 SYSTEM_INI_VALUE_MIN, SYSTEM_INI_VALUE_MAX, row.nSpinId));
}

template <size_t... I>
std::vector<SYSBINDING> Page6Rows(std::index_sequence<I...>)
{
    std::vector<SYSBINDING> vRows;
    (AddKeyRow<static_cast<int32_t>(I)>(vRows), ...);
    return vRows;
}

}  // namespace

cSystemPage6::cSystemPage6(cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(IDD_SYSTEM_PAGE6, Page6Rows(std::make_index_sequence<SYSTEM_INI_KEY_COUNT>()), lpOwner, lpWndList)
{
}
