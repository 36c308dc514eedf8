/*
 * Supplies the rules, views and stock handling of a variant built on Game. Hints, taps and points
 * are delegated to HintSearch and Rules. Talon moves cards without a record, so DrawCards writes
 * the record itself once they have moved, while RecycleWaste lets MoveToStack write it. Both end
 * by announcing the undo state.
 */
#include "game/engine/game/zazevovu.h"

#include "game/engine/rules/hint_search.h"
#include "game/engine/views/share_data.h"
#include "game/services/messages/event_manager.h"
#include "game/services/settings/setting_manager.h"
#include "game/services/themes/theme_manager.h"
#include "platform/reflection/reflect.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr float kQuickMoveSeconds = 0.1F;

std::vector<int> IdsOf(std::span<Stack> stacks) {
    std::vector<int> ids;
    for (const Stack& stack : stacks) ids.push_back(stack.Id);
    return ids;
}

}  // namespace

REFLECT(Zazevovu) {
    type.Name("Pento.Zazevovu");
    type.Base<Game>();
}

void Zazevovu::OnStart() {
    stacksTrans_ = GetNode().Find("stacks");
    cardsTrans_ = GetNode().Find("cards");
    cardCountGo_ = GetNode().Find("CardCounts");
    cardCountText_ = cardCountGo_->GetComponentInChildren<Text>(Search::IncludeInactive);
    EventManager::AddListener(MsgType::UI_ShowCardCounts, *this, &Zazevovu::SetShowCardCountText);
    EventManager::AddListener(MsgType::UI_UpdateCardCounts, *this, &Zazevovu::UpdateCardCountText);
}

void Zazevovu::OnInit() {
    tableauStackIds = IdsOf(GetTable().Columns());
    foundationStackIds = IdsOf(GetTable().Foundations());
    discardStackIds = IdsOf(GetTable().Waste());
    mainStackIds = {kStock};
    hasFoundationStacks = hasDiscardStacks = hasMainStacks = true;
    SetMixingCardsPlayMode(PlayMode::ALTERNATING_COLOR);
}

void Zazevovu::InitCards() {
    ThemeManager& themes = *ThemeManager::Instance();
    const std::optional<std::string> back = themes.GetSettingCardbackImage();

    std::vector<Handle<CardItem>> views;
    for (Card* card : GetCards()) {
        CardItem& view = CardItem::Create(*card, themes.GetSettingCardfrontStyle(), *cardsTrans_);
        view.GetNode().SetActive(false);
        if (back) view.SetCardback(*back);
        views.emplace_back(&view);
    }
    ShareData::SetCardItems(std::move(views));
}

void Zazevovu::InitStacks() {
    std::vector<Handle<StackItem>> views;
    for (Stack& stack : GetTable().Stacks()) {
        StackItem& view = StackItem::Create(stack, *stacksTrans_);
        view.GetNode().SetActive(false);
        if (IsColumn(stack.Id)) view.SetSpacingDirection(StackItem::SpacingDirection::Down);
        views.emplace_back(&view);
    }
    ShareData::SetStackItems(std::move(views));
    InitCardCollects();
    StartRoutine(FitColumnsSoon());
}

/// By then a saved game is on the table, and the columns know their room.
Routine Zazevovu::FitColumnsSoon() {
    co_await WaitFrames(5);
    for (const int id : tableauStackIds) EventManager::PostMessage(StackItem::ResizeMessage(id));
}

std::optional<CardAndStack> Zazevovu::HintTest(const CardList& /*visited*/) const {
    return HintSearch(Rules(GetTable(), isDraw3_)).Find();
}

Stack* Zazevovu::DoubleTapTest(const Card& card) const {
    return HintSearch(GetRules()).TapDestination(card);
}

int Zazevovu::AddPointsToScore(const CardList& /*cards*/, const std::vector<int>& originIds,
                               const std::vector<int>& destinationIds, bool /*isUndoMovement*/) const {
    // The first card speaks for the group: three cards moved together from one column to another
    // score as a single move, not as three.
    return Rules::Points(originIds.front(), destinationIds.front());
}

bool Zazevovu::Undo() {
    // The checks come first, so that an undo refused because cards are moving or the table is
    // playing itself leaves the record list untouched.
    const bool undone = AreCardsAtRest() && !IsAutoPlay() && Game::Undo();
    if (!SettingManager::Instance()->AutoComplete()) {
        // Sent whether or not anything was undone. After an undo the table may no longer pass the
        // test, and listeners learn that here.
        EventManager::PostMessageData(MsgType::Game_CanAutoComplete, AutoCompleteStartTest());
    }
    return undone;
}

void Zazevovu::HandleUndoCardFlip(const CardList& cards) {
    Game::HandleUndoCardFlip(cards);
    for (Card* card : cards) {
        if (card->IsUp) GetGameScore().Undo(*card, *card->Stack);
    }
}

void Zazevovu::AutoMoveCardsForGM(const CardList& cards, const CardAndStack& target, Callback callback) {
    MoveToStack(cards, *GetStack(target.stackId), Option::MOVE, kQuickMoveSeconds, std::move(callback));
}

Talon Zazevovu::GetTalon() {
    // NO_RECORD keeps these card-by-card moves out of the undo list, so that a whole draw can be
    // entered as one action. Without a completion, they do not announce the undo state either.
    return {GetTable(),
            [this](Card& card, Stack& stack) { MoveToStack(card, stack, Option::NO_RECORD, kQuickMoveSeconds); }};
}

int Zazevovu::OnMainStackTouch() {
    // An empty stock is refilled from the waste and nothing is drawn, so the next card takes
    // another touch.
    if (GetTable().Stock().IsEmpty()) return RecycleWaste();
    DrawCards();
    return kDrawn;
}

void Zazevovu::DrawCards() {
    const Talon::Moves draw = GetTalon().Draw(isDraw3_ ? DIFFICULTY_3 : DIFFICULTY_1);
    // The cards have already moved, so their former stacks are passed along. This record must
    // exist before AddFlip, which writes into the newest one.
    GetRecordList().Add(draw.cards, draw.origins);
    for (Card* card : draw.turned) {
        card->GetCardItem()->SetFlipUp();
        GetRecordList().AddFlip(*card);
    }
    CheckEmptyDiscardStack();  // Only now that the draw has a record for the refill to join.
    AnnounceUndoState();
}

Zazevovu::StockTouch Zazevovu::RecycleWaste() {
    const CardList waste = GetTalon().TurnWasteOver();
    if (waste.empty()) return kNothingToDraw;

    for (CardItem* view : ViewsOf(waste)) view->SetFlipDown();
    // Waste returned as A, B, C is recorded as C, B, A, each with a flip. With no completion
    // given, the move does not announce the undo state, hence the call that follows.
    MoveToStack(waste, GetTable().Stock(), Option::REVERSED_RECORD, kQuickMoveSeconds);
    AnnounceUndoState();
    return kRecycled;
}

void Zazevovu::CheckEmptyDiscardStack() {
    const Talon::Moves refill = GetTalon().Refill();
    // The refill joins the newest record, so one undo takes back the draw and the refill together.
    // An empty refill adds nothing, but the waste is still raised.
    if (!refill.cards.empty()) GetRecordList().AddToLastEntry(refill.cards, refill.origins);
    RaiseDiscardStacks();
}

}  // namespace game
