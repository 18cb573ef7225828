/*
 * Checks what ReopenLastStage does with a remembered stage path: a file that loads, one that is
 * gone or holds no stage, an empty path, and a cut-off file with and without a copy in data\work.
 * Each test writes its stage files into the fixture's temporary folder, makes the call, then
 * compares the return value with what is left in g_EdStage, g_StageEditState, s_nUndoLimit and the
 * recorded boxes. A false return has several outcomes, so the tests tell them apart by that state.
 */
#include "base/platform.h"
#include "editor/shell/reopen_stage.h"
#include "editor/shell/stage_undo.h"
#include "model/editor/stage_edit_state.h"
#include "model/stage/stage.h"
#include "tests/editor/shell/core/project_fixture.h"

namespace fs = std::filesystem;

namespace {

// The same file as STAGE_FILE. The spelling with the leading dot must come back unchanged in
// m_strStagePath.
const char* const STAGE_PATH = ".\\data\\stg4\\Mine.stg4_420";
const char* const STAGE_FILE = "data\\stg4\\Mine.stg4_420";
const char* const STAGE_BACKUP = "data\\work\\Mine.stg4_420";

class ReopenStageTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        // The base goes first, since it makes the temporary folder current and the relative
        // folders below must land there.
        cProjectFolderTest::SetUp();
        fs::create_directories("data/stg4");
        fs::create_directories("data/work");
    }
    // A stage of 40 x 20 cells with its own undo count, saved to the path; its bytes.
    std::string SaveStage(const char* lpPath)
    {
        // A local stage, so that writing the file leaves g_EdStage untouched and a later match can
        // only come from the load.
        cEdStage stage;
        stage.SetDefault();
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(stage.SetSize(40, 20, 0, 0), 1);
        stage.m_nUndoCount = 3;
        stage.m_strName = "mine";
        EXPECT_EQ(stage.Save(lpPath), 1);
        return ReadFileBytes(lpPath);
    }
    // The open-stage state before the call, to see that the call set it.
    static void MarkStateOpen()
    {
        g_StageEditState.m_bStageOpen = 1;
        g_StageEditState.m_strStagePath = "before";
    }
};

TEST_F(ReopenStageTest, ARememberedStageOpensWithItsPathAndItsUndoCount)
{
    SaveStage(STAGE_FILE);
    EXPECT_TRUE(ReopenLastStage(STAGE_PATH));
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 1);
    EXPECT_EQ(g_StageEditState.m_strStagePath, STAGE_PATH);
    EXPECT_EQ(g_EdStage.m_strName, "mine");
    EXPECT_EQ(g_EdStage.m_nWidth, 40);
    EXPECT_EQ(s_nUndoLimit, 3);
    ASSERT_EQ(g_StageEditState.m_vUndoChara.size(), 3u);
    EXPECT_EQ(g_StageEditState.m_vRedoItem.size(), 3u);
    // Armed for the stage opened: an edit's step is kept.
    PushUndo(g_StageEditState, UNDO_ALL, g_EdStage);
    EXPECT_EQ(g_StageEditState.m_nUndoSteps, 1);
    // The kept step has 64 x 20 = 1280 entries although the stage is 40 cells wide: its rows are
    // longer than the width.
    EXPECT_EQ(g_StageEditState.m_vUndoChara[0].size(), 64u * 20u);
    EXPECT_TRUE(m_hooks.boxes.empty());
}

