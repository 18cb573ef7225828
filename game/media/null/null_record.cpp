/*
 * Keeps one process-wide list of drawing calls in the order they arrive: DDNullCall builds an
 * entry without touching shared state, DDNullRecord appends it, and s_lock guards each append,
 * copy and clear.
 */
#include "game/media/null/null_record.h"

#include <mutex>

namespace {

std::mutex s_lock;
std::vector<DDNULLCALL> s_calls;

}  // namespace

void DDNullRecord(const DDNULLCALL& call)
{
    std::lock_guard<std::mutex> guard(s_lock);
    s_calls.push_back(call);
}

DDNULLCALL DDNullCall(const char* lpFunction, const DDSURFACEDATA* lpDest, int x, int y, int w, int h)
{
    DDNULLCALL call;
    call.function = lpFunction;
    call.lpDest = lpDest;
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
    return call;
}

std::vector<DDNULLCALL> DDNullCalls()
{
    std::lock_guard<std::mutex> guard(s_lock);
    return s_calls;
}

void DDNullClearCalls()
{
    std::lock_guard<std::mutex> guard(s_lock);
    s_calls.clear();
}
