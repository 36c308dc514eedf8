#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/node.h"

namespace platform {

/// Owns every node of a run and calls the components' hooks.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A snapshot, in draw order.
    std::vector<Node*> Roots() const;
    /// Depth first, in draw order.
    std::vector<Node*> AllNodes(Search search = Search::ActiveOnly) const;

    /// The first active node of that name; with slashes, the rest is a path below it.
    Node* Find(std::string_view path) const;
    /// The first active node with that tag.
    Node* FindWithTag(std::string_view tag) const;

    template <class T>
    std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        for (const Node* node : AllNodes(search)) {
            for (T* const match : node->GetComponents<T>()) matches.push_back(match);
        }
        return matches;
    }

    template <class T>
    T* FindComponent(Search search = Search::ActiveOnly) const {
        const std::vector<T*> matches = FindComponents<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    // The steps of a frame, for `Runtime`: each one pass over the components of both layers, in the order in which
    // they were enabled, that leaves out those whose layer does not run in this frame.
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void FinishDestruction();

    /// To the app's components only.
    void DeliverPause(bool paused);
    /// Tells the components whose node has changed layers since the last call of the pause that they joined or the
    /// resume that they left, so that each hears a pause before its resume. Between frames.
    void MatchPauses(bool paused);
    void DeliverQuit();
    void DestroyAll();

    /// Changes whenever a node is added, removed, moved or switched on or off, or a component is added, removed,
    /// enabled or disabled: what was gathered from the trees under the same number still holds. Each of those is a
    /// change of `SceneChanges` too, but most changes leave the shape as it was.
    std::uint64_t ShapeRevision() const { return shapeRevision_; }
    /// That of `SceneChanges`.
    std::uint64_t ChangeCount() const { return changes_; }

    /// Whether a root node of that layer exists.
    bool HasRootIn(Layer layer) const;

    /// Puts a root and all below it in the front layer. For `InFrontLayer`, whose code ran since `Node::MadeSoFar` was
    /// `madeBefore`: throws for none, and for a node that is no root. What that code made for nothing goes first: the
    /// node, with the nodes above it that the code made too, so that no tree of its is left behind as a root of the
    /// app's. A node that the code did not make is left as it is.
    void PutInFront(Node* root, std::uint64_t madeBefore);

private:
    friend class Component;
    friend class Node;
    friend class DormantTree;
    friend class SceneChanges;

    void NoteRunning(Component& component);
    void NoteStopped() { hasStopped_ = true; }
    void CallRunning(std::vector<Component*>& components, void (Component::*hook)(), bool Component::* lacksHook);
    void CallCreated(const std::function<void(Component&)>& hook) const;
    void ScheduleDestruction(Object& nodeOrComponent) { doomed_.emplace_back(&nodeOrComponent); }
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    /// After all below the root has its new layer.
    void NoteLayerChange(const Node& root);
    /// In the current run's scene.
    static void NoteShapeChange();

    std::uint64_t shapeRevision_ = 0;
    std::uint64_t changes_ = 0;
    Node::List roots_;
    // These may hold components that have stopped running; the end of the frame weeds them out.
    std::vector<Component*> updating_;
    std::vector<Component*> lateUpdating_;
    bool hasStopped_ = false;  // A component stopped running since the last weeding.
    // Which layers have roots, as of that shape and layer revision.
    mutable std::optional<std::pair<std::uint64_t, std::uint64_t>> rootsRevision_;
    mutable std::array<bool, kLayerCount> hasRootsIn_{};
    std::vector<Handle<Component>> unstarted_;
    std::uint64_t layerRevision_ = 0;
    // Those that have changed layers since the pauses were last matched.
    std::vector<Handle<Component>> moved_;
    std::vector<Handle<Object>> doomed_;
    // Destroyed, but kept until the end of the frame for the sake of plain pointers on the stack.
    std::vector<std::unique_ptr<Object>> graveyard_;
};

}  // namespace platform
