// What the block page and item page 1 share: the inheritance (source, parent, the "継承→" rows),
// the name, the appearance conditions, the graphic (kind, number, frame, its chooser), the
// transparency and the mark (its chooser), the two chip previews drawn from the controls as they
// stand, the edit of the entry that Apply writes back by mode, and the stored choices that the
// mode's combos do not offer. Each page binds and handles its own controls on top.
#pragma once
#include "editor/controls/ctrl_groups.h"
#include "editor/controls/list_wiring_data.h"
#include "editor/entries/entry_page.h"
#include "editor/entries/look_rules.h"

#include <string>
#include <vector>

class cCondDlg;
class cViewCanvas;

// A stored choice that the mode's combo has no row for (a source the mode does not offer): the
// combo shows some row, and reading it would replace the value and the entry number behind it;
// they are kept unless the author picks a row.
struct UNOFFEREDCHOICE {
    bool bActive = false;  // the stored value had no row
    bool bPicked = false;  // the author chose a row since
    int8_t nValue = 0;
    int16_t nEntry = 0;

    void Remember(bool bOffered, int8_t nStored, int16_t nStoredEntry)
    {
        bActive = !bOffered;
        bPicked = false;
        nValue = nStored;
        nEntry = nStoredEntry;
    }
    // After the controls were read: the stored pair back unless the author chose.
    void Keep(int8_t& nRead, int16_t& nReadEntry) const
    {
        if (!bActive || bPicked) return;
        nRead = nValue;
        nReadEntry = nEntry;
    }
};

template <class T>
class cLookPage : public cEntryPage<T> {
public:
    cEntryEdit<T> m_Edit;
    std::vector<std::string> m_vParentNames;
    cVector<cCtrlCombo8Group> m_vCombo8;
    cVector<cCtrlCombo16Group> m_vCombo16;
    cVector<cCtrlCheckU8Group> m_vInherit;
    cVector<cCtrlCheck8Group> m_vCheck;
    cVector<cCtrlEditTextGroup> m_vText;
    cVector<cCtrlEditVal8Group> m_vVal8;
    cVector<cCtrlEditVal16Group> m_vVal16;
    cVector<cCtrlEditVal32Group> m_vVal32;
    cVector<cCtrlButtonGroup> m_vButton;
    cVector<cCtrlListGroup<cEdCondition>> m_vList;  // 1044
    cCtrlBitmapGroup m_Preview;                     // 1060
    cCtrlBitmapGroup m_Preview2;                    // 1070
    cCondDlg* m_lpCondDlg = nullptr;
    UNOFFEREDCHOICE m_Source;                       // 1268 with 1269

    // Opens the edit of the entry the edit state names and starts from it.
    cLookPage(uint16_t nDlgId, cWndList* lpWndList);
    ~cLookPage() override;

    void SetEntry(const T* lpEntry) override;
    void OnStepped() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT OnMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) override;
    void Redraw() override;

    // The controls read into the working entry, the unoffered choices kept.
    void ReadEntry();
    // The controls read, the inheritance applied to the working entry, the controls written.
    void ApplyInherit();
    // Every row of the page from its check boxes as they stand, and the page's own rules.
    void EvaluateRows();
    // Every non-button handler: source enabling, graphic kind, mark, the page's own.
    void RunHandlers();

protected:
    // The page's rows.
    virtual const INHERITROW* Rows() const = 0;
    virtual int32_t RowCount() const = 0;
    // The page's own controls bound over the working entry (descriptors only).
    virtual void BindOwn() = 0;
    // The page's own non-button handlers; its own commands (true when handled).
    virtual void RunOwnHandlers() {}
    virtual bool OnOwnCommand(uint16_t nId, uint16_t nCode) { return false; }
    // The page's own kept choices after a read.
    virtual void KeepOwnChoices() {}
    // The graphic kind's ranges apply (the item page leaves them while the graphic is inherited).
    virtual bool GraphicRangesApply() const { return true; }
    // The chip of an entry like the working one showing the controls' graphic and mark.
    virtual void DrawPreviewChip(cViewCanvas& canvas) = 0;
    // The remembered page of the window and the stage editor's callback at closing.
    virtual void RememberPage() = 0;
    virtual void OnWindowClosed() = 0;

    // The graphic kind, number and frame and the mark as the controls now show them, into the entry.
    void ShownLook(T& entry);
    int32_t ComboValue(uint16_t nId);
    int32_t ValueOf(uint16_t nId);
    void ApplyStates(const CTRLSTATES& vStates);
    cCtrlList<cEdCondition>& Conds() { return m_vList[0].m_Ctrl; }

private:
    void Bind();
    void OnSourceChanged();
    void OnGraphicKindChanged();
    void OnMarkChanged();
    void ChooseGraphic(bool bMark);
};

extern template class cLookPage<cEdBlock>;
extern template class cLookPage<cEdItem>;
