/*
 * Works out where the fifteen stacks lie for the current orientation and hand, and keeps the
 * stock's card count and the foundation effects in step with the table. LayoutStacks derives all
 * positions from one card size and one gap, measured from the left edge of the root. The count is
 * shown or hidden by a setting, which is read again at each update. The effects are made once per
 * foundation and afterwards just switched on and off.
 */
#include "game/engine/game/zazevovu.h"
#include "game/engine/views/share_data.h"
#include "game/services/settings/setting_manager.h"

namespace game {
namespace {

constexpr int kLandscapeColumns = 13;
constexpr int kLeastGap = 15;
/// The part of a covered waste card's width that shows.
constexpr float kFanSpread = 0.4F;

}  // namespace

void Zazevovu::LayoutStacks(bool landscape) {
    SetUpCardWidth(landscape, kColumnCount, kLandscapeColumns, kLeastGap);
    const CardMetrics card = Card::Metrics();
    const int root = ShareData::GetGameRootWidth(landscape);
    const auto width = static_cast<int>(card.width);
    const auto height = static_cast<int>(card.height);
    const int gap = SetUpHorizontalSpacing(landscape, kColumnCount, kColumnCount + 1);

    const int pitch = width + gap;
    // Centres the columns. With a width of 100, a gap of 10 and a root of 1000, the pitch is 110,
    // the columns take 760 and left is 120; right is then 780, exactly the place of the seventh
    // column.
    const int left = (root - (pitch * kColumnCount - gap)) / 2;
    const int right = root - width - left;
    const int topRow = -GetBorderOffset().top - height / 10;
    const int rowGap = height / 8;
    const bool leftHand = IsLeftHand();

    const Vec2 stock(leftHand ? left : right, topRow);
    PlaceStack(kStock, stock, StackItem::Style::Main);

    // On either side the fan's top card is its rightmost, so that every index shows.
    const auto fanDistance = static_cast<float>(width + 3 * gap);
    const Vec2 fanStep(card.width * kFanSpread, 0);
    // The left-hand fan starts two steps further out, because its older cards reach back towards
    // the stock. With a width of 100 and a gap of 10, its stacks lie 210, 170 and 130 from the
    // stock; on the other side the top one lies at -130 and the rest beyond it.
    const Vec2 fanTop = leftHand ? stock + Vec2(fanDistance, 0) + 2.0F * fanStep : stock - Vec2(fanDistance, 0);
    for (const int id : discardStackIds) {
        PlaceStack(id, fanTop - static_cast<float>(id - kWasteTop) * fanStep, StackItem::Style::Discard);
    }

    for (int i = 0; i < kFoundationCount; ++i) {
        // The foundations start at the edge opposite the stock and run towards it, so the
        // left-hand table is a mirror image here.
        const int x = leftHand ? right - pitch * i : left + pitch * i;
        PlaceStack(kFirstFoundation + i, Vec2(x, topRow), StackItem::Style::Foudation);
    }
    for (int i = 0; i < kColumnCount; ++i) {
        const Vec2 position = Vec2(left + pitch * i, topRow - rowGap) - Vec2(0, card.height);
        PlaceStack(kFirstColumn + i, position, StackItem::Style::Tableau);
    }

    SetDealPosition(stock);
    // The stock has to be placed first, since the count takes its position from that view.
    cardCountGo_->SetWorldPosition(GetStackItem(kStock)->GetCardCountWorldPos());
    SetShowCardCountText();
}

void Zazevovu::PlaceStack(int stackId, Vec2 position, StackItem::Style style) const {
    StackItem& view = *GetStackItem(stackId);
    view.GetNode().SetAnchoredPosition(position);
    view.SetStyle(style);
    view.GetNode().SetActive(true);
}

void Zazevovu::SetShowCardCountText() {
    if (!GetStackItem(kStock)) return;
    cardCountGo_->SetActive(SettingManager::Instance()->ShowCardCounts());
    UpdateCardCountText();
}

void Zazevovu::UpdateCardCountText() {
    // While counts are hidden the text goes stale; SetShowCardCountText brings it up to date when
    // they are shown again.
    if (!SettingManager::Instance()->ShowCardCounts()) return;

    cardCountText_->SetText(std::to_string(GetTable().Stock().Count()));
}

void Zazevovu::InitCardCollects() {
    for (const int id : foundationStackIds) {
        // A foundation for which no effect could be made gets no entry, and ShowCollectParticle
        // then passes over it.
        if (auto* const effect = CardCollectParticle::Create(GetStackItem(id)->FoundationStyleNode())) {
            collectParticles_[id] = effect;
        }
    }
}

void Zazevovu::ShowCollectParticle(int stackId) const {
    if (!collectParticles_.contains(stackId)) return;
    // The suit is that of the top card, so the collected card must already lie on the foundation.
    const Card* const card = GetStack(stackId)->GetTopCard();
    if (!card) return;

    const CardCollectParticle& effect = *collectParticles_.at(stackId);
    effect.GetNode().SetActive(true);
    effect.Show(card->Suit);
}

void Zazevovu::HideCollectParticles() const {
    for (const auto& [stackId, effect] : collectParticles_) effect->GetNode().SetActive(false);
}

}  // namespace game
