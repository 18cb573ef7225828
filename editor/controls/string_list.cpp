/*
 * Appends names to a string vector in order, searching it from the front for an equal one first.
 */
#include "editor/controls/string_list.h"

int AddUnique(cVector<std::string>& v, const std::string& name)
{
    for (const std::string& s : v)
        if (s == name) return 0;
    v.push_back(name);
    return 1;
}

int AddUniqueAll(cVector<std::string>& v, const std::vector<std::string>& names)
{
    int bAdded = 0;
    // Names just added count as well: {a, a} into an empty vector appends one.
    for (const std::string& name : names) bAdded |= AddUnique(v, name);
    return bAdded;
}
