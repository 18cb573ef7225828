// The result codes of the screen set-up and of surface loading, and their names in the error log.
#pragma once

// Screen set-up codes (DDInitFullScreen, DDInitWindow); 0 = success.
enum {
    DDSETUP_OK = 0,
    DDSETUP_CREATEEX = 1,
    DDSETUP_SETCOOPLEVEL = 2,
    DDSETUP_SETDISPLAYMODE = 3,
    DDSETUP_CREATESURFACE = 4,
    DDSETUP_GETATTACHEDSURFACE = 5,
    DDSETUP_CREATEPALETTE = 6,
    DDSETUP_SETPALETTE = 7,
    DDSETUP_CLIPPER = 10,
    DDSETUP_SETHWND = 11,
    DDSETUP_SETCLIPPER = 12,
};

// Surface load codes (DDCreateSurfaceFromFile).
enum {
    DDLOAD_OK = 0,
    DDLOAD_CREATESURFACE = 4,
    DDLOAD_LOADIMAGE = 8,
    DDLOAD_SETCOLORKEY = 9,
};

// The name of a set-up code, or null for 0 and unknown codes.
const char* DDSetupCodeName(int nCode);
// True for code 0 and unknown codes; otherwise writes the code's name to the error log, false.
bool DDErrorText(int nCode);

// The name of a load code, or null for codes other than 4, 8 and 9.
const char* DDLoadCodeName(int nCode);
// True for codes other than 4, 8 and 9; for those it writes the name to the error log, false.
bool DDSurfaceErrorText(int nCode);
