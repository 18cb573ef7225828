#include "editor/commands/cmd_kind_classes.h"

void RegisterCmdKindClasses()
{
}
