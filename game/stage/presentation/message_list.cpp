// The stage scene's message list: drawn in list order each frame, a message taken out by identity
// after the wait of its command, the list emptied with the stage.
#include "game/media/surface_ops.h"
#include "game/stage/draw/entry_list_draw.h"
#include "game/stage/scene/stage_scene.h"

void cStageScene::DrawMessages(int32_t bFrozen)
{
    DrawEntryList(
        m_lMessages, m_bNestedDraw,
        [&](cMessage& message, int32_t) { return message.Update(&BackBuffer, bFrozen); },
        [](cMessage& message) -> int32_t& { return message.m_bEnded; },
        [](cList<cMessage>& list, cList<cMessage>::iterator it) { return list.erase(it); });
}

int32_t cStageScene::RemoveMessage(const cMessage* lpMessage)
{
    for (cList<cMessage>::iterator it = m_lMessages.begin(); it != m_lMessages.end(); ++it) {
        if (&*it != lpMessage) continue;
        it->ReleaseSurface();
        m_lMessages.erase(it);
        return 1;
    }
    return 0;
}

void cStageScene::ClearMessages()
{
    m_lMessages.clear();
    ReleaseMessageSurfaces();
}
