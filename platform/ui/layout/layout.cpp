#include "platform/ui/layout/layout.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

using Controllers = std::vector<UiComponent*>;

/// For each root, the layout components of its tree in the order in which they apply (none for an inactive one),
/// as of one shape of the scene.
struct LayoutPlan {
    std::optional<std::uint64_t> shape;
    std::vector<std::pair<Node*, Controllers>> trees;
};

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

void Apply(const Controllers& controllers) {
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        for (UiComponent* controller : controllers) console::RunGuarded([&] { controller->ApplyLayout(axis); });
    }
}

}  // namespace

void UpdateLayout() {
    // Gathering the components walks every active node, which costs more than most frames' layout itself.
    LayoutPlan& plan = PerRun<LayoutPlan>();
    const Scene& scene = CurrentScene();
    if (plan.shape != scene.ShapeRevision()) {
        plan.trees.clear();
        for (Node* root : scene.Roots()) {
            Controllers& controllers = plan.trees.emplace_back(root, Controllers()).second;
            if (root->IsActiveInHierarchy()) Collect(*root, controllers);
        }
        plan.shape = scene.ShapeRevision();
    }
    for (auto& [root, controllers] : plan.trees) {
        if (plan.shape == scene.ShapeRevision()) {
            Apply(controllers);
        } else if (root->IsActiveInHierarchy()) {
            RebuildLayout(*root);  // A layout before this one has changed the scene's shape.
        }
    }
}

void RebuildLayout(Node& node) {
    Controllers controllers;
    Collect(node, controllers);
    Apply(controllers);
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
