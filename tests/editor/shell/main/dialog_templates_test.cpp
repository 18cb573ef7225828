// The dialog templates of the built Editor.exe (read as a data file, not run) against what the
// program binds: each dialog's caption, and for every control the code reaches by id, that the
// template holds it with the class the code expects (a control group bound to a missing id ends
// the Editor). One row per dialog; each new window adds its row.
#include "editor/commands/cmd_picker_table.h"
#include "editor/entries/chara_page1.h"
#include "editor/entries/chara_pages.h"
#include "editor/entries/cond_chooser_table.h"
#include "editor/entries/cond_var_dlgs.h"
#include "editor/entries/cond_status_dlgs.h"
#include "editor/entries/data_move_dlg.h"
#include "editor/commands/cmd_basic_rules.h"
#include "editor/commands/cmd_ctrl_ids.h"
#include "editor/commands/move_rules.h"
#include "editor/commands/cmd_look_rules.h"
#include "editor/commands/sword_rules.h"
#include "editor/commands/shot_rules.h"
#include "model/flow/command_kinds.h"
#include "editor/commands/cmd_game_rules.h"
#include "editor/commands/screen_rules.h"
#include "editor/commands/media_rules.h"
#include "editor/commands/status_rules.h"
#include "editor/entries/entry_rules.h"
#include "editor/entries/flow_page.h"
#include "editor/entries/key_cond_dlg.h"
#include "editor/settings/db_record_page.h"
#include "editor/settings/db_effect_page.h"
#include "editor/settings/db_sword_page.h"
#include "editor/settings/db_chara_sp_page.h"
#include "editor/settings/db_kind_effect_pages.h"
#include "editor/settings/db_anime_pages.h"
#include "editor/settings/edit_option_dlg.h"
#include "editor/settings/anime_pattern_dlg.h"
#include "editor/settings/world_event_dlg.h"
#include "editor/settings/world_settings_dlg.h"
#include "editor/settings/world_palettes.h"
#include "editor/settings/world_map_editor.h"
#include "editor/settings/stage_option_dlg.h"
#include "editor/settings/effect_frame_dlg.h"
#include "editor/settings/sword_pos_dlg.h"
#include "editor/settings/system_page12_rules.h"
#include "editor/settings/system_page3_rules.h"
#include "editor/settings/prj_general_page.h"
#include "editor/settings/prj_inherit_page.h"
#include "editor/settings/prj_inherit_table.h"
#include "editor/settings/system_text_rules.h"
#include "editor/shell/bmp_convert_dlg.h"
#include "editor/shell/chara_groups.h"
#include "editor/shell/input_dlg_ids.h"
#include "editor/shell/new_stage_dlg.h"
#include "editor/shell/palette_ids.h"
#include "editor/shell/stage_advanced2_page.h"
#include "editor/shell/stage_advanced_page.h"
#include "editor/shell/stage_back_dlg.h"
#include "editor/shell/stage_basic_page.h"
#include "editor/shell/stage_editor_ids.h"
#include "tests/editor/shell/dlg_template.h"
#include "tests/support/process_support.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Window class names as Win32 registers them. One "Button" stands for push buttons, check boxes,
// radio buttons and group boxes alike, so a row with kButton proves that the id belongs to some
// button, not which style it has. The compare with the template ignores letter case.
const wchar_t kButton[] = L"Button";
const wchar_t kEdit[] = L"Edit";
// The class of text labels and of picture or owner-drawn areas alike, so previews and notes are
// both listed with it.
const wchar_t kStatic[] = L"Static";
const wchar_t kCombo[] = L"ComboBox";
const wchar_t kList[] = L"ListBox";
// A scroll bar that is a control of its own with an id. The bars a window gets from its WS_HSCROLL
// and WS_VSCROLL styles are not template items and can't be listed here.
const wchar_t kScroll[] = L"ScrollBar";
// The up-down comes from the common controls library, so a template holds its class by this name;
// the classes above belong to the system's predefined ones.
const wchar_t kSpin[] = L"msctls_updown32";

// One expectation: the template must hold a control with this id and this class. The class pointer
// is borrowed, which works because the constants above and the literals passed in live as long as
// the program; don't point it at a temporary string.
struct BOUND {
    // Wide enough for the mixed sources below: plain literals, enumerators and uint16_t table
    // entries all convert to it without changing value.
    uint32_t nId;
    const wchar_t* lpClass;
};

// What one dialog resource must look like. The check runs one way: a listed control must be in the
// template, but a template control that is not listed passes unnoticed, so a newly bound control
// has to be added here to be covered.
struct DIALOGROW {
    int nId;
    // Compared whole and exactly, unlike the class names, where case is ignored.
    const wchar_t* lpCaption;
    std::vector<BOUND> controls;
};

// Appends without looking for duplicates. An id listed twice with the same class is just checked
// twice; listed with two classes, at least one of the checks must fail.
void Add(std::vector<BOUND>& v, uint32_t nId, const wchar_t* lpClass) { v.push_back({nId, lpClass}); }
// An edit with its up-down.
void AddValue(std::vector<BOUND>& v, uint32_t nEdit, uint32_t nSpin)
{
    // The edit comes first and its up-down second. Both parameters are plain numbers, so swapped
    // arguments compile, and the test then reports two wrong classes: the edit wanted as an
    // up-down and the reverse.
    Add(v, nEdit, kEdit);
    Add(v, nSpin, kSpin);
}

// Named ids come first, then the controls known here by number. The list mirrors a single
// template, so a control renumbered in the resource must be renumbered here as well.
std::vector<BOUND> StageBasicControls()
{
    std::vector<BOUND> v = {{IDC_STAGE_NAME, kEdit},          {IDC_STAGE_RESIZE_X, kCombo},
                            {IDC_STAGE_RESIZE_Y, kCombo},      {IDC_STAGE_SCROLL_X, kCombo},
                            {IDC_STAGE_SCROLL_Y, kCombo},      {IDC_STAGE_MUSIC, kCombo},
                            {IDC_STAGE_MUSIC_PLAY, kButton},   {IDC_STAGE_BACK_INSERT, kButton},
                            {IDC_STAGE_BACK_EDIT, kButton},    {IDC_STAGE_BACK_DELETE, kButton},
                            {IDC_STAGE_BACK_LIST, kList},      {IDC_STAGE_MEMORY, kStatic},
                            {IDC_STAGE_MEMORY_NOTE, kStatic}};
    // Each call adds two expectations, so these three value boxes stand for six controls.
    AddValue(v, IDC_STAGE_WIDTH, IDC_STAGE_WIDTH_SPIN);
    AddValue(v, IDC_STAGE_HEIGHT, IDC_STAGE_HEIGHT_SPIN);
    AddValue(v, IDC_STAGE_GRAVITY, 11168);
    // The scroll limits, auto-scroll speeds, time, warning and the invincibility times.
    const uint32_t kValues[][2] = {{11214, 11215}, {11216, 11217}, {11218, 11219}, {11220, 11221},
                                   {1256, 1257},   {1259, 1260},   {1258, 1261},   {1262, 1270},
                                   {1273, 1274},   {1275, 1276},   {1277, 1278},   {1279, 1280}};
    // Each row is {edit, up-down}. The pairs are written out because the second number can't be
    // derived from the first: 1256 goes with 1257, but 1258 goes with 1261 and 1262 with 1270.
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    // The u suffixes give the braced list one element type. A range-for over a braced list doesn't
    // compile when its elements have different types.
    for (uint32_t nId : {1265u, 1266u, 1267u, 1268u, 1269u, 1284u, 1448u, 1449u, 1285u, 1271u, 1272u, 1281u, 1288u,
                         1282u, 1283u})
        Add(v, nId, kButton);
    // The five ids are taken to be consecutive, from the first constant to the first plus 4. A gap
    // in the template's numbering shows up as a missing control.
    for (uint32_t i = 0; i < 5; i++) Add(v, IDC_STAGE_RANKING_FIRST + i, kButton);
    // Four consecutive statics, the last being the first constant plus 3.
    for (uint32_t i = 0; i < 4; i++) Add(v, IDC_STAGE_HIDDEN_FIRST + i, kStatic);
    return v;
}

// Mixes fixed controls with rows computed from base ids, so the template has to number its rows
// without gaps.
std::vector<BOUND> StageAdvancedControls()
{
    std::vector<BOUND> v = {{IDC_ADV_HIT_LEVEL, kCombo},
                            {IDC_ADV_SHOT_PRECISION, kCombo},
                            {IDC_ADV_USE_Z, kButton},
                            {IDC_ADV_NO_DAMAGE_OFF_SCREEN, kButton}};
    AddValue(v, IDC_ADV_FRAME_RATE, IDC_ADV_FRAME_RATE_SPIN);
    // Row i takes its three ids from three separate bases at the same offset: for i = 2, the
    // check, edit and up-down constants plus 2 each. The row count comes from the page's header,
    // so a row added there is demanded of the template without a change here.
    for (uint32_t i = 0; i < ADV_VANISH_ROWS; i++) {
        Add(v, IDC_ADV_VANISH_CHECK + i, kButton);
        AddValue(v, IDC_ADV_VANISH_EDIT + i, IDC_ADV_VANISH_SPIN + i);
    }
    return v;
}

// From the page's own tables.
std::vector<BOUND> StageAdvanced2Controls()
{
    std::vector<BOUND> v;
    // Walking the table that the page itself uses means a new row is checked at once, and a
    // mistyped id in the table fails here because the template is the independent side of the
    // compare.
    for (const STAGEHITROW& row : StageHitRows) {
        Add(v, row.nLabelId, kStatic);
        AddValue(v, row.nWidthId, row.nWidthSpinId);
        AddValue(v, row.nHeightId, row.nHeightSpinId);
        // Zero marks a row without a position combo. Without this test the list would demand a
        // control with id 0.
        if (row.nPosId) Add(v, row.nPosId, kCombo);
    }
    // Each entry brings two combos, one for the mode and one for the colour.
    for (const STAGEHITSHOW& show : StageHitShows) {
        Add(v, show.nModeId, kCombo);
        Add(v, show.nColorId, kCombo);
    }
    return v;
}

std::vector<BOUND> CharaGroupControls()
{
    std::vector<BOUND> v;
    // Group indices run from 0 to CHARA_GROUP_COUNT - 1. The id comes from the same function the
    // program's header offers, so this list holds no numbering of its own.
    for (int32_t g = 0; g < CHARA_GROUP_COUNT; g++) Add(v, CharaGroupBoxId(g), kButton);
    return v;
}

// The starting list of the character, block, item and flow pages, whose functions append their own
// controls to the copy they get. An id changed here must therefore match in all of those
// templates.
std::vector<BOUND> SteppingControls()
{
    return {{IDC_ENTRY_PREV, kButton}, {IDC_ENTRY_NEXT, kButton}, {IDC_ENTRY_NUMBER, kStatic}};
}

