/*
 * Checks what the stage draws and hits: canvas scaling, sorting, masks, image and text geometry,
 * and a captured picture. Most checks read the quads from DrawnQuads, which draws the current
 * stage afresh at each call, so a setter's effect can be seen without running another frame. Hits
 * are asked of the same stage, to show that drawing and input agree on what is visible.
 */
#include <limits>

#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/pointer_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/text.h"
#include "tests/platform/ui/ui_fixture.h"

namespace test {
namespace {

using namespace platform;
using Drawing = UiTest;

constexpr Vec2 kCentre{270, 480};

float Area(const std::vector<Quad>& quads) {
    float area = 0;
    for (const Quad& quad : quads) {
        // Half the cross product of the diagonals is the area of a quad whose corners run round it
        // in order. It also holds when two neighbouring corners coincide and leave a triangle.
        const Vec2 one = quad.corners[2] - quad.corners[0];
        const Vec2 other = quad.corners[3] - quad.corners[1];
        area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    return area;
}

TEST_F(Drawing, CanvasFitsTheScreenAtOnceAndSafeAreaAvoidsTheNotch) {
    Device().screen.SetSafeArea({0, 20, 540, 900});
    Node& root = Show(R"({"name": "Safe", "components": {"SafeArea": {}}})");
    auto& canvas = root.RequireComponent<Canvas>();

    // The width asks for a scale of 540 / 1080 = 0.5 and the height for 960 / 3840 = 0.25. A match
    // of 0 follows the width, giving 1080 x 1920 units, and a match of 1 follows the height. No
    // frame runs in between, so the root must resize within the setter.
    canvas.SetReferenceSize({1080, 3840});
    EXPECT_EQ(root.Size(), Vec2(1080, 1920));
    canvas.SetMatch(1);
    EXPECT_EQ(root.Size(), Vec2(2160, 3840));
    // With the match back at 0, the old rule would give 0.5. A scale of 0.25 shows that Expand
    // takes the smaller of the two.
    canvas.SetMatch(0);
    canvas.SetScreenMatch(ScreenMatch::Expand);
    EXPECT_EQ(canvas.ScaleFactor(), 0.25F);
    EXPECT_EQ(Assets().PixelDensity(), 0.25F);
    EXPECT_THAT(root.WorldBounds(), IsRect(0, 0, 540, 960));
    EXPECT_THAT(BoundsOf("Safe"), IsRect(0, 20, 540, 900));

    // A canvas inside another fills it and must leave the pixel density to the outer one, whatever
    // its own reference size.
    Node& inner = Node::Create("Inner");
    inner.AddComponent<Canvas>().SetReferenceSize({100, 100});
    inner.SetParent(&root);
    Step();
    EXPECT_THAT(inner.WorldBounds(), IsRect(0, 0, 540, 960));
    EXPECT_EQ(Assets().PixelDensity(), 0.25F);
}

TEST_F(Drawing, SortOrderGroupsAndMasksApplyToPicturesAndHitsAlike) {
    Show(R"({"name": "Front", "size": 50, "components": {"Canvas": {"sortOrder": 1}, "PointerRaycaster": {},
                                                         "Image": {"color": "#FF0000"}}},
            {"name": "Mask", "components": {"RectMask": {}, "CanvasGroup": {"alpha": 0.5}}, "children": [
                {"name": "Wide", "size": [400, 60], "components": {"CanvasGroup": {"alpha": 0.5}, "Image": {}}}]},
            {"name": "Ghost", "components": {"CanvasGroup": {"alpha": 0, "blocksRaycasts": false}, "Image": {}}})");

    const std::vector<Quad> quads = DrawnQuads();
    ASSERT_EQ(quads.size(), 2U);
    // The alphas of the nested groups multiply: 0.5 * 0.5 = 0.25. Ghost, at alpha 0, yields no
    // quad, and Front comes last through its sort order although it is listed first.
    EXPECT_EQ(quads[0].color.a, 0.25F);
    EXPECT_THAT(*quads[0].clip, IsRect(220, 430, 100, 100));
    EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 1}));

    EXPECT_EQ(CurrentStage().HitTest(kCentre), &Find("Front"));
    // This point lies within Wide, which spans x from 70 to 470, but outside the mask, which ends
    // at 320.
    EXPECT_EQ(CurrentStage().HitTest(kCentre + Vec2(100, 0)), nullptr);
    Get<PointerRaycaster>("Front").SetEnabled(false);
    // Ghost is listed after Wide and covers the centre, yet the hit passes through it because its
    // group doesn't block raycasts.
    EXPECT_EQ(CurrentStage().HitTest(kCentre), &Find("Wide"));
}

