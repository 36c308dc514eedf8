#pragma once

#include "platform/host/frame.h"
#include "platform/rendering/draw_list.h"
#include "platform/ui/stage.h"

namespace test {

/// Checks the change tracking: after each frame it lays out and draws as if the scene had changed, and throws
/// `std::logic_error` when a frame that nothing marked would have laid out or looked otherwise than the one before,
/// or when the walk that draws marked a change itself.
class ChangeCheck {
public:
    void AfterFrame();

private:
    platform::ChangeWatch watch_;
    platform::DrawList last_;
    platform::DrawList next_;
    platform::DrawnBy drawnBy_;
};

}  // namespace test
