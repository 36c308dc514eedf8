/*
 * Compares each frame's picture with the last one and throws when a difference had not been
 * announced. The watch is read first, since the extra layout and the drawing are judged by what it
 * said.
 */
#include "tests/support/change_check.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/base/scene_changes.h"
#include "platform/scene/node.h"
#include "platform/ui/layout/layout.h"

namespace test {
namespace {

using namespace platform;

/// The node whose visual added that item; null past the end.
const Node* NodeOfItem(const DrawnBy& drawnBy, std::size_t index) {
    // Each pair holds the index just past its node's items. With ends 3 and 5, item 2 belongs to
    // the first node, item 3 to the second, and item 5 to none.
    const auto owner = std::ranges::upper_bound(drawnBy, index, {}, &DrawnBy::value_type::first);
    return owner == drawnBy.end() ? nullptr : owner->second;
}

std::string DescribeFirstDifference(const DrawList& before, const DrawList& after, const DrawnBy& drawnBy) {
    // The comparison stops at the end of the shorter list, so if quads were only dropped from the
    // end, the index lies past the new list and no node is named.
    const auto [was, is] = std::ranges::mismatch(before.Items(), after.Items());
    const auto index = static_cast<std::size_t>(is - after.Items().begin());
    const Node* const node = NodeOfItem(drawnBy, index);
    return fmt::format("{} quads before, {} now, the first difference at quad {}, drawn by {}", before.Items().size(),
                       after.Items().size(), index, node ? node->Path() : "no node");
}

}  // namespace

void ChangeCheck::AfterFrame() {
    const bool changed = watch_.TakeChange();
    if (!changed) {
        UpdateLayout();
        if (watch_.TakeChange()) {
            throw std::logic_error("The layout changed a scene that nothing had marked as changed");
        }
    }
    const std::uint64_t before = SceneChanges::Count();
    CurrentStage().Draw(next_, &drawnBy_);
    if (SceneChanges::Count() != before) throw std::logic_error("Drawing the scene marked it as changed");
    if (!changed && next_ != last_) {
        throw std::logic_error("The picture changed, but nothing had marked the scene as changed: " +
                               DescribeFirstDifference(last_, next_, drawnBy_));
    }
    // The new picture becomes the one to compare with, and the old list is reused for the next
    // drawing.
    std::swap(last_, next_);
}

}  // namespace test
