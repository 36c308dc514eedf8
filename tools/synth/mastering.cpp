/*
 * Finishes a dry signal in place: room, filters, gain, checks and fade. Loudness is measured after
 * the room and the filters, since both change it, and the peak after the gain. The ending is
 * judged before it is faded, because the fade would hide a sound that is cut off.
 */
#include "tools/synth/mastering.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "tools/synth/dice.h"
#include "tools/synth/filter.h"

namespace synth {
namespace {

constexpr double kRoomDelay = 0.018;
constexpr double kRoomDecay = 1.1;
constexpr double kRoomHertz = 4500;
constexpr int kEchoCount = 1200;

constexpr double kRumbleHertz = 70;
constexpr double kHissHertz = 9000;

constexpr double kLoudnessWindow = 0.1;
constexpr double kFadeShare = 0.15;
constexpr double kHighestPeak = -2;
constexpr double kLoudestFade = -25;  // against the sound's own loudness

/// Velvet-noise reverberation: dense echoes of random sign, different for each ear, which die away.
void AddRoom(double amount, Signal& signal) {
    // Echoes gather in a buffer of their own; added straight to the signal, they would be echoed
    // again by later passes.
    Signal echoes(signal.size(), Frame(0));
    Dice dice;
    double energy = 0;
    for (int echo = 0; echo < kEchoCount; ++echo) {
        // Each echo has a slot of about 0.92 ms and strays up to half a slot either way. The first
        // may land just before 0, which kRoomDelay outweighs, so the delay stays positive.
        const double time = kRoomDecay * (echo + dice.Roll() / 2) / kEchoCount;
        const double level = Decayed(time, kRoomDecay);
        const Frame gain{std::copysign(level, dice.Roll()), std::copysign(level, dice.Roll())};
        const std::size_t delay = FramesIn(kRoomDelay + time);
        for (std::size_t frame = delay; frame < signal.size(); ++frame) echoes[frame] += gain * signal[frame - delay];
        energy += level * level;
    }

    Filter<Frame> walls;
    for (std::size_t frame = 0; frame < signal.size(); ++frame) {
        // Dividing by the root of the summed squares makes the level independent of the number of
        // echoes.
        signal[frame] += walls.Process(echoes[frame], kRoomHertz).low * amount / std::sqrt(energy);
    }
}

void Soften(Signal& signal) {
    Filter<Frame> rumble;
    Filter<Frame> hiss;
    for (Frame& frame : signal) frame = hiss.Process(rumble.Process(frame, kRumbleHertz).high, kHissHertz).low;
}

// Slides a window of 4410 frames along the sound and keeps the highest energy. The divisor is
// always the full window, so a shorter sound reads quieter: 50 ms at a steady level loses 3 dB.
// Silence gives minus infinity.
double Loudness(std::span<const Frame> frames) {
    const std::size_t window = FramesIn(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t index = 0; index < frames.size(); ++index) {
        energy += glm::dot(frames[index], frames[index]);
        if (index >= window) energy -= glm::dot(frames[index - window], frames[index - window]);
        most = std::max(most, energy);
    }
    return Decibels(std::sqrt(most / static_cast<double>(window * Frame::length())));
}

double Peak(const Signal& signal) {
    double peak = 0;
    for (const Frame& frame : signal) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return Decibels(peak);
}

void FadeOut(std::span<Frame> frames) {
    // `left` drops before use, so the last frame is multiplied by 0. Four frames get about 0.85,
    // 0.5, 0.15 and 0.
    for (std::size_t left = frames.size(); Frame & frame : frames) {
        frame *= Ease(static_cast<double>(--left) / static_cast<double>(frames.size()));
    }
}

}  // namespace

void Master(const Recipe& recipe, Signal& signal) {
    if (recipe.room > 0) AddRoom(recipe.room, signal);
    Soften(signal);

    const double loudness = Loudness(signal);
    // Silence would ask for an infinite gain and turn the samples into NaN.
    if (!std::isfinite(loudness)) throw std::runtime_error("it makes no sound");
    const double gain = Amplitude(recipe.loudness - loudness);
    for (Frame& frame : signal) frame *= gain;
    if (const double peak = Peak(signal); peak > kHighestPeak) {
        throw std::runtime_error(fmt::format("it peaks at {:.1f} dB; lower its loudness", peak));
    }

    // With a length of 2 s the ending is the last 0.3 s; at a loudness of -24 it may reach -49 dB.
    const std::span<Frame> ending = std::span(signal).last(FramesIn(recipe.length * kFadeShare));
    if (Loudness(ending) > recipe.loudness + kLoudestFade) throw std::runtime_error("it is cut off; make it longer");
    FadeOut(ending);
}

}  // namespace synth
