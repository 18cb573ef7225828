// The edit of one character entry: opening by mode, stepping through the palette copy, Apply by
// mode and the parent names.
#include "editor/entries/entry_edit.h"

#include "model/editor/stage_edit_state.h"
#include "model/palette/palette.h"
#include "model/palette/prj_option.h"
#include "tests/model/stage/stage_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// A 4 x 2 stage; both palettes hold five characters named after their palette and index, each
// with one flow; cell 5 holds a character placed from stage palette entry 2 with its name
// inherited, cell 6 one from common entry 3.
class CharaEntryEditTest : public StageTest {
protected:
    // The 4 x 2 stage has the cells 0 to 7, so 5 and 6 exist. Both heirs start with "own name" and
    // only refer to their parents: their names change when an Apply inherits again, which is how
    // the tests see whether a cell was reached.
    void SetUp() override
    {
        StageTest::SetUp();
        ASSERT_EQ(m_stage.SetSize(4, 2, 0, 0), 1);
        Fill(g_EdCommonPalette.m_vChara, "common ");
        Fill(m_stage.m_vPalChara, "stage ");
        m_stage.m_vChara[5] = Inheriting(INHERIT_STAGE, 2);
        m_stage.m_vChara[6] = Inheriting(INHERIT_COMMON, 3);
        g_EdPrjOption.m_DefChara.m_strName = "default";
    }

    // Starts at 1 and leaves entry 0 as a default character with an empty name, because entry 0
    // cannot be opened. The graphic number differs by entry, and the one flow spares Open from
    // adding any.
    static void Fill(cEdCharaList& list, const std::string& prefix)
    {
        list.assign(5, cEdChara());
        for (int32_t i = 1; i < 5; i++) {
            list[i].m_nGraphic = static_cast<int16_t>(i);
            list[i].m_strName = prefix + std::to_string(i);
            list[i].m_FlowList.assign(1, cEdFlow());
        }
    }
    // Flag 0 is the name's, and it is the only one set here. A new inheritance therefore replaces
    // "own name" and leaves the character's other values as they are.
    static cEdChara Inheriting(int32_t nSrc, int32_t nParent)
    {
        cEdChara chara = Entry<cEdChara>(9, "own name");
        chara.m_nInheritSrc = static_cast<int8_t>(nSrc);
        chara.m_nParent = static_cast<int16_t>(nParent);
        chara.m_bbInherit[0] = 1;
        return chara;
    }
    // The edit takes its mode and index from the shared state and not as arguments, so both are
    // written before the call. Step later writes the new index back into the same state.
    int Open(int32_t nMode, int32_t nIndex)
    {
        m_state.m_nOpenFrom = nMode;
        m_state.m_nEditChara = nIndex;
        return m_edit.Open();
    }
    std::vector<std::string> Names(const cEdCharaList& list)
    {
        std::vector<std::string> v;
        for (const cEdChara& c : list) v.push_back(c.m_strName);
        return v;
    }

    cEdStage m_stage;
    cStageEditState m_state;
    // Holds on to the state and the stage given here, so it has to be declared after them: members
    // are constructed in the order of their declaration and destroyed in reverse.
    cCharaEntryEdit m_edit{m_state, m_stage};
    int32_t m_nUndoFlags = 0;
    int m_nUndoCalls = 0;
    // Records the flags and the number of calls, so a test can tell that no undo step was pushed.
    // It is not const, because the test of the placed cell replaces it with one that also looks at
    // the stage.
    std::function<void(int32_t)> m_pushUndo = [this](int32_t nFlags) {
        m_nUndoFlags = nFlags;
        m_nUndoCalls++;
    };
};