std::vector<BOUND> CharaPage1Controls()
{
    std::vector<BOUND> v = SteppingControls();
    // The casts are needed because the named ids are enumerators while 1255u is unsigned; mixed as
    // they stand, the braced list would have no single type and wouldn't compile.
    for (uint32_t nId : {uint32_t(IDC_CHARA_SOURCE), uint32_t(IDC_CHARA_PARENT), uint32_t(IDC_CHARA_CONTROL),
                         uint32_t(IDC_CHARA_PLAYER_NO), 1255u})
        Add(v, nId, kCombo);
    // One check box per row, numbered consecutively from the first constant up to CHARA_PAGE1_ROWS
    // - 1 above it.
    for (uint32_t i = 0; i < CHARA_PAGE1_ROWS; i++) Add(v, IDC_CHARA_INHERIT_FIRST + i, kButton);
    for (uint32_t nId : {uint32_t(IDC_CHARA_COND_INSERT), uint32_t(IDC_CHARA_COND_EDIT), uint32_t(IDC_CHARA_COND_DELETE),
                         1051u, 1052u, 1053u, 1055u})
        Add(v, nId, kButton);
    Add(v, IDC_CHARA_NAME, kEdit);
    Add(v, IDC_CHARA_CONDS, kList);
    Add(v, IDC_CHARA_PREVIEW, kStatic);
    Add(v, IDC_CHARA_HIDDEN_PICTURE, kStatic);
    // {edit, up-down} pairs. The gap in {1040, 1045} and {1050, 1054} is real numbering, not a
    // range.
    const uint32_t kValues[][2] = {{1261, 1262}, {1263, 1264}, {1259, 1260}, {1040, 1045}, {1046, 1047}, {1048, 1049},
                                   {1050, 1054}};
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    return v;
}

// Character pages 2 and 3: every row's box, the bound controls, the pictures; page 3's hidden
// "EX" and "お金" values.
std::vector<BOUND> CharaPage2Controls()
{
    // The numbers below are valid for this page's template alone. Ids are unique within one dialog
    // but reused between dialogs: 1263 is a combo here and an edit on page 1, and 1061 is a button
    // here and an edit on page 3. Don't move a number from one list to another without looking at
    // its template.
    std::vector<BOUND> v = SteppingControls();
    // The row boxes come from the page's own table, so a row added to the table is checked without
    // editing this list.
    for (const INHERITROW& row : CharaPage2Rows) Add(v, row.nCheckId, kButton);
    for (uint32_t nId : {1254u, 1263u, 1258u, 1270u, 1452u, 1264u, 1179u, 1260u, 1265u, 1261u, 1271u, 1262u, 1266u, 1267u})
        Add(v, nId, kCombo);
    for (uint32_t nId : {1446u, 1445u, 1186u, 1059u, 1061u}) Add(v, nId, kButton);
    for (uint32_t nId : {1060u, 1070u}) Add(v, nId, kStatic);
    // Edit 11040 is paired with up-down 1047, so again the second number can't be computed from
    // the first.
    const uint32_t kValues[][2] = {{1036, 1037}, {1038, 1039}, {1256, 1257}, {11040, 1047}, {1268, 1269}};
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    return v;
}

std::vector<BOUND> CharaPage3Controls()
{
    // Built like page 2, from its own row table and its own numbers.
    std::vector<BOUND> v = SteppingControls();
    for (const INHERITROW& row : CharaPage3Rows) Add(v, row.nCheckId, kButton);
    for (uint32_t nId : {1231u, 1230u, 1257u, 1078u}) Add(v, nId, kCombo);
    for (uint32_t nId : {1180u, 1077u}) Add(v, nId, kButton);
    // Just 1060 is a static here. 1070, a static on page 2, is the up-down of edit 1069 on this
    // page.
    Add(v, 1060, kStatic);
    // Eleven pairs, which become 22 expected controls.
    const uint32_t kValues[][2] = {{1061, 1062}, {1063, 1064}, {1065, 1066}, {1067, 1068}, {1081, 1082},
                                   {1069, 1070}, {1259, 1260}, {1079, 1080}, {1071, 1072}, {1073, 1074}, {1075, 1076}};
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    return v;
}

// What the block page and item page 1 share, then the page's own.
std::vector<BOUND> LookPageControls(int nRows)
{
    // The caller gives the number of row boxes and appends its own controls afterwards. A number
    // added in this function is demanded of both the block page and item page 1.
    std::vector<BOUND> v = SteppingControls();
    for (uint32_t nId : {1268u, 1269u, 1255u, 1254u, 1258u, 1260u}) Add(v, nId, kCombo);
    // Row boxes are numbered from 1024: 11 rows give 1024 to 1034 and 8 rows give 1024 to 1031.
    // More than 12 would reach 1036, which is listed below as an edit, so the same id would be
    // wanted with two classes.
    for (int i = 0; i < nRows; i++) Add(v, 1024 + i, kButton);
    for (uint32_t nId : {1041u, 1042u, 1043u, 1051u, 1446u, 1445u}) Add(v, nId, kButton);
    Add(v, 1002, kEdit);
    Add(v, 1044, kList);
    for (uint32_t nId : {1060u, 1070u, 1006u}) Add(v, nId, kStatic);
    // These three pairs also appear on character page 2, with the same numbers.
    const uint32_t kValues[][2] = {{1036, 1037}, {1038, 1039}, {11040, 1047}};
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    return v;
}

std::vector<BOUND> BlockPageControls()
{
    // Eleven row boxes, the last with id 1034.
    std::vector<BOUND> v = LookPageControls(11);
    for (uint32_t nId : {1259u, 1262u, 1263u, 1270u, 12640u}) Add(v, nId, kCombo);
    for (uint32_t nId : {1181u, 1182u}) Add(v, nId, kButton);
    // The up-down's number lies below its edit's here, so the order of the arguments, not the size
    // of the numbers, tells which is which.
    AddValue(v, 1130, 1087);
    return v;
}

std::vector<BOUND> ItemPage1Controls()
{
    // Eight row boxes, ending at 1031. The next number, 1032, is added separately below because it
    // is not one of the page's bound rows.
    std::vector<BOUND> v = LookPageControls(8);
    Add(v, 1032, kButton);  // hidden and unbound
    // Added to the three pairs that the shared part already brought.
    const uint32_t kValues[][2] = {{1040, 1045}, {1048, 1049}, {1256, 1257}};
    for (const auto& r : kValues) AddValue(v, r[0], r[1]);
    return v;
}

std::vector<BOUND> ItemPage2Controls()
{
    // Starts from the stepping controls, not from the look page's list, because this page has none
    // of the graphic controls. Numbers change class here too: 1070 is a button on this page and a
    // static on item page 1.
    std::vector<BOUND> v = SteppingControls();
    for (uint32_t nId : {1265u, 1266u, 1131u}) Add(v, nId, kCombo);
    for (uint32_t nId : {1024u, 1025u, 1026u, 1027u, 1028u, 1177u, 1068u, 1070u, 1069u}) Add(v, nId, kButton);
    Add(v, 1095, kList);
    Add(v, 1060, kStatic);
    Add(v, 1006, kStatic);
    return v;
}

std::vector<BOUND> FlowPageControls()
{
    // The flow page's ids are all named. In each braced list below the constants share one type,
    // which the range-for needs; a constant of another type would have to be cast as on character
    // page 1.
    std::vector<BOUND> v = SteppingControls();
    for (uint32_t nId : {IDC_FLOW_LIST, IDC_FLOW_COND_LIST, IDC_FLOW_KEY_LIST, IDC_FLOW_CMD_LIST}) Add(v, nId, kList);
    for (uint32_t nId : {IDC_FLOW_COND_MODE, IDC_FLOW_TIMING, IDC_FLOW_ID, IDC_FLOW_GROUP}) Add(v, nId, kCombo);
    // Push buttons and check boxes go into one list because their window class is the same.
    for (uint32_t nId : {IDC_FLOW_INHERIT, IDC_FLOW_TEST, IDC_FLOW_INSERT, IDC_FLOW_DELETE, IDC_FLOW_CMD_INSERT,
                         IDC_FLOW_CMD_DELETE, IDC_FLOW_CMD_EDIT, IDC_FLOW_COND_INSERT, IDC_FLOW_COND_EDIT,
                         IDC_FLOW_COND_DELETE, IDC_FLOW_COND_ONCE, IDC_FLOW_KEY_INSERT, IDC_FLOW_KEY_EDIT,
                         IDC_FLOW_KEY_DELETE, IDC_FLOW_TEST_PLAY, IDC_FLOW_KEY_REPEAT, IDC_FLOW_OK, IDC_FLOW_CANCEL})
        Add(v, nId, kButton);
    Add(v, IDC_FLOW_NOTE, kStatic);
    Add(v, IDC_FLOW_PREVIEW, kStatic);
    AddValue(v, IDC_FLOW_KEY_EASE, IDC_FLOW_KEY_EASE_SPIN);
    return v;
}

std::vector<BOUND> KeyCondControls()
{
    // The fixed controls first, then the two value boxes, then the combos from the dialog's table.
    std::vector<BOUND> v = {{IDC_KEY_COND_FACING, kButton}, {IDC_KEY_COND_UNLIMITED, kButton},
                            {IDC_KEY_COND_JUDGE, kCombo},   {IDC_KEY_COND_PICTURE, kStatic},
                            {IDC_KEY_COND_OK, kButton},     {IDC_KEY_COND_CANCEL, kButton}};
    AddValue(v, IDC_KEY_COND_FIRST, IDC_KEY_COND_FIRST_SPIN);
    AddValue(v, IDC_KEY_COND_LAST, IDC_KEY_COND_LAST_SPIN);
    // The table's 16-bit ids widen to the 32-bit id without loss. The loop takes the whole array,
    // so its length isn't repeated here.
    for (uint16_t nId : KeyCondComboIds) Add(v, nId, kCombo);
    return v;
}

// The 45 buttons of a command picker's panel.
std::vector<BOUND> PickerControls()
{
    std::vector<BOUND> v;
    // Starts at 1, so entry 0 of the picker is not asked for a button. Both the character and the
    // item picker dialogs use this list, which means that both templates must hold the same button
    // ids.
    for (int32_t k = 1; k < CMD_PICKER_ENTRIES; k++) Add(v, CmdPickerButtonId(k), kButton);
    return v;
}

// The chooser's seven kind buttons.
std::vector<BOUND> CondChooserControls()
{
    std::vector<BOUND> v;
    // Entries 1 to 7 are taken from the chooser's table, but the 7 is written here: an eighth kind
    // stays unchecked until this bound is raised.
    for (int32_t k = 1; k <= 7; k++) Add(v, CondChooserEntry(k).nButtonId, kButton);
    return v;
}

// A condition kind dialog: OK, Cancel, its unused picture and the kind's controls.
std::vector<BOUND> CondKindControls(std::vector<BOUND> v)
{
    // The list comes in by value, so a caller can pass a braced list of its own controls and get
    // it back with the shared ones at the end. Call it last and once; a second call would merely
    // double the three shared entries.
    Add(v, IDC_COND_KIND_OK, kButton);
    Add(v, IDC_COND_KIND_CANCEL, kButton);
    Add(v, 1075, kStatic);
    return v;
}

