// The Editor's sound preview device and the preview of the sound effect chosen in a combo box,
// against a recorder of MCI commands, in a real dialog.
#include "base/sound/mci_preview.h"
#include "editor/controls/sound_preview.h"
#include "editor/shell/mci_sound.h"
#include "model/database/database.h"
#include "tests/editor/controls/ctrl_test_dlg.h"
#include "tests/support/mci_recorder.h"
#include "tests/support/test_support.h"

#include <string>
#include <vector>

namespace {

cEdSound SoundRecord(const std::string& strPath)
{
    cEdSound s;
    s.m_strPath = strPath;
    return s;
}

class SoundPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetMciRecorder();
        m_saved = g_pfnMciSendCommand;
        g_pfnMciSendCommand = RecordMci;
        frame.Init(0, nullptr, &list);
        frame.CreateTestWindow(WS_OVERLAPPEDWINDOW, 10, 10);
    }
    void TearDown() override
    {
        StopMciSound();
        g_pfnMciSendCommand = m_saved;
        g_EdDatabase.m_vSound.clear();
    }
    cHookRecorder rec;
    cWndList list;
    cTestFrame frame;
    MCIERROR(WINAPI* m_saved)(MCIDEVICEID, UINT, DWORD_PTR, DWORD_PTR) = nullptr;
};

TEST_F(SoundPreviewTest, StartOpensOneWaveDeviceAndStopClosesIt)
{
    ASSERT_TRUE(StartMciSound());
    ASSERT_EQ(g_MciCalls.size(), 1u);
    EXPECT_EQ(g_MciCalls[0].nMsg, static_cast<UINT>(MCI_OPEN));
    EXPECT_EQ(g_MciCalls[0].type, "waveaudio");
    EXPECT_EQ(g_MciCalls[0].element, "wave\\free.wav");
    ASSERT_EQ(g_MciSound.nCount, 1);
    EXPECT_EQ(g_MciSound.lpDevices[0].wDeviceID, 1u);
    EXPECT_EQ(g_MciSound.nCurrent, -1);

    g_MciCalls.clear();
    StopMciSound();
    ASSERT_EQ(g_MciCalls.size(), 1u);
    EXPECT_EQ(g_MciCalls[0].nMsg, static_cast<UINT>(MCI_CLOSE));
    EXPECT_EQ(g_MciCalls[0].nId, 1u);
    EXPECT_EQ(g_MciSound.lpDevices, nullptr);
    EXPECT_EQ(g_MciSound.bEnabled, 0);

    // A device that does not open only leaves its slot empty.
    g_nMciOpenResult = MCIERR_FILE_NOT_FOUND;
    ASSERT_TRUE(StartMciSound());
    ASSERT_EQ(g_MciSound.nCount, 1);
    EXPECT_EQ(g_MciSound.lpDevices[0].wDeviceID, 0u);
    EXPECT_TRUE(rec.boxes.empty());
}

// One choice in the combo box and what the preview does with it.
struct PreviewCase {
    int nRow;
    int nResult;
    const char* lpType;     // the device opened for it; null: no MCI command at all
    const char* lpElement;
    bool bFailBox;          // "読み込み失敗！" shown
};

// Runs the cases through the group vector (16-bit or 32-bit combos).
template <class V>
void RunPreviewCases(cChoiceDlg& dlg, V& vCombo, uint16_t nId, cHookRecorder& rec)
{
    const PreviewCase cases[] = {
        {0, 0, nullptr, nullptr, false},                 // record 0: "none"
        {-1, 0, nullptr, nullptr, false},                // no row chosen
        {5, 0, nullptr, nullptr, false},                 // beyond the database
        {1, 1, "waveaudio", "wave\\a.wav", false},
        {2, 1, "sequencer", "bgm\\s.mid", false},        // played from a copy with the extension rewritten
        {3, 0, nullptr, nullptr, true},                  // not a WAV or MIDI file
        {4, 0, nullptr, nullptr, true},                  // a path too long for the device's buffer
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.nRow);
        g_MciCalls.clear();
        rec.boxes.clear();
        dlg.Choose(nId, c.nRow);
        EXPECT_EQ(PlaySoundPreview(dlg.m_hWnd, vCombo, nId), c.nResult);
        if (!c.lpType) {
            EXPECT_TRUE(g_MciCalls.empty());
        } else {
            // The slot is replaced by a device on the file, which then plays from the start.
            std::vector<const MCICALL*> opens;
            for (const MCICALL& call : g_MciCalls)
                if (call.nMsg == MCI_OPEN) opens.push_back(&call);
            ASSERT_EQ(opens.size(), 1u);
            EXPECT_EQ(opens[0]->type, c.lpType);
            EXPECT_EQ(opens[0]->element, c.lpElement);
            ASSERT_FALSE(g_MciCalls.empty());
            const MCICALL& play = g_MciCalls.back();
            EXPECT_EQ(play.nMsg, static_cast<UINT>(MCI_PLAY));
            EXPECT_EQ(play.nId, g_MciSound.lpDevices[0].wDeviceID);
            EXPECT_EQ(play.nFrom, 0u);
            EXPECT_EQ(g_MciSound.nCurrent, 0);
        }
        std::vector<std::string> boxes;
        for (const auto& box : rec.boxes) boxes.push_back(box.text);
        EXPECT_EQ(boxes, c.bFailBox ? std::vector<std::string>{"読み込み失敗！"} : std::vector<std::string>{});
    }
    EXPECT_EQ(g_EdDatabase.m_vSound[2].m_strPath, "bgm\\s.MID");  // the record keeps its name
}

TEST_F(SoundPreviewTest, PlaysTheChosenEntry)
{
    ASSERT_TRUE(StartMciSound());
    g_EdDatabase.m_vSound = {SoundRecord(""), SoundRecord("wave\\a.wav"), SoundRecord("bgm\\s.MID"),
                             SoundRecord("wave\\c.ogg"), SoundRecord("wave\\" + std::string(260, 'n') + ".wav")};
    cChoiceDlg dlg(&frame, &list);
    dlg.m_vNames16 = {"なし", "01 a", "02 s", "03 c", "04 n", "05 -"};
    dlg.m_vNames32 = dlg.m_vNames16;
    ASSERT_TRUE(dlg.Open(list));
    RunPreviewCases(dlg, dlg.m_vCombo16, IDC_COMBO16, rec);
    RunPreviewCases(dlg, dlg.m_vCombo32, IDC_COMBO32, rec);

    // A device that fails to open the file.
    g_MciCalls.clear();
    rec.boxes.clear();
    g_nMciOpenResult = MCIERR_FILE_NOT_FOUND;
    dlg.Choose(IDC_COMBO16, 1);
    EXPECT_EQ(PlaySoundPreview(dlg.m_hWnd, dlg.m_vCombo16, IDC_COMBO16), 0);
    ASSERT_EQ(rec.boxes.size(), 1u);
    EXPECT_EQ(rec.boxes[0].text, "読み込み失敗！");
    EXPECT_EQ(rec.boxes[0].caption, "エラー");
    EXPECT_TRUE(rec.closes.empty());

    // A missing control id plays nothing (and ends the program through FindCtrl).
    g_MciCalls.clear();
    EXPECT_EQ(PlaySoundPreview(dlg.m_hWnd, dlg.m_vCombo16, IDC_COMBO32), 0);
    EXPECT_TRUE(g_MciCalls.empty());
    EXPECT_EQ(rec.closes.size(), 1u);
    dlg.Destroy();
}

}  // namespace
