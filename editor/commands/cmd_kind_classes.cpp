#include "editor/commands/cmd_kind_classes.h"

#include "editor/commands/cmd_basic_dlg.h"
#include "editor/commands/cmd_move_dlg.h"
#include "editor/commands/cmd_flow_change_dlg.h"
// ---- d begin ----
#include "editor/commands/cmd_look_dlg.h"
#include "editor/commands/cmd_sword_dlg.h"
// ---- d end ----

void RegisterCmdKindClasses()
{
    RegisterBasicCmdDlgs();
    RegisterMoveCmdDlgs();
    RegisterFlowChangeCmdDlg();
    // ---- d begin ----
    RegisterSwordCmdDlg();
    RegisterLookCmdDlgs();
    // ---- d end ----
}
