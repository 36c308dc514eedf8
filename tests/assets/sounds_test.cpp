/*
 * Measures the game's WAV files for length, peak, loudness and quiet edges. ReadSamples turns a
 * file into numbers from -1 to just under 1, the two decibel functions measure a span of them, and
 * ExpectClean holds the results against limits. The two tests differ only in the names, the
 * loudness range and the greatest length that they pass to it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/folders.h"

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Whole-number division makes this 88 and not 88.2, so times counted with it are very slightly
// off.
constexpr std::size_t kSamplesPerMillisecond = 2 * 44100 / 1000;

std::vector<double> ReadSamples(const std::string& name) {
    constexpr int kHeaderBytes = 44;
    std::ifstream in(test::AssetFolder() / "Sound" / (name + ".wav"), std::ios::binary);
    in.seekg(kHeaderBytes);
    std::vector<double> samples;
    // The loop ends at the first incomplete read, so a file that cannot be opened gives an empty
    // list.
    for (std::int16_t sample = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

double PeakDecibels(std::span<const double> samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    // Full scale is 0 dB and half of it about -6; pure silence gives minus infinity, which passes
    // an upper limit.
    return 20 * std::log10(std::max(-low, high));
}

/// The RMS level of the loudest tenth of a second.
double LoudnessDecibels(std::span<const double> samples) {
    constexpr std::size_t kWindow = 100 * kSamplesPerMillisecond;
    double most = 0;
    // Windows of 8800 samples start 880 apart, so that a loud moment is not missed by falling
    // between two of them.
    for (std::size_t start = 0; start < samples.size(); start += kWindow / 10) {
        const auto window = samples.subspan(start, std::min(kWindow, samples.size() - start));
        most = std::max(most, std::inner_product(window.begin(), window.end(), window.begin(), 0.0));
    }
    // A shorter window at the end is divided by the full length too, as if silence followed it.
    return 10 * std::log10(most / kWindow);
}

void ExpectClean(const std::string& name, double quietest, double loudest, std::size_t longestMilliseconds) {
    SCOPED_TRACE(name);
    const std::vector<double> file = ReadSamples(name);
    const std::span samples(file);
    // This has to be an assertion: with no samples there is no lowest or highest one to take
    // below.
    ASSERT_THAT(samples.size() / kSamplesPerMillisecond, AllOf(Ge(50U), Le(longestMilliseconds)));

    EXPECT_LT(PeakDecibels(samples), -1.5);
    EXPECT_THAT(LoudnessDecibels(samples), AllOf(Ge(quietest - 0.5), Le(loudest + 0.5)));
    // -60 dB is a thousandth of full scale, about 33 steps of a 16-bit sample.
    EXPECT_LT(PeakDecibels(samples.first(4)), -60) << "starts with a click";
    EXPECT_GT(PeakDecibels(samples.first(60 * kSamplesPerMillisecond)), -40) << "starts late";
    EXPECT_LT(PeakDecibels(samples.last(2 * kSamplesPerMillisecond)), -70) << "ends with a click";
}

TEST(Sounds, OfTheTableAreShortSoftAndClean) {
    for (const char* name :
         {"btn_clik", "card_error-wav", "cards_flip", "collect_coin", "draw_card1-wav", "draw_card3-wav",
          "main_menu_slide_in-wav", "main_menu_slide_out-wav", "new_deal-wav", "place_card-wav", "undo"}) {
        ExpectClean(name, -26, -22, 500);
    }
}

TEST(Sounds, OfRewardsAreFullerAndClean) {
    for (const char* name : {"achievement", "addScore", "card-fireworks", "cardbacksite-wav", "Coins_Show",
                             "collect_coins", "new_record", "Reward", "star_collect", "star_fly", "victory-wav"}) {
        ExpectClean(name, -21, -16, 3000);
    }
}

}  // namespace
