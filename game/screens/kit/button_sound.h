#pragma once

#include "game/prelude.h"
#include "platform/scene/component.h"

namespace game {

/// Makes the button or toggle of its node click.
class ButtonSound : public Component {
public:
    static void Describe(TypeBuilder<ButtonSound>& type);

    /// A toggle that goes off stays silent, as suits the tabs of a group.
    bool OnlyPlayOnForToggle = false;

protected:
    void OnStart() override;
};

}  // namespace game
