#include "editor/commands/cmd_kind_classes.h"

#include "editor/commands/cmd_basic_dlg.h"
#include "editor/commands/cmd_move_dlg.h"
#include "editor/commands/cmd_flow_change_dlg.h"

void RegisterCmdKindClasses()
{
    RegisterBasicCmdDlgs();
    RegisterMoveCmdDlgs();
    RegisterFlowChangeCmdDlg();
}
