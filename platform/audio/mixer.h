#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "platform/audio/sound_clip.h"

struct Mix_Chunk;

namespace platform {

/// SDL_mixer behind `AudioDevice`. Each sound is known by a tag of the caller's; a call for a sound that has ended
/// does nothing.
class Mixer {
public:
    using Tag = std::uint64_t;

    /// Called on the audio thread with interleaved stereo samples.
    using Tap = std::function<void(std::span<const std::int16_t>)>;

    /// Null when there is no sound device. With a tap the mix goes there instead of to a device.
    static std::unique_ptr<Mixer> Open(Tap tap);
    ~Mixer();

    /// Decodes the clip, once, and gives its length in seconds; none when it is damaged.
    std::optional<double> Load(const SoundClipPtr& clip);

    /// The clip must have loaded. With every channel busy the sound goes unheard.
    void Start(Tag tag, const SoundClipPtr& clip, float volume, bool loop);
    void SetVolume(Tag tag, float volume);
    void SetPaused(Tag tag, bool paused);
    void Stop(Tag tag);

    /// The device's thread runs even in silence, and even when it is paused, so the device closes once nothing has
    /// played for a moment, and at once when the app holds it with nothing playing. What still plays when the app holds
    /// it is never cut off, by a silence inside it neither: the device pauses at the first silent buffer after every
    /// sound that is not paused has ended, and closes at the next call once nothing plays. The next sound opens or
    /// resumes the device before it begins, and is heard from its start.
    void Advance(double seconds);
    void SetHeld(bool held);
    bool IsDeviceRunning() const { return isOpen_ && device_.isRunning; }
    bool IsDeviceOpen() const { return isOpen_; }

private:
    /// What the audio thread shares.
    struct Device {
        Tap tap;
        std::uint32_t id = 0;  // SDL's number for it; 0 when it is not known, and then it always runs.
        std::atomic<bool> isRunning = true;
        std::atomic<bool> stopsAtSilence = false;
    };

    explicit Mixer(Tap tap);
    std::optional<int> ChannelOf(Tag tag) const;
    void SetUpOpenDevice();
    bool EnsureOpen();
    /// Closes the device on a thread of its own.
    void Close();
    void AwaitClosing();
    void Resume();
    static void AfterMix(void* device, std::uint8_t* bytes, int count);

    Device device_;
    bool isOpen_ = false;
    std::thread closing_;
    bool isHeld_ = false;
    double silentSeconds_ = 0;
    std::map<SoundClipPtr, std::shared_ptr<Mix_Chunk>> chunks_;
    std::map<int, Tag> tagsByChannel_;
};

}  // namespace platform