TEST_F(Drawing, DegenerateNodesAreNeitherDrawnNorHit) {
    Show(R"({"name": "Flat", "scale": 0, "components": {"Image": {}, "Text": {"text": "A"}}},
            {"name": "Far", "scale": 4, "components": {"RectMask": {}, "Image": {}, "Text": {"text": "A"}}})");
    // Neighbouring floats of this magnitude lie about 2e31 apart, so the node's size is lost in
    // rounding.
    Find("Far").SetAnchoredPosition(Vec2(std::numeric_limits<float>::max()));

    EXPECT_THAT(DrawnQuads(), testing::IsEmpty());
    EXPECT_EQ(CurrentStage().HitTest(kCentre), nullptr);
}

TEST_F(Drawing, ImagesSliceFitAndFill) {
    Show(R"({"name": "Picture", "size": [200, 100], "components": {"Image": {}}})");
    auto& image = Get<Image>("Picture");
    image.SetSprite(std::make_shared<Sprite>(Sprite{.size = {40, 40}, .border = {10, 10, 10, 10}}));

    // Borders of 10 at a scale of 2 make corners of 20 on screen, while their texture share stays
    // 10 / 40 = 0.25. The first of the nine slices is the lower left.
    image.SetBorderScale(2);
    ASSERT_EQ(DrawnQuads().size(), 9U);
    EXPECT_THAT(platform::BoundsOf(DrawnQuads()[0].corners), IsRect(170, 430, 20, 20));
    EXPECT_THAT(platform::BoundsOf(DrawnQuads()[0].uvs), IsRect(0, 0, 0.25, 0.25));

    // A square sprite in a box of 200 x 100 shrinks to 100 x 100 in the middle. Cover instead
    // spans the box and cuts the texture to its middle half in height.
    image.SetFit(ImageFit::Contain);
    EXPECT_THAT(platform::BoundsOf(DrawnQuads().at(0).corners), IsRect(220, 430, 100, 100));
    image.SetFit(ImageFit::Cover);
    EXPECT_THAT(platform::BoundsOf(DrawnQuads().at(0).uvs), IsRect(0, 0.25, 1, 0.5));

    image.SetFit(ImageFit::Stretch);
    for (const ImageFill fill : {ImageFill::FromLeft, ImageFill::FromTop, ImageFill::Anticlockwise}) {
        for (const float amount : {0.0F, 0.125F, 0.75F, 1.0F}) {
            image.SetFill(fill);
            image.SetFillAmount(amount);
            // The filled area must match the amount: 0.125 of 200 x 100 is 2500, for the turning
            // fill as well, although the picture isn't square.
            EXPECT_NEAR(Area(DrawnQuads()), 20000 * amount, 1);
        }
    }
}

TEST_F(Drawing, TextFollowsItsContentAndItsBoxAndRestsOtherwise) {
    Show(R"({"name": "Label", "size": [400, 100], "components": {"Text": {"text": "one <b>two</b>"}}})");
    auto& text = Get<Text>("Label");
    const std::vector<Quad> before = DrawnQuads();
    Step();
    EXPECT_EQ(DrawnQuads(), before);
    // The tags take up no characters. The space has a box but no quad, hence seven boxes and six
    // quads.
    EXPECT_EQ(before.size(), 6U);
    ASSERT_EQ(text.CharacterBoxes().size(), 7U);
    // Boxes are measured from the middle of the node, so centred text starts half its width to the
    // left.
    EXPECT_NEAR(text.CharacterBoxes().front().x, -text.PreferredWidth() / 2, 2);

    const float oneLine = text.PreferredHeight();
    // The narrower box breaks the line between the words. The height is read without a frame in
    // between, so the layout must be brought up to date on request.
    Find("Label").SetSizeDelta({80, 100});
    EXPECT_EQ(text.PreferredHeight(), 2 * oneLine);
    EXPECT_EQ(text.GetLayout().lineCount, 2);
    text.SetText("a");
    EXPECT_EQ(DrawnQuads().size(), 1U);
}

TEST_F(Drawing, CaptureShowsTheSceneTheRightWayUp) {
    Show(R"({"name": "Top", "anchor": "stretch-top", "components": {"Image": {"color": "#00FF00"}}})");
    const Bitmap picture = Capture();
    // Rows of the bitmap count from the top, where the green strip covers the first 100.
    EXPECT_GT(picture.At(270, 50).g, 200);
    EXPECT_LT(picture.At(270, 900).g, 50);
}

}  // namespace
}  // namespace test
