/*
 * Packs the arguments into a record that lives only for the call and returns the hook's result
 * unchanged.
 */
#include "game/stage/scene/requests.h"

int32_t NoMainRequest(const MAINREQUEST&) { return 0; }

int32_t (*g_pfnMainRequest)(const MAINREQUEST& request) = NoMainRequest;

int32_t SendMainRequest(int32_t nRequest, int32_t nParam1, int32_t nParam2, int32_t nValue)
{
    const MAINREQUEST request = {nRequest, nParam1, nParam2, nValue};
    return g_pfnMainRequest(request);
}
