/*
 * Gathers the registrations of the variable and status condition dialogs in one call.
 */
#include "editor/entries/cond_kind_classes.h"

#include "editor/entries/cond_kind_dlg.h"
#include "editor/entries/cond_status_dlgs.h"
#include "editor/entries/cond_var_dlgs.h"

void RegisterCondKindClasses()
{
    RegisterCondVarKindClasses();
    RegisterCondStatusKindClasses();
}
