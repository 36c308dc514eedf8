#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>

namespace test {

inline constexpr std::int16_t kHumLevel = 8000;

/// A WAV file of half a second at that one level, so that any sample of a mix tells what is playing, followed by that
/// many samples of silence and, when it hums again, by another half second at that level.
std::string HumWav(std::uint32_t silentSamples = 0, bool humsAgain = false);

/// Listens to captured mixer output, which arrives in real time on the audio thread.
class Microphone {
public:
    void Hear(std::span<const std::int16_t> samples);

    /// False when the latest sample does not come to have that level.
    [[nodiscard]] bool WaitFor(int level);

private:
    std::mutex mutex_;
    std::condition_variable heard_;
    int level_ = 0;
};

}  // namespace test
