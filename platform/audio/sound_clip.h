#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A sound file in memory. The audio device decodes it when it is first played.
struct SoundClip {
    /// In seconds; none for anything but an intact WAV file.
    std::optional<double> WavLength() const;

    std::string name;
    std::string encoded;  ///< WAV or Ogg Vorbis.
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace platform
