// The dialog-test driver against the real Editor on a fixture project: the stage editor found by
// its caption, the stage settings sheet opened by a posted command, its tabs and page controls read
// across the process boundary, a name typed and dropped by Cancel with no file changed; and the
// driver's failure path: a caption that never comes gives the window list and the report log, and
// the Editor it started does not outlive it.
#include "editor/shell/stage_advanced_page.h"
#include "editor/shell/stage_basic_page.h"
#include "editor/shell/stage_editor_ids.h"
#include "model/record/version.h"
#include "tests/support/editor_driver.h"
#include "tests/support/fixture_project.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <windows.h>

namespace {

const char kStageName[] = "ドライバの確認";
const char kSheetCaption[] = "ステージの設定";

class EditorDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_project.Laid()) << TS_DEFAULT_PROJECT_DIR;
        m_stagePath = m_project.MakePlacedCharaStage(kStageName, &m_stage);
        ASSERT_FALSE(m_stagePath.empty());
        ASSERT_TRUE(m_project.HideToolWindows());
    }
    std::string StageEditorCaption() const { return "テッサロイ4  " + m_stagePath; }

    // A duplicate of the process handle that stays valid after the driver closed its own.
    HANDLE KeepHandle(const cEditorDriver& driver)
    {
        HANDLE h = nullptr;
        DuplicateHandle(GetCurrentProcess(), driver.Process(), GetCurrentProcess(), &h, SYNCHRONIZE, FALSE, 0);
        return h;
    }

    cFixtureProject m_project{WinePath(TS_DEFAULT_PROJECT_DIR)};
    std::string m_stagePath;
    cEdStage m_stage;
};

TEST_F(EditorDriver, TheFixtureStageIsWhatTheModelLoadsBack)
{
    cEdStage loaded;
    ASSERT_TRUE(m_project.LoadStage(m_stagePath, loaded));
    EXPECT_EQ(loaded.m_strName, kStageName);
    // The entries on the cells named, and nothing else placed.
    int nCharas = 0, nBlocks = 0;
    for (const cEdChara& c : loaded.m_vChara)
        if (c.m_nGraphic) nCharas++;
    for (const cEdBlock& b : loaded.m_vBlock)
        if (b.m_nGraphic) nBlocks++;
    EXPECT_EQ(nCharas, 2);
    EXPECT_EQ(nBlocks, loaded.m_nWidth);
    int32_t px = -1, py = -1;
    loaded.FindPlayer(px, py);
    EXPECT_EQ(px, 2);
    EXPECT_EQ(py, 10);
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(6, 10)].m_strName, "enemy");
    EXPECT_EQ(loaded.m_vChara[loaded.CellIndex(6, 10)].m_nControl, 1);
    EXPECT_NE(loaded.m_vBlock[loaded.CellIndex(0, 11)].m_nGraphic, 0);
    EXPECT_NE(loaded.m_vBlock[loaded.CellIndex(loaded.m_nWidth - 1, 11)].m_nGraphic, 0);
    cEditConfig config;
    ASSERT_TRUE(m_project.LoadConfig(config));
    EXPECT_EQ(config.m_strLastStage, m_stagePath);
    // The common palette's character 1 renamed through the model's Save.
    ASSERT_GE(g_EdCommonPalette.m_vChara.size(), 2u);
    g_EdCommonPalette.m_vChara[1].m_strName = "改名";
    ASSERT_TRUE(m_project.SaveCommonPalette());
    cEdPalette palette;
    ASSERT_TRUE(m_project.LoadCommonPalette(palette));
    EXPECT_EQ(palette.m_vChara[1].m_strName, "改名");
    ASSERT_TRUE(m_project.SaveVariableNames({"スコア", "残機"}));
    const std::vector<std::string> names = m_project.LoadVariableNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "スコア");
    EXPECT_EQ(names[1], "残機");
    EXPECT_EQ(names[2], "");
}