std::vector<BOUND> VarCondControls(uint16_t nVarCombo)
{
    // The common and the stage variable dialogs differ in the id of their variable combo, which
    // the caller passes. The rename button, compare combo and value box have the same ids in both
    // templates.
    std::vector<BOUND> v = {{nVarCombo, kCombo}, {IDC_COND_RENAME, kButton}, {IDC_COND_COMPARE, kCombo}};
    AddValue(v, IDC_COND_VALUE, IDC_COND_VALUE_SPIN);
    return CondKindControls(v);
}
std::vector<BOUND> StatusCondControls()
{
    std::vector<BOUND> v;
    // The two sides of the comparison have matching sets of five combos, followed by the one that
    // compares them. The constant, the random range and the percent box added further down have no
    // left or right in their ids.
    for (uint32_t nId : {IDC_SCOND_LEFT_TYPE, IDC_SCOND_LEFT_SUBJECT, IDC_SCOND_LEFT_ITEM, IDC_SCOND_LEFT_SCOPE,
                         IDC_SCOND_LEFT_VAR, IDC_SCOND_RIGHT_TYPE, IDC_SCOND_RIGHT_SUBJECT, IDC_SCOND_RIGHT_ITEM,
                         IDC_SCOND_RIGHT_SCOPE, IDC_SCOND_RIGHT_VAR, IDC_SCOND_COMPARE})
        Add(v, nId, kCombo);
    for (uint32_t nId : {IDC_SCOND_LEFT_RENAME, IDC_SCOND_RIGHT_RENAME, IDC_SCOND_PERCENT}) Add(v, nId, kButton);
    AddValue(v, IDC_SCOND_CONST, IDC_SCOND_CONST_SPIN);
    AddValue(v, IDC_SCOND_RAND_MIN, IDC_SCOND_RAND_MIN_SPIN);
    AddValue(v, IDC_SCOND_RAND_MAX, IDC_SCOND_RAND_MAX_SPIN);
    // Adds OK, Cancel and the picture, completing the list.
    return CondKindControls(v);
}

// A command dialog: OK, Cancel and, unless the kind has none, the time controls.
std::vector<BOUND> CmdKindControls(std::vector<BOUND> v, bool bTime)
{
    // The last step of the command dialogs' lists. It adds two entries without the time controls
    // and seven with them: OK, Cancel, two edits with their up-downs and the parallel box.
    // Functions that already end with this call, such as LaunchControls and MoveControls, must not
    // be followed by another one.
    Add(v, IDC_CMD_OK, kButton);
    Add(v, IDC_CMD_CANCEL, kButton);
    // All or nothing: false leaves out the time edit, its clone factor and the parallel box
    // together. A dialog that has just some of them passes false and lists those itself, as the
    // sword does.
    if (bTime) {
        AddValue(v, IDC_CMD_TIME, IDC_CMD_TIME_SPIN);
        AddValue(v, IDC_CMD_TIME_PER_CLONE, IDC_CMD_TIME_PER_CLONE_SPIN);
        Add(v, IDC_CMD_PARALLEL, kButton);
    }
    return v;
}

// The sword: the time without its clone factor, the shot record's controls it shows.
std::vector<BOUND> SwordControls()
{
    // The parallel box is listed here because the last line asks CmdKindControls for no time
    // controls.
    std::vector<BOUND> v = {{IDC_CMD_PARALLEL, kButton},        {IDC_SWORD_TYPE, kCombo},
                            {IDC_SWORD_USER_FACTION, kButton},  {IDC_SWORD_SCALE, kCombo},
                            {IDC_SWORD_EFFECT, kCombo},         {IDC_SWORD_DROP_PALETTE, kCombo},
                            {IDC_SWORD_DROP_ITEM, kCombo},      {IDC_SWORD_TRANSPARENT, kButton},
                            {IDC_CMD_ANIME, kCombo},            {IDC_CMD_SOUND, kCombo},
                            {IDC_CMD_SOUND_ON_SCREEN, kButton}};
    // The time edit alone. Passing true at the end instead would also demand the per-clone time,
    // which this dialog is not expected to have.
    AddValue(v, IDC_CMD_TIME, IDC_CMD_TIME_SPIN);
    AddValue(v, IDC_SWORD_FACTION, IDC_SWORD_FACTION_SPIN);
    AddValue(v, IDC_SWORD_POWER, IDC_SWORD_POWER_SPIN);
    AddValue(v, IDC_SWORD_IMPACT, IDC_SWORD_IMPACT_SPIN);
    AddValue(v, IDC_SWORD_Z, IDC_SWORD_Z_SPIN);
    return CmdKindControls(v, false);
}

std::vector<BOUND> GraphicCmdControls()
{
    // The preview is a static, so the list shows that the area exists but not what is drawn in it.
    std::vector<BOUND> v = {{IDC_GRAPHIC_CMD_KIND, kCombo}, {IDC_GRAPHIC_CMD_LIST, kButton},
                            {IDC_GRAPHIC_CMD_PREVIEW, kStatic}};
    AddValue(v, IDC_GRAPHIC_CMD_NUMBER, IDC_GRAPHIC_CMD_NUMBER_SPIN);
    AddValue(v, IDC_GRAPHIC_CMD_SHIFT, IDC_GRAPHIC_CMD_SHIFT_SPIN);
    // No time controls: this adds OK and Cancel alone.
    return CmdKindControls(v, false);
}
// The shot and the summons share the launch controls, the shared time, animation and sound controls.
std::vector<BOUND> LaunchControls(std::vector<BOUND> v)
{
    // The temporary vector lives until the loop ends because the range-for holds a reference to
    // it; copying each small record out of it is cheap.
    for (BOUND b : std::vector<BOUND>{{IDC_SHOT_PATTERN, kCombo}, {IDC_SHOT_DIR, kCombo}, {IDC_SHOT_MIRROR_X, kButton},
                                      {IDC_SHOT_MIRROR_Y, kButton}, {IDC_CMD_ANIME, kCombo}, {IDC_CMD_SOUND, kCombo},
                                      {IDC_CMD_SOUND_ON_SCREEN, kButton}})
        v.push_back(b);
    // Three parameter slots, with the ids in parallel arrays: index i must mean the same slot in
    // all three. The labels are checked too, since the code has ids for them.
    for (int i = 0; i < 3; i++) {
        AddValue(v, ShotPatternParamIds[i], ShotPatternSpinIds[i]);
        Add(v, ShotPatternLabelIds[i], kStatic);
    }
    AddValue(v, IDC_SHOT_COUNT, IDC_SHOT_COUNT_SPIN);
    AddValue(v, IDC_SHOT_SHIFT_X, IDC_SHOT_SHIFT_X_SPIN);
    AddValue(v, IDC_SHOT_SHIFT_Y, IDC_SHOT_SHIFT_Y_SPIN);
    // Ends the list with the time controls, OK and Cancel, so callers return this function's
    // result as it is.
    return CmdKindControls(v, true);
}

std::vector<BOUND> ShotControls()
{
    // The shot's own controls. The pattern, count, shift, animation and sound controls are missing
    // from this list because LaunchControls appends them at the end.
    std::vector<BOUND> v = {{IDC_SHOT_CHOOSE, kButton},       {IDC_SHOT_PREVIEW, kStatic},
                            {IDC_SHOT_TRANSPARENT, kButton},  {IDC_SHOT_AIM, kButton},
                            {IDC_SHOT_MIRROR_ROTATION, kButton}, {IDC_SHOT_SHIFT_BY_ANGLE, kButton},
                            {IDC_SHOT_USER_FACTION, kButton}, {IDC_SHOT_SCALE, kCombo},
                            {IDC_SHOT_MOVE_TYPE, kCombo},     {IDC_SHOT_SCROLL_SYNC, kButton},
                            {IDC_SHOT_ACCEL_ON, kButton},     {IDC_SHOT_RANGE_ON, kButton},
                            {IDC_SHOT_NO_VANISH_AT_END, kButton}, {IDC_SHOT_LIFETIME_ON, kButton},
                            {IDC_SHOT_VANISH_ON_SHOT, kButton}, {IDC_SHOT_PASS_BLOCKS, kButton},
                            {IDC_SHOT_PASS_CHARAS, kButton},  {IDC_SHOT_EFFECT, kCombo},
                            {IDC_SHOT_DROP_PALETTE, kCombo},  {IDC_SHOT_DROP_ITEM, kCombo}};
    // {edit, up-down} in 16 bits. An id above 65535 would not compile here, because a braced
    // initializer refuses a constant that doesn't fit.
    const uint16_t kValues[][2] = {
        {IDC_SHOT_GRAPHIC, IDC_SHOT_GRAPHIC_SPIN}, {IDC_SHOT_Z, IDC_SHOT_Z_SPIN},
        {IDC_SHOT_CLONES, IDC_SHOT_CLONES_SPIN}, {IDC_SHOT_ANGLE, IDC_SHOT_ANGLE_SPIN},
        {IDC_SHOT_ANGLE_PER_CLONE, IDC_SHOT_ANGLE_PER_CLONE_SPIN}, {IDC_SHOT_SPREAD, IDC_SHOT_SPREAD_SPIN},
        {IDC_SHOT_SHIFT_X_PER_CLONE, IDC_SHOT_SHIFT_X_PER_CLONE_SPIN},
        {IDC_SHOT_SHIFT_Y_PER_CLONE, IDC_SHOT_SHIFT_Y_PER_CLONE_SPIN}, {IDC_SHOT_FACTION, IDC_SHOT_FACTION_SPIN},
        {IDC_SHOT_SPEED, IDC_SHOT_SPEED_SPIN}, {IDC_SHOT_SPEED_PER_CLONE, IDC_SHOT_SPEED_PER_CLONE_SPIN},
        {IDC_SHOT_ACCEL, IDC_SHOT_ACCEL_SPIN}, {IDC_SHOT_ACCEL_PER_CLONE, IDC_SHOT_ACCEL_PER_CLONE_SPIN},
        {IDC_SHOT_RANGE, IDC_SHOT_RANGE_SPIN}, {IDC_SHOT_RANGE_PER_CLONE, IDC_SHOT_RANGE_PER_CLONE_SPIN},
        {IDC_SHOT_LIFETIME, IDC_SHOT_LIFETIME_SPIN}, {IDC_SHOT_LIFETIME_PER_CLONE, IDC_SHOT_LIFETIME_PER_CLONE_SPIN},
        {IDC_SHOT_VANISH_VALUE, IDC_SHOT_VANISH_VALUE_SPIN}, {IDC_SHOT_POWER, IDC_SHOT_POWER_SPIN},
        {IDC_SHOT_IMPACT, IDC_SHOT_IMPACT_SPIN}};
    for (const auto& pair : kValues) AddValue(v, pair[0], pair[1]);
    // The movement type's three parameter slots, in parallel arrays like those of the pattern in
    // LaunchControls but with ids of their own.
    for (int i = 0; i < 3; i++) {
        AddValue(v, ShotMoveParamIds[i], ShotMoveSpinIds[i]);
        Add(v, ShotMoveLabelIds[i], kStatic);
    }
    return LaunchControls(v);
}

