/*
 * Turns sound and music numbers into main-window requests and passes their results back.
 */
#include "game/stage/scene/sound_requests.h"

#include "game/stage/scene/requests.h"
#include "model/system/system_tables.h"

int32_t PlaySystemSE(int32_t n) { return SendMainRequest(MAINREQUEST_PLAYSE, n, 0); }

int32_t PlaySE(int32_t n)
{
    // The cast comes before the zero test, so 65536 counts as 0 and sends nothing.
    const int32_t nSound = static_cast<int16_t>(n);
    if (nSound == 0) return 0;
    return SendMainRequest(MAINREQUEST_PLAYSE, nSound + SYSTEM_SOUND_COUNT - 1, 0);
}

int32_t RequestBgm(int32_t nEntry, int32_t bLoop)
{
    return SendMainRequest(MAINREQUEST_BGM, BGM_REQUEST_DATABASE, nEntry, bLoop);
}
