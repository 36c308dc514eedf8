#pragma once

#include <concepts>

#include "framework/core/objects/mvcvm_object_extentions.h"
#include "framework/core/view/view_interface.h"
#include "platform/reflection/reflect.h"

namespace KDX {

/// Makes a view of an engine component: it registers when it is created and expires when it is destroyed.
///
/// On creation, each described field that is a `Handle` to a view is filled from the node that has the
/// field's name; view_markers.h has the ways to opt out.
template <std::derived_from<Component> Base = Component>
class ViewComponent : public Base, public virtual IView {
public:
    static void Describe(TypeBuilder<ViewComponent>& type) { type.template Base<Base, IView>(); }

    Node& Transform() const final { return this->GetNode(); }
    bool Alive() const override { return alive_; }

protected:
    void OnCreate() override {
        Base::OnCreate();
        MvcmvObjectExtentions::OnCustruct(*this);
    }

    /// An override calls this last.
    void OnDestroy() override {
        alive_ = false;
        SetExpired(true);
        Base::OnDestroy();
    }

private:
    bool alive_ = true;
};

}  // namespace KDX
