// Worker threads. A thread procedure looks at ThreadShouldQuit() regularly and returns when it
// is true; cThread::Exit asks it to stop and waits for it.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#ifdef _WIN32
#include <windows.h>

class cThread {
public:
    typedef unsigned(__stdcall* THREADPROC)(void*);

    cThread() = default;
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;
    ~cThread() { Exit(); }

    // Starts the thread at once; 0 when it cannot be created. bTerminable may be set only for a
    // procedure that never allocates, locks or holds a file: such a thread may be ended by force
    // when it does not stop.
    int Start(THREADPROC lpProc, void* lpParam, bool bTerminable = false);
    // Resumes the thread once; true when there is none or the resume succeeded.
    bool Resume();
    // Asks the thread to stop (stop flag and WM_QUIT), waits for it and closes the handle.
    void Exit();
    // Waits until the thread has ended on its own, then closes the handle.
    void Wait();
    // True while a thread runs.
    bool IsRunning() const;

    DWORD m_nThreadId = 0;
    HANDLE m_hThread = nullptr;

    // Polls of 1 ms before a thread that does not stop is reported (and, when terminable, ended).
    static constexpr int STOP_POLLS = 200;
    // Polls after which a thread that may hold resources is left to the process's end.
    static constexpr int GIVE_UP_POLLS = 10000;

private:
    std::shared_ptr<std::atomic<bool>> m_spStop;
    bool m_bTerminable = false;
};

// For the running thread procedure: true when its owner asked it to stop (its cThread's stop
// flag is set, or a WM_QUIT is waiting in its queue).
bool ThreadShouldQuit();
#endif
