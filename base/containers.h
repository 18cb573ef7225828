// Containers of records with checked access by position. A bad position never reads outside
// the container: it writes one line to both logs, asks the main window to close and hands back
// a valid element, so that the program ends through its ordinary shut-down.
#pragma once
#include "base/platform.h"

#include <cstdint>
#include <iterator>
#include <list>
#include <stdexcept>
#include <vector>

// Writes the failure line (format filled with position, count, element size) to the error log
// and the report log, unchanged, and closes the main window by the given action.
void CheckedAccessFailed(const char* lpFormat, int32_t nPos, int32_t nCount, int32_t nSize, int nCloseAction);
// Whether nPos indexes a list of nCount elements of nSize bytes; otherwise it is reported as a
// failed checked access is (the log line, the close) and the caller leaves the element alone.
inline bool IndexChecked(int32_t nPos, int32_t nCount, int32_t nSize, int nCloseAction = CLOSE_POST)
{
    if (nPos >= 0 && nPos < nCount) return true;
    CheckedAccessFailed("err V[%d] ( %d , %d )", nPos, nCount, nSize, nCloseAction);
    return false;
}

// Close actions of the two variants: the shared library and the Game post WM_CLOSE; the Editor's
// own application code destroys the main window at once (only on the thread that owns it).
struct cLibClose {
    static constexpr int nAction = CLOSE_POST;
};
struct cAppClose {
    static constexpr int nAction = CLOSE_DESTROY;
};

template <class T, class CLOSE = cLibClose>
class cVector : public std::vector<T> {
    using base = std::vector<T>;

public:
    using base::base;
    cVector() = default;
    cVector(const base& v) : base(v) {}
    cVector(base&& v) : base(std::move(v)) {}

    T& operator[](int32_t nPos) { return base::operator[](Check(nPos)); }
    const T& operator[](int32_t nPos) const { return base::operator[](Check(nPos)); }

    int32_t Count() const { return static_cast<int32_t>(base::size()); }

    // Inserts before the position when it is below the count, else appends.
    void Insert(uint32_t nPos, const T& value)
    {
        if (nPos < base::size())
            base::insert(base::begin() + nPos, value);
        else
            base::push_back(value);
    }

    // Removes one element; 0 when the position is not below the count.
    int Erase(uint32_t nPos)
    {
        if (nPos >= base::size()) return 0;
        base::erase(base::begin() + nPos);
        return 1;
    }

    // Removes nCount elements from the position, one at a time; 0 when it ran out of elements
    // (those already removed stay removed).
    int EraseN(uint32_t nPos, int32_t nCount)
    {
        for (int32_t i = 0; i < nCount; i++)
            if (!Erase(nPos)) return 0;
        return 1;
    }

    // Assigns the value to every element; returns the count.
    int32_t Fill(const T& value)
    {
        for (int32_t i = 0; i < Count(); i++) (*this)[i] = value;
        return Count();
    }

private:
    size_t Check(int32_t nPos) const
    {
        if (nPos >= 0 && static_cast<size_t>(nPos) < base::size()) return static_cast<size_t>(nPos);
        CheckedAccessFailed("err V[%d] ( %d , %d )", nPos, Count(), static_cast<int32_t>(sizeof(T)), CLOSE::nAction);
        if (base::empty()) throw std::out_of_range("cVector: access to an empty vector");
        return 0;
    }
};

template <class T, class CLOSE = cLibClose>
class cList : public std::list<T> {
    using base = std::list<T>;

public:
    using base::base;
    cList() = default;

    T& operator[](int32_t nPos) { return At(nPos); }
    const T& operator[](int32_t nPos) const { return const_cast<cList*>(this)->At(nPos); }

    int32_t Count() const { return static_cast<int32_t>(base::size()); }

    // The element that every failed access of this type returns.
    static T& DefaultElement()
    {
        static T s_Default{};
        return s_Default;
    }

private:
    T& At(int32_t nPos)
    {
        if (nPos >= 0 && static_cast<size_t>(nPos) < base::size()) {
            auto it = base::begin();
            std::advance(it, nPos);
            return *it;
        }
        CheckedAccessFailed("err L[%d] ( %d , %d )", nPos, Count(), static_cast<int32_t>(sizeof(T)), CLOSE::nAction);
        return DefaultElement();
    }
};
