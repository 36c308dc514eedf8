#pragma once

#include "framework/core/view/view_component.h"
#include "framework/widgets/bindable/switchable_control.h"
#include "platform/ui/controls/button.h"

namespace KDX {

class Window;

/// A button that does not stay looking selected, and that can open a window.
class NoSelectedButton : public ViewComponent<SwitchableControl<Button>> {
public:
    static void Describe(TypeBuilder<NoSelectedButton>& type);

    /// False until it is told otherwise, so that expiring the button leaves its node alone.
    bool Alive() const override { return isAlive_ && ViewComponent::Alive(); }
    void SetAlive(bool alive) { isAlive_ = alive; }

    /// Unlike the component's own, this changes the look too.
    void SetEnabled(bool enabled);

    /// Despite its name, true is what keeps the selected look away.
    void SetEnableSelectedState(bool enable) { DisibleSelectedState = enable; }

    bool DisibleSelectedState = true;

    // As the button starts. `OpenWindow` only names a class, which must name its template: keep it on an inactive node.
    bool IsOpenWindow = false;
    Handle<Window> OpenWindow;

protected:
    void OnStart() override;
    void ShowState(ControlState state, bool instantly) override;

private:
    void OpenItsWindow() const;

    bool isAlive_ = false;
};

}  // namespace KDX
