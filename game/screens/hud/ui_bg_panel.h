#pragma once

#include "game/prelude.h"
#include "platform/ui/controls/event_trigger.h"

namespace game {

/// The table's background. If the player wants that, a tap on it hides the toolbar or brings it back.
class UIBgPanel : public Component {
public:
    static void Describe(TypeBuilder<UIBgPanel>& type);

    void OnTapBackground(const PointerEvent& event);

protected:
    void OnStart() override;

private:
    Handle<EventTrigger> bgTapEvent_;
};

}  // namespace game
