#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/base/event.h"

namespace platform {

/// One playing of a clip. Null when zeroed; once the sound has ended, every operation on it does nothing.
enum class Voice : std::uint64_t {};

struct VoiceSettings {
    float volume = 1;  ///< From 0 to 1.
    bool muted = false;
    bool loop = false;
};

struct AudioOptions {
    /// Otherwise, and when the machine has no sound device, voices run their course in silence.
    bool audible = false;

    /// Receives the mix, at 44.1 kHz and in real time, in place of the device.
    Mixer::Tap capture;
};

/// Plays clips. A voice's progress follows `Advance` and not the hardware, so it is the same with and without a
/// sound device, and on a virtual clock. For the main thread only.
class AudioDevice {
public:
    explicit AudioDevice(const AudioOptions& options = {});

    bool IsSilent() const { return !mixer_; }

    /// Decodes a clip ahead of its first playing.
    void Preload(const SoundClipPtr& clip);

    /// Null, and no sound, for a null or damaged clip.
    Voice Play(const SoundClipPtr& clip, VoiceSettings settings = {});

    void SetVolume(Voice voice, float volume);
    void SetMuted(Voice voice, bool muted);
    void SetPaused(Voice voice, bool paused);
    void Stop(Voice voice);

    /// A paused voice is not playing; a muted one is.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;

    void Advance(double seconds);

    /// While the app is paused the device is stopped, and what plays waits where it is.
    void SetAppPaused(bool paused);
    /// Whether the sound device's thread is mixing. False without a device.
    bool IsMixing() const;
    /// Whether the sound device is open, when its thread wakes even if it does not mix.
    bool HasDeviceOpen() const;

    /// Raised for each clip that starts, heard or not.
    Event<const SoundClip&, const VoiceSettings&> played;

private:
    struct Playback {
        VoiceSettings settings;
        double secondsLeft = 0;
        bool paused = false;
    };

    template <class Change>
    void Modify(Voice voice, Change change);

    std::optional<double> LengthOf(const SoundClipPtr& clip);

    std::unique_ptr<Mixer> mixer_;
    std::map<Voice, Playback> playbacks_;
    Mixer::Tag lastTag_ = 0;
};

}  // namespace platform
