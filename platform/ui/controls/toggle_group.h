#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Toggle;

/// Lets one of its toggles be on at a time. A toggle joins through `Toggle::SetGroup`.
class ToggleGroup : public Component {
public:
    static void Describe(TypeBuilder<ToggleGroup>& type);

    /// Whether the toggle that is on may go off without another coming on.
    bool AllowsSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    /// In the order in which they joined.
    std::vector<Toggle*> Toggles() const;
    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    void Add(Toggle& toggle);
    void Remove(const Toggle& toggle);
    bool MaySwitchOff(const Toggle& toggle) const;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace platform
