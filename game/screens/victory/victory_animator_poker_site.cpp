/*
 * Registers the marker view with reflection and adds no fields.
 */
#include "game/screens/victory/victory_animator_poker_site.h"

namespace game {

REFLECT(VictoryAnimatorPokerSite) {
    type.Base<KDX::View<VictoryAnimatorPokerSiteData>>();
}

}  // namespace game
