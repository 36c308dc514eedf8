/*
 * Builds a sound by addition: phrases become strikes, each strike plays its instrument's layers,
 * and each layer adds its enveloped source to one shared signal. A single Dice serves both the
 * looseness and the noise, so the order of the loops is part of the result. An extra strike or
 * noise layer shifts the random values of what follows.
 */
#include "tools/synth/performance.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "tools/synth/dice.h"
#include "tools/synth/filter.h"

namespace synth {
namespace {

/// Partials above this are left out: they add nothing but harshness, and would soon alias.
constexpr double kHighestHertz = 14000;
constexpr double kGrainsPerSecond = 900;

// How far a wholly loose phrase strays.
constexpr double kLooseTime = 0.45;  // of the time between strikes
constexpr double kLooseGain = 4;
constexpr double kLoosePitch = 2.5;
constexpr double kLoosePan = 0.6;

struct Strike {
    double at = 0;
    double pitch = 0;
    double gain = 0;
    double pan = 0;  ///< From -1, left, to 1.
};

// Adds up the phase step by step instead of deriving it from the time, so a gliding frequency
// causes no jumps.
class Sine {
public:
    double Next(double hertz) {
        phase_ += 2 * kPi * hertz / kSampleRate;
        return std::sin(phase_);
    }

private:
    double phase_ = 0;
};

/// As powerful as a sine whatever its width, so that gains mean the same for both.
class NoiseBand {
public:
    NoiseBand(const Layer& layer, Dice& dice) : layer_(layer), dice_(dice) {}

    double Next(double hertz) {
        // A grain lasts 49 frames. With `grain` at 1 its gain lies within 12 dB either way; at 0
        // it is exactly 1, though the roll is still used up.
        if (frame_++ % FramesIn(1 / kGrainsPerSecond) == 0) grainGain_ = Amplitude(12 * layer_.grain * dice_.Roll());
        const double once = first_.Process(dice_.Roll() * grainGain_, hertz, layer_.q).band;
        const double twice = second_.Process(once, hertz, layer_.q).band;
        // The share of the noise's power that survives both filters. Uniform noise has a power of
        // 1/3 and a sine 1/2, hence the 1.5. At 1000 Hz and a q of 10 about 0.36% passes, so the
        // gain is about 20.5.
        const double passedShare = kPi / 2 * hertz / layer_.q / kSampleRate;
        return twice * std::sqrt(1.5 / passedShare);
    }

private:
    const Layer& layer_;
    Dice& dice_;
    Filter<double> first_;
    Filter<double> second_;
    std::size_t frame_ = 0;
    double grainGain_ = 1;
};

// `source` is taken by value, so each strike starts with a fresh phase or fresh filters.
void AddLayer(const Layer& layer, const Strike& strike, auto source, Signal& signal) {
    const auto hertz = [&](double glided) {
        return layer.hertz * std::exp2((strike.pitch + layer.glide * glided) / 12);
    };
    // The glide runs one way, so its two ends bound every frequency between them.
    if (std::max(hertz(0), hertz(1)) > kHighestHertz) return;

    // Squared, the two gains add up to 1, so panning keeps the power: the centre gives each ear
    // about 0.71, and -1 the left ear alone.
    const double angle = (strike.pan + 1) * kPi / 4;
    const Frame gain = Frame(std::cos(angle), std::sin(angle)) * Amplitude(strike.gain + layer.gain);
    const double life = layer.attack + layer.decay;
    const std::size_t start = FramesIn(strike.at + layer.delay);
    for (std::size_t frame = start; frame < signal.size(); ++frame) {
        const double time = static_cast<double>(frame - start) / kSampleRate;
        const double envelope =
            time < layer.attack ? Ease(time / layer.attack) : Decayed(time - layer.attack, layer.decay);
        signal[frame] += gain * envelope * source.Next(hertz(std::min(time / life, 1.0)));
    }
}

std::vector<Strike> Strikes(const Phrase& phrase, Dice& dice) {
    const auto stray = [&](double range) { return range * phrase.looseness * dice.Roll(); };
    const int count = phrase.notes.empty() ? phrase.count : static_cast<int>(phrase.notes.size());

    std::vector<Strike> strikes;
    strikes.reserve(count);
    for (int index = 0; index < count; ++index) {
        strikes.push_back({
            .at = phrase.at + (index == 0 ? 0 : phrase.every * (index + stray(kLooseTime))),
            .pitch = phrase.pitch + (phrase.notes.empty() ? stray(kLoosePitch) : Semitones(phrase.notes[index])),
            .gain = phrase.gain + phrase.fade * index / std::max(count - 1, 1) + stray(kLooseGain),
            .pan = stray(kLoosePan),
        });
    }
    return strikes;
}

}  // namespace

Signal Perform(const Recipe& recipe, const Instruments& instruments) {
    Signal signal(FramesIn(recipe.length), Frame(0));
    Dice dice;
    for (const Phrase& phrase : recipe.phrases) {
        const auto instrument = instruments.find(phrase.play);
        if (instrument == instruments.end()) throw std::runtime_error(fmt::format("no instrument \"{}\"", phrase.play));

        for (const Strike& strike : Strikes(phrase, dice)) {
            for (const Layer& layer : instrument->second) {
                if (layer.q > 0) {
                    AddLayer(layer, strike, NoiseBand(layer, dice), signal);
                } else {
                    AddLayer(layer, strike, Sine(), signal);
                }
            }
        }
    }
    return signal;
}

}  // namespace synth
