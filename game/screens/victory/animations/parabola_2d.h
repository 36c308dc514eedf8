#pragma once

#include "framework/core/view/view_interface.h"
#include "game/prelude.h"
#include "platform/time/date_time.h"

namespace game {

/// The flight of a thrown view, from where it is now, in its parent's space. It goes by the wall clock, so it does
/// not depend on the frame rate.
class Parabola2D {
public:
    /// The speed along each axis is that of `v` times the angle's cosine or sine; `a` is the acceleration.
    Parabola2D(Vec2 v, float degrees, Vec2 a, KDX::IView& view);

    void Play();
    void Stop() { isPlay_ = false; }
    bool IsPlay() const { return isPlay_; }
    /// Puts the view where it should be by now.
    void Loop() const;

private:
    Vec2 velocity_;
    Vec2 a_;
    Vec3 startPos_;
    Handle<KDX::IView> view_;
    DateTime startTime_;
    bool isPlay_ = false;
};

}  // namespace game