TEST_F(EditorDriver, StageSettingsReadAcrossTheProcessAndCancelChangesNoFile)
{
    // Two background layers of plain colour for the page's list.
    m_stage.m_vBack.resize(2);
    m_stage.m_vBack[0].m_bFillColor = 1;
    m_stage.m_vBack[0].m_nColor = 20;
    m_stage.m_vBack[1].m_bFillColor = 1;
    m_stage.m_vBack[1].m_nColor = 30;
    m_stage.m_vBack[1].m_bShowFirst = 1;
    ASSERT_EQ(m_project.SaveStage(m_stage, "fixture"), m_stagePath);

    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    HWND hStageEditor = editor.WaitForWindow(StageEditorCaption());
    ASSERT_NE(hStageEditor, nullptr);
    WaitInputIdle(editor.Process());
    const FILESNAPSHOT before = editor.Snapshot();
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(PostCommand(hStageEditor, IDM_STAGE_SETTINGS));
    HWND hSheet = editor.WaitForWindow(kSheetCaption);
    ASSERT_NE(hSheet, nullptr);

    // The tabs, their labels read through the Editor's memory.
    ASSERT_EQ(SheetTabCount(hSheet), 3);
    EXPECT_EQ(editor.TabLabel(hSheet, 0), "基本設定");
    ASSERT_TRUE(SelectSheetTab(hSheet, 1));
    EXPECT_EQ(editor.TabLabel(hSheet, 1), "高度な設定");
    EXPECT_EQ(editor.TabLabel(hSheet, 2), "高度な設定2");

    // Page 2's controls: the collision level combo holds rows and one is chosen; the frame rate
    // edit holds the stage's value.
    HWND hHitLevel = FindControl(hSheet, IDC_ADV_HIT_LEVEL);
    ASSERT_NE(hHitLevel, nullptr);
    EXPECT_TRUE(IsWindowVisible(hHitLevel));
    EXPECT_GT(ComboCount(hHitLevel), 1);
    const int nHitRow = ComboSelection(hHitLevel);
    ASSERT_GE(nHitRow, 0);
    EXPECT_NE(ComboRowText(hHitLevel, nHitRow), "<no row>");
    EXPECT_EQ(ControlText(FindControl(hSheet, IDC_ADV_FRAME_RATE)), std::to_string(m_stage.m_nFrameRate));
    EXPECT_EQ(ButtonCheck(FindControl(hSheet, IDC_ADV_USE_Z)), m_stage.m_bUseZ ? BST_CHECKED : BST_UNCHECKED);

    // Page 1 (already made when the sheet opened): the stage's name; then a new one typed and a row
    // of the list chosen as the user would.
    HWND hBasic = SheetPage(hSheet, 0);
    ASSERT_NE(hBasic, nullptr);
    HWND hName = GetDlgItem(hBasic, IDC_STAGE_NAME);
    EXPECT_EQ(ControlText(hName), kStageName);
    ASSERT_TRUE(SelectSheetTab(hSheet, 0));
    EXPECT_TRUE(IsWindowEnabled(hName));
    ASSERT_TRUE(SetControlText(hName, "別の名前"));
    EXPECT_EQ(ControlText(hName), "別の名前");
    HWND hScroll = FindControl(hSheet, IDC_STAGE_SCROLL_X);
    ASSERT_GT(ComboCount(hScroll), 1);
    const int nOther = ComboSelection(hScroll) == 0 ? 1 : 0;
    ASSERT_TRUE(SelectComboRow(hScroll, nOther));
    EXPECT_EQ(ComboSelection(hScroll), nOther);

    // The background list: a row per layer and the end row where new layers go; a row chosen alone.
    HWND hBacks = FindControl(hSheet, IDC_STAGE_BACK_LIST);
    ASSERT_EQ(ListCount(hBacks), 3);
    ASSERT_TRUE(SelectListRow(hBacks, 1));
    EXPECT_TRUE(ListRowSelected(hBacks, 1));
    EXPECT_FALSE(ListRowSelected(hBacks, 0));
    ASSERT_TRUE(SelectListRow(hBacks, 0));
    EXPECT_TRUE(ListRowSelected(hBacks, 0));
    EXPECT_FALSE(ListRowSelected(hBacks, 1));
    EXPECT_TRUE(IsWindowEnabled(FindControl(hSheet, IDC_STAGE_BACK_EDIT)));

    // Cancel: the sheet goes and nothing is written.
    ASSERT_TRUE(PostClick(FindControl(hSheet, IDCANCEL)));
    EXPECT_TRUE(WaitGone(hSheet));
    EXPECT_TRUE(editor.Running());
    EXPECT_EQ(SnapshotDifference(before, editor.Snapshot()), "");
}

// Message boxes answered by button id: Escape in the frame asks to end; No keeps the Editor, Yes
// ends it in order.
TEST_F(EditorDriver, TheExitQuestionAnsweredNoThenYes)
{
    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    ASSERT_NE(editor.WaitForWindow(StageEditorCaption()), nullptr);
    HWND hFrame = editor.FindWindowByCaption("テッサロイ4");
    ASSERT_NE(hFrame, nullptr);
    for (int nAnswer : {IDNO, IDYES}) {
        SCOPED_TRACE(nAnswer);
        ASSERT_TRUE(PostMessageA(hFrame, WM_KEYDOWN, VK_ESCAPE, 0));
        const MSGBOXSEEN box = editor.WaitForBox();
        ASSERT_NE(box.hWnd, nullptr) << editor.TimeoutReport("no box");
        EXPECT_EQ(box.text, "終了しますか？\n");
        EXPECT_EQ(box.caption, "終了確認");
        ASSERT_TRUE(cEditorDriver::AnswerBox(box.hWnd, nAnswer));
        if (nAnswer == IDNO) {
            // Still running, and no box left open.
            EXPECT_EQ(editor.WaitForBox(500).hWnd, nullptr);
            EXPECT_TRUE(editor.Running());
        }
    }
    EXPECT_EQ(editor.WaitExit(), 0);
}

