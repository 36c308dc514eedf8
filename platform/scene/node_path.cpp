/*
 * Resolves a slash-separated path one step per call, each step starting at the node the last one
 * found; a step that finds nothing ends the search with null.
 */
#include "platform/scene/node_path.h"

#include <deque>

#include "platform/host/services.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

Node* FindNearestDescendant(const Node& root, std::string_view name) {
    // Breadth first, so a direct child beats a deeper namesake; `root` itself is not matched.
    for (std::deque<const Node*> queue{&root}; !queue.empty(); queue.pop_front()) {
        for (Node* child : queue.front()->Children()) {
            if (child->Name() == name) return child;
            queue.push_back(child);
        }
    }
    return nullptr;
}

Node* FindTagged(std::string_view tag) {
    // Inactive nodes count, because the tree that asks may itself be under construction.
    for (Node* node : CurrentScene().AllNodes(Search::IncludeInactive)) {
        if (node->Tag() == tag) return node;
    }
    return nullptr;
}

Node* Step(Node& from, std::string_view name, const Node* scope) {
    if (name.empty() || name == ".") return &from;
    if (name == "..") return from.Parent();
    if (name.starts_with('#')) return FindTagged(name.substr(1));

    if (Node* const below = FindNearestDescendant(from, name)) return below;
    if (!scope) return nullptr;
    if (from.Name() == name) return &from;
    // Each ancestor is searched below before its own name is compared, and the climb ends once
    // `scope` has been tried.
    return &from != scope && from.Parent() ? Step(*from.Parent(), name, scope) : nullptr;
}

}  // namespace

Node* ResolveNodePath(Node& from, std::string_view path, const Node* scope) {
    const std::size_t slash = path.find('/');
    Node* const next = Step(from, path.substr(0, slash), scope);
    // Passes no scope on: in "A/B", B must lie below the A that was found.
    return next && slash != std::string_view::npos ? ResolveNodePath(*next, path.substr(slash + 1)) : next;
}

}  // namespace platform
