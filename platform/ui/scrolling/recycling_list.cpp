/*
 * Shows a long list through a few nodes that are used again. Changing the count sizes the content
 * for the whole list and scrolls; both scrolling and the late update end in ShowItemsInView, which
 * works out the indices in view, recycles what has left and asks the source for what is new. The
 * source can call NewItem, which takes a spare node or clones a template, and Place then puts the
 * item into its cell. Items move between shown_ and spare_.
 */
#include "platform/ui/scrolling/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/reflection/reflect.h"
#include "platform/ui/layout/layout.h"

namespace platform {

REFLECT(RecyclingList) {
    type.Base<ScrollView>();
    type.Field("itemTemplates", &RecyclingList::itemTemplates_);
    type.Field("lanes", &RecyclingList::lanes_);
    type.Field("spacing", &RecyclingList::spacing_);
    type.Field("padding", &RecyclingList::padding_);
    type.Field("itemSize", &RecyclingList::itemSize_);
    type.Field("rightToLeft", &RecyclingList::rightToLeft_);
}

void RecyclingList::Init(int itemCount, ItemSource source) {
    source_ = std::move(source);
    SetItemCount(itemCount);
}

void RecyclingList::SetItemCount(int count, bool resetPosition) {
    itemCount_ = std::max(count, 0);
    if (!Content()) return;

    // With the map emptied, ShowItemsInView finds no index listed and asks the source anew for the
    // ones in view.
    for (const auto& [index, item] : std::exchange(shown_, {})) Recycle(item);
    SizeContent();
    if (resetPosition) StopMovement();
    // Comes after the sizing, since ScrollTo clamps to a range that depends on the content's size.
    ScrollTo(resetPosition ? 0 : Scrolled());
}

RecycledItem& RecyclingList::NewItem(std::string_view templateName) {
    const auto spare = std::ranges::find_if(
        spare_, [&](const RecycledItem* item) { return item && item->TemplateName() == templateName; });
    if (spare != spare_.end()) {
        RecycledItem& item = **spare;
        spare_.erase(spare);
        item.GetNode().SetActive(true);
        return item;
    }

    const auto original =
        std::ranges::find_if(itemTemplates_, [&](const Node* node) { return node && node->Name() == templateName; });
    if (original == itemTemplates_.end()) {
        throw std::invalid_argument(fmt::format("{} has no item template \"{}\"", GetNode().Path(), templateName));
    }
    auto& item = (*original)->Clone(Content()).GetOrAddComponent<RecycledItem>();
    item.templateName_ = templateName;
    item.GetNode().SetActive(true);
    return item;
}

RecycledItem* RecyclingList::ShownItem(int index) const {
    const auto found = shown_.find(index);
    return found == shown_.end() ? nullptr : found->second.Get();
}

void RecyclingList::MoveToItem(int index, float offset) {
    if (!Content()) return;
    StopMovement();
    const int line = index / Lanes();
    ScrollTo(static_cast<float>(line) * Pitch() + offset);
}

void RecyclingList::OnCreate() {
    for (Node* original : itemTemplates_) {
        if (original) original->SetActive(false);
    }
}

void RecyclingList::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (Content()) ShowItemsInView();
}

int RecyclingList::LineCount() const {
    // Rounds up: 7 items in 3 lanes take 9 / 3 = 3 lines.
    return (itemCount_ + Lanes() - 1) / Lanes();
}

float RecyclingList::CellLength() const {
    if (itemSize_) return (*itemSize_)[IndexOf(Direction())];
    return itemTemplates_.empty() ? 0 : itemTemplates_.front()->Size()[IndexOf(Direction())];
}

float RecyclingList::Scrolled() const {
    // As the list advances, the content moves up, to a larger y, or left, to a smaller x.
    return IsVertical() ? Position(Axis::Vertical) : -Position(Axis::Horizontal);
}

void RecyclingList::ScrollTo(float distance) {
    SetPosition(Direction(), RangeAlong(Direction()).Clamp(IsVertical() ? distance : -distance));
    ShowItemsInView();
}

