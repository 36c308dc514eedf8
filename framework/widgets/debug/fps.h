#pragma once

#include "framework/widgets/debug/debug_info.h"

namespace KDX {

/// Measures the frame rate, a few times a second.
class FPS : public IDebugInfo {
public:
    /// Whether the overlay has a line for the rate; at first it has.
    static bool ShowFps();
    static void SetShowFps(bool show);

    FPS();

    void Update() override;
    std::vector<std::string> GetDebugInfo() const override;

private:
    double lastInterval_;
    int frames_ = 0;
    double fps_ = 0;
};

}  // namespace KDX
