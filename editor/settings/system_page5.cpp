/*
 * Binds each term row's edit to the m_TermList element of the same index, so reordering
 * SystemTermRows alone would tie edits to other terms.
 */
#include "editor/settings/system_page5.h"

#include "editor/settings/system_text_rules.h"

#include <utility>

namespace {

// Term I's edit, counted in characters; the page has no enable rules.
template <size_t... I>
std::vector<SYSBINDING> Page5Rows(std::index_sequence<I...>)
{
    // The limit comes from the row: I = 16 gives edit 1391 and limit 24.
    std::vector<SYSBINDING> rows;
    (rows.push_back(SysCharText(SystemTermRows[I].nEditId,
                                      &SysElement<&cEdSystem::m_TermList, static_cast<int32_t>(I)>,
                                      SystemTermRows[I].nLimit)),
     ...);
    return rows;
}

}  // namespace

cSystemPage5::cSystemPage5(cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(IDD_SYSTEM_PAGE5, Page5Rows(std::make_index_sequence<SYSTEM_TERM_COUNT>()), lpOwner, lpWndList)
{
}
