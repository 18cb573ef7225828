// The preview of the sound effect chosen in a combo box of a dialog: the combo's value is a
// position in the sound effect database, record 0 standing for "none".
#pragma once
#include "base/ctrl_group.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Plays the file of sound record nValue on slot 0 of the Editor's preview device. Record 0 and
// values outside the database play nothing and show nothing (0). A file that cannot be played
// (also a path too long for the device's buffer) shows "読み込み失敗！" (0); 1 when it plays.
int PlaySoundEntry(HWND hWnd, int32_t nValue);
// The sound file at the path (relative to the project) on the preview device: 1 when it plays;
// a file that cannot be played shows "読み込み失敗！" (0).
int PlaySoundFile(HWND hWnd, const std::string& strPath);

// The value of the combo box with the id (FindCtrl, GetCurData) through PlaySoundEntry; 0 when
// the id is missing.
template <class V>
int PlaySoundPreview(HWND hWnd, V& vCombo, uint16_t nId)
{
    auto* lpGroup = FindCtrl(vCombo, nId);
    if (!lpGroup) return 0;
    return PlaySoundEntry(hWnd, static_cast<int32_t>(lpGroup->m_Ctrl.GetCurData()));
}
