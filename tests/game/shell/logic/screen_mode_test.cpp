// The screen-mode decision: every renderer, window mode and depth combination that start-up
// accepts or refuses, with the message it shows.
#include "game/shell/logic/screen_mode.h"

#include <gtest/gtest.h>

namespace {

// One row: the settings asked for, the environment, then the decision. A depth of 0 asks for the
// automatic choice.
struct MODECASE {
    const char* lpName;
    int32_t nDirect3D, nWindowMode, nBpp, nVSync;
    int bFullColour, nDesktopBpp, bVista;
    // expected
    int bWindowed, nOutBpp, nOutVSync, nShow;
    const char* lpError;
};

}  // namespace

TEST(ScreenMode, DecidesAndChecks)
{
    // The messages are compared as pointers at the end, so the table has to use the constants
    // themselves and not equal text.
    const char* G = kScreenModeErrorGeneral;
    const char* D = kScreenModeErrorD3DWindow;
    const char* W = kScreenModeErrorDDWindow;
    // The Vista flag matters for the automatic VSync in DirectDraw full screen: 2 becomes 0 with
    // it and 1 without it. In a DirectDraw window VSync comes out as 0 even when 1 was asked,
    // while a Direct3D window turns 5 into 1. A refused combination still reports its depth, show
    // mode and VSync beside the message.
    const MODECASE cases[] = {
        // Direct3D
        {"D3D full screen automatic", 1, 0, 0, 2, 0, 16, 1, 0, 32, 1, SHOW_AS_ASKED, nullptr},
        {"D3D window on a 32-bit desktop", 1, 1, 0, 0, 0, 32, 1, 1, 32, 0, SHOW_AS_ASKED, nullptr},
        {"D3D window on a 16-bit desktop", 1, 1, 0, 5, 0, 16, 1, 1, 16, 1, SHOW_AS_ASKED, G},
        {"D3D window Bpp 32 on a 16-bit desktop", 1, 1, 32, 1, 0, 16, 1, 1, 32, 1, SHOW_AS_ASKED, D},
        {"D3D full screen at 16 bits", 1, 0, 16, 1, 0, 32, 1, 0, 16, 1, SHOW_AS_ASKED, G},
        // DirectDraw, 256-colour project
        {"DD full screen automatic gets 8", 0, 0, 0, 2, 0, 32, 1, 0, 8, 0, SHOW_MAXIMIZED, nullptr},
        {"DD full screen VSync auto before 6.0", 0, 0, 0, 2, 0, 32, 0, 0, 8, 1, SHOW_MAXIMIZED, nullptr},
        {"DD full screen 16", 0, 0, 16, 1, 0, 32, 1, 0, 16, 1, SHOW_MAXIMIZED, nullptr},
        {"DD full screen 24 refused", 0, 0, 24, 1, 0, 32, 1, 0, 24, 1, SHOW_MAXIMIZED, G},
        {"DD window equal to the desktop", 0, 1, 16, 1, 0, 16, 1, 1, 16, 0, SHOW_AS_ASKED, nullptr},
        {"DD window automatic takes the desktop", 0, 1, 0, 2, 0, 32, 1, 1, 32, 0, SHOW_AS_ASKED, nullptr},
        {"DD window 16 on a 32-bit desktop", 0, 1, 16, 0, 0, 32, 1, 1, 16, 0, SHOW_AS_ASKED, W},
        {"DD window 8 refused", 0, 1, 8, 0, 0, 8, 1, 1, 8, 0, SHOW_AS_ASKED, G},
        // DirectDraw, full-colour project
        {"DD full colour full screen automatic", 0, 0, 0, 0, 1, 16, 1, 0, 32, 0, SHOW_MAXIMIZED, nullptr},
        {"DD full colour full screen 16 refused", 0, 0, 16, 0, 1, 16, 1, 0, 16, 0, SHOW_MAXIMIZED, G},
        {"DD full colour window 32 on 32", 0, 1, 32, 0, 1, 32, 1, 1, 32, 0, SHOW_AS_ASKED, nullptr},
        {"DD full colour window 16 on 16", 0, 1, 16, 0, 1, 16, 1, 1, 16, 0, SHOW_AS_ASKED, W},
        {"DD full colour window 24 on 24", 0, 1, 24, 0, 1, 24, 1, 1, 24, 0, SHOW_AS_ASKED, G},
    };
    for (const MODECASE& c : cases) {
        SCOPED_TRACE(c.lpName);
        // A fresh record for each case, because the decision writes into it.
        SYSTEMINIDATA ini = {};
        ini.Direct3D = c.nDirect3D;
        ini.WindowMode = c.nWindowMode;
        ini.Bpp = c.nBpp;
        ini.VSync = c.nVSync;
        // Takes the settings by reference and stores the chosen depth and VSync back. An automatic
        // depth in a window on a 32-bit desktop therefore leaves ini.Bpp at 32, equal to
        // mode.nBpp.
        const SCREENMODE mode = DecideScreenMode(ini, SCREENMODEENV{c.bFullColour, c.nDesktopBpp, c.bVista});
        EXPECT_EQ(mode.bWindowed, c.bWindowed);
        EXPECT_EQ(mode.nBpp, c.nOutBpp);
        EXPECT_EQ(ini.Bpp, c.nOutBpp);
        EXPECT_EQ(ini.VSync, c.nOutVSync);
        EXPECT_EQ(mode.nShow, c.nShow);
        EXPECT_EQ(mode.lpError, c.lpError);
    }
}
