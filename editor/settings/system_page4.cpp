/*
 * Pairs control ids from SystemStatusRows and SystemMenus with the record fields they edit and
 * passes the finished list to the page base. The templates unroll over the table indices at
 * compile time, because each list element needs its own accessor function made from a constant
 * index. Which controls are enabled is decided separately, by SystemPage4Rules over the same
 * tables.
 */
#include "editor/settings/system_page4.h"

#include "editor/settings/system_text_rules.h"

#include <utility>

namespace {

using S = cEdSystem;

// The binding rows of tab 4: the checks and digits to the page base, the captions and menu texts
// counted in characters. Status item I:
template <int32_t I>
void AddStatusRow(std::vector<SYSBINDING>& rows)
{
    constexpr auto L = &S::m_StatusList;
    const SYSSTATUSROW& row = SystemStatusRows[I];
    rows.push_back(SysCheck(row.nShowId, &SysElementMember<L, I, &cEdStatusItem::m_bShow>));
    rows.push_back(SysCheck(row.nSymbolId, &SysElementMember<L, I, &cEdStatusItem::m_bSymbol>));
    rows.push_back(
        SysCharText(row.nCaptionId, &SysElementMember<L, I, &cEdStatusItem::m_strLabel>, SYSTEM_STATUS_CAPTION_LIMIT));
    // An id of 0 means the field lacks that control: row 0 binds edit 1360 with range 1 to 9 and
    // spin 1373, while row 2 skips this and binds check 1369 below.
    if (row.nDigitsId)
        rows.push_back(SysValue(row.nDigitsId, &SysElementMember<L, I, &cEdStatusItem::m_nDigits>,
                                      row.nDigitsMin, row.nDigitsMax, row.nDigitsSpinId));
    if (row.nNumberId)
        rows.push_back(SysCheck(row.nNumberId, &SysElementMember<L, I, &cEdStatusItem::m_bShowNumber>));
}

template <size_t... I>
void AddStatusRows(std::vector<SYSBINDING>& rows, std::index_sequence<I...>)
{
    (AddStatusRow<static_cast<int32_t>(I)>(rows), ...);
}

// Menu M of SystemMenus, whose list is the member LIST.
template <int32_t M, auto LIST, size_t... I>
void AddMenuRows(std::vector<SYSBINDING>& rows, std::index_sequence<I...>)
{
    // M picks the control ids and LIST the record's list; nothing here compares the two, so a
    // caller must pair them as SystemMenus does. lpRows carries no bound, so the index sequence
    // must not run past nRows.
    const SYSMENU& menu = SystemMenus[M];
    (rows.push_back(SysCheck(menu.lpRows[I].nCheckId,
                                   &SysElementMember<LIST, static_cast<int32_t>(I), &cEdSystemText::m_bEnable>)),
     ...);
    (rows.push_back(SysCharText(menu.lpRows[I].nEditId,
                                      &SysElementMember<LIST, static_cast<int32_t>(I), &cEdSystemText::m_strText>,
                                      SYSTEM_MENU_TEXT_LIMIT)),
     ...);
}

std::vector<SYSBINDING> Page4Rows()
{
    std::vector<SYSBINDING> rows;
    rows.push_back(SysCheck(IDC_SYSTEM_TITLE_PICTURE, &SysMember<&S::m_bTitlePicture>));
    AddStatusRows(rows, std::make_index_sequence<SYSTEM_STATUS_COUNT>());
    AddMenuRows<0, &S::m_TitleMenu>(rows, std::make_index_sequence<SYSTEM_TITLE_MENU_COUNT>());
    AddMenuRows<1, &S::m_MapMenu>(rows, std::make_index_sequence<SYSTEM_MAP_MENU_COUNT>());
    AddMenuRows<2, &S::m_OptionMenu>(rows, std::make_index_sequence<SYSTEM_OPTION_MENU_COUNT>());
    return rows;
}

}  // namespace

cSystemPage4::cSystemPage4(cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(IDD_SYSTEM_PAGE4, Page4Rows(), lpOwner, lpWndList)
{
}

SYSCTRLSTATES cSystemPage4::Rules(const SYSCTRLREAD& read) const { return SystemPage4Rules(read); }
