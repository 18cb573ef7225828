// A list's descriptor filled from its wiring row (list_wiring.h): the pages pass their vectors,
// buffer and row text, the row gives the control id and the limits.
#pragma once
#include "editor/controls/list_ops.h"
#include "editor/controls/list_wiring.h"

// The element type comes from the descriptor alone, so that the pointers may be null.
template <class T>
struct cWiredElem {
    using type = T;
};

// False (the descriptor left as it is) for a list outside the wiring table.
template <class T>
bool SetWiredListData(LISTDATA<T>& data, int32_t nList, cVector<typename cWiredElem<T>::type>* lpSource,
                      cVector<typename cWiredElem<T>::type>* lpWork, typename cWiredElem<T>::type* lpBuffer,
                      LISTROWTEXTFN<typename cWiredElem<T>::type> lpRowText)
{
    const LISTWIRING* lpWiring = FindListWiring(nList);
    if (!lpWiring) return false;
    data.Set(lpWiring->m_nCtrlId, lpSource, lpWork, lpBuffer, lpWiring->m_bMultiSel, lpRowText,
             lpWiring->m_bNumbering, lpWiring->m_nMinCount, lpWiring->m_nMaxCount, lpWiring->m_nFirstRow,
             lpWiring->m_nAppendRow, lpWiring->m_bAllowNoSel);
    return true;
}
