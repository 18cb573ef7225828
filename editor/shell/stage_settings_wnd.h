// The property sheet "ステージの設定" over the open stage: the basic page (144) and the two
// advanced pages (241, 242). The stage editor opens it modeless with every other window hidden
// and disabled; the window list deletes it when it is closed. Its apply writes every page into
// the stage; when it closes the stage editor checks the stage and arms undo again.
#pragma once
#include "base/ui/prop_sheet.h"

class cStageBasicPage;
class cStageAdvancedPage;
class cStageAdvanced2Page;
class cWnd;
class cWndList;

class cStageSettingsWnd : public cPropSheet {
public:
    cStageBasicPage* m_lpBasic = nullptr;
    cStageAdvancedPage* m_lpAdvanced = nullptr;
    cStageAdvanced2Page* m_lpAdvanced2 = nullptr;

    // Registers the sheet in the window list with *lplpOwner as the pointer that the list clears
    // when it deletes the closed sheet.
    cStageSettingsWnd(int32_t nMode, cWnd* lpOwner, cWndList* lpWndList, cStageSettingsWnd** lplpOwner);
    ~cStageSettingsWnd() override;

    // Makes the three pages, creates the sheet and sets its caption; false (after the memory
    // report) when a page cannot be made.
    bool CreatePages();
    // The basic page's size change and controls, then the controls of the advanced pages that
    // were shown.
    void Apply();
};

// The sheet of the stage editor, or null.
cStageSettingsWnd* CurrentStageSettings();
// Command 40013: every registered window hidden and disabled, the previous sheet deleted, a new
// one made with its pages.
void OpenStageSettings(cWnd* lpStageEditor, cWndList* lpWndList);
// The basic page's window is gone (OK or Cancel): the stage editor takes over again.
void OnStageSettingsClosed();