// Builds three dialogs from one function. All have the palette and entry combos and the launch
// controls. The block adds its mode and two failure boxes, the item a lifetime, and the character
// a lifetime plus its faction, facing and score controls.
std::vector<BOUND> SummonControls(int nKind)
{
    std::vector<BOUND> v = {{IDC_SUMMON_PALETTE, kCombo}, {IDC_SUMMON_ENTRY, kCombo}};
    // Returns early because the block dialog is not expected to have the lifetime controls that
    // follow.
    if (nKind == CMD_SUMMON_BLOCK) {
        Add(v, IDC_SUMMON_MODE, kCombo);
        Add(v, IDC_SUMMON_FAIL_ON_PLAYER, kButton);
        Add(v, IDC_SUMMON_FAIL_ON_ENEMY, kButton);
        return LaunchControls(v);
    }
    // Reached for characters and items. A new kind passed in would also land here and be asked for
    // a lifetime.
    Add(v, IDC_SUMMON_LIFETIME_ON, kButton);
    AddValue(v, IDC_SUMMON_LIFETIME, IDC_SUMMON_LIFETIME_SPIN);
    if (nKind == CMD_SUMMON_CHARA) {
        Add(v, IDC_SUMMON_FACTION_SOURCE, kCombo);
        // The shot dialog's faction ids are used again, so the two templates number this value box
        // alike.
        AddValue(v, IDC_SHOT_FACTION, IDC_SHOT_FACTION_SPIN);
        Add(v, IDC_SUMMON_REVERSE_FACING, kButton);
        Add(v, IDC_SUMMON_ZERO_SCORE, kButton);
    }
    return LaunchControls(v);
}
// The flow operation, stage clear, game wait and message: the controls of their parameter tables.
std::vector<BOUND> ParamCmdControls(std::vector<BOUND> v, const PARAMCOMBOROW* lpCombos, int nCombos,
                                    const PARAMEDITROW* lpEdits, int nEdits, const PARAMCHECKROW* lpChecks,
                                    int nChecks)
{
    // Each table comes as a pointer with its count. A dialog without one kind of control passes
    // null and 0: the loop then makes no pass and the pointer is never read. The count must not
    // exceed the table's length, since nothing else bounds the loop.
    for (int i = 0; i < nCombos; i++) Add(v, lpCombos[i].nId, kCombo);
    // An edit row gives two expectations, the combo and check rows one each.
    for (int i = 0; i < nEdits; i++) AddValue(v, lpEdits[i].nEditId, lpEdits[i].nSpinId);
    for (int i = 0; i < nChecks; i++) Add(v, lpChecks[i].nId, kButton);
    return CmdKindControls(v, false);
}

// The message adds its text, the variable combos and their rename buttons.
std::vector<BOUND> MessageCmdControls()
{
    // The braced list becomes the starting vector; the rows of the three parameter tables are
    // appended to it, then OK and Cancel.
    return ParamCmdControls({{IDC_MSG_TEXT, kEdit},
                             {IDC_MSG_COMMON_VAR, kCombo},
                             {IDC_MSG_COMMON_RENAME, kButton},
                             {IDC_MSG_STAGE_VAR, kCombo},
                             {IDC_MSG_STAGE_RENAME, kButton}},
                            MessageCombos, MSG_COMBOS, MessageEdits, MSG_EDITS, MessageChecks, MSG_CHECKS);
}

// The warp: its movement record's controls.
std::vector<BOUND> WarpCmdControls()
{
    // The three tables are arrays of known size, so no counts are needed as in ParamCmdControls,
    // and a row added to one of them is checked at once.
    std::vector<BOUND> v;
    for (const MOVECOMBOROW& row : WarpCombos) Add(v, row.nId, kCombo);
    for (const MOVEEDITROW& row : WarpEdits) AddValue(v, row.nEditId, row.nSpinId);
    for (const MOVECHECKROW& row : WarpChecks) Add(v, row.nId, kButton);
    return CmdKindControls(v, false);
}

std::vector<BOUND> JumpControls()
{
    // The animation and sound controls have the ids that the sword and launch lists use as well.
    // The time controls are left out by the false at the end.
    std::vector<BOUND> v = {{IDC_JUMP_TYPE, kCombo},
                            {IDC_CMD_ANIME, kCombo},
                            {IDC_CMD_SOUND, kCombo},
                            {IDC_CMD_SOUND_ON_SCREEN, kButton}};
    // The value boxes come from the jump's own edit table.
    for (const JUMPEDITROW& row : JumpEditRows) AddValue(v, row.nEditId, row.nSpinId);
    return CmdKindControls(v, false);
}
// A movement dialog: the kind's own controls, then, with the shared block, its time, speed,
// distance, unit, ratio texts, inertia and animation controls.
std::vector<BOUND> MoveControls(std::vector<BOUND> v, bool bBlock)
{
    // The flag covers the shared block as a whole. With it off, a dialog still gets the time
    // controls, OK and Cancel from the last line; the disabled movement consists of just those
    // seven.
    if (bBlock) {
        // The loop reads from a temporary vector, which the range-for keeps alive until it is
        // done.
        for (const BOUND& b : std::vector<BOUND>{{IDC_MOVE_TIME_MODE, kCombo},
                                                  {IDC_MOVE_UNIT, kCombo},
                                                  {IDC_MOVE_RATIO, kStatic},
                                                  {IDC_MOVE_RATIO_NOTE, kStatic},
                                                  {IDC_MOVE_INERTIA, kButton},
                                                  {IDC_MOVE_NO_ANIME, kButton},
                                                  {IDC_CMD_ANIME, kCombo}})
            v.push_back(b);
        // Six value boxes, twelve controls. The circle movement has the speed pair but not the
        // others, which is why it lists its own and passes false.
        AddValue(v, IDC_MOVE_SPEED, IDC_MOVE_SPEED_SPIN);
        AddValue(v, IDC_MOVE_SPEED_PER_CLONE, IDC_MOVE_SPEED_PER_CLONE_SPIN);
        AddValue(v, IDC_MOVE_DISTANCE, IDC_MOVE_DISTANCE_SPIN);
        AddValue(v, IDC_MOVE_DISTANCE_PER_CLONE, IDC_MOVE_DISTANCE_PER_CLONE_SPIN);
        AddValue(v, IDC_MOVE_MAX_SPEED, IDC_MOVE_MAX_SPEED_SPIN);
        AddValue(v, IDC_MOVE_TURN_BRAKE, IDC_MOVE_TURN_BRAKE_SPIN);
    }
    return CmdKindControls(v, true);
}

// The deviation from the target of 突撃移動 and 誘導移動, with their three checks.
std::vector<BOUND> MoveDeviationControls(std::vector<BOUND> v)
{
    // A middle link of a chain: the homing movement passes its own controls in, the charge
    // movement an empty list, and the result goes on through MoveControls with the shared block to
    // CmdKindControls with the time.
    AddValue(v, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_X_SPIN);
    AddValue(v, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_TARGET_DOT_X_SPIN);
    AddValue(v, IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_Y_SPIN);
    AddValue(v, IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_TARGET_DOT_Y_SPIN);
    for (uint32_t nId : {IDC_MOVE_MIRROR_X, IDC_MOVE_MIRROR_Y, IDC_MOVE_STOP_AT_TARGET, IDC_MOVE_NO_MOVE_Y,
                         IDC_MOVE_KEEP_FACING})
        Add(v, nId, kButton);
    return MoveControls(v, true);
}

std::vector<BOUND> StraightMoveControls()
{
    // Goes straight to MoveControls. The four target edits and the boxes it has in common with
    // MoveDeviationControls are written out here, so a control added to that function is not
    // demanded of this dialog.
    std::vector<BOUND> v = {{IDC_MOVE_DIR_MODE, kCombo}, {IDC_MOVE_DIR, kCombo}, {IDC_MOVE_TARGET_BASE, kCombo}};
    for (uint32_t nId : {IDC_MOVE_REVERSE_ON_TURN, IDC_MOVE_TARGET_X_ON, IDC_MOVE_MIRROR_X, IDC_MOVE_TARGET_Y_ON,
                         IDC_MOVE_MIRROR_Y, IDC_MOVE_STOP_AT_TARGET, IDC_MOVE_SMOOTH, IDC_MOVE_MIRROR_ROTATION,
                         IDC_MOVE_NO_MOVE_X, IDC_MOVE_NO_MOVE_Y, IDC_MOVE_KEEP_FACING})
        Add(v, nId, kButton);
    AddValue(v, IDC_MOVE_TARGET_X, IDC_MOVE_TARGET_X_SPIN);
    AddValue(v, IDC_MOVE_TARGET_DOT_X, IDC_MOVE_TARGET_DOT_X_SPIN);
    AddValue(v, IDC_MOVE_TARGET_Y, IDC_MOVE_TARGET_Y_SPIN);
    AddValue(v, IDC_MOVE_TARGET_DOT_Y, IDC_MOVE_TARGET_DOT_Y_SPIN);
    // The angle and its change per clone, which the list asks of this movement dialog and not of
    // the charge and homing ones.
    AddValue(v, IDC_MOVE_ANGLE, IDC_MOVE_ANGLE_SPIN);
    AddValue(v, IDC_MOVE_ANGLE_PER_CLONE, IDC_MOVE_ANGLE_PER_CLONE_SPIN);
    return MoveControls(v, true);
}

std::vector<BOUND> CircleMoveControls()
{
    // Time mode and animation belong to the shared block in other movements. They are listed here
    // by hand because this dialog has just a part of the block: no unit, ratio, distance, inertia,
    // maximum speed or turn brake is expected.
    std::vector<BOUND> v = {{IDC_MOVE_ROTATION, kCombo}, {IDC_MOVE_TIME_MODE, kCombo}, {IDC_CMD_ANIME, kCombo}};
    for (uint32_t nId : {IDC_MOVE_MIRROR_X, IDC_MOVE_MIRROR_Y, IDC_MOVE_STOP_AT_TARGET, IDC_MOVE_NO_MOVE_Y,
                         IDC_MOVE_KEEP_FACING, IDC_MOVE_NO_ANIME})
        Add(v, nId, kButton);
    // The speed pair is the other part of the block that this dialog shows; the angles and the
    // radius are its own.
    AddValue(v, IDC_MOVE_SPEED, IDC_MOVE_SPEED_SPIN);
    AddValue(v, IDC_MOVE_SPEED_PER_CLONE, IDC_MOVE_SPEED_PER_CLONE_SPIN);
    AddValue(v, IDC_MOVE_START_ANGLE, IDC_MOVE_START_ANGLE_SPIN);
    AddValue(v, IDC_MOVE_START_ANGLE_PER_CLONE, IDC_MOVE_START_ANGLE_PER_CLONE_SPIN);
    AddValue(v, IDC_MOVE_END_ANGLE, IDC_MOVE_END_ANGLE_SPIN);
    AddValue(v, IDC_MOVE_END_ANGLE_PER_CLONE, IDC_MOVE_END_ANGLE_PER_CLONE_SPIN);
    AddValue(v, IDC_MOVE_RADIUS, IDC_MOVE_RADIUS_SPIN);
    AddValue(v, IDC_MOVE_RADIUS_PER_CLONE, IDC_MOVE_RADIUS_PER_CLONE_SPIN);
    // False, or the missing parts of the shared block would be demanded. The time controls are
    // still added.
    return MoveControls(v, false);
}

std::vector<BOUND> HomingMoveControls()
{
    // Its own three kinds of control, then everything the charge movement has.
    std::vector<BOUND> v = {{IDC_MOVE_SMOOTH, kButton}};
    AddValue(v, IDC_MOVE_INACCURACY, IDC_MOVE_INACCURACY_SPIN);
    AddValue(v, IDC_MOVE_INACCURACY_PER_CLONE, IDC_MOVE_INACCURACY_PER_CLONE_SPIN);
    return MoveDeviationControls(v);
}

// The screen colour change: the sliders with their number boxes, the preview and the parameter edits.
std::vector<BOUND> ScreenColorCmdControls()
{
    std::vector<BOUND> v = {{IDC_COLOR_CMD_PREVIEW, kStatic}};
    // A slider's number box is a plain edit without an up-down, so both go in through Add rather
    // than AddValue.
    for (const PARAMSLIDERROW& row : ColorCmdSliders) {
        // The common controls' slider class, written out since no other dialog in these lists has
        // one.
        Add(v, row.nId, L"msctls_trackbar32");
        Add(v, row.nNumberId, kEdit);
    }
    // There are no combos, hence null and 0 for that table.
    return ParamCmdControls(v, nullptr, 0, ColorCmdEdits, COLOR_CMD_EDITS, ColorCmdChecks, COLOR_CMD_CHECKS);
}

