// Reads a DIALOGEX template of the running program's resources (or of another module, such as a
// program loaded as a data file), as the resource compiler wrote it, so that tests compare it with
// what the dialogs are meant to look like.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DLGITEMINFO {
    uint32_t nId;
    int x, y, cx, cy;
    uint32_t nStyle;
    std::wstring cls;    // the class name; the predefined ordinals as "Button", "Edit", "Static", ...
    std::wstring title;  // text, or "#n" for an ordinal
};

struct DLGINFO {
    bool bFound = false;
    uint32_t nStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::wstring title;
    int nPointSize = 0;
    std::wstring font;
    std::vector<DLGITEMINFO> items;

    const DLGITEMINFO* Item(uint32_t nId) const;
};

DLGINFO ReadDialogTemplate(int nTemplateId);
// From the module (an HMODULE).
DLGINFO ReadDialogTemplate(void* hModule, int nTemplateId);

// An item a template must hold: its id, class (compared without case) and text.
struct DLGITEMWANT {
    uint32_t nId;
    const wchar_t* lpClass;
    const wchar_t* lpTitle;
};
// A test failure for each wanted item the template lacks or holds with another class or text.
void ExpectDialogItems(const DLGINFO& t, const std::vector<DLGITEMWANT>& items);
