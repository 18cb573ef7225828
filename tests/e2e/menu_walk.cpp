/*
 * Walks the Editor's menus by a table: it opens the window that belongs to a row, lets the row's
 * visit act on it, closes it, and checks that the project's files are unchanged. The constructor
 * keeps a snapshot of the project and its configuration, and the later checks compare against that
 * same start. RunTable passes rows to RunRow, which opens a window by Alt and access keys if
 * MenuKeys finds an unambiguous path, and otherwise by posting the command. The configuration file
 * is exempt from the byte comparison and is compared by fields, because window places and palette
 * pages may change. CompareWithOriginal and ExitEditor serve the end of a run.
 */
#include "tests/e2e/menu_walk.h"

#include "model/record/byte_stream.h"
#include "tests/support/process_support.h"
#include "tests/support/real_input.h"

#include <algorithm>

#include <iostream>
#include <set>
#include <sstream>

namespace {

// Relative to the project folder and spelled with a backslash, since IsConfig compares it as it
// stands with the paths of the snapshot.
const char kConfigFile[] = "e_data\\EditConfig.dat";

// Collects the commands below hMenu depth first, in menu order. Submenus add no entry of their
// own; their text becomes part of the path, as in "File / Open". On a failed read *lpbRead turns
// false and the items found so far stay in the vector, for ReadMenuItems to discard.
void AddMenuItems(HMENU hMenu, const std::string& prefix, std::vector<MENUITEMSEEN>& items, bool* lpbRead)
{
    const int nCount = GetMenuItemCount(hMenu);
    if (nCount < 0) {
        *lpbRead = false;
        return;
    }
    for (int i = 0; i < nCount; i++) {
        char szText[256] = "";
        MENUITEMINFOA info = {};
        // The structure is built afresh for each entry because GetMenuItemInfoA overwrites cch
        // with the length of the text it found; reusing it would shrink the buffer for the next
        // entry.
        info.cbSize = sizeof info;
        info.fMask = MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        info.dwTypeData = szText;
        info.cch = sizeof szText - 1;
        if (!GetMenuItemInfoA(hMenu, static_cast<UINT>(i), TRUE, &info)) {
            *lpbRead = false;
            return;
        }
        if (info.fType & MFT_SEPARATOR) continue;
        const std::string path = prefix.empty() ? std::string(szText) : prefix + " / " + szText;
        if (info.hSubMenu)
            AddMenuItems(info.hSubMenu, path, items, lpbRead);
        else
            items.push_back(MENUITEMSEEN{static_cast<int>(info.wID), path});
    }
}

std::string RowName(const WALKROW& row)
{
    return std::to_string(row.nId) + (row.Skipped() ? " (skipped: " + row.skip + ")" : " \"" + row.opens + "\"");
}

// Picks out the one file that the snapshot comparisons pass over; EditConfigDifference judges it
// instead.
bool IsConfig(const std::string& path) { return path == kConfigFile; }

// The files directly or deeper under data\work\ (the test play's scratch folder).
int CountWorkFiles(const std::string& folder)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((folder + "\\*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return 0;
    int n = 0;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        // A folder counts as one entry plus its contents: a subfolder holding two files gives 3.
        // An empty folder left behind is therefore noticed too.
        n += (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 + CountWorkFiles(folder + "\\" + name) : 1;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return n;
}

// Where two files part: their sizes and the first offset that differs.
std::string WhereTheyDiffer(const std::string& a, const std::string& b)
{
    // Ends at the shorter length when one file is the beginning of the other: "abc" and "abcd"
    // give offset 3, and the sizes in the message tell the rest.
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) n++;
    return " (" + std::to_string(a.size()) + " and " + std::to_string(b.size()) + " bytes, first difference at " +
           std::to_string(n) + ")";
}

// The record as it would be written to disk, so two configurations can be compared without naming
// their fields. Saving works on a copy because the argument is const.
std::string RecordBytes(const cEditConfig& config)
{
    cEditConfig copy = config;
    cMemorySink sink;
    copy.SaveTo(sink);
    return sink.Bytes();
}

}  // namespace

std::vector<MENUITEMSEEN> ReadMenuItems(HMENU hMenu, bool* lpbRead)
{
    std::vector<MENUITEMSEEN> items;
    *lpbRead = hMenu != nullptr;
    if (hMenu) AddMenuItems(hMenu, "", items, lpbRead);
    // All or nothing: a partly read menu would look to CheckTable as if items were missing, so it
    // is emptied and the caller goes by the flag.
    if (!*lpbRead) items.clear();
    return items;
}

std::vector<MENUITEMSEEN> ReadMenuResource(int nMenuId)
{
    std::vector<MENUITEMSEEN> items;
    // Loaded as a data file, Editor.exe gives access to its resources without any of its code
    // being run in the test process.
    HMODULE hModule = LoadLibraryExA(ProgramBesideTest("Editor.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!hModule) return items;
    HMENU hMenu = LoadMenuA(hModule, MAKEINTRESOURCEA(nMenuId));
    if (hMenu) {
        bool bRead = true;
        items = ReadMenuItems(hMenu, &bRead);
        // This menu is attached to no window, so nobody else would destroy it. The items hold
        // copies of the texts and outlive both the menu and the module.
        DestroyMenu(hMenu);
    }
    FreeLibrary(hModule);
    return items;
}

namespace {

// Undoes the joining done by AddMenuItems: "&File / &Open" gives "&File" and "&Open". A path
// without the separator gives a single level.
std::vector<std::string> PathLevels(const std::string& path)
{
    std::vector<std::string> levels;
    size_t nStart = 0;
    for (;;) {
        const size_t n = path.find(" / ", nStart);
        levels.push_back(path.substr(nStart, n == std::string::npos ? std::string::npos : n - nStart));
        if (n == std::string::npos) return levels;
        // Skips the three characters of " / ".
        nStart = n + 3;
    }
}

// The access key of a menu text (the letter after a single '&', upper case); 0 when none.
char AccessKey(const std::string& text)
{
    // Stopping one short of the end keeps text[i + 1] inside the string; a lone '&' as last
    // character counts as no key.
    for (size_t i = 0; i + 1 < text.size(); i++) {
        if (text[i] != '&') continue;
        // "&&" is a literal ampersand in a menu text. Both characters are skipped, so "A && &B"
        // gives 'B'.
        if (text[i + 1] == '&') {
            i++;
            continue;
        }
        const char c = text[i + 1];
        if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
        // The first single '&' decides. Anything but a Latin letter or a digit after it gives 0,
        // and MenuKeys then offers no keys for the item.
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? c : 0;
    }
    return 0;
}

}  // namespace

// Gives one key per level, such as "FO" for "&File / &Open", or an empty string when the item is
// not in the list, a level has no key, or a key is shared with a neighbour. Callers take the empty
// string as the sign to post the command instead.
std::string MenuKeys(const std::vector<MENUITEMSEEN>& items, int nId)
{
    const MENUITEMSEEN* lpItem = nullptr;
    for (const MENUITEMSEEN& item : items)
        if (item.nId == nId) lpItem = &item;
    if (!lpItem) return "";
    const std::vector<std::string> levels = PathLevels(lpItem->path);
    std::string keys;
    for (size_t k = 0; k < levels.size(); k++) {
        const char c = AccessKey(levels[k]);
        if (!c) return "";
        // The other entries of the same level: the same parents, another text there.
        std::set<std::string> siblings;
        for (const MENUITEMSEEN& other : items) {
            const std::vector<std::string> o = PathLevels(other.path);
            // Only entries with the same parents compete for a key. The size test comes first, so
            // that o[k] below exists and std::equal does not read past the end of a shorter path.
            if (o.size() <= k || !std::equal(levels.begin(), levels.begin() + static_cast<long>(k), o.begin()))
                continue;
            // A submenu's text appears once for each command below it; the set reduces these to
            // one, and the comparison leaves out the level's own text.
            if (o[k] != levels[k]) siblings.insert(o[k]);
        }
        // With a key shared by two entries Windows moves the highlight instead of opening one, so
        // the keys could not be relied on.
        for (const std::string& sibling : siblings)
            if (AccessKey(sibling) == c) return "";
        keys += c;
    }
    return keys;
}

// Compares the menu and the table in both directions and lists the mismatches line by line; an
// empty result means they agree. Skipped rows count as rows, so a command left out of the walk
// still has to be named in the table.
std::string CheckTable(const std::vector<MENUITEMSEEN>& items, const WALKTABLE& table)
{
    std::ostringstream out;
    if (items.empty()) out << "the menu has no items (not read)\n";
    std::set<int> rows;
    // insert reports false in second when the number is already there, which reveals a duplicate
    // row.
    for (const WALKROW& row : table)
        if (!rows.insert(row.nId).second) out << "a second row for " << row.nId << "\n";
    std::set<int> ids;
    for (const MENUITEMSEEN& item : items) {
        ids.insert(item.nId);
        if (!rows.count(item.nId)) out << "no row for item " << item.nId << " \"" << item.path << "\"\n";
    }
    for (const WALKROW& row : table)
        if (!ids.count(row.nId)) out << "a row for " << RowName(row) << " that the menu does not have\n";
    return out.str();
}

// Returns the differences that are not permitted, one per line, and writes the permitted ones
// (palette pages, window places and visibility) to lpAllowed, which may be null. An empty result
// means that nothing else changed.
std::string EditConfigDifference(const cEditConfig& before, const cEditConfig& after, std::string* lpAllowed)
{
    struct INTFIELD {
        const char* lpName;
        int32_t cEditConfig::*lpMember;
    };
    // Pointers to members let one loop compare the fields and print their names. A field left out
    // of these tables is still caught by the byte comparison at the end, though without its name.
    static const INTFIELD kInts[] = {
        {"m_nStatusBarHeight", &cEditConfig::m_nStatusBarHeight},
        {"m_nToolBarHeight", &cEditConfig::m_nToolBarHeight},
        {"m_nNewStagePalette", &cEditConfig::m_nNewStagePalette},
        {"m_nResizeDirX", &cEditConfig::m_nResizeDirX},
        {"m_nResizeDirY", &cEditConfig::m_nResizeDirY},
        {"m_bEditPlacedEvent", &cEditConfig::m_bEditPlacedEvent},
        {"m_bEditBeforePlacing", &cEditConfig::m_bEditBeforePlacing},
        {"m_bAutoWorldNumber", &cEditConfig::m_bAutoWorldNumber},
        {"m_bConvTransparent", &cEditConfig::m_bConvTransparent},
        {"m_nConvTransColor", &cEditConfig::m_nConvTransColor},
        {"m_bConvReplaceLine", &cEditConfig::m_bConvReplaceLine},
        {"m_nConvLineIn", &cEditConfig::m_nConvLineIn},
        {"m_nConvLineOut", &cEditConfig::m_nConvLineOut},
        {"m_bConvOverwrite", &cEditConfig::m_bConvOverwrite},
    };
    // Kept apart from kInts because these may differ: they are reported as allowed, and made equal
    // before the byte comparison.
    static const INTFIELD kPages[] = {
        {"m_nBlockPage", &cEditConfig::m_nBlockPage},
        {"m_nCharaPage", &cEditConfig::m_nCharaPage},
        {"m_nItemPage", &cEditConfig::m_nItemPage},
    };
    struct STRFIELD {
        const char* lpName;
        std::string cEditConfig::*lpMember;
    };
    static const STRFIELD kStrings[] = {
        {"m_strLastStage", &cEditConfig::m_strLastStage},
        {"m_strTemplateStage", &cEditConfig::m_strTemplateStage},
        {"m_strPaletteFile", &cEditConfig::m_strPaletteFile},
        {"m_strConvOutput", &cEditConfig::m_strConvOutput},
    };

    std::ostringstream out, allowed;
    for (const INTFIELD& f : kInts)
        if (before.*f.lpMember != after.*f.lpMember)
            out << f.lpName << " " << before.*f.lpMember << " -> " << after.*f.lpMember << "\n";
    for (const STRFIELD& f : kStrings)
        if (before.*f.lpMember != after.*f.lpMember)
            out << f.lpName << " \"" << before.*f.lpMember << "\" -> \"" << after.*f.lpMember << "\"\n";
    for (const INTFIELD& f : kPages)
        if (before.*f.lpMember != after.*f.lpMember) allowed << f.lpName << " ";
    for (int n = 0; n < PLACE_COUNT; n++) {
        const cEdWindowPlace& a = before.m_Place[n];
        const cEdWindowPlace& b = after.m_Place[n];
        if (a.m_bShown != b.m_bShown) allowed << "shown[" << n << "] ";
        // Position and size go together with the stored flag as one "place" entry, so a moved
        // window is mentioned once.
        if (a.m_bStored != b.m_bStored || a.m_nX != b.m_nX || a.m_nY != b.m_nY || a.m_nWidth != b.m_nWidth ||
            a.m_nHeight != b.m_nHeight)
            allowed << "place[" << n << "] ";
    }

    // Whatever the names above miss: the records with the allowed fields made equal, as bytes.
    cEditConfig normal = after;
    for (int n = 0; n < PLACE_COUNT; n++) normal.m_Place[n] = before.m_Place[n];
    for (const INTFIELD& f : kPages) normal.*f.lpMember = before.*f.lpMember;
    // Asked only if no named field differed, since a named difference would make the bytes differ
    // as well and add a misleading line.
    if (out.str().empty() && RecordBytes(normal) != RecordBytes(before)) out << "a field without a name here\n";
    if (lpAllowed) *lpAllowed = allowed.str();
    return out.str();
}

bool LoadEditConfig(const std::string& project, cEditConfig& config)
{
    // Only a result of exactly 1 counts as loaded.
    return config.Load((project + "\\" + kConfigFile).c_str()) == 1;
}

// The walk has to be created while the project is still in the state that later checks should
// find, because this snapshot is their yardstick. A configuration that does not load is reported
// but does not stop the construction.
cMenuWalk::cMenuWalk(cEditorDriver& editor) : m_editor(editor)
{
    m_original = m_editor.Snapshot();
    EXPECT_TRUE(LoadEditConfig(Project(), m_config)) << kConfigFile;
}

// Reads the menu from the window if possible and from the program's resource otherwise; lpSource,
// if given, receives which of them it was. With MENU_NONE the returned list is empty.
std::vector<MENUITEMSEEN> cMenuWalk::ReadMenu(HWND hWnd, int nMenuId, eMENUSOURCE* lpSource)
{
    HMENU hMenu = GetMenu(hWnd);
    bool bRead = false;
    std::vector<MENUITEMSEEN> items = ReadMenuItems(hMenu, &bRead);
    eMENUSOURCE source = MENU_FROM_WINDOW;
    if (!hMenu) {
        ADD_FAILURE() << "the window \"" << WindowText(hWnd) << "\" shows no menu";
        source = MENU_NONE;
    } else if (!bRead) {
        // Wine keeps a menu in the process that made it: the window's menu is the resource itself
        // (the Editor loads it and never adds or removes items), read from Editor.exe here.
        items = ReadMenuResource(nMenuId);
        source = items.empty() ? MENU_NONE : MENU_FROM_RESOURCE;
    }
    if (lpSource) *lpSource = source;
    return items;
}

void cMenuWalk::RunTable(HWND hOwner, const WALKTABLE& table, const std::vector<MENUITEMSEEN>& items)
{
    for (const WALKROW& row : table) {
        if (row.Skipped()) continue;
        // Without this check each remaining row would run into its own waits and fail for the same
        // reason.
        if (!m_editor.Running()) {
            ADD_FAILURE() << "the Editor ended before " << RowName(row);
            return;
        }
        // A row with a preparing step gets no keys and is opened by its command.
        RunRow(hOwner, row, row.fnPrepare ? std::string() : MenuKeys(items, row.nId));
    }
}

// Takes one row from open to closed: wait for the owner, prepare, open, visit, close, wait for the
// owner again, check the project. The order matters, because the files are compared only once the
// window is gone and the Editor is idle, so that a write made on closing is included.
void cMenuWalk::RunRow(HWND hOwner, const WALKROW& row, const std::string& keys)
{
    const std::string name = RowName(row);
    SCOPED_TRACE(name);
    if (row.Skipped()) return;
    // The owner takes commands once it is back (enabled and visible) after the previous row.
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hOwner) && IsWindowVisible(hOwner); })) << name;
    if (row.fnPrepare && !row.fnPrepare(*this, hOwner)) {
        ADD_FAILURE() << name << ": the step before the command failed";
        return;
    }
    // The keys where they reach the item and the window is in front; otherwise, or when the keys
    // did not open it (a window of the Editor took the front meanwhile), the command itself.
    bool bCommand = keys.empty();
    if (!bCommand) {
        // The keys' answer may be slow on a loaded machine: waited for while the Editor is busy.
        std::string why = "the owner did not come to the front";
        // The keys count as successful only when a window with the row's caption appears; sending
        // them proves nothing by itself. On failure, why goes into the log line below.
        if (PressMenuKeys(hOwner, keys) &&
            WaitForAnswer(hOwner, [&] { return m_editor.FindWindowByCaption(row.opens) != nullptr; }, &why)) {
            std::cout << "[walk] " << name << ": opened by the keys Alt+" << keys << "\n";
        } else {
            std::cout << "[walk] " << name << ": the keys Alt+" << keys << " did not open it (" << why
                      << "); by its command\n";
            // Escape backs out of the menu step by step, so keys that got part of the way do not
            // leave the menu open while the command is posted.
            PressKey(VK_ESCAPE);
            PressKey(VK_ESCAPE);
            // The window may have appeared after the wait was given up. Looking once more avoids
            // opening it a second time by the command.
            bCommand = !m_editor.FindWindowByCaption(row.opens);
        }
    }
    if (bCommand) {
        ASSERT_TRUE(PostCommand(hOwner, row.nId)) << name;
    }
    HWND hWnd = m_editor.WaitForWindow(row.opens);
    if (!hWnd) return;
    WaitInputIdle(m_editor.Process());
    if (row.fnVisit) row.fnVisit(*this, hWnd);
    // A visit may have closed the window itself; then there is nothing left to close and no
    // failure is due.
    if (IsWindow(hWnd) && IsWindowVisible(hWnd)) {
        EXPECT_TRUE(Close(hWnd, row.close)) << name;
    }
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(hOwner) && IsWindowVisible(hOwner); }))
        << name << ": the window that owns the menu did not come back\n"
        << m_editor.TimeoutReport(name);
    WaitInputIdle(m_editor.Process());
    CheckProject(name);
}

