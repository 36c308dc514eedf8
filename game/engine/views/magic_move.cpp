/*
 * Puts a wand beside a card, shows it and plays its clip in a routine that calls back and hides
 * it. The node is hidden, not destroyed, so the same wand can swing again.
 */
#include "game/engine/views/magic_move.h"

#include "game/services/tools/pn_tools.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"

namespace game {
namespace {

/// Brings the wand's tip to the card's corner.
constexpr Vec2 kTipOffset{13, 37};
constexpr float kLingerSeconds = 0.1F;

}  // namespace

REFLECT(MagicMove) {
    type.Base<Component>();
    type.Field("animator", &MagicMove::animator_);
}

MagicMove& MagicMove::Create(Node& parent) {
    return Instantiate("Prefabs/UIMagicWand", &parent).RequireComponent<MagicMove>();
}

void MagicMove::PlayAnim(Vec2 cardPos, std::function<void()> callback) {
    Node& node = GetNode();
    // For a wand of 100 by 80 the shift from the card is (-100 + 13, 40 + 37), that is (-87, 77).
    node.SetAnchoredPosition(cardPos + Vec2(-node.Size().x, node.Size().y / 2) + kTipOffset);
    // Needed for each swing, since the one before ended by hiding the node.
    node.SetActive(true);

    const auto finish = [&node, callback = std::move(callback)] {
        if (callback) callback();
        node.SetActive(false);
    };
    StartRoutine(PNTools::PlayAndWaitForAnim(animator_, "Open", finish, kLingerSeconds));
}

}  // namespace game
