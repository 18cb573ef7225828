/*
 * Runs the title's two menus frame by frame and turns a decision into play data, a next scene and
 * a next state. Setup has to come first: it builds the row-to-type list that Count and TypeAt rely
 * on and resets the cursor. MainMenu then moves the cursor and hands the chosen row's type to
 * Decide, which either leaves the title, stays in the menu or pushes a second cursor entry for
 * SlotMenu. SlotMenu works on that entry until a slot is loaded or cancel pops it.
 */
#include "game/shell/logic/title_menu.h"

#include "game/play/menu_cursor.h"
#include "game/play/scene.h"
#include "model/system/system.h"

#include <algorithm>
#include <string>

namespace {

enum { BUTTON_DECIDE = 1, BUTTON_CANCEL = 2 };
enum { SOUND_DECIDE = 1, SOUND_CANCEL = 2, SOUND_ERROR = 3 };

int32_t RankingOf(const cEdSystem& sys, int32_t nMode) { return sys.m_RankingList[nMode].m_bRanking; }

// The mode is also the row of the ranking list, so the mode and its ranking switch change
// together.
void SetMode(TITLECONTEXT& c, int32_t nMode)
{
    c.Manager.m_nGameMode = nMode;
    c.Manager.m_bRanking = RankingOf(c.System, nMode);
}

}  // namespace

std::vector<int32_t> ListTitleEntries(const cEdSystem& sys)
{
    std::vector<int32_t> types;
    // Rows past the known types are left out, since Decide has no case for them.
    const int32_t nCount = std::min<int32_t>(sys.m_TitleMenu.Count(), TITLE_TYPES);
    for (int32_t i = 0; i < nCount; i++)
        if (sys.m_TitleMenu[i].m_bEnable) types.push_back(i);
    // The menu keeps at least one row, so the cursor has something to stand on.
    if (types.empty()) types.push_back(TITLE_NEW);
    return types;
}

// The pointers lead into the system data's own strings and hold only while those stay unchanged.
std::vector<const char*> TitleLabels(const cEdSystem& sys, const std::vector<int32_t>& vTypes)
{
    std::vector<const char*> labels;
    for (int32_t nType : vTypes) labels.push_back(sys.m_TitleMenu[nType].m_strText.c_str());
    return labels;
}

int32_t TitleStartRow(const std::vector<int32_t>& vTypes, int32_t nStartType)
{
    for (size_t i = 0; i < vTypes.size(); i++)
        if (vTypes[i] == nStartType) return static_cast<int32_t>(i);
    return 0;
}

int32_t TitleMenuX(int32_t bPicture, int32_t nPictureWidth)
{
    return bPicture ? TITLE_PICTURE_CENTRE - nPictureWidth / 2 : TITLE_MENU_X;
}

TITLEMENUSIZE TitleMenuSize(int32_t bPicture, int32_t nPictureWidth, const std::vector<const char*>& labels)
{
    TITLEMENUSIZE size;
    // For example, a MenuWidthChars result of 5 gives 32 * 5 + 34 = 194, and three labels give a
    // height of 98.
    size.nWidth = bPicture ? nPictureWidth + 32 : 32 * MenuWidthChars(labels, 0) + 34;
    size.nHeight = TITLE_MENU_ROW * static_cast<int32_t>(labels.size()) + 2;
    return size;
}

void NewGame(cPlayDataBase& data) { data.NewStoryGame(); }

void FreshChallenge(cPlayDataBase& data, int32_t nWorlds)
{
    data.ResetPlayData();
    // A negative count would turn into a huge size_t, so it is held at 0.
    data.m_vChallenge.assign(static_cast<size_t>(std::max(nWorlds, 0)), cChallengeWorld());
}

int32_t LoadSlotForPlay(cPlayDataBase& data, int32_t nSlot)
{
    std::string path;
    StorySlotPath(path, nSlot);
    // The lives rule is applied only after a successful load, so a failure leaves the current
    // lives alone.
    if (!data.Load(path.c_str())) return 0;
    data.ApplyLivesRule(GAMEMODE_STORY);
    return 1;
}

void cTitleMenu::Setup(const cEdSystem& sys, cHistory& cursor, int32_t nStartType, int32_t bPicture,
                       int32_t nPictureWidth)
{
    ResetMenuCursor(cursor);
    m_vTypes = ListTitleEntries(sys);
    // The row goes into the top cursor entry, so the reset must come before it.
    cursor.m_lpCurrent->nValue[CURSOR_ROW] = TitleStartRow(m_vTypes, nStartType);
    m_nMenuX = TitleMenuX(bPicture, nPictureWidth);
    m_nMenuY = TITLE_MENU_Y;
    // The cursor's place before the first move.
    MoveGridCursor(cursor, 0, m_nMenuX, m_nMenuY, 0, TITLE_MENU_ROW, 1, Count());
}

