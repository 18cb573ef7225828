// Tab "1" of the system settings sheet (dialog 248): the game title, the general switches, the
// score per extra life and the font of the game's texts with its sample.
#pragma once
#include "editor/settings/system_page.h"

class cSystemPage1 : public cSystemPage {
public:
    cSystemPage1(cWnd* lpOwner, cWndList* lpWndList);

    // The font sample: the picture filled black, the sample text in white in the face of the
    // combo's current row (height 16, Shift-JIS), the font released after drawing.
    void Redraw() override;
    // The drawn sample (430 x 19).
    const cGdiSurface& SampleSurface() const { return m_Sample.m_Ctrl.m_gsDraw; }

protected:
    SYSCTRLSTATES Rules(const SYSCTRLREAD& read) const override;
    bool LeadsSheet() const override { return true; }
    void AttachPageCtrls() override;

private:
    cCtrlBitmapGroup m_Sample;
};