TEST_F(CharaEntryEditTest, OpensTheNamedEntryByMode)
{
    ASSERT_EQ(Open(CHARA_EDIT_PLACED, 5), 1);
    // For a placed character Edited() points at the stage's own cell, while Working() is a
    // separate copy with equal content. There is no palette copy, and so nothing to step through.
    EXPECT_EQ(m_edit.Edited(), &m_stage.m_vChara[5]);
    EXPECT_EQ(m_edit.Working(), m_stage.m_vChara[5]);
    EXPECT_TRUE(m_edit.PaletteCopy().empty());
    EXPECT_FALSE(m_edit.CanStep());

    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 2), 1);
    EXPECT_EQ(Names(m_edit.PaletteCopy()), Names(m_stage.m_vPalChara));
    // In the palette modes Edited() points into the copy and not into the stage's palette. Changes
    // made while stepping therefore stay away from the stage until Apply.
    EXPECT_EQ(m_edit.Edited(), &m_edit.PaletteCopy()[2]);
    EXPECT_EQ(m_edit.Working().m_strName, "stage 2");
    EXPECT_TRUE(m_edit.CanStep());

    ASSERT_EQ(Open(CHARA_EDIT_COMMON, 4), 1);
    EXPECT_EQ(m_edit.Working().m_strName, "common 4");
    EXPECT_EQ(m_edit.Mode(), CHARA_EDIT_COMMON);

    ASSERT_EQ(Open(CHARA_EDIT_DEFAULT, 0), 1);
    EXPECT_EQ(m_edit.Edited(), &g_EdPrjOption.m_DefChara);
    EXPECT_FALSE(m_edit.CanStep());
}

TEST_F(CharaEntryEditTest, RefusesWhatCannotBeEdited)
{
    // Entry 0 is reserved, 5 is one past the last of five entries, 1000 lies beyond the eight
    // cells, and 4 and -1 are no modes.
    struct {
        int32_t nMode, nIndex;
    } cases[] = {{CHARA_EDIT_STAGE, 0}, {CHARA_EDIT_STAGE, 5}, {CHARA_EDIT_COMMON, -1}, {CHARA_EDIT_PLACED, 1000},
                 {CHARA_EDIT_PLACED, -1}, {4, 1}, {-1, 1}};
    for (const auto& c : cases) {
        // Opening a valid entry first gives the failing Open something to forget. If it kept the
        // old edit, Edited() would still point at entry 1 and Apply would write it.
        ASSERT_EQ(Open(CHARA_EDIT_STAGE, 1), 1);
        EXPECT_EQ(Open(c.nMode, c.nIndex), 0) << c.nMode << " " << c.nIndex;
        EXPECT_EQ(m_edit.Edited(), nullptr);
        EXPECT_EQ(m_edit.Apply(m_pushUndo), 0);
        // A refused step gives -1, while Open and Apply give 0.
        EXPECT_EQ(m_edit.Step(1), -1);
    }
    EXPECT_EQ(m_nUndoCalls, 0);
}

TEST_F(CharaEntryEditTest, AnEntryWithoutFlowsGetsOneOnTheEntryItself)
{
    m_stage.m_vPalChara[3].m_FlowList.clear();
    g_EdPrjOption.m_DefChara.m_FlowList.clear();
    // Open adds the missing flow to the palette's own entry and copies the palette after that, so
    // the stage, the copy and the working entry all end up with one flow.
    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 3), 1);
    // Kept by the palette even without Apply.
    ASSERT_EQ(m_stage.m_vPalChara[3].m_FlowList.size(), 1u);
    EXPECT_EQ(m_stage.m_vPalChara[3].m_FlowList[0], cEdFlow());
    EXPECT_EQ(m_edit.Working().m_FlowList.size(), 1u);
    EXPECT_EQ(m_edit.PaletteCopy()[3].m_FlowList.size(), 1u);
    ASSERT_EQ(Open(CHARA_EDIT_DEFAULT, 0), 1);
    EXPECT_EQ(g_EdPrjOption.m_DefChara.m_FlowList.size(), 1u);
    // An entry with flows keeps them as they are.
    m_stage.m_vPalChara[1].m_FlowList.assign(3, cEdFlow());
    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 1), 1);
    EXPECT_EQ(m_edit.Working().m_FlowList.size(), 3u);
}

