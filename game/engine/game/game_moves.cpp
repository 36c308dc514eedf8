/*
 * Carries out moves in a fixed order: record and score, change the model, turn an uncovered card,
 * and only then start the animations. The short MoveToStack overloads end in the one that takes a
 * list of destinations, and HandleUndoCardMove sends undone cards through it too. MoveCardFinished
 * closes a player's move and reports it to the driver.
 */
#include "game/engine/game/game.h"
#include "game/services/messages/event_manager.h"

namespace game {

void Game::MoveToStack(Card& card, Stack& destination, Option option, float duration, Callback completion) {
    MoveToStack(CardList{&card}, destination, option, duration, std::move(completion));
}

void Game::MoveToStack(const CardList& cards, Stack& destination, Option option, float duration, Callback completion) {
    MoveToStack(cards, StackList(cards.size(), &destination), option, duration, std::move(completion));
}

void Game::MoveToStack(const CardList& cards, const StackList& destinations, Option option, float duration,
                       Callback completion) {
    // MoveOnto changes the card's stack, so the origin is taken first. The list must not be empty,
    // and the first card's stack stands for the whole group's.
    Stack& origin = *cards.front()->Stack;
    // Scoring reads each card's current stack id, so it has to run before the loop below moves the
    // cards.
    RecordAndScore(cards, destinations, option);

    CardList moved;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]->Stack == destinations[i]) continue;
        cards[i]->MoveOnto(*destinations[i]);
        moved.push_back(cards[i]);
    }
    // By now the moved cards have left, so the top card is the one they uncovered. TurnTopCard
    // adds its flip to the record that this move has just made.
    Card* const turned = option == Option::MOVE && CheckFilpTopCard(origin) ? &TurnTopCard(origin) : nullptr;
    if (!moved.empty()) Animate(moved, origin, duration, std::move(completion));
    if (turned) ShowTurn(*turned);
}

void Game::Animate(const CardList& moved, const Stack& origin, float duration, Callback completion) {
    Callback landed;
    if (completion) {
        landed = WhileAlive(*this, [this, completion, from = origin.Id, to = moved.back()->StackId] {
            completion();
            EventManager::PostMessage(StackItem::ResizeMessage(from));
            EventManager::PostMessage(StackItem::ResizeMessage(to));
            AnnounceUndoState();
        });
    }
    for (const Card* card : moved) {
        card->GetStackItem()->AddCardItemAnim(*card->GetCardItem(), duration, card == moved.back() ? landed : nullptr);
    }
}

void Game::RecordAndScore(const CardList& cards, const StackList& destinations, Option option) {
    switch (option) {
        case Option::NO_RECORD: return;
        case Option::UNDO: gameData_.Undo(cards, destinations); return;
        case Option::MAGIC: break;
        case Option::MOVE: recordList_.Add(cards); break;
        case Option::REVERSED_RECORD: {
            const CardList reversed(cards.rbegin(), cards.rend());
            recordList_.Add(reversed);
            for (Card* card : reversed) recordList_.AddFlip(*card);
            break;
        }
    }
    gameData_.Move(cards, destinations);
}

Card& Game::TurnTopCard(Stack& stack) {
    Card& card = *stack.GetTopCard();
    card.IsUp = true;
    recordList_.AddFlip(card);
    return card;
}

void Game::ShowTurn(Card& card) {
    card.GetCardItem()->SetFlipUpAnim();
    gameData_.Move(card, *card.Stack);
    if (flipCardCb) flipCardCb(card.Id);
}

void Game::MoveCardFinished() {
    // These follow-up moves may complete the win, so the test comes after them.
    TestAfterMove();
    const bool win = WinTest();
    if (!win) OfferAutoComplete();
    gameData_.SetWin(win);
    if (afterCardMoveCb) afterCardMoveCb(win);
}

int Game::MainStackTouch() {
    const int result = OnMainStackTouch();
    if (result > 0 && afterCardMoveCb) afterCardMoveCb(WinTest());
    return result;
}

bool Game::Undo() {
    // Undo takes the newest action back, so the score before that action must be read beforehand.
    const std::optional<int> before = recordList_.NewestScoreBefore();
    if (!recordList_.Undo()) return false;
    gameData_.LimitUndo(before);
    return true;
}

void Game::HandleUndoCardFlip(const CardList& cards) {
    for (const Card* card : cards) card->GetCardItem()->SetIsUp(!card->IsUp);
}

void Game::HandleUndoCardMove(const CardList& cards, const StackList& origins, const std::vector<int>& /*orders*/) {
    // The empty completion has a purpose: Animate posts the resize messages and announces the undo
    // state only when it is given one.
    MoveToStack(cards, origins, Option::UNDO, CardItem::ANIM_MOVE_TIME, [] {});
}

}  // namespace game
