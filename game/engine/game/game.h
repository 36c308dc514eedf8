#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/engine/game/game_score.h"
#include "game/engine/game/moving_cards.h"
#include "game/engine/model/card_and_stack.h"
#include "game/engine/model/table.h"
#include "game/engine/rules/card_order.h"
#include "game/engine/undo/record_list.h"
#include "game/engine/views/stack_item.h"
#include "platform/input/handlers.h"

namespace game {

struct GameSaveData;

/// The kind of a move.
enum class Option {
    MOVE = 0,             ///< The player's: recorded and scored, and it turns the card that it uncovers.
    UNDO = 1,             ///< Takes the points of the original move off.
    NO_RECORD = 2,        ///< Neither recorded nor scored.
    REVERSED_RECORD = 3,  ///< Scored, and recorded in reverse order with every card as turned.
    MAGIC = 4,            ///< Only scored.
};

/// Margins of the table, in table units.
struct BorderOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

using GameBeforePointerDown = std::function<void(const PointerEvent& event)>;
using GameAfterCardMove = std::function<void(bool win)>;
using GameLoadComplete = std::function<void(bool win)>;
using GameCanAutoComplete = std::function<void(bool can)>;
using GameLeftHandLayout = std::function<bool()>;
using GameFlipCard = std::function<void(int cardId)>;

/// What every game of patience shares: the table with its views, moves, score and undo. A variant supplies the rules
/// through the virtual functions. The model changes at once, and the views follow.
class Game : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    using PlayMode = game::PlayMode;
    using PlayMode2 = game::PlayMode2;
    using PlayMode3 = game::PlayMode3;
    using Callback = std::function<void()>;

    static void Describe(TypeBuilder<Game>& type);
    /// The suits of the four runs of card ids, for tables that are made later. Throws unless each is 1 to 4.
    static void SetCardFamilies(int p1, int p2, int p3, int p4);

    Game();

    /// Makes the cards, the stacks and their views. Call it once, before anything else.
    void Init();

    // Starting a game.

    /// The last card of `order` is dealt first.
    void NewGame(CardList order);
    /// Clears score and history, and deals.
    void StartGame();
    void ReplayGame() { StartGame(); }
    bool HasDeal() const { return !randomCards_.empty(); }
    /// Puts a valid snapshot on the table, in place of whatever is there. The undo list is left alone when the
    /// snapshot has no records, so it must be empty already, as it is on a fresh table.
    void Load(const GameSaveData& data);

    // The table. A lookup gives null for an unknown id.

    Table& GetTable() const { return *table_; }
    CardList GetCards() const { return table_->Cards(); }
    Card* GetCard(int id) const { return table_->GetCard(id); }
    Stack* GetStack(int id) const { return table_->GetStack(id); }
    CardItem* GetCardItem(int id) const;
    StackItem* GetStackItem(int id) const;

    std::vector<int> GetRandomCardIds() const { return IdsOf(randomCards_); }
    std::vector<std::vector<int>> GetAllStackCardIds() const;
    /// By card id: 1 for face up.
    std::vector<int> GetCardsState() const;

    GameScore& GetGameScore() { return gameData_; }
    const GameScore& GetGameScore() const { return gameData_; }
    RecordList& GetRecordList() { return recordList_; }
    const RecordList& GetRecordList() const { return recordList_; }

    /// While the table plays itself it ignores touches and refuses to undo.
    bool IsAutoPlay() const { return isAutoPlay_; }
    void SetAutoPlay(bool autoPlay) { isAutoPlay_ = autoPlay; }
    /// Whether no card is moving, turning or being dragged.
    bool AreCardsAtRest() const;

    // Moves. They test no rule.

    /// Moves each card to the stack of the same index. With a `completion`, that runs when the last view has landed,
    /// and the columns and the undo button are then brought up to date. It never runs if no card changes its stack,
    /// or if the cards are dealt again meanwhile.
    void MoveToStack(const CardList& cards, const StackList& destinations, Option option, float duration,
                     Callback completion = {});
    void MoveToStack(const CardList& cards, Stack& destination, Option option, float duration,
                     Callback completion = {});
    void MoveToStack(Card& card, Stack& destination, Option option, float duration, Callback completion = {});
    /// The end of a player's move: tidies up, tests for the win and calls back.
    void MoveCardFinished();
    /// Touches the stock, and calls back as after a move if that did anything. Returns `OnMainStackTouch()`.
    int MainStackTouch();
    /// Takes whatever the player holds back to its place.
    void ReleaseHeldCards();

    bool CanUndo() const { return recordList_.CanUndo(); }
    void ResetRecord() { recordList_.Reset(); }
    /// Takes the newest action back. The driver then charges the cost, which also holds the score to what it was
    /// before that action.
    virtual bool Undo();

    std::optional<CardAndStack> HintTest() const { return HintTest(CardList()); }
    /// The move that a tap on the card makes.
    std::optional<CardAndStack> DoubleTap(const Card& card) const;
    /// The move of the stack's lowest card that has one, preferring a destination that holds cards.
    std::optional<CardAndStack> DoubleTap(const Stack& stack) const;
    bool AddCardToMovementTest(const Card& card) const { return AddCardToMovementGameTest(card); }

    // Layout.

