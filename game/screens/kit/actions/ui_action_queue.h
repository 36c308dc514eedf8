#pragma once

#include <vector>

#include "game/screens/kit/actions/ui_action.h"

namespace game {

/// Steps that a template lists, played on request.
class UIActionQueue : public Component {
public:
    /// A template describes a step by the step's own members.
    using UIActionConfig = UIAction;

    static void Describe(TypeBuilder<UIActionQueue>& type);

    void Play();

private:
    std::vector<UIActionConfig> actions_;
};

}  // namespace game
