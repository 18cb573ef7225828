// Releasing the COM objects of the platform's media interfaces (DirectSound, DirectDraw, Direct3D).
#pragma once

// Releases a COM object and clears the pointer (a null pointer stays null).
template <class T>
void ReleaseCom(T*& lp)
{
    if (lp) lp->Release();
    lp = nullptr;
}
