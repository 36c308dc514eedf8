#pragma once

#include <vector>

#include "game/screens/kit/ui_dialog.h"
#include "platform/input/handlers.h"

namespace game {

/// A node with numbered statuses, each with its own look and its own way on when it is clicked.
class UIStatusController : public Component, public PointerClickHandler {
public:
    struct UIStatusConfig {
        static void Describe(TypeBuilder<UIStatusConfig>& type);

        std::vector<Handle<Node>> objShow;
        std::vector<Handle<Node>> objHide;
        Handle<UIDialog> from;
        Handle<UIDialog> loading;
        Handle<UIDialog> to;
        /// For the status controller of the window `to`, if it has one.
        int status = 0;
    };

    static void Describe(TypeBuilder<UIStatusController>& type);

    /// Ignores a status that is not configured.
    void SetStatus(int status);
    void SetIndexText(int index);
    void OnPointerClick(const PointerEvent& event) override;

    bool interactable = false;
    int currentStatus = 0;

private:
    const UIStatusConfig* FindConfig(int status) const;

    Handle<Node> uiIndex_;
    std::vector<UIStatusConfig> statusConfigs_;
};

}  // namespace game