// A media page of the database window: the record list with its buttons, name, flag, path, "参照"
// and, on the sound effect and music pages, "再生".
std::vector<BOUND> DbMediaControls(uint32_t nList, bool bPlay)
{
    // The record list's id differs from page to page and is passed in. The other ids are shared,
    // so the media templates must number them alike. The special bitmap and effect pages start
    // from this list too.
    std::vector<BOUND> v = {{nList, kList},  {IDC_DB_NEW, kButton},    {IDC_DB_CLEAR, kButton},
                            {IDC_DB_COUNT, kButton}, {IDC_DB_NAME, kEdit}, {IDC_DB_NAME_IS_FILE, kButton},
                            {IDC_DB_PATH, kEdit}, {IDC_DB_BROWSE, kButton}};
    // With false the play button is just not asked for; a template that has one would still pass.
    if (bPlay) Add(v, IDC_DB_PLAY, kButton);
    return v;
}

// The special bitmap page: a media page without "再生" plus the giant flag and its size.
std::vector<BOUND> DbCharaSpControls()
{
    // 1054 is this page's record list. The same number is an up-down on character page 1, which
    // does no harm because each dialog is looked up separately.
    std::vector<BOUND> v = DbMediaControls(1054, false);
    Add(v, IDC_CHARA_SP_GIANT, kButton);
    Add(v, IDC_CHARA_SP_GIANT_SIZE, kCombo);
    return v;
}

// A character or screen effect page: the record list with its buttons, the name, the kind, the
// five boxes with their up-downs and labels, the note and (character effects) the swatch.
std::vector<BOUND> DbKindEffectControls(uint32_t nList, bool bSwatch)
{
    std::vector<BOUND> v = {{nList, kList},          {IDC_DB_NEW, kButton},  {IDC_DB_CLEAR, kButton},
                            {IDC_DB_COUNT, kButton}, {IDC_DB_NAME, kEdit},   {IDC_EFFECT_KIND, kCombo},
                            {IDC_EFFECT_NOTE, kStatic}};
    // Box, up-down and label of a slot share the index i in three parallel arrays. They are added
    // one by one, but the result is the same as AddValue followed by a label.
    for (int i = 0; i < EFFECT_PARAM_COUNT; i++) {
        Add(v, g_anEffectParamBox[i], kEdit);
        Add(v, g_anEffectParamSpin[i], kSpin);
        Add(v, g_anEffectParamLabel[i], kStatic);
    }
    // True for the character effect page, false for the screen effect page. False leaves the
    // swatch unchecked rather than requiring that it is absent.
    if (bSwatch) Add(v, IDC_EFFECT_SWATCH, kStatic);
    return v;
}

// The sword type page: the record list with its buttons, the name and its flag, the two bitmaps
// with their "参照" and the position list with "挿入", "編集" and "削除".
std::vector<BOUND> DbSwordTypeControls()
{
    // Not built on DbMediaControls, because that would demand the single path box and its browse
    // button, where this page has a left and a right one.
    return {{IDC_SWORD_TYPE_LIST, kList},     {IDC_DB_NEW, kButton},           {IDC_DB_CLEAR, kButton},
            {IDC_DB_COUNT, kButton},          {IDC_DB_NAME, kEdit},            {IDC_DB_NAME_IS_FILE, kButton},
            {IDC_SWORD_TYPE_PATH_L, kEdit},   {IDC_SWORD_TYPE_BROWSE_L, kButton}, {IDC_SWORD_TYPE_PATH_R, kEdit},
            {IDC_SWORD_TYPE_BROWSE_R, kButton}, {IDC_SWORD_POS_LIST, kList},   {IDC_SWORD_POS_INSERT, kButton},
            {IDC_SWORD_POS_EDIT, kButton},    {IDC_SWORD_POS_DELETE, kButton}};
}

// The effect page: a media page without "再生" plus the cell size, the enlargement flag and the
// frame list with "挿入", "編集" and "削除".
std::vector<BOUND> DbEffectControls()
{
    // The media list brings the record buttons, the name and its flag, the path and its browse
    // button; the lines below add what is special to effects.
    std::vector<BOUND> v = DbMediaControls(IDC_EFFECT_LIST, false);
    AddValue(v, IDC_EFFECT_WIDTH, IDC_EFFECT_WIDTH_SPIN);
    AddValue(v, IDC_EFFECT_HEIGHT, IDC_EFFECT_HEIGHT_SPIN);
    for (uint32_t nId : {IDC_EFFECT_ALLOW_GIANT, IDC_EFFECT_FRAME_INSERT, IDC_EFFECT_FRAME_EDIT, IDC_EFFECT_FRAME_DELETE})
        Add(v, nId, kButton);
    Add(v, IDC_EFFECT_FRAME_LIST, kList);
    return v;
}

// The animation pages: the record list with its buttons, the name and the sample graphic with its
// preview; the set page adds the three offsets and the animation list with "編集", the animation
// page "パターンの編集".
std::vector<BOUND> DbAnimeControls(uint32_t nList)
{
    // Both animation pages share these controls and the two value boxes after them; the list's id
    // then decides which page's own controls follow.
    std::vector<BOUND> v = {{nList, kList},           {IDC_DB_NEW, kButton},          {IDC_DB_CLEAR, kButton},
                            {IDC_DB_COUNT, kButton},  {IDC_DB_NAME, kEdit},           {IDC_DB_ANIME_KIND, kCombo},
                            {IDC_DB_ANIME_CHOOSE, kButton}, {IDC_DB_ANIME_PREVIEW, kStatic}};
    AddValue(v, IDC_DB_ANIME_NUMBER, IDC_DB_ANIME_NUMBER_SPIN);
    AddValue(v, IDC_DB_ANIME_START, IDC_DB_ANIME_START_SPIN);
    // 1159 is the set page's record list. Any other id takes the else branch and is treated as the
    // animation page, which passes 1160, so a third page would need its own case here.
    if (nList == 1159) {
        AddValue(v, IDC_DB_ANIMESET_FLY, IDC_DB_ANIMESET_FLY_SPIN);
        AddValue(v, IDC_DB_ANIMESET_INVINCIBLE, IDC_DB_ANIMESET_INVINCIBLE_SPIN);
        AddValue(v, IDC_DB_ANIMESET_BLOCK, IDC_DB_ANIMESET_BLOCK_SPIN);
        Add(v, IDC_DB_ANIMESET_LIST, kList);
        Add(v, IDC_DB_ANIMESET_EDIT, kButton);
    } else {
        Add(v, IDC_DB_ANIME_PATTERN, kButton);
    }
    return v;
}

// System settings tab 1: the title, the switches, the font combo and its sample, the score edit.
std::vector<BOUND> SystemPage1Controls()
{
    // The font sample is a static; its presence is checked, not its drawing.
    std::vector<BOUND> v = {{IDC_SYS1_TITLE, kEdit}, {IDC_SYS1_FONT, kCombo}, {IDC_SYS1_FONT_SAMPLE, kStatic}};
    for (uint32_t nId : {IDC_SYS1_HIDE_PAUSED, IDC_SYS1_SYMBOL_TEXT, IDC_SYS1_EVEN_SPACING, IDC_SYS1_COMMAND_DEATH,
                         IDC_SYS1_1UP_ON_CLEAR, IDC_SYS1_TEST_FLOW, IDC_SYS1_REPLAY_SAVE, IDC_SYS1_OLD_AUTOSCROLL,
                         IDC_SYS1_OLD_GIANT_FLY, IDC_SYS1_INVINCIBLE_EFFECT, IDC_SYS1_INVINCIBLE_ANIM})
        Add(v, nId, kButton);
    // The score edit with its up-down completes the page.
    AddValue(v, IDC_SYS1_1UP_SCORE, IDC_SYS1_1UP_SCORE_SPIN);
    return v;
}
// System settings tab 2: each mode's lives with "∞" and ranking group, the world count and the
// mode switches.
std::vector<BOUND> SystemPage2Controls()
{
    std::vector<BOUND> v;
    // Three controls for each mode: the lives edit, its up-down and the box for unlimited lives.
    for (const SYS2LIVESIDS& lives : Sys2LivesIds) {
        AddValue(v, lives.nEdit, lives.nSpin);
        Add(v, lives.nInfinite, kButton);
    }
    // Each mode has one switch and a group of item boxes held in an array, whose length the inner
    // loop takes from the table.
    for (const SYS2RANKINGIDS& ranking : Sys2RankingIds) {
        Add(v, ranking.nOn, kButton);
        for (uint16_t nItem : ranking.anItem) Add(v, nItem, kButton);
    }
    AddValue(v, IDC_SYS2_WORLDS, IDC_SYS2_WORLDS_SPIN);
    // Plain int literals share one type, so the list compiles without suffixes; being positive,
    // they convert to the unsigned id unchanged.
    for (uint32_t nId : {1320, 1356, 1358, 1345, 1346, 1349, 1361, 1329, 1347, 1348, 1357, 1362, 1359, 1360})
        Add(v, nId, kButton);
    return v;
}

// System settings tab 3: the stock checks, each sound row's edit and buttons, each music row's
// combo, "再生" and loop check, the colour format and the transparent colour edits.
std::vector<BOUND> SystemPage3Controls()
{
    std::vector<BOUND> v;
    // Stock check ids are read from the page's table, like the sound and music rows below, so the
    // three parts grow with their tables.
    for (uint16_t nId : SystemStockCheckIds) Add(v, nId, kButton);
    // Three controls per sound: the file's edit and the buttons to browse and play.
    for (const SYSTEMSOUNDROW& row : SystemSoundRows) {
        Add(v, row.nEdit, kEdit);
        Add(v, row.nBrowse, kButton);
        Add(v, row.nPlay, kButton);
    }
    // Music is chosen from a combo and has a loop box, where a sound row has an edit and a browse
    // button.
    for (const SYSTEMMUSICROW& row : SystemMusicRows) {
        Add(v, row.nCombo, kCombo);
        Add(v, row.nPlay, kButton);
        Add(v, row.nLoop, kButton);
    }
    Add(v, IDC_SYSTEM_COLOR_FORMAT, kCombo);
    // One value box for each colour component, six controls in all.
    AddValue(v, IDC_SYSTEM_TRANS_RED, IDC_SYSTEM_TRANS_RED_SPIN);
    AddValue(v, IDC_SYSTEM_TRANS_GREEN, IDC_SYSTEM_TRANS_GREEN_SPIN);
    AddValue(v, IDC_SYSTEM_TRANS_BLUE, IDC_SYSTEM_TRANS_BLUE_SPIN);
    return v;
}

std::vector<BOUND> PrjGeneralControls()
{
    // A fixed list without up-downs, so it can be returned directly.
    return {{IDC_PRJ_DEFAULT_BLOCK, kButton}, {IDC_PRJ_DEFAULT_CHARA, kButton}, {IDC_PRJ_DEFAULT_ITEM, kButton},
            {IDC_PRJ_OLD_STAGE, kCombo},      {IDC_PRJ_AUTO_GAME, kButton},     {IDC_PRJ_GAME_PATH, kEdit},
            {IDC_PRJ_GAME_BROWSE, kButton}};
}

// The nine source combos and every check box of the one id table.
std::vector<BOUND> PrjInheritControls()
{
    std::vector<BOUND> v;
    for (const PRJINHERITCOMBO& combo : PrjInheritCombos) Add(v, combo.nId, kCombo);
    // The table ends with a negative entry, which is why its ids are signed. The loop stops before
    // that entry, so the cast meets no negative number. A table without the end mark would be read
    // past its end; a 0 would not stop the loop.
    for (const int32_t* lpId = PrjInheritCheckIds; *lpId >= 0; lpId++) Add(v, static_cast<uint32_t>(*lpId), kButton);
    return v;
}