TEST_F(ReopenStageTest, AStageThatNoLongerLoadsLeavesAnEmptyStageThatIsNotOpen)
{
    // A missing file (nothing said: the stage was deleted since), and files that are there but
    // hold no stage, whose marker is in place (so no repair): each says so in one box.
    const std::string whole = SaveStage("data\\stg4\\Whole.stg4_420");
    std::string huge = whole, flipped = whole, newer = whole;
    // 421 is 0x1A5 and 420 is 0x1A4, so changing the lowest byte, stored first, is enough.
    newer[0] = static_cast<char>(0xA5);  // data version 421: a newer program's stage
    // Bytes 4 to 7 become FF FF FF 7F, which is 2147483647 as a little-endian 32-bit number.
    for (size_t i = 4; i < 8; i++) huge[i] = static_cast<char>(i == 7 ? 0x7F : 0xFF);
    for (size_t i = 8; i < 16; i++) flipped[i] = static_cast<char>(~flipped[i]);
    // The length is given because the text holds zero bytes: 4 bytes and the 7 of "garbage" make
    // 11, where a plain literal would end after the first.
    WriteFileBytes("data\\stg4\\Old.stg4_420", std::string("\x10\0\0\0garbage", 11));
    WriteFileBytes("data\\stg4\\Huge.stg4_420", huge);
    WriteFileBytes("data\\stg4\\Flipped.stg4_420", flipped);
    WriteFileBytes("data\\stg4\\Newer.stg4_420", newer);
    const std::pair<const char*, bool> cases[] = {
        {".\\data\\stg4\\Gone.stg4_420", false},
        {".\\data\\stg4\\Old.stg4_420", true},
        {".\\data\\stg4\\Huge.stg4_420", true},
        {".\\data\\stg4\\Flipped.stg4_420", true},
        {".\\data\\stg4\\Newer.stg4_420", true},
    };
    for (const auto& [lpPath, bTold] : cases) {
        SCOPED_TRACE(lpPath);
        // Set again for each case, so that what the case before left behind cannot satisfy the
        // checks.
        g_EdStage.m_strName = "previous";
        MarkStateOpen();
        m_hooks.boxes.clear();
        EXPECT_FALSE(ReopenLastStage(lpPath));
        ASSERT_EQ(m_hooks.boxes.size(), bTold ? 1u : 0u);
        if (bTold) {
            // rfind from position 0 finds only a match at the very start, so this checks how the
            // text begins and leaves the lines after it open.
            EXPECT_EQ(m_hooks.boxes[0].text.rfind("ステージファイル " + std::string(lpPath) + " の読み込みに失敗しました！\n", 0), 0u)
                << m_hooks.boxes[0].text;
        }
        if (std::string(lpPath).find("Newer") != std::string::npos) {
            EXPECT_EQ(ReadFileBytes("data\\stg4\\Newer.stg4_420"), newer) << "left as it is";
        }
        EXPECT_EQ(g_StageEditState.m_bStageOpen, 0);
        EXPECT_EQ(g_StageEditState.m_strStagePath, "");
        EXPECT_EQ(g_EdStage.m_strName, "");
        EXPECT_EQ(g_EdStage.m_nWidth, 32);
        EXPECT_EQ(g_EdStage.m_nHeight, 32);
        // The built-in stage's undo count, armed for 32 x 32.
        EXPECT_EQ(s_nUndoLimit, g_EdStage.m_nUndoCount);
        ASSERT_EQ(g_StageEditState.m_vUndoBlock.size(), static_cast<size_t>(g_EdStage.m_nUndoCount));
        EXPECT_EQ(g_StageEditState.m_nUndoSteps, 0);
    }
}

// Unlike a failed load, an empty path leaves g_EdStage alone. The open state is still cleared, and
// undo is armed from the kept stage's own count, here 2.
TEST_F(ReopenStageTest, NoRememberedStageKeepsTheStageAndOpensNothing)
{
    g_EdStage.m_strName = "kept";
    g_EdStage.m_nUndoCount = 2;
    MarkStateOpen();
    EXPECT_FALSE(ReopenLastStage(""));
    EXPECT_EQ(g_StageEditState.m_bStageOpen, 0);
    EXPECT_EQ(g_StageEditState.m_strStagePath, "");
    EXPECT_EQ(g_EdStage.m_strName, "kept");
    EXPECT_EQ(s_nUndoLimit, 2);
    EXPECT_EQ(g_StageEditState.m_vUndoItem.size(), 2u);
}

TEST_F(ReopenStageTest, ADamagedStageIsRepairedFromItsCopyFirst)
{
    // Only the copy is written whole; the stage file gets the same bytes without the last four.
    // The repair must restore those exact bytes and use up the copy.
    const std::string bytes = SaveStage(STAGE_BACKUP);
    // Cut off before its end marker.
    WriteFileBytes(STAGE_FILE, bytes.substr(0, bytes.size() - 4));
    EXPECT_TRUE(ReopenLastStage(STAGE_PATH));
    EXPECT_EQ(ReadFileBytes(STAGE_FILE), bytes);
    EXPECT_FALSE(FileExists(STAGE_BACKUP));
    EXPECT_EQ(g_StageEditState.m_strStagePath, STAGE_PATH);
    EXPECT_EQ(g_EdStage.m_strName, "mine");
    EXPECT_EQ(m_hooks.boxes.size(), 1u);  // the user is told of the repair
}

TEST_F(ReopenStageTest, ADamagedStageWithoutACopyClosesTheMainWindowAndChangesNothing)
{
    const std::string bytes = SaveStage(STAGE_FILE);
    WriteFileBytes(STAGE_FILE, bytes.substr(0, bytes.size() - 4));
    // Only the address matters: it gives the main window a handle that the recorded close can be
    // compared with.
    int nWindow = 0;
    g_hMainWnd = &nWindow;
    g_EdStage.m_strName = "previous";
    // Differs from the 3 stored in the stage file, so a 7 afterwards shows that undo was not armed
    // again.
    s_nUndoLimit = 7;
    MarkStateOpen();

    EXPECT_FALSE(ReopenLastStage(STAGE_PATH));
    ASSERT_EQ(m_hooks.closes.size(), 1u);
    EXPECT_EQ(m_hooks.closes[0].hWnd, &nWindow);
    EXPECT_EQ(m_hooks.closes[0].nAction, CLOSE_DESTROY);
    // The call returns before it touches the stage, the path or the undo lists, where the other
    // failed loads put an empty stage in place.
    EXPECT_EQ(g_EdStage.m_strName, "previous");
    EXPECT_EQ(g_StageEditState.m_strStagePath, "before");
    EXPECT_EQ(s_nUndoLimit, 7);
    EXPECT_TRUE(g_StageEditState.m_vUndoBlock.empty());
    EXPECT_EQ(ReadFileBytes(STAGE_FILE), bytes.substr(0, bytes.size() - 4));
}

}  // namespace
