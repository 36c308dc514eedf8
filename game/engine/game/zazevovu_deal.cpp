/*
 * Deals a new game twice over: the model gets its cards at once, then a routine flies the views to
 * the stacks that the model already names. Autoplay is on from the start of the deal until the
 * last wait ends, and DoPointerDown ignores presses for as long. The sounds run in a routine of
 * their own beside the flight.
 */
#include "game/engine/game/zazevovu.h"
#include "game/engine/views/share_data.h"
#include "game/services/messages/event_manager.h"
#include "game/services/sound/sound_manager.h"
#include "platform/tasks/waits.h"

namespace game {
namespace {

constexpr float kFlightSeconds = 0.25F;
constexpr float kCardInterval = 0.01F;
/// From the last card leaving until the player may touch the table.
constexpr float kSettleSeconds = 1;
// Each delay counts from the sound before it, so the two play 0.1 and 0.4 seconds after the start.
constexpr float kSoundDelays[] = {0.1F, 0.3F};

void FlyToItsPlace(const Card& card, CardItem::Callback landed = {}) {
    card.GetStackItem()->AddCardItemAnim(*card.GetCardItem(), kFlightSeconds, std::move(landed));
}

}  // namespace

void Zazevovu::DealCards() {
    SetAutoPlay(true);
    ClearTable();
    GetTable().Deal(randomCards_);

    // An older deal that is still running would otherwise switch autoplay off in the middle of
    // this one.
    dealing_.Stop();
    dealing_ = StartRoutine(AnimateDeal());
    StartRoutine(PlayDealSounds());
}

Routine Zazevovu::AnimateDeal() {
    for (CardItem* view : ShareData::GetCardItems()) {
        view->GetNode().SetActive(true);
        view->GetNode().SetLocalEulerAngles({});
        view->PlaceAt(GetDealPosition());
    }

    const std::span<Stack> columns = GetTable().Columns();
    // Row 0 visits all seven columns and row 6 just the last, which makes 28 flights.
    for (int row = 0; row < kColumnCount; ++row) {
        for (const Stack& column : columns.subspan(row)) {
            FlyToItsPlace(*column.GetCard(row));
            co_await WaitSeconds(kCardInterval);
        }
    }

    const CardItem::Callback turnColumnTops = WhileAlive(*this, [columns] {
        for (const Stack& column : columns) column.GetTopCard()->GetCardItem()->SetFlipUpAnim();
    });
    // The stock's cards leave together, and its top card alone carries the callback, so the
    // columns turn once.
    for (const Card* card : GetTable().Stock().GetCards()) {
        FlyToItsPlace(*card, card->IsTopCard() ? turnColumnTops : nullptr);
    }
    EventManager::PostMessage(MsgType::Game_DealComplete);

    co_await WaitSeconds(kSettleSeconds);
    SetAutoPlay(false);
}

Routine Zazevovu::PlayDealSounds() {
    for (const float delay : kSoundDelays) {
        co_await WaitSeconds(delay);
        PlaySound(SoundRes::new_deal);
    }
}

}  // namespace game
