#pragma once

#include <random>

namespace synth {

/// Chance that repeats exactly, so that every build makes the same sounds.
class Dice {
public:
    /// Uniform from -1 to 1.
    double Roll() { return 2.0 * static_cast<double>(engine_()) / std::mt19937::max() - 1; }

private:
    std::mt19937 engine_;
};

}  // namespace synth
