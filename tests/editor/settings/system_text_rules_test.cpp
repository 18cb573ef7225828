// Tabs "4", "5" and "6" of the system settings without a window: tab 4's enable rule over the
// states of its check boxes, the rows' ids, how a System.ini key row binds its default, and the
// built-in texts against the limits of their edits.
#include "editor/settings/system_text_rules.h"

#include "base/text_limit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Tab 4's rule with every check box set except those named; the result by id.
std::map<uint16_t, bool> Page4With(const std::set<uint16_t>& cleared)
{
    std::map<uint16_t, bool> states;
    for (const SYSCTRLSTATE& s : SystemPage4Rules([&](uint16_t nId) { return cleared.count(nId) ? 0 : 1; })) {
        EXPECT_EQ(states.count(s.nId), 0u) << "control " << s.nId << " switched twice";
        EXPECT_FALSE(s.bClear) << "control " << s.nId << " cleared";
        states[s.nId] = s.bEnable;
    }
    return states;
}

// The controls of the result that are disabled.
std::set<uint16_t> Disabled(const std::map<uint16_t, bool>& states)
{
    std::set<uint16_t> v;
    for (const auto& [nId, bEnable] : states)
        if (!bEnable) v.insert(nId);
    return v;
}

TEST(SystemPage4Rules, StatusItemsFollowShowAndSymbol)
{
    struct CASE {
        const char* lpWhat;
        std::set<uint16_t> cleared;
        std::set<uint16_t> disabled;  // besides the captions of the items whose symbol is set
    };
    // Every symbol set: the captions 1002 to 1006 are disabled as long as their item is shown.
    const std::set<uint16_t> kCaptions = {1002, 1003, 1004, 1005, 1006};
    const CASE kCases[] = {
        {"all set", {}, kCaptions},
        // The score item hidden: its symbol, caption, digits and spin.
        {"score hidden", {1361}, {1002, 1362, 1003, 1363, 1323, 1004, 1005, 1006}},
        // Shown again with its symbol cleared: the caption comes back.
        {"score symbol clear", {1362}, {1002, 1004, 1005, 1006}},
        // HP hidden: symbol and caption only; its "数値を表示" 1369 is never switched.
        {"HP hidden", {1364}, {1002, 1003, 1365, 1004, 1005, 1006}},
        // The lives item hidden, with digits 1372 and spin 1326.
        {"lives hidden", {1370}, {1002, 1003, 1004, 1005, 1371, 1006, 1372, 1326}},
        // Hidden with the symbol clear: still all three disabled.
        {"world score hidden, no symbol", {1358, 1359}, {1359, 1002, 1360, 1373, 1003, 1004, 1005, 1006}},
    };
    for (const CASE& c : kCases) {
        SCOPED_TRACE(c.lpWhat);
        const auto states = Page4With(c.cleared);
        EXPECT_EQ(Disabled(states), c.disabled);
        EXPECT_EQ(states.count(1369), 0u);
        EXPECT_EQ(states.count(1391), 0u);
    }
}

TEST(SystemPage4Rules, EachMenuTextFollowsItsOwnCheck)
{
    // Every check cleared alone disables exactly its own edit (the status items all set).
    const std::set<uint16_t> kCaptions = {1002, 1003, 1004, 1005, 1006};
    const std::pair<uint16_t, uint16_t> kPairs[] = {
        {1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010}, {1378, 1011}, {1379, 1012},
        {1383, 1016}, {1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}, {1384, 1017},
        {1385, 1018}, {1386, 1019}, {1387, 1020}, {1388, 1021}, {1389, 1022}};
    for (const auto& [nCheck, nEdit] : kPairs) {
        SCOPED_TRACE(nCheck);
        std::set<uint16_t> want = kCaptions;
        want.insert(nEdit);
        EXPECT_EQ(Disabled(Page4With({nCheck})), want);
    }
    int32_t nRows = 0;
    for (const SYSMENU& menu : SystemMenus) nRows += menu.nRows;
    EXPECT_EQ(nRows, static_cast<int32_t>(std::size(kPairs)));
}

