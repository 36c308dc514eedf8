#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/math.h"
#include "platform/base/scene_changes.h"
#include "platform/host/services.h"
#include "platform/scene/component.h"

namespace platform {

enum class Axis { Horizontal, Vertical };

/// What re-parenting leaves as it is.
enum class Keep {
    Local,  ///< Anchors, anchored position, size, rotation and scale.
    World,  ///< Position, rotation and scale on the screen.
};

enum class Search { ActiveOnly, IncludeInactive };

/// A rectangle in the scene's tree, with children and components. Later children draw on top.
///
/// The rectangle lies between two anchors, given as fractions of the parent's rectangle; it is `SizeDelta`
/// larger than their span, and its pivot lies `AnchoredPosition` away from their matching point. It rotates
/// and scales about the pivot, which is the origin of its local space. Y grows upwards.
class Node final : public virtual Object {
public:
    static void Describe(TypeBuilder<Node>& type);

    /// A new, active node: the last child of `parent`, or a root. The scene owns it.
    static Node& Create(std::string name, Node* parent = nullptr);

    /// A deep copy under `parent`, with its local values. References inside the tree lead to their copies.
    /// Described members and template bindings are copied; listeners, routines and tweens are not.
    Node& Clone(Node* parent) const;

    /// How many nodes have been made so far. A node whose count is at least a value read before some code ran was made
    /// by that code.
    static std::uint64_t MadeSoFar();
    bool IsMadeSince(std::uint64_t madeSoFar) const { return serial_ >= madeSoFar; }

    /// Destroys the node with all below it at the end of the frame.
    void Destroy();
    /// Destroys it now; the memory lasts until the end of the frame, so callers up the stack are safe.
    void DestroyImmediately();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;
    std::string ToString() const override { return name_ + " (Node)"; }

    /// The node's own flag.
    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // The tree.

    Node* Parent() const { return parent_; }
    /// That of its root, wherever the node moves: the front layer's for a screen that `InFrontLayer` shows, and the
    /// app's for every other root.
    Layer GetLayer() const { return layer_; }
    /// Makes the node the last child of `parent`, or a root; it keeps its place under the parent it has.
    /// Throws for a parent below the node itself.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    bool IsAtOrBelow(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for a bad index.
    Node& Child(int index) const { return *children_.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// This node and all below it, depth first. `ActiveOnly` leaves out inactive branches below this node.
    std::vector<Node*> Subtree(Search search = Search::IncludeInactive) const;

    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows names of direct children joined by slashes.
    Node* Find(std::string_view path) const;
    /// The first node of that name below this one, depth first, inactive ones included.
    Node* FindDescendant(std::string_view name) const;

    // Components. `T` may be any class or interface of a component.

    /// On an active node the component is created and enabled before this returns. Needs reflect.h.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const Type& type);

    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const Type& type) const;
    /// The first whose descriptor has a method of that name.
    Component* GetComponentWithMethod(std::string_view name) const;
    template <class T>
    T& GetOrAddComponent();
    /// Throws when there is none.
    template <class T>
    T& RequireComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    /// On this node or below it.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const;
    /// On this node or above it, active or not.
    template <class T>
    T* GetComponentInParent() const;
    /// For walks that change nothing; otherwise take `GetComponents<Component>()`.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The rectangle. Changing anchors or pivot keeps the other values, and so moves the node.

