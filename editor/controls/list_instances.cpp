// The record lists of the Editor, one per element type, built once here.
#include "editor/controls/ctrl_list.h"
#include "editor/controls/ctrl_string_list.h"
#include "model/database/anime.h"
#include "model/database/chara_bitmap.h"
#include "model/database/effect.h"
#include "model/database/media.h"
#include "model/database/sword.h"
#include "model/flow/command.h"
#include "model/flow/condition.h"
#include "model/flow/flow.h"
#include "model/flow/key_cond.h"
#include "model/stage/stage_parts.h"
#include "model/worldmap/worldmap_event.h"

// Explicitly instantiates the list templates, so that the members cCtrlList itself defines are
// compiled here for each listed element type, even those no caller uses. Each type must therefore
// be complete through the includes above, and a type may have just one such definition in the
// whole program.
template class cCtrlList<cEdAnime>;
template class cCtrlList<cEdAnimeSet>;
template class cCtrlList<cEdAnimeFrame>;
template class cCtrlList<cEdBgm>;
template class cCtrlList<cEdBmp_CharaExc>;
template class cCtrlList<cEdEffect>;
template class cCtrlList<cEdEffectFrame>;
template class cCtrlList<cEdCharaEffect>;
template class cCtrlList<cEdPicture>;
template class cCtrlList<cEdScrEffect>;
template class cCtrlList<cEdSound>;
template class cCtrlList<cEdSwordType>;
template class cCtrlList<cEdSwordPos>;
template class cCtrlList<cEdCondition>;
template class cCtrlList<cEdFlow>;
template class cCtrlList<cEdKeyCond>;
template class cCtrlList<cEdCommand>;
template class cCtrlList<cEdWorldEvent>;
template class cCtrlList<cEdWorldEventPage>;
template class cCtrlList<cEdStageBack>;
// This covers the members of cStringListOps only: its base cCtrlList<std::string> is instantiated
// implicitly.
template class cStringListOps<cCtrlList<std::string>>;
