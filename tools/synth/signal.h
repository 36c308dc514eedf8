#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include <glm/vec2.hpp>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;

/// Left and right, with full scale at 1.
using Frame = glm::dvec2;
using Signal = std::vector<Frame>;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

inline double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

/// Rises from 0 to 1 with no corner at either end, and stays there.
inline double Ease(double progress) {
    return progress >= 1 ? 1 : (1 - std::cos(progress * kPi)) / 2;
}

/// What is left of a sound that loses 60 dB in `decay` seconds.
inline double Decayed(double seconds, double decay) {
    return Amplitude(-60 * seconds / decay);
}

}  // namespace synth