// System settings tab 4: the status items, the three menus and the title picture check.
std::vector<BOUND> SystemPage4Controls()
{
    std::vector<BOUND> v = {{IDC_SYSTEM_TITLE_PICTURE, kButton}};
    // Each status item has a show box, a symbol box and a caption edit; the digits and number
    // controls depend on the row.
    for (const SYSSTATUSROW& row : SystemStatusRows) {
        Add(v, row.nShowId, kButton);
        Add(v, row.nSymbolId, kButton);
        Add(v, row.nCaptionId, kEdit);
        // Zero means that the item has no digits box; without the test, controls with id 0 would
        // be demanded. The number check on the next line follows the same rule.
        if (row.nDigitsId) AddValue(v, row.nDigitsId, row.nDigitsSpinId);
        if (row.nNumberId) Add(v, row.nNumberId, kButton);
    }
    // The menus have row arrays of different lengths, so each entry carries its own count for the
    // inner loop. Every row is a check box with a text edit.
    for (const SYSMENU& menu : SystemMenus)
        for (int32_t i = 0; i < menu.nRows; i++) {
            Add(v, menu.lpRows[i].nCheckId, kButton);
            Add(v, menu.lpRows[i].nEditId, kEdit);
        }
    return v;
}
// System settings tab 5: the 28 term edits.
std::vector<BOUND> SystemPage5Controls()
{
    std::vector<BOUND> v;
    // The table supplies the ids, so the number of terms isn't repeated in code.
    for (const SYSTERMROW& row : SystemTermRows) Add(v, row.nEditId, kEdit);
    return v;
}
// System settings tab 6: each key's identifier and default, a value edit with its spin where the
// template has one.
std::vector<BOUND> SystemPage6Controls()
{
    std::vector<BOUND> v;
    for (const SYSINIROW& row : SystemIniRows) {
        Add(v, row.nKeyId, kEdit);
        // A zero up-down id marks a default that is plain text. It still needs its edit, so the
        // other branch adds that alone; dropping the branch would demand an up-down with id 0.
        if (row.nSpinId)
            AddValue(v, row.nDefaultId, row.nSpinId);
        else
            Add(v, row.nDefaultId, kEdit);
    }
    return v;
}