// A true result says that the keys were sent, not that a window opened; RunRow waits for that
// itself. False means the owner did not come to the front and no key was pressed.
bool cMenuWalk::PressMenuKeys(HWND hOwner, const std::string& keys)
{
    // The Editor may bring its tool windows forward after the previous row: the keys go to the
    // window in front.
    if (!BringToFront(hOwner)) return false;
    PumpFor(200);
    // Alt alone puts the menu bar in keyboard mode; each access key then opens its level.
    PressKey(VK_MENU);
    // AccessKey returns upper case letters and digits, whose character codes equal their virtual
    // key codes, so the cast is enough: 'F' is the F key.
    for (char c : keys) PressKey(static_cast<WORD>(c));
    return true;
}

// Does for a button inside a window what RunRow does for a menu row, but without checking the
// project. True means that the window opened and has gone again; failures are reported under the
// caption as trace.
bool cMenuWalk::OpenAndClose(HWND hButton, const std::string& caption, eWALKCLOSE close, const WALKVISIT& fnVisit)
{
    SCOPED_TRACE(caption);
    if (!hButton) {
        ADD_FAILURE() << "no button that opens \"" << caption << "\"";
        return false;
    }
    if (!PostClick(hButton)) return false;
    HWND hWnd = m_editor.WaitForWindow(caption);
    if (!hWnd) return false;
    WaitInputIdle(m_editor.Process());
    if (fnVisit) fnVisit(*this, hWnd);
    const bool bGone = Close(hWnd, close);
    EXPECT_TRUE(bGone) << "\"" << caption << "\" stayed";
    return bGone;
}

