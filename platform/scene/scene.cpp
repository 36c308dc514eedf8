/*
 * Searches the tree of nodes, runs the components' hooks and carries out destruction. A component
 * that starts running is listed by `NoteRunning`; `StartNewComponents` gives it its start hook,
 * and only then do `Update` and `LateUpdate` call it. Hooks may change the tree or these lists at
 * any time, so the loops work on snapshots, swapped-out batches or indices. Destroyed objects move
 * to a graveyard, which `FinishDestruction` empties once the update lists have let go of stopped
 * components.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/console.h"
#include "platform/host/services.h"

namespace platform {

std::vector<Node*> Scene::Roots() const {
    std::vector<Node*> roots(roots_.size());
    std::ranges::transform(roots_, roots.begin(), [](const auto& root) { return root.get(); });
    return roots;
}

std::vector<Node*> Scene::AllNodes(Search search) const {
    std::vector<Node*> nodes;
    for (const auto& root : roots_) {
        // An inactive root must be left out here, because `CollectSubtree` only filters the
        // branches below the node it starts from.
        if (root->IsActiveInHierarchy() || search == Search::IncludeInactive) root->CollectSubtree(search, nodes);
    }
    return nodes;
}

Node* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* node : AllNodes()) {
        if (node->Name() != path.substr(0, slash)) continue;
        // A namesake under which the rest of the path fails doesn't end the search; a later one
        // may still match.
        if (Node* const found = slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

Node* Scene::FindWithTag(std::string_view tag) const {
    const std::vector<Node*> nodes = AllNodes();
    const auto found = std::ranges::find(nodes, tag, &Node::Tag);
    return found == nodes.end() ? nullptr : *found;
}

void Scene::NoteRunning(Component& component) {
    // The flag keeps a component that is disabled and enabled again from being listed, and so
    // updated, twice.
    if (!std::exchange(component.listed_, true)) {
        updating_.push_back(&component);
        lateUpdating_.push_back(&component);
    }
    if (!component.started_) unstarted_.emplace_back(&component);
}

void Scene::NoteShapeChange() {
    Scene& scene = CurrentScene();
    ++scene.shapeRevision_;
    ++scene.changes_;
}

bool Scene::HasRootIn(Layer layer) const {
    // The cached answer holds while both revisions stand. Both are needed, since `NoteLayerChange`
    // raises only the second.
    const std::pair revisions{shapeRevision_, layerRevision_};
    if (rootsRevision_ != revisions) {
        hasRootsIn_ = {};
        for (const auto& root : roots_) hasRootsIn_[static_cast<std::size_t>(root->layer_)] = true;
        rootsRevision_ = revisions;
    }
    return hasRootsIn_[static_cast<std::size_t>(layer)];
}

void Scene::PutInFront(Node* root, std::uint64_t madeBefore) {
    if (!root) throw std::invalid_argument("no screen to put in front");
    if (root->parent_) {
        const std::string path = root->Path();
        Node* made = nullptr;
        // Climbs to the topmost ancestor made since `madeBefore`, so the failed screen goes with
        // everything built around it. With a limit of 40 and serials 42, 41 and 12 going up, node
        // 41 is destroyed.
        for (Node* node = root; node && node->IsMadeSince(madeBefore); node = node->parent_) made = node;
        if (made) made->Destroy();
        throw std::invalid_argument(path + " is no root, and cannot be put in front");
    }
    root->SetLayerOfTree(Layer::Front);
}

void Scene::StartNewComponents() {
    const RunningLayers runs;
    std::vector<Handle<Component>> standing;
    // Repeats for components that start hooks enable, so those start in this same call.
    while (!unstarted_.empty()) {
        for (const Handle<Component>& component : std::exchange(unstarted_, {})) {
            if (!component || !component->running_ || component->started_) continue;
            const bool starts = runs.Step(component->GetNode().GetLayer(), [&] {
                // Set before the hook, so that enabling the component again inside it, or a second
                // entry in the batch, doesn't start it twice.
                component->started_ = true;
                console::RunGuarded([&] { component->OnStart(); });
            });
            // Kept apart for the next call; put back into `unstarted_` here, it would keep the
            // loop from ending.
            if (!starts) standing.push_back(component);
        }
    }
    unstarted_ = std::move(standing);
}

void Scene::Update() {
    CallRunning(updating_, &Component::OnUpdate, &Component::lacksUpdate_);
}

void Scene::LateUpdate() {
    CallRunning(lateUpdating_, &Component::OnLateUpdate, &Component::lacksLateUpdate_);
}

void Scene::CallRunning(std::vector<Component*>& components, void (Component::*hook)(), bool Component::* lacksHook) {
    const RunningLayers runs;
    // By index, because hooks enable further components, which wait for the next pass.
    bool hasGaps = false;
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        if (!component.running_ || !component.started_) continue;
        if (!runs.Step(component.GetNode().GetLayer(), [&] { console::RunGuarded([&] { (component.*hook)(); }); })) {
            continue;
        }
        if (component.*lacksHook) {
            // Blanked rather than erased, so that `i` and `count` stay right until the pass is
            // over.
            components[i] = nullptr;
            hasGaps = true;
        }
    }
    if (hasGaps) std::erase(components, nullptr);
}

void Scene::DeliverPause(bool paused) {
    CallCreated([paused](Component& component) {
        if (component.GetNode().GetLayer() != Layer::App) return;
        // Remembered so that `MatchPauses` tells a component only what differs from what it last
        // heard.
        component.heardPause_ = paused;
        component.OnAppPause(paused);
    });
}

void Scene::NoteLayerChange(const Node& root) {
    ++layerRevision_;
    for (const Node* node : root.Subtree()) {
        // Held as handles, because a component may be destroyed before `MatchPauses` reads the
        // list.
        for (const auto& component : node->Components()) moved_.emplace_back(component.get());
    }
}

void Scene::MatchPauses(bool paused) {
    if (moved_.empty()) return;
    for (const Handle<Component>& moved : std::exchange(moved_, {})) {
        Component* const component = moved;
        if (!component || !component->created_ || component->destroyed_) continue;
        if (!component->GetNode().IsActiveInHierarchy()) continue;
        // Only the app's layer pauses. A component that heard a pause and then moved in front gets
        // false here, and so a call that ends its pause.
        const bool isPaused = paused && component->GetNode().GetLayer() == Layer::App;
        if (std::exchange(component->heardPause_, isPaused) == isPaused) continue;
        console::RunGuarded([&] { component->OnAppPause(isPaused); });
    }
}

void Scene::DeliverQuit() {
    CallCreated(&Component::OnAppQuit);
}

void Scene::CallCreated(const std::function<void(Component&)>& hook) const {
    for (Component* component : FindComponents<Component>()) {
        // Checked right before each call, since an earlier hook may have destroyed this component.
        if (component->created_ && !component->destroyed_) console::RunGuarded([&] { hook(*component); });
    }
}

void Scene::FinishDestruction() {
    // Destroy hooks may doom further objects, which the next round takes.
    while (!doomed_.empty()) {
        for (Object* object : std::exchange(doomed_, {})) {
            if (auto* const node = dynamic_cast<Node*>(object)) DestroyNow(*node);
            if (auto* const component = dynamic_cast<Component*>(object)) DestroyNow(*component);
        }
    }
    // One that has neither hook stays listed and is left out for good.
    const auto hasStopped = [](Component* component) {
        if (component->running_) return false;
        component->listed_ = false;
        return true;
    };
    // The lists hold plain pointers, so stopped components must leave them before the graveyard is
    // freed below.
    if (std::exchange(hasStopped_, false)) {
        std::erase_if(updating_, hasStopped);
        std::erase_if(lateUpdating_, hasStopped);
    }
    // Swaps in an empty list first, so the member is already clear while the old objects are
    // destructed.
    std::exchange(graveyard_, {});
}

// Takes the first root afresh each time, because hooks may add or remove roots.
void Scene::DestroyAll() {
    while (!roots_.empty()) DestroyNow(*roots_.front());
    FinishDestruction();
}

void Scene::DestroyNow(Node& node) {
    // Marked before any hook runs, so a hook that destroys this node again returns at once.
    if (std::exchange(node.destroyed_, true)) return;

    // Parents first, and the children looked at afresh: a hook may rescue some by re-parenting them.
    for (Component* component : node.GetComponents<Component>()) component->RunDestroyHooks();
    for (Node* descendant : node.Subtree()) {
        if (!descendant->IsAtOrBelow(node)) continue;
        for (Component* component : descendant->GetComponents<Component>()) component->RunDestroyHooks();
    }

    // A new snapshot, taken after the hooks: branches they moved elsewhere stay alive, and those
    // still below expire.
    for (Node* descendant : node.Subtree()) {
        descendant->destroyed_ = true;
        descendant->active_ = false;
        descendant->activeInHierarchy_ = false;
        descendant->ExpireHandles();
        for (const auto& component : descendant->components_) component->Expire();
    }
    // Ownership passes to the graveyard, so pointers held by callers stay valid until it is
    // emptied.
    graveyard_.push_back(node.Detach());
}

void Scene::DestroyNow(Component& component) {
    component.RunDestroyHooks();
    component.Expire();

    auto& siblings = component.node_->components_;
    // Looked up after the hooks, which may have changed the list. The component must still belong
    // to its node.
    const auto place = std::ranges::find_if(siblings, [&](const auto& other) { return other.get() == &component; });
    // Moved out before the erase, which would otherwise free the component while its own code may
    // be running.
    graveyard_.push_back(std::move(*place));
    siblings.erase(place);
    NoteShapeChange();
}

}  // namespace platform
