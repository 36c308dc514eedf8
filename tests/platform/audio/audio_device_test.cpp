/*
 * Plays generated hums and checks either the state of their voices or the loudness that a
 * microphone object hears in the captured mix. Two clocks are at work: Advance moves the app's
 * time by hand, while a thread of the device mixes at its own pace. Levels are therefore waited
 * for, and the steps in app time depend on how long a hum lasts.
 */
#include "platform/audio/audio_device.h"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "tests/support/microphone.h"
#include "tests/support/test_runtime.h"

namespace platform {
namespace {

using test::Microphone;

// What one voice gives at full volume. The other levels expected below are fractions or multiples
// of it.
constexpr int kLevel = test::kHumLevel;

// This hum ends between 0.4 and 0.6 seconds of app time, and the amounts passed to Advance and
// Wait rely on that.
SoundClipPtr Hum() {
    return std::make_shared<SoundClip>("hum", test::HumWav());
}

TEST(AudioDevice, VoicesRunTheirCourseInSilence) {
    AudioDevice audio;
    std::string names;
    const Subscription log = audio.played.Subscribe([&](const SoundClip& clip, const auto&) { names += clip.name; });
    const Voice once = audio.Play(Hum());
    const Voice paused = audio.Play(Hum());
    const Voice looping = audio.Play(Hum(), {.loop = true});
    // A clip that cannot be decoded yields the empty voice and is not announced: its name is
    // missing from the names below.
    EXPECT_EQ(audio.Play(std::make_shared<SoundClip>("damaged", "RIFF")), Voice{});
    EXPECT_EQ(names, "humhumhum");

    audio.SetPaused(paused, true);
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsPlaying(once));
    EXPECT_FALSE(audio.IsPlaying(paused));
    // 0.6 seconds have now passed, which ends the first voice. The paused one has used up none of
    // its length and plays once it is released.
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
    // Full plus half volume gives one and a half levels. Muting the loud voice leaves the half,
    // and pausing the soft one while unmuting the loud one leaves exactly one.
    EXPECT_TRUE(microphone.WaitFor(kLevel * 3 / 2));
    audio.SetMuted(loud, true);
    EXPECT_TRUE(microphone.WaitFor(kLevel / 2));
    audio.SetPaused(soft, true);
    audio.SetMuted(loud, false);
    EXPECT_TRUE(microphone.WaitFor(kLevel));
    audio.Stop(loud);
    EXPECT_TRUE(microphone.WaitFor(0));
}

/// The device's thread stops by itself.
bool StopsMixing(const AudioDevice& audio) {
    // The thread runs in real time, so this polls a steady clock. The limit turns a thread that
    // does not stop into a failed check instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (audio.IsMixing() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return !audio.IsMixing();
}

TEST(AudioDevice, StopsMixingInSilenceAndWhilePausedAndStartsAgainForTheNextSound) {
    Microphone microphone;
    AudioDevice audio({.capture = [&](auto samples) { microphone.Hear(samples); }});
    ASSERT_TRUE(audio.IsMixing());
    audio.Play(Hum());
    EXPECT_TRUE(microphone.WaitFor(kLevel));
    EXPECT_TRUE(microphone.WaitFor(0));
    // Adds up to 0.9 seconds, past the end of the hum, with the device still mixing. The next 0.2
    // make 1.1, and by then it has stopped.
    audio.Advance(0.5);
    audio.Advance(0.4);
    EXPECT_TRUE(audio.IsMixing()) << "the end of a sound leaves the device before it stops";
    audio.Advance(0.2);
    EXPECT_FALSE(audio.IsMixing());

    // The device runs again before the clip's first buffer.
    const Voice looping = audio.Play(Hum(), {.loop = true});
    EXPECT_TRUE(audio.IsMixing());
    EXPECT_TRUE(microphone.WaitFor(kLevel));

    // What the app has not paused plays on to its end, so that nothing is cut off; what it has paused waits.
    const Voice once = audio.Play(Hum(), {.volume = 0.5F});
    EXPECT_TRUE(microphone.WaitFor(kLevel * 3 / 2));
    // Paused by itself before the app is, so it stays silent while the other voice plays out. It
    // also stays paused when the app resumes, until it is released separately.
    audio.SetPaused(looping, true);
    audio.SetAppPaused(true);
    EXPECT_TRUE(audio.IsMixing());
    EXPECT_TRUE(microphone.WaitFor(0));
    EXPECT_TRUE(StopsMixing(audio));
    audio.Advance(2);
    EXPECT_FALSE(audio.IsMixing());
    audio.SetAppPaused(false);
    EXPECT_TRUE(audio.IsMixing());
    audio.SetPaused(looping, false);
    EXPECT_TRUE(microphone.WaitFor(kLevel));
    // Longer than the time after which a silent device stopped above.
    audio.Advance(2);
    EXPECT_TRUE(audio.IsMixing()) << "a looping voice keeps it open";

    audio.Stop(looping);
    audio.Stop(once);
    EXPECT_TRUE(microphone.WaitFor(0));
    audio.SetAppPaused(true);
    EXPECT_FALSE(audio.IsMixing()) << "with nothing playing it closes at once";
    audio.SetAppPaused(false);
    EXPECT_FALSE(audio.IsMixing());
    // A second of silence at its end, which must not stop the device while the sound still plays.
    audio.Play(std::make_shared<SoundClip>("hum then silence", test::HumWav(44'100)));
    EXPECT_TRUE(microphone.WaitFor(kLevel));

    // What plays on into a pause leaves the device stopped, and closed once it has ended.
    audio.SetAppPaused(true);
    EXPECT_TRUE(microphone.WaitFor(0));
    EXPECT_TRUE(StopsMixing(audio));
    EXPECT_TRUE(audio.HasDeviceOpen());
    // The thread has stopped mixing, but the device stays open until the app's side advances. A
    // step of 0 seconds is enough to close it.
    audio.Advance(0);
    EXPECT_FALSE(audio.HasDeviceOpen());
    audio.SetAppPaused(false);
    audio.Play(Hum());
    EXPECT_TRUE(microphone.WaitFor(kLevel));
}

TEST(AudioDevice, PlaysASoundOnThroughASilenceInsideItWhileTheAppIsPaused) {
    Microphone microphone;
    AudioDevice audio({.capture = [&](auto samples) { microphone.Hear(samples); }});
    // A tenth of a second: several whole buffers of silence.
    constexpr std::uint32_t kGap = 4'410;
    audio.Play(std::make_shared<SoundClip>("hum, rest, hum", test::HumWav(kGap, true)));
    EXPECT_TRUE(microphone.WaitFor(kLevel));
    audio.SetAppPaused(true);
    EXPECT_TRUE(microphone.WaitFor(0));
    // The silence before this may be the rest inside the clip. Hearing the hum again shows that
    // the rest was not taken for the end of the sound.
    EXPECT_TRUE(microphone.WaitFor(kLevel)) << "the sound goes on after its rest";
    EXPECT_TRUE(microphone.WaitFor(0));
    EXPECT_TRUE(StopsMixing(audio));
    audio.Advance(0);
    EXPECT_FALSE(audio.HasDeviceOpen());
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
    // 0.3 seconds before the pause and 0.3 after it reach the end of the clip. The second spent
    // paused does not count, or the source would not have been playing just above.
    runtime.Wait(0.3);
    EXPECT_FALSE(source.IsPlaying());
    // One entry for two calls of Play: resuming is not announced as a new sound.
    EXPECT_THAT(runtime.TakePlayedSounds(), testing::ElementsAre("hum"));
}

}  // namespace
}  // namespace platform
