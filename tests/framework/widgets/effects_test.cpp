/*
 * Tests three drawing widgets through the data they hand to the renderer: quads for emoji text,
 * and ring or drop parameters for the two ripple effects. Build writes a prefab with the wanted
 * components, instantiates it and steps one frame. The effects are then driven by elapsed time,
 * touches or direct calls, and their slots are read back.
 */
#include <gmock/gmock.h>

#include "framework/widgets/effects/ripple_effect.h"
#include "framework/widgets/effects/ripple_post_effect.h"
#include "framework/widgets/text/emoji_text.h"
#include "platform/rendering/draw_list.h"
#include "platform/templates/template.h"
#include "platform/ui/stage.h"
#include "tests/support/harness.h"

namespace KDX {
namespace {

// The components are pasted in as JSON members. The asset is rewritten on each call, so a test
// sees the node of its own call.
Node& Build(test::Harness& app, const std::string& components) {
    app.WriteAsset("Built.json", R"({"position": [270, 480], "size": 400, "components": {)" + components + "}}");
    Node& node = Instantiate("Built");
    app.Step();
    return node;
}

struct OpenEmojiText : EmojiText {
    static void Describe(TypeBuilder<OpenEmojiText>& type);
    std::vector<Quad> Pictures() {
        std::vector<Quad> quads;
        // Called so that the layout is up to date before the quads are built; its result is not
        // needed here.
        GetLayout();
        BuildQuads(quads, GetNode().LocalRect());
        return quads;
    }
};

REFLECT(OpenEmojiText) {
    type.Base<EmojiText>();
}

TEST(EmojiText, PutsAPictureInPlaceOfEachKnownToken) {
    test::Harness app;
    auto& text = Build(app, R"("OpenEmojiText": {"size": 20, "material": "KDXUI/EmojiText", "mEmojiCollection": {
        "Sheet": "Textures/UI/star", "Data": [{"Name": "smile", "x": 0.25, "y": 0.5, "size": 0.125}]}})")
                     .RequireComponent<OpenEmojiText>();
    // Percent signs measure the room of a token: two per token, plain for the unknown one and bold
    // for the two smiles.
    text.SetUIWithValue("é%%<b>%%%%</b>b");
    const float width = text.PreferredWidth();
    const std::vector<Rect> boxes = text.CharacterBoxes();

    text.SetUIWithValue("é$unknown$<b>$smile$$smile$</b>b");
    const std::vector<Quad> pictures = text.Pictures();
    EXPECT_EQ(text.PreferredWidth(), width);
    EXPECT_EQ(text.GetLayout().glyphs.size(), 4);
    ASSERT_EQ(pictures.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const Rect picture = BoundsOf(pictures[i].corners);
        // Boxes count characters, not bytes: "é" is 0, the plain signs are 1 and 2, and the bold
        // ones start at 3. The smiles therefore begin at boxes 3 and 5. The unknown token keeps
        // its room but gets no picture.
        const Rect box = boxes[3 + 2 * i];
        EXPECT_NEAR(picture.height, 1.4F * box.width, 0.01F);
        EXPECT_NEAR(picture.x, box.x + 0.3F * picture.width, 0.01F);
    }

    text.SetUIWithValue("$smile$ $smile$");
    // Two tokens need four sign widths plus a space, which is more than 3.8, so the second wraps
    // and starts at the same x as the first.
    text.GetNode().SetSize({3.8F * boxes[1].width, 400});
    EXPECT_EQ(BoundsOf(text.Pictures()[1].corners).x, BoundsOf(text.Pictures()[0].corners).x);

    TextStyle plain = text.Style();
    // Tokens are replaced in rich text alone, so no picture is left.
    plain.richText = false;
    text.SetStyle(plain);
    EXPECT_TRUE(text.Pictures().empty());
}

TEST(EmojiText, WithoutATableSaysSoAndStillDraws) {
    test::Harness app;
    auto& text = Build(app, R"("OpenEmojiText": {"text": "$smile$"})").RequireComponent<OpenEmojiText>();
    EXPECT_TRUE(text.Pictures().empty());
    EXPECT_THAT(app.TakeExceptions(), testing::ElementsAre(testing::HasSubstr("EmojiTextData is null")));
}

TEST(RippleEffect, AddsRingsAtItsPaceUntilTheSlotsAreFullAndFreesThemAgain) {
    test::Harness app;
    auto& effect =
        Build(app, R"("Image": {"sprite": "Textures/UI/rays"}, "RippleEffect": {})").RequireComponent<RippleEffect>();
    const auto live = [&] {
        // A free slot has a negative w; a new ring starts with w at 0.
        return std::ranges::count_if(effect.ArrayParams(), [](Vec4 ring) { return ring.w >= 0; });
    };
    app.Wait(0.3);
    // A tap adds no ring, while the drag of 0.55 s adds three.
    app.Tap({270, 480});
    EXPECT_EQ(live(), 0);
    app.Drag({100, 480}, {440, 480}, 0.55);
    EXPECT_EQ(live(), 3);

    effect.AddRipple({96, -192, 0});
    // The first three slots are taken, so this ring lands in the fourth. Both coordinates are
    // divided by 384: 96 / 384 = 0.25 and -192 / 384 = -0.5.
    EXPECT_EQ(effect.ArrayParams()[3], Vec4(0.25F, -0.5F, 0.01F, 0));
    // Four slots are in use, so 46 of these calls fill the rest, and the other 14 cannot raise the
    // count above 50.
    for (int i = 0; i < 60; ++i) effect.AddRipple({});
    EXPECT_EQ(live(), 50);
    app.Step(57);
    EXPECT_EQ(live(), 0);

    // Without a sprite a ring is not added at all.
    effect.GetNode().RequireComponent<Image>().SetSprite(nullptr);
    effect.AddRipple({});
    EXPECT_EQ(live(), 0);
}

TEST(RipplePostEffect, LetsADropFallAtEachIntervalAndReusesTheOldest) {
    test::Harness app;
    const auto& effect = Build(app, R"("RipplePostEffect": {})").RequireComponent<RipplePostEffect>();
    const auto age = [&](const char* drop) { return effect.GetMaterial()->Get<Vec4>(drop)->z; };
    app.Wait(1.2);
    // An age of 0.7 at 1.2 s means a fall at 0.5 s, and 0.2 means one at 1.0 s. The third drop has
    // not fallen yet, which shows as a huge age.
    EXPECT_NEAR(age("_Drop1"), 0.7F, 0.05F);
    EXPECT_NEAR(age("_Drop2"), 0.2F, 0.05F);
    EXPECT_GT(age("_Drop3"), 1000);
    app.Wait(1);
    // At 2.2 s the falls were at 0.5, 1.0, 1.5 and 2.0 s. The fourth went to the first of three
    // drops, hence its age of 0.2.
    EXPECT_NEAR(age("_Drop1"), 0.2F, 0.05F);
}

}  // namespace
}  // namespace KDX