// Joins the lists above into one table, built anew at each call. A row is found by its resource
// id, not its caption: several dialogs share the caption "1", and the two command pickers share
// theirs. To cover a new dialog, add its id, its exact caption and its control list.
std::vector<DIALOGROW> Rows()
{
    return {
        {248, L"1", SystemPage1Controls()},
        {277, L"2", SystemPage2Controls()},
        {IDD_SYSTEM_PAGE3, L"3", SystemPage3Controls()},
        {IDD_PRJ_OPTION_GENERAL, L"全般", PrjGeneralControls()},
        {IDD_PRJ_OPTION_INHERIT, L"継承のデフォルト", PrjInheritControls()},
        {IDD_SYSTEM_PAGE4, L"4", SystemPage4Controls()},
        {IDD_SYSTEM_PAGE5, L"5", SystemPage5Controls()},
        {IDD_SYSTEM_PAGE6, L"6", SystemPage6Controls()},
        {IDD_DB_SWORD_TYPE, L"ソードタイプ", DbSwordTypeControls()},
        {IDD_DB_EFFECT, L"エフェクト", DbEffectControls()},
        {IDD_DB_ANIME_SET, L"基本アニメセット", DbAnimeControls(1159)},
        {IDD_DB_ANIME, L"アニメ", DbAnimeControls(1160)},
        {237, L"ピクチャー", DbMediaControls(1232, false)},
        {199, L"効果音", DbMediaControls(1057, true)},
        {220, L"BGM", DbMediaControls(1198, true)},
        {141, L"キャラの専用bmp", DbCharaSpControls()},
        {210, L"キャラエフェクト", DbKindEffectControls(1157, true)},
        {235, L"画面エフェクト", DbKindEffectControls(1224, false)},
        {IDD_INPUT_VALUE,
         L"値の入力",
         {{IDC_INPUT_PICTURE, kStatic},
          {IDC_INPUT_EDIT, kEdit},
          {IDC_INPUT_SPIN, kSpin},
          {IDC_INPUT_OK, kButton},
          {IDC_INPUT_CANCEL, kButton}}},
        {IDD_INPUT_STRING,
         L"文字列の入力",
         {{IDC_INPUT_PICTURE, kStatic}, {IDC_INPUT_EDIT, kEdit}, {IDC_INPUT_OK, kButton}, {IDC_INPUT_CANCEL, kButton}}},
        {IDD_PALETTE, L"パレット", {{IDC_PALETTE_CHIPS, kStatic}, {1009, kScroll}}},
        {IDD_STAGE_EDITOR, L"テッサロイ4", {{IDC_STAGE_VIEW, kStatic}, {1008, kScroll}, {1009, kScroll}}},
        // The busy notice gets its title from the program.
        {IDD_BUSY, L"", {{IDC_BUSY_TEXT, kStatic}}},
        {IDD_STAGE_BACK,
         L"背景",
         {{IDC_STAGE_BACK_FRONT, kButton},
          {IDC_STAGE_BACK_SHOW_FIRST, kButton},
          {IDC_STAGE_BACK_FILL, kButton},
          {IDC_STAGE_BACK_COLOR, kEdit},
          {IDC_STAGE_BACK_COLOR_SPIN, kSpin},
          {IDC_STAGE_BACK_FILE, kEdit},
          {IDC_STAGE_BACK_BROWSE, kButton},
          {IDC_STAGE_BACK_PREVIEW, kStatic},
          {IDC_STAGE_BACK_SPEED_X, kEdit},
          {IDC_STAGE_BACK_SPEED_X_SPIN, kSpin},
          {IDC_STAGE_BACK_AUTO_X, kButton},
          {IDC_STAGE_BACK_SPEED_Y, kEdit},
          {IDC_STAGE_BACK_SPEED_Y_SPIN, kSpin},
          {IDC_STAGE_BACK_AUTO_Y, kButton},
          {IDC_STAGE_BACK_OK, kButton},
          {IDC_STAGE_BACK_CANCEL, kButton}}},
        {IDD_STAGE_BASIC, L"基本設定", StageBasicControls()},
        {IDD_BMP_CONVERT,
         L"ビットマップ変換ツール",
         {{IDC_BMPCONV_LIST, kList},
          {IDC_BMPCONV_ADD, kButton},
          {IDC_BMPCONV_CLEAR, kButton},
          {IDC_BMPCONV_USE_TRANS, kButton},
          {IDC_BMPCONV_TRANS, kEdit},
          {IDC_BMPCONV_TRANS_SPIN, kSpin},
          {IDC_BMPCONV_REPLACE_LINE, kButton},
          {IDC_BMPCONV_LINE_IN, kEdit},
          {IDC_BMPCONV_LINE_IN_SPIN, kSpin},
          {IDC_BMPCONV_LINE_OUT, kEdit},
          {IDC_BMPCONV_LINE_OUT_SPIN, kSpin},
          {IDC_BMPCONV_OVERWRITE, kButton},
          {IDC_BMPCONV_FOLDER, kEdit},
          {IDC_BMPCONV_BROWSE, kButton},
          {IDC_BMPCONV_CONVERT, kButton}}},
        {IDD_STAGE_ADVANCED, L"高度な設定", StageAdvancedControls()},
        {IDD_STAGE_ADVANCED2, L"高度な設定2", StageAdvanced2Controls()},
        {IDD_NEW_STAGE,
         L"ステージの新規作成",
         {{IDC_NEW_STAGE_TEMPLATE, kEdit},
          {IDC_NEW_STAGE_TEMPLATE_BROWSE, kButton},
          {IDC_NEW_STAGE_PALETTE, kCombo},
          {IDC_NEW_STAGE_PALETTE_FILE, kEdit},
          {IDC_NEW_STAGE_PALETTE_BROWSE, kButton},
          {IDC_NEW_STAGE_OK, kButton},
          {IDC_NEW_STAGE_CANCEL, kButton}}},
        {IDD_CHARA_GROUP, L"キャラのグループ情報", CharaGroupControls()},
        {IDD_CHARA_PAGE1, L"1", CharaPage1Controls()},
        {IDD_CHARA_PAGE2, L"2", CharaPage2Controls()},
        {IDD_CHARA_PAGE3, L"3", CharaPage3Controls()},
        {IDD_FLOW_PAGE, L"4", FlowPageControls()},
        {137, L"1", BlockPageControls()},
        {202, L"1", ItemPage1Controls()},
        {203, L"2", ItemPage2Controls()},
        {IDD_KEY_COND, L"キー条件", KeyCondControls()},
        {IDD_CMD_SELECT, L"コマンド", PickerControls()},
        {IDD_ITEM_CMD_SELECT, L"コマンド", PickerControls()},
        {IDD_COND_CHOOSER, L"条件", CondChooserControls()},
        {IDD_COND_COMMON_VAR, L"コモン変数条件", VarCondControls(IDC_COND_COMMON_VAR)},
        {IDD_COND_STAGE_VAR, L"ステージ変数条件", VarCondControls(IDC_COND_STAGE_VAR)},
        {IDD_COND_CHARA_VAR,
         L"キャラ変数条件",
         CondKindControls({{IDC_COND_CHARA_VAR, kCombo},
                           {IDC_COND_VALUE, kEdit},
                           {IDC_COND_VALUE_SPIN, kSpin},
                           {IDC_COND_COMPARE, kCombo}})},
        {IDD_COND_STATE,
         L"ステータス条件3",
         CondKindControls({{IDC_COND_SUBJECT, kCombo}, {IDC_COND_STATE, kCombo}, {IDC_COND_COMPARE, kCombo}})},
        {IDD_COND_DISTANCE,
         L"距離条件",
         CondKindControls({{IDC_COND_DIRECTION, kCombo},
                           {IDC_COND_DISTANCE, kEdit},
                           {IDC_COND_DISTANCE_SPIN, kSpin},
                           {IDC_COND_COMPARE, kCombo}})},
        {IDD_COND_STATUS, L"ステータス条件", StatusCondControls()},
        {IDD_COND_STATUS2,
         L"ステータス条件2",
         CondKindControls({{IDC_SCOND2_SUBJECT, kCombo},
                           {IDC_SCOND2_STATE, kCombo},
                           {IDC_SCOND2_VALUE, kCombo},
                           {IDC_SCOND2_COMPARE, kCombo}})},
        {IDD_CMD_WAIT, L"ウエイト", CmdKindControls({}, true)},
        {IDD_CMD_DIRECTION,
         L"向き変更",
         CmdKindControls({{IDC_DIRECTION_FACING, kCombo}, {IDC_CMD_ANIME, kCombo}, {IDC_CMD_SOUND, kCombo}}, true)},
        {IDD_CMD_JUMP, L"ジャンプ", JumpControls()},
        {IDD_CMD_SWORD, L"ソード", SwordControls()},
        {IDD_CMD_GRAPHIC, L"グラフィックの変更", GraphicCmdControls()},
        {IDD_CMD_ANIME_SET, L"基本アニメセットの変更", CmdKindControls({{IDC_ANIME_SET_CMD_SET, kCombo}}, false)},
        {IDD_CMD_ANIME_RUN, L"アニメの実行", CmdKindControls({{IDC_CMD_ANIME, kCombo}}, false)},
        {IDD_CMD_SHOT, L"ショット", ShotControls()},
        {IDD_CMD_SUMMON_BLOCK, L"ブロック召喚", SummonControls(CMD_SUMMON_BLOCK)},
        {IDD_CMD_SUMMON_CHARA, L"キャラ召喚", SummonControls(CMD_SUMMON_CHARA)},
        {IDD_CMD_SUMMON_ITEM, L"アイテム召喚", SummonControls(CMD_SUMMON_ITEM)},
        {IDD_CMD_FLOW_OPERATION, L"フローの操作",
         ParamCmdControls({}, FlowOperationCombos, FLOWOP_COMBOS, nullptr, 0, nullptr, 0)},
        {IDD_CMD_STAGE_CLEAR, L"ステージクリア",
         ParamCmdControls({}, StageClearCombos, CLEAR_COMBOS, StageClearEdits, CLEAR_EDITS, StageClearChecks,
                          CLEAR_CHECKS)},
        {IDD_CMD_GAME_WAIT, L"ゲームウエイト", ParamCmdControls({}, nullptr, 0, GameWaitEdits, GAME_WAIT_EDITS, nullptr, 0)},
        {IDD_CMD_MESSAGE, L"メッセージ", MessageCmdControls()},
        {IDD_CMD_WARP, L"ワープ", WarpCmdControls()},
        {IDD_CMD_TARGET, L"ターゲットの設定",
         CmdKindControls({{IDC_TARGET_WHO, kCombo}, {IDC_TARGET_RANGE, kCombo}, {IDC_TARGET_FACTION, kEdit},
                          {IDC_TARGET_FACTION_SPIN, kSpin}, {IDC_TARGET_ALL_FACTIONS, kButton},
                          {IDC_TARGET_BY_ID, kButton}, {IDC_TARGET_ID, kEdit}, {IDC_TARGET_ID_SPIN, kSpin},
                          {IDC_TARGET_NOT_SELF, kButton}, {IDC_TARGET_NOT_INVINCIBLE_HIT, kButton},
                          {IDC_TARGET_NOT_INVINCIBLE_PASS, kButton}, {IDC_TARGET_NOT_BLOCK_CHARA, kButton}},
                         false)},
        {IDD_CMD_STATUS, L"ステータスの操作",
         CmdKindControls({{IDC_STATUS_LEFT_KIND, kCombo},   {IDC_STATUS_LEFT_OWNER, kCombo},
                          {IDC_STATUS_LEFT_ITEM, kCombo},   {IDC_STATUS_LEFT_SCOPE, kCombo},
                          {IDC_STATUS_LEFT_VAR, kCombo},    {IDC_STATUS_LEFT_RENAME, kButton},
                          {IDC_STATUS_BAR, kButton},        {IDC_STATUS_INVINCIBLE_OFF, kButton},
                          {IDC_STATUS_OPERATION, kCombo},   {IDC_STATUS_RIGHT_KIND, kCombo},
                          {IDC_STATUS_CONST, kEdit},        {IDC_STATUS_CONST_SPIN, kSpin},
                          {IDC_STATUS_RAND_MIN, kEdit},     {IDC_STATUS_RAND_MIN_SPIN, kSpin},
                          {IDC_STATUS_RAND_MAX, kEdit},     {IDC_STATUS_RAND_MAX_SPIN, kSpin},
                          {IDC_STATUS_RIGHT_OWNER, kCombo}, {IDC_STATUS_RIGHT_ITEM, kCombo},
                          {IDC_STATUS_RIGHT_SCOPE, kCombo}, {IDC_STATUS_RIGHT_VAR, kCombo},
                          {IDC_STATUS_RIGHT_RENAME, kButton}, {IDC_STATUS_PERCENT, kButton},
                          {IDC_STATUS_PERCENT_MODE, kCombo}},
                         false)},
        {IDD_CMD_STATUS2, L"ステータスの操作2",
         CmdKindControls({{IDC_STATUS2_OWNER, kCombo}, {IDC_STATUS2_STATE, kCombo}, {IDC_STATUS2_VALUE, kCombo}}, false)},
        {IDD_CMD_ITEM_GET, L"アイテムの取得",
         CmdKindControls({{IDC_ITEM_GET_PALETTE, kCombo}, {IDC_ITEM_GET_ENTRY, kCombo}, {IDC_ITEM_GET_NOTE, kStatic}},
                         false)},
        {IDD_CMD_SOUND, L"効果音の再生",
         CmdKindControls({{IDC_SOUND_CMD_ENTRY, kCombo}, {IDC_SOUND_CMD_ON_SCREEN, kButton}}, false)},
        {IDD_CMD_BGM, L"BGMの再生",
         CmdKindControls({{IDC_BGM_CMD_ENTRY, kCombo}, {IDC_BGM_CMD_PLAY, kButton}, {IDC_BGM_CMD_LOOP, kButton}},
                         false)},
        {IDD_CMD_CODE, L"コードの実行",
         CmdKindControls({{IDC_CODE_TEXT, kEdit},
                          {IDC_CODE_COMMON_VAR, kCombo},
                          {IDC_CODE_COMMON_RENAME, kButton},
                          {IDC_CODE_STAGE_VAR, kCombo},
                          {IDC_CODE_STAGE_RENAME, kButton}},
                         false)},
        {IDD_CMD_EFFECT, L"エフェクトの実行",
         ParamCmdControls({{IDC_EFFECT_CMD_ENTRY, kCombo}}, EffectCmdCombos, EFFECT_CMD_COMBOS, EffectCmdEdits,
                          EFFECT_CMD_EDITS, EffectCmdChecks, EFFECT_CMD_CHECKS)},
        {IDD_CMD_CHARA_EFFECT, L"キャラエフェクトの実行",
         ParamCmdControls({{IDC_CHARA_EFFECT_CMD_ENTRY, kCombo}}, KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS, nullptr,
                          0, KindEffectCmdChecks, KIND_EFFECT_CMD_CHECKS)},
        {IDD_CMD_SCREEN_EFFECT, L"画面エフェクトの実行",
         ParamCmdControls({{IDC_SCREEN_EFFECT_CMD_ENTRY, kCombo}}, KindEffectCmdCombos, KIND_EFFECT_CMD_COMBOS, nullptr,
                          0, KindEffectCmdChecks, KIND_EFFECT_CMD_CHECKS)},
        {IDD_CMD_PICTURE, L"ピクチャーの表示",
         ParamCmdControls({{IDC_PICTURE_CMD_ENTRY, kCombo}}, PictureCmdCombos, PICTURE_CMD_COMBOS, PictureCmdEdits,
                          PICTURE_CMD_EDITS, PictureCmdChecks, PICTURE_CMD_CHECKS)},
        {IDD_CMD_SCREEN_COLOR, L"画面の色を変更", ScreenColorCmdControls()},
        {IDD_CMD_BACKGROUND, L"背景の変更",
         ParamCmdControls({}, BackCmdCombos, BACK_CMD_COMBOS, BackCmdEdits, BACK_CMD_EDITS, nullptr, 0)},
        {IDD_CMD_STRAIGHT_MOVE, L"直線移動", StraightMoveControls()},
        {IDD_CMD_GROUND_TURN_MOVE, L"地上折り返し移動", MoveControls({}, true)},
        {IDD_CMD_CIRCLE_MOVE, L"円移動", CircleMoveControls()},
        {IDD_CMD_CHARGE_MOVE, L"突撃移動", MoveDeviationControls({})},
        {IDD_CMD_HOMING_MOVE, L"誘導移動", HomingMoveControls()},
        {IDD_CMD_AVOID_OFFSCREEN_MOVE,
         L"画面外回避移動",
         MoveControls({{IDC_MOVE_DIR, kCombo}, {IDC_MOVE_KEEP_FACING, kButton}}, true)},
        {IDD_CMD_DISABLE_MOVE, L"移動の無効化", MoveControls({}, false)},
        {IDD_DATA_MOVE,
         L"データの移動",
         {{IDC_DATA_MOVE_FROM, kEdit},
          {IDC_DATA_MOVE_FROM_SPIN, kSpin},
          {IDC_DATA_MOVE_TO, kEdit},
          {IDC_DATA_MOVE_TO_SPIN, kSpin},
          {IDC_DATA_MOVE_DEST, kEdit},
          {IDC_DATA_MOVE_DEST_SPIN, kSpin},
          {IDC_DATA_MOVE_OP, kCombo},
          {IDC_DATA_MOVE_PICTURE, kStatic},
          {IDC_DATA_MOVE_OK, kButton},
          {IDC_DATA_MOVE_CANCEL, kButton}}},
        {IDD_STAGE_OPTION,
         L"ステージオプション",
         {{IDC_STAGE_OPTION_UNDO, kEdit},
          {IDC_STAGE_OPTION_UNDO_SPIN, kSpin},
          {IDC_STAGE_OPTION_WHEEL, kCombo},
          {IDC_STAGE_OPTION_OK, kButton},
          {IDC_STAGE_OPTION_CANCEL, kButton}}},
        {IDD_EDIT_OPTION, L"エディットオプション", {{IDC_EDIT_OPTION_OK, kButton}, {IDC_EDIT_OPTION_CANCEL, kButton}}},
        {IDD_ANIME_PATTERN,
         L"アニメパターン",
         {{IDC_ANIME_PAT_LIST, kList},
          {IDC_ANIME_PAT_CELL, kEdit},
          {IDC_ANIME_PAT_CELL_SPIN, kSpin},
          {IDC_ANIME_PAT_TIME, kEdit},
          {IDC_ANIME_PAT_TIME_SPIN, kSpin},
          {IDC_ANIME_PAT_COMMAND, kButton},
          {IDC_ANIME_PAT_INSERT, kButton},
          {IDC_ANIME_PAT_DELETE, kButton},
          {IDC_ANIME_PAT_PREVIEW, kStatic},
          {IDC_ANIME_PAT_OK, kButton},
          {IDC_ANIME_PAT_CANCEL, kButton}}},
        {IDD_WORLD_EVENT,
         L"イベント",
         {{IDC_WEV_NAME, kEdit},          {IDC_WEV_PAGES, kList},         {IDC_WEV_INSERT, kButton},
          {IDC_WEV_DELETE, kButton},      {IDC_WEV_NEED_WORLD, kEdit},    {IDC_WEV_NEED_WORLD_SPIN, kSpin},
          {IDC_WEV_VAR, kCombo},          {IDC_WEV_RENAME, kButton},      {IDC_WEV_VALUE, kEdit},
          {IDC_WEV_VALUE_SPIN, kSpin},    {IDC_WEV_COMPARE, kCombo},      {IDC_WEV_SCORE, kEdit},
          {IDC_WEV_SCORE_SPIN, kSpin},    {IDC_WEV_GRAPHIC, kCombo},      {IDC_WEV_SAMPLE, kStatic},
          {IDC_WEV_TYPE, kCombo},         {IDC_WEV_WORLD_NAME, kEdit},    {IDC_WEV_STAGE, kEdit},
          {IDC_WEV_BROWSE, kButton},      {IDC_WEV_WORLD_NO, kEdit},      {IDC_WEV_WORLD_NO_SPIN, kSpin},
          {IDC_WEV_PASS, kButton},        {IDC_WEV_PLAY, kButton},        {IDC_WEV_GAME_CLEAR, kCombo},
          {IDC_WEV_OK, kButton},          {IDC_WEV_CANCEL, kButton}}},
        {IDD_WORLD_SETTINGS,
         L"ワールドマップの設定",
         {{IDC_WSET_WIDTH, kEdit},          {IDC_WSET_WIDTH_SPIN, kSpin},      {IDC_WSET_HEIGHT, kEdit},
          {IDC_WSET_HEIGHT_SPIN, kSpin},    {IDC_WSET_START_X, kEdit},         {IDC_WSET_START_X_SPIN, kSpin},
          {IDC_WSET_START_Y, kEdit},        {IDC_WSET_START_Y_SPIN, kSpin},    {IDC_WSET_BACK_COLOR, kEdit},
          {IDC_WSET_BACK_COLOR_SPIN, kSpin}, {IDC_WSET_SAMPLE, kStatic},       {IDC_WSET_USE_PICTURE, kButton},
          {IDC_WSET_PICTURE, kEdit},        {IDC_WSET_BROWSE, kButton},        {IDC_WSET_OK, kButton},
          {IDC_WSET_CANCEL, kButton}}},
        {IDD_MAP_CHIP_PALETTE, L"マップチップパレット", {{IDC_WPAL_VIEW, kStatic}, {IDC_WPAL_VSCROLL, kScroll}}},
        {IDD_WORLD_EVENT_PALETTE,
         L"イベントパレット",
         {{IDC_WPAL_EDIT_IF_PLACED, kButton},
          {IDC_WPAL_EDIT_BEFORE_PLACING, kButton},
          {IDC_WPAL_AUTO_WORLD_NO, kButton},
          {IDC_WPAL_GROUP, kButton},
          {IDC_WPAL_LIST, kList},
          {IDC_WPAL_INSERT, kButton},
          {IDC_WPAL_EDIT, kButton},
          {IDC_WPAL_DELETE, kButton},
          {IDC_WPAL_COUNT, kButton},
          {IDC_WPAL_VIEW, kStatic}}},
        {IDD_WORLD_MAP_EDITOR, L"ワールドマップ", {{IDC_WORLD_MAP_VIEW, kStatic}, {1008, kScroll}, {1009, kScroll}}},
        {IDD_SWORD_POS,
         L"ソードの位置",
         {{IDC_SWORD_POS_X, kEdit},
          {IDC_SWORD_POS_X_SPIN, kSpin},
          {IDC_SWORD_POS_Y, kEdit},
          {IDC_SWORD_POS_Y_SPIN, kSpin},
          {IDC_SWORD_POS_MIRROR_X, kButton},
          {IDC_SWORD_POS_MIRROR_Y, kButton},
          {IDC_SWORD_POS_DIRECTION, kCombo},
          {IDC_SWORD_POS_SRC_X, kEdit},
          {IDC_SWORD_POS_SRC_X_SPIN, kSpin},
          {IDC_SWORD_POS_SRC_Y, kEdit},
          {IDC_SWORD_POS_SRC_Y_SPIN, kSpin},
          {IDC_SWORD_POS_WIDTH, kEdit},
          {IDC_SWORD_POS_WIDTH_SPIN, kSpin},
          {IDC_SWORD_POS_HEIGHT, kEdit},
          {IDC_SWORD_POS_HEIGHT_SPIN, kSpin},
          {IDC_SWORD_POS_TIME, kEdit},
          {IDC_SWORD_POS_TIME_SPIN, kSpin},
          {IDC_SWORD_POS_OK, kButton},
          {IDC_SWORD_POS_CANCEL, kButton}}},
        {IDD_EFFECT_FRAME,
         L"アニメ",
         {{IDC_EFFECT_FRAME_CELL, kEdit},
          {IDC_EFFECT_FRAME_CELL_SPIN, kSpin},
          {IDC_EFFECT_FRAME_TIME, kEdit},
          {IDC_EFFECT_FRAME_TIME_SPIN, kSpin},
          {IDC_EFFECT_FRAME_OK, kButton},
          {IDC_EFFECT_FRAME_CANCEL, kButton}}},
    };
}

