/*
 * Draws small lists offscreen and reads the pixels back to check them. Each test fills the
 * fixture's list, calls its render helper and then looks at the picture that the helper stored, so
 * a look before rendering finds nothing. The whole suite runs twice, once for each way the
 * renderer can reach the window, and both must give the same pixels. Tests of partial repaints
 * hand over the previous list as well and depend on the picture that the render before left
 * behind.
 */
#include "platform/rendering/renderer.h"

#include <gmock/gmock.h>

#include "platform/base/console.h"
#include "platform/host/display.h"

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Compares channel by channel with a tolerance of 0.02, about five steps of an 8-bit channel. Half
// intensity needs it, as it can't be stored exactly: 128 of 255 is 0.502.
MATCHER_P(Shows, expected, expected.ToString()) {
    *result_listener << arg.ToString();
    const Color error = arg - expected;
    return std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b), std::abs(error.a)}) < 0.02F;
}

TexturePtr Plain(Color color) {
    return Texture::FromBitmap(Bitmap({2, 2}, Rgba::From(color)));
}

/// Into a picture of its own, and straight into the window, which offscreen keeps its back buffer.
class RendererTest : public testing::TestWithParam<bool> {
protected:
    // Without a last list the whole picture is painted. With one, its differences from the current
    // list decide what is painted, so it should describe what the previous call drew.
    void Render(PixelSize screen = {64, 64}, const DrawList* last = nullptr) {
        renderer_.Render(list_, {screen, display_.GetLetterbox().window}, last);
        picture_ = renderer_.ReadBack();
    }

    /// Y up, like the draw list.
    Color At(int x, int y) const { return picture_.At(x, picture_.Height() - 1 - y).ToColor(); }

    // Declared before the renderer, so it is built first and destroyed last.
    Display display_{{.size = PixelSize{64, 64}, .offscreen = true}};
    Renderer renderer_{GetParam()};
    DrawList list_;
    Bitmap picture_;
};

TEST_P(RendererTest, DrawsTexturesUprightAndBlendsThem) {
    Bitmap flag({8, 8}, Rgba::From(kRed));
    // The first 32 of 64 pixels are the four top rows. The upper half of the flag is therefore
    // half transparent green, and a texture drawn upside down would swap the two halves.
    std::ranges::fill(flag.Pixels().first(32), Rgba::From(kGreen.WithAlpha(0.5F)));
    list_.SetBackground(kBlue);
    list_.Add({.corners = CornersOf({0, 0, 32, 64}), .texture = Texture::FromBitmap(flag)});
    list_.Add({.corners = CornersOf({32, 0, 32, 32}), .color = kRed.WithAlpha(0.5F), .additive = true});
    Render();
    EXPECT_THAT(At(16, 8), Shows(kRed));
    // Half green over the blue background leaves half of each.
    EXPECT_THAT(At(16, 56), Shows(Color{0, 0.5F, 0.5F}));
    // An additive quad leaves what lies beneath at full strength: blue stays 1 and red gains 0.5.
    EXPECT_THAT(At(48, 8), Shows(Color{0.5F, 0, 1}));
    EXPECT_THAT(At(48, 56), Shows(kBlue));
}

TEST_P(RendererTest, BatchesAcrossTexturesWithoutChangingThePicture) {
    const TexturePtr button = Plain(kRed);
    const TexturePtr label = Plain(kGreen);
    for (const float x : {0, 16, 32, 48}) {
        // Each label overlaps its own button and no other, so the four buttons can go in one call
        // and the four labels in a second one, though they were added in turns.
        list_.Add({.corners = CornersOf({x, 0, 16, 16}), .texture = button});
        list_.Add({.corners = CornersOf({x + 4, 4, 8, 8}), .texture = label});
    }
    Render();
    EXPECT_EQ(renderer_.DrawCallCount(), 2);

    // This button covers the first label. Joining it to the earlier buttons would put it below
    // that label and leave (8, 8) green.
    list_.Add({.corners = CornersOf({0, 0, 16, 16}), .texture = button});
    Render();
    EXPECT_THAT(At(8, 8), Shows(kRed));
    EXPECT_THAT(At(56, 8), Shows(kGreen));
}

