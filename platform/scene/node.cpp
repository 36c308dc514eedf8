/*
 * Keeps the tree of nodes: making, cloning, moving, ordering, searching and switching them on and
 * off. A node is owned by its parent's child list or, at the top, by the scene's list of roots. A
 * new tree hangs in its place as dormant, so that its components wait for `Wake` and then find it
 * whole. Waking, switching and moving go through `RefreshActivation`, which first recomputes who
 * is active and then runs the hooks. Destruction is passed to the scene, which is also told of
 * changes to the tree's shape.
 */
#include "platform/scene/node.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

// Nodes are made on the main thread only.
std::uint64_t nodesMade = 0;

}  // namespace

// These are the names that templates and clips use.
REFLECT(Node) {
    type.Property("active", &Node::IsActive, &Node::SetActive);
    type.Field("tag", &Node::tag_);
    type.Property("anchorMin", &Node::AnchorMin, &Node::SetAnchorMin);
    type.Property("anchorMax", &Node::AnchorMax, &Node::SetAnchorMax);
    type.Property("pivot", &Node::Pivot, &Node::SetPivot);
    type.Property("position", &Node::AnchoredPosition, &Node::SetAnchoredPosition);
    type.Property("size", &Node::SizeDelta, &Node::SetSizeDelta);
    type.Property("scale", &Node::LocalScale, &Node::SetLocalScale);
    type.Property("rotation", &Node::LocalEulerAngles, &Node::SetLocalEulerAngles);
    // Writing the angle clears the other two: (10, 20, 30) set to 45 becomes (0, 0, 45).
    type.Property(
        "angle", [](const Node& node) { return node.LocalEulerAngles().z; },
        [](Node& node, float degrees) { node.SetLocalEulerAngles({0, 0, degrees}); });
    type.Method("SetActive", &Node::SetActive);
    type.Method("Destroy", &Node::Destroy);
}

Node::Node(std::string name) : name_(std::move(name)), serial_(nodesMade++) {}

std::uint64_t Node::MadeSoFar() {
    return nodesMade;
}

Node& Node::Create(std::string name, Node* parent) {
    return DormantTree(std::move(name), parent).Wake();
}

Node& Node::Clone(Node* parent) const {
    // Taken first, because `parent` may lie inside the tree.
    const std::vector<Node*> originals = Subtree();
    // While the root is dormant, nothing below it counts as active, so no hook runs on a
    // half-copied tree. If copying throws, the guard destroys what was made.
    DormantTree tree(name_, parent);

    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> components;
    // Parents come before children in `Subtree`, so the parent's copy is already in the map.
    for (const Node* original : originals) {
        Node& copy =
            original == this ? tree.Root() : Create(original->name_, dynamic_cast<Node*>(copies[original->parent_]));
        copy.tag_ = original->tag_;
        copy.layout_ = original->layout_;
        // Written directly, since `SetActive` would refresh a tree that is not ready; `Wake` works
        // it out at the end.
        copy.active_ = original->active_;
        copies[original] = &copy;
        for (const auto& component : original->components_) {
            components.emplace_back(component.get(), &copy.AddComponent(component->GetType()));
            copies[component.get()] = components.back().second;
        }
    }

    // What lies outside the tree maps to itself: a copy refers to its own parts, but shares
    // whatever the original referred to elsewhere.
    const ObjectMap map = [&copies](Object* object) {
        const auto copy = copies.find(object);
        return copy == copies.end() ? object : copy->second;
    };
    // In a second pass, because a member may refer to a component whose copy is made later in the
    // first.
    for (const auto& [original, copy] : components) {
        original->GetType().CopyMembers(codec::SelfOf(*copy), codec::SelfOf(*original), map);
    }
    // Last, so that the setters above raise nothing.
    for (const auto& [original, copy] : components) {
        for (Binding binding : original->Bindings()) {
            binding.target = map(binding.target);
            copy->Bind(std::move(binding));
        }
    }
    return tree.Wake();
}

void Node::Destroy() {
    CurrentScene().ScheduleDestruction(*this);
}

void Node::DestroyImmediately() {
    CurrentScene().DestroyNow(*this);
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (destroyed_) return;
    if (active != active_) Scene::NoteShapeChange();
    active_ = active;
    RefreshActivation();
}

void Node::RefreshActivation() {
    std::vector<Component*> affected;
    PropagateActivation(affected);
    // Two passes, so that the affected components are created before this enables any of them.
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->SyncRunning();
}

