// The project data that the one-line texts of commands and conditions name: the database, the
// common palette, the open stage (its palette and its stage variable names) and the common variable
// names. The Editor's texts read its globals; a test names records of its own for its time.
#pragma once
#include "model/database/database.h"
#include "model/database/gval_info.h"
#include "model/palette/palette.h"
#include "model/stage/stage.h"

struct FLOWTEXTCONTEXT {
    const cEdDatabase* lpDatabase;
    const cEdPalette* lpCommonPalette;
    const cEdStage* lpStage;                        // its palette and stage variable names
    const cVector<cEdGValInfo>* lpCommonVarNames;   // data\GValInfo.dat, not padded
};

// The context the texts read now: the one named by the innermost live cFlowTextScope, else the
// Editor's globals (g_EdDatabase, g_EdCommonPalette, g_EdStage, g_GValInfo).
const FLOWTEXTCONTEXT& FlowTextContext();

// Names a context for the scope's lifetime (scopes nest; each restores the one before).
class cFlowTextScope {
public:
    explicit cFlowTextScope(const FLOWTEXTCONTEXT& context);
    ~cFlowTextScope();
    cFlowTextScope(const cFlowTextScope&) = delete;
    cFlowTextScope& operator=(const cFlowTextScope&) = delete;

private:
    FLOWTEXTCONTEXT m_Context;
    const FLOWTEXTCONTEXT* m_lpPrevious;
};
