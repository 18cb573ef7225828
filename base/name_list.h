// Numbered name lists that fill the choice boxes of the Editor's dialogs from the project's
// databases, variable names and palettes: one text per record, its number and its name. Any
// vector of records with a name (m_strName) will do.
#pragma once
#include "base/ctrl_group.h"
#include "base/helpers.h"

#include <cstdint>
#include <string>
#include <vector>

// One text per record from index nFirst on: for index nFirst the first text itself when one is
// given, otherwise the number nOffset + index in nWidth digits with leading zeros, a blank and
// the record's name. Empty when the vector has no record at or after nFirst.
template <class V>
void MakeNameList(std::vector<std::string>& vNames, const V& vRecords, const char* lpFirstText, int32_t nFirst,
                  int32_t nWidth, int32_t nOffset)
{
    vNames.clear();
    std::string strNumber;
    const int32_t nCount = static_cast<int32_t>(vRecords.size());
    for (int32_t i = nFirst < 0 ? 0 : nFirst; i < nCount; i++) {
        if (i == nFirst && lpFirstText) {
            vNames.emplace_back(lpFirstText);
            continue;
        }
        NumToStrZero(strNumber, nOffset + i, nWidth);
        vNames.push_back(strNumber + " " + vRecords[i].m_strName);
    }
}

// The simple form: from record 1 on (record 0 is left out), numbered in three digits.
template <class V>
void MakeNameList(std::vector<std::string>& vNames, const V& vRecords)
{
    MakeNameList(vNames, vRecords, nullptr, 1, 3, 0);
}

// Fills the combo box with the id from the records' simple name list (kept in vNames, which the
// box then shows); nothing is set when the id is missing from the combo groups.
template <class V, class R>
void SetComboStrings(V& vCombo, uint16_t nId, std::vector<std::string>& vNames, const R& vRecords)
{
    MakeNameList(vNames, vRecords);
    if (auto* lpGroup = FindCtrl(vCombo, nId)) lpGroup->m_Ctrl.SetStrings(vNames);
}
