/*
 * Gathers the registration of the command dialogs in one function, so that its caller needs to
 * know none of the classes.
 */
#include "editor/commands/cmd_kind_classes.h"

#include "editor/commands/cmd_basic_dlg.h"
#include "editor/commands/cmd_move_dlg.h"
#include "editor/commands/cmd_flow_change_dlg.h"
#include "editor/commands/cmd_look_dlg.h"
#include "editor/commands/cmd_sword_dlg.h"
#include "editor/commands/cmd_shot_dlg.h"
#include "editor/commands/cmd_game_dlg.h"
#include "editor/commands/cmd_status_dlg.h"
#include "editor/commands/cmd_media_dlg.h"
#include "editor/commands/cmd_screen_dlg.h"

// A new group of kinds needs its call here; without it, this function leaves the group's templates
// out of the opener table.
void RegisterCmdKindClasses()
{
    RegisterBasicCmdDlgs();
    RegisterMoveCmdDlgs();
    RegisterFlowChangeCmdDlg();
    RegisterSwordCmdDlg();
    RegisterLookCmdDlgs();
    RegisterShotCmdDlgs();
    RegisterGameCmdDlgs();
    RegisterStatusCmdDlgs();
    RegisterMediaCmdDlgs();
    RegisterScreenCmdDlgs();
}
