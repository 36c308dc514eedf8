#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/motion/clip.h"
#include "platform/motion/motion_system.h"
#include "platform/scene/component.h"

namespace platform {

class ClipPlayback;

/// Plays one of its clips at a time, by name. A clip runs to its end, calls included, even on a hidden node.
class ClipPlayer : public Component, public IAnimated {
public:
    static void Describe(TypeBuilder<ClipPlayer>& type);

    /// From the start, whose pose shows at once. An empty name is the first clip. False for an unknown name.
    bool Play(std::string_view name = {}) { return PlayFrom(name, 0, 1); }
    /// At a negative speed it runs back to the start.
    bool PlayFrom(std::string_view name, float time, float speed);
    /// Leaves the tree as it is.
    void Stop();
    /// An empty name is any clip.
    bool IsPlaying(std::string_view name = {}) const;

    const std::vector<ClipPtr>& Clips() const { return clips_; }
    void SetClips(std::vector<ClipPtr> clips) { clips_ = std::move(clips); }

protected:
    void OnEnable() override;

private:
    bool AdvanceAnimation(double seconds) override;

    std::vector<ClipPtr> clips_;
    /// Plays the first clip whenever the component is enabled.
    bool autoPlay_ = false;
    std::shared_ptr<ClipPlayback> playback_;
    float speed_ = 1;
};

}  // namespace platform
