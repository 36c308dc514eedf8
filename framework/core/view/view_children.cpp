/*
 * Finds children by name in the node tree and fills a view's described fields with them. A plain
 * name is tried in the cache, then by direct lookup, then by a deep search; a name that begins
 * with the path mark goes to its node without asking the cache. Either way a node that is found
 * passes through ParentToView, which adds missing views and notes the hit. The typed lookups and
 * InitViewProperty build on GetChild.
 */
#include "framework/core/view/view_children.h"

#include <algorithm>

#include "framework/core/log/log.h"
#include "framework/core/view/canvas_view.h"
#include "framework/core/view/view_child_cache.h"
#include "framework/core/view/view_markers.h"
#include "platform/text/strings.h"

namespace KDX::ViewUtils {
namespace {

constexpr std::string_view kPathMark = "__";
constexpr std::string_view kOwnNodeField = "_this";

IView& ViewOn(Node& node) {
    IView* const view = node.GetComponent<IView>();
    return view ? *view : node.AddComponent<CanvasView>();
}

/// Makes views of the node found and of those between it and the parent, and notes the result.
IView* ParentToView(IView& parent, std::string_view name, Node& found) {
    IView& view = ViewOn(found);
    const Node& top = parent.Transform();
    // SearchDeep may return the parent's own node. Without this test the walk would start above
    // the parent and put views on its ancestors up to the root.
    if (&found != &top) {
        for (Node* node = found.Parent(); node && node != &top; node = node->Parent()) ViewOn(*node);
    }
    ViewChildCache::Instance().Put(parent, name, view);
    return &view;
}

IView* GetChildByPath(IView& parent, const std::string& path, bool tipsError) {
    if (Node* const found = parent.Transform().Find(path)) return ParentToView(parent, path, *found);
    if (tipsError) {
        Log::Error("无法在{0}中找到{1},如果是ViewData绑定,应该对属性用DontAutoBindToUIAttribute修饰以提高性能",
                   parent.UIViewName(), path);
    }
    return nullptr;
}

Node* SearchDeep(Node& top, std::string_view name, Candidates candidates) {
    // Without candidates the parent's own node counts as a match, ahead of its descendants. With
    // candidates only those are compared, in their given order, and the tree is not searched.
    if (!candidates) return top.Name() == name ? &top : top.FindDescendant(name);
    const auto found = std::ranges::find(*candidates, name, &Node::Name);
    return found == candidates->end() ? nullptr : *found;
}

IView* GetChildDepth(IView& parent, std::string_view name, Candidates candidates) {
    // A hit skips the tree, so a node that was renamed or moved since is still found under its old
    // name while its view lives.
    if (IView* const cached = ViewChildCache::Instance().Get(parent, name)) return cached;

    Node* found = parent.Transform().Find(name);
    if (!found) found = SearchDeep(parent.Transform(), name, candidates);
    return found ? ParentToView(parent, name, *found) : nullptr;
}

IView& RequireChild(IView* parent, std::string_view name, const Type& type, bool tipsError) {
    if (IView* const child = GetChild(parent, name, tipsError)) return *child;
    // A null parent arrives here as a miss too, hence the empty text for it.
    throw KDXEngineException(
        Format("not found chidView [{0}] in {1}, used GetChildNotNullAsync try it or add {2} to target ui node", name,
               parent ? parent->ToString() : "", type.FullName()));
}

Object& ComponentOrView(IView& child, const Type& type) {
    // The fallback is the child itself, whatever its class, so callers must not take the result to
    // be of `type`.
    if (Component* const component = child.Transform().GetComponent(type)) return *component;
    return child;
}

bool IsFilled(const Member& member) {
    return member.kind == Member::Kind::Field && member.DeclaredType().IsA(TypeOf<IView>()) &&
           !member.Has<DisableAutoInitAttribute>();
}

void Fill(IView& view, const Member& field) {
    const Type& type = field.DeclaredType();
    // Tested first, so this name is not looked up among the children.
    if (field.name == kOwnNodeField) {
        field.Set(view, view.Transform().GetComponent(type));
    } else if (field.Has<OptionalAutoInitAttribute>()) {
        // A miss leaves the field as it was and logs nothing here. The typed lookup prefers a
        // component of the field's type to the node's first view.
        if (IView* const child = GetChild(&view, field.name, type)) field.Set(view, child);
    } else {
        // Unlike the optional case, a miss is logged and the null is still passed to the field.
        IView* const child = GetChild(&view, field.name);
        if (!child) {
            Log::Error("not found ui:{0} with FieldType [{1}] on {2}", field.name, type.FullName(), view.UIViewName());
        }
        field.Set(view, child);
    }
}

}  // namespace

IView* GetChild(IView* parentView, std::string_view name, bool tipsError, Candidates childrenComs) {
    if (!parentView) return nullptr;
    if (!name.starts_with(kPathMark)) return GetChildDepth(*parentView, name, childrenComs);
    // The leading mark is dropped before the others become slashes: "__Bar__Icon" gives
    // "Bar/Icon", where replacing alone would give "/Bar/Icon". The candidates play no part in a
    // path lookup.
    return GetChildByPath(*parentView, Replace(name.substr(kPathMark.size()), kPathMark, "/"), tipsError);
}

IView* GetChild(IView* parentView, std::string_view name, const Type& type, bool tipsError) {
    IView* const child = GetChild(parentView, name, tipsError);
    return child ? dynamic_cast<IView*>(&ComponentOrView(*child, type)) : nullptr;
}

IView& GetChildNotNull(IView* parentView, std::string_view name, const Type& type, bool tipsError) {
    Object& found = ComponentOrView(RequireChild(parentView, name, type, tipsError), type);
    // Fails only when the child has a component of `type` that is not a view. Without such a
    // component, the child's own view is returned.
    if (auto* const view = dynamic_cast<IView*>(&found)) return *view;
    throw KDXEngineException(
        Format(" {0} not contains {1},found is {2}", name, type.FullName(), found.GetType().FullName()));
}

Component& GetChildComponent(IView* parentView, std::string_view name, const Type& type, bool tipsError) {
    const IView& child = RequireChild(parentView, name, type, tipsError);
    if (Component* const component = child.Transform().GetComponent(type)) return *component;
    throw KDXEngineException(
        Format(" not found view [{0}] on view '{1}' , used GetChildNotNullAsync try it or add {0} to target ui node",
               type.FullName(), child.ToString()));
}

void InitViewProperty(IView& view) {
    InitViewProperty(view, view.GetType());
}

void InitViewProperty(IView& view, const Type& type) {
    // Covers only what this type itself declares; the recursion below reaches inherited fields.
    for (const Member& member : type.DeclaredMembers()) {
        if (!IsFilled(member)) continue;
        try {
            Fill(view, member);
        } catch (const std::invalid_argument&) {
            Log::Error("GUI({0}):{1}", member.name, CurrentErrorText());
        }
    }
    for (const Type* base : type.Bases()) {
        // Bases that are not views are skipped together with their fields. A base that is reached
        // along two paths is filled once for each path.
        if (base->IsA(TypeOf<IView>())) InitViewProperty(view, *base);
    }
}

}  // namespace KDX::ViewUtils
