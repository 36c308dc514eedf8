/*
 * Turns the width of the table into the size of a card and the gaps around it. SetUpCardWidth
 * writes the shared card metrics, and SetUpHorizontalSpacing reads the width back from them, so
 * the card width must be set first.
 */
#include <algorithm>

#include "game/engine/game/game.h"
#include "game/engine/views/share_data.h"

namespace game {
namespace {

StackItem::SpacingDirection DirectionOfCode(int code) {
    using enum StackItem::SpacingDirection;
    switch (code) {
        case 1: return Down;
        case 2: return Up;
        case 3: return Left;
        case 4: return Right;
        default: return None;
    }
}

}  // namespace

void Game::SetUpCardWidth(bool landscape, int portraitValue, int landscapeValue, int spacing) {
    const int root = ShareData::GetGameRootWidth(landscape);
    const int columns = landscape ? landscapeValue : portraitValue;
    // Whole-number division drops the remainder: a root of 1000 with 7 columns, spacing 10 and no
    // borders leaves 920, so a card is 131 wide.
    const int width = (root - (columns + 1) * spacing - borderOffset_.left - borderOffset_.right) / columns;

    CardMetrics& card = Card::Metrics();
    card.width = static_cast<float>(width);
    card.scale = card.width / ShareData::CARD_WIDTH;
    card.height = card.scale * ShareData::CARD_HEIGHT;
    kLog.Debug("width : {0}", root);
    kLog.Debug("Card.width : {0}", card.width);
    kLog.Debug("scale : {0}", card.scale);
    kLog.Debug("height : {0}", card.height);

    for (const CardItem* view : ShareData::GetCardItems()) view->GetNode().SetLocalScale(Vec3(card.scale));
    for (StackItem* view : ShareData::GetStackItems()) {
        view->GetNode().SetLocalScale(Vec3(card.scale));
        view->SetSpacing();
    }
}

int Game::SetUpHorizontalSpacing(bool landscape, int numberOfCards, int divider) const {
    const auto width = static_cast<int>(Card::Metrics().width);
    const int room = ShareData::GetGameRootWidth(landscape) - borderOffset_.left - borderOffset_.right;
    // With 7 cards of 131 in a room of 1000 and a divider of 8, 83 / 8 gives 10, under the cap of
    // 131 / 5 = 26. Cards too wide for the room make the result negative.
    return std::min((room - width * numberOfCards) / divider, width / 5);
}

void Game::SetDirections(const std::vector<int>& codes) {
    directions_.resize(codes.size());
    std::ranges::transform(codes, directions_.begin(), DirectionOfCode);
}

}  // namespace game
