#pragma once

#include "framework/core/view/view_component.h"

namespace KDX {

/// The plain view, which draws nothing. A child lookup puts one on every node that it finds without a view.
class CanvasView : public ViewComponent<>, public ISetUIValue {
public:
    static void Describe(TypeBuilder<CanvasView>& type);

    /// Shows the value in the widget on this node, unless it is the very value that is held already.
    void SetUIWithValue(const Value& value) final;
    Value GetValue() const final { return value_; }
    /// Only notes the value; nothing is shown.
    void SetValue(Value value) { value_ = std::move(value); }

    /// Puts the child under this view as soon as both are alive.
    void AddAsync(IView* child);
    /// Destroys the child, when it is below this view.
    void Remove(IView* child);

protected:
    /// Set up in `OnStart` instead.
    void OnCreate() final { ViewComponent::OnCreate(); }

private:
    Value value_;
};

}  // namespace KDX
