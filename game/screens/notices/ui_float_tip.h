#pragma once

#include <string>

#include "game/screens/hub/ui_my_dialog.h"
#include "platform/tasks/routine.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// A toast. It removes itself shortly after its open animation, whose length is thus the time to read it.
class UIFloatTip : public UIMyDialog {
public:
    static void Describe(TypeBuilder<UIFloatTip>& type);

    void Toast(std::string text);

protected:
    void AfterShow() override;

private:
    Routine Hide(float delayClose);

    Handle<Text> text_;
};

}  // namespace game