// Loads the Editor's file for each test and releases it afterwards. The tests use the handle for
// reading resources alone.
class EditorTemplates : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test's body, so the tests can use the
    // handle without checking it again.
    void SetUp() override
    {
        // LOAD_LIBRARY_AS_DATAFILE maps the file without running its entry point or loading the
        // libraries it depends on. The handle serves resource lookups; functions can't be called
        // through it.
        m_hEditor = LoadLibraryExA(ProgramBesideTest("Editor.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_hEditor, nullptr) << "Editor.exe beside the test";
    }
    void TearDown() override
    {
        // TearDown also runs after SetUp has failed, when there is no module to free.
        if (m_hEditor) FreeLibrary(m_hEditor);
    }
    // Owned by the fixture and null until the load succeeds. Templates and menus are read through
    // it, so it must stay loaded for the whole test.
    HMODULE m_hEditor = nullptr;
};

// Makes a wide class name printable in a failure message, since the framework's messages are
// narrow streams. It is for display; the comparisons use the wide text.
std::string Narrow(const std::wstring& s)
{
    std::string out;
    // ASCII passes through and each other UTF-16 unit becomes one question mark: L"値A" gives "?A".
    // A character made of two units gives two marks.
    for (wchar_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Reads each row's template once and looks up every listed control in it. Failures are collected
// as far as possible, so one run names all the missing or mistyped controls of the dialogs it
// reaches.
TEST_F(EditorTemplates, EveryDialogHasItsCaptionAndTheControlsTheCodeBinds)
{
    // The table returned by Rows() is kept alive by the range-for, so the references to its rows
    // stay valid through the loop.
    for (const DIALOGROW& row : Rows()) {
        // Puts the dialog's number on every failure below, which otherwise would name just the
        // control.
        SCOPED_TRACE("dialog " + std::to_string(row.nId));
        const DLGINFO t = ReadDialogTemplate(m_hEditor, row.nId);
        // Fatal: a missing template ends the whole test, and the rows after it are not checked in
        // that run. The caption and control checks below let it go on.
        ASSERT_TRUE(t.bFound);
        // EXPECT_TRUE around the comparison keeps the message to the word "caption"; the texts are
        // wide and mostly not ASCII, so look them up by the dialog number in the trace.
        EXPECT_TRUE(t.title == row.lpCaption) << "caption";
        for (const BOUND& b : row.controls) {
            // Null when the template holds no control with this id.
            const DLGITEMINFO* lpItem = t.Item(b.nId);
            if (!lpItem) {
                ADD_FAILURE() << "no control " << b.nId;
                // ADD_FAILURE records the failure but doesn't leave the loop, so this jump is what
                // keeps the null item from being read below.
                continue;
            }
            // _wcsicmp returns 0 for names equal apart from case, so "BUTTON" in a template
            // matches "Button" here, as Windows itself ignores case in class names.
            EXPECT_EQ(_wcsicmp(lpItem->cls.c_str(), b.lpClass), 0)
                << "control " << b.nId << " is " << Narrow(lpItem->cls) << ", wanted " << Narrow(b.lpClass);
        }
    }
}

// The check itself: a template read from the file finds a control that exists and misses one
// that does not, and a dialog the program lacks is not found.
TEST_F(EditorTemplates, TheReaderTellsPresentFromMissing)
{
    // The stage page serves as the known good template: it must be found before a lookup in it can
    // prove anything.
    const DLGINFO t = ReadDialogTemplate(m_hEditor, IDD_STAGE_BASIC);
    ASSERT_TRUE(t.bFound);
    EXPECT_NE(t.Item(IDC_STAGE_NAME), nullptr);
    // 65000 has to stay unused in this dialog, and 9999 below unused as a dialog number, or these
    // expectations lose their meaning.
    EXPECT_EQ(t.Item(65000), nullptr);
    EXPECT_FALSE(ReadDialogTemplate(m_hEditor, 9999).bFound);
    // A null module must also count as not found. Win32's resource functions take a null module to
    // mean the running program, so this pins down that the reader doesn't report a dialog when no
    // file was loaded.
    EXPECT_FALSE(ReadDialogTemplate(nullptr, IDD_STAGE_BASIC).bFound);
}

// The menus the windows load by id: each command the code handles is there with its text (menu
// 155 is the world map editor's bar, 163 its popup of event mode, the first sub-menu).
TEST_F(EditorTemplates, TheWindowMenusHoldTheirCommands)
{
    // One menu command: the menu's resource id, the command's id and the text it must show.
    struct ITEM {
        int nMenu;
        UINT nId;
        // The raw text, with the & that marks the access key and, after a tab, the shortcut shown
        // at the right. A change to any of these needs a change here.
        const wchar_t* lpText;
    };
    const ITEM kItems[] = {
        {IDR_WORLD_MAP_MENU, IDM_WORLD_SAVE, L"上書き保存(&S)\tCtrl+S"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_EXIT, L"終了(&E)"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_UNDO, L"元に戻す(&U)\tCtrl+Z"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_REDO, L"やり直し(&R)\tCtrl+Y"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_CHIP_PALETTE, L"マップチップ(&M)"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_EVENT_PALETTE, L"イベント(&E)"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_CLEAR_CHIPS, L"全てのマップチップをクリア(&M)"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_CLEAR_EVENTS, L"全てのイベントをクリア(&V)"},
        {IDR_WORLD_MAP_MENU, IDM_WORLD_SETTINGS, L"ワールドマップの設定(&W)"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_EDIT, L"編集"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_CUT, L"切り取り"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_COPY, L"コピー"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_PASTE, L"貼り付け"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_NEW, L"新規作成"},
        {IDR_WORLD_MAP_POPUP, IDM_WORLD_EVENT_DELETE, L"削除"},
    };
    // The menu is loaded and destroyed anew for each item, so the items don't depend on each other
    // or on their order.
    for (const ITEM& item : kItems) {
        SCOPED_TRACE("menu " + std::to_string(item.nMenu) + " command " + std::to_string(item.nId));
        // MAKEINTRESOURCEW passes the number in place of a name, which is how a menu with a
        // numeric id is found.
        HMENU hMenu = LoadMenuW(m_hEditor, MAKEINTRESOURCEW(item.nMenu));
        // Fatal, so a missing menu ends the test here; there is nothing to destroy yet at this
        // point.
        ASSERT_NE(hMenu, nullptr);
        // The popup is the first sub-menu of its menu.
        HMENU hSearch = item.nMenu == IDR_WORLD_MAP_POPUP ? GetSubMenu(hMenu, 0) : hMenu;
        // Starts empty, so when the sub-menu or the command is missing the text check below
        // compares an empty string instead of leftover memory. Up to 127 characters fit; a longer
        // menu text would be cut and reported as different.
        wchar_t sz[128] = L"";
        // MF_BYCOMMAND also searches the sub-menus below the given menu, so the bar's commands are
        // found without walking its drop-downs. For the popup the search starts at its first
        // sub-menu, so a command placed in another one counts as missing. A null sub-menu gives
        // length 0.
        const int nLength = hSearch ? GetMenuStringW(hSearch, item.nId, sz, 128, MF_BYCOMMAND) : 0;
        EXPECT_GT(nLength, 0) << "missing";
        // Wrapping the buffer in a string compares the characters; two bare pointers would compare
        // as addresses.
        EXPECT_TRUE(std::wstring(sz) == item.lpText) << "text";
        // A loaded menu that belongs to no window must be destroyed by its loader. This also
        // destroys its sub-menus, so the searched one needs no call of its own. The checks above
        // are not fatal, so this line is reached even when they fail.
        DestroyMenu(hMenu);
    }
}

}  // namespace