// True once the window has gone. If the request could not be delivered the result is false
// immediately, without a wait.
bool cMenuWalk::Close(HWND hWnd, eWALKCLOSE close)
{
    bool bSent = false;
    switch (close) {
    case WALK_CANCEL: {
        HWND hCancel = FindCancel(hWnd);
        EXPECT_NE(hCancel, nullptr) << "no Cancel in \"" << WindowText(hWnd) << "\"";
        bSent = PostClick(hCancel);
        break;
    }
    case WALK_NO:
        bSent = cEditorDriver::AnswerBox(hWnd, IDNO);
        break;
    case WALK_CLOSE_BOX:
        // Sends the system command that a click on the close box produces, so the window takes its
        // own path for closing.
        bSent = PostMessageA(hWnd, WM_SYSCOMMAND, SC_CLOSE, 0) != 0;
        break;
    }
    return bSent && WaitGone(hWnd);
}

HWND cMenuWalk::FindCancel(HWND hWnd)
{
    // The standard identifier comes first; dialogs that number their Cancel differently are
    // searched by its text, in half-width or full-width katakana.
    if (HWND h = FindControl(hWnd, IDCANCEL)) return h;
    struct FIND {
        HWND hFound = nullptr;
    } find;
    // The callback cannot capture variables, so the result travels through the LPARAM. Returning
    // FALSE ends the search at the first match.
    EnumChildWindows(
        hWnd,
        [](HWND h, LPARAM l) -> BOOL {
            const std::string text = ControlText(h);
            if (text != "ｷｬﾝｾﾙ" && text != "キャンセル") return TRUE;
            reinterpret_cast<FIND*>(l)->hFound = h;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

// Run after each completed row. It gathers the removed, changed and added files into one text, so
// a single failure names them all. The comparison goes back to the start of the walk, not to the
// previous row, so a stray change is reported again by the rows that follow.
void cMenuWalk::CheckProject(const std::string& row)
{
    const FILESNAPSHOT now = m_editor.Snapshot();
    std::string diff;
    for (const auto& [path, bytes] : m_original) {
        if (IsConfig(path)) continue;
        auto it = now.find(path);
        if (it == now.end())
            diff += "removed: " + path + "\n";
        else if (it->second != bytes)
            diff += "changed: " + path + "\n";
    }
    for (const auto& entry : now)
        if (!m_original.count(entry.first)) diff += "added: " + entry.first + "\n";
    EXPECT_EQ(diff, "") << "after " << row;
    EXPECT_EQ(CountWorkFiles(Project() + "\\data\\work"), 0) << "data\\work\\ after " << row;

    cEditConfig config;
    if (!LoadEditConfig(Project(), config)) {
        ADD_FAILURE() << kConfigFile << " does not load after " << row;
        return;
    }
    std::string allowed;
    EXPECT_EQ(EditConfigDifference(m_config, config, &allowed), "") << kConfigFile << " after " << row;
    // Allowed changes are logged and not failed: moving a window or leaving a palette page is part
    // of normal use.
    if (!allowed.empty())
        std::cout << "[walk] " << row << ": the configuration's " << allowed << "differ from the start (allowed)\n";
}

// The final check, allowing for files the test meant to create: extra maps a new path to the
// original file whose bytes it must equal. A new file without an entry there fails.
void cMenuWalk::CompareWithOriginal(const std::map<std::string, std::string>& extra, const std::string& lastStage)
{
    const FILESNAPSHOT now = m_editor.Snapshot();
    for (const auto& [path, bytes] : m_original) {
        if (IsConfig(path)) continue;
        auto it = now.find(path);
        if (it == now.end())
            ADD_FAILURE() << "removed: " << path;
        else
            EXPECT_TRUE(it->second == bytes) << "not equal to its original: " << path
                                             << WhereTheyDiffer(bytes, it->second);
    }
    for (const auto& [path, bytes] : now) {
        if (m_original.count(path)) continue;
        auto it = extra.find(path);
        if (it == extra.end()) {
            ADD_FAILURE() << "added: " << path;
            continue;
        }
        auto original = m_original.find(it->second);
        // Also fails if the original named in extra is not in the snapshot; the message then
        // leaves out the place of difference, as there is nothing to compare with.
        EXPECT_TRUE(original != m_original.end() && original->second == bytes)
            << path << " is not equal to " << it->second
            << (original != m_original.end() ? WhereTheyDiffer(original->second, bytes) : "");
    }
    cEditConfig config;
    ASSERT_TRUE(LoadEditConfig(Project(), config)) << kConfigFile;
    // The last stage is put back to its starting value only if it is the one expected. Another
    // stage name stays in place and is reported as a difference.
    if (!lastStage.empty() && config.m_strLastStage == lastStage) config.m_strLastStage = m_config.m_strLastStage;
    EXPECT_EQ(EditConfigDifference(m_config, config, nullptr), "") << kConfigFile << " at the end";
}

// Ends the Editor as a user would, by Escape and Yes to its question. True means that the process
// has ended; a wrong text in the question is reported, but the box is still answered.
bool cMenuWalk::ExitEditor()
{
    HWND hFrame = FindProcessWindow(m_editor.Pid(), "Tessaroy4", nullptr);
    if (!hFrame) {
        ADD_FAILURE() << "no main window to end the Editor with";
        return false;
    }
    PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0);
    MSGBOXSEEN box = m_editor.WaitForBox();
    EXPECT_EQ(box.text, "終了しますか？\n");
    if (!box.hWnd) return false;
    cEditorDriver::AnswerBox(box.hWnd, IDYES);
    // Remembers the box answered last, since the condition below is polled and would otherwise
    // report and answer the same box again while it closes.
    HWND hAnswered = nullptr;
    WaitFor("the Editor to end after Yes to its exit question", [&] {
        if (!m_editor.Running()) return true;
        HWND hBox = FindMessageBox(m_editor.Pid());
        if (hBox && hBox != hAnswered && IsWindowVisible(hBox)) {
            ADD_FAILURE() << "a further box at the exit: " << WindowText(hBox) << ": " << MessageBoxText(hBox);
            // A further question is answered with No so that the Editor can go on ending; the
            // failure has already been recorded.
            cEditorDriver::AnswerBox(hBox, IDNO);
            hAnswered = hBox;
        }
        return false;
    });
    return m_editor.WaitExit(1000) != -1;
}

// A tab that does not show is reported by number and label, and the remaining ones are still
// tried. The sheet is left on its first tab, a known starting point for the visits that follow.
void VisitEveryTab(cMenuWalk& walk, HWND hSheet)
{
    const int nCount = SheetTabCount(hSheet);
    EXPECT_GT(nCount, 0) << "no tabs in \"" << WindowText(hSheet) << "\"";
    for (int i = 0; i < nCount; i++)
        EXPECT_TRUE(SelectSheetTab(hSheet, i)) << "tab " << i << " \"" << walk.Editor().TabLabel(hSheet, i) << "\"";
    if (nCount > 0) SelectSheetTab(hSheet, 0);
}
