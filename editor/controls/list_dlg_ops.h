// Editing a list's element in a modal dialog of its own: the plain form (the dialog finds its
// element through its host) and the context form (the dialog gets an EDITDLGDATA).
#pragma once
#include "editor/controls/edit_dlg_data.h"

template <class T, class BASE>
class cListDlgOps : public BASE {
public:
};
