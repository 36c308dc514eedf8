#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/scene/node.h"

namespace game {

/// Fills a list, when it starts, with numbered copies of a status node.
class UIListManager : public Component {
public:
    static void Describe(TypeBuilder<UIListManager>& type);

    void CreateItems();

protected:
    void OnStart() override { CreateItems(); }

private:
    Handle<Node> uiListParent_;
    std::vector<int> statusConfig_;  // Each item's first status.
    Handle<Node> itemTemplate_;      // May be inactive; its copies are not.
};

}  // namespace game