TEST_P(RendererTest, ClipsInsideALetterbox) {
    list_.SetBackground(kBlue);
    // The clip's huge size stands for no limit to the right and above, and has to survive being
    // scaled to pixels.
    list_.Add({.corners = CornersOf({-50, -50, 100, 100}), .color = kRed, .clip = Rect{8, 16, 1e30F, 1e30F}});
    // A screen of 16 by 32 fits the 64 by 64 display at twice its size, giving a picture of 32 by
    // 64 without the bars. The clip corner (8, 16) therefore lands on pixel (16, 32), and the
    // pixels to its left and below stay blue.
    Render({16, 32});
    ASSERT_EQ(picture_.Size(), (PixelSize{32, 64}));
    EXPECT_THAT(At(16, 32), Shows(kRed));
    EXPECT_THAT(At(15, 32), Shows(kBlue));
    EXPECT_THAT(At(16, 31), Shows(kBlue));
}

TEST_P(RendererTest, PaintsOnlyWhatChangedSinceTheLastList) {
    list_.SetBackground(kBlue);
    list_.Add({.corners = CornersOf({0, 0, 16, 16}), .color = kRed});
    list_.Add({.corners = CornersOf({32, 32, 16, 16}), .color = kGreen});
    Render();

    // A copy, because the list itself is cleared and filled again for the next picture.
    const DrawList last = list_;
    list_.Clear();
    list_.SetBackground(kBlue);
    list_.Add({.corners = CornersOf({0, 0, 16, 16}), .color = kRed});
    list_.Add({.corners = CornersOf({40, 8, 16, 16}), .color = kGreen});
    Render({64, 64}, &last);
    EXPECT_THAT(At(8, 8), Shows(kRed));
    // The green quad's old place has to be painted again too, or it would show twice.
    EXPECT_THAT(At(36, 36), Shows(kBlue));
    EXPECT_THAT(At(44, 12), Shows(kGreen));

    // What the last list says is there is taken on trust: outside the change, the picture is not painted again.
    DrawList claimed = list_;
    // This red quad was never drawn, yet both lists hold it, so it counts as unchanged and (4, 52)
    // stays blue. The lists differ in the corner at (56, 56), and that is painted.
    claimed.Add({.corners = CornersOf({0, 48, 8, 8}), .color = kRed});
    list_.Add({.corners = CornersOf({0, 48, 8, 8}), .color = kRed});
    list_.Add({.corners = CornersOf({56, 56, 8, 8}), .color = kGreen});
    claimed.Add({.corners = CornersOf({56, 56, 8, 8}), .color = kRed});
    Render({64, 64}, &claimed);
    EXPECT_THAT(At(4, 52), Shows(kBlue));
    EXPECT_THAT(At(60, 60), Shows(kGreen));
}

TEST_P(RendererTest, ARepaintTakesOnlyWhatReachesIntoTheChange) {
    const Material tinted(std::make_shared<Shader>("Tinted", "void main() { gl_FragColor = v_color; }"));
    list_.SetBackground(kBlue);
    list_.Add({.corners = CornersOf({-8, 0, 80, 24}), .color = kGreen});
    // The corners span the whole screen, but the clip leaves y 40 to 64. Going by the corners
    // alone would draw this quad in a repaint near the bottom.
    list_.Add({.corners = CornersOf({0, 0, 64, 64}), .color = kRed, .clip = Rect{0, 40, 64, 24}});
    list_.Add({.corners = CornersOf({4, 4, 8, 8}), .color = kRed}, &tinted);
    list_.Add({.corners = CornersOf({40, 40, 8, 8}), .color = kBlue});
    Render();
    EXPECT_EQ(renderer_.WindowPart(), std::nullopt);

    // The small quad moves within the green band, and the quad clipped away from it is not drawn there.
    const DrawList last = list_;
    list_.Clear();
    list_.SetBackground(kBlue);
    list_.Add({.corners = CornersOf({-8, 0, 80, 24}), .color = kGreen});
    list_.Add({.corners = CornersOf({0, 0, 64, 64}), .color = kRed, .clip = Rect{0, 40, 64, 24}});
    // Moving from x 4 to x 8 changes x 4 to 16 and y 4 to 12.
    list_.Add({.corners = CornersOf({8, 4, 8, 8}), .color = kRed}, &tinted);
    list_.Add({.corners = CornersOf({40, 40, 8, 8}), .color = kBlue});
    Render({64, 64}, &last);
    EXPECT_THAT(At(5, 8), Shows(kGreen));
    EXPECT_THAT(At(14, 8), Shows(kRed));
    EXPECT_THAT(At(44, 44), Shows(kBlue));
    EXPECT_THAT(At(20, 44), Shows(kRed));
    // The green band and the tinted quad reach into the change; the other two quads do not and
    // keep their earlier pixels.
    EXPECT_LE(renderer_.DrawCallCount(), 2);
    if (GetParam()) {
        // The changed rectangle {4, 4, 12, 8} with a margin of one pixel on each side.
        EXPECT_THAT(renderer_.WindowPart(), testing::Optional(testing::Eq(Rect{3, 3, 14, 10})));
    } else {
        // Going through a picture, no part is reported, even after a partial repaint.
        EXPECT_EQ(renderer_.WindowPart(), std::nullopt);
    }
}

