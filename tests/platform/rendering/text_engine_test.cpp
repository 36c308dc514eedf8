/*
 * Checks the way of a text from markup through measuring and layout to quads in a draw list.
 * Layouts are made by an engine that the fixture creates anew for each test, and are then
 * inspected for lines, character boxes and caret places, or drawn through the same engine. Most
 * expectations compare one measurement with another instead of naming pixel widths, so they depend
 * little on the exact glyph shapes. Characters are counted without their tags, and y points up, so
 * the first line has the highest y.
 */
#include "platform/rendering/text_engine.h"

#include <limits>
#include <set>

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "platform/rendering/text_markup.h"

namespace platform {
namespace {

class TextEngineTest : public testing::Test {
protected:
    TextEngine engine_;
};

TEST(RichText, ReadsKnownTagsAndKeepsTheRest) {
    // The tags overlap instead of nesting: each closing tag ends its own kind and leaves the
    // others open. So b is bold and red, c is red at size 9, and d is plain again.
    const RichText rich = ParseRichText("<b>a<color=#F00>b</b><size=9>c</color></size>d");
    EXPECT_EQ(rich.text, "abcd");
    EXPECT_EQ(rich.LookAt(1), (TextLook{.bold = true, .color = Color{1, 0, 0}}));
    EXPECT_EQ(rich.LookAt(2), (TextLook{.size = 9, .color = Color{1, 0, 0}}));
    EXPECT_EQ(rich.LookAt(3), TextLook{});
    // Unknown tags, closing tags without an opening one and tags with bad values stay in the text
    // as written.
    for (const char* plain : {"1 < 2 & 3 > 2", "<u>x</u>", "</b>", "<color=#12>", "<size=-1>", "<", "<>"}) {
        EXPECT_EQ(ParseRichText(plain).text, plain);
    }
}

TEST_F(TextEngineTest, TheFontsCoverEveryScript) {
    EXPECT_TRUE(
        engine_.Covers("Tiếng Việt čeština Ελληνικός українська العربية עִברִית ภาษาไทย हिन्दी 简体 繁體 日本語 한국어"));
    EXPECT_FALSE(engine_.Covers("\U0010FF00"));
}

TEST_F(TextEngineTest, ATextFitsItsOwnMeasureAndWrapsInLess) {
    const std::string text = "Winning deal of the day";
    const Vec2 size = engine_.Measure(text, {});
    // The box is exactly as wide as the text, so a rounding error in the layout would show up here
    // as a second line.
    const TextLayout exact = engine_.Layout(text, {}, size);
    EXPECT_TRUE(exact.fits);
    EXPECT_EQ(exact.lineCount, 1);
    // One unit less forces two lines. The first counts once and the second twice because of the
    // spacing, which makes three heights.
    EXPECT_FLOAT_EQ(engine_.Measure(text, {.lineSpacing = 2}, size.x - 1).y, 3 * size.y);
    EXPECT_EQ(engine_.Measure(text, {.wrap = false}, 10), size);
    // The script does not change the height of a line.
    EXPECT_EQ(engine_.Measure("العربية", {}).y, size.y);
}

TEST_F(TextEngineTest, CentredLinesAreAboutEquallyLong) {
    const std::string text = "one two one two one two one two";
    const float whole = engine_.Measure(text, {}).x;
    // Filling the first line as far as possible would leave a single word on the second. The lines
    // should be balanced instead, each about half of the whole.
    const TextLayout layout = engine_.Layout(text, {}, {whole - 1, 200});
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.bounds.width, whole / 2, 10);
}

TEST_F(TextEngineTest, ShrinksSoonerThanBreakAWord) {
    const TextLayout shrunk = engine_.Layout("Einstellungen", {.size = 40, .minSize = 10}, {150, 200});
    EXPECT_EQ(shrunk.lineCount, 1);
    // The size is lowered until the word just fits the 150 wide box, so its width ends close below
    // that.
    EXPECT_NEAR(shrunk.bounds.width, 148, 2.1);

    // With 36 as the smallest size the word is still too wide. It is then broken at that size, and
    // the layout says that it does not fit.
    const TextLayout broken = engine_.Layout("Einstellungen", {.size = 40, .minSize = 36}, {150, 200});
    EXPECT_EQ(broken.lineCount, 2);
    EXPECT_EQ(broken.fontSize, 36);
    EXPECT_FALSE(broken.fits);
}

TEST_F(TextEngineTest, JapaneseLinesBeginOnlyWherePhrasesDo) {
    // Each with the characters, by index, that begin its phrases after the first.
    const std::pair<std::string, std::set<int>> texts[] = {
        {"クリアするごとに王冠がもらえます。", {8, 11}},
        {"山札をタップしてカードをめくります。", {3, 8, 12}},
    };
    // Equal size and smallest size rule out shrinking, so a narrower box has to break the line.
    const TextStyle style{.size = 30, .minSize = 30, .horizontal = HorizontalAlignment::Left};
    for (const auto& [text, phrases] : texts) {
        int breaks = 0;
        for (float width = 250; width <= 550; width += 10) {
            const TextLayout layout = engine_.Layout(text, style, {width, 1000});
            for (std::size_t at = 1; at < layout.characters.size(); ++at) {
                // Neighbouring characters at different heights mean that a new line begins at the
                // later one.
                if (layout.characters[at].y != layout.characters[at - 1].y) {
                    EXPECT_TRUE(phrases.contains(static_cast<int>(at))) << text << " at " << at << " in " << width;
                    ++breaks;
                }
            }
        }
        // Keeps the test from passing without having seen any breaks, as it would if each text
        // stayed on one line.
        EXPECT_GT(breaks, 10) << text;
    }
}

TEST_F(TextEngineTest, AnEllipsisKeepsTheTextInItsBox) {
    const std::string text = "one two three four five six seven eight nine ten";
    for (const bool wrap : {false, true}) {
        const TextLayout cut = engine_.Layout(text, {.wrap = wrap, .ellipsis = true}, {150, 90});
        // Lines are 40 high by default, so a box of 90 has room for two.
        EXPECT_EQ(cut.lineCount, wrap ? 2 : 1);
        EXPECT_LE(cut.bounds.width, 150.1F);
    }
}

TEST_F(TextEngineTest, CaretsFollowLinesAndDirection) {
    const TextStyle style{.horizontal = HorizontalAlignment::Start, .vertical = VerticalAlignment::Top};
    const TextLayout layout = engine_.Layout("<b>é</b>b\nאב\n", style, {200, 120});
    // Tags count for nothing, so six characters remain, two of them line breaks. There is a caret
    // before each and one at the end.
    ASSERT_EQ(layout.carets.size(), 7U);
    EXPECT_EQ(layout.carets[0], (Rect{0, 80, 0, 40}));
    EXPECT_FLOAT_EQ(layout.carets[2].x, layout.characters[1].Max().x);
    // Caret 3 starts the Hebrew line. Start alignment follows the direction of the line, so it
    // stands at the right edge and the next letter lies further left.
    EXPECT_FLOAT_EQ(layout.carets[3].x, 200);
    EXPECT_LT(layout.characters[4].x, layout.characters[3].x);
    // The final line break opens an empty third line with a caret of its own.
    EXPECT_EQ(layout.carets[6].y, 0);
    // A point right of the first line gives the caret after b, before the line break. On the
    // Hebrew line the far left is likewise its end, caret 5.
    EXPECT_EQ(layout.NearestCaret({190, 100}), 2U);
    EXPECT_EQ(layout.NearestCaret({0, 60}), 5U);
}

TEST_F(TextEngineTest, DrawsOnThePixelGridWithTagColoursFadedByTheAlpha) {
    const TextLayout layout = engine_.Layout("a <color=red>b</color>", {}, {100, 40});
    const TextPaint paint{.toScreen = glm::translate(Mat4(1), {10.3F, 7.6F, 0}), .color = {0, 0, 1, 0.5F}};
    DrawList list;
    engine_.Draw(list, layout, paint);
    // The space makes no quad.
    ASSERT_EQ(list.Items().size(), 2U);
    const Quad& a = list.Items()[0].quad;
    const Quad& b = list.Items()[1].quad;
    EXPECT_EQ(a.color, paint.color);
    // The tag replaces the paint's colour but not its alpha, so faded text fades as a whole.
    EXPECT_EQ(b.color, (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(a.texture, b.texture);
    // The paint moves the text by fractions, 10.3 and 7.6, yet the glyph's corner lands on whole
    // pixels.
    EXPECT_EQ(b.corners[0], glm::round(b.corners[0]));

    DrawList again;
    engine_.Draw(again, layout, paint);
    EXPECT_EQ(again, list);
}

TEST_F(TextEngineTest, SurvivesDegenerateInput) {
    constexpr float kHuge = std::numeric_limits<float>::max();
    DrawList list;
    for (const float extreme : {0.0F, kHuge}) {
        const TextLayout layout =
            engine_.Layout(std::string("a\xFF\0\r\nb", 6), {.minSize = 0, .ellipsis = true}, Vec2(extreme));
        EXPECT_EQ(layout.characters.size(), 6U);
        engine_.Draw(list, layout, {.toScreen = glm::scale(Mat4(1), Vec3(extreme))});
    }
    EXPECT_TRUE(list.Items().empty());
    // An empty text still has a place for the caret.
    EXPECT_EQ(engine_.Layout("", {}, {10, 10}).carets.size(), 1U);
}

TEST_F(TextEngineTest, GlyphPagesDoNotPileUp) {
    // Ordered by owner, so a page that has been freed keeps its own entry and is not mistaken for
    // a later one.
    std::set<std::weak_ptr<const Texture>, std::owner_less<>> pages;
    for (float size = 300; size < 380; ++size) {
        DrawList list;
        engine_.Draw(list, engine_.Layout("WM", {.size = size, .wrap = false}, {}), {});
        // The list holds the page just until the end of this round. Pages that live on after that
        // are kept by the engine.
        pages.insert(list.Items().back().quad.texture);
    }
    EXPECT_GT(pages.size(), 8U);
    // More than eight pages were made for the 80 sizes, but at most four may still be alive.
    EXPECT_LE(std::ranges::count(pages, false, &std::weak_ptr<const Texture>::expired), 4);
}

}  // namespace
}  // namespace platform
