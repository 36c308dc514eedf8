#pragma once

#include "framework/views/hooked_view.h"

namespace KDX {

/// Makes a view of one of the engine's widgets, which takes the value of the data member that has its node's name.
///
/// Those that share their name with the engine's class live in `KDX::UI`, so that neither hides the other; a template
/// calls them "KDX.UI.Text" and so on.
template <std::derived_from<Component> Base>
class BindableWidget : public HookedView<Base>, public ISetUIValue {
public:
    static void Describe(TypeBuilder<BindableWidget>& type) { type.template Base<HookedView<Base>, ISetUIValue>(); }
};

}  // namespace KDX
