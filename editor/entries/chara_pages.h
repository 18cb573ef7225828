// Pages 2 and 3 of the character data window: how the character looks and what states it has
// (page 2, dialog 200), what it can do and yields (page 3, dialog 143). Both edit their own rows of
// "継承→" boxes over the working entry, with live inheritance when a box is checked, and enable
// what only a computer-controlled character uses from the control that page 1 sets.
#pragma once
#include "editor/controls/ctrl_groups.h"
#include "editor/entries/chara_page.h"
#include "editor/entries/chara_state_rules.h"

#include <string>
#include <vector>

class cViewCanvas;

// What the two pages share: their bound controls, binding, the sheet protocol, the inherit boxes
// and the evaluation of every rule after the entry or a control changed.
class cCharaStatePage : public cCharaPage {
public:
    cVector<cCtrlCombo8Group> m_vCombo8;
    cVector<cCtrlCombo16Group> m_vCombo16;
    cVector<cCtrlCheckU8Group> m_vInherit;
    cVector<cCtrlCheck8Group> m_vCheck;
    cVector<cCtrlEditVal8Group> m_vVal8;
    cVector<cCtrlEditVal16Group> m_vVal16;
    cVector<cCtrlEditVal32Group> m_vVal32;
    cVector<cCtrlButtonGroup> m_vButton;

    cCharaStatePage(uint16_t nDlgId, cWndList* lpWndList, int32_t nPageIndex);

    void SetEntry(const cEdChara* lpEntry) override;
    void OnStepped() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;

    // The controls read, the inheritance applied to the working entry, the controls written.
    void ApplyInherit();
    // The check boxes, the rows, the control rule and the handlers from the controls as they stand.
    void Evaluate();

protected:
    virtual const INHERITROW* Rows() const = 0;
    virtual int32_t RowCount() const = 0;
    // The page's controls bound over the working entry (descriptors only).
    virtual void BindOwn() = 0;
    // The page's states for the controls as they stand, applied in order.
    virtual void EvaluateOwn(CTRLSTATES& vStates) = 0;
    // The page's own commands; true when handled.
    virtual bool OnOwnCommand(uint16_t nId, uint16_t nCode) { return false; }

    // The boxes' flags as checked now, by flag number.
    cInheritFlags CheckedFlags() const;
    bool IsEnabled(uint16_t nId) const;
    int32_t ComboValue(uint16_t nId);
    int32_t ValueOf(uint16_t nId);
    void ApplyStates(const CTRLSTATES& vStates);

private:
    void Bind();
};

class cCharaDataPage2 : public cCharaStatePage {
public:
    std::vector<std::string> m_vAnimeSetNames;
    std::vector<std::string> m_vCharaEffectNames;
    cCtrlBitmapGroup m_Preview;   // 1060
    cCtrlBitmapGroup m_Preview2;  // 1070

    explicit cCharaDataPage2(cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // The working entry with the graphic, animation set, states and mark that the controls show.
    cEdChara ShownEntry();

protected:
    const INHERITROW* Rows() const override { return CharaPage2Rows; }
    int32_t RowCount() const override { return CHARA_PAGE2_ROWS; }
    void BindOwn() override;
    void EvaluateOwn(CTRLSTATES& vStates) override;
    bool OnOwnCommand(uint16_t nId, uint16_t nCode) override;

private:
    // The graphic kind's ranges on the number and the offset (while the graphic is not inherited).
    void ApplyGraphicRanges();
    void ChooseGraphic(bool bMark);
};

class cCharaDataPage3 : public cCharaStatePage {
public:
    std::vector<std::string> m_vEffectNames;
    cCtrlBitmapGroup m_Preview;  // 1060

    explicit cCharaDataPage3(cWndList* lpWndList);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

protected:
    const INHERITROW* Rows() const override { return CharaPage3Rows; }
    int32_t RowCount() const override { return CHARA_PAGE3_ROWS; }
    void BindOwn() override;
    void EvaluateOwn(CTRLSTATES& vStates) override;
    bool OnOwnCommand(uint16_t nId, uint16_t nCode) override;
};
