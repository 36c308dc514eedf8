/*
 * Supplies the screens and languages in which the screenshot tests run, and the helpers those
 * tests share. A test body runs once per variant, and Shoot puts the variant's name into the file
 * name, so that runs don't overwrite each other.
 */
#include "tests/screenshots/every_screen.h"

#include "game/services/player/player_manager.h"

namespace test {
namespace {

const ScreenVariant kVariants[] = {
    {"en_9x16", {540, 960}, "en-US"}, {"en_9x19", {540, 1140}, "en-US"}, {"en_3x4", {720, 960}, "en-US"},
    {"de", {540, 1140}, "de-DE"},     {"ar", {540, 1140}, "ar-EG"},      {"th", {540, 1140}, "th-TH"},
    {"ja", {540, 1140}, "ja-JP"},
};

}  // namespace

std::span<const ScreenVariant> ScreenShapes() {
    // Relies on the three English variants standing first in the array. The span stays valid
    // because the array lives as long as the program.
    return std::span(kVariants).first(3);
}

std::string VariantName(const testing::TestParamInfo<ScreenVariant>& info) {
    return info.param.name;
}

void EveryScreen::Shoot(const std::string& name, double afterSeconds) {
    Wait(afterSeconds);
    Screenshot("windows/" + name + "/" + GetParam().name);
}

void EveryScreen::PlayManyGames() {
    game::StatisticsData& statistics = game::PlayerManager::Instance()->GetStatisticsData();
    // The fourth argument alone adds up to 240 * 6200 - 28680 = 1459320.
    for (int game = 0; game < 240; ++game) statistics.Set(game % 5 ? 1 : 3, game % 3 != 0, 96 + game, 6200 - game, 131);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(kVariants), VariantName);

const ScreenVariant kOtherLanguages[] = {
    {"fr", {540, 1140}, "fr-FR"}, {"tr", {540, 1140}, "tr-TR"}, {"he", {540, 1140}, "he-IL"}};

// A derived fixture is a suite of its own, so its tests run with these three variants and not with
// those above.
INSTANTIATE_TEST_SUITE_P(, OtherLanguages, testing::ValuesIn(kOtherLanguages), VariantName);

}  // namespace test
