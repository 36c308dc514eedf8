/*
 * Provides what a card game needs around its own rules: starting a deal, rebuilding a saved one,
 * and finding what a tap or double tap means. Init creates the table before the game's own set-up
 * steps; after that, either NewGame deals an order of cards or Load fills the stacks from a
 * snapshot. The table holds the cards and ShareData gives access to their views, so code that
 * places cards has to change both. Results leave through optional callbacks and messages.
 */
#include "game/engine/game/game.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "game/engine/save/game_save_data.h"
#include "game/engine/views/share_data.h"
#include "game/services/messages/event_manager.h"
#include "game/services/tools/rect_trans_tools.h"
#include "platform/input/event_system.h"
#include "platform/reflection/reflect.h"

namespace game {

REFLECT(Game) {
    type.Name("Pento.Game");
    type.Base<Component>();
}

// The callbacks hold this object's address, so the game must stay where it was built. The score is
// read when asked for, not copied here.
Game::Game()
    : recordList_(std::bind_front(&Game::HandleUndoCardFlip, this), std::bind_front(&Game::HandleUndoCardMove, this),
                  [this] { return gameData_.Score; }) {}

void Game::SetCardFamilies(int p1, int p2, int p3, int p4) {
    const std::array suits{p1, p2, p3, p4};
    // Checks the range only, so a repeated suit as in 1, 1, 2, 2 is accepted, while a 0 throws.
    // The order in use is untouched when it throws.
    if (std::ranges::min(suits) < 1 || std::ranges::max(suits) > kSuitCount) {
        throw std::invalid_argument("Card families can be between 1 and 4");
    }
    // Belongs to the card class and not to this game, so it applies to all cards.
    Card::cardSuitOrder() = suits;
}

void Game::Init() {
    Input().SetMultiTouchEnabled(false);
    table_ = std::make_unique<Table>();
    OnInit();
    InitCards();
    InitStacks();
}

void Game::NewGame(CardList order) {
    // The order is kept, so that StartGame can deal the same cards again.
    randomCards_ = std::move(order);
    StartGame();
}

void Game::StartGame() {
    gameData_.Reset();
    recordList_.Reset();
    DealCards();
}

void Game::ClearTable() {
    onTap_.reset();
    movingCards_.Reset(true);
    table_->Clear();
    for (CardItem* view : ShareData::GetCardItems()) {
        // A card still in flight would otherwise go on moving over the next table.
        view->CancelMoves();
        view->SetFlipDown();
    }
}

void Game::Load(const GameSaveData& data) {
    ClearTable();
    gameData_.Set(data.score, data.TimeIntValue(), data.step, data.isWin);
    randomCards_ = table_->Cards(data.randomCards);

    for (Stack& stack : table_->Stacks()) {
        // The snapshot is indexed by stack id here and by card id below, so it needs an entry for
        // each of them.
        for (Card* card : table_->Cards(data.stacks[stack.Id])) {
            CardItem& view = *card->GetCardItem();
            view.SetIsUp(data.cardState[card->Id] == 1);
            stack.AddCard(*card);
            stack.GetStackItem()->AddCardItem(view);
            view.GetNode().SetActive(true);
        }
    }
    RaiseDiscardStacks();
    EventManager::PostMessage(MsgType::UI_UpdateCardCounts);

    // Loaded on a fresh table, whose undo list is empty already.
    if (!data.records.empty()) recordList_.Reset();
    // Records are rebuilt against the table, so this waits until the stacks are filled.
    for (const RecordSaveData& record : data.records) recordList_.Add(Record(record, *table_));
    TestAfterMove();

    const bool win = WinTest();
    if (!win) OfferAutoComplete();
    // Set before the callback, since the driver's OnVictory reads IsWin from the score when it
    // records the game.
    gameData_.SetWin(win);
    if (loadGameCb) loadGameCb(win);
}

CardItem* Game::GetCardItem(int id) const {
    return ShareData::GetCardItem(id);
}

StackItem* Game::GetStackItem(int id) const {
    return ShareData::GetStackItem(id);
}

std::vector<std::vector<int>> Game::GetAllStackCardIds() const {
    std::vector<std::vector<int>> ids;
    for (const Stack& stack : table_->Stacks()) ids.push_back(stack.GetCardIds());
    return ids;
}

std::vector<int> Game::GetCardsState() const {
    std::vector<int> state;
    // The same code that Load reads: 1 for face up, 0 for face down.
    for (const Card* card : GetCards()) state.push_back(card->IsUp ? 1 : 0);
    return state;
}

bool Game::AreCardsAtRest() const {
    return std::ranges::all_of(ShareData::GetCardItems(), [](const CardItem* view) { return view->IsIdle(); });
}

void Game::RaiseDiscardStacks() const {
    if (!hasDiscardStacks) return;
    // Goes backwards so that the first stack in the list is raised last and ends in front of the
    // others. Cards being moved are then brought in front of them all.
    for (auto id = discardStackIds.rbegin(); id != discardStackIds.rend(); ++id)
        GetStackItem(*id)->SetCardItemsToLast();
    movingCards_.BringToFront();
}

void Game::AnnounceUndoState() const {
    EventManager::PostMessageData(MsgType::UI_UpdateUndoBtnState, CanUndo());
}

void Game::OfferAutoComplete() const {
    if (!isAutoPlay_ && canAutoCompleteCb) canAutoCompleteCb(AutoCompleteStartTest());
}

std::optional<CardAndStack> Game::DoubleTap(const Card& card) const {
    const Stack* const destination = DoubleTapTest(card);
    return destination ? std::optional(CardAndStack(card, *destination)) : std::nullopt;
}

std::optional<CardAndStack> Game::DoubleTap(const Stack& stack) const {
    std::optional<CardAndStack> ontoEmptyStack;
    for (const Card* card : stack.GetCards()) {
        const auto move = card->IsUp && AddCardToMovementTest(*card) ? DoubleTap(*card) : std::nullopt;
        // A move onto a stack with cards wins at once. If the first card can only go to an empty
        // stack and a later one to a filled stack, the later move is returned.
        if (move && !GetStack(move->stackId)->IsEmpty()) return move;
        if (!ontoEmptyStack) ontoEmptyStack = move;
    }
    return ontoEmptyStack;
}

void Game::OnPointerDown(const PointerEvent& event) {
    // Runs first, so that a showing hint is gone before the touch is handled.
    if (beforePointerDownCb) beforePointerDownCb(event);
    DoPointerDown(event);
}

bool Game::TestIfMainStackTouched(Vec2 screenPoint) const {
    return std::ranges::any_of(mainStackIds, [&](int id) {
        const StackItem* const view = GetStackItem(id);
        return view && RectTransTools::RectangleContainsScreenPoint(view->GetNode(), screenPoint);
    });
}

CardItem* Game::OnTapCardItem(const PointerEvent& event) const {
    CardItem* view = event.pressNode ? event.pressNode->GetComponent<CardItem>() : nullptr;
    if (view && !view->IsUp()) {
        // A press on a face-down card counts for the first face-up card of its stack; if there is
        // none, nothing was tapped.
        const Card* const firstUp = view->GetCard().Stack->GetFirstUpCard();
        view = firstUp ? firstUp->GetCardItem() : nullptr;
    }
    // A card that is still moving cannot be picked up.
    return view && view->IsIdle() ? view : nullptr;
}

void Game::OnTouchCardEnd() const {
    if (OnTouchEndCB) OnTouchEndCB();
}

void Game::ReleaseHeldCards() {
    // Dragged cards are sent back before Reset lets go of them. Automatic moves call this first,
    // so that they do not start with cards under the finger.
    if (movingCards_.IsDragged()) movingCards_.ReturnToOriginalPos();
    movingCards_.Reset();
    onTap_.reset();
}

}  // namespace game