TEST_F(CharaEntryEditTest, StepsWrapWithinOneToCountMinusOneAndKeepEdits)
{
    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 1), 1);
    m_edit.Working().m_strName = "renamed 1";
    // The steps stay within 1 to 4: 1 - 1 gives 0 and wraps to 4, 4 + 1 gives 5 and wraps to 1,
    // and from 2 a step of 3 reaches 5 and gives 1 as well.
    EXPECT_EQ(m_edit.Step(-1), 4);
    EXPECT_EQ(m_state.m_nEditChara, 4);
    EXPECT_EQ(m_edit.Working().m_strName, "stage 4");
    EXPECT_EQ(m_edit.Edited(), &m_edit.PaletteCopy()[4]);
    EXPECT_EQ(m_edit.Step(1), 1);
    // The first step stored the working entry in the copy before loading entry 4, so the new name
    // is back when entry 1 is loaded again.
    EXPECT_EQ(m_edit.Working().m_strName, "renamed 1");
    EXPECT_EQ(m_edit.Step(1), 2);
    EXPECT_EQ(m_edit.Step(3), 1);  // past the last entry: entry 1, never entry 0
    // Another page's working entry may be the one stored.
    cEdChara other = m_edit.Working();
    other.m_strName = "from page 2";
    // With a second argument, the step stores that entry in the place being left instead of
    // Working(). The copy's entry 1 therefore gets "from page 2" and loses "renamed 1".
    EXPECT_EQ(m_edit.Step(1, &other), 2);
    EXPECT_EQ(m_edit.PaletteCopy()[1].m_strName, "from page 2");
    // The palette itself is untouched until Apply.
    EXPECT_EQ(Names(m_stage.m_vPalChara), (std::vector<std::string>{"", "stage 1", "stage 2", "stage 3", "stage 4"}));
}

// After a step the page evaluates its locks from the new entry at once: its checked boxes lock
// their controls, the control rule follows its control, and the flow page's row its flag 36.
TEST_F(CharaEntryEditTest, AStepBringsTheNewEntrysLocks)
{
    cEdChara& next = m_stage.m_vPalChara[2];
    next.m_nInheritSrc = INHERIT_COMMON;
    next.m_nParent = 1;
    next.m_bbInherit[0] = 1;
    next.m_bbInherit[cEdChara::INHERIT_GROUP_FLOWS] = 1;
    next.m_nControl = 0;
    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 1), 1);
    CTRLSTATES before;
    EvaluatePage1Locks(before, m_edit.Working(), m_edit.Mode());
    ASSERT_EQ(m_edit.Step(1), 2);
    CTRLSTATES v;
    EvaluatePage1Locks(v, m_edit.Working(), m_edit.Mode());
    std::map<uint16_t, bool> s;
    // Indexes the result by control, so that the checks do not depend on the order in which the
    // rules list the controls. If a control were listed twice, its last state would count.
    for (const CTRLSTATE& c : v) s[c.nId] = c.bEnable;
    EXPECT_FALSE(s[1002]);
    EXPECT_FALSE(s[1044]);  // the player has no appearance conditions
    EXPECT_FALSE(s[1259]);
    EXPECT_TRUE(s[1261]);
    EXPECT_TRUE(s[1256]);   // a stage palette entry may change its control
    EXPECT_NE(v, before);
    v.clear();
    EvaluateFlowLocks(v, m_edit.Working(), m_edit.Mode());
    ASSERT_EQ(v.size(), 24u);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_TRUE(v[0] == (CTRLSTATE{1024, true}));
    // The inherit box itself, in row 0, stays usable so that it can be unchecked, while the other
    // 23 controls are locked by the flag.
    for (size_t i = 1; i < v.size(); i++) EXPECT_FALSE(v[i].bEnable) << v[i].nId;
    // Back on entry 1, which inherits nothing.
    ASSERT_EQ(m_edit.Step(-1), 1);
    v.clear();
    EvaluateFlowLocks(v, m_edit.Working(), m_edit.Mode());
    // The exact reverse of entry 2: without a source the box is locked and the 23 controls are
    // free.
    EXPECT_TRUE(v[0] == (CTRLSTATE{1024, false}));
    for (size_t i = 1; i < v.size(); i++) EXPECT_TRUE(v[i].bEnable) << v[i].nId;
}

