/*
 * Walks a node along a Catmull-Rom spline by distance rather than by curve parameter. The points
 * are cut into a polyline with running distances when the tween first moves, and each update looks
 * up the place at a share of the total length. Later changes to the points do not reach a tween
 * that has already moved.
 */
#include "platform/motion/tween_path.h"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"

namespace platform {
namespace {

constexpr int kSamplesPerSpan = 12;

/// A spline cut into short straight pieces, so that it can be walked by distance.
class Polyline {
public:
    // Needs at least one point; `GetTween` makes no tween without any.
    Polyline(const std::vector<Vec2>& points, bool closed) {
        const int count = static_cast<int>(points.size());
        // The spline needs a neighbour on either side of a span. With 4 points, index -1 is point
        // 3 on a closed path, and point 0 on an open one.
        const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
        Add(points.front());
        for (int span = 0; span < (closed ? count : count - 1); ++span) {
            // Between two equal points the spline would still swing out and back, pulled by their
            // neighbours. Without that span the corner stays sharp.
            if (at(span) == at(span + 1)) continue;
            for (int sample = 1; sample <= kSamplesPerSpan; ++sample) {
                Add(glm::catmullRom(at(span - 1), at(span), at(span + 1), at(span + 2),
                                    static_cast<float>(sample) / kSamplesPerSpan));
            }
        }
    }

    Vec2 PointAt(float progress) const {
        const float distance = Clamp01(progress) * distances_.back();
        // Finds the first distance beyond the wanted one, so the divisor below is above zero. With
        // distances 0, 3 and 7, a distance of 5 gives index 2 and a share of (5 - 3) / (7 - 3) =
        // 0.5.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances_, distance) - distances_.begin());
        // Nothing lies beyond the full length, nor on a path of a single point.
        if (next == points_.size()) return points_.back();
        return glm::mix(points_[next - 1], points_[next],
                        (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
    }

private:
    void Add(Vec2 point) {
        // Measured before the new point is pushed, while the last one is still its predecessor.
        distances_.push_back(points_.empty() ? 0 : distances_.back() + glm::distance(points_.back(), point));
        points_.push_back(point);
    }

    std::vector<Vec2> points_;
    std::vector<float> distances_;
};

}  // namespace

REFLECT(TweenPath) {
    type.Base<Component>();
    type.Field("points", &TweenPath::points_);
    type.Field("closed", &TweenPath::closed_);
    type.Field("duration", &TweenPath::duration_);
    type.Field("loops", &TweenPath::loops_);
    type.Field("ease", &TweenPath::ease_);
    type.Field("autoPlay", &TweenPath::autoPlay_);
}

const Tween& TweenPath::GetTween() {
    // Without points this is an empty tween, on which playing and pausing do nothing.
    if (tween_ || points_.empty()) return tween_;

    tween_ = Tween(*this, duration_, [this]() -> Tween::Apply {
        return [this, line = Polyline(points_, closed_)](float progress) {
            GetNode().SetLocalPosition({line.PointAt(progress), 0});
        };
    });
    tween_.SetEase(ease_).SetLoops(loops_).SetAutoKill(false).Pause();
    return tween_;
}

void TweenPath::OnStart() {
    if (autoPlay_) Play();
}

}  // namespace platform
