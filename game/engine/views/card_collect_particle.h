#pragma once

#include <vector>

#include "game/prelude.h"
#include "platform/scene/node.h"
#include "platform/ui/effects/particle_system.h"

namespace game {

/// The burst on a foundation when a card comes home, in the card's suit.
class CardCollectParticle : public Component {
public:
    static void Describe(TypeBuilder<CardCollectParticle>& type);
    /// Null when the template is missing.
    static CardCollectParticle* Create(Node& parent);

    void Show(int suit) const;

    // Null for an unknown suit.
    Node* GetSuit(int suit) const;
    ParticleSystem* GetSuitParticle(int suit) const;
    ParticleSystem* GetBorderParticle(int suit) const;

private:
    std::vector<Handle<Node>> suits_;
};

}  // namespace game
