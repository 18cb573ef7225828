// A byte source for the tests of stage loads on a worker thread (Windows): at its first read it
// runs the test's action (a quit or a close arriving while a large file is read) and then reads on
// until its thread is asked to stop, as a long read of a large file would, and gives up there.
#pragma once
#include "base/thread.h"
#include "model/record/byte_stream.h"
#include "tests/support/process_support.h"

#include <windows.h>

#include <atomic>
#include <memory>

struct BLOCKINGREAD {
    void (*pfnOnRead)(DWORD nCaller) = nullptr;  // run at the first read
    DWORD nCaller = 0;                           // the thread that started the load
    std::atomic<bool> bStopSeen{false};          // the source saw its thread asked to stop
    std::atomic<bool> bDestroyed{false};
    std::atomic<DWORD> nDestroyedOn{0};          // the thread that released the source
};

// The record the next blocking source reports to; set by the test around the load.
inline BLOCKINGREAD*& BlockingRead()
{
    static BLOCKINGREAD* s_lp = nullptr;
    return s_lp;
}

class cBlockingSource : public cByteSource {
public:
    cBlockingSource() : cByteSource("blocking") { SetWindow(nullptr, nullptr, 1 << 20); }
    ~cBlockingSource() override
    {
        BlockingRead()->nDestroyedOn = GetCurrentThreadId();
        BlockingRead()->bDestroyed = true;
    }

protected:
    bool NextWindow() override
    {
        BLOCKINGREAD* lp = BlockingRead();
        if (lp->pfnOnRead) lp->pfnOnRead(lp->nCaller);
        const DWORD nStart = GetTickCount();
        while (!ThreadShouldQuit()) {
            if (GetTickCount() - nStart > ScaledMs(kTimeoutMs)) return false;
            Sleep(1);
        }
        lp->bStopSeen = true;
        Fail("stopped");
        return false;
    }
};

inline std::unique_ptr<cByteSource> OpenBlockingSource(const char*)
{
    return std::unique_ptr<cByteSource>(new cBlockingSource());
}
