// Full-screen cases run in a child test process on a Wine virtual desktop of 1024 x 768, so that
// mode changes never touch the display the other tests use.
#pragma once

// True when running under Wine.
bool UnderWine();
// Starts this test program again on the named virtual desktop, with the environment variable
// lpChildVar set to "1" and the gtest filter given; waits up to two minutes on a quiet machine
// (stretched as test_waits.h says). Expects a clean end.
void RunChildOnVirtualDesktop(const char* lpDesktop, const char* lpChildVar, const char* lpFilter);
