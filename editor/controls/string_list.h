// The record list over plain strings (the bitmap conversion tool's file names): adding names,
// once or as they come, and emptying the list. Strings compare byte for byte.
#pragma once
#include "base/containers.h"

#include <string>
#include <vector>

// Appends the name unless an equal string is in the vector already: 1 when appended.
int AddUnique(cVector<std::string>& v, const std::string& name);
// The same for every name in order: 1 when at least one was appended.
int AddUniqueAll(cVector<std::string>& v, const std::vector<std::string>& names);

// The string list's own members over a list of strings (BASE: the list, cListOps<std::string> or
// the control built on it).
template <class BASE>
class cStringListOps : public BASE {
public:
    // Appends the name (when bUnique, only when no equal string is there), then reads the
    // selection back and refreshes. Nothing without a working vector.
    void AddItem(const std::string& name, int bUnique)
    {
        if (!this->m_lpWork) return;
        if (bUnique)
            AddUnique(*this->m_lpWork, name);
        else
            this->m_lpWork->push_back(name);
        Refill();
    }
    void AddItems(const std::vector<std::string>& names, int bUnique)
    {
        if (!this->m_lpWork) return;
        for (const std::string& name : names) {
            if (bUnique)
                AddUnique(*this->m_lpWork, name);
            else
                this->m_lpWork->push_back(name);
        }
        Refill();
    }
    // Empties the working vector down to its hidden first rows.
    void Reset()
    {
        if (!this->m_lpWork) return;
        this->m_lpWork->resize(static_cast<size_t>(this->m_nFirstRow));
        Refill();
    }

private:
    void Refill()
    {
        this->ReadSel();
        this->FillList();
        this->Redraw();
    }
};
