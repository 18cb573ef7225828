#include "base/thread.h"

#include "base/log/log.h"

#include <process.h>

#include <type_traits>

namespace {

// The running thread's stop flag, owned by the thread's entry for as long as its procedure runs.
// A plain pointer on purpose: at a thread's end MinGW frees the storage of thread_local objects
// before it runs their destructors, so a thread_local with a destructor (a shared_ptr) reads freed
// memory there and decrements whatever count the stale bytes point at: a random word of the heap.
thread_local std::atomic<bool>* t_lpStop = nullptr;
static_assert(std::is_trivially_destructible<decltype(t_lpStop)>::value, "no destructor may run at a thread's end");

struct THREADSTART {
    cThread::THREADPROC lpProc;
    void* lpParam;
    std::shared_ptr<std::atomic<bool>> spStop;
};

unsigned __stdcall ThreadEntry(void* lpStart)
{
    THREADSTART* start = static_cast<THREADSTART*>(lpStart);
    // Keeps the flag alive while the procedure runs, even when its cThread is gone meanwhile.
    const std::shared_ptr<std::atomic<bool>> spStop = std::move(start->spStop);
    cThread::THREADPROC lpProc = start->lpProc;
    void* lpParam = start->lpParam;
    delete start;
    t_lpStop = spStop.get();
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists from here on
    unsigned nResult = lpProc(lpParam);
    t_lpStop = nullptr;
    return nResult;
}

}  // namespace

int cThread::Start(THREADPROC lpProc, void* lpParam, bool bTerminable)
{
    if (m_hThread) Exit();
    m_spStop = std::make_shared<std::atomic<bool>>(false);
    THREADSTART* start = new THREADSTART{lpProc, lpParam, m_spStop};
    unsigned nId = 0;
    uintptr_t h = _beginthreadex(nullptr, 0, ThreadEntry, start, 0, &nId);
    if (!h) {
        delete start;
        m_spStop.reset();
        return 0;
    }
    m_hThread = reinterpret_cast<HANDLE>(h);
    m_nThreadId = nId;
    m_bTerminable = bTerminable;
    return 1;
}

bool cThread::Resume()
{
    if (!m_hThread) return true;
    return ResumeThread(m_hThread) != static_cast<DWORD>(-1);
}

bool cThread::IsRunning() const
{
    return m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

void cThread::Exit()
{
    if (!m_hThread) return;
    // A suspended thread could never see the request.
    for (int i = 0; i < 100; i++) {
        DWORD n = ResumeThread(m_hThread);
        if (n == static_cast<DWORD>(-1) || n <= 1) break;
    }
    if (m_spStop) *m_spStop = true;
    ErrorLog("Exit A");
    PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
    ErrorLog("Exit B");
    ErrorLog("Exit C");
    int nPolls = 0;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) {
        Sleep(1);
        PostThreadMessageA(m_nThreadId, WM_QUIT, 0, 0);
        nPolls++;
        if (nPolls == STOP_POLLS) {
            ReportLog("thread %lu did not stop within %d ms%s", static_cast<unsigned long>(m_nThreadId), STOP_POLLS,
                      m_bTerminable ? "; ended by force" : "; still waiting");
        }
        if (nPolls >= STOP_POLLS && m_bTerminable) {
            TerminateThread(m_hThread, 0);
        } else if (nPolls >= GIVE_UP_POLLS) {
            ReportLog("thread %lu left running until the program ends", static_cast<unsigned long>(m_nThreadId));
            break;
        }
    }
    ErrorLog("Exit D");
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
    m_spStop.reset();
    ErrorLog("Exit E");
}

void cThread::Wait()
{
    if (!m_hThread) return;
    while (WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT) Sleep(1);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
    m_nThreadId = 0;
    m_spStop.reset();
}

bool ThreadShouldQuit()
{
    if (t_lpStop && *t_lpStop) return true;
    MSG msg;
    if (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE)) return true;
    return false;
}
