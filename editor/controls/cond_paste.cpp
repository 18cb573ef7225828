/*
 * Recognises a paste command by its id and blocks it when the clipboard holds a distance
 * condition.
 */
#include "editor/controls/cond_paste.h"

#include "base/log/msgbox.h"
#include "editor/controls/list_wiring.h"
#include "model/flow/condition.h"

bool IsCondPasteCmd(uint32_t nCmdWord)
{
    const uint16_t nId = static_cast<uint16_t>(nCmdWord & 0xFFFF);
    const LISTWIRING* lpWiring = FindListWiring(ELIST_ENTRY_CONDS);
    // Id 0 is ruled out first, so it cannot match a slot whose id is 0.
    return nId != 0 && (nId == lpWiring->m_Accel.nId[LISTSLOT_PASTE] || nId == lpWiring->m_Popup.nId[LISTSLOT_PASTE]);
}

bool HasDistanceCond(const std::vector<cEdCondition>& conds)
{
    for (const cEdCondition& cond : conds) {
        if (cond.m_nKind == COND_DISTANCE) return true;
    }
    return false;
}

bool RefuseCondPaste(uint32_t nCmdWord, const std::vector<cEdCondition>& clipboard)
{
    // The clipboard is searched only for paste commands; other commands pass without a message.
    if (!IsCondPasteCmd(nCmdWord) || !HasDistanceCond(clipboard)) return false;
    ErrorBoxF("「距離条件」の貼り付けはできません！");
    return true;
}
