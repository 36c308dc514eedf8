/*
 * Declares a medal whose icon and winning animation are controlled separately, so that the
 * calendar can hold the icon back until the animation has played.
 */
#pragma once

#include "game/prelude.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"

namespace game {

/// One medal of the calendar's bar.
class UIMedal : public Component {
public:
    static void Describe(TypeBuilder<UIMedal>& type);

    void ShowMedal(bool active) const { medalIcon_->SetActive(active); }
    void PlayGetMedalAnim() const;

private:
    Handle<ClipPlayer> getMedalAnim_;
    Handle<Node> medalIcon_;
};

}  // namespace game
