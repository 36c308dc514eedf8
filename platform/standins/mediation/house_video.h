#pragma once

#include <string>

#include "platform/standins/mediation/house_ad.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"

namespace platform::standins {

/// A house ad that earns its reward by staying up to the end of a countdown.
class HouseVideo final : public HouseAd {
public:
    static constexpr int kSeconds = 5;

    static void Describe(TypeBuilder<HouseVideo>& type);

private:
    void OnStart() override { StartRoutine(Play()); }
    Routine Play();

    /// Its text at the start is the pattern, with the seconds left as {0}.
    Handle<Text> countdown_;
    Handle<Image> progress_;
    /// Shown before the reward, and after it.
    Handle<Node> waiting_;
    Handle<Node> earned_;
};

}  // namespace platform::standins
