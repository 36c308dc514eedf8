/*
 * Builds a WAV file of hum and silence in memory, and lets a test block until the latest captured
 * sample has a given level, which the audio thread reports under a shared mutex.
 */
#include "tests/support/microphone.h"

#include <chrono>

namespace test {

std::string HumWav(std::uint32_t silentSamples, bool humsAgain) {
    constexpr std::uint32_t kRate = 44'100;
    constexpr std::uint32_t kHumSamples = kRate / 2;
    std::string wav;
    const auto put = [&wav](auto... values) {
        (wav.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    // Two bytes a sample: a single hum without silence has 22,050 samples, so 44,100 bytes.
    const std::uint32_t bytes = (kHumSamples * (humsAgain ? 2 : 1) + silentSamples) * 2;
    wav += "RIFF";
    // The 36 bytes are the headers that follow this field.
    put(36 + bytes);
    wav += "WAVEfmt ";
    put(16U, std::uint16_t{1}, std::uint16_t{1}, kRate, kRate * 2, std::uint16_t{2}, std::uint16_t{16});
    wav += "data";
    put(bytes);
    for (std::uint32_t i = 0; i < kHumSamples; ++i) put(kHumLevel);
    for (std::uint32_t i = 0; i < silentSamples; ++i) put(std::int16_t{0});
    for (std::uint32_t i = 0; humsAgain && i < kHumSamples; ++i) put(kHumLevel);
    return wav;
}

// The samples must not be empty, as the last one is read.
void Microphone::Hear(std::span<const std::int16_t> samples) {
    const std::lock_guard lock(mutex_);
    level_ = samples.back();
    heard_.notify_all();
}

bool Microphone::WaitFor(int level) {
    std::unique_lock lock(mutex_);
    return heard_.wait_for(lock, std::chrono::seconds(20), [&] { return level_ == level; });
}

}  // namespace test
