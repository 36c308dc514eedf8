/*
 * Walks the scene's active nodes into a flat list of visuals, each with the state it inherited,
 * and then draws that list or tests a point against it. Both uses begin with a fresh walk, so no
 * result depends on an earlier frame. They share `visuals_`, so a walk started while another use
 * is looping over it would invalidate that loop.
 */
#include "platform/ui/stage.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/host/services.h"
#include "platform/scene/scene.h"

namespace platform {

Stage& CurrentStage() {
    return PerRun<Stage>();
}

void Stage::Draw(DrawList& list, DrawnBy* drawnBy) {
    Collect(UiPass::Draw);
    list.Clear();
    if (drawnBy) drawnBy->clear();
    for (const Visual& visual : visuals_) {
        console::RunGuarded([&] { visual.component->Draw(list, visual.state); });
        // The size is taken after the draw, so it is one past this visual's last item; a visual
        // that added nothing repeats the previous end.
        if (drawnBy) drawnBy->emplace_back(list.Items().size(), &visual.component->GetNode());
    }
}

Node* Stage::HitTest(Vec2 point) {
    const std::vector<Node*> hits = HitTestAll(point);
    return hits.empty() ? nullptr : hits.front();
}

std::vector<Node*> Stage::HitTestAll(Vec2 point) {
    Collect(UiPass::HitTest);
    std::vector<Node*> hits;
    for (const auto& [component, state] : visuals_) {
        // The clip is in screen pixels, so it is tested with the untransformed point.
        if (!state.hittable || (state.clip && !state.clip->Contains(point))) continue;
        const std::optional<Vec2> local = state.ToLocal(point);
        if (local && component->IsHit(*local, state.rect)) hits.push_back(&component->GetNode());
    }
    std::ranges::reverse(hits);
    return hits;
}

void Stage::Collect(UiPass pass) {
    visuals_.clear();
    const UiState screen{.pass = pass, .deviceScale = deviceScale_};
    // A layer's input reaches only its own nodes: a pointer that passes a screen in front misses the paused app.
    const bool isAll = pass == UiPass::Draw;
    for (const Node* root : CurrentScene().Roots()) {
        if (root->IsActiveInHierarchy() && (isAll || root->GetLayer() == CurrentLayer())) Collect(*root, screen);
    }

    const auto order = [](const Visual& visual) { return visual.state.sortOrder; };
    // The sort must be stable, because visuals of equal order keep their place in the tree.
    if (!std::ranges::is_sorted(visuals_, {}, order)) std::ranges::stable_sort(visuals_, {}, order);
}

void Stage::Collect(const Node& node, const UiState& parent) {
    UiState state = parent;
    state.drawInputs = nullptr;
    state.rect = node.LocalRectIn(parent.rect);
    state.toScreen = parent.toScreen * node.LocalMatrixIn(parent.rect);
    for (const auto& component : node.Components()) {
        // These changes finish before any visual copies the state, so a component also affects
        // graphics listed before it on the node.
        UiComponent* const ui = component->AsUiComponent();
        if (ui) ui->IsEnabled() ? ui->Modify(state) : ui->ModifyWhileDisabled(state);
    }
    // A fully transparent node hides its whole subtree from drawing, but it can still be hit.
    if (state.pass == UiPass::Draw && state.tint.a <= 0) return;

    ForEachUiComponent(node, [&](UiComponent& component) {
        if (component.IsVisual()) visuals_.push_back({&component, state});
    });
    for (int i = 0, count = node.ChildCount(); i < count; ++i) {
        if (const Node& child = node.Child(i); child.IsActiveInHierarchy()) Collect(child, state);
    }
}

}  // namespace platform
