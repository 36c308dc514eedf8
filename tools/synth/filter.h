/*
 * Splits a signal into low, band and high parts, with two integrator states that carry over
 * between calls; each signal needs its own filter, fed in order.
 */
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
        // The tangent puts the corner exactly at `hertz`, which must stay below half the sample
        // rate.
        const double g = std::tan(kPi * hertz / kSampleRate);
        const Sample high = (input - (1 / q + g) * bandState_ - lowState_) / (1 + g / q + g * g);
        const Sample band = g * high + bandState_;
        const Sample low = g * band + lowState_;
        bandState_ = g * high + band;
        lowState_ = g * band + low;
        // Dividing by q keeps the band's peak at 1, however narrow it is.
        return {low, band / q, high};
    }

private:
    Sample bandState_{0};
    Sample lowState_{0};
};

}  // namespace synth
