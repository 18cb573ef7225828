// The value edits of every field type the dialogs bind, built once here (so that each build
// compiles all of them).
#include "editor/controls/ctrl_edit_val.h"

template class cCtrlEditVal<int8_t>;
template class cCtrlEditVal<uint8_t>;
template class cCtrlEditVal<int16_t>;
template class cCtrlEditVal<uint16_t>;
template class cCtrlEditVal<int32_t>;
template class cCtrlEditVal<uint32_t>;
template class cCtrlEditVal<double>;
