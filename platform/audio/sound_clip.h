#pragma once

#include <memory>
#include <string>

namespace platform {

/// A sound file in memory. The audio device decodes it when it is first played.
struct SoundClip {
    std::string name;
    std::string encoded;  ///< WAV or Ogg Vorbis.
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace platform
