#pragma once

#include "platform/ui/ui_component.h"

namespace platform {

/// Sends the whole picture through a material while it has one. Of several, the frontmost counts.
class ScreenPass : public UiComponent {
public:
    static void Describe(TypeBuilder<ScreenPass>& type);

    const MaterialPtr& GetMaterial() const { return material_; }
    void SetMaterial(MaterialPtr material) { AssignAndMark(material_, std::move(material)); }

    bool IsVisual() const override { return true; }
    void Draw(DrawList& list, const UiState& state) override;

private:
    MaterialPtr material_;
};

}  // namespace platform
