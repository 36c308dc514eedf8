#pragma once

#include <vector>

#include "game/screens/kit/ui_dialog.h"
#include "platform/base/event.h"
#include "platform/input/handlers.h"

namespace game {

/// A click target that leads from some windows to others, with a loading window between them if it has one.
class UIActiveButton : public Component, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<UIActiveButton>& type);

    void Press();
    void OnPointerClick(const PointerEvent& event) override;

    std::vector<Handle<UIDialog>> from;
    std::vector<Handle<UIDialog>> to;
    Handle<UIDialog> loading;
    bool interactable = true;
    /// Raised before any window moves.
    Event<> onClick;
};

}  // namespace game
