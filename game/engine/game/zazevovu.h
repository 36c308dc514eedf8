#pragma once

#include <map>

#include "game/engine/game/game.h"
#include "game/engine/rules/rules.h"
#include "game/engine/rules/talon.h"
#include "game/engine/views/card_collect_particle.h"
#include "platform/ui/graphics/text.h"

namespace game {

/// The game of Zazevovu on the screen. What is allowed is decided in the folder "rules".
class Zazevovu : public Game {
public:
    static constexpr int DIFFICULTY_1 = 1;
    static constexpr int DIFFICULTY_3 = 3;

    /// The results of `MainStackTouch`.
    enum StockTouch { kNothingToDraw = 0, kDrawn = 1, kRecycled = 2 };

    static void Describe(TypeBuilder<Zazevovu>& type);

    bool IsDraw3() const { return isDraw3_; }
    void SetDraw3(bool draw3) { isDraw3_ = draw3; }

    /// The rules as they stand with the cards that the player holds.
    Rules GetRules() const { return {GetTable(), isDraw3_, !movingCards_.HasSingleCard()}; }
    bool Test(const Stack& destination, const Card& card) const { return GetRules().Test(destination, card); }
    bool Test(const StackItem& destination, const CardItem& card) const {
        return Test(destination.GetStack(), card.GetCard());
    }

    using Game::HintTest;
    /// Disregards the cards that the player holds.
    std::optional<CardAndStack> HintTest(const CardList& visited) const override;
    Stack* DoubleTapTest(const Card& card) const override;
    bool CardTest(const Stack& stack, const Card& card) const override { return GetRules().CardTest(stack, card); }
    bool AddCardToMovementGameTest(const Card& card) const override { return GetRules().MayPickUp(card); }
    bool CheckFilpTopCard(const Stack& stack) const override { return Rules::MustTurnTopCard(stack); }
    bool WinTest() const override { return GetRules().IsWon(); }
    bool AutoCompleteStartTest() const override { return GetRules().CanAutoComplete(); }
    std::optional<CardAndStack> AutoCompletePhaseTwo() const override { return GetRules().NextAutoCompleteMove(); }
    int AddPointsToScore(const CardList& cards, const std::vector<int>& originIds,
                         const std::vector<int>& destinationIds, bool isUndoMovement) const override;

    /// Refused while a card is in motion or the table plays itself.
    bool Undo() override;
    void TestAfterMove() override { CheckEmptyDiscardStack(); }
    /// Refills the waste fan, as a part of the newest action.
    void CheckEmptyDiscardStack();
    /// A quick move that counts as the player's.
    void AutoMoveCardsForGM(const CardList& cards, const CardAndStack& target, Callback callback);

    void LayoutStacks(bool landscape) override;
    void SetShowCardCountText();
    void UpdateCardCountText();

    void ShowCollectParticle(int stackId) const;
    void HideCollectParticles() const;

protected:
    void OnStart() override;
    void OnInit() override;
    void InitCards() override;
    void InitStacks() override;
    void DealCards() override;
    int OnMainStackTouch() override;
    void HandleUndoCardFlip(const CardList& cards) override;

    void DoPointerDown(const PointerEvent& event) override;
    void DoDrag(const PointerEvent& event) override;
    void DoPointerUp(const PointerEvent& event) override;

private:
    void InitCardCollects();
    Routine FitColumnsSoon();
    void PlaceStack(int stackId, Vec2 position, StackItem::Style style) const;

    Routine AnimateDeal();
    Routine PlayDealSounds();

    Talon GetTalon();
    void DrawCards();
    StockTouch RecycleWaste();

    void PressStock();
    void DropHeldCards();
    /// The first column or foundation that the view overlaps and that takes its card, or null.
    StackItem* GetIntersectingStack(const CardItem& view) const;
    /// Moves the tapped card; false when it has nowhere to go.
    bool OnTapCalculation(const Card& card);
    void MoveHeldCardsTo(Stack& destination);
    static void ShakeCards(const Card& card);
    void ResetOnTap();

    Handle<Node> stacksTrans_;
    Handle<Node> cardsTrans_;
    Handle<Node> cardCountGo_;
    Handle<Text> cardCountText_;
    bool isDraw3_ = false;
    std::map<int, Handle<CardCollectParticle>> collectParticles_;
    RoutineHandle dealing_;
};

}  // namespace game
