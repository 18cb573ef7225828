// The bases of a dialog class that keeps its live object: the class T derives from cDlgOf<T> (or
// cDlgOf<T, BASE> over an intermediate dialog class BASE).
//
// cDlgInstance keeps the object of the class that lives (s_lpInstance: set by the constructor,
// cleared by the destructor when it still names this object); the window runs under the
// framework's procedure, which finds the object by its window.
// cDlgOf adds the class's own procedure, StaticDlgProc, given to the window: it hands every message
// to OnMessage of the live object, from the first message the window gets to its last.
#pragma once
#include "base/ui/dlg.h"

#include <utility>

template <class T, class BASE = cDlg>
class cDlgInstance : public BASE {
public:
    static inline T* s_lpInstance = nullptr;

    // The constructors of BASE.
    template <class... ARGS>
    explicit cDlgInstance(ARGS&&... args) : BASE(std::forward<ARGS>(args)...)
    {
        s_lpInstance = static_cast<T*>(this);
    }
    ~cDlgInstance() override
    {
        if (s_lpInstance == static_cast<T*>(this)) s_lpInstance = nullptr;
    }
};

template <class T, class BASE = cDlg>
class cDlgOf : public cDlgInstance<T, BASE> {
public:
    // The constructors of BASE.
    template <class... ARGS>
    explicit cDlgOf(ARGS&&... args) : cDlgInstance<T, BASE>(std::forward<ARGS>(args)...)
    {
        this->m_lpWndProc = reinterpret_cast<void*>(&cDlgOf::StaticDlgProc);
    }

    // The procedure the system calls: OnMessage of the live object.
    static INT_PTR CALLBACK StaticDlgProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
    {
        return cDlg::Dispatch(cDlgOf::s_lpInstance, hWnd, nMsg, wParam, lParam);
    }
};
