/*
 * Moves a view along a path computed from the time since Play. Stop only clears a flag; the next
 * Step then cancels the loop subscription, as it does when the view is gone, and Play subscribes
 * again if needed.
 */
#include "framework/widgets/geometry/parabola_2d.h"

#include <cmath>

#include "framework/core/view/view_placement.h"
#include "framework/views/application.h"
#include "platform/time/wall_clock.h"

namespace KDX::Algorithm2D {

Parabola2D::Parabola2D(Vec2 v, float angle, Vec2 a, IView* view)
    : velocity_(v * Vec2(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)))),
      acceleration_(a),
      startPos_(view ? view->Transform().LocalPosition() : Vec3(0)),
      view_(view) {}

void Parabola2D::Play() {
    if (!IsAlive(view_)) return;
    startTime_ = Clock().UtcNow();
    isPlay_ = true;
    if (!loop_) loop_ = Application::Instance().OnLoopEvent.Subscribe([this] { Step(); });
}

void Parabola2D::Step() {
    if (!isPlay_ || !IsAlive(view_)) {
        loop_.Cancel();
        return;
    }
    const auto t = static_cast<float>((Clock().UtcNow() - startTime_).TotalSeconds());
    // Computed from the start each time, so uneven frames add up no error.
    ViewUtils::SetLocalPosition(view_, startPos_, Vec3(velocity_ * t + acceleration_ * (t * t / 2), 0));
}

}  // namespace KDX::Algorithm2D