TEST_F(EditorDriver, ACaptionThatNeverComesReportsTheWindowsAndEndsTheEditor)
{
    cEditorDriver editor(m_project.Path());
    ASSERT_TRUE(editor.Start());
    ASSERT_NE(editor.WaitForWindow(StageEditorCaption()), nullptr);
    HANDLE hKept = KeepHandle(editor);
    ASSERT_NE(hKept, nullptr);

    std::string report;
    EXPECT_EQ(editor.WaitForWindowOrReport("来ないウインドウ", 1500, &report), nullptr);
    EXPECT_NE(report.find("no window \"来ないウインドウ\""), std::string::npos) << report;
    EXPECT_NE(report.find("\"" + StageEditorCaption() + "\" [#32770] visible"), std::string::npos) << report;
    EXPECT_NE(report.find("[Tessaroy4]"), std::string::npos) << report;
    EXPECT_NE(report.find("Report_Editor.txt"), std::string::npos) << report;
    // Ended by its handle, at once.
    EXPECT_FALSE(editor.Running());
    const DWORD nEnded = WaitForSingleObject(hKept, ScaledMs(kTimeoutMs));
    if (nEnded == WAIT_TIMEOUT) ReportGaveUp("the ended Editor's process to go", kTimeoutMs, __FILE__, __LINE__);
    EXPECT_EQ(nEnded, WAIT_OBJECT_0) << "the Editor runs on after the failed wait";
    CloseHandle(hKept);
}

TEST_F(EditorDriver, TheFailingWaitCarriesTheReportAndNoEditorOutlivesTheDriver)
{
    HANDLE hKept = nullptr;
    {
        cEditorDriver editor(m_project.Path());
        ASSERT_TRUE(editor.Start());
        hKept = KeepHandle(editor);
        ASSERT_NE(editor.WaitForWindow(StageEditorCaption()), nullptr);
        EXPECT_NONFATAL_FAILURE(editor.WaitForWindow("来ないウインドウ", 500), "the Editor's windows:");
        EXPECT_FALSE(editor.Running());
        // Started again: the driver's end ends this one too.
        ASSERT_TRUE(editor.Start());
        CloseHandle(hKept);
        hKept = KeepHandle(editor);
        ASSERT_NE(editor.WaitForWindow(StageEditorCaption()), nullptr);
    }
    ASSERT_NE(hKept, nullptr);
    const DWORD nEnded = WaitForSingleObject(hKept, ScaledMs(kTimeoutMs));
    if (nEnded == WAIT_TIMEOUT) ReportGaveUp("the driver's Editor to end with it", kTimeoutMs, __FILE__, __LINE__);
    EXPECT_EQ(nEnded, WAIT_OBJECT_0) << "the Editor outlived its driver";
    CloseHandle(hKept);
}

TEST(EditorDriverFiles, SnapshotsTellAddedRemovedAndChangedFiles)
{
    cTempDir dir;
    CreateDirectoryA((dir / "data").c_str(), nullptr);
    CreateDirectoryA((dir / "data\\stg4").c_str(), nullptr);
    CreateDirectoryA((dir / "e_data").c_str(), nullptr);
    CreateDirectoryA((dir / "bmp").c_str(), nullptr);
    WriteFileBytes(dir / "data\\stg4\\a.stg4_420", "abc");
    WriteFileBytes(dir / "e_data\\EditConfig.dat", "x");
    WriteFileBytes(dir / "data\\gone.dat", "g");
    WriteFileBytes(dir / "bmp\\ignored.bmp", "b");
    const FILESNAPSHOT before = SnapshotProjectFiles(dir.Path());
    EXPECT_EQ(before.size(), 3u);
    EXPECT_EQ(before.at("data\\stg4\\a.stg4_420"), "abc");
    EXPECT_EQ(SnapshotDifference(before, SnapshotProjectFiles(dir.Path())), "");

    WriteFileBytes(dir / "data\\stg4\\a.stg4_420", "abd");
    DeleteFileA((dir / "data\\gone.dat").c_str());
    WriteFileBytes(dir / "e_data\\new.dat", "n");
    WriteFileBytes(dir / "bmp\\ignored.bmp", "changed outside data");
    EXPECT_EQ(SnapshotDifference(before, SnapshotProjectFiles(dir.Path())),
              "removed: data\\gone.dat\nchanged: data\\stg4\\a.stg4_420\nadded: e_data\\new.dat\n");
}

}  // namespace
