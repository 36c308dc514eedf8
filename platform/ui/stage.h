#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

/// For each visual that was drawn, in turn: where its items end in the list, and its node.
using DrawnBy = std::vector<std::pair<std::size_t, const Node*>>;

/// The scene as the player meets it: its visuals from back to front, by sort order and then by place in the tree.
class Stage {
public:
    /// Replaces the list's contents with the scene's picture, and writes nothing to the scene. A test that wants to
    /// name what drew an item passes `drawnBy`; the game passes nothing and pays nothing for it.
    void Draw(DrawList& list, DrawnBy* drawnBy = nullptr);

    /// The node of the frontmost raycast target at a screen point; null when there is none.
    Node* HitTest(Vec2 point);
    /// Those of all the raycast targets there, from front to back.
    std::vector<Node*> HitTestAll(Vec2 point);

    /// Device pixels per screen pixel; the host keeps it up to date.
    float DeviceScale() const { return deviceScale_; }
    void SetDeviceScale(float scale) { AssignAndMark(deviceScale_, scale); }

private:
    struct Visual {
        UiComponent* component;
        UiState state;
    };

    void Collect(UiPass pass);
    void Collect(const Node& node, const UiState& parent);

    std::vector<Visual> visuals_;  // Kept between walks for its storage only.
    float deviceScale_ = 1;
};

Stage& CurrentStage();

}  // namespace platform
