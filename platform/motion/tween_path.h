#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/motion/tween.h"
#include "platform/scene/component.h"

namespace platform {

/// Moves its node at an even speed along a smooth curve through points in the parent's space.
class TweenPath : public Component {
public:
    static void Describe(TypeBuilder<TweenPath>& type);

    /// Starts, or goes on after a pause.
    void Play() { GetTween().Play(); }
    void Pause() { GetTween().Pause(); }
    /// Made on first use, paused. It is kept when it ends.
    const Tween& GetTween();
    float Duration() const { return duration_; }

protected:
    void OnStart() override;

private:
    /// Repeat a point to make a sharp corner there.
    std::vector<Vec2> points_;
    bool closed_ = false;
    float duration_ = 1;
    int loops_ = 1;
    Ease ease_ = Ease::Linear;
    bool autoPlay_ = false;
    Tween tween_;
};

}  // namespace platform
