#pragma once

#include "game/prelude.h"
#include "platform/base/subscription.h"
#include "platform/rendering/sprite.h"
#include "platform/scene/component.h"

namespace game {

/// While the language is written from right to left, lays the children of its node out the other way round: each
/// takes the mirrored place in its parent, or a horizontal layout takes them last first, or a grid or a list of
/// several lanes fills its rows from the right, and a text set flush left goes flush right and back. A child that a
/// row or a grid leaves out, such as a badge, still takes the mirrored place, as does a list's scroll bar, and the
/// node's animator plays its clips mirrored. With `flip` it turns its own node about instead, for a picture that
/// points along the line, such as an arrow, or a switch whose knob goes the other way. With `sprite`, an image on its
/// node shows that sprite instead, for a picture drawn a second time to run from the right with its figures upright,
/// where a turned picture would show them mirrored. Children added later are not mirrored.
class RightToLeftMirror : public Component {
public:
    static void Describe(TypeBuilder<RightToLeftMirror>& type);

    bool IsMirrored() const { return mirrored_; }

protected:
    void OnEnable() override;
    void OnDisable() override { subscription_.Cancel(); }

private:
    void Refresh();
    void Mirror();

    bool flip_ = false;
    SpritePtr sprite_;  // While mirrored, the image's own sprite, which it shows again when the language turns back.
    bool mirrored_ = false;
    Subscription subscription_;
};

}  // namespace game
