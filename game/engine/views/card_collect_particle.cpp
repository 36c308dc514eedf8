/*
 * Plays the two particle effects of one suit on a node made from a template. Show finds the suit's
 * node in the list, then the suit effect on that node and the border effect on a child of it.
 */
#include "game/engine/views/card_collect_particle.h"

#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"

namespace game {

REFLECT(CardCollectParticle) {
    type.Base<Component>();
    type.Field("suits", &CardCollectParticle::suits_);
}

CardCollectParticle* CardCollectParticle::Create(Node& parent) {
    const TemplatePtr effect = LoadTemplate("Prefabs/CardCollect");
    return effect ? effect->Instantiate(&parent).GetComponent<CardCollectParticle>() : nullptr;
}

void CardCollectParticle::Show(int suit) const {
    // Either effect may be missing without holding back the other.
    for (ParticleSystem* particles : {GetBorderParticle(suit), GetSuitParticle(suit)}) {
        if (particles) particles->Play();
    }
}

Node* CardCollectParticle::GetSuit(int suit) const {
    // Suits count from 1 and the list from 0: suit 1 is entry 0, and with four entries suits 0 and
    // 5 give null.
    return suit >= 1 && suit <= std::ssize(suits_) ? suits_[suit - 1].Get() : nullptr;
}

ParticleSystem* CardCollectParticle::GetSuitParticle(int suit) const {
    const Node* const node = GetSuit(suit);
    return node ? node->GetComponent<ParticleSystem>() : nullptr;
}

ParticleSystem* CardCollectParticle::GetBorderParticle(int suit) const {
    const Node* const node = GetSuit(suit);
    const Node* const border = node ? node->Find("ParticleBorder") : nullptr;
    return border ? border->GetComponent<ParticleSystem>() : nullptr;
}

}  // namespace game