TEST_F(CharaEntryEditTest, ApplyPlacedPushesUndoFirstThenWritesTheCell)
{
    ASSERT_EQ(Open(CHARA_EDIT_PLACED, 6), 1);
    m_edit.Working().m_nForce = 5;
    // A copy, not a reference, because Apply overwrites the cell. It is taken after the working
    // entry was changed, and still holds the old value since Working() is not the cell.
    const cEdChara before = m_stage.m_vChara[6];
    m_pushUndo = [&](int32_t nFlags) {
        m_nUndoFlags = nFlags;
        m_nUndoCalls++;
        EXPECT_EQ(m_stage.m_vChara[6], before);  // the step holds the old cell
    };
    ASSERT_EQ(m_edit.Apply(m_pushUndo), 1);
    EXPECT_EQ(m_nUndoCalls, 1);
    EXPECT_EQ(m_nUndoFlags, 2);
    EXPECT_EQ(m_stage.m_vChara[6].m_nForce, 5);
    EXPECT_EQ(m_state.m_bStageModified, 1);
    EXPECT_EQ(m_state.m_bPaletteModified, 0);
}

TEST_F(CharaEntryEditTest, ApplyStagePaletteWritesEverySteppedEntryAndReinheritsPlaced)
{
    ASSERT_EQ(Open(CHARA_EDIT_STAGE, 1), 1);
    m_edit.Working().m_strName = "first";
    ASSERT_EQ(m_edit.Step(1), 2);
    m_edit.Working().m_strName = "second";
    ASSERT_EQ(m_edit.Apply(m_pushUndo), 1);
    EXPECT_EQ(Names(m_stage.m_vPalChara), (std::vector<std::string>{"", "first", "second", "stage 3", "stage 4"}));
    // Applying the stage palette inherits again only for what has its source there. Cell 5 takes
    // "second" from stage entry 2, while cell 6, an heir of the common palette, keeps "own name".
    EXPECT_EQ(m_stage.m_vChara[5].m_strName, "second");  // inherits its name from stage entry 2
    EXPECT_EQ(m_stage.m_vChara[6].m_strName, "own name");
    EXPECT_EQ(m_state.m_bStageModified, 1);
    EXPECT_EQ(m_state.m_bPaletteModified, 0);
    // Palette changes push no undo step, in contrast to the placed cell.
    EXPECT_EQ(m_nUndoCalls, 0);
    // Apply keeps the edit open on the same entry.
    m_edit.Working().m_strName = "again";
    ASSERT_EQ(m_edit.Apply(m_pushUndo), 1);
    EXPECT_EQ(m_stage.m_vPalChara[2].m_strName, "again");
}

// The stage's entries that inherit from the common palette change with it, so an open stage is
// modified too: its file would keep the old inherited values.
TEST_F(CharaEntryEditTest, ApplyCommonPaletteReinheritsTheStageAndMarksThePaletteAndTheOpenStage)
{
    for (int32_t bStageOpen : {1, 0}) {
        SCOPED_TRACE(bStageOpen);
        m_state.m_bStageOpen = bStageOpen;
        // Both flags are reset because the first pass has set them. Otherwise the second pass,
        // with no stage open, would find the stage flag still at 1.
        m_state.m_bStageModified = 0;
        m_state.m_bPaletteModified = 0;
        // The name differs by pass, so the second pass cannot succeed with what the first one left
        // in the heirs.
        const std::string name = "new common 3, open " + std::to_string(bStageOpen);
        m_stage.m_vPalChara[4] = Inheriting(INHERIT_COMMON, 3);
        ASSERT_EQ(Open(CHARA_EDIT_COMMON, 3), 1);
        m_edit.Working().m_strName = name;
        ASSERT_EQ(m_edit.Apply(m_pushUndo), 1);
        EXPECT_EQ(g_EdCommonPalette.m_vChara[3].m_strName, name);
        EXPECT_EQ(m_stage.m_vPalChara[4].m_strName, name);
        EXPECT_EQ(m_stage.m_vChara[6].m_strName, name);
        EXPECT_EQ(m_state.m_bPaletteModified, 1);
        // The heirs are updated in both passes. Only the stage's flag depends on whether a stage
        // is open.
        EXPECT_EQ(m_state.m_bStageModified, bStageOpen) << "no stage is open to be saved";
    }
}