void RecyclingList::SizeContent() {
    // The last line has no gap after it: 3 lines of 50 with gaps of 10 take 3 * 60 - 10 = 170.
    const float length = std::max(static_cast<float>(LineCount()) * Pitch() - Gap(), 0.0F);
    const Vec2 margins(padding_.x + padding_.z, padding_.y + padding_.w);
    Node& content = *Content();
    content.SetPivot({0, 1});
    if (IsVertical()) {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetSizeDelta({-margins.x, length + margins.y});
        SetPosition(Axis::Horizontal, padding_.x);
    } else {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetSizeDelta({length + margins.x, -margins.y});
        SetPosition(Axis::Vertical, -padding_.w);
    }
}

void RecyclingList::ShowItemsInView() {
    if (!source_) return;

    const auto firstItemOf = [this](float line) {
        return std::min(static_cast<int>(std::clamp(line, 0.0F, static_cast<float>(LineCount()))) * Lanes(),
                        itemCount_);
    };
    const float start = Scrolled() - LeadingPadding();
    const int begin = firstItemOf(std::floor(start / Pitch()));
    const int end = firstItemOf(std::ceil((start + Viewport()->Size()[IndexOf(Direction())]) / Pitch()));

    // Recycled first, so that the source can reuse these nodes for the indices that come into
    // view.
    for (auto entry = shown_.begin(); entry != shown_.end();) {
        const auto here = entry++;
        if (here->first < begin || here->first >= end) Recycle(shown_.extract(here).mapped());
    }
    // The count is read again on every turn, as the source is given the list and may change it.
    for (int index = begin; index < std::min(end, itemCount_); ++index) {
        // Listed first, so that a source that throws or has nothing is not asked again in every frame.
        if (!shown_.try_emplace(index).second) continue;
        RecycledItem* const item = source_(*this, index);
        shown_[index] = item;
        if (item) Place(*item, index);
    }
}

void RecyclingList::Place(RecycledItem& item, int index) const {
    item.index_ = index;
    Node& node = item.GetNode();
    const int line = index / Lanes();
    const float middle = LeadingPadding() + static_cast<float>(line) * Pitch() + CellLength() / 2;
    const float laneShare = 1 / static_cast<float>(Lanes());
    const int laneIndex = rightToLeft_ && IsVertical() ? Lanes() - 1 - index % Lanes() : index % Lanes();
    const float lane = (static_cast<float>(laneIndex) + 0.5F) * laneShare;

    // Anchors share out the breadth, and the gaps push the lanes away from the middle.
    const Vec2 anchor = IsVertical() ? Vec2(lane, 1) : Vec2(0, 1 - lane);
    // 2 lanes over a breadth of 210 with a gap of 10 have anchors at 52.5 and 157.5; shifts of
    // -2.5 and 2.5 centre cells of 100 at 50 and 160.
    const Vec2 shift = spacing_ * (anchor - 0.5F);
    node.SetPivot(Vec2(0.5F));
    node.SetAnchoredPosition(IsVertical() ? Vec2(shift.x, -middle) : Vec2(middle, shift.y));

    // An item that stretches across the list fills its lane.
    const Vec2 across = IsVertical() ? Vec2(1, 0) : Vec2(0, 1);
    // The anchors must be read before they are replaced. Those set here still differ for a
    // stretching item, so it is known as one when it is used again.
    const Vec2 stretch = itemSize_ ? Vec2(0) : across * Vec2(glm::notEqual(node.AnchorMin(), node.AnchorMax()));
    node.SetAnchors(anchor - stretch * laneShare / 2.0F, anchor + stretch * laneShare / 2.0F);
    // Where it stretches, 2 lanes with a gap of 10 give -5, which takes the lane's half of the gap
    // off its share.
    node.SetSizeDelta(itemSize_.value_or(glm::mix(node.SizeDelta(), spacing_ * (laneShare - 1), stretch)));
}

void RecyclingList::Recycle(RecycledItem* item) {
    if (!item) return;
    item->GetNode().SetActive(false);
    spare_.emplace_back(item);
}

}  // namespace platform
