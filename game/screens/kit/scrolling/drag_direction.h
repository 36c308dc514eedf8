#pragma once

#include <cmath>
#include <optional>

#include "game/prelude.h"
#include "platform/scene/node.h"

namespace game {

/// Settles, by the first movement of a drag, which way the whole drag goes.
class DragDirection {
public:
    void Begin(Vec2 position) {
        start_ = position;
        axis_.reset();
    }

    /// True for the one movement that settles the direction.
    bool Settle(Vec2 position) {
        const Vec2 moved = Moved(position);
        if (axis_ || glm::dot(moved, moved) < kStillSquared) return false;
        axis_ = std::abs(moved.x) > std::abs(moved.y) ? Axis::Horizontal : Axis::Vertical;
        return true;
    }

    /// None until the pointer has moved.
    std::optional<Axis> GetAxis() const { return axis_; }
    Vec2 Moved(Vec2 position) const { return position - start_; }

private:
    static constexpr float kStillSquared = 1e-10F;

    Vec2 start_{0};
    std::optional<Axis> axis_;
};

}  // namespace game
