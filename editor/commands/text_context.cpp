/*
 * Keeps one shared pointer to the current context, which each scope replaces and later restores,
 * so scopes must end in reverse order of creation.
 */
#include "editor/commands/text_context.h"

namespace {

const FLOWTEXTCONTEXT* s_lpContext = nullptr;

}  // namespace

const FLOWTEXTCONTEXT& FlowTextContext()
{
    static const FLOWTEXTCONTEXT s_Globals{&g_EdDatabase, &g_EdCommonPalette, &g_EdStage, &g_GValInfo};
    return s_lpContext ? *s_lpContext : s_Globals;
}

cFlowTextScope::cFlowTextScope(const FLOWTEXTCONTEXT& context) : m_Context(context), m_lpPrevious(s_lpContext)
{
    // Points at the scope's own copy, so the caller's context may be a temporary.
    s_lpContext = &m_Context;
}

cFlowTextScope::~cFlowTextScope() { s_lpContext = m_lpPrevious; }
