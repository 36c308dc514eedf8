/*
 * Moves a view along a parabola worked out from the time since Play, so that each Loop sets an
 * absolute position and skipped frames add no drift.
 */
#include "game/screens/victory/animations/parabola_2d.h"

#include <cmath>

#include "platform/host/services.h"
#include "platform/scene/node.h"
#include "platform/time/wall_clock.h"

namespace game {

Parabola2D::Parabola2D(Vec2 v, float degrees, Vec2 a, KDX::IView& view)
    : velocity_(v * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)))),
      a_(a),
      startPos_(view.Transform().LocalPosition()),
      view_(&view) {}

void Parabola2D::Play() {
    if (!KDX::IsAlive(view_)) return;
    startTime_ = Clock().UtcNow();
    isPlay_ = true;
}

void Parabola2D::Loop() const {
    if (!isPlay_ || !view_) return;
    const auto t = static_cast<float>((Clock().UtcNow() - startTime_).TotalSeconds());
    // At a velocity of 100 and an acceleration of 50 along an axis, two seconds give 200 + 100 =
    // 300 units from the start.
    view_->Transform().SetLocalPosition(startPos_ + Vec3(velocity_ * t + a_ * t * t / 2.0F, 0));
}

}  // namespace game
