/*
 * Ties the controls of the tab to single members of the system record and draws a live font
 * sample. The base handles the bound controls; the sample has no field, so it is set up in the
 * constructor and attached through AttachPageCtrls. Redraw takes the face from the combo itself,
 * so the sample follows a selection before it is applied.
 */
#include "editor/settings/system_page1.h"

#include "editor/settings/system_page12_rules.h"
#include "model/system/system_tables.h"

namespace {

std::vector<SYSBINDING> Page1Rows()
{
    using S = cEdSystem;
    // The title's 30 counts characters, so 30 full-width ones fit where a limit of 30 Shift-JIS
    // bytes would stop at 15. The font combo stores its row number, so reordering FontFaceNames
    // would change the meaning of stored settings.
    return {
        SysCharText(IDC_SYS1_TITLE, &SysMember<&S::m_strTitle>, 30),
        SysCheck(IDC_SYS1_HIDE_PAUSED, &SysMember<&S::m_bHideObjectsPaused>),
        SysCheck(IDC_SYS1_SYMBOL_TEXT, &SysMember<&S::m_bSymbolText>),
        SysCombo(IDC_SYS1_FONT, &SysMember<&S::m_nFont>, FontFaceNames),
        SysCheck(IDC_SYS1_EVEN_SPACING, &SysMember<&S::m_bEvenSpacing>),
        SysCheck(IDC_SYS1_COMMAND_DEATH, &SysMember<&S::m_bCommandDeathEffect>),
        SysCheck(IDC_SYS1_1UP_ON_CLEAR, &SysMember<&S::m_b1UpOnClear>),
        SysValue(IDC_SYS1_1UP_SCORE, &SysMember<&S::m_n1UpScore>, 1, 999999, IDC_SYS1_1UP_SCORE_SPIN),
        SysCheck(IDC_SYS1_TEST_FLOW, &SysMember<&S::m_bTestFlowAlways>),
        SysCheck(IDC_SYS1_REPLAY_SAVE, &SysMember<&S::m_bReplaySave>),
        SysCheck(IDC_SYS1_OLD_AUTOSCROLL, &SysMember<&S::m_bOldAutoScroll>),
        SysCheck(IDC_SYS1_OLD_GIANT_FLY, &SysMember<&S::m_bOldGiantFlyStart>),
        SysCheck(IDC_SYS1_INVINCIBLE_EFFECT, &SysMember<&S::m_bInvincibleEffect>),
        SysCheck(IDC_SYS1_INVINCIBLE_ANIM, &SysMember<&S::m_bInvincibleColorAnim>),
    };
}

}  // namespace

cSystemPage1::cSystemPage1(cWnd* lpOwner, cWndList* lpWndList)
    : cSystemPage(248, Page1Rows(), lpOwner, lpWndList)
{
    m_Sample.m_Data.Set(IDC_SYS1_FONT_SAMPLE, SYS1_SAMPLE_WIDTH, SYS1_SAMPLE_HEIGHT);
}

void cSystemPage1::AttachPageCtrls() { AttachCtrl(this, m_Sample); }

SYSCTRLSTATES cSystemPage1::Rules(const SYSCTRLREAD& read) const { return SystemPage1Rules(read); }

void cSystemPage1::Redraw()
{
    cCtrlBitmap& pic = m_Sample.m_Ctrl;
    // Both device contexts are needed, one to draw in and one to copy to; until they exist the
    // call does nothing.
    if (!m_bInitialized || !pic.m_gsDraw.m_hDC || !pic.m_gsWindow.m_hDC) return;
    cGdiSurface& gs = pic.m_gsDraw;
    gs.Fill(RGB(0, 0, 0));
    // If the font cannot be made, the text is skipped and the black picture is still copied below.
    if (gs.CreateFont(FontFaceName(CtrlValue(IDC_SYS1_FONT)), 0, 16)) {
        gs.TextOut(0, 1, SYS1_SAMPLE_TEXT, RGB(255, 255, 255), TRANSPARENT);
        // The page redraws after every message: no font outlives its drawing.
        DeleteObject(gs.m_hFont);
        gs.m_hFont = nullptr;
    }
    BitBlt(pic.m_gsWindow.m_hDC, 0, 0, gs.m_nWidth, gs.m_nHeight, gs.m_hDC, 0, 0, SRCCOPY);
}
