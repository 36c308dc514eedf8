#pragma once

#include <string>
#include <string_view>

#include "framework/core/objects/mvcvm_object.h"
#include "platform/reflection/value.h"
#include "platform/scene/node.h"

namespace KDX {

/// A node of the user interface, as the framework sees it. `ViewComponent` makes any component one.
class IView : public virtual IMvcvmObject {
public:
    /// The view's node.
    virtual Node& Transform() const = 0;
    /// False from the moment that the view is being destroyed.
    virtual bool Alive() const = 0;

    /// The node's name.
    virtual std::string UIViewName() const { return Transform().Name(); }

    /// The first view on the parent node, if it has one.
    virtual IView* Parent() const;
    /// Keeps the local values. Without a parent the node becomes a root.
    virtual void SetParent(IView* parent);

    /// The node's own active flag.
    virtual bool Visible() const;
    virtual void SetVisible(bool visible);

    /// See `ViewUtils::GetChild`.
    virtual IView* GetChild(std::string_view name);

    virtual void BeforePain() {}
};

inline bool IsAlive(const IView* view) {
    return view && view->Alive();
}

/// A view that can be given a value to show.
class ISetUIValue : public virtual Object {
public:
    virtual void SetUIWithValue(const Value& value) = 0;
    /// What it was given last.
    virtual Value GetValue() const = 0;
};

}  // namespace KDX
