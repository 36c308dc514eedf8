#pragma once

#include "game/prelude.h"
#include "platform/scene/node.h"

namespace game {

/// The cover over the table while that is being set up.
class UILoading : public Component {
public:
    static void Describe(TypeBuilder<UILoading>& type);

    /// Shows the cover above everything, and starts the reminders.
    void Init();
    void Hide() { GetNode().SetActive(false); }
};

}  // namespace game
