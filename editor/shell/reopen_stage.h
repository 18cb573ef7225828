// Start-up of the Editor on the stage that was open at its last exit.
#pragma once

// Reopens the remembered stage into g_EdStage:
// - an empty path: no stage is open (m_bStageOpen 0, empty m_strStagePath); the stage keeps what
//   it holds;
// - a damaged file is repaired from its copy in data\work\ first (RecoverStageFile); when that
//   fails the main window is closed (nothing happens while it does not exist yet) and false is
//   returned without the rest;
// - the file loads: the stage is open under that path; it does not: the built-in default stage
//   resized to 32 x 32 cells, not open, no path.
// In every case but the failed repair, s_nUndoLimit takes the stage's undo count and undo is
// re-armed for the stage's size. True when the stage was opened.
bool ReopenLastStage(const char* lpPath);
