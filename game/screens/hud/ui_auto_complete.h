#pragma once

#include "game/prelude.h"
#include "platform/ui/controls/button.h"

namespace game {

/// The button that shows once the remaining cards can all go home by themselves.
class UIAutoComplete : public Component {
public:
    static void Describe(TypeBuilder<UIAutoComplete>& type);

    void StartAuto();

protected:
    void OnStart() override;

private:
    void OnCanAutoComplete(bool can);

    Handle<Button> autoButton_;
};

}  // namespace game
