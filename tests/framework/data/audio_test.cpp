/*
 * Plays hum sounds through a bundled app and judges the audio services by what can be heard in the
 * mix, by the voices that start and by the AudioSource components left on the Root node. A changed
 * setting or a stopped source shows after the app has stepped, so the tests step or wait before
 * they check.
 */
#include <gmock/gmock.h>

#include "framework/data/audio/audio_player.h"
#include "framework/data/audio/audio_services.h"
#include "framework/data/audio/graphic_raycaster_audio_base.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/image.h"
#include "tests/framework/bundled_app.h"
#include "tests/support/microphone.h"

namespace KDX {
namespace {

using test::kHumLevel;
using testing::ElementsAre;

struct FrameworkAudio : testing::Test {
    std::size_t SourceCount() const { return app.Find("Root").GetComponents<AudioSource>().size(); }

    // Declared before the app and so destroyed after it, because the capture callback writes to
    // the microphone for as long as the app mixes.
    test::Microphone microphone;
    test::BundledApp app{{{"Sound/theme.wav", test::HumWav()}, {"Sound/click.wav", test::HumWav()}}};
};

TEST_F(FrameworkAudio, TheMixShowsVolumeMuteAndPause) {
    app.CaptureAudio([this](auto samples) { microphone.Hear(samples); });
    app.Restart();
    AudioServices& audio = AudioServices::Instance();
    IAudioVolumeCtrl& settings = audio.GetAudioVolumeCtrl();

    audio.PlayMusic("theme.wav", 0.5F);
    EXPECT_TRUE(microphone.WaitFor(kHumLevel / 2));
    // The clip's own 0.5 and the music setting's 0.5 multiply, giving a quarter of the hum.
    // SeAudiotMute leaves the music audible, whereas SetMute further down silences it.
    settings.SetMusicVolume(0.5F);
    settings.SeAudiotMute(true);
    app.Step();
    EXPECT_TRUE(microphone.WaitFor(kHumLevel / 4));

    app.Pause();
    EXPECT_TRUE(microphone.WaitFor(0));
    app.Resume();
    EXPECT_TRUE(microphone.WaitFor(kHumLevel / 4));

    settings.SetMute(true);
    app.Step();
    EXPECT_TRUE(microphone.WaitFor(0));
}

TEST_F(FrameworkAudio, ASoundStartedWhileMutedIsSilent) {
    std::optional<VoiceSettings> started;
    const auto listener =
        Audio().played.Subscribe([&](const SoundClip&, const VoiceSettings& voice) { started = voice; });
    AudioServices::Instance().GetAudioVolumeCtrl().SetMute(true);
    app.Step();

    // Muting does not refuse a sound: PlaySound still succeeds and a voice is started, with its
    // muted flag set.
    EXPECT_TRUE(AudioServices::Instance().PlaySound("click.wav"));
    EXPECT_TRUE(started.value().muted);
}

TEST_F(FrameworkAudio, SourcesGoOnceTheyHaveEndedOrBeenStopped) {
    AudioServices& audio = AudioServices::Instance();
    EXPECT_FALSE(audio.PlaySound("missing.wav"));
    EXPECT_EQ(app.Logged("加载声音失败:Assets/KDXGameApp/GameDynamicRes/Sound/missing.wav"), 1);

    audio.PlayMusic("theme.wav");
    audio.PlaySound("click.wav");
    audio.PauseMusic("theme.wav");
    // Paused music keeps its source, so both count here. After a second the click has ended and
    // the music's source is left alone.
    EXPECT_EQ(SourceCount(), 2U);
    app.Wait(1);
    EXPECT_EQ(SourceCount(), 1U);

    // The name passed is not that of the playing music, yet its source goes, and a pause and
    // resume before the next step does not revive it.
    audio.StopMusic("any");
    app.Pause();
    app.Resume();
    app.Step();
    EXPECT_EQ(SourceCount(), 0U);
}

TEST_F(FrameworkAudio, ButtonsClickAndPlayersPlayAfterTheirDelay) {
    Node& root = app.Find("Root");
    root.AddComponent<GraphicRaycasterAudioBase>().ButtonAudioName = "click.wav";
    Node& node = Node::Create("Play", &root);
    node.AddComponent<Image>();
    Button& button = node.AddComponent<Button>();
    Node& icon = Node::Create("Icon", &node);
    icon.AddComponent<Image>();
    AudioPlayer& player = node.AddComponent<AudioPlayer>();
    player.AudioName = "theme.wav";
    player.DelayPlayTime = 1;

    app.Tap(icon);
    button.SetInteractable(false);
    app.Tap(icon);
    app.Wait(1.1);
    // The second tap adds no click because the button is no longer interactable, and the theme
    // comes last because of its delay of one second.
    EXPECT_THAT(app.TakePlayedSounds(), ElementsAre("click", "theme"));
    EXPECT_TRUE(GraphicRaycasterAudioBase::IsRayCast({.position = app.PointOn(icon)}, node));
}

}  // namespace
}  // namespace KDX
