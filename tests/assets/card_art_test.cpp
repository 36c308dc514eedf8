/*
 * Checks the card art against the shop's catalogues. The tests read a catalogue from CSV through
 * the fixture, and two of them then look up the pictures its rows name and compare their sizes. As
 * a missing sprite has size zero, each size check also proves that the picture is there.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/resources/resources.h"
#include "platform/text/csv.h"
#include "tests/support/folders.h"

namespace {

using platform::Vec2;

const Vec2 kCardSize(197, 289);

// One row of a catalogue, without the column at index 1, which these tests do not use.
struct Item {
    std::string id;
    std::string res;
    int kind = 0;
    int price = 0;
};

class CardArt : public testing::Test {
protected:
    std::vector<Item> Catalogue(const std::string& name) const {
        const std::vector<platform::CsvRow> rows = platform::ParseCsv(resources_.LoadText("Text/" + name).value());
        std::vector<Item> items;
        // Passes over the heading, so the text must have at least that one row. Further on, a
        // short row or a kind or price that is not a number throws, which fails the test.
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            items.push_back({row->at(0), row->at(2), std::stoi(row->at(3)), std::stoi(row->at(4))});
        }
        return items;
    }

    /// Zero for a missing sprite.
    Vec2 SizeOf(const std::string& path) {
        const platform::SpritePtr sprite = resources_.LoadSprite("Textures/" + path);
        return sprite ? sprite->size : Vec2();
    }

    platform::Resources resources_{test::AssetFolder()};
};

TEST_F(CardArt, CataloguesStartWithAFreeDefaultAndSellAsTheShopExpects) {
    constexpr int kFree = 0, kStar = 1, kCoin = 3;
    const struct {
        std::string name;
        size_t count;
        std::string default_id;
        int sold_as;
    } catalogues[] = {
        {"theme", 18, "Theme01", kStar}, {"cardback", 12, "Cardback01", kCoin}, {"cardfront", 3, "1", kFree}};

    for (const auto& catalogue : catalogues) {
        const std::vector<Item> items = Catalogue(catalogue.name);
        // Asserts, because `items[0]` is read next and an empty list has none.
        ASSERT_EQ(items.size(), catalogue.count) << catalogue.name;
        EXPECT_EQ(items[0].id, catalogue.default_id);
        EXPECT_EQ(items[0].kind, kFree) << catalogue.name;
        for (const Item& item : items) {
            // A price decides the kind: a card back that costs something must be sold for coins
            // (3), and one at price 0 must be free (0).
            EXPECT_EQ(item.kind, item.price > 0 ? catalogue.sold_as : kFree) << item.id;
            const auto contains_id = [&](const Item& other) { return other.id.find(item.id) != std::string::npos; };
            // Each id finds itself, so 1 means that no other contains it. "Theme1" beside
            // "Theme10" would count 2, as would a duplicate; "Theme01" avoids that.
            EXPECT_EQ(std::ranges::count_if(items, contains_id), 1) << item.id << " is part of another id";
        }
    }
}

TEST_F(CardArt, EveryBackgroundAndBackHasItsPictures) {
    for (const Item& theme : Catalogue("theme")) {
        EXPECT_EQ(SizeOf("Background/" + theme.res), Vec2(1710, 3040)) << theme.id;
        EXPECT_EQ(SizeOf("Thumbnail/" + theme.res + "_t"), Vec2(360, 360)) << theme.id;
    }
    for (const Item& back : Catalogue("cardback")) EXPECT_EQ(SizeOf("CardBack/" + back.res), kCardSize) << back.id;
}

TEST_F(CardArt, EveryStyleHasEveryFace) {
    for (const Item& front : Catalogue("cardfront")) {
        const int style = std::stoi(front.res);
        for (const char* suit : {"club", "heart", "spade", "diamond"}) {
            // Pads the style to two digits: style 2 with clubs gives "Card_s02/poker_s02_club",
            // and the ace is then "Card_s02/poker_s02_club_1".
            const std::string stem = fmt::format("Card_s{0:02}/poker_s{0:02}_{1}", style, suit);
            // Style 2 has plain pictures for 11 to 13 besides the portraits, which makes 13 + 3 =
            // 16 a suit; the other styles have 10 + 3 = 13.
            const int last_plain = style == 2 ? 13 : 10;
            for (int value = 1; value <= last_plain; ++value) {
                EXPECT_EQ(SizeOf(fmt::format("{}_{}", stem, value)), kCardSize) << stem << value;
            }
            for (int value = 11; value <= 13; ++value) {
                EXPECT_EQ(SizeOf(fmt::format("{}_portrait_{}", stem, value)), kCardSize) << stem << value;
            }
        }
    }
}

}  // namespace
