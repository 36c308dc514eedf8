#pragma once

#include "framework/widgets/bindable/toggle.h"

namespace KDX {

/// The toggle of one tab of a `TabController`.
class TabToggle : public UI::Toggle {
public:
    static void Describe(TypeBuilder<TabToggle>& type);

    /// Active exactly while the toggle is on, unless the toggle's node has an animator to see to that.
    Handle<Node> graphic;

protected:
    void OnStart() override;

private:
    void ShowGraphic(bool on) const;
};

}  // namespace KDX