// Ids of one page are distinct (two rows on one id would bind one control twice).
TEST(SystemTextRows, IdsOfEachPageAreDistinct)
{
    std::set<uint16_t> page4 = {IDC_SYSTEM_TITLE_PICTURE};
    size_t nPage4 = 1;
    for (const SYSSTATUSROW& r : SystemStatusRows)
        for (uint16_t nId : {r.nShowId, r.nSymbolId, r.nCaptionId, r.nDigitsId, r.nDigitsSpinId, r.nNumberId})
            if (nId) page4.insert(nId), nPage4++;
    for (const SYSMENU& menu : SystemMenus)
        for (int32_t i = 0; i < menu.nRows; i++) {
            page4.insert(menu.lpRows[i].nCheckId);
            page4.insert(menu.lpRows[i].nEditId);
            nPage4 += 2;
        }
    EXPECT_EQ(page4.size(), nPage4);

    std::set<uint16_t> page5;
    for (const SYSTERMROW& r : SystemTermRows) page5.insert(r.nEditId);
    EXPECT_EQ(page5.size(), static_cast<size_t>(SYSTEM_TERM_COUNT));

    std::set<uint16_t> page6;
    size_t nPage6 = 0;
    for (const SYSINIROW& r : SystemIniRows)
        for (uint16_t nId : {r.nKeyId, r.nDefaultId, r.nSpinId})
            if (nId) page6.insert(nId), nPage6++;
    EXPECT_EQ(page6.size(), nPage6);
}

TEST(SystemIniRows, DefaultsBindByTheKeysKind)
{
    cEdSystem sys;
    sys.SetDefaultSystem();
    for (int32_t nRow = 0; nRow < SYSTEM_INI_KEY_COUNT; nRow++) {
        SCOPED_TRACE(nRow);
        const bool bSpin = SystemIniRows[nRow].nSpinId != 0;
        // The kinds decide, whatever the template holds.
        EXPECT_EQ(SystemIniBinding(nRow, cEdSystemText2::KIND_INT), SYSINI_BIND_VALUE);
        EXPECT_EQ(SystemIniBinding(nRow, cEdSystemText2::KIND_TEXT), SYSINI_BIND_TEXT);
        // The built-in keys are of the kinds the template was made for: a spin for a number.
        EXPECT_EQ(SystemIniBinding(nRow, sys.m_IniKeyList[nRow].m_nKind), bSpin ? SYSINI_BIND_VALUE : SYSINI_BIND_TEXT);
        // A kind the record does not know binds as the template was made.
        for (int32_t nKind : {-1, 2, 77})
            EXPECT_EQ(SystemIniBinding(nRow, nKind), bSpin ? SYSINI_BIND_VALUE : SYSINI_BIND_TEXT) << nKind;
    }
    EXPECT_EQ(SystemIniBinding(-1, 5), SYSINI_BIND_VALUE);
    EXPECT_EQ(SystemIniBinding(SYSTEM_INI_KEY_COUNT, 5), SYSINI_BIND_VALUE);
}

// The built-in texts fit the edits they are shown in, counted as the text edits count names (a
// double-byte character one), so an Apply without an edit keeps every one whole.
TEST(SystemTextRows, BuiltInTextsFitTheirEdits)
{
    cEdSystem sys;
    sys.SetDefaultSystem();
    for (int32_t i = 0; i < SYSTEM_TERM_COUNT; i++)
        EXPECT_LE(CountChars(sys.m_TermList[i].c_str()), SystemTermRows[i].nLimit) << "term " << i;
    for (const SYSMENU& menu : SystemMenus) {
        const cVector<cEdSystemText>& v = sys.*menu.lpList;
        ASSERT_EQ(v.Count(), menu.nRows);
        for (int32_t i = 0; i < menu.nRows; i++)
            EXPECT_LE(CountChars(v[i].m_strText.c_str()), static_cast<int32_t>(SYSTEM_MENU_TEXT_LIMIT))
                << menu.lpRows[i].nEditId;
    }
    for (int32_t i = 0; i < SYSTEM_STATUS_COUNT; i++)
        EXPECT_LE(CountChars(sys.m_StatusList[i].m_strLabel.c_str()), static_cast<int32_t>(SYSTEM_STATUS_CAPTION_LIMIT));
    for (const cEdSystemText2& key : sys.m_IniKeyList)
        EXPECT_LE(static_cast<int32_t>(key.m_strKey.size()), static_cast<int32_t>(SYSTEM_INI_KEY_LIMIT));
    // The terms' labels are the built-in texts with " →" (entry 27 has a full-width "Ｆ" on its
    // label only; entry 16 is the text itself).
    for (int32_t i = 0; i < SYSTEM_TERM_COUNT; i++) {
        std::string strLabel = SystemTermRows[i].lpLabel;
        const std::string kArrow = " →";
        if (strLabel.size() > kArrow.size() && strLabel.compare(strLabel.size() - kArrow.size(), kArrow.size(), kArrow) == 0)
            strLabel.resize(strLabel.size() - kArrow.size());
        if (i == 27) {
            EXPECT_EQ(sys.m_TermList[i], "F3キーでランキングへ登録");
            continue;
        }
        EXPECT_EQ(sys.m_TermList[i], strLabel) << "term " << i;
    }
}

}  // namespace