    bool IsLeftHand() const { return leftHandLayoutCb && leftHandLayoutCb(); }
    const BorderOffset& GetBorderOffset() const { return borderOffset_; }
    void SetBorderOffset(BorderOffset offset) { borderOffset_ = offset; }
    /// Where the cards fly from in a deal.
    Vec2 GetDealPosition() const { return dealPosition_; }
    void SetDealPosition(Vec2 position) { dealPosition_ = position; }
    /// Scales the views so that so many cards, `spacing` apart, fill the table's width.
    virtual void SetUpCardWidth(bool landscape, int portraitValue, int landscapeValue, int spacing);
    /// The gap between columns: a share of the width that the cards leave, and at most a fifth of a card.
    int SetUpHorizontalSpacing(bool landscape, int numberOfCards, int divider) const;
    /// By stack id: 1 down, 2 up, 3 left, 4 right, and anything else none.
    void SetDirections(const std::vector<int>& codes);
    const std::vector<StackItem::SpacingDirection>& GetDirections() const { return directions_; }
    virtual void LayoutStacks(bool /*landscape*/) {}

    // The rules of the variant.

    void SetMixingCardsPlayMode(PlayMode mode) { mixCardsPlayMode = mode; }
    virtual bool WinTest() const { return false; }
    virtual bool CardTest(const Stack& /*stack*/, const Card& /*card*/) const { return false; }
    /// Whether the card may be picked up.
    virtual bool AddCardToMovementGameTest(const Card& /*card*/) const { return false; }
    virtual Stack* DoubleTapTest(const Card& /*card*/) const { return nullptr; }
    virtual std::optional<CardAndStack> HintTest(const CardList& /*visited*/) const { return std::nullopt; }
    virtual bool AutoCompleteStartTest() const { return false; }
    /// The next move of auto-complete.
    virtual std::optional<CardAndStack> AutoCompletePhaseTwo() const { return std::nullopt; }
    virtual int AddPointsToScore(const CardList& /*cards*/, const std::vector<int>& /*originIds*/,
                                 const std::vector<int>& /*destinationIds*/, bool /*isUndoMovement*/) const {
        return 0;
    }
    virtual int UndoCostScore() const { return kUndoCost; }
    /// Whether the card that a move has left on top of the stack is to be turned.
    virtual bool CheckFilpTopCard(const Stack& /*stack*/) const { return false; }
    /// Makes the moves that follow every move by themselves.
    virtual void TestAfterMove() {}

    // For variants with state of their own. Zazevovu has none.
    virtual void Load() {}
    virtual void Save() {}
    virtual void AfterUndo() {}
    virtual void OnGameEnd() {}

    // The pointer.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { DoPointerUp(event); }
    void OnBeginDrag(const PointerEvent& event) override { DoBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { DoDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { DoEndDrag(event); }

    // What the variant is made of; it fills these in `OnInit`.
    bool hasFoundationStacks = false;
    bool hasMainStacks = false;
    bool hasDiscardStacks = false;
    std::vector<int> mainStackIds{-1};
    std::vector<int> discardStackIds{-1};
    std::vector<int> foundationStackIds{-1};
    std::vector<int> tableauStackIds{-1};
    PlayMode mixCardsPlayMode = PlayMode::DOESNT_MATTER;

    // How the driver learns what happens. Any of them may be unset.
    GameBeforePointerDown beforePointerDownCb;
    GameAfterCardMove afterCardMoveCb;
    Callback OnTouchEndCB;
    GameLoadComplete loadGameCb;
    GameCanAutoComplete canAutoCompleteCb;
    GameLeftHandLayout leftHandLayoutCb;
    GameFlipCard flipCardCb;

protected:
    static constexpr int kUndoCost = 5;

    virtual void OnInit() {}
    // These two make the views and register them with `ShareData`.
    virtual void InitCards() {}
    virtual void InitStacks() {}
    virtual void DealCards() {}
    /// Above 0 when the touch did something.
    virtual int OnMainStackTouch() { return -1; }
    virtual void HandleUndoCardFlip(const CardList& cards);
    virtual void HandleUndoCardMove(const CardList& cards, const StackList& origins, const std::vector<int>& orders);

    virtual void DoPointerDown(const PointerEvent& /*event*/) {}
    virtual void DoPointerUp(const PointerEvent& /*event*/) {}
    virtual void DoBeginDrag(const PointerEvent& /*event*/) {}
    virtual void DoDrag(const PointerEvent& /*event*/) {}
    virtual void DoEndDrag(const PointerEvent& /*event*/) {}

    bool TestIfMainStackTouched(Vec2 screenPoint) const;
    /// The view that a press picks, if it is at rest. A face-down card stands for its stack's lowest face-up one.
    CardItem* OnTapCardItem(const PointerEvent& event) const;
    void OnTouchCardEnd() const;

    /// Empties the stacks and the player's hand, and stops every card, face down, where it is.
    void ClearTable();
    /// Draws the waste's cards in their order, and what the player holds above them.
    void RaiseDiscardStacks() const;
    void AnnounceUndoState() const;

    CardList randomCards_;
    MovingCards movingCards_{*this};
    /// The card that is pressed, from the press to the release.
    std::optional<CardAndStack> onTap_;

private:
    void RecordAndScore(const CardList& cards, const StackList& destinations, Option option);
    /// Tweens the moved cards into place; the last one to land runs the completion and its messages.
    void Animate(const CardList& moved, const Stack& origin, float duration, Callback completion);
    /// Turns the stack's top card face up in the model and in the newest record; `ShowTurn` does the rest.
    Card& TurnTopCard(Stack& stack);
    void ShowTurn(Card& card);
    void OfferAutoComplete() const;

    std::unique_ptr<Table> table_;
    GameScore gameData_{*this};
    RecordList recordList_;
    bool isAutoPlay_ = false;
    BorderOffset borderOffset_;
    Vec2 dealPosition_{};
    std::vector<StackItem::SpacingDirection> directions_;
};

}  // namespace game
