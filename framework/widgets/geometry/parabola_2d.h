#pragma once

#include "framework/core/view/view_interface.h"
#include "platform/base/subscription.h"
#include "platform/time/date_time.h"

namespace KDX::Algorithm2D {

/// Throws a view from where it stands. It moves in each application loop, by the wall clock, while this object lives.
class Parabola2D {
public:
    /// `v` is the speed on each axis before the angle, in degrees, is applied; `a` is the acceleration.
    Parabola2D(Vec2 v, float angle, Vec2 a, IView* view);
    Parabola2D(const Parabola2D&) = delete;
    Parabola2D& operator=(const Parabola2D&) = delete;

    /// From the start.
    void Play();
    void Stop() { isPlay_ = false; }
    bool IsPlay() const { return isPlay_; }

private:
    void Step();

    Vec2 velocity_;
    Vec2 acceleration_;
    Vec3 startPos_;
    Handle<IView> view_;
    DateTime startTime_;
    bool isPlay_ = false;
    Subscription loop_;
};

}  // namespace KDX::Algorithm2D
