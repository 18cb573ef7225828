// Tab "3" of the system settings sheet (dialog 249): the statuses the stock carries, the files of
// the seventeen system sound effects with "参照" and "再生", the music of the title, story,
// challenge and option screens with "再生" and their loop flags, and the bitmap colour format with
// the transparent colour of 24-bit bitmaps (enabled only for that format).
#pragma once
#include "editor/settings/system_page.h"

#include <string>
#include <vector>

class cSystemPage3 : public cSystemPage {
public:
    cSystemPage3(cWnd* lpOwner, cWndList* lpWndList);

protected:
    SYSCTRLSTATES Rules(const SYSCTRLREAD& read) const override;
    void OnPageCommand(uint16_t nId, uint16_t nCode) override;

private:
    // The music combos' rows, made from the music database when the page is built.
    std::vector<std::string> m_vMusicRows;

    // "参照" of sound row k: the chosen file into the row's edit (the record changes on apply).
    void BrowseSoundRow(int32_t k);
    // "再生" of sound row k: the edit's current text from the start; an empty row plays nothing.
    void PlaySoundRow(int32_t k);
    // "再生" of music row k: the combo's current entry through the music preview.
    void PlayMusicRow(int32_t k);
};

// The binding rows of tab 3, the music combos showing vMusicRows.
std::vector<SYSBINDING> SystemPage3Rows(const std::vector<std::string>* lpMusicRows);
