#pragma once

#include <cmath>
#include <numbers>

#include "tools/synth/signal.h"

namespace synth {

/// A two-pole state-variable filter. Unlike a biquad it stays clean while its frequency sweeps.
template <typename Sample>
class Filter {
public:
    static constexpr double kFlatQ = std::numbers::sqrt2 / 2;

    struct Bands {
        Sample low;
        Sample band;
        Sample high;
    };

    Bands Process(Sample input, double hertz, double q = kFlatQ) {
        const double g = std::tan(kPi * hertz / kSampleRate);
        const Sample high = (input - (1 / q + g) * band_state_ - low_state_) / (1 + g / q + g * g);
        const Sample band = g * high + band_state_;
        const Sample low = g * band + low_state_;
        band_state_ = g * high + band;
        low_state_ = g * band + low;
        return {low, band / q, high};
    }

private:
    Sample band_state_{0};
    Sample low_state_{0};
};

}  // namespace synth
