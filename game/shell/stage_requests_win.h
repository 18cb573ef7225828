// The Game's binding of the stage runtime's requests (game/stage/scene/requests.h) to the game window's
// messages: the calling worker sends the message and waits as RequestMainThread does.
#pragma once

// Binds g_pfnMainRequest; called at start-up before the game thread starts.
void BindStageRequestsWin();
