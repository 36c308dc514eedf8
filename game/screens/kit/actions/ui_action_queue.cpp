/*
 * Copies each listed step into a new UIAction and queues it on the shared manager, so playing
 * works on the copies and the list can be played again.
 */
#include "game/screens/kit/actions/ui_action_queue.h"

#include "game/screens/kit/actions/ui_action_manager.h"

namespace game {

REFLECT(UIActionQueue) {
    type.Name("TovixGame.UIActionQueue");
    type.Base<Component>();
    type.Field("actions", &UIActionQueue::actions_);
    type.Method("Play", &UIActionQueue::Play);
}

void UIActionQueue::Play() {
    UIActionManager& queue = *UIActionManager::Instance();
    for (const UIActionConfig& config : actions_) queue.AppendQueue(std::make_shared<UIAction>(config), true);
    queue.RunQueue();
}

}  // namespace game