int32_t cTitleMenu::TypeAt(int32_t nRow) const
{
    if (nRow < 0 || nRow >= Count()) return m_vTypes.empty() ? TITLE_NEW : m_vTypes[0];
    return m_vTypes[static_cast<size_t>(nRow)];
}

bool cTitleMenu::MainMenu(TITLECONTEXT& c, uint32_t nDir, uint32_t nButton, int32_t& nState, int32_t& nSubState)
{
    // The move comes before the button test, so a direction and a decision in one frame choose the
    // new row.
    MoveGridCursor(c.Cursor, nDir, m_nMenuX, m_nMenuY, 0, TITLE_MENU_ROW, 1, Count());
    c.Requests.PlayCursor(nDir, 2);
    if (!(nButton & BUTTON_DECIDE)) return true;
    c.Requests.PlaySystemSound(SOUND_DECIDE);
    Decide(c, TypeAt(c.Cursor.m_lpCurrent->nValue[CURSOR_ROW]), nState, nSubState);
    return false;
}

void cTitleMenu::Decide(TITLECONTEXT& c, int32_t nType, int32_t& nState, int32_t& nSubState)
{
    cSceneManager& m = c.Manager;
    // Stored even when a chooser is cancelled below.
    m.m_nStartType = nType;
    switch (nType) {
    case TITLE_NEW:
        SetMode(c, GAMEMODE_STORY);
        NewGame(c.Data);
        m.m_nNextScene = SCENE_WORLDMAP;
        nState = TITLE_STATE_LEAVE;
        break;
    case TITLE_CONTINUE:
        SetMode(c, GAMEMODE_STORY);
        // The slot list gets its own entry; the main menu's row waits beneath it for the Pop in
        // SlotMenu.
        c.Cursor.Push(0);
        nState = TITLE_STATE_SLOTS;
        nSubState = 0;
        break;
    case TITLE_CHALLENGE:
        SetMode(c, GAMEMODE_CHALLENGE);
        if (!c.Data.LoadChallenge()) FreshChallenge(c.Data, c.System.m_nChallengeWorlds);
        m.m_nNextScene = SCENE_CHALLENGE;
        nState = TITLE_STATE_LEAVE;
        break;
    case TITLE_FREE:
        SetMode(c, GAMEMODE_FREE);
        // A cancelled chooser leaves nState alone, so the menu goes on, though the mode is already
        // switched.
        if (!c.Requests.ChooseStageFile()) break;
        m.m_nNextScene = SCENE_STAGE;
        nState = TITLE_STATE_LEAVE;
        break;
    case TITLE_REPLAY:
        SetMode(c, GAMEMODE_REPLAY);
        if (!c.Requests.ChooseReplayFile()) break;
        m.m_nNextScene = SCENE_STAGE;
        nState = TITLE_STATE_LEAVE;
        break;
    case TITLE_OPTION:
        m.m_nNextScene = SCENE_OPTION;
        nState = TITLE_STATE_LEAVE;
        break;
    case TITLE_EXIT:
        c.Requests.CloseGame();
        break;
    }
}

bool cTitleMenu::SlotMenu(TITLECONTEXT& c, uint32_t nDir, uint32_t nButton, int32_t& nState, int32_t& nSubState)
{
    // Runs once per opening and falls through, so the list is usable in the same frame.
    if (nSubState == 0) {
        for (int32_t& n : c.Cursor.m_lpCurrent->nValue) n = 0;
        m_nSlotTop = 0;
        nSubState = 1;
        BuildSlotList(c.Slots, c.Data);
    }
    const int32_t nTotal = c.Slots.Count();
    m_nSlotRows = std::min<int32_t>(nTotal, TITLE_SLOT_ROWS);
    MoveListCursor(c.Cursor, nDir, 1, m_nSlotTop, TITLE_SLOT_Y, TITLE_SLOT_ROW, TITLE_SLOT_X, m_nSlotRows, nTotal, 1);
    c.Requests.PlayCursor(nDir, 3);
    if (nButton & BUTTON_DECIDE) {
        // The row counts through the whole list, not the visible window. The load is tested last,
        // so no file is read for an unused slot.
        const int32_t nSlot = c.Cursor.m_lpCurrent->nValue[CURSOR_ROW];
        // An unused slot, or a slot file that cannot be read, is refused; the play data stays.
        if (nSlot < 0 || nSlot >= nTotal || !c.Slots[nSlot].bUsed || !LoadSlotForPlay(c.Data, nSlot)) {
            c.Requests.PlaySystemSound(SOUND_ERROR);
            return false;
        }
        c.Requests.PlaySystemSound(SOUND_DECIDE);
        c.Manager.m_nNextScene = SCENE_WORLDMAP;
        nState = TITLE_STATE_LEAVE;
        return false;
    }
    if (nButton & BUTTON_CANCEL) {
        c.Requests.PlaySystemSound(SOUND_CANCEL);
        c.Cursor.Pop(1);
        nState = TITLE_STATE_MAIN;
        // Substate 0 makes the next opening build the list again.
        nSubState = 0;
        return false;
    }
    return true;
}
