/*
 * Places the views of one stack's cards and squeezes a column that grows too tall. A card's place
 * follows from its index in the model and the sides of the cards beneath it, so the model has to
 * change before the views are laid out. SetSpacing supplies the steps; NeedReLayout then picks the
 * current one from the room that LayoutHeight finds, and LayoutCards applies it. The basic height
 * limit is shared by all stacks of a run, while parts that stand above the toolbar can lower it
 * for single columns.
 */
#include "game/engine/views/stack_item.h"

#include <algorithm>
#include <utility>

#include "game/screens/hub/ui_controller.h"
#include "game/screens/hud/ui_bottom.h"
#include "game/services/messages/event_manager.h"
#include "platform/host/services.h"
#include "platform/reflection/reflect.h"
#include "platform/templates/template.h"
#include "platform/text/format.h"

namespace game {
namespace {

// How much of a covered face-up card's height shows.
constexpr float kFullSpacing = 0.46666667F;
// The widest step a column gets once it does not fit at the full one.
constexpr float kTightSpacing = 0.3888889F;
// What a column that is too tall even at the tight spacing may go down to; the rank still shows. The tallest column
// needs it at 3:4, where the cards are largest for the height.
constexpr float kTightestSpacing = 0.2F;
// The felt that is left between a column and what stands up from the toolbar, as a part of a card's height.
constexpr float kClearance = 0.04F;

/// Where the room for the columns ends, in screen pixels.
float FloorOfTable() {
    const UIController* const hub = UIController::Instance();
    return hub ? hub->uiBottom->arrow->WorldPosition().y : 0;
}

/// What the node and whatever shows below it cover, in screen pixels: a badge may stick out of its button.
Rect ShownBounds(const Node& node) {
    Rect bounds = node.WorldBounds();
    for (const Node* child : node.Children()) {
        // A hidden child is left out together with everything below it.
        if (child->IsActive()) bounds = bounds.Union(ShownBounds(*child));
    }
    return bounds;
}

/// Lengths along a column are in the units of its parent, as its cards' places are.
float ParentScale(const Node& node) {
    // Dividing screen pixels by this gives lengths in the parent's units.
    return node.Parent() ? node.Parent()->WorldScale().y : 1;
}

}  // namespace

REFLECT(StackItem) {
    type.Name("Pento.StackItem");
    type.Base<Component>();
    type.Field("faceDwonSpacing", &StackItem::faceDwonSpacing_);
    type.Field("mainStyle", &StackItem::mainStyle_);
    type.Field("foudationStyle", &StackItem::foudationStyle_);
    type.Field("tableau", &StackItem::tableau_);
    type.Field("bg", &StackItem::bg_);
}

StackItem& StackItem::Create(Stack& stack, Node& parent) {
    Node& node = Instantiate("Prefabs/StackItem", &parent);
    node.SetName(Format("[Stack {0}]", stack.Id));
    auto& view = node.RequireComponent<StackItem>();
    view.SetStack(stack);
    return view;
}

int& StackItem::MaxLayoutHeight() {
    // One limit for the whole run; 0 means that it has not been measured yet.
    struct Limit {
        int height = 0;
    };
    return PerRun<Limit>().height;
}

std::string StackItem::ResizeMessage(int stackId) {
    // The id is part of the name, so a message reaches the listeners of one stack only.
    return Format("{0}{1}", MsgType::Game_AutoResizeSpacing, stackId);
}

void StackItem::OnStart() {
    // The first column to start measures for all of them. With its top at 1800, the floor at 300
    // and a parent scale of 0.5, the limit is 3000 units.
    if (MaxLayoutHeight() != 0 || !IsColumn(GetId())) return;
    MaxLayoutHeight() = static_cast<int>((GetNode().WorldPosition().y - FloorOfTable()) / ParentScale(GetNode()));
}

void StackItem::SetCardItemsToLast(const std::vector<CardItem*>& views) {
    // Each view passes the one before it, so the last in the list ends up in front.
    for (const CardItem* view : views) view->GetNode().SetAsLastSibling();
}

void StackItem::SetCardItemsToFirst(const std::vector<CardItem*>& views) {
    for (const CardItem* view : views) view->GetNode().SetAsFirstSibling();
}

std::vector<CardItem*> StackItem::GetCardItems() const {
    return ViewsOf(stack_->GetCards());
}

void StackItem::SetStyle(Style style) {
    bg_->SetActive(style != Style::Discard);
    mainStyle_->SetActive(style == Style::Main);
    foudationStyle_->SetActive(style == Style::Foudation);
    tableau_->SetActive(style == Style::Tableau);
}

Vec3 StackItem::GetCardCountWorldPos() const {
    return Handle(GetNode().Child(0).Find("CardCountPivot"))->WorldPosition();
}

void StackItem::SetSpacingDirection(SpacingDirection direction) {
    spacingDir_ = direction;
    if (direction == SpacingDirection::Down) {
        // The stack must be set by now, as the message name carries its id.
        EventManager::AddListener(ResizeMessage(GetId()), *this, &StackItem::HandleReLayoutCards);
    }
}

void StackItem::SetSpacing() {
    // Has to run before cards are placed, and again when the card metrics change. A height of 289
    // gives a full step of about 134.9 and a tight one of about 112.4. It also drops any squeeze
    // in force.
    spacing_ = kFullSpacing * Card::Metrics().height;
    spacingSmall_ = kTightSpacing * Card::Metrics().height;
    currSpacing_ = spacing_;
}

float StackItem::DepthOf(int index, float faceUpStep) const {
    float depth = 0;
    // Only the cards beneath count, each by its own side. Over two face-down cards at 40 and a
    // face-up one at 130, the card at index 3 lies at 210; index 0 lies at 0.
    for (int below = 0; below < index; ++below) depth += stack_->GetCard(below)->IsUp ? faceUpStep : faceDwonSpacing_;
    return depth;
}

int StackItem::GetStackHeight() const {
    // Measured at the full step even while the column is squeezed. With the current step a
    // squeezed column would seem to fit, spring back to full and be too tall again. The top card
    // adds its whole height.
    return IsEmpty() ? 0 : static_cast<int>(DepthOf(stack_->Count() - 1, spacing_) + Card::Metrics().height);
}

Vec2 StackItem::GetCardPosition(const Card& card, SpacingDirection direction) const {
    // The direction is the caller's, so a card can be sent to the stack's own position whatever
    // the spacing of the stack. Upward is positive, hence the depth is taken off below.
    const float depth = direction == SpacingDirection::Down ? DepthOf(stack_->GetIndexOfCard(card), currSpacing_) : 0;
    return GetNode().AnchoredPosition() - Vec2(0, depth);
}

Vec2 StackItem::GetHintCardPosition() const {
    if (spacingDir_ != SpacingDirection::Down || IsEmpty()) return GetNode().AnchoredPosition();
    // One step beyond the top card, where the next card would go.
    return GetCardPosition(*stack_->GetTopCard(), spacingDir_) - Vec2(0, currSpacing_);
}

void StackItem::AddCardItem(CardItem& view) const {
    view.GetNode().SetAsLastSibling();
    // The card must already be in the model's stack, since a downward place is looked up by its
    // index there.
    view.PlaceAt(GetCardPosition(view.GetCard(), spacingDir_));
}

void StackItem::AddCardItemAnim(CardItem& view, float duration, CardItem::Callback callback) const {
    AddCardItemAnim(view, spacingDir_, duration, std::move(callback));
}

void StackItem::AddCardItemAnim(CardItem& view, SpacingDirection direction, float duration,
                                CardItem::Callback callback) const {
    view.MoveTo(GetCardPosition(view.GetCard(), direction), duration, std::move(callback));
}

void StackItem::LayoutCards() const {
    for (CardItem* view : GetCardItems()) {
        // A dragged card keeps its place, or a layout in the middle of a drag would pull it away.
        if (view->GetState() != CardItem::State::Drag) view->PlaceAt(GetCardPosition(view->GetCard(), spacingDir_));
    }
}

int StackItem::LayoutHeight() const {
    // Starts from the shared limit, and the parts below can only lower it.
    int height = MaxLayoutHeight();
    const UIController* const hub = UIController::Instance();
    if (!hub || !hub->uiBottom) return height;
    const Node& node = GetNode();
    const Vec3 top = node.WorldPosition();  // The column's top-left corner.
    const float right = top.x + Card::Metrics().width * node.WorldScale().x;
    const float scale = ParentScale(node);
    for (const Node* part : hub->uiBottom->PartsAboveTheBar()) {
        // The test of the scale also keeps the division below from meeting zero.
        if (!part || !part->IsActiveInHierarchy() || scale <= 0) continue;
        const Rect covered = ShownBounds(*part);
        // Only a part that overlaps the column sideways takes room from it; touching edges do not
        // count.
        if (covered.Max().x <= top.x || covered.x >= right) continue;
        // With the column's top at 1500, the part's at 400, a scale of 0.5 and cards 289 high, the
        // room is 2200 less 11.56, cut to 2188.
        const float room = (top.y - covered.Max().y) / scale - kClearance * Card::Metrics().height;
        height = std::min(height, static_cast<int>(room));
    }
    return height;
}

float StackItem::FittedSpacing(int height) const {
    int faceUp = 0;
    // The top card is left out, because nothing covers it and it needs its full height.
    for (int below = 0; below < stack_->Count() - 1; ++below) faceUp += stack_->GetCard(below)->IsUp ? 1 : 0;
    // A face-up step of 0 leaves just the share of the face-down cards, which is never squeezed.
    const float faceDown = DepthOf(stack_->Count() - 1, 0);
    // Shares what is left among the covered face-up cards. A height of 1500 with cards of 289,
    // face-down steps of 120 in all and ten face-up cards gives 109.1. Without such cards there is
    // nothing to divide by, and the tight step stands in.
    const float fitted = faceUp == 0 ? spacingSmall_ : (height - Card::Metrics().height - faceDown) / faceUp;
    // In that example 109.1 lies between the limits of 57.8 and 112.4 and is kept. At a height of
    // 900 the result would be 49.1, so 57.8 is used and the column runs past the height.
    return std::min(spacingSmall_, std::max(fitted, kTightestSpacing * Card::Metrics().height));
}

bool StackItem::NeedReLayout() {
    const int height = LayoutHeight();
    // A column that fits again, say after losing cards, goes straight back to the full step.
    const float fitting = GetStackHeight() > height ? FittedSpacing(height) : spacing_;
    // Stores the new step as well as comparing it, so asking twice in a row gives false the second
    // time. Whoever gets true has to lay out the cards.
    return std::exchange(currSpacing_, fitting) != fitting;
}

void StackItem::ReLayoutCards() {
    if (NeedReLayout()) LayoutCards();
}

}  // namespace game