void Node::PropagateActivation(std::vector<Component*>& affected) {
    const bool active = active_ && !dormant_ && (!parent_ || parent_->activeInHierarchy_);
    // A child's state depends on its parent's, so a branch whose top keeps its state needs no
    // visit. Switching on a node under an inactive parent therefore ends here with nothing
    // affected.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->PropagateActivation(affected);
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == parent_ || destroyed_) return;
    if (parent && parent->IsAtOrBelow(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot go under {}", Path(), parent->Path()));
    }

    const Vec3 position = WorldPosition();
    const Quat rotation = WorldRotation();
    const Vec3 scale = WorldScale();

    // `Detach` looks for the node among its old siblings, so `parent_` may change only afterwards.
    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    Siblings().push_back(std::move(self));
    SetLayerOfTree(parent ? parent->layer_ : Layer::App);

    if (keep == Keep::World) {
        SetWorldPosition(position);
        SetWorldRotation(rotation);
        // The world scale divided by the new parent's: 6 under a parent scaled to 2 becomes 3.
        layout_.scale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
    }
    RefreshActivation();
}

void Node::SetLayerOfTree(Layer layer) {
    if (layer == layer_) return;
    for (Node* node : Subtree()) node->layer_ = layer;
    CurrentScene().NoteLayerChange(*this);
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsAtOrBelow(ancestor));
}

Node::List& Node::Siblings() const {
    return parent_ ? parent_->children_ : CurrentScene().roots_;
}

// The caller takes over ownership and must put the node into a list again, or it is destroyed with
// the pointer.
std::unique_ptr<Node> Node::Detach() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    Scene::NoteShapeChange();
    return self;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(children_.size());
    std::ranges::transform(children_, children.begin(), [](const auto& child) { return child.get(); });
    return children;
}

std::vector<Node*> Node::Subtree(Search search) const {
    std::vector<Node*> nodes;
    CollectSubtree(search, nodes);
    return nodes;
}

void Node::CollectSubtree(Search search, std::vector<Node*>& nodes) const {
    nodes.push_back(const_cast<Node*>(this));
    for (const auto& child : children_) {
        // The filter applies to children only; the node that the walk starts from is included even
        // when inactive.
        if (child->active_ || search == Search::IncludeInactive) child->CollectSubtree(search, nodes);
    }
}

int Node::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find_if(siblings, [this](const auto& node) { return node.get() == this; }) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (destroyed_) return;
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    // Rotating the stretch between the two places shifts the others by one: in A B C D, moving 0
    // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    Scene::NoteShapeChange();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // The first child of that name decides: the search does not go on to a later namesake.
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        // Depth first: a match deep under the first child wins over the second child itself.
        if (Node* const found = child->name_ == name ? child.get() : child->FindDescendant(name)) return found;
    }
    return nullptr;
}

Component& Node::AddComponent(const Type& type) {
    if (!type.IsA(TypeOf<Component>())) {
        throw std::invalid_argument(type.FullName() + " is not described as a component");
    }
    // `Object` is a virtual base, from which only `dynamic_cast` leads down to the component.
    Component& component = *components_.emplace_back(dynamic_cast<Component*>(type.Create().release()));
    component.node_ = this;
    Scene::NoteShapeChange();
    component.Create();
    component.SyncRunning();
    return component;
}

Component* Node::GetComponent(const Type& type) const {
    for (const auto& component : components_) {
        if (type.IsInstance(*component)) return component.get();
    }
    return nullptr;
}

Component* Node::GetComponentWithMethod(std::string_view name) const {
    for (const auto& component : components_) {
        if (component->GetType().FindMethod(name)) return component.get();
    }
    return nullptr;
}

void Node::ThrowMissing(const std::type_info& component) const {
    throw std::logic_error(fmt::format("{} has no {}", Path(), DottedName(component)));
}

DormantTree::DormantTree(std::string name, Node* parent) : root_(new Node(std::move(name))) {
    root_->dormant_ = true;
    root_->parent_ = parent;
    root_->layer_ = parent ? parent->layer_ : Layer::App;
    // `parent_` is set by now, which `Siblings` needs to choose the list that takes ownership.
    root_->Siblings().emplace_back(root_);
    Scene::NoteShapeChange();
}

DormantTree::~DormantTree() {
    // Still dormant means that `Wake` was not reached, as when building the tree threw.
    if (root_->dormant_) root_->DestroyImmediately();
}

Node& DormantTree::Wake() {
    root_->dormant_ = false;
    Scene::NoteShapeChange();
    root_->RefreshActivation();
    return *root_;
}

}  // namespace platform
