#include "platform/motion/clip_player.h"

#include <algorithm>

#include "platform/host/services.h"
#include "platform/motion/clip_playback.h"
#include "platform/reflection/reflect.h"

namespace platform {

REFLECT(ClipPlayer) {
    type.Base<Component>();
    type.Field("clips", &ClipPlayer::clips_);
    type.Field("autoPlay", &ClipPlayer::autoPlay_);
    type.Method("Play", &ClipPlayer::Play);
    type.Method("Stop", &ClipPlayer::Stop);
}

bool ClipPlayer::PlayFrom(std::string_view name, float time, float speed) {
    const auto clip = name.empty() ? clips_.begin() : std::ranges::find(clips_, name, &Clip::Name);
    if (clip == clips_.end()) return false;

    Stop();
    const auto playback = playback_ = std::make_shared<ClipPlayback>(*clip, GetNode());
    PerRun<MotionSystem>().Add(*this);
    speed_ = speed;
    playback->Seek(time);
    return true;
}

void ClipPlayer::Stop() {
    if (const auto playback = std::exchange(playback_, nullptr)) playback->Stop();
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return playback_ && !playback_->IsFinished() && (name.empty() || playback_->GetClip().Name() == name);
}

void ClipPlayer::OnEnable() {
    if (autoPlay_) {
        Play();
    } else if (IsPlaying()) {
        PerRun<MotionSystem>().Add(*this);  // A loop goes on.
    }
}

bool ClipPlayer::AdvanceAnimation(double seconds) {
    // Once it is over, only `PlayFrom` gives it more to do. Nobody sees a hidden loop, and it has no end to reach:
    // it waits to be enabled.
    if (!IsPlaying() || (playback_->GetClip().IsLooping() && !IsActiveAndEnabled())) return false;
    // A copy, because the clip's calls may start another.
    std::shared_ptr(playback_)->Advance(seconds * speed_);
    return IsPlaying();
}

}  // namespace platform
