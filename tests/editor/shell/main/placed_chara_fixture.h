// The real Editor on a fixture project whose stage "fixture" holds the player at (2, 10) and a
// computer character at (6, 10) on a floor: the Editor started on it, the stage editor found, and
// the placed character's data window opened by a real right double click on its cell.
#pragma once
#include "model/database/database.h"
#include "model/stage/stage.h"
#include "tests/support/editor_driver.h"
#include "tests/support/fixture_project.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>

class cPlacedCharaFixture : public ::testing::Test {
protected:
    static constexpr const char* kCharaCaption = "キャラデータ";

    // The stage written and remembered; a test may change m_stage and save it again before
    // starting the Editor.
    void LayStage(const char* lpStageName)
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        m_stagePath = m_project.MakePlacedCharaStage(lpStageName, &m_stage);
        ASSERT_FALSE(m_stagePath.empty());
        ASSERT_TRUE(m_project.HideToolWindows());
    }

    // Three special bitmaps (entry 0 and two more, over a bitmap of the project) into the
    // database that the next SaveDatabase writes.
    static void SetThreeSpecialBitmaps()
    {
        g_EdDatabase.m_vBmp_CharaExc.assign(3, cEdBmp_CharaExc());
        for (int i = 1; i < 3; i++) {
            g_EdDatabase.m_vBmp_CharaExc[i].m_strName = "exc" + std::to_string(i);
            g_EdDatabase.m_vBmp_CharaExc[i].m_strPath = "bmp\\Character1.bmp";
        }
    }

    std::string StageEditorCaption() const { return "テッサロイ4  " + m_stagePath; }

    // The Editor started on the fixture, its stage editor found; null on failure.
    HWND StartEditor(cEditorDriver& editor, const char* lpFile = __builtin_FILE(), int nLine = __builtin_LINE())
    {
        if (!editor.Start()) return nullptr;
        HWND hStageEditor = editor.WaitForWindow(StageEditorCaption(), kTimeoutMs, lpFile, nLine);
        if (hStageEditor) WaitInputIdle(editor.Process(), kTimeoutMs, lpFile, nLine);
        return hStageEditor;
    }

    // The screen point at the middle of a stage cell in the view, which opens with the player ten
    // cells from its left edge and seven from its top, inside the stage.
    POINT CellPoint(HWND hStageEditor, int x, int y) const
    {
        RECT view = {};
        GetWindowRect(GetDlgItem(hStageEditor, 1006), &view);
        const int nScrollX = std::max(0, std::min(2 - 10, m_stage.m_nWidth - 20));
        const int nScrollY = std::max(0, std::min(10 - 7, m_stage.m_nHeight - 15));
        return POINT{view.left + 32 * (x - nScrollX) + 16, view.top + 32 * (y - nScrollY) + 16};
    }

    // The character window of the placed computer character at (6, 10).
    HWND OpenPlaced(cEditorDriver& editor, HWND hStageEditor)
    {
        EXPECT_TRUE(BringToFront(hStageEditor)) << "the stage editor did not come to the front";
        const POINT pt = CellPoint(hStageEditor, 6, 10);
        MouseClickAt(pt.x, pt.y, true, true);
        return editor.WaitForWindow(kCharaCaption);
    }

    // The placed computer character as the stage file holds it now.
    bool SavedPlaced(cEdChara& chara)
    {
        cEdStage saved;
        if (!m_project.LoadStage(m_stagePath, saved)) return false;
        chara = saved.m_vChara[saved.CellIndex(6, 10)];
        return true;
    }

    cFixtureProject m_project{WinePath(TS_DEFAULT_PROJECT_DIR)};
    std::string m_stagePath;
    cEdStage m_stage;
};
