#include "platform/audio/audio_device.h"

#include <condition_variable>

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

constexpr std::int16_t kLevel = 8000;

/// Half a second of one level, in mono.
SoundClipPtr Hum() {
    constexpr std::uint32_t kRate = 44'100;
    std::string wav;
    const auto put = [&wav](auto... values) {
        (wav.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    };
    wav += "RIFF";
    put(36 + kRate);
    wav += "WAVEfmt ";
    put(16U, std::uint16_t{1}, std::uint16_t{1}, kRate, kRate * 2, std::uint16_t{2}, std::uint16_t{16});
    wav += "data";
    put(kRate);
    for (std::uint32_t i = 0; i < kRate / 2; ++i) put(kLevel);
    return std::make_shared<SoundClip>("hum", wav);
}

class Microphone {
public:
    void Hear(std::span<const std::int16_t> samples) {
        const std::lock_guard lock(mutex_);
        level_ = samples.back();
        heard_.notify_all();
    }

    bool WaitFor(int level) {
        std::unique_lock lock(mutex_);
        return heard_.wait_for(lock, std::chrono::seconds(20), [&] { return level_ == level; });
    }

private:
    std::mutex mutex_;
    std::condition_variable heard_;
    int level_ = 0;
};

TEST(AudioDevice, VoicesRunTheirCourseInSilence) {
    AudioDevice audio;
    std::string names;
    const Subscription log = audio.played.Subscribe([&](const SoundClip& clip, const auto&) { names += clip.name; });
    const Voice once = audio.Play(Hum());
    const Voice paused = audio.Play(Hum());
    const Voice looping = audio.Play(Hum(), {.loop = true});
    EXPECT_EQ(audio.Play(std::make_shared<SoundClip>("damaged", "RIFF")), Voice{});
    EXPECT_EQ(names, "humhumhum");

    audio.SetPaused(paused, true);
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FALSE(audio.IsPlaying(paused));
    audio.Advance(0.2);
    audio.SetPaused(paused, false);
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(paused));
    EXPECT_TRUE(audio.IsPlaying(looping));
}

TEST(AudioDevice, MixesItsVoices) {
    Microphone microphone;
    AudioDevice audio({.capture = [&](auto samples) { microphone.Hear(samples); }});
    const Voice loud = audio.Play(Hum(), {.loop = true});
    const Voice soft = audio.Play(Hum(), {.volume = 0.5F, .loop = true});
    EXPECT_TRUE(microphone.WaitFor(kLevel * 3 / 2));
    audio.SetMuted(loud, true);
    EXPECT_TRUE(microphone.WaitFor(kLevel / 2));
    audio.SetPaused(soft, true);
    audio.SetMuted(loud, false);
    EXPECT_TRUE(microphone.WaitFor(kLevel));
    audio.Stop(loud);
    EXPECT_TRUE(microphone.WaitFor(0));
}

TEST(AudioSource, ResumesAfterAPauseAndEndsWithItsClip) {
    test::TestRuntime runtime;
    AudioSource& source = Node::Create("Speaker").AddComponent<AudioSource>();
    source.SetClip(Hum());
    source.Play();
    runtime.Wait(0.3);
    source.Pause();
    runtime.Wait(1);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    runtime.Wait(0.3);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(runtime.TakePlayedSounds(), testing::ElementsAre("hum"));
}

}  // namespace
}  // namespace platform
