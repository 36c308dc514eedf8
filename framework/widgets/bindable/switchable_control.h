#pragma once

#include <optional>

#include "framework/prelude.h"
#include "platform/ui/controls/control.h"

namespace KDX {

/// Switches the click sound on the node, if it has one.
void SetClickSoundEnabled(const Node& node, bool enabled);

/// A control that can look disabled whether or not it reacts.
template <std::derived_from<Control> Base>
class SwitchableControl : public Base {
public:
    static void Describe(TypeBuilder<SwitchableControl>& type) { type.template Base<Base>(); }

    /// `enable` decides the look and, unless `interactable` is given, whether the control reacts. Its click sound stays
    /// on only for an `interactable` of true.
    void SetEnable(bool enable, std::optional<bool> interactable = std::nullopt) {
        isEnable_ = enable;
        this->SetInteractable(interactable.value_or(enable));
        this->ShowState(enable ? ControlState::Normal : ControlState::Disabled, this->IsInteractable());
        SetClickSoundEnabled(this->GetNode(), interactable.value_or(false));
    }

protected:
    void ShowState(ControlState state, bool instantly) override {
        Base::ShowState(isEnable_ ? state : ControlState::Disabled, instantly);
    }

private:
    bool isEnable_ = true;
};

}  // namespace KDX
