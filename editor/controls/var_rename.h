// The rename of a common or stage variable from a dialog's "_" button beside a variable combo box,
// shared by every dialog that offers one (the condition kinds, the message command): the name is
// asked with InputString and stored at once, outside the dialog's OK and Cancel.
#pragma once
#include "base/containers.h"
#include "editor/controls/ctrl_combo.h"
#include "model/database/gval_info.h"

#include <cstdint>
#include <string>
#include <vector>

class cCtrl;
class cDlg;
class cWndList;

// The two variable lists: the project's common variable names and the open stage's.
enum { VAR_SCOPE_COMMON = 0, VAR_SCOPE_STAGE = 1 };

// The list of a scope.
cVector<cEdGValInfo>& VarNameList(int32_t nScope);
// The combo rows of a scope's variables: "%03d name" for elements 1 to the last (row 0 is
// variable 1); a list of one element gives no rows.
void MakeVarNameRows(std::vector<std::string>& vNames, int32_t nScope);

// Renames variable nVar of the scope. A variable without an element (0: no row chosen, or beyond
// the list) only beeps. Otherwise InputString ("変数名の入力", 12 characters, a double-byte
// character counting one) opens over the dialog, on the button when given, else at the dialog's
// corner. On OK the name is stored in the list at once: a common name is written to
// data\GValInfo.dat when bSaveCommon is set (a failed write shows an error box naming the file;
// the previous file stays and the name stays in memory for the write at shut-down); a stage name
// marks the open stage modified, so that closing asks to save it. Then vNames is rebuilt and the
// combo (when given) refilled keeping its value. True when renamed.
bool RenameVariable(cDlg* lpDlg, const cCtrl* lpButton, int32_t nScope, int32_t nVar, bool bSaveCommon,
                    std::vector<std::string>& vNames, cCtrlCombo<int16_t>* lpCombo);
