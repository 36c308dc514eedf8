#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Keeps its node anchored to the part of the screen that no notch or `ScreenInset` covers.
/// The parent must cover the screen.
class SafeArea : public UiComponent {
public:
    static void Describe(TypeBuilder<SafeArea>& type);

    LayoutRole GetLayoutRole() const override { return LayoutRole::SizesSelf; }
    void ApplyLayout(Axis /*axis*/) override { Fit(); }

protected:
    void OnEnable() override;

private:
    void Fit();

    /// For the strips themselves, and for what lies in front of them.
    bool ignoreInsets_ = false;
};

}  // namespace platform
