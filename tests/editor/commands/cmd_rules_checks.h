// What the command dialogs' tests read back from a rule or a command: the enable state a rule gives
// a control, a command's parameters, and the rows of a name table.
#pragma once
#include "editor/commands/move_rules.h"
#include "model/flow/command.h"

#include <cstdint>
#include <string>
#include <vector>

// The enable state a rule gives a control: 1 enabled, 0 disabled, -1 not named.
inline int EnabledState(const MOVECTRLSTATES& s, uint16_t nId)
{
    const auto it = s.mEnabled.find(nId);
    return it == s.mEnabled.end() ? -1 : (it->second ? 1 : 0);
}

inline std::vector<int32_t> Params(const cEdCommand& c)
{
    return std::vector<int32_t>(c.m_ParamList.begin(), c.m_ParamList.end());
}

// The names of a table ended by an empty name.
inline std::vector<std::string> TableRows(const char* const* lpTable)
{
    std::vector<std::string> rows;
    for (; **lpTable; lpTable++) rows.emplace_back(*lpTable);
    return rows;
}
