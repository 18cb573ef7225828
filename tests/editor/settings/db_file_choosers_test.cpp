// Every "参照" of the database window, one table over its pages as the stage editor opens them
// (command 40063): the special bitmaps, both bitmaps of a sword type, the effects, the pictures, the
// sound effects and the music. A file inside the project folder goes into the path box relative to
// it and is stored on OK; one outside it (another folder, a way up) is refused with the box of the
// project's rule over the page, and the record keeps its path.
#include "editor/settings/database_wnd.h"
#include "editor/shell/chip_surfaces.h"
#include "model/database/database.h"
#include "tests/editor/settings/database_sheet_fixture.h"
#include "tests/editor/shell/core/file_choice_recorder.h"
#include "tests/support/test_support.h"

#include <iterator>
#include <string>

namespace {

// The record that row 0 of each page edits, with a path of its own.
class DbFileChoosersTest : public cDatabaseSheetTest {
protected:
    void SetUp() override
    {
        cDatabaseSheetTest::SetUp();
        cEdDatabase& db = g_EdDatabase;
        db.m_vBmp_CharaExc.resize(2);
        db.m_vBmp_CharaExc[1].m_strPath = "bmp\\chara_sp\\old.bmp";
        db.m_vSwordType.resize(1);
        db.m_vSwordType[0].m_strPathL = "bmp\\sword\\oldL.bmp";
        db.m_vSwordType[0].m_strPathR = "bmp\\sword\\oldR.bmp";
        db.m_vEffect.resize(2);
        db.m_vEffect[1].m_strPath = "bmp\\effect\\old.bmp";
        db.m_vPicture.resize(2);
        db.m_vPicture[1].m_strPath = "bmp\\picture\\old.bmp";
        db.m_vSound.resize(2);
        db.m_vSound[1].m_strPath = "wave\\old.wav";
        db.m_vBgm.resize(2);
        db.m_vBgm[1].m_strPath = "bgm\\old.mid";
        ASSERT_EQ(db.SaveAll(), 1);
    }
    void TearDown() override
    {
        cDatabaseSheetTest::TearDown();
        g_vCharaExcSurface.clear();
        g_EdDatabase.SetDefault();
    }
};

struct DBCHOOSERCASE {
    int32_t nTab;
    int nButton;           // "参照"
    int nBox;              // the path box it fills
    const char* lpFolder;  // where the chooser opens
    const char* lpOld;     // the record's path before
    const char* lpFile;    // a file of the project
    std::string (*pfnStored)();
};

const DBCHOOSERCASE kDbChooserCases[] = {
    {DB_BMP_CHARA_EXC, 1055, 1003, "bmp\\chara_sp\\", "bmp\\chara_sp\\old.bmp", "bmp\\chara_sp\\Boss.bmp",
     [] { return g_EdDatabase.m_vBmp_CharaExc[1].m_strPath; }},
    {DB_SWORD_TYPE, 1209, 1208, "bmp\\sword\\", "bmp\\sword\\oldL.bmp", "bmp\\sword\\Left.bmp",
     [] { return g_EdDatabase.m_vSwordType[0].m_strPathL; }},
    {DB_SWORD_TYPE, 1211, 1210, "bmp\\sword\\", "bmp\\sword\\oldR.bmp", "bmp\\sword\\Right.bmp",
     [] { return g_EdDatabase.m_vSwordType[0].m_strPathR; }},
    {DB_EFFECT, 1055, 1003, "bmp\\effect\\", "bmp\\effect\\old.bmp", "bmp\\effect\\Fire.bmp",
     [] { return g_EdDatabase.m_vEffect[1].m_strPath; }},
    {DB_PICTURE, 1055, 1003, "bmp\\picture\\", "bmp\\picture\\old.bmp", "bmp\\picture\\Title.bmp",
     [] { return g_EdDatabase.m_vPicture[1].m_strPath; }},
    {DB_SOUND, 1055, 1003, "wave", "wave\\old.wav", "wave\\Jump.wav",
     [] { return g_EdDatabase.m_vSound[1].m_strPath; }},
    {DB_BGM, 1055, 1003, "bgm\\", "bgm\\old.mid", "bgm\\Theme.ogg", [] { return g_EdDatabase.m_vBgm[1].m_strPath; }},
};

// Each chooser answered with a file of another folder, a way up out of the project and a file of
// the project: the first two leave the box with one refusal each, the third fills it; OK stores it.
TEST_F(DbFileChoosersTest, EveryChooserTakesProjectFilesOnly)
{
    cTempDir outside;
    Open(DB_BMP_CHARA_EXC);
    for (const DBCHOOSERCASE& c : kDbChooserCases) {
        SCOPED_TRACE(c.lpFile);
        Show(c.nTab);
        SelectRows({0});
        ASSERT_EQ(Text(c.nBox), c.lpOld);
        m_hooks.boxes.clear();
        cFileChoiceRecorder files;
        files.answers = {outside / "X.bmp", m_dir / "..\\Up.bmp", m_dir / c.lpFile};
        Click(c.nButton);
        EXPECT_EQ(Text(c.nBox), c.lpOld);
        Click(c.nButton);
        EXPECT_EQ(Text(c.nBox), c.lpOld);
        ASSERT_EQ(m_hooks.boxes.size(), 2u);
        for (const auto& box : m_hooks.boxes) {
            EXPECT_EQ(box.hOwner, static_cast<void*>(m_hPage));
            EXPECT_EQ(box.text.rfind("プロジェクトフォルダの外にあるファイルは指定できません！", 0), 0u) << box.text;
            EXPECT_NE(box.text.find("「" + m_dir.Path() + "」の中（「" + c.lpFolder + "」など）"), std::string::npos)
                << box.text;
        }
        EXPECT_NE(m_hooks.boxes[0].text.find(outside / "X.bmp"), std::string::npos) << m_hooks.boxes[0].text;
        Click(c.nButton);
        EXPECT_EQ(Text(c.nBox), c.lpFile);
        EXPECT_EQ(m_hooks.boxes.size(), 2u);
        ASSERT_EQ(files.asked.size(), 3u);
        EXPECT_EQ(files.asked[0].folder, c.lpFolder);
    }
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    for (const DBCHOOSERCASE& c : kDbChooserCases) EXPECT_EQ(c.pfnStored(), c.lpFile);
}

// A file outside the project chosen on every page and OK: no record takes it.
TEST_F(DbFileChoosersTest, AFileOutsideTheProjectIsNeverStored)
{
    cTempDir outside;
    Open(DB_BMP_CHARA_EXC);
    m_hooks.boxes.clear();
    for (const DBCHOOSERCASE& c : kDbChooserCases) {
        SCOPED_TRACE(c.lpFile);
        Show(c.nTab);
        SelectRows({0});
        cFileChoiceRecorder files;
        files.answers = {outside / "X.bmp"};
        Click(c.nButton);
        EXPECT_EQ(files.asked.size(), 1u);
        EXPECT_EQ(Text(c.nBox), c.lpOld);
    }
    EXPECT_EQ(m_hooks.boxes.size(), std::size(kDbChooserCases));
    Press(PSBTN_OK);
    ASSERT_EQ(CurrentDatabaseWnd(), nullptr);
    for (const DBCHOOSERCASE& c : kDbChooserCases) EXPECT_EQ(c.pfnStored(), c.lpOld);
    cEdDatabase saved;
    saved.LoadAll();
    EXPECT_EQ(saved.m_vPicture[1].m_strPath, "bmp\\picture\\old.bmp");
    EXPECT_EQ(saved.m_vSwordType[0].m_strPathR, "bmp\\sword\\oldR.bmp");
}

}  // namespace
