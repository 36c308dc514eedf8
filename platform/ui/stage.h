#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/ui/ui_component.h"

namespace platform {

/// The scene as the player meets it: its visuals from back to front, by sort order and then by place in the tree.
class Stage {
public:
    /// Replaces the list's contents with the scene's picture.
    void Draw(DrawList& list);
    /// The node whose visual added that item to the list of the last `Draw`; null past its end.
    const Node* NodeOfItem(std::size_t index) const;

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
    /// For each visual of the last drawing, where its items end in the list.
    std::vector<std::pair<std::size_t, const UiComponent*>> drawnBy_;
    float deviceScale_ = 1;
};

Stage& CurrentStage();

}  // namespace platform
