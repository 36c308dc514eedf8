#include "game/services/localization/right_to_left_mirror.h"

#include <algorithm>
#include <utility>

#include "game/services/localization/i18n_manager.h"
#include "platform/motion/animator.h"
#include "platform/reflection/reflect.h"
#include "platform/scene/node.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/grid_layout.h"
#include "platform/ui/layout/linear_layout.h"
#include "platform/ui/scrolling/recycling_list.h"

namespace game {
namespace {

/// Its own inverse, so that mirroring twice gives the layout of the template back.
void MirrorPlace(Node& node) {
    const Vec2 min = node.AnchorMin();
    const Vec2 max = node.AnchorMax();
    node.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    node.SetPivot({1 - node.Pivot().x, node.Pivot().y});
    node.SetAnchoredPosition({-node.AnchoredPosition().x, node.AnchoredPosition().y});
}

/// A child that a row or a grid leaves where it is, such as a badge on a corner.
bool StaysOutOfLayout(const Node& node) {
    bool ignored = false;
    ForEachUiComponent(node, [&](const UiComponent& component) { ignored |= component.IgnoresLayout(); });
    return ignored;
}

bool IsItemTemplate(const RecyclingList& list, const Node& node) {
    return std::ranges::any_of(list.ItemTemplates(), [&](const Handle<Node>& item) { return item.Get() == &node; });
}

void MirrorAlignment(Node& node) {
    Text* const text = node.GetComponent<Text>();
    if (!text) return;
    TextStyle style = text->Style();
    using enum HorizontalAlignment;
    if (style.horizontal == Left || style.horizontal == Right) {
        style.horizontal = style.horizontal == Left ? Right : Left;
        text->SetStyle(style);
    }
}

}  // namespace

REFLECT(RightToLeftMirror) {
    type.Base<Component>();
    type.Field("flip", &RightToLeftMirror::flip_);
    type.Field("sprite", &RightToLeftMirror::sprite_);
    // Goes along when a mirrored node is cloned, which takes the mirrored layout with it.
    type.Field("mirrored", &RightToLeftMirror::mirrored_);
}

void RightToLeftMirror::OnEnable() {
    subscription_ = I18NManager::Instance()->HandleLocalizationChanged([this] { Refresh(); });
    Refresh();
}

void RightToLeftMirror::Refresh() {
    if (I18NManager::Instance()->IsRightToLeft() == mirrored_) return;
    mirrored_ = !mirrored_;
    Mirror();
}

void RightToLeftMirror::Mirror() {
    Node& node = GetNode();
    Image* const image = sprite_ ? node.GetComponent<Image>() : nullptr;
    if (image) {
        // A swap, so that turning back shows the template's sprite again, and a clone of a mirrored node has both.
        SpritePtr shown = image->GetSprite();
        image->SetSprite(std::exchange(sprite_, std::move(shown)));
    }
    if (flip_) {
        // About the middle of its rectangle, wherever its pivot lies, so that it stays where it was.
        const Vec3 scale = node.LocalScale();
        const float shift = (1 - 2 * node.Pivot().x) * node.LocalRect().width * scale.x;
        node.SetAnchoredPosition(node.AnchoredPosition() + Vec2(shift, 0));
        node.SetLocalScale({-scale.x, scale.y, scale.z});
        return;
    }
    // A row that lays itself out needs only to take its children in the other order, and a grid to fill its rows
    // from the other end; either places its children anew in every frame. A list of several lanes places the items
    // in view again at once, while its viewport and scroll bar take their mirrored places like any other child.
    HorizontalLayout* const row = node.GetComponent<HorizontalLayout>();
    if (row) row->SetReversed(!row->IsReversed());
    GridLayout* const grid = node.GetComponent<GridLayout>();
    if (grid) grid->SetRightToLeft(!grid->IsRightToLeft());
    RecyclingList* const list = node.GetComponent<RecyclingList>();
    if (list) {
        list->SetRightToLeft(!list->IsRightToLeft());
        list->RefreshItems();
    }
    for (Node* child : node.Children()) {
        if (list && IsItemTemplate(*list, *child)) continue;  // The list places each copy itself.
        if ((!row && !grid) || StaysOutOfLayout(*child)) MirrorPlace(*child);
        MirrorAlignment(*child);
    }
    // What its clips move goes the other way too, so that it ends in the mirrored places. Only after the children
    // have moved: the animator shows its pose at once, and what a clip holds must win over the mirrored place.
    Animator* const animator = node.GetComponent<Animator>();
    if (animator) animator->SetMirrored(!animator->IsMirrored());
}

}  // namespace game
