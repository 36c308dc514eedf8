#pragma once

#include "framework/core/view/view_component.h"

namespace KDX {

/// A view with the two hooks that most views share.
template <std::derived_from<Component> Base = Component>
class HookedView : public ViewComponent<Base> {
public:
    static void Describe(TypeBuilder<HookedView>& type) { type.template Base<ViewComponent<Base>>(); }

    void BeforePain() final { OnBeforePain(); }
    void BeforeDestroy() override { OnBeforeDestroy(); }

protected:
    void OnStart() override {
        Base::OnStart();
        BeforePain();
    }

    /// At the start, ahead of the first paint.
    virtual void OnBeforePain() {}
    /// From `BeforeDestroy`, which each kind of view calls at its own moment.
    virtual void OnBeforeDestroy() {}
};

}  // namespace KDX