    Vec2 AnchorMin() const { return layout_.anchorMin; }
    Vec2 AnchorMax() const { return layout_.anchorMax; }
    void SetAnchorMin(Vec2 anchor) { AssignAndMark(layout_.anchorMin, anchor); }
    void SetAnchorMax(Vec2 anchor) { AssignAndMark(layout_.anchorMax, anchor); }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return layout_.pivot; }
    void SetPivot(Vec2 pivot) { AssignAndMark(layout_.pivot, pivot); }
    Vec2 AnchoredPosition() const { return layout_.anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { AssignAndMark(layout_.anchoredPosition, position); }
    Vec2 SizeDelta() const { return layout_.sizeDelta; }
    void SetSizeDelta(Vec2 size) { AssignAndMark(layout_.sizeDelta, size); }

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right corner.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors the node to the whole of its parent.
    void FillParent();

    /// The real size, before scaling.
    Vec2 Size() const { return SizeIn(ParentRect()); }
    /// Gives the node that real size under its present anchors.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float length);
    /// In the node's own space.
    Rect LocalRect() const { return LocalRectIn(ParentRect()); }

    /// The pivot's place in the parent's space.
    Vec3 LocalPosition() const { return LocalPositionIn(ParentRect()); }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return layout_.rotation; }
    void SetLocalRotation(Quat rotation) { AssignAndMark(layout_.rotation, rotation); }
    /// In degrees; see `FromEuler`.
    Vec3 LocalEulerAngles() const { return ToEuler(layout_.rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { AssignAndMark(layout_.rotation, FromEuler(degrees)); }
    Vec3 LocalScale() const { return layout_.scale; }
    void SetLocalScale(Vec3 scale) { AssignAndMark(layout_.scale, scale); }

    // World space, which is the screen in pixels. What a scale of zero makes impossible comes out as zero.

    Vec3 WorldPosition() const { return LocalToWorld(Vec3(0)); }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(Quat rotation);
    /// The product of the scales down to this node.
    Vec3 WorldScale() const;
    Vec3 LocalToWorld(Vec3 point) const;
    Vec3 WorldToLocal(Vec3 point) const;
    /// Into the space of `LocalPosition`.
    Vec3 WorldToParent(Vec3 point) const { return parent_ ? parent_->WorldToLocal(point) : point; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The screen rectangle around the corners.
    Rect WorldBounds() const;
    bool ContainsWorldPoint(Vec2 point) const;

    // For walks down the tree, which have the parent's rectangle at hand.
    Rect LocalRectIn(const Rect& parentRect) const;
    Mat4 LocalMatrixIn(const Rect& parentRect) const;
    Mat4 WorldMatrix() const;

private:
    friend class Scene;
    friend class DormantTree;

    struct Layout {
        Vec2 anchorMin{0.5F};
        Vec2 anchorMax{0.5F};
        Vec2 pivot{0.5F};
        Vec2 anchoredPosition{0};
        Vec2 sizeDelta{100};
        float depth = 0;
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    using List = std::vector<std::unique_ptr<Node>>;

    explicit Node(std::string name);

    List& Siblings() const;
    std::unique_ptr<Node> Detach();
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);
    void CollectSubtree(Search search, std::vector<Node*>& nodes) const;
    /// With all below it. A root is the app's, until the scene puts it in front.
    void SetLayerOfTree(Layer layer);
    [[noreturn]] void ThrowMissing(const std::type_info& component) const;

    Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
    Vec2 SizeIn(const Rect& parentRect) const;
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    Vec3 LocalPositionIn(const Rect& parentRect) const;

    std::string name_;
    std::string tag_;
    std::uint64_t serial_;  // How many nodes were made before it.
    Layout layout_;
    Node* parent_ = nullptr;
    List children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool dormant_ = false;
    bool destroyed_ = false;
    Layer layer_ = Layer::App;  // Its root's, kept on each node for the frame's sake.
};

/// Builds a tree whose components see nothing of it until it is whole: no hook runs before `Wake`.
/// A tree that is never woken is destroyed.
class DormantTree {
public:
    DormantTree(std::string name, Node* parent);
    ~DormantTree();
    DormantTree(const DormantTree&) = delete;
    DormantTree& operator=(const DormantTree&) = delete;

    Node& Root() const { return *root_; }
    Node& Wake();

private:
    Node* root_;
};

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components_) {
        if (T* const match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
T& Node::GetOrAddComponent() {
    T* const component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
}

template <class T>
T& Node::RequireComponent() const {
    T* const component = GetComponent<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> matches;
    for (const auto& component : components_) {
        if (T* const match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Node::GetComponentInChildren(Search search) const {
    for (const Node* node : Subtree(search)) {
        if (T* const match = node->GetComponent<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(Search search) const {
    std::vector<T*> matches;
    for (const Node* node : Subtree(search)) {
        for (T* const match : node->GetComponents<T>()) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* const match = node->GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace platform
