// Binds the platform hooks of the portable code to Win32.
#pragma once
#include <windows.h>

void BindWindowsPlatform();

// The main window as a platform handle.
HWND GetMainWnd();
