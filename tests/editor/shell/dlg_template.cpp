/*
 * Turns a DIALOGEX resource into a DLGINFO by walking its fields strictly in stored order. A
 * cursor over the raw bytes takes the header, the font if there is one, and then each item, so a
 * field that is not wanted must still be read to reach the next. Predefined class ordinals become
 * names, which lets ExpectDialogItems compare classes by name.
 */
#include "tests/editor/shell/dlg_template.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// Reads the template's words in order.
class cReader {
public:
    explicit cReader(const uint8_t* p) : m_p(p), m_pStart(p) {}
    uint16_t Word()
    {
        // Copied bytewise, so the cursor need not be aligned for the type.
        uint16_t w;
        memcpy(&w, m_p, 2);
        m_p += 2;
        return w;
    }
    uint32_t DWord()
    {
        uint32_t d;
        memcpy(&d, m_p, 4);
        m_p += 4;
        return d;
    }
    // Positions and sizes are signed 16-bit values: 0xFFFF reads as -1, not 65535.
    int Short() { return static_cast<int16_t>(Word()); }
    std::wstring Str()
    {
        std::wstring s;
        for (uint16_t c; (c = Word()) != 0;) s += static_cast<wchar_t>(c);
        return s;
    }
    // An empty entry, an ordinal ("#n") or a string.
    std::wstring SzOrOrd()
    {
        // Looks at the first word without moving on, because in a plain string it is already the
        // first character and Str must read it again.
        uint16_t w;
        memcpy(&w, m_p, 2);
        if (w == 0) {
            m_p += 2;
            return L"";
        }
        if (w == 0xFFFF) {
            m_p += 2;
            return L"#" + std::to_wstring(Word());
        }
        return Str();
    }
    void Skip(size_t n) { m_p += n; }
    void AlignDWord()
    {
        while ((m_p - m_pStart) % 4) m_p++;
    }

private:
    const uint8_t* m_p;
    const uint8_t* m_pStart;
};

// A class that is not in the table, named or ordinal, comes back unchanged.
std::wstring ClassName(const std::wstring& cls)
{
    static const struct {
        const wchar_t* lpOrd;
        const wchar_t* lpName;
    } kClasses[] = {{L"#128", L"Button"}, {L"#129", L"Edit"},      {L"#130", L"Static"},
                    {L"#131", L"ListBox"}, {L"#132", L"ScrollBar"}, {L"#133", L"ComboBox"}};
    for (const auto& c : kClasses)
        if (cls == c.lpOrd) return c.lpName;
    return cls;
}

}  // namespace

// The first item with the id, or null. The pointer goes into items and is valid only while that
// vector is unchanged.
const DLGITEMINFO* DLGINFO::Item(uint32_t nId) const
{
    for (const DLGITEMINFO& item : items)
        if (item.nId == nId) return &item;
    return nullptr;
}

DLGINFO ReadDialogTemplate(int nTemplateId) { return ReadDialogTemplate(GetModuleHandleA(nullptr), nTemplateId); }

DLGINFO ReadDialogTemplate(void* hModuleOrNull, int nTemplateId)
{
    DLGINFO info;
    HMODULE hModule = static_cast<HMODULE>(hModuleOrNull);
    if (!hModule) return info;
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(nTemplateId), reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!hRes) return info;
    // The bytes belong to the loaded module and are not freed here; info keeps copies.
    const uint8_t* p = static_cast<const uint8_t*>(LockResource(LoadResource(hModule, hRes)));
    if (!p) return info;
    cReader r(p);
    if (r.Word() != 1 || r.Word() != 0xFFFF) return info;  // not a DIALOGEX
    info.bFound = true;
    r.DWord();  // help id
    r.DWord();  // extended style
    info.nStyle = r.DWord();
    const int nItems = r.Word();
    info.x = r.Short();
    info.y = r.Short();
    info.cx = r.Short();
    info.cy = r.Short();
    r.SzOrOrd();  // menu
    r.SzOrOrd();  // class
    info.title = r.Str();
    // These fields exist only with DS_SETFONT; reading them without it would eat into the first
    // item.
    if (info.nStyle & DS_SETFONT) {
        info.nPointSize = r.Word();
        r.Word();   // weight
        r.Skip(2);  // italic, character set
        info.font = r.Str();
    }
    for (int i = 0; i < nItems; i++) {
        r.AlignDWord();
        DLGITEMINFO item;
        r.DWord();  // help id
        r.DWord();  // extended style
        item.nStyle = r.DWord();
        item.x = r.Short();
        item.y = r.Short();
        item.cx = r.Short();
        item.cy = r.Short();
        item.nId = r.DWord();
        item.cls = ClassName(r.SzOrOrd());
        item.title = r.SzOrOrd();
        // The inner call reads the byte count and moves past it, then Skip passes that many bytes.
        r.Skip(r.Word());  // creation data
        info.items.push_back(item);
    }
    return info;
}

void ExpectDialogItems(const DLGINFO& t, const std::vector<DLGITEMWANT>& items)
{
    for (const DLGITEMWANT& want : items) {
        SCOPED_TRACE(want.nId);
        const DLGITEMINFO* got = t.Item(want.nId);
        // Leaves the function at the first missing item, so the wanted items after it go
        // unchecked.
        ASSERT_NE(got, nullptr);
        EXPECT_TRUE(_wcsicmp(got->cls.c_str(), want.lpClass) == 0) << "class";
        EXPECT_TRUE(got->title == want.lpTitle) << "text";
    }
}