TEST_F(CharaEntryEditTest, ApplyDefaultWritesTheProjectOptionsOnly)
{
    ASSERT_EQ(Open(CHARA_EDIT_DEFAULT, 0), 1);
    m_edit.Working().m_nClones = 3;
    ASSERT_EQ(m_edit.Apply(m_pushUndo), 1);
    EXPECT_EQ(g_EdPrjOption.m_DefChara.m_nClones, 3);
    // The default character belongs to the project options, so neither the stage nor the common
    // palette counts as modified.
    EXPECT_EQ(m_state.m_bStageModified, 0);
    EXPECT_EQ(m_state.m_bPaletteModified, 0);
}

TEST_F(CharaEntryEditTest, CancelIsDroppingTheEdit)
{
    const cEdCharaList saved = m_stage.m_vPalChara;
    {
        // A local edit in its own block, so that the end of the block destroys it without Apply.
        // By then "x" is in the palette copy and "y" only in the working entry, and neither may
        // reach the stage.
        cCharaEntryEdit edit(m_state, m_stage);
        m_state.m_nOpenFrom = CHARA_EDIT_STAGE;
        m_state.m_nEditChara = 1;
        ASSERT_EQ(edit.Open(), 1);
        edit.Working().m_strName = "x";
        edit.Step(1);
        edit.Working().m_strName = "y";
    }
    EXPECT_EQ(m_stage.m_vPalChara, saved);
}

TEST_F(CharaEntryEditTest, ParentNamesFromTheChosenPalette)
{
    // The starting row shows that without a source the list is not even cleared. With a source the
    // old rows are replaced, and five entries give four names because entry 0 is left out.
    std::vector<std::string> v{"kept"};
    EXPECT_EQ(MakeParentNames<cEdChara>(v, INHERIT_NONE, m_stage), 0);
    EXPECT_EQ(v, std::vector<std::string>{"kept"});
    ASSERT_EQ(MakeParentNames<cEdChara>(v, INHERIT_COMMON, m_stage), 1);
    EXPECT_EQ(v, (std::vector<std::string>{"001 common 1", "002 common 2", "003 common 3", "004 common 4"}));
    ASSERT_EQ(MakeParentNames<cEdChara>(v, INHERIT_STAGE, m_stage), 1);
    EXPECT_EQ(v.front(), "001 stage 1");
}

TEST_F(CharaEntryEditTest, LiveInheritanceReadsTheGivenStagesPalette)
{
    // Another stage is named as source 2 meanwhile; the edit's stage counts.
    cEdStage other;
    // Three entries make parent 2 exist here as well, but with an empty name, so reading the wrong
    // stage would show up as a wrong name.
    other.m_vPalChara.assign(3, cEdChara());
    cStagePaletteScope named(other.PaletteLists());
    ASSERT_EQ(Open(CHARA_EDIT_PLACED, 5), 1);
    cEdChara& work = m_edit.Working();
    work.m_nForce = 6;
    work.m_bbInherit[2] = 1;
    InheritFromPalettes(work, m_stage);
    EXPECT_EQ(work.m_strName, "stage 2");
    EXPECT_EQ(work.m_nForce, m_stage.m_vPalChara[2].m_nForce);
    // The inheritance must leave the named palette lists as it found them, because the scope
    // object is still alive and other is still the named stage.
    EXPECT_EQ(StagePaletteLists().lpCharas, &other.m_vPalChara);
    // Switched to the common palette's entry 3.
    work.m_nInheritSrc = INHERIT_COMMON;
    work.m_nParent = 3;
    InheritFromPalettes(work, m_stage);
    EXPECT_EQ(work.m_strName, "common 3");
}

TEST(AssignEntriesTest, TakesTheSourcesLengthAndElements)
{
    // The target is first longer than the source and then shorter, 5 to 2 and 2 to 4, so both
    // cutting off and growing are covered.
    cEdCharaList list(5);
    list[4].m_strName = "dropped";
    cEdCharaList source(2);
    source[1].m_strName = "b";
    AssignEntries(list, source);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].m_strName, "b");
    source.resize(4);
    source[3].m_strName = "d";
    AssignEntries(list, source);
    EXPECT_EQ(list, source);
}

}  // namespace
