/*
 * Checks what a draw list keeps and how two lists are compared, without drawing anything. The
 * tests add quads and look at the kept items, or build a list before and one after and ask for the
 * area in which they differ. That answer has two special forms: an empty rectangle when nothing
 * changed, and no value when the whole picture must be painted.
 */
#include "platform/rendering/draw_list.h"

#include <limits>

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

TEST(DrawList, DropsWhatCannotBeSeen) {
    using Limits = std::numeric_limits<float>;
    DrawList list;
    // The right edge, x plus width, is computed from the largest float, so the corners are no use
    // for drawing.
    list.Add({.corners = CornersOf({Limits::max(), 0, 10, 10})});
    list.Add({.corners = CornersOf({0, Limits::quiet_NaN(), 10, 10})});
    list.Add({.corners = CornersOf({5, 5, 0, 0})});
    list.Add({.corners = CornersOf({0, 0, 10, 10}), .color = kClear});
    // The clip begins at x 10, exactly where the quad ends: sharing an edge is not overlapping.
    list.Add({.corners = CornersOf({0, 0, 10, 10}), .clip = Rect{10, 0, 5, 5}});
    EXPECT_TRUE(list.Items().empty());
}

TEST(DrawList, DiffersWhenOnlyAMaterialParameterDoes) {
    Material material(std::make_shared<Shader>());
    const auto draw = [&](float time) {
        // The lists share this one material, so each must hold the parameters as they were when
        // the quad was added. A list that looked them up later would find the same time in both,
        // and the lists for 1 and 2 would compare equal.
        material.SetFloat("time", time);
        DrawList list;
        list.Add({.corners = CornersOf({0, 0, 10, 10})}, &material);
        return list;
    };
    EXPECT_EQ(draw(1), draw(1));
    EXPECT_NE(draw(1), draw(2));
}

TEST(DrawList, ChangedAreaCoversWhatMovedAppearedOrWent) {
    const Quad table{.corners = CornersOf({0, 0, 100, 100})};
    const Quad card{.corners = CornersOf({10, 10, 10, 10}), .color = kRed};
    // The clip cuts this quad down to x 50 to 60 and y 60 to 100, so removing it changes 10 by 40
    // and not its full 100 by 40.
    const Quad clipped{.corners = CornersOf({0, 60, 100, 40}), .clip = Rect{50, 0, 10, 100}};
    const auto draw = [](std::initializer_list<Quad> quads) {
        DrawList list;
        for (const Quad& quad : quads) list.Add(quad);
        return list;
    };
    Quad moved = card;
    // The card moves from x 10 to x 40. The changed area joins the old and the new place: x 10 to
    // 50, 40 wide.
    for (Vec2& corner : moved.corners) corner += Vec2(30, 0);
    Quad recoloured = card;
    recoloured.color = kGreen;

    const struct {
        DrawList before;
        DrawList after;
        Rect area;
    } cases[] = {
        {draw({table, card}), draw({table, card}), {}},
        {draw({table, card}), draw({table, moved}), {10, 10, 40, 10}},
        {draw({table, card}), draw({table, recoloured}), {10, 10, 10, 10}},
        {draw({table}), draw({table, card}), {10, 10, 10, 10}},
        {draw({table, card, clipped}), draw({table, clipped}), {10, 10, 10, 10}},
        {draw({table, clipped}), draw({table}), {50, 60, 10, 40}},
        // Drawn in another order, both may show differently.
        {draw({table, card, moved}), draw({table, moved, card}), {10, 10, 40, 10}},
    };
    for (const auto& [before, after, area] : cases) EXPECT_EQ(ChangedArea(before, after), area);
}

TEST(DrawList, ChangedAreaIsEverythingForAnotherBackgroundOrAScreenPass) {
    DrawList before;
    DrawList after;
    after.SetBackground(kRed);
    EXPECT_EQ(ChangedArea(before, after), std::nullopt);

    DrawList withPass;
    withPass.SetScreenPass(Material(std::make_shared<Shader>()));
    // Even a list compared with itself gives no area once it has a screen pass.
    EXPECT_EQ(ChangedArea(withPass, withPass), std::nullopt);
}

}  // namespace
}  // namespace platform
