// The slider bound to a 32-bit record field: a trackbar whose position a partner value edit beside
// it shows. Moving the thumb updates the number at once; the field is written (with the trackbar's
// position) only when the dialog reads its controls. The partner is bound by the slider, not
// entered among the dialog's bound controls, so what is typed into it reaches neither the thumb
// nor the field.
#pragma once
#include "base/ui/ctrl.h"
#include "editor/controls/ctrl_edit_val.h"

#include <windows.h>

#include <cstdint>

// The descriptor of a slider.
struct SLIDERDATA {
    uint16_t nId;      // the trackbar
    int32_t* lpVar;    // the bound variable
    int32_t nMin;
    int32_t nMax;
    int32_t nPage;     // step of a click beside the thumb and of Page Up / Page Down
    int32_t nLine;     // step of the arrow keys
    uint16_t nEditId;  // the partner edit; 0 = none

    void Set(uint16_t nCtrlId, int32_t* lpVariable, int32_t nMinimum, int32_t nMaximum, int32_t nPageSize,
             int32_t nLineSize, uint16_t nEditCtrlId)
    {
        nId = nCtrlId;
        lpVar = lpVariable;
        nMin = nMinimum;
        nMax = nMaximum;
        nPage = nPageSize;
        nLine = nLineSize;
        nEditId = nEditCtrlId;
    }
};

class cCtrlSlider : public cCtrl {
public:
    int32_t* m_lpVar = nullptr;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_nPage = 0;
    int32_t m_nLine = 0;
    cCtrlEditVal<int32_t> m_Edit;  // the partner; its window is null without one

    cCtrlSlider() { m_nType = CTRL_SLIDER; }

    // Binds the trackbar (its range cut to 16 bits each end) and the partner, and shows the bound
    // value on both.
    void Attach(cDlg* lpOwner, const SLIDERDATA& data);
    void Update() override;
    // The trackbar's position into the bound variable.
    void Read() override;
    void Enable(int32_t bEnable) override;
    // A scroll of the own trackbar shows the new position in the partner; 0 always, so the scroll
    // also reaches the other bound controls.
    LRESULT OnScroll(WPARAM wParam, LPARAM lParam) override;
    // Moves the thumb and shows the value in the partner.
    void SetPos(int32_t nPos);
    int32_t GetPos() const;
};