TEST_P(RendererTest, AMuchReducedTextureIsAveraged) {
    Bitmap stripes({64, 64}, Rgba::From(kBlack));
    // Rows are 64 pixels long, a multiple of 4, so the red pixels line up in columns: one column
    // in four.
    for (std::size_t i = 0; i < stripes.Pixels().size(); i += 4) stripes.Pixels()[i] = Rgba::From(kRed);
    list_.Add({.corners = CornersOf({0, 0, 16, 16}), .texture = Texture::FromBitmap(stripes)});
    // Odd sides round down from level to level; a level of the wrong size would leave the texture black.
    list_.Add(
        {.corners = CornersOf({32, 0, 8, 4}), .texture = Texture::FromBitmap(Bitmap({63, 33}, Rgba::From(kRed)))});
    Render();
    // Each screen pixel covers 4 by 4 texels, a quarter of them red. Reading just the nearest
    // texels would give a stripe or the black between.
    EXPECT_THAT(At(8, 8), Shows(Color{0.25F, 0, 0}));
    // 63 by 33 halves to 31 by 16, then 15 by 8, then 7 by 4, which is about the size drawn here.
    EXPECT_THAT(At(36, 2), Shows(kRed));
}

TEST_P(RendererTest, MaterialsGetTheirParametersAndAPassGetsThePicture) {
    Material material(std::make_shared<Shader>("Mix", R"(
        uniform float red; uniform vec4 slots[2]; uniform sampler2D table;
        void main() { gl_FragColor = vec4(red, slots[1].y, texture2D(table, v_uv).a, 1.0); })"));
    material.SetFloat("red", 1);
    // The two elements differ, so the half in green shows that the second one arrived, not just
    // the first.
    material.SetVectorArray("slots", std::array{Vec4(0), Vec4(0.5F)});
    material.SetTexture("table", Texture::FromChannel({1, 1}, std::array<std::uint8_t, 1>{51}));
    list_.Add({.corners = CornersOf({0, 0, 64, 32})}, &material);
    list_.SetScreenPass(
        Material(std::make_shared<Shader>("Swap", "void main() { gl_FragColor = texture2D(u_texture, v_uv).bgra; }")));
    Render();
    // The material writes red 1, green 0.5 and, from the table's alpha, 51 of 255 or 0.2 as blue.
    // The pass then swaps red and blue.
    EXPECT_THAT(At(8, 8), Shows(Color{0.2F, 0.5F, 1}));
    EXPECT_THAT(At(8, 56), Shows(kBlack));
}

TEST_P(RendererTest, ABrokenShaderIsReportedOnceAndLeftOut) {
    std::vector<std::string> lines;
    const auto former = console::SetSink([&](auto, std::string_view line) { lines.emplace_back(line); });
    const Material broken(std::make_shared<Shader>("Broken", "nonsense"));
    list_.Add({.corners = CornersOf({0, 0, 64, 64}), .color = kRed}, &broken);
    Render();
    // The second picture shows that the failure is remembered: the shader is not reported again.
    Render();
    // The sink refers to the local lines, so it must be gone before the test returns.
    console::SetSink(former);
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("Broken")));
    // What is left out is the material; the quad itself is still drawn in its colour.
    EXPECT_THAT(At(8, 8), Shows(kRed));
}

TEST_P(RendererTest, PatchesArriveLaterAndDeadTexturesAreFreed) {
    std::shared_ptr<Texture> page = Texture::Blank({64, 64});
    list_.Add({.corners = CornersOf({0, 0, 64, 64}), .texture = page});
    Render();
    // The texture has already been drawn once, so the patch must reach the copy that the renderer
    // holds. It is placed from the bottom left, like the draw list.
    page->AddPatch({8, 0, Bitmap({8, 8}, Rgba::From(kRed))});
    Render();
    EXPECT_THAT(At(12, 4), Shows(kRed));
    EXPECT_EQ(renderer_.TextureCount(), 1U);

    // The list shares ownership of the page, so both have to let go before the next render can
    // free it.
    page.reset();
    list_.Clear();
    Render();
    EXPECT_EQ(renderer_.TextureCount(), 0U);
}

// The parameter goes to the renderer's constructor; true means drawing straight into the window.
INSTANTIATE_TEST_SUITE_P(Renderer, RendererTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "IntoTheWindow" : "IntoAPicture"; });

}  // namespace
}  // namespace platform
