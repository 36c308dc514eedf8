/*
 * Clones the template once for each configured status, under the list's parent, and sets up each
 * copy through its UIStatusController.
 */
#include "game/screens/kit/actions/ui_list_manager.h"

#include "game/screens/kit/actions/ui_status_controller.h"

namespace game {

REFLECT(UIListManager) {
    type.Name("TovixGame.UIListManager");
    type.Base<Component>();
    type.Field("uiListParent", &UIListManager::uiListParent_);
    type.Field("statusConfig", &UIListManager::statusConfig_);
    type.Field("itemTemplate", &UIListManager::itemTemplate_);
}

void UIListManager::CreateItems() {
    int number = 0;
    for (const int status : statusConfig_) {
        auto& item = itemTemplate_->Clone(uiListParent_).RequireComponent<UIStatusController>();
        item.GetNode().SetActive(true);
        item.SetStatus(status);
        // Numbers start at 1: statuses {2, 0} give item 1 status 2 and item 2 status 0.
        item.SetIndexText(++number);
    }
}

}  // namespace game
