#include "platform/ui/layout/layout.h"

#include <algorithm>
#include <vector>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

using Controllers = std::vector<UiComponent*>;

void Collect(const Node& node, Controllers& controllers) {
    // A node must have its own size before it shares that out among its children.
    auto firstArranger = std::ssize(controllers);
    ForEachUiComponent(node, [&](UiComponent& component) {
        switch (component.GetLayoutRole()) {
            case LayoutRole::None: break;
            case LayoutRole::SizesSelf: controllers.insert(controllers.begin() + firstArranger++, &component); break;
            case LayoutRole::ArrangesChildren: controllers.push_back(&component); break;
        }
    });
    for (int i = 0, count = node.ChildCount(); i < count; ++i) {
        if (const Node& child = node.Child(i); child.IsActive()) Collect(child, controllers);
    }
}

}  // namespace

void UpdateLayout() {
    for (Node* root : CurrentScene().Roots()) {
        if (root->IsActiveInHierarchy()) RebuildLayout(*root);
    }
}

void RebuildLayout(Node& node) {
    Controllers controllers;
    Collect(node, controllers);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (UiComponent* controller : controllers) console::RunGuarded([&] { controller->ApplyLayout(axis); });
    }
}

SizeHint SizeHintOf(const Node& node, Axis axis) {
    SizeHint hint;
    ForEachUiComponent(node, [&](UiComponent& component) {
        const SizeHint own = component.GetSizeHint(axis);
        hint = {std::max(hint.min, own.min), std::max(hint.preferred, own.preferred),
                std::max(hint.flexible, own.flexible)};
    });
    ForEachUiComponent(node, [&](const UiComponent& component) { component.OverrideSizeHint(axis, hint); });
    hint.preferred = std::max(hint.preferred, hint.min);
    return hint;
}

}  // namespace platform
