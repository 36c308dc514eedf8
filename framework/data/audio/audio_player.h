#pragma once

#include <string>

#include "framework/prelude.h"
#include "platform/scene/component.h"

namespace KDX {

/// Plays a sound, or music, when its node starts.
class AudioPlayer : public Component {
public:
    static void Describe(TypeBuilder<AudioPlayer>& type);

    std::string AudioName;
    float DelayPlayTime = 0;
    /// Music, which stops whatever else is playing.
    bool IsBackground = false;
    float volume = 1;

protected:
    void OnStart() override { StartRoutine(PlayAfterDelay()); }

private:
    Routine PlayAfterDelay();
};

}  // namespace KDX
