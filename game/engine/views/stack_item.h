#pragma once

#include <string>
#include <vector>

#include "game/engine/model/stack.h"
#include "game/engine/views/card_item.h"

namespace game {

/// The view of one stack: its place on the table, and where each of its cards belongs.
class StackItem : public Component {
public:
    enum class Style { None = 0, Main = 1, Foudation = 2, Tableau = 3, Discard = 4 };
    /// Only `Down` spreads the cards.
    enum class SpacingDirection { None = 0, Up = 1, Left = 2, Right = 3, Down = 4 };

    static void Describe(TypeBuilder<StackItem>& type);
    /// The stack must outlive the view.
    static StackItem& Create(Stack& stack, Node& parent);

    /// The height beyond which a column is tightened. The first column to start measures it for the run.
    static int& MaxLayoutHeight();
    /// The message that makes that column check its spacing.
    static std::string ResizeMessage(int stackId);

    static void SetCardItemsToLast(const std::vector<CardItem*>& views);
    static void SetCardItemsToFirst(const std::vector<CardItem*>& views);

    void SetStack(Stack& stack) { stack_ = &stack; }
    Stack& GetStack() const { return *stack_; }
    int GetId() const { return stack_->Id; }
    bool IsEmpty() const { return stack_->IsEmpty(); }
    /// Bottom first.
    std::vector<CardItem*> GetCardItems() const;

    void SetStyle(Style style);
    Node& FoundationStyleNode() const { return *foudationStyle_; }
    Vec3 GetCardCountWorldPos() const;

    void SetSpacingDirection(SpacingDirection direction);
    /// Fits the steps to the cards' size, and goes back to the full one.
    void SetSpacing();
    /// The step below a face-up card.
    float GetSpacing() const { return currSpacing_; }
    /// At full spacing.
    int GetStackHeight() const;

    Vec2 GetCardPosition(const Card& card, SpacingDirection direction) const;
    /// Where one more card would land.
    Vec2 GetHintCardPosition() const;

    // Each takes the view of a card that the stack already holds to its place, in front of all others.
    void AddCardItem(CardItem& view) const;
    void AddCardItemAnim(CardItem& view, float duration, CardItem::Callback callback = {}) const;
    void AddCardItemAnim(CardItem& view, SpacingDirection direction, float duration,
                         CardItem::Callback callback = {}) const;

    /// Puts every card that the player is not dragging in its place at once.
    void LayoutCards() const;
    /// Switches between the full and the tight spacing when that is due, and says whether it did.
    bool NeedReLayout();
    void ReLayoutCards();

    void SetCardItemsToLast() const { SetCardItemsToLast(GetCardItems()); }
    void SetCardItemsToFirst() const { SetCardItemsToFirst(GetCardItems()); }

protected:
    void OnStart() override;

private:
    void HandleReLayoutCards() { ReLayoutCards(); }
    /// `MaxLayoutHeight`, or less for a column that runs down to the star count or the wand's button.
    int LayoutHeight() const;
    /// The tight spacing, or less for a column that does not fit even so.
    float FittedSpacing(int height) const;
    /// How far the card at `index` lies below the bottom one.
    float DepthOf(int index, float faceUpStep) const;

    Stack* stack_ = nullptr;
    SpacingDirection spacingDir_ = SpacingDirection::None;
    float faceDwonSpacing_ = 40;
    float spacing_ = 140;
    float spacingSmall_ = 0;
    float currSpacing_ = 0;
    Handle<Node> mainStyle_;
    Handle<Node> foudationStyle_;
    Handle<Node> tableau_;
    Handle<Node> bg_;
};

}  // namespace game
