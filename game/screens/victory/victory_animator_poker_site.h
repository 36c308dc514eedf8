#pragma once

#include "framework/views/view.h"

namespace game {

class VictoryAnimatorPokerSiteData : public KDX::ViewDataBase {};

/// Marks a card's place in a win animation's template. It shows nothing of its own.
class VictoryAnimatorPokerSite : public KDX::View<VictoryAnimatorPokerSiteData> {
public:
    static void Describe(platform::TypeBuilder<VictoryAnimatorPokerSite>& type);
};

}  // namespace game
