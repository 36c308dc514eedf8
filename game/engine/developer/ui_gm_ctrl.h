#pragma once

#include "game/prelude.h"
#include "platform/ui/controls/button.h"

namespace game {

/// The button that opens the developer panel. It floats above all windows while developer mode is on.
class UIGmCtrl : public Component {
public:
    static void Describe(TypeBuilder<UIGmCtrl>& type);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    Handle<Button> btn_;
    Handle<Node> panel_;
};

}  // namespace game
