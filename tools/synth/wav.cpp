/*
 * Writes the header and then the interleaved samples in one pass, which works because the signal's
 * length gives all sizes in advance.
 */
#include "tools/synth/wav.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace synth {

void WriteWav(const std::filesystem::path& file, const Signal& signal) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 2;
    constexpr int kSampleBytes = 2;
    constexpr int kFrameBytes = kChannels * kSampleBytes;
    constexpr int kFormatBytes = 16;
    constexpr int kHeaderBytesAfterSize = 36;

    std::ofstream out(file, std::ios::binary);
    const auto put = [&out](int bytes, std::int64_t value) {
        // WAV wants the lowest byte first, whatever the machine: 44100 in four bytes becomes 44 AC
        // 00 00 in hexadecimal.
        for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> 8 * byte));
    };

    const std::int64_t dataBytes = std::ssize(signal) * kFrameBytes;
    out << "RIFF";
    put(4, kHeaderBytesAfterSize + dataBytes);
    out << "WAVEfmt ";
    put(4, kFormatBytes);
    put(2, kPcm);
    put(2, kChannels);
    put(4, kSampleRate);
    put(4, std::int64_t{kSampleRate} * kFrameBytes);
    put(2, kFrameBytes);
    put(2, std::int64_t{kSampleBytes} * 8);
    out << "data";
    put(4, dataBytes);
    for (const Frame& frame : signal) {
        for (const double sample : {frame.x, frame.y}) {
            // Full scale maps to 32767 either way; a larger sample would wrap round, as only two
            // bytes are kept.
            put(kSampleBytes, std::lround(sample * std::numeric_limits<std::int16_t>::max()));
        }
    }
    // A stream stays failed after an error, so this one check also covers opening and the earlier
    // writes.
    if (!out.flush()) throw std::runtime_error(file.string() + " cannot be written");
}

}  // namespace synth
