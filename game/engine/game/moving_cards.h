#pragma once

#include <vector>

#include "game/engine/model/stack.h"
#include "game/engine/views/card_item.h"

namespace game {

class Game;

/// The cards that the player holds. It moves only their views, until they are dropped.
class MovingCards {
public:
    explicit MovingCards(Game& game) : currentGame_(game) {}

    /// Picks up the view's card and all that lie on it.
    void Add(const CardItem& cardItem);
    /// Drags the cards by so many screen pixels.
    void Move(Vec2 offset);

    // Neither of these two empties the group.
    void ReturnToOriginalPos();
    /// Makes the player's move.
    void MoveToDestination(Stack& destination);

    /// Empties the group. Cards that are flying back still count as moving unless `resetReturnState`.
    void Reset(bool resetReturnState = false);
    /// Draws the cards above all others.
    void BringToFront() const;

    /// The card that was picked, or null.
    CardItem* First() const { return items_.empty() ? nullptr : items_.front().Get(); }
    int GetSize() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    /// Also true for no card.
    bool HasSingleCard() const { return items_.size() < 2; }
    bool IsDragged() const { return moving_; }
    /// Dragged, or flying back.
    bool IsMoving() const;

private:
    Game& currentGame_;
    std::vector<Handle<CardItem>> items_;
    bool moving_ = false;
    bool isReturn_ = false;
};

}  // namespace game
