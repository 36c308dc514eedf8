/*
 * Bakes small trees of SVG sources in a temporary folder and checks the result as the game would
 * load it, down to single pixels. Workshop writes the sources, runs the baker on them and decodes
 * the pages it wrote. Further tests feed in faulty sources and expect an error that names file and
 * fault, and the last one calls the packer directly with many random sizes.
 */
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/resources/files.h"
#include "platform/resources/resources.h"
#include "tests/support/folders.h"
#include "tools/baker/bake.h"
#include "tools/baker/error.h"
#include "tools/baker/packer.h"

namespace {

namespace fs = std::filesystem;
using platform::Bitmap;
using platform::Rgba;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The attributes go on the root element, so a test states size, border and pieces there and the
// drawing in the content.
std::string Svg(std::string_view attributes, std::string_view content = "") {
    return fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)svg", attributes, content);
}

/// A tree of sources round the atlas "Kit", which has the one density 1 unless the files say otherwise.
class Workshop {
public:
    using Files = std::map<std::string, std::string>;

    // A test that brings its own atlas.json keeps it, since try_emplace leaves an existing entry
    // alone.
    explicit Workshop(Files files) {
        files.try_emplace("Kit/atlas.json", R"({"densities": [1]})");
        for (const auto& [name, text] : files) EXPECT_TRUE(platform::WriteFileAtomically(Path(name), text));
    }

    fs::path Path(const std::string& name) const { return folder_.Path() / name; }
    // Returns the source files that the bake made use of, in the order of their paths.
    std::set<fs::path> Bake() const { return baker::Bake(baker::AtlasSource::Load(Path("Kit")), Path("out")); }
    Bitmap Page(const std::string& name) const {
        return Bitmap::Decode(platform::ReadFile(Path("out/" + name)).value()).value();
    }

private:
    test::TempFolder folder_;
};

