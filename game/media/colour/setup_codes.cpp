/*
 * Translates result codes into names and logs them. In each pair the name function alone decides
 * what counts as an error, so a new code stays unreported, and passes as success, until its switch
 * has a case for it.
 */
#include "game/media/colour/setup_codes.h"

#include "base/log/log.h"

const char* DDSetupCodeName(int nCode)
{
    switch (nCode) {
    case DDSETUP_CREATEEX: return "CREATEEX_ERR";
    case DDSETUP_SETCOOPLEVEL: return "SETCOOPLEVEL_ERR";
    case DDSETUP_SETDISPLAYMODE: return "SETDISPLAYMODE_ERR";
    case DDSETUP_CREATESURFACE: return "CREATESURFACE_ERR";
    case DDSETUP_GETATTACHEDSURFACE: return "GETATTACHEDSURFACE_ERR";
    case DDSETUP_CREATEPALETTE: return "CREATEPALETTE_ERR";
    case DDSETUP_SETPALETTE: return "SETPALETTE_ERR";
    case DDSETUP_CLIPPER: return "CLIPPER_ERR";
    case DDSETUP_SETHWND: return "SETHWND_ERR";
    case DDSETUP_SETCLIPPER: return "SETCLIPPER_ERR";
    }
    return nullptr;
}

bool DDErrorText(int nCode)
{
    const char* lpName = DDSetupCodeName(nCode);
    if (!lpName) return true;
    ErrorLog(lpName);
    return false;
}

const char* DDLoadCodeName(int nCode)
{
    switch (nCode) {
    // Code 4 has the same name in both sets, but 8 and 9 are known only here: DDErrorText would
    // return true for them.
    case DDLOAD_CREATESURFACE: return "CREATESURFACE_ERR";
    case DDLOAD_LOADIMAGE: return "LOADIMAGE_ERR";
    case DDLOAD_SETCOLORKEY: return "SETCOLORKEY_ERR";
    }
    return nullptr;
}

bool DDSurfaceErrorText(int nCode)
{
    const char* lpName = DDLoadCodeName(nCode);
    if (!lpName) return true;
    ErrorLog(lpName);
    return false;
}