TEST(Baker, WritesAnAtlasThatTheGameLoads) {
    const Workshop shop({
        {"Kit/atlas.json", R"({"densities": [2, 0.5]})"},
        {"Kit/frames/pane.svg", Svg(R"(width="20" height="12" data-border="1 2 3 4")",
                                    R"(<rect width="20" height="12" fill="#f00" opacity=".4"/>)")},
    });
    shop.Bake();

    platform::Resources resources(shop.Path("out"));
    const platform::SpritePtr pane = resources.LoadSprite("Kit/pane");
    ASSERT_TRUE(pane);
    // The size is that of the SVG, not of the pixels on the page, which are twice as many each way
    // at density 2.
    EXPECT_EQ(pane->size, platform::Vec2(20, 12));
    EXPECT_EQ(pane->border, (platform::Border{1, 2, 3, 4}));

    // Straight alpha, and the edge repeated to the rim of the page.
    const Bitmap page = shop.Page("Kit@2.0.png");
    // At density 2 the sprite takes 40 by 24 pixels, and four more on each side make 48 by 32. The
    // opacity .4 of 255 gives the alpha 102, while red stays at 255 because it is not multiplied
    // by alpha.
    EXPECT_EQ(page.Size(), (platform::PixelSize{48, 32}));
    EXPECT_THAT(std::vector(page.Pixels().begin(), page.Pixels().end()), testing::Each(Rgba{255, 0, 0, 102}));
}

TEST(Baker, ComposesSpritesFromRecipesAndPieces) {
    // Two inks times two sides make four sprites from one template. The template asks for both
    // pieces, and the tile itself refers to the square, so a piece can build on another.
    const Workshop shop({
        {"Kit/atlas.json", R"({"densities": [1], "recipes": [
            {"name": "${ink}_${side}", "template": "chip.svg", "each": {"ink": ["blue", "red"], "side": [4, 8]}}]})"},
        {"Kit/chip.svg", Svg(R"(width="${side}" height="${side}" data-pieces="square tile")",
                             R"(<use href="#piece-tile" fill="${ink}"/>)")},
        {"pieces/tile.svg", Svg(R"(data-pieces="square")", R"(<use href="#square"/>)")},
        {"pieces/square.svg", Svg("", R"(<rect id="square" width="8" height="8"/>)")},
        {"pieces/unused.svg", Svg("")},
    });

    // The unused piece is not in the result, though it lies in the same folder as the others.
    EXPECT_THAT(shop.Bake(), ElementsAre(shop.Path("Kit/atlas.json"), shop.Path("Kit/chip.svg"),
                                         shop.Path("pieces/square.svg"), shop.Path("pieces/tile.svg")));

    platform::Resources resources(shop.Path("out"));
    EXPECT_THAT(resources.LoadAtlas("Kit")->SpriteNames(), ElementsAre("blue_4", "blue_8", "red_4", "red_8"));
    // Looks up where the packer put red_4, so the check does not depend on the layout. The first
    // two numbers of the rect are the position of its corner on the page.
    const platform::Json rect = resources.LoadJson("Kit.atlas")->at("variants")[0]["frames"]["red_4"]["rect"];
    EXPECT_EQ(shop.Page("Kit@1.0.png").At(rect[0], rect[1]), (Rgba{255, 0, 0, 255}));
}

TEST(Baker, GivesEachBackdropAPageAndDropsThePagesOfRemovedOnes) {
    const Workshop shop({
        {"Kit/atlas.json", R"({"densities": [1], "backdrops": true})"},
        {"Kit/day.svg", Svg(R"(width="30" height="50")")},
        {"Kit/night.svg", Svg(R"(width="10" height="20")")},
    });
    shop.Bake();
    // The pages are exactly as large as the pictures, without padding, and the last number in the
    // name counts the pages: day is 0 and night is 1.
    EXPECT_EQ(shop.Page("Kit@1.0.jpg").Size(), (platform::PixelSize{30, 50}));
    EXPECT_EQ(shop.Page("Kit@1.1.jpg").Size(), (platform::PixelSize{10, 20}));

    // The second bake goes to the same output folder, where the page of the first one still lies,
    // so it has to be deleted and not just left unwritten.
    fs::remove(shop.Path("Kit/night.svg"));
    shop.Bake();
    EXPECT_FALSE(fs::exists(shop.Path("out/Kit@1.1.jpg")));
}

TEST(Baker, GivesEachSpriteAPageWhenAsked) {
    const Workshop shop({
        {"Kit/atlas.json", R"({"densities": [1], "pagePerSprite": true})"},
        {"Kit/day.svg", Svg(R"(width="30" height="50")")},
        {"Kit/night.svg", Svg(R"(width="10" height="20")")},
    });
    shop.Bake();
    EXPECT_EQ(shop.Page("Kit@1.0.png").Size(), (platform::PixelSize{30, 50}));
    EXPECT_EQ(shop.Page("Kit@1.1.png").Size(), (platform::PixelSize{10, 20}));
    platform::Resources resources(shop.Path("out"));
    // The sprite covers its page from edge to edge, so its texture coordinates are the full unit
    // square.
    EXPECT_EQ(resources.LoadSprite("Kit/night")->uv, (platform::Rect{0, 0, 1, 1}));
}

TEST(Baker, NamesTheFileAndTheFault) {
    const std::string size = R"(width="8" height="8" )";
    // Each case is a file that is added to a sound workshop, the text it holds and a part of the
    // expected message. The second good.svg clashes because a sprite is named after its file
    // without the folder below Kit. The border "5 0 5 0" fails because 5 and 5 make 10, more than
    // the 8 of the sprite.
    const struct {
        std::string file;
        std::string text;
        std::string fault;
    } cases[] = {
        {"Kit/atlas.json", "{", "parse error"},
        {"Kit/atlas.json", R"({"densities": [0]})", "above zero"},
        {"Kit/atlas.json", R"({"densities": [1], "recipe": []})", R"(unknown member "recipe")"},
        {"Kit/atlas.json", R"({"densities": [1], "recipes": [{"name": "${x}", "template": "good.svg", "each": {}}]})",
         R"(no value for "x")"},
        {"Kit/more/good.svg", Svg(size), "also comes from"},
        {"Kit/bad.svg", Svg(size, "\n<g>"), "line 2"},
        {"Kit/bad.svg", Svg(R"(width="50%" height="8")"), R"("width" must be)"},
        {"Kit/bad.svg", Svg(R"(width="5000" height="8")"), "too large"},
        {"Kit/bad.svg", Svg(size + R"(data-border="1 2 3")"), R"("data-border" must be)"},
        {"Kit/bad.svg", Svg(size + R"(data-border="5 0 5 0")"), "larger than the sprite"},
        {"Kit/bad.svg", Svg(size + R"(data-pieces="tin")"), R"(no piece "tin")"},
        {"Kit/bad.svg", Svg(size, R"(<use href="#tin"/>)"), R"(nothing has the id "tin")"},
        {"Kit/bad.svg", Svg(size, R"svg(<rect fill="url(#tin)"/>)svg"), R"(nothing has the id "tin")"},
        {"Kit/bad.svg", Svg(size, R"(<g id="tin"/><g id="tin"/>)"), "used twice"},
    };
    for (const auto& bad : cases) {
        const Workshop shop({{"Kit/good.svg", Svg(size)}, {bad.file, bad.text}});
        EXPECT_THAT([&] { shop.Bake(); },
                    ThrowsMessage<baker::Error>(AllOf(HasSubstr(bad.file), HasSubstr(bad.fault))));
        // The index must not exist after a failed bake, or the game could load a broken atlas.
        EXPECT_FALSE(fs::exists(shop.Path("out/Kit.atlas.json"))) << bad.fault;
    }
}

TEST(Packer, KeepsSpritesApartAndOnTheirPages) {
    // The default seed gives the same sizes on every run, so a failure can be repeated.
    std::minstd_rand random;
    std::vector<baker::Size> sizes(200);
    for (baker::Size& size : sizes) size = {int(random() % 900) + 1, int(random() % 900) + 1};

    const baker::Packing packing = baker::Pack(sizes);

    // Makes sure that the sizes do not fit on one page, as the checks below would otherwise never
    // see a second one.
    EXPECT_GT(packing.pages.size(), 1u);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const baker::Place place = packing.places[i];
        const baker::Size page = packing.pages[place.page];
        EXPECT_LE(std::max(page.width, page.height), baker::kMaxPageSide);
        // A place is the corner of the sprite itself, so the padding to its right and below it has
        // to fit on the page as well.
        EXPECT_LE(place.x + sizes[i].width + baker::kPadding, page.width);
        EXPECT_LE(place.y + sizes[i].height + baker::kPadding, page.height);

        for (size_t j = 0; j < i; ++j) {
            const baker::Place other = packing.places[j];
            // The largest of the four distances, left, right, above and below. A sprite 10 wide at
            // x 0 and another at x 18 are 8 apart, whatever their heights. When two overlap, all
            // four are negative.
            const int gap = std::max({other.x - place.x - sizes[i].width, place.x - other.x - sizes[j].width,
                                      other.y - place.y - sizes[i].height, place.y - other.y - sizes[j].height});
            // Sprites on one page need twice the padding between them, as each brings its own. On
            // different pages the positions do not matter.
            EXPECT_TRUE(other.page != place.page || gap >= 2 * baker::kPadding) << i << " and " << j;
        }
    }
}

}  // namespace
